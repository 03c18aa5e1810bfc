#include "domain/calc/cholesterol_profile.h"

#include <algorithm>
#include <utility>

#include "domain/calc/calc_strings.h"
#include "domain/base/truncated_product.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px {

namespace {

// A measure's classes, highest first: the first step whose floor the value reaches
// gives the text. The last used step has the floor 0.
struct LipidStep {
  int atLeast;
  int text;
};
struct LipidScale {
  int youngBonus;  // added to the value in age group 0
  LipidStep steps[4];
};
constexpr LipidScale kLipidScales[kLipidCount] = {
    {20, {{240, calc_sid::kHigh}, {200, calc_sid::kBorderlineHigh}, {0, calc_sid::kDesirable}}},  // TC
    {20, {{160, calc_sid::kHigh}, {130, calc_sid::kBorderlineHigh}, {0, calc_sid::kDesirable}}},  // LDL
    {0, {{46, calc_sid::kDesirable}, {35, calc_sid::kBorderlineLow}, {0, calc_sid::kLow}}},       // HDL
    {0,
     {{500, calc_sid::kVeryHigh},
      {250, calc_sid::kHigh},
      {150, calc_sid::kBorderlineHigh},
      {0, calc_sid::kDesirable}}},  // TRI
};

// Risk levels by the ratio in tenths: the first level whose bound the ratio lies below.
struct HeartRiskBand {
  int text;
  unsigned maleBelow;
  unsigned femaleBelow;
};
constexpr HeartRiskBand kHeartRiskBands[] = {
    {calc_sid::kRiskVeryLow, 34, 33},  {calc_sid::kRiskLow, 40, 38},    {calc_sid::kRiskAverage, 50, 45},
    {calc_sid::kRiskModerate, 95, 70}, {calc_sid::kRiskHigh, 230, 110},
};
constexpr int kHeartRiskOtherwise = calc_sid::kRiskVeryHigh;

constexpr double kTriglycerideShare = -2.0 / 11.0;  // subtracts TRI / 5.5

}  // namespace

std::string_view LipidClass(Lipid measure, std::uint16_t value, std::uint16_t ageGroup) {
  const LipidScale& scale = kLipidScales[static_cast<int>(measure)];
  const int v = value + (ageGroup == 0 ? scale.youngBonus : 0);
  for (const LipidStep& step : scale.steps)
    if (v >= step.atLeast) return str(step.text);
  return {};
}

std::string_view HeartRiskClass(std::uint16_t tc, std::uint16_t hdl, std::uint16_t sex) {
  if (hdl == 0) return str(kHeartRiskOtherwise);
  const unsigned ratio = static_cast<unsigned>(tc) * 10u / hdl;
  for (const HeartRiskBand& band : kHeartRiskBands)
    if (ratio < (sex == kLipidFemale ? band.femaleBelow : band.maleBelow)) return str(band.text);
  return str(kHeartRiskOtherwise);
}

int EstimateLdl(std::uint16_t tc, std::uint16_t hdl, std::uint16_t tri) {
  return tc - hdl + static_cast<int>(TruncatedProduct(tri, kTriglycerideShare));
}

}  // namespace px
