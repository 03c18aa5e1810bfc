#pragma once
// String ids of the texts that explain the program as it is used (typed numbers,
// the first start, the analysis tooltips).

namespace px::readable_sid {

inline constexpr int kEnterIntegerBetween = 99300;  // %1, %2: the range
inline constexpr int kEnterHeightBetween = 99301;   // %1, %2: the range in feet and inches

// Tooltips of the analysis tables.
inline constexpr int kRowTipTitle = 99310;        // %1 long name, %2 unit
inline constexpr int kRowTipToday = 99311;        // %1 amount, %2 unit
inline constexpr int kRowTipRequirement = 99312;  // %1 amount, %2 unit, %3 percent
inline constexpr int kRowTipRange = 99313;        // %1 from, %2 to, %3 unit
inline constexpr int kRowTipNoRequirement = 99314;
inline constexpr int kRowTipRequirementOnly = 99325;  // %1 amount, %2 unit (no percentage)
inline constexpr int kBarTip = 99315;                 // %1 percent, %2 the class in words
inline constexpr int kIntakeBelow = 99316;            // .. 99319, in IntakeClass order
// The legend of the bar colours under the analysis tables.
inline constexpr int kLegendCaption = 99320;
inline constexpr int kLegendBelow = 99321;  // .. 99324, in IntakeClass order
inline constexpr int kLegendPartlyMeasured = 99326;

// The first start.
inline constexpr int kFirstStartMany = 99330;  // %1 the number of steps
inline constexpr int kFirstStartOne = 99331;
inline constexpr int kStepProfile = 99332;
inline constexpr int kStepPreference = 99333;
inline constexpr int kStepExpenditure = 99334;
inline constexpr int kFirstStartEnd = 99335;
inline constexpr int kStepCaption = 99336;  // %1 step, %2 steps
inline constexpr int kQuitSetUp = 99337;    // a forced step closed without OK

}  // namespace px::readable_sid
