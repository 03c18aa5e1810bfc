#pragma once
// The food library: every USDA food with its household measures, found by its
// words, shown per 100 g and per measure, and turned into a personal food.
//
// Values are the library's scaled figures (per 100 g times the catalogue divisor,
// the built-in table's rules); amounts of a measure are computed from them
// exactly and rounded half up once, where they are shown or written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/nutrients/measured_nutrients.h"
#include "domain/files/result.h"
#include "domain/foods/personal_food_db.h"
#include "domain/foods/personal_food_nutrients.h"
#include "resources/food_library_data.h"

namespace px {

// The food whose NDB number is `ndb`, if the library has it.
const LibraryFoodRecord* libraryFoodByNdb(std::uint32_t ndb);
// The measures of a food, in their USDA (Seq) order.
const LibraryMeasureRecord* libraryMeasures(const LibraryFoodRecord& food);
std::string_view libraryGroupName(int group);
// "01001": the NDB number as USDA writes it.
std::string ndbText(std::uint32_t ndb);

// The library's foods that hold any of the words of `query`, best first (every
// word found first, then by how early the words stand; equal ones in NDB order),
// within food group `group` (-1 for all). An empty query lists the group's foods
// (or every food) in NDB order. At most `top` foods (0: all); `matched`, when
// given, receives how many foods matched in all.
std::vector<const LibraryFoodRecord*> searchLibrary(std::string_view query, int group = -1, std::size_t top = 0,
                                                    std::size_t* matched = nullptr);

// Nutrient 1..45 of `milligrams` of the food, in the catalogue's scaled units
// (per 100 g: 100000 mg gives the stored value), rounded half up.
std::int64_t libraryScaledAmount(const LibraryFoodRecord& food, int nutrient, std::uint64_t milligrams);
// Which of its 46 nutrients the USDA measured for the food.
MeasuredNutrients libraryMeasured(const LibraryFoodRecord& food);
// A scaled value as a decimal with the catalogue's places: Energy 410 gives "41.0".
std::string scaledValueText(std::int64_t scaled, int nutrient);
// Milligrams as grams, as few decimals as they need: 128000 "128", 28350 "28.35".
std::string gramsText(std::uint64_t milligrams);

// The pyramid group 1..6 a USDA group's foods count in, 0 for none; a food's own
// (the eggs and butter of the dairy and egg group count with meat and fats).
int pyramidGroupOfLibraryGroup(int group);
int pyramidGroupOfLibraryFood(const LibraryFoodRecord& food);

// Which amount of a library food becomes a personal food: measure k (from 0, in
// the food's order) or a whole number of grams.
struct LibraryPortion {
  int measure = -1;        // -1: by grams
  std::int32_t grams = 0;  // when measure is -1
};

// The personal food for that portion: the long description with the portion in
// brackets ("Carrots, raw [1 cup chopped]"), shortened at a word to fit the line;
// the stated weight is the measure's grams rounded half up (or the grams given);
// the values are those of that weight, exactly. When a value would pass 32,767
// the largest weight that keeps every value within it is stated, and the
// bracket names that weight ("[84 g]"). The pyramid group from the USDA group.
// The food keeps every household measure of the library food, in USDA order, for
// the amounts typed of it.
struct LibraryFood {
  PersonalFood food;
  std::vector<FoodMeasure> measures;
  // Its measured marks and further nutrients for the stated weight, exactly.
  PersonalFoodNutrients nutrients;
};
using LibraryFoodResult = Result<LibraryFood>;  // the message says why not
// The household measures of a library food, their grams exactly, in USDA order.
std::vector<FoodMeasure> libraryFoodMeasures(const LibraryFoodRecord& food);
LibraryFoodResult personalFoodFromLibrary(const LibraryFoodRecord& food, const LibraryPortion& portion);

}  // namespace px
