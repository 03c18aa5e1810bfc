#pragma once
// String ids of the dated days, the diary and the health report.

namespace px::dsid {

inline constexpr int kNoEarlierDay = 97510;
inline constexpr int kNoLaterDay = 97511;
inline constexpr int kDaySkipped = 97512;  // %1 = the file, %2 = why it could not be opened

}  // namespace px::dsid
