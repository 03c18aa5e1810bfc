#pragma once
// A setting of the settings file, declared once: the section and key it is kept
// under, its type, the value it reads as while it is not stored, and the range the
// program keeps it in. The windows' models read and write their settings through
// these declarations, and palatix-cli calc takes the keys a window reads from them,
// so a section or key is spelled in one place.

#include <string>
#include <string_view>

namespace px {

class SettingsStore;

// Where a setting is kept; palatix-cli names it "Section/Key".
struct SettingKey {
  std::string_view section;
  std::string_view key;
  bool operator==(const SettingKey&) const = default;
};

// A whole number.
struct WholeSetting : SettingKey {
  int fallback = 0;  // while not stored
  int low = 0;       // the range it is kept in
  int high = 0xFFFF;
};

// A text.
struct TextSetting : SettingKey {
  std::string_view fallback = {};
};

bool isStored(const SettingsStore& settings, const SettingKey& s);
// The stored value kept in the setting's range; `fallback` while it is not stored.
int readClamped(const SettingsStore& settings, const WholeSetting& s, int fallback);
int readClamped(const SettingsStore& settings, const WholeSetting& s);
// The stored value as it stands (SettingsStore::readInt); `fallback` while it is
// not stored.
int readWhole(const SettingsStore& settings, const WholeSetting& s, int fallback);
int readWhole(const SettingsStore& settings, const WholeSetting& s);
std::string readText(const SettingsStore& settings, const TextSetting& s);

}  // namespace px
