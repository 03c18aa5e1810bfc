/*
 * Answers a nutrient's names, units and storage scale from its index. Texts come from the string
 * table in blocks a hundred ids apart: index 5 has its long name at 1005. Scales come from an
 * array in enum order.
 */
#include "domain/nutrients/nutrient_catalog.h"

#include <array>

#include "resources/string_table.h"

namespace px {

namespace {
// A dropped entry still compiles: it shifts those after it and leaves a 0 at the end. At index 22
// (iron) a stored 1500 means 1.5.
constexpr std::array<int, kAllNutrientCount> kDivisors = {
    1, 10, 100, 100, 100, 100, 100, 100, 10, 100, 1, 100, 10, 1, 1, 100, 1, 10, 100, 10, 10, 10, 1000, 100, 1000, 1, 1,
    100,
    // Water, sugars, manganese, selenium, pantothenic acid, the folates, choline,
    // vitamin A RAE, retinol, the carotenoids, vitamin D, vitamin K.
    100, 100, 1000, 10, 1000, 1, 1, 1, 10, 1, 1, 1, 1, 1, 1, 1, 10, 10};
}  // namespace

std::string_view nutrientLongName(int index) { return str(1000 + index); }
std::string_view nutrientMediumName(int index) { return str(1100 + index); }
std::string_view nutrientShortName(int index) { return str(1200 + index); }
std::string_view nutrientUnit(int index) { return str(1300 + index); }
std::string_view nutrientShortUnit(int index) { return str(1400 + index); }

// at() throws on an index outside 0..45, negative ones included.
int nutrientDivisor(int index) { return kDivisors.at(static_cast<std::size_t>(index)); }

std::string_view nutrientLabelFor(int index, double width, const std::function<double(std::string_view)>& measure) {
  std::string_view name = nutrientLongName(index);
  if (measure(name) <= width) return name;
  name = nutrientMediumName(index);
  if (measure(name) <= width) return name;
  return nutrientShortName(index);
}

}  // namespace px
