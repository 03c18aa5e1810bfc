#pragma once
// The cholesterol profiler: the class of each of the four blood lipid values (total
// cholesterol TC, LDL, HDL and triglyceride TRI, mg/dl), the population's lower, middle
// and upper values for a sex and age group, the heart-disease risk from the ratio of
// total cholesterol to HDL, and an estimate of LDL from the other three.

#include <cstdint>
#include <string>
#include <string_view>

namespace px {

class SettingsStore;

enum class Lipid : int { kTc = 0, kLdl = 1, kHdl = 2, kTri = 3 };
inline constexpr int kLipidCount = 4;
inline constexpr Lipid kLipids[kLipidCount] = {Lipid::kTc, Lipid::kLdl, Lipid::kHdl, Lipid::kTri};
inline constexpr int kLipidAgeGroupCount = 5;  // "20 - 29", "30 - 39", "40 - 49", "50 - 59", "60+"

// Sex as the profiler stores it.
inline constexpr std::uint16_t kLipidMale = 0;
inline constexpr std::uint16_t kLipidFemale = 1;

// Rows of LipidNorms.
enum LipidNormRow : int { kNormBot = 0, kNormMid = 1, kNormTop = 2 };

// LipidNorms[measure][sex][row][age group], mg/dl. The "Mid" row is also the value a
// measure takes when it has never been stored.
inline constexpr std::int16_t LipidNorms[kLipidCount][2][3][kLipidAgeGroupCount] = {
    {// TC
     {{153, 172, 185, 188, 189}, {172, 194, 207, 211, 210}, {194, 218, 231, 235, 234}},
     {{152, 161, 175, 196, 204}, {172, 180, 197, 219, 226}, {192, 201, 221, 244, 252}}},
    {// LDL
     {{91, 109, 118, 121, 123}, {109, 128, 138, 144, 145}, {128, 149, 160, 165, 168}},
     {{86, 94, 105, 116, 126}, {105, 113, 125, 140, 150}, {122, 134, 148, 164, 176}}},
    {// HDL
     {{38, 37, 37, 37, 40}, {45, 44, 44, 45, 49}, {51, 51, 52, 53, 62}},
     {{46, 45, 48, 50, 50}, {53, 54, 57, 61, 61}, {63, 64, 67, 72, 74}}},
    {// TRI
     {{67, 78, 88, 87, 85}, {91, 109, 123, 122, 116}, {128, 160, 174, 175, 159}},
     {{59, 59, 67, 79, 82}, {80, 79, 91, 105, 110}, {108, 110, 127, 145, 153}}},
};

// The class text of a value: "LOW", "BORDERLINE LOW", "DESIRABLE", "BORDERLINE HIGH",
// "HIGH" or "VERY HIGH". TC and LDL count 20 more in age group 0 ("20 - 29").
std::string_view LipidClass(Lipid measure, std::uint16_t value, std::uint16_t ageGroup);
// The risk text of the ratio TC × 10 / HDL (tenths, truncated) against the thresholds
// of the sex (1 female, otherwise male).
std::string_view HeartRiskClass(std::uint16_t tc, std::uint16_t hdl, std::uint16_t sex);
// TC − HDL + truncate(TRI × −2/11): subtracts TRI / 5.5. Zero or negative when
// HDL + TRI / 5.5 reaches TC.
int EstimateLdl(std::uint16_t tc, std::uint16_t hdl, std::uint16_t tri);

}  // namespace px
