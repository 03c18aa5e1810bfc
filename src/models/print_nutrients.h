#pragma once
// The model of dialog 149, "Select Nutrients for Printing": 28 check boxes, 1000
// to 1027, box 1000 + i for nutrient i.
//
// On opening, with "Print nutrients" of section "Options" empty or missing every
// box is checked; otherwise box i is checked when character i is "1", and boxes
// beyond the end of the stored text are unchecked (though the printout prints
// those nutrients until the dialog is confirmed). OK writes 28 characters, "1" for
// a checked box and "0" for an unchecked one; closing otherwise writes nothing.

#include <array>
#include <string>
#include <string_view>

#include "domain/files/file_status.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

class SettingsStore;

class PrintNutrientsModel {
 public:
  static constexpr int kDialog = 149;
  static constexpr int kFirstBox = 1000;
  static constexpr int kCaption = 99427;
  static constexpr int kHeading = 99428;
  static constexpr int kFirstBoxText = 99440;

  explicit PrintNutrientsModel(SettingsStore& settings);

  bool checked(int nutrient) const { return boxes_[static_cast<std::size_t>(nutrient)]; }
  void setChecked(int nutrient, bool on) { boxes_[static_cast<std::size_t>(nutrient)] = on; }
  // The caption of the box of `nutrient`.
  static std::string_view boxText(int nutrient);

  // OK: writes "Print nutrients".
  FileStatus confirm();

  // The boxes a stored "Print nutrients" text checks, as described above.
  static std::array<bool, kNutrientCount> boxesFromText(std::string_view text);

 private:
  SettingsStore& settings_;
  std::array<bool, kNutrientCount> boxes_{};
};

}  // namespace px
