#pragma once
// The food table generator: turns the curated list of built-in foods
// (tools/foodtable/foods.csv) and the USDA SR26 reference files into the C++
// source of the program's built-in food table (src/resources/food_table_data.cpp).
//
// Guarantees: the output depends only on its two inputs, so a rerun reproduces
// the committed table byte for byte; every row is checked before anything is
// produced, and the first fault found is reported with the CSV line and food id
// it concerns (an id missing, duplicated or outside its group, a group number that
// does not match the id, an NDB number that is empty or unknown, a serving weight
// outside 3..1235 or different from the USDA household measure the row cites, a
// value that does not fit 16 unsigned bits after scaling).

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace px::foodgen {

inline constexpr int kFoodCount = 643;
// The food groups are the program's own (foodGroupRange, foodGroupOf in
// domain/core/food.h): a row's id must lie in the group it names.

// One household measure of a USDA food (WEIGHT.txt, or the GmWt fields of ABBREV.txt).
struct Measure {
  std::string key;    // "W<seq>" for a WEIGHT.txt row, "A1"/"A2" for the ABBREV GmWt fields
  std::string label;  // amount and description, e.g. "1 cup"
  std::string grams;  // gram weight as written in the file, e.g. "28.35"
};

// A food's descriptions and group (FOOD_DES.txt).
struct Description {
  std::uint16_t groupCode = 0;   // FdGrp_Cd, e.g. 1100
  std::string longDescription;   // "Carrots, raw"
  std::string shortDescription;  // "CARROTS,RAW"
};

// A food group of FD_GROUP.txt.
struct UsdaGroup {
  std::uint16_t code = 0;
  std::string name;
};

// The parts of the USDA SR26 files that the tables are built from, by NDB number.
struct UsdaData {
  // ABBREV.txt rows: the 53 fields of each food, text markers removed.
  std::map<std::uint32_t, std::vector<std::string>> abbrev;
  // The measures of each food: the WEIGHT.txt rows in their file (Seq) order,
  // after the ABBREV GmWt fields.
  std::map<std::uint32_t, std::vector<Measure>> measures;
  std::map<std::uint32_t, Description> descriptions;
  std::vector<UsdaGroup> groups;  // in file order
};

struct Outcome {
  bool ok = true;
  std::string message;  // what failed, naming the file or the CSV line and food id
};

// Reads ABBREV.txt, WEIGHT.txt, FOOD_DES.txt and FD_GROUP.txt from `dir`.
Outcome loadUsdaData(const std::string& dir, UsdaData& out);

// Builds the text of food_table_data.cpp from the CSV text and the USDA data.
Outcome generateFoodTableSource(std::string_view csv, const UsdaData& usda, std::string& source);

// Builds the text of food_library_data.cpp: every food of ABBREV.txt in NDB order
// with its descriptions, group and WEIGHT.txt measures, its values by the same rules
// as the built-in table's (an alcoholic beverage is a food whose description starts
// "Alcoholic beverage" or "Beverages, alcoholic"). Refuses a food without a
// description or with a group FD_GROUP.txt does not name.
Outcome generateFoodLibrarySource(const UsdaData& usda, std::string& source);

// value × factor for a decimal written like "12.345" (an empty field is 0), rounded
// half up to a whole number, exactly. False when the text is not a plain decimal.
bool scaleDecimal(std::string_view text, std::int64_t factor, std::int64_t& out);

}  // namespace px::foodgen
