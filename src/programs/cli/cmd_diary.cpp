// palatix-cli diary [--from DATE] [--to DATE] [--csv]: the dated days of the
// working folder over a range of dates (the last 7 days up to today unless told),
// the average of each nutrient over the recorded days against the requirements
// and preferred ranges of the settings file, and the missing and damaged days;
// or the days and their average as CSV, as the diary window exports them; or the
// foods of the range that gave the most of one nutrient.

#include <iomanip>
#include <iostream>
#include <optional>
#include <string>

#include "domain/analysis/further_requirements.h"
#include "domain/analysis/nutrient_sources.h"
#include "domain/analysis/requirements.h"
#include "domain/day/document_file.h"
#include "domain/analysis/analysis_strings.h"
#include "domain/base/calendar_date.h"
#include "domain/analysis/diary.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "models/diary_window.h"
#include "models/more_nutrients.h"
#include "programs/cli/arguments.h"
#include "programs/cli/commands.h"
#include "resources/string_table.h"

namespace px::cli {

namespace {

// Averages recorded diary days over a range of dates, or ranks the foods behind one nutrient. The
// whole command line is checked first, so a bad argument is refused before a day file is read. The
// range is then read once into a list of days, and that one list feeds whichever output was
// chosen: the top sources, the CSV or the table. The table alone needs the settings file, from
// which it takes the targets that the averages are held against.
void diaryUsage(std::ostream& out) {
  out << "usage: palatix-cli diary [--from DATE] [--to DATE] [--csv]\n"
         "       palatix-cli diary --sources NUTRIENT [--from DATE] [--to DATE] [--top N]\n\n"
         "Averages the dated days (YYYY-MM-DD.vx4) of the working folder from DATE to\n"
         "DATE (both YYYY-MM-DD and counted; default: the last 7 days up to today) over\n"
         "the days recorded, against the requirements and preferred ranges of the\n"
         "settings file (until a preference is stored, the ranges derived from the\n"
         "requirements), and names the days missing or damaged, which do not count.\n\n"
         "  --csv    print one line per recorded day (the date and every nutrient with\n"
         "           two decimals, empty where none of the day's food was measured),\n"
         "           then the average and the share of the food measured\n"
         "  --sources NUTRIENT\n"
         "           the foods of the recorded days that gave the most of NUTRIENT (its\n"
         "           name, as 'library show' prints it, or its number), most first, one\n"
         "           line each, tab-separated: the food, the amount and its share\n"
         "  --top N  with --sources, at most N foods (default 10; 0 lists all)\n\n"
         "The table lists every nutrient, the further ones after the 28, with the share\n"
         "of the recorded days' food that has a measured value.\n";
}

// The separator goes in front of each date once the text has content, so one date stands alone and
// two give "2024-03-01, 2024-03-02". An empty list comes back as "none", never as an empty string.
std::string joined(const std::vector<CalendarDate>& dates) {
  std::string text;
  for (const CalendarDate& d : dates) text += (text.empty() ? "" : ", ") + d.isoText();
  return text.empty() ? "none" : text;
}

// Prints the summary lines first, then one row per nutrient. Missing days are worked out from the
// range and the days together, while damaged ones are picked from the days by their state, so the
// two lines name different dates.
void printTable(std::ostream& out, DiaryRange range, const std::vector<DiaryDay>& days, const SettingsStore& settings) {
  const DiaryTargets targets = diaryTargetsFrom(settings);
  const NutrientVector& requirements = targets.requirements;
  const DiaryAverage average = DiaryAverage::of(days);

  const std::vector<DateRun> missing = missingRuns(range, days);
  out << "Diary: " << range.from.isoText() << " to " << range.to.isoText() << ", " << daysInRange(range.from, range.to)
      << " days, " << average.dayCount() << " recorded\n";
  out << "Missing: " << (missing.empty() ? "none" : runsText(missing)) << "\n";
  out << "Damaged: " << joined(datesIn(days, DiaryDayState::kDamaged)) << "\n";
  // With no recorded day there is nothing to average, so the table is left out. The lines above
  // are already printed and still tell which days are missing or damaged.
  if (average.dayCount() == 0) {
    out << "No day of the range is recorded.\n";
    return;
  }
  // Both widths are measured over all nutrients before the heading is written, because heading and
  // rows must use the same widths to line up. Lengths are counted in bytes.
  std::size_t nameWidth = 0, unitWidth = 0;
  for (int i = 0; i < kAllNutrientCount; ++i) {
    nameWidth = std::max(nameWidth, nutrientLongName(i).size());
    unitWidth = std::max(unitWidth, nutrientUnit(i).size());
  }
  // A setw holds for the next item only and must be repeated per column, while left and right stay
  // in force until changed. That is why the alignment is switched back and forth here and in the
  // rows.
  out << "\n"
      << std::left << std::setw(static_cast<int>(nameWidth + 2)) << "Nutrient" << std::setw(static_cast<int>(unitWidth))
      << "Unit" << std::right << std::setw(14) << "Average" << std::setw(12) << "Required" << std::setw(8) << "% Req"
      << "  " << std::left << std::setw(11) << "Class" << std::right << std::setw(9) << "Measured"
      << "\n";
  for (int i = 0; i < kAllNutrientCount; ++i) {
    out << std::left << std::setw(static_cast<int>(nameWidth + 2)) << nutrientLongName(i)
        << std::setw(static_cast<int>(unitWidth)) << nutrientUnit(i) << std::right << std::setw(14) << average.text(i);
    // A dash stands wherever a nutrient has no figure to compare with. A further nutrient without
    // a reference intake keeps all three, and one with such an intake still keeps the dash for its
    // class.
    std::string required = "-", percent = "-", intake = "-";
    if (isFurtherNutrient(i)) {
      // Against the reference intake where there is one; no preferred range.
      if (const std::optional<ExactAmount> r = furtherRequirement(targets.profile, i)) {
        required = nutrientAmountText(i, *r);
        percent = std::to_string(average.percentOf(*r, i)) + "%";
      }
    } else if (i > 0) {
      // Index 0 reaches neither branch, and the output below blanks its three columns instead of
      // showing dashes. Its average and measured share are still printed.
      required = wholeNumberText(shownRequirement(requirements, i));
      percent = std::to_string(average.percentOfRequirement(requirements, i)) + "%";
      // The class name is found by adding the class value to the first string id, so the class
      // names must sit in the string table in the order of the class values.
      intake = str(analysis_sid::kIntakeClassFirst +
                   static_cast<int>(average.intakeClass(targets.preferredFrom, targets.preferredTo, i)));
    }
    const NutrientCoverage c = average.coverage(i);
    out << std::setw(12) << (i > 0 ? required : "") << std::setw(8) << (i > 0 ? percent : "") << "  " << std::left
        << std::setw(11) << (i > 0 ? intake : "") << std::right << std::setw(9) << coverageShareText(c) << "\n";
  }
}

}  // namespace

int runDiary(Context& context, const Args& args) {
  std::optional<CalendarDate> from, to;
  bool csv = false;
  // A negative value means that no nutrient was chosen. The test for a chosen one is therefore >=
  // 0, which keeps index 0 usable.
  int sources = -1;
  std::size_t top = 10;
  bool topGiven = false;
  // Options are taken in order and a repeated one replaces the earlier value. Help ends the run at
  // once, but a fault standing before it is reported first.
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--help" || a == "-h") {
      diaryUsage(std::cout);
      return 0;
    }
    if (a == "--csv") {
      csv = true;
    } else if (a == "--sources" || a == "--top") {
      // The value must be known to exist before the index moves on to it below, otherwise an
      // option at the end of the line would read past the arguments.
      if (k + 1 >= args.size()) {
        std::cerr << "palatix-cli diary: " << a << " needs " << (a == "--top" ? "a number" : "a nutrient") << "\n";
        return 2;
      }
      const std::string& v = args[++k];
      if (a == "--top") {
        const std::optional<long long> n = wholeNumberArgument(v);
        if (!n || *n > 1000000) {
          std::cerr << "palatix-cli diary: --top '" << v << "' is not a whole number\n";
          return 2;
        }
        top = static_cast<std::size_t>(*n);
        // Remembered separately because top already holds 10 by default, so its value cannot tell
        // whether the option was given.
        topGiven = true;
      } else if ((sources = nutrientNamed(v)) < 0) {
        std::cerr << "palatix-cli diary: no nutrient '" << v << "' (see 'palatix-cli library show')\n";
        return 2;
      }
    } else if (a == "--from" || a == "--to") {
      if (k + 1 >= args.size()) return refuseArgument("diary", a + " needs a date (YYYY-MM-DD)");
      const std::optional<CalendarDate> d = CalendarDate::parse(args[++k]);
      // The index has already moved on to the value, so the message quotes the text that failed to
      // parse and not the option.
      if (!d) return refuseArgument("diary", "'" + args[k] + "' is not a date (YYYY-MM-DD)");
      (a == "--from" ? from : to) = d;
    } else {
      return refuseArgument("diary", "unknown argument '" + a + "'");
    }
  }
  // Combinations are judged only after the loop, so the order in which the options were given
  // makes no difference.
  if (sources >= 0 && csv) {
    std::cerr << "palatix-cli diary: --sources cannot be combined with --csv\n";
    return 2;
  }
  if (topGiven && sources < 0) {
    std::cerr << "palatix-cli diary: --top goes with --sources\n";
    return 2;
  }
  // Both ends count, so going back 6 days gives 7: --to 2024-03-10 alone covers 2024-03-04 to
  // 2024-03-10. With --from alone the range runs up to today.
  const CalendarDate last = to ? *to : CalendarDate::today();
  const DiaryRange range{from ? *from : last.plusDays(-6), last};
  // Equal dates pass and make a range of one day. A --from later than today without --to is
  // refused here too, since the end then defaults to today.
  if (range.to < range.from) {
    std::cerr << "palatix-cli diary: the range ends (" << range.to.isoText() << ") before it begins ("
              << range.from.isoText() << ")\n";
    return 2;
  }
  const std::vector<DiaryDay> days = readDiaryFiles(context.personalFoods, ".", range);
  if (sources >= 0) {
    for (const SourceLine& s : diaryTopSources(context.personalFoods, ".", days, sources, top))
      std::cout << s.food << '\t' << s.amount << '\t' << s.share << '\n';
  } else if (csv) {
    std::cout << diaryCsv(days);
  } else {
    printTable(std::cout, range, days, SettingsStore(defaultSettingsPath()));
  }
  return 0;
}

}  // namespace px::cli
