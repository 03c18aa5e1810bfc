/*
 * Turns household measures into a flat list of text fields, two per measure with the grams before
 * the label, and back again.
 */
#include "domain/foods/personal_food_measures.h"

namespace px {

std::vector<std::string> measureFields(const std::vector<FoodMeasure>& measures) {
  std::vector<std::string> fields;
  for (const FoodMeasure& m : measures) {
    std::string label = m.label;
    for (char& c : label)
      if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    fields.push_back(exactAmountText(m.grams));
    fields.push_back(std::move(label));
  }
  return fields;
}

std::vector<FoodMeasure> measuresOfFields(const std::vector<std::string>& fields) {
  std::vector<FoodMeasure> measures;
  for (std::size_t k = 0; k + 1 < fields.size(); k += 2) {
    const std::optional<ExactAmount> grams = typedExactAmount(fields[k]);
    // Unreadable, zero or negative grams or an empty label drop just this pair; later pairs still
    // count.
    if (!grams || *grams <= ExactAmount() || fields[k + 1].empty()) continue;
    measures.push_back({*grams, fields[k + 1]});
  }
  return measures;
}

}  // namespace px
