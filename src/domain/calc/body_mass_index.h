#pragma once
// The body mass index calculator: the index from weight and height, the index as a
// percentage of the average for the person's sex, the weight class, and the
// mortality ratio, compared with people of average weight, for one of six causes of
// death.

#include <cstdint>
#include <string>

#include "domain/calc/calc_strings.h"

namespace px {

class SettingsStore;

// Sex as section "BMI" stores it.
inline constexpr std::uint16_t kBmiFemale = 0;
inline constexpr std::uint16_t kBmiMale = 1;

inline constexpr int kBmiCauseCount = 6;
inline constexpr int kWeightClassCount = 7;

// Average and obesity index of one sex, in single precision.
struct BmiNorm {
  float average;  // "Avg."
  float obese;    // "Obese"
};
// Indexed by the sex of section "BMI": [0] female, [1] male.
inline constexpr BmiNorm AverageBmi[2] = {{22.1f, 25.2f}, {22.7f, 26.1f}};
// The norm of a sex as section "BMI" stores it: female for 0, male for any other value.
const BmiNorm& BmiNormOf(std::uint16_t sex);

// Lowest percentage of the average index in each weight class 0..6.
inline constexpr int kWeightClassFloor[kWeightClassCount] = {0, 80, 90, 110, 120, 130, 140};

// Mortality ratio in percent of that of people of average weight, by weight class.
struct MortalityRow {
  int causeText;  // string id of the cause, the combo item
  std::int16_t male[kWeightClassCount];
  std::int16_t female[kWeightClassCount];
};
// The causes in combo order.
inline constexpr MortalityRow MortalityTable[kBmiCauseCount] = {
    // Total deaths
    {calc_sid::kCauseTotalDeaths + 0, {125, 105, 100, 115, 127, 146, 187}, {119, 96, 100, 117, 129, 146, 189}},
    // Coronary heart disease
    {calc_sid::kCauseTotalDeaths + 1, {88, 90, 100, 123, 132, 155, 195}, {101, 89, 100, 123, 139, 154, 207}},
    // Cancer
    {calc_sid::kCauseTotalDeaths + 2, {133, 113, 100, 102, 109, 114, 133}, {96, 92, 100, 110, 119, 123, 155}},
    // Diabetes
    {calc_sid::kCauseTotalDeaths + 3, {88, 84, 100, 165, 256, 351, 519}, {65, 61, 100, 192, 334, 378, 790}},
    // Digestive disease
    {calc_sid::kCauseTotalDeaths + 4, {139, 128, 100, 145, 188, 289, 399}, {158, 92, 100, 166, 161, 219, 229}},
    // Cerebral vascular disease
    {calc_sid::kCauseTotalDeaths + 5, {121, 109, 100, 115, 117, 154, 227}, {133, 98, 100, 109, 116, 140, 152}},
};

// inches × 2.54 × 0.01, rounded to single precision.
float MetresFromInches(std::uint16_t inches);
// kg / (m × m) in single precision, kg from KgFromLb and m from MetresFromInches.
float BodyMassIndex(std::uint16_t pounds, std::uint16_t inches);
// The index as a whole percentage of the average index of `sex` (truncated).
int PercentOfAverageBmi(float index, std::uint16_t sex);
// The weight class 0..6 of a percentage of the average index.
int WeightClass(int percent);
// MortalityTable[cause] for the sex and weight class; `sex` non-zero is male. 0 for a
// cause or class outside the table.
std::int16_t MortalityRatio(int cause, std::uint16_t sex, int weightClass);
// The index in at most 4 significant digits, as a general-format conversion gives
// it, without a trailing decimal point: 24.21, 4.866, 122.1, 20.
std::string BmiText(float index);

}  // namespace px
