#pragma once
// String ids of the texts that explain the program as it is used (typed numbers,
// the first start, the analysis tooltips).

namespace px::readable_sid {

inline constexpr int kEnterIntegerBetween = 99300;  // %1, %2: the range
inline constexpr int kEnterHeightBetween = 99301;   // %1, %2: the range in feet and inches

}  // namespace px::readable_sid
