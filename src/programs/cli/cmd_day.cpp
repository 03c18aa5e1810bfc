// palatix-cli day FILE.vx4 [--csv | --entries]: the totals of a saved day per meal
// and for the day, the calorie split, and each nutrient's percent of requirement
// and intake class against the profile and preferences of the settings file; or
// the totals as CSV; or every entry as CSV, as File > Export Day as CSV writes it.

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "domain/analysis/intake_preference.h"
#include "domain/analysis/requirements.h"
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
#include "resources/string_table.h"

namespace px::cli {

namespace {


void dayUsage(std::ostream& out) {
  out << "usage: palatix-cli day FILE.vx4 [--csv | --entries]\n\n"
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
         "             portions and the entry's 28 nutrients\n";
}

std::string dayTotalLabel() { return std::string(str(analysis_sid::kTotalForDay)); }

void printCsvRow(std::ostream& out, std::string_view label, const ExactNutrients& v) {
  // Grams whole, every nutrient amount with two decimals.
  out << csvField(label) << ',' << v[0].roundedWhole();
  for (int i = 1; i < kNutrientCount; ++i) out << ',' << csvAmountText(v[i]);
  out << '\n';
}

void printCsv(std::ostream& out, const FoodSource& foods, const CDay& day) {
  out << "row";
  for (int i = 0; i < kNutrientCount; ++i) out << ',' << csvField(nutrientLongName(i));
  out << '\n';
  for (int m = 0; m < kMealCount; ++m) printCsvRow(out, mealName(m), mealTotals(foods, day.meal(m)));
  printCsvRow(out, dayTotalLabel(), dayTotals(foods, day));
}

std::string conditionName(std::uint16_t condition) {
  return std::string(str(analysis_sid::kConditionFirst + std::min<int>(condition, kConditionCount - 1)));
}

std::string intakeClassName(IntakeClass c) {
  return std::string(str(analysis_sid::kIntakeClassFirst + static_cast<int>(c)));
}

void printTable(std::ostream& out, const FoodSource& foods, const std::string& path, const CDay& day,
                const PersonProfile& profile,
                bool profileStored, const IntakeRanges& preferred, bool preferenceStored) {
  ExactNutrients meals[kMealCount];
  for (int m = 0; m < kMealCount; ++m) meals[m] = mealTotals(foods, day.meal(m));
  const ExactNutrients total = dayTotals(foods, day);
  const NutrientVector requirements = ComputeRequirements(profile);

  out << "Day: " << path << "\n";
  out << "Profile: age " << profile.age << ", ideal weight " << profile.idealWeight << " lb, activity "
      << profile.activity << ", " << conditionName(profile.condition)
      << (profileStored ? "" : " (defaults, none stored)") << "\n";
  out << "Preferred ranges: " << (preferenceStored ? "stored" : "defaults, none stored") << "\n\n";

  // Totals: one row per nutrient, one column per meal and one for the day.
  std::size_t nameWidth = 0;
  for (int i = 0; i < kNutrientCount; ++i) nameWidth = std::max(nameWidth, nutrientLongName(i).size());
  std::size_t unitWidth = 0;
  for (int i = 0; i < kNutrientCount; ++i) unitWidth = std::max(unitWidth, nutrientUnit(i).size());
  const std::string totalLabel = dayTotalLabel();
  std::size_t columnWidth = totalLabel.size();
  for (int m = 0; m < kMealCount; ++m) columnWidth = std::max(columnWidth, mealName(m).size());
  columnWidth += 2;

  out << std::left << std::setw(static_cast<int>(nameWidth + 2)) << "Nutrient" << std::setw(static_cast<int>(unitWidth))
      << "Unit" << std::right;
  for (int m = 0; m < kMealCount; ++m) out << std::setw(static_cast<int>(columnWidth)) << mealName(m);
  out << std::setw(static_cast<int>(columnWidth)) << totalLabel << "\n";
  for (int i = 0; i < kNutrientCount; ++i) {
    out << std::left << std::setw(static_cast<int>(nameWidth + 2)) << nutrientLongName(i)
        << std::setw(static_cast<int>(unitWidth)) << nutrientUnit(i) << std::right;
    for (int m = 0; m < kMealCount; ++m) out << std::setw(static_cast<int>(columnWidth)) << nutrientAmountText(i, meals[m][i]);
    out << std::setw(static_cast<int>(columnWidth)) << nutrientAmountText(i, total[i]) << "\n";
  }

  // The calorie split of each meal and of the day.
  out << "\n" << std::left << std::setw(static_cast<int>(nameWidth + unitWidth + 2)) << "Calorie split" << std::right;
  for (int m = 0; m < kMealCount; ++m) out << std::setw(static_cast<int>(columnWidth)) << mealName(m);
  out << std::setw(static_cast<int>(columnWidth)) << totalLabel << "\n";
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
  out << "\n" << std::left << std::setw(static_cast<int>(nameWidth + 2)) << "Nutrient"
      << std::setw(static_cast<int>(unitWidth)) << "Unit" << std::right << std::setw(10) << "Day" << std::setw(12)
      << "Required" << std::setw(8) << "% Req" << std::setw(16) << "Preferred" << "  " << "Class" << "\n";
  for (int i = 1; i < kNutrientCount; ++i) {
    std::ostringstream range;
    range << preferred.from[i] << " - " << preferred.to[i];
    out << std::left << std::setw(static_cast<int>(nameWidth + 2)) << nutrientLongName(i)
        << std::setw(static_cast<int>(unitWidth)) << nutrientUnit(i) << std::right << std::setw(10)
        << nutrientAmountText(i, total[i]) << std::setw(12) << wholeNumberText(shownRequirement(requirements, i)) << std::setw(7)
        << percentOfRequirement(total, requirements, i) << '%' << std::setw(16) << range.str() << "  "
        << intakeClassName(intakeClass(total, preferred.from, preferred.to, i)) << "\n";
  }
}

}  // namespace

int runDay(Context& context, const Args& args) {
  bool csv = false;
  bool entries = false;
  std::string path;
  bool havePath = false;
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      dayUsage(std::cout);
      return 0;
    }
    if (a == "--csv") {
      csv = true;
    } else if (a == "--entries") {
      entries = true;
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
  if (csv && entries) {
    std::cerr << "palatix-cli day: --csv and --entries cannot be combined\n";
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
    exitStatus = reportFileProblem(path, readProblem(path, status.error, FileKind::kSavedDay));
  } else if (csv) {
    printCsv(std::cout, foods, day);
  } else if (entries) {
    std::cout << dayEntriesCsv(foods, day);
  } else {
    const SettingsStore settings(defaultSettingsPath());
    const std::optional<PersonProfile> stored = StoredProfile(settings);
    const PersonProfile profile = stored ? *stored : CaloricNeedDialogProfile(settings);
    printTable(std::cout, foods, path, day, profile, stored.has_value(), StoredIntakePreferences(settings),
               IntakePreferenceStored(settings));
  }
  return exitStatus;
}

}  // namespace px::cli
