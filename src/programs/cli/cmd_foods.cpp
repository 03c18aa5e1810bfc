// palatix-cli foods: the built-in food table as CSV, one line per food in
// identifier order, for checking the table against its sources.

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "programs/cli/commands.h"
#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "resources/food_table_data.h"

namespace px::cli {

namespace {

// Column keys of the pyramid-and-portion record.
constexpr std::array<std::string_view, 9> kPyramidColumns = {
    "fats_sweets", "milk", "meat", "vegetable", "fruit", "bread", "portion_band0", "portion_band1", "portion_band2"};

// A CSV field in double quotes, any double quote in it doubled.
std::string quoted(std::string_view text) {
  std::string s = "\"";
  for (char c : text) {
    if (c == '"') s += '"';
    s += c;
  }
  return s + "\"";
}

void printUsage(std::ostream& out) {
  out << "usage: palatix-cli foods\n"
         "  Prints the 643 built-in foods as CSV: id, name text, group, the 28 values of the\n"
         "  nutrient record (serving weight first), the 9 pyramid-and-portion values and the\n"
         "  USDA NDB number.\n";
}

}  // namespace

int runFoods(Context& context, const Args& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    printUsage(std::cout);
    return 0;
  }
  if (!args.empty()) {
    std::cerr << "palatix-cli foods: unexpected argument '" << args[0] << "'\n";
    printUsage(std::cerr);
    return 2;
  }
  std::string out = "id,name,group";
  for (int i = 0; i < kNutrientCount; ++i) (out += ',') += nutrientLongName(i);
  for (std::string_view c : kPyramidColumns) (out += ',') += c;
  out += ",ndb\n";
  for (int id = 0; id < kBuiltInFoodCount; ++id) {
    const BuiltInFood& f = kBuiltInFoods[id];
    out += std::to_string(id) + ',' + quoted(foodNameText(builtInFoodsOnly(), static_cast<FoodId>(id))) + ',' +
           std::to_string(foodGroupOf(id));
    for (std::uint16_t v : f.nutrients) out += ',' + std::to_string(v);
    for (std::uint16_t v : f.pyramid) out += ',' + std::to_string(v);
    char ndb[16];
    std::snprintf(ndb, sizeof ndb, ",%05u\n", static_cast<unsigned>(f.ndb));
    out += ndb;
  }
  std::cout << out;
  return 0;
}

}  // namespace px::cli
