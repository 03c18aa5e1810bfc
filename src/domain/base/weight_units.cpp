/*
 * Converts whole pounds to kilograms, calculating in double before narrowing to float.
 */
#include "domain/base/weight_units.h"

namespace px {

float KgFromLb(std::uint16_t pounds) { return static_cast<float>(pounds * 453.592 * 0.001); }

}  // namespace px
