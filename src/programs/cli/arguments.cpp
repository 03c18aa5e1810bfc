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

std::optional<long> wholeNumberArgument(const std::string& text) {
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stol(text);
}

std::optional<int> mealArgument(const std::string& text) {
  if (const auto n = wholeNumberArgument(text); n && *n >= 1 && *n <= kMealCount) return static_cast<int>(*n) - 1;
  for (int m = 0; m < kMealCount; ++m)
    if (equalsNoCase(text, mealName(m))) return m;
  return std::nullopt;
}

}  // namespace px::cli
