/*
 * Splits inches by whole division and remainder, so 60 reads 5'0".
 */
#include "domain/calc/height_text.h"

namespace px {

std::string FeetInchesText(std::uint16_t inches) {
  return std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
}

}  // namespace px
