#pragma once
// Reading the food diaries other trackers export, as CSV text: which layout a
// file has (told from its header), its rows as dated entries of the six meals,
// each with exactly the nutrient values the file gives, converted to this
// program's units. Nothing here writes a file; diary_import_write.h puts the
// entries into personal foods and dated days.
//
// The layouts read:
// - a daily nutrition summary: Date, optionally Group, then one column per
//   nutrient with its unit in brackets ("Energy (kcal)", "B12 (Cobalamin) (µg)");
//   a row is the total of a day (or of one of its groups);
// - a servings list: Day, Time, Group, Food Name, Amount, optionally nutrient
//   columns as above, Category; a row is one food eaten;
// - a nutrition summary by meal: Date, Meal, optionally Time, Calories, Fat (g),
//   ... , Vitamin A, Vitamin C, Calcium, Iron (those four per cent of a daily
//   value), Note; a row is a meal's total;
// - an intake list: date_time, amount, unit, meal_code, meal_name and the food's
//   values per 100 g (kcal_per_100g, carbs_per_100g, ...); a row is one intake;
// - a plain table of day totals: a date column and nutrient columns named as
//   this program names them, with or without their units;
// - this program's own diary export (export_diary.h), entries with their foods.
//
// The text may be UTF-8 (with or without a byte order mark) or Latin-1; fields are
// separated by commas or semicolons (told from the header), may be quoted, and
// numbers may have a decimal comma. An empty cell is no data. A nutrient column
// this program does not know is named once and skipped. A row that cannot be
// read is a fault with its line and the reason; the good rows are read all the
// same, and the caller decides whether to take them.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/base/calendar_date.h"
#include "domain/foods/food.h"
#include "domain/nutrients/exact_nutrients.h"

namespace px {

enum class DiaryLayout {
  kUnknown,
  kDailySummary,   // dailysummary.csv
  kServings,       // servings.csv
  kMealSummary,    // nutrition summary by meal
  kIntake,         // user_intake.csv
  kDayTotals,      // a date column and this program's nutrient names
  kPalatixExport,  // this program's own CSV export
};

// How this program's export begins the measure of an entry of one serving (an
// entry whose grams follow the food's stated weight).
inline constexpr std::string_view kOneServing = "1 serving";

// The name of a layout as the messages give it.
std::string_view diaryLayoutName(DiaryLayout layout);
// The layouts read, one per line, for the message that refuses a file.
std::string knownDiaryLayoutsText();

// A value of a nutrient, or none where the file gives none, in the room of the
// value alone (an entry holds one for every nutrient, and a file may have a
// million rows).
class ImportedValue {
 public:
  constexpr ImportedValue() = default;
  constexpr ImportedValue(std::nullopt_t) {}
  constexpr ImportedValue(ExactAmount amount) : value_(amount) {}
  constexpr explicit operator bool() const { return value_ != kNone; }
  constexpr bool has_value() const { return value_ != kNone; }
  constexpr const ExactAmount& operator*() const { return value_; }
  constexpr const ExactAmount* operator->() const { return &value_; }
  constexpr bool operator==(const ImportedValue&) const = default;
  constexpr bool operator==(ExactAmount amount) const { return has_value() && value_ == amount; }
  constexpr bool operator==(const std::optional<ExactAmount>& amount) const {
    return amount ? *this == *amount : !has_value();
  }

 private:
  // No amount read from a file is negative.
  static constexpr ExactAmount kNone = ExactAmount::fromSteps(std::numeric_limits<std::int64_t>::min());
  ExactAmount value_ = kNone;
};

// One entry to import: a food eaten (or a day's or meal's total) on a date.
struct ImportedEntry {
  int line = 0;  // the file's line the row starts on
  CalendarDate date;
  int meal = 0;  // 0..5
  // The food's name (the file's food, or the meal or day whose total it is) and
  // the name of the personal food it becomes.
  std::string sourceName;
  std::string foodName;
  // The food's stated weight in grams, for which `values` stand.
  ExactAmount weight = ExactAmount::fromWhole(100);
  // The grams eaten; 0 for one serving (the whole stated weight).
  std::uint16_t grams = 0;
  // Nutrients 1..45 for the stated weight; none where the file gives no value.
  std::array<ImportedValue, kAllNutrientCount> values{};
  // Set for an entry of this program's own export: the food it names, so that
  // the days come back as they were.
  std::optional<FoodId> food;
};

struct RowFault {
  int line = 0;
  std::string why;
};

struct DiaryImportRead {
  DiaryLayout layout = DiaryLayout::kUnknown;
  // Why the file as a whole cannot be read (no known layout, an empty file); empty
  // when it can.
  std::string error;
  std::vector<ImportedEntry> entries;
  std::vector<RowFault> faults;
  // Each column skipped, once, with why ("Caffeine (mg): not a nutrient of this program").
  std::vector<std::string> skippedColumns;
};

// Reads the file's bytes.
DiaryImportRead readDiaryImport(std::string_view bytes);

// The meal of a meal or group name ("Breakfast", "Snacks", "dinner", ...) and the
// time of day it was eaten ("14:05", "2:05 PM"; empty when not given): breakfast,
// lunch and dinner by name; a snack by its time (the morning before 12:00, the
// afternoon before 18:00, else the evening), the afternoon without one. Null for a
// name that is no meal.
std::optional<int> importedMeal(std::string_view name, std::string_view time);

// A number as a file writes it: digits with a decimal point or comma, blanks
// around it; more than five decimals are rounded half up to five. Null for
// anything else, a negative number included.
std::optional<ExactAmount> importedNumber(std::string_view text);

}  // namespace px
