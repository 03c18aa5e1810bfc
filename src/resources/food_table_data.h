#pragma once
// The built-in food table: 643 records in table order, generated from the USDA
// reference data by tools/foodtable. Read-only.

#include <cstdint>

namespace px {

struct BuiltInFood {
  // Value 0: serving weight in grams; 1..27: per 100 g, times the catalogue divisor.
  std::uint16_t nutrients[28];
  // Values 0..5: grams per serving in pyramid groups 1..6 (0 = does not count);
  // 6..8: menu portion grams for calorie bands 0, 1 and 2 (band 3 uses 8).
  std::uint16_t pyramid[9];
  // The name text after "id;", with the portion in brackets: "Milk [1 cup]".
  // Null when the table has no name for the food.
  const char* name;
  // The USDA NDB number the values come from.
  std::uint32_t ndb;
};

extern const BuiltInFood kBuiltInFoods[643];

// What the built-in foods carry beside their 28 values, in table order.
struct BuiltInFurther {
  // The further nutrients 28..45 per 100 g, times their catalogue divisor (from the
  // USDA row of the food's NDB number, also for the reference rows).
  std::uint32_t values[18];
  // Bit i set: nutrient i (0..45) has a measured value; a clear bit is no data,
  // whatever the value stored for it.
  std::uint64_t measured;
};

extern const BuiltInFurther kBuiltInFurther[643];

}  // namespace px
