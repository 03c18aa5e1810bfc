/*
 * Turns argument text into checked values, giving an empty optional for bad input so that the
 * calling subcommand words the refusal itself.
 */
#include "programs/cli/arguments.h"

#include <algorithm>
#include <iostream>

#include "domain/base/ascii_text.h"
#include "domain/day/day.h"
#include "domain/base/printable_text.h"

namespace px::cli {

int refuseArgument(std::string_view command, std::string message) {
  std::replace(message.begin(), message.end(), '\n', ' ');  // one line
  std::cerr << "palatix-cli " << command << ": " << printableText(message) << "\n";
  return 2;
}

std::optional<long long> wholeNumberArgument(const std::string& text) {
  constexpr long long kMost = 999'999'999'999'999'999;
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Comparing with kMost / 10 before multiplying keeps value * 10 from overflowing; once at
    // kMost, further digits leave it there.
    value = value > kMost / 10 ? kMost : std::min(value * 10 + (c - '0'), kMost);
  }
  return value;
}

std::optional<int> mealArgument(const std::string& text) {
  // "6" gives 5; a number outside 1 to kMealCount falls through to the name comparison.
  if (const auto n = wholeNumberArgument(text); n && *n >= 1 && *n <= kMealCount) return static_cast<int>(*n) - 1;
  for (int m = 0; m < kMealCount; ++m)
    if (equalsNoCase(text, mealName(m))) return m;
  return std::nullopt;
}

}  // namespace px::cli
