/*
 * Writes a day as CSV text and names the file for it. The header, the entry records and the
 * closing coverage record are built separately but share one layout: five leading fields, then one
 * for each nutrient in index order. A column added to one has to be added to the other two.
 */
#include "domain/day/day_csv.h"

#include <charconv>
#include <vector>

#include "domain/files/csv_text.h"
#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "resources/string_table.h"

namespace px {

namespace {

// Two decimals with a point, whatever the locale.
std::string twoDecimals(double x) {
  // to_chars fails when the text needs more than 64 characters, and the field then reads 0.00. It
  // writes no terminating zero, so the string ends at result.ptr.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2);
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0.00");
}

std::vector<std::string> header() {
  std::vector<std::string> fields = {"Meal", "Food id", "Food", "Grams", "Portions"};
  for (int i = 0; i < kAllNutrientCount; ++i)
    fields.push_back(std::string(nutrientLongName(i)) + " (" + std::string(nutrientUnit(i)) + ")");
  return fields;
}

std::vector<std::string> entryRecord(const FoodSource& foods, int meal, const CFood& entry) {
  const FoodId id = entry.food();
  // The weight is resolved here for the Grams and Portions fields. foodAmounts gets the stored
  // amount instead, since it takes 0 as one serving itself.
  const std::uint16_t grams = entry.amount() != 0 ? entry.amount() : servingWeight(foods, id);
  const ExactNutrients v = foodAmounts(foods, id, entry.amount());
  std::vector<std::string> fields = {std::string(mealName(meal)), std::to_string(id), foodNameOnly(foods, id),
                                     std::to_string(grams), twoDecimals(foodPortions(foods, id, grams))};
  // Grams are whole; every nutrient amount with two decimals, none without data.
  fields.push_back(std::to_string(v[0].roundedWhole()));
  // Starts at 1 because element 0, the weight, was written above as a whole number.
  for (int i = 1; i < kAllNutrientCount; ++i) fields.push_back(csvMeasuredText(i, v));
  return fields;
}

}  // namespace

std::string dayEntriesCsv(const FoodSource& foods, const CDay& day) {
  std::string out = csvRecord(header());
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.meal(m);
    for (int k = 0; k < meal.count(); ++k) out += csvRecord(entryRecord(foods, m, meal.entry(k)));
  }
  // How much of the day's food each nutrient's figures cover.
  const ExactNutrients total = dayTotals(foods, day);
  // The empty strings hold the places of food id, food name and portions, so the percentages line
  // up under their nutrients. The fourth field is the day's total grams.
  std::vector<std::string> measured = {std::string(str(89008)), "", "", std::to_string(total[0].roundedWhole()), ""};
  for (int i = 0; i < kAllNutrientCount; ++i) measured.push_back(std::to_string(coverageOf(total, i).percent()));
  out += csvRecord(measured);
  return out;
}

std::string dayCsvFileName(const std::string& documentPath, const std::string& title) {
  std::string name = documentPath.empty() ? title : documentPath;
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  // Only an exact ".vx4" at the end is cut, and case matters: "menus/mon.vx4" gives
  // "menus/mon.csv", while "mon.VX4" gives "mon.VX4.csv" and "week.v2" gives "week.v2.csv". A
  // title used in place of a path goes through the same test.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash) && name.substr(dot) == ".vx4")
    name.erase(dot);
  return name + ".csv";
}

}  // namespace px
