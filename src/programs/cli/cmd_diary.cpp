// palatix-cli diary [--from DATE] [--to DATE] [--csv]: the dated days of the
// working folder over a range of dates (the last 7 days up to today unless told),
// the average of each nutrient over the recorded days against the requirements
// and preferred ranges of the settings file, and the missing and damaged days;
// or the days and their average as CSV, as the diary window exports them.

#include <iomanip>
#include <iostream>
#include <optional>
#include <string>

#include "domain/analysis/requirements.h"
#include "domain/analysis/analysis_strings.h"
#include "domain/base/calendar_date.h"
#include "domain/analysis/diary.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "models/diary_window.h"
#include "programs/cli/arguments.h"
#include "programs/cli/commands.h"
#include "resources/string_table.h"

namespace px::cli {

namespace {

void diaryUsage(std::ostream& out) {
  out << "usage: palatix-cli diary [--from DATE] [--to DATE] [--csv]\n\n"
         "Averages the dated days (YYYY-MM-DD.vx4) of the working folder from DATE to\n"
         "DATE (both YYYY-MM-DD and counted; default: the last 7 days up to today) over\n"
         "the days recorded, against the requirements and preferred ranges of the\n"
         "settings file (until a preference is stored, the ranges derived from the\n"
         "requirements), and names the days missing or damaged, which do not count.\n\n"
         "  --csv    print one line per recorded day (the date and the 28 nutrients with\n"
         "           two decimals), then the average\n";
}

std::string joined(const std::vector<CalendarDate>& dates) {
  std::string text;
  for (const CalendarDate& d : dates) text += (text.empty() ? "" : ", ") + d.isoText();
  return text.empty() ? "none" : text;
}

void printTable(std::ostream& out, DiaryRange range, const std::vector<DiaryDay>& days,
                const SettingsStore& settings) {
  const DiaryTargets targets = diaryTargetsFrom(settings);
  const NutrientVector& requirements = targets.requirements;
  const DiaryAverage average = DiaryAverage::of(days);

  const std::vector<DateRun> missing = missingRuns(range, days);
  out << "Diary: " << range.from.isoText() << " to " << range.to.isoText() << ", " << daysInRange(range.from, range.to)
      << " days, " << average.dayCount() << " recorded\n";
  out << "Missing: " << (missing.empty() ? "none" : runsText(missing)) << "\n";
  out << "Damaged: " << joined(datesIn(days, DiaryDayState::kDamaged)) << "\n";
  if (average.dayCount() == 0) {
    out << "No day of the range is recorded.\n";
    return;
  }
  std::size_t nameWidth = 0, unitWidth = 0;
  for (int i = 0; i < kNutrientCount; ++i) {
    nameWidth = std::max(nameWidth, nutrientLongName(i).size());
    unitWidth = std::max(unitWidth, nutrientUnit(i).size());
  }
  out << "\n" << std::left << std::setw(static_cast<int>(nameWidth + 2)) << "Nutrient"
      << std::setw(static_cast<int>(unitWidth)) << "Unit" << std::right << std::setw(14) << "Average"
      << std::setw(12) << "Required" << std::setw(8) << "% Req" << "  Class\n";
  for (int i = 0; i < kNutrientCount; ++i) {
    out << std::left << std::setw(static_cast<int>(nameWidth + 2)) << nutrientLongName(i)
        << std::setw(static_cast<int>(unitWidth)) << nutrientUnit(i) << std::right << std::setw(14)
        << average.text(i);
    if (i > 0) {
      out << std::setw(12) << wholeNumberText(shownRequirement(requirements, i)) << std::setw(7)
          << average.percentOfRequirement(requirements, i) << "%  "
          << str(analysis_sid::kIntakeClassFirst + static_cast<int>(average.intakeClass(targets.preferredFrom, targets.preferredTo, i)));
    }
    out << "\n";
  }
}

}  // namespace

int runDiary(Context& context, const Args& args) {
  std::optional<CalendarDate> from, to;
  bool csv = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--help" || a == "-h") {
      diaryUsage(std::cout);
      return 0;
    }
    if (a == "--csv") {
      csv = true;
    } else if (a == "--from" || a == "--to") {
      if (k + 1 >= args.size()) return refuseArgument("diary", a + " needs a date (YYYY-MM-DD)");
      const std::optional<CalendarDate> d = CalendarDate::parse(args[++k]);
      if (!d) return refuseArgument("diary", "'" + args[k] + "' is not a date (YYYY-MM-DD)");
      (a == "--from" ? from : to) = d;
    } else {
      return refuseArgument("diary", "unknown argument '" + a + "'");
    }
  }
  const CalendarDate last = to ? *to : CalendarDate::today();
  const DiaryRange range{from ? *from : last.plusDays(-6), last};
  if (range.to < range.from) {
    std::cerr << "palatix-cli diary: the range ends (" << range.to.isoText() << ") before it begins ("
              << range.from.isoText() << ")\n";
    return 2;
  }
  const std::vector<DiaryDay> days = readDiaryFiles(context.personalFoods, ".", range);
  if (csv) {
    std::cout << diaryCsv(days);
  } else {
    printTable(std::cout, range, days, SettingsStore(defaultSettingsPath()));
  }
  return 0;
}

}  // namespace px::cli
