#pragma once
// What the subcommands share in reading their arguments and refusing bad ones.

#include <optional>
#include <string>
#include <string_view>

namespace px::cli {

// "palatix-cli COMMAND: message" on standard error, on one line, its control
// characters escaped; the exit status of a bad argument, 2.
int refuseArgument(std::string_view command, std::string message);

// A whole number: digits and nothing else; none otherwise. A number beyond
// 999,999,999,999,999,999 reads as that number (out of every range asked for).
std::optional<long long> wholeNumberArgument(const std::string& text);

// A meal (0 to 5) given as its number 1 to 6 or its name as the meal selector shows
// it, in any case; none otherwise.
std::optional<int> mealArgument(const std::string& text);

}  // namespace px::cli
