// palatix-cli day FILE.vx4 [--all] [--csv | --entries | --sources NUTRIENT [--top N]]:
// the totals of a saved day per meal and for the day, the calorie split, and each
// nutrient's percent of requirement and intake class against the profile and
// preferences of the settings file; or the totals as CSV; or every entry as CSV, as
// File > Export Day as CSV writes it; or the foods that gave the most of one
// nutrient. --all adds the further nutrients and what share of the day's food each
// nutrient's figure covers.

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "domain/analysis/further_requirements.h"
#include "domain/analysis/intake_preference.h"
#include "domain/analysis/nutrient_sources.h"
#include "models/more_nutrients.h"
#include "models/calc/typed_measure_setting.h"
#include "domain/files/unit_system_setting.h"
#include "domain/analysis/requirements.h"
#include "programs/cli/arguments.h"
#include "programs/cli/commands.h"
#include "programs/cli/file_messages.h"
#include "domain/analysis/analysis_strings.h"
#include "domain/day/day.h"
#include "domain/files/csv_text.h"
#include "domain/analysis/day_analysis.h"
#include "domain/day/day_csv.h"
#include "domain/day/document_file.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "domain/foods/food.h"
#include "resources/string_table.h"

namespace px::cli {

namespace {

void dayUsage(std::ostream& out) {
  out << "usage: palatix-cli day FILE.vx4 [--all] [--csv | --entries]\n"
         "       palatix-cli day FILE.vx4 --sources NUTRIENT [--top N]\n\n"
         "Analyses a saved day: the totals of each meal and of the day, the share of the\n"
         "calories from fat, protein and carbohydrate, and each nutrient's percent of the\n"
         "requirement and intake class against the profile and preferred ranges of the\n"
         "settings file (their defaults when none is stored). Personal foods are read\n"
         "from userfood.txt in the working folder.\n\n"
         "  --csv      print only the totals, as CSV: a header line, one line per meal\n"
         "             and a last line for the whole day\n"
         "  --entries  print the day's foods, as CSV for a spreadsheet (the file File >\n"
         "             Export Day as CSV writes): a header line, then one line per entry,\n"
         "             meal by meal: the meal, the food's number and name, the grams, the\n"
         "             portions and the entry's 28 nutrients\n"
         "  --all      every nutrient: the table lists each with its unit, the day's\n"
         "             total, the requirement, the percentage and how much of the day's\n"
         "             food has a measured value (\"no data\" when none has); with --csv\n"
         "             the further nutrients follow the 28 and a row MEASURED % after\n"
         "             the day's gives that share for each nutrient\n"
         "  --sources NUTRIENT\n"
         "             the foods of the day that gave the most of NUTRIENT (its name, as\n"
         "             'library show' prints it, or its number), most first, one line\n"
         "             each, tab-separated: the food, the amount and its share of the\n"
         "             day's total\n"
         "  --top N    with --sources, at most N foods (default 10; 0 lists all)\n";
}

// Label of the last CSV row under --all. The usage text spells it out too, so the two have to
// change together.
constexpr const char* kMeasuredRow = "MEASURED %";

// The CSV and the table both take the label from here, so the day is called the same in each.
std::string dayTotalLabel() { return std::string(str(analysis_sid::kTotalForDay)); }

// Writes the label and then `count` figures, one for each column of the header that printCsv()
// wrote.
void printCsvRow(std::ostream& out, std::string_view label, const ExactNutrients& v, int count) {
  // Grams whole, every nutrient amount with two decimals, nothing where no food
  // has a measured value.
  out << csvField(label) << ',' << v[0].roundedWhole();
  // Starts at 1 because index 0, the grams, has already been written in its own format.
  for (int i = 1; i < count; ++i) out << ',' << csvMeasuredText(i, v);
  out << '\n';
}

void printCsv(std::ostream& out, const FoodSource& foods, const CDay& day, bool all) {
  // The header and the rows share this count, which keeps them at the same number of columns.
  const int count = all ? kAllNutrientCount : kNutrientCount;
  out << "row";
  for (int i = 0; i < count; ++i) out << ',' << csvField(nutrientLongName(i));
  out << '\n';
  for (int m = 0; m < kMealCount; ++m) printCsvRow(out, mealName(m), mealTotals(foods, day.meal(m)), count);
  const ExactNutrients total = dayTotals(foods, day);
  // Comes from the day's own totals and not from adding up the rows above. Those are rounded for
  // print, so a column need not add up to this figure exactly.
  printCsvRow(out, dayTotalLabel(), total, count);
  if (!all) return;
  // The share of the day's grams whose food has a measured value, in whole percent.
  out << csvField(kMeasuredRow);
  // Starts at 0, unlike the amounts in printCsvRow(), because the grams column takes a share like
  // the others.
  for (int i = 0; i < count; ++i) out << ',' << coverageOf(total, i).percent();
  out << '\n';
}

// Every nutrient with its unit, the day's total, the requirement, the percentage
// and the share of the day's food measured.
void printAllTable(std::ostream& out, const ExactNutrients& total, const NutrientVector& requirements,
                   const PersonProfile& profile) {
  // The columns are as wide as their longest text, and 2 is added at each use as the gap to the
  // next column.
  std::size_t nameWidth = 0, unitWidth = 0;
  for (int i = 0; i < kAllNutrientCount; ++i) {
    nameWidth = std::max(nameWidth, nutrientLongName(i).size());
    unitWidth = std::max(unitWidth, nutrientUnit(i).size());
  }
  out << "\n"
      << std::left << std::setw(static_cast<int>(nameWidth + 2)) << "Nutrient"
      << std::setw(static_cast<int>(unitWidth + 2)) << "Unit" << std::right << std::setw(10) << "Day" << std::setw(12)
      << "Required" << std::setw(8) << "% Req" << std::setw(10) << "Measured"
      << "\n";
  // Index 0, the grams, gets no row, though its name was counted in the width above.
  for (int i = 1; i < kAllNutrientCount; ++i) {
    const NutrientCoverage c = coverageOf(total, i);
    // Empty when the nutrient has no requirement. The row then shows "-" for both the requirement
    // and the percentage.
    const std::optional<ExactAmount> required = requirementOf(requirements, profile, i);
    out << std::left << std::setw(static_cast<int>(nameWidth + 2)) << nutrientLongName(i)
        << std::setw(static_cast<int>(unitWidth + 2)) << nutrientUnit(i) << std::right << std::setw(10)
        << measuredAmountText(i, total) << std::setw(12)
        << (required ? nutrientAmountText(i, *required) : std::string("-"));
    // Needs a requirement to divide by and a measured amount to compare. The number takes 7 places
    // and the percent sign 1, which matches the 8 of the "-" below and of the heading.
    if (required && !c.noData())
      out << std::setw(7) << percentOfAmount(total[i], *required) << '%';
    else
      out << std::setw(8) << "-";
    out << std::setw(10) << coverageShareText(c) << "\n";
  }
}

// The names lie at consecutive string ids. A number past the last condition is cut to the last
// one, so a bad value cannot reach into unrelated strings.
std::string conditionName(std::uint16_t condition) {
  return std::string(str(analysis_sid::kConditionFirst + std::min<int>(condition, kConditionCount - 1)));
}

// The class's number is added to the first id, so the strings must stand in the same order as the
// values of IntakeClass.
std::string intakeClassName(IntakeClass c) {
  return std::string(str(analysis_sid::kIntakeClassFirst + static_cast<int>(c)));
}

// Prints the heading, the totals, the calorie split and the comparison with the requirements, then
// the longer table when `all` is set. The two "stored" flags change only the wording of the
// heading; the caller has already put the defaults into `profile` and `preferred`.
void printTable(std::ostream& out, const FoodSource& foods, const std::string& path, const CDay& day,
                const PersonProfile& profile, const std::string& idealWeight, bool profileStored,
                const IntakeRanges& preferred, bool preferenceStored, bool all) {
  // Kept because both the totals and the calorie split go through the meals.
  ExactNutrients meals[kMealCount];
  for (int m = 0; m < kMealCount; ++m) meals[m] = mealTotals(foods, day.meal(m));
  const ExactNutrients total = dayTotals(foods, day);
  const NutrientVector requirements = ComputeRequirements(profile);

  out << "Day: " << path << "\n";
  out << "Profile: age " << profile.age << ", ideal weight " << idealWeight << ", activity " << profile.activity << ", "
      << conditionName(profile.condition) << (profileStored ? "" : " (defaults, none stored)") << "\n";
  out << "Preferred ranges: " << (preferenceStored ? "stored" : "defaults, none stored") << "\n\n";

  // Totals: one row per nutrient, one column per meal and one for the day.
  std::size_t nameWidth = 0;
  for (int i = 0; i < kNutrientCount; ++i) nameWidth = std::max(nameWidth, nutrientLongName(i).size());
  std::size_t unitWidth = 0;
  for (int i = 0; i < kNutrientCount; ++i) unitWidth = std::max(unitWidth, nutrientUnit(i).size());
  const std::string totalLabel = dayTotalLabel();
  // The meal columns share one width: the longest meal name or the day's label, whichever is
  // longer, plus a gap of 2. With a longest label of 13 characters each column is 15 wide.
  std::size_t columnWidth = totalLabel.size();
  for (int m = 0; m < kMealCount; ++m) columnWidth = std::max(columnWidth, mealName(m).size());
  columnWidth += 2;

  // The unit column gets no gap of its own, because the columns to its right are right-aligned and
  // bring theirs with them.
  out << std::left << std::setw(static_cast<int>(nameWidth + 2)) << "Nutrient" << std::setw(static_cast<int>(unitWidth))
      << "Unit" << std::right;
  for (int m = 0; m < kMealCount; ++m) out << std::setw(static_cast<int>(columnWidth)) << mealName(m);
  out << std::setw(static_cast<int>(columnWidth)) << totalLabel << "\n";
  // Starts at 0, so the grams have a row here; the comparison further down leaves them out.
  for (int i = 0; i < kNutrientCount; ++i) {
    out << std::left << std::setw(static_cast<int>(nameWidth + 2)) << nutrientLongName(i)
        << std::setw(static_cast<int>(unitWidth)) << nutrientUnit(i) << std::right;
    // A meal or day whose food has no measured value of the nutrient shows no
    // data, not 0 (an empty meal is 0: nothing was eaten).
    for (int m = 0; m < kMealCount; ++m)
      out << std::setw(static_cast<int>(columnWidth)) << measuredAmountText(i, meals[m]);
    out << std::setw(static_cast<int>(columnWidth)) << measuredAmountText(i, total) << "\n";
  }

  // The calorie split of each meal and of the day.
  out << "\n" << std::left << std::setw(static_cast<int>(nameWidth + unitWidth + 2)) << "Calorie split" << std::right;
  for (int m = 0; m < kMealCount; ++m) out << std::setw(static_cast<int>(columnWidth)) << mealName(m);
  out << std::setw(static_cast<int>(columnWidth)) << totalLabel << "\n";
  // One row of the split: its label and the two functions that work out the percentage and the
  // calories, so that one loop can print all the rows.
  struct Split {
    const char* label;
    std::uint16_t (*percent)(const ExactNutrients&);
    ExactAmount (*calories)(const ExactNutrients&);
  };
  const Split splits[] = {
      {"Fat", fatPercent, caloriesFromFat},
      {"Protein", proteinPercent, caloriesFromProtein},
      {"Carbohydrate", carbohydratePercent, caloriesFromCarbohydrate},
  };
  for (const Split& s : splits) {
    std::ostringstream label;
    label << s.label << " % / Cal";
    out << std::left << std::setw(static_cast<int>(nameWidth + unitWidth + 2)) << label.str() << std::right;
    // The cell is first put together as one string because setw() applies only to the next item
    // written. Written straight to `out`, the width would pad the percentage alone and the columns
    // would drift.
    auto cell = [&](const ExactNutrients& v) {
      std::ostringstream c;
      c << s.percent(v) << "% / " << nutrientAmountText(kEnergy, s.calories(v));
      out << std::setw(static_cast<int>(columnWidth)) << c.str();
    };
    for (const ExactNutrients& v : meals) cell(v);
    cell(total);
    out << "\n";
  }

  // The day against the requirements and the preferred ranges.
  out << "\n"
      << std::left << std::setw(static_cast<int>(nameWidth + 2)) << "Nutrient" << std::setw(static_cast<int>(unitWidth))
      << "Unit" << std::right << std::setw(10) << "Day" << std::setw(12) << "Required" << std::setw(8) << "% Req"
      << std::setw(16) << "Preferred"
      << "  "
      << "Class"
      << "\n";
  // Starts at 1: the grams are neither required nor rated.
  for (int i = 1; i < kNutrientCount; ++i) {
    std::ostringstream range;
    range << preferred.from[i] << " - " << preferred.to[i];
    out << std::left << std::setw(static_cast<int>(nameWidth + 2)) << nutrientLongName(i)
        << std::setw(static_cast<int>(unitWidth)) << nutrientUnit(i) << std::right << std::setw(10)
        << measuredAmountText(i, total) << std::setw(12) << wholeNumberText(shownRequirement(requirements, i));
    // No measured value is rated against nothing: no percentage and no class.
    if (coverageOf(total, i).noData()) {
      out << std::setw(8) << "-" << std::setw(16) << range.str() << "  -\n";
      continue;
    }
    // As in the longer table, 7 places and the percent sign fill the 8 of the heading.
    out << std::setw(7) << percentOfRequirement(total, requirements, i) << '%' << std::setw(16) << range.str() << "  "
        << intakeClassName(intakeClass(total, preferred.from, preferred.to, i)) << "\n";
  }
  if (all) printAllTable(out, total, requirements, profile);
}

// The day's top sources of one nutrient: food, amount with its unit, share.
void printSources(std::ostream& out, const FoodSource& foods, const CDay& day, int nutrient, std::size_t top) {
  // The list of days holds just this one. The lines are printed in the order they come back, with
  // tabs and no heading, so that another program can split them.
  for (const SourceLine& s : topSourceLines(foods, {&day}, nutrient, top))
    out << s.food << '\t' << s.amount << '\t' << s.share << '\n';
}

}  // namespace

// Reads the arguments, refuses combinations that make no sense, loads the day and prints one of
// four forms: sources, CSV totals, entries or the table. Returns 0, 2 for a bad argument, or the
// status of reportFileProblem() when the day cannot be loaded.
int runDay(Context& context, const Args& args) {
  bool csv = false;
  bool entries = false;
  bool all = false;
  // Negative means that no nutrient was asked for. An unknown name also comes back negative but is
  // refused at once, so after the loop 0 or more means --sources was given.
  int sources = -1;
  std::size_t top = 10;
  // Tells a typed "--top 10" from the default 10, since only the typed one is an error without
  // --sources.
  bool topGiven = false;
  std::string path;
  // Kept apart from `path` because an empty argument also counts as the file given, and the text
  // alone could not show that.
  bool havePath = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--help" || a == "-h") {
      dayUsage(std::cout);
      return 0;
    }
    if (a == "--csv") {
      csv = true;
    } else if (a == "--entries") {
      entries = true;
    } else if (a == "--all") {
      all = true;
    } else if (a == "--sources" || a == "--top") {
      if (k + 1 >= args.size()) {
        std::cerr << "palatix-cli day: " << a << " needs " << (a == "--top" ? "a number" : "a nutrient") << "\n";
        return 2;
      }
      const std::string& v = args[++k];
      if (a == "--top") {
        const std::optional<long long> n = wholeNumberArgument(v);
        // The largest limit accepted is 1000000; 1000001 gets the same message as text that is no
        // number.
        if (!n || *n > 1000000) {
          std::cerr << "palatix-cli day: --top '" << v << "' is not a whole number\n";
          return 2;
        }
        top = static_cast<std::size_t>(*n);
        topGiven = true;
        continue;
      }
      sources = nutrientNamed(v);
      if (sources < 0) {
        std::cerr << "palatix-cli day: no nutrient '" << v << "' (see 'palatix-cli library show')\n";
        return 2;
      }
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << "palatix-cli day: unknown option '" << a << "'\n";
      return 2;
    } else if (havePath) {
      std::cerr << "palatix-cli day: only one FILE.vx4 can be analysed\n";
      return 2;
    } else {
      path = a;
      havePath = true;
    }
  }
  // Combinations are checked after the loop, so the order in which the options were typed does not
  // matter.
  if (csv && entries) {
    std::cerr << "palatix-cli day: --csv and --entries cannot be combined\n";
    return 2;
  }
  // The numbers of the nutrients start at 0, so the test has to be >= 0 and not > 0.
  if (sources >= 0 && (csv || entries || all)) {
    std::cerr << "palatix-cli day: --sources cannot be combined with --csv, --entries or --all\n";
    return 2;
  }
  if (topGiven && sources < 0) {
    std::cerr << "palatix-cli day: --top goes with --sources\n";
    return 2;
  }
  if (!havePath) {
    std::cerr << "palatix-cli day: no FILE.vx4 given (see 'palatix-cli day --help')\n";
    return 2;
  }

  const FoodSource& foods = context.personalFoods;
  CDay day;
  const FileStatus status = loadDayFile(path, day);
  int exitStatus = 0;
  if (!status.ok()) {
    // The status is kept and returned at the end; none of the branches that print is entered after
    // a failed load.
    exitStatus = reportFileProblem(path, readProblem(path, status.error, FileKind::kSavedDay));
  } else if (sources >= 0) {
    printSources(std::cout, foods, day, sources, top);
  } else if (csv) {
    printCsv(std::cout, foods, day, all);
  } else if (entries) {
    std::cout << dayEntriesCsv(foods, day);
  } else {
    // Only the table compares the day with a profile, so the other forms never open the settings
    // file.
    const SettingsStore settings(defaultSettingsPath());
    const std::optional<PersonProfile> stored = StoredProfile(settings);
    // Without a stored profile, the one the caloric need dialog takes from the same settings is
    // used, and the heading marks it as a default.
    const PersonProfile profile = stored ? *stored : CaloricNeedDialogProfile(settings);
    // In the user's units; a weight typed in kilograms shows as typed.
    const std::optional<Measure> typed =
        storedTypedMeasure(settings, caloric_need::kWeightAsTyped, Quantity::kBodyWeight, profile.idealWeight);
    // The typed weight is passed along with the profile's own, so that it can be shown in the
    // user's units without a conversion changing the figure that was typed.
    const std::string idealWeight = weightInUsersUnits(profile.idealWeight, typed, unitSystem(settings));
    printTable(std::cout, foods, path, day, profile, idealWeight, stored.has_value(), StoredIntakePreferences(settings),
               IntakePreferenceStored(settings), all);
  }
  return exitStatus;
}

}  // namespace px::cli
