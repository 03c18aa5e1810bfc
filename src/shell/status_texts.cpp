/*
 * Builds the notice for generating a menu: zero calories select a fixed text, while other requests
 * put the number between two texts.
 */
#include "shell/status_texts.h"

#include "core/nutrient_vector.h"
#include "resources/string_table.h"

namespace px {

std::string menuGenerationNotice(unsigned requestedCalories) {
  if (requestedCalories == 0) return std::string(str(96222));
  return std::string(str(96220)) + wholeNumberText(static_cast<std::int32_t>(requestedCalories)) +
         std::string(str(96221));
}

}  // namespace px
