/*
 * Passes the calorie count, narrowed to sixteen bits, to the menu generator's text.
 */
#include "widgets/shell/status_texts.h"

#include "domain/menus/menu_generator.h"

namespace px {

std::string menuGenerationNotice(unsigned requestedCalories) {
  return menuProgressText(static_cast<std::int16_t>(requestedCalories));
}

}  // namespace px
