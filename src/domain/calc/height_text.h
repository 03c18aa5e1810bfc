#pragma once
// FeetInchesText: a height in inches as whole feet, an apostrophe, the remaining
// inches and a double-quote character, without leading zeros (70 inches: 5'10").

#include <cstdint>
#include <string>

namespace px {

std::string FeetInchesText(std::uint16_t inches);

}  // namespace px
