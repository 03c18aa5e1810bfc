#pragma once
// What the profile dialog (caloric need, section "Caloric Need") has stored about
// the user, for the tools that ask the same facts: a tool whose own keys are not
// stored yet opens with these, and its own stored keys still win.

#include <initializer_list>
#include <optional>
#include <vector>

#include "domain/files/setting.h"

namespace px {

class SettingsStore;

struct ProfileFacts {
  std::optional<int> age;       // years
  std::optional<int> weight;    // pounds: "Weight", else "Ideal Weight"
  std::optional<int> activity;  // 1 sedentary .. 10 strenuous
  std::optional<bool> female;   // "Sex": 0 male; female, pregnant or lactating otherwise
  // Inches: the height typed in the body mass index ("BMI", "Height"), else the
  // one typed in desirable weight ("Recommended Weight", "Height"). Each of the
  // two opens with it while its own is not stored, so that a height typed in
  // either is the one both show.
  std::optional<int> height;
};

// Each fact as stored; a fact is missing where its key is absent or reads 0 or less
// (a weight, age or activity of 0 is no answer).
// It reads the profile's settings, caloric_need::kProfileKeys, and the two heights.
ProfileFacts storedProfileFacts(const SettingsStore& settings);

// A tool's own settings followed by those of the profile that storedProfileFacts()
// reads: every setting the tool reads.
std::vector<SettingKey> withProfileKeys(std::initializer_list<SettingKey> own);
std::vector<SettingKey> withProfileKeys(std::vector<SettingKey> own);

}  // namespace px
