/*
 * Turns weight and height into a body mass index, then a percentage of the average, a weight class
 * and a mortality ratio. Each result is passed on by the caller; nothing is kept between calls.
 * Sex 0 counts as female, other values as male.
 */
#include "domain/calc/body_mass_index.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "domain/calc/calc_strings.h"
#include "domain/calc/height_text.h"
#include "domain/base/truncated_product.h"
#include "domain/base/weight_units.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px {

const BmiNorm& BmiNormOf(std::uint16_t sex) { return AverageBmi[sex != kBmiFemale ? 1 : 0]; }

float MetresFromInches(std::uint16_t inches) { return static_cast<float>(inches * 2.54 * 0.01); }

// inches must be above 0, because the height squared is the divisor.
float BodyMassIndex(std::uint16_t pounds, std::uint16_t inches) {
  const float kg = KgFromLb(pounds);
  const float m = MetresFromInches(inches);
  return kg / (m * m);
}

int PercentOfAverageBmi(float index, std::uint16_t sex) {
  return static_cast<int>(static_cast<double>(index) * 100.0 / static_cast<double>(BmiNormOf(sex).average));
}

int WeightClass(int percent) {
  int cls = 0;
  // The floors ascend, so the last one reached wins: 115 passes 0, 80, 90 and 110 and gives class
  // 3. A negative percentage stays in class 0.
  for (int i = 0; i < kWeightClassCount; ++i)
    if (percent >= kWeightClassFloor[i]) cls = i;
  return cls;
}

std::int16_t MortalityRatio(int cause, std::uint16_t sex, int weightClass) {
  if (cause < 0 || cause >= kBmiCauseCount || weightClass < 0 || weightClass >= kWeightClassCount) return 0;
  const MortalityRow& row = MortalityTable[cause];
  return sex != kBmiFemale ? row.male[weightClass] : row.female[weightClass];
}

std::string BmiText(float index) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", static_cast<double>(index));
  std::string out(text);
  if (!out.empty() && out.back() == '.') out.pop_back();
  return out;
}

}  // namespace px
