#pragma once
// SettingsStore: the program's INI settings file.
//
// Sections and keys are matched without regard to case. Every write goes to the
// file at once, through a crash-safe replace; the file's other sections, keys,
// comments and their order are kept as they were. Reads see the file as it is on
// disk: when it changed since it was last read, it is read again.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_status.h"
#include "core/nutrient_vector.h"

namespace px {

class SettingsStore {
 public:
  // A store over the file at `path`; the file need not exist yet.
  explicit SettingsStore(std::string path);

  const std::string& path() const { return path_; }

  // The integer at section/key. A missing file, section or key gives `defaultValue`;
  // text that does not begin with a digit reads 0; the value is taken as an
  // unsigned 16-bit number.
  int readInt(std::string_view section, std::string_view key, int defaultValue) const;
  // The text at section/key, or `defaultValue` when it is missing.
  std::string readText(std::string_view section, std::string_view key,
                       std::string_view defaultValue = {}) const;
  bool hasKey(std::string_view section, std::string_view key) const;

  FileStatus writeInt(std::string_view section, std::string_view key, int value);
  FileStatus writeText(std::string_view section, std::string_view key, std::string_view value);

  // The file's content as it would be written now (for tests and diagnostics).
  std::string content() const;

 private:
  void refresh() const;
  // Index of the line holding section/key, or -1; `sectionEnd` receives the
  // index after the last key line of the section (or -1 when there is no section).
  long findKey(std::string_view section, std::string_view key, long* sectionEnd) const;

  std::string path_;
  mutable std::vector<std::string> lines_;
  mutable bool loaded_ = false;
  mutable std::int64_t stamp_ = -1;  // modification time in ns, -1 when no file
  mutable std::int64_t size_ = -1;
};

// The settings file's usual place: $XDG_CONFIG_HOME/palatix/palatix.ini, or
// ~/.config/palatix/palatix.ini. The folder is not created here.
std::string defaultSettingsPath();

// The 28 print flags of a "Print nutrients" value: every flag starts as printed,
// and each position present in the text is printed only if it holds "1".
std::array<bool, kNutrientCount> printFlagsFromText(std::string_view text);
// The 28-character "0"/"1" text of a set of print flags.
std::string printFlagsText(const std::array<bool, kNutrientCount>& flags);

}  // namespace px
