/*
 * Loads the stored nutrient choice into check boxes when constructed and writes it back only
 * through confirm(), so unconfirmed changes are lost with the model.
 */
#include "models/print_nutrients.h"

#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px {

PrintNutrientsModel::PrintNutrientsModel(SettingsStore& settings)
    : settings_(settings), boxes_(boxesFromText(readText(settings, kPrintNutrientsSetting))) {}

std::string_view PrintNutrientsModel::boxText(int nutrient) { return str(kFirstBoxText + nutrient); }

std::array<bool, kNutrientCount> PrintNutrientsModel::boxesFromText(std::string_view text) {
  std::array<bool, kNutrientCount> boxes{};
  if (text.empty()) {
    boxes.fill(true);
    return boxes;
  }
  // A text of "101" checks boxes 0 and 2 and leaves box 1 and those from 3 on unchecked.
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = i < text.size() && text[i] == '1';
  return boxes;
}

FileStatus PrintNutrientsModel::confirm() {
  PrintFlags flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = boxes_[i];
  return settings_.write(kPrintNutrientsSetting, printFlagsText(flags));
}

}  // namespace px
