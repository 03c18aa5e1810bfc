// Weak stand-ins for the personal food database, so the core tests link while
// its implementation lives on another branch. The tests here never install a
// database, so these are never called; the real definitions override them.
#include "core/personal_food_db.h"

namespace px {

__attribute__((weak)) std::uint16_t PersonalFoodDatabase::count() const { return 0; }
__attribute__((weak)) std::optional<PersonalFood> PersonalFoodDatabase::record(FoodId) const {
  return std::nullopt;
}

}  // namespace px
