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
inline constexpr int kBarTip = 99315;             // %1 percent, %2 the class in words
inline constexpr int kIntakeBelow = 99316;        // .. 99319, in IntakeClass order

}  // namespace px::readable_sid
