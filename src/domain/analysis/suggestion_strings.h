#pragma once
// String ids of the food suggestion texts (fragment resources/strings_suggest.inc).

namespace px::suggest_sid {

inline constexpr int kCommandPrompt = 32970;       // the command's status-bar prompt
inline constexpr int kMenuItem = 99100;            // "Suggest Foods for &Today's Gaps"
inline constexpr int kSelectedFood = 99101;        // "Score %1: %2" (score, explanation)
inline constexpr int kEnergyAtUpperBound = 99102;  // %1 = the upper end of Energy
inline constexpr int kNoGaps = 99103;
inline constexpr int kNothingFits = 99104;  // %1 = the Calories left
inline constexpr int kMoreGaps = 99105;     // "%1 and %2 more" (the gaps named, how many more)
inline constexpr int kLeftOutMany = 99106;  // %1 the limits, %2 how many foods
inline constexpr int kLeftOutOne = 99107;   // %1 the limits

}  // namespace px::suggest_sid
