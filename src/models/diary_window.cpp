/*
 * Turns a folder of dated day files into the texts and figures of a diary view. One private step,
 * readRange, reads the days of the current range and derives the average and the list rows from
 * them, so that the three always describe the same range; a reload and a changed range both end
 * there. The summary, the trend, the sources and the CSV start from that kept state, while the
 * comparison reads its two ranges from the folder without touching it. Averages are judged against
 * targets handed over at construction, which a free function works out from the settings.
 */
#include "models/diary_window.h"

#include "domain/analysis/further_requirements.h"
#include "domain/day/document_file.h"

#include <algorithm>

#include "domain/analysis/intake_preference.h"
#include "domain/analysis/requirements.h"
#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The weekday names are consecutive strings: dayLine adds the date's weekday number to this base,
// so their order in the string table must follow that numbering.
constexpr int kWeekdayFirst = 97520;
constexpr int kDayNotRecorded = 97570;
constexpr int kDayDamaged = 97571;
constexpr int kDayCalories = 97572;
constexpr int kSummaryDays = 97573;
constexpr int kSummaryMissing = 97574;
constexpr int kSummaryDamaged = 97575;
constexpr int kCsvFileName = 97576;
constexpr int kSummaryOneDay = 97577;
constexpr int kMissingRun = 97578;
// A run of missing dates longer than a month is one line of the list; shorter
// ones list each date, so the ranges of a week to three months read day by day.
constexpr int kLongestRunListedByDate = 31;

// The from–to choice has no kind of its own and would come out as the last seven days, so choose()
// returns before asking for it.
DiaryRangeKind kindOf(DiaryRangeChoice choice) {
  switch (choice) {
    case DiaryRangeChoice::kThisWeek:
      return DiaryRangeKind::kThisWeek;
    case DiaryRangeChoice::kLast30:
      return DiaryRangeKind::kLast30;
    case DiaryRangeChoice::kLast90:
      return DiaryRangeKind::kLast90;
    default:
      return DiaryRangeKind::kLast7;
  }
}

std::string datesText(const std::vector<CalendarDate>& dates) {
  std::string text;
  for (const CalendarDate& d : dates) text += (text.empty() ? "" : ", ") + d.isoText();
  return text;
}

}  // namespace

// The result is a copy of what the settings say now; a model built from it does not follow later
// changes to them. The profile goes along because the further nutrients take their reference
// intakes from it, not from the requirement vector.
DiaryTargets diaryTargetsFrom(const SettingsStore& settings) {
  const std::optional<PersonProfile> stored = StoredProfile(settings);
  const PersonProfile profile = stored ? *stored : CaloricNeedDialogProfile(settings);
  const NutrientVector requirements = ComputeRequirements(profile);
  // Until a preference is stored, the ranges the intake preference dialog starts from.
  const IntakeRanges preferred =
      IntakePreferenceStored(settings) ? StoredIntakePreferences(settings) : RdaRanges(requirements);
  return {requirements, preferred.from, preferred.to, profile};
}

// The range set here has to be the same kind as the default of choice_, the last seven days. Only
// the address of `foods` is kept, so the food source must outlive the model, and the folder is
// read before the constructor returns.
DiaryWindowModel::DiaryWindowModel(const FoodSource& foods, std::string folder, CalendarDate today,
                                   DiaryTargets targets)
    : foods_(&foods),
      folder_(std::move(folder)),
      today_(today),
      targets_(targets),
      range_(diaryRangeFor(DiaryRangeKind::kLast7, today)) {
  reload();
}

// The list of dated files is refreshed only here. A changed range, or a comparison, works with the
// list as it stood at the last reload.
void DiaryWindowModel::reload() {
  dated_ = datedDaysIn(folder_);
  readRange();
}

// Walks the files in date order with a cursor on the first date not yet listed, and fills the gap
// before each file and after the last. For 1 to 7 March with files on the 2nd and the 5th, the
// rows are the 1st missing, the 2nd, the 3rd and 4th missing, the 5th, then the 6th and 7th
// missing. This needs files_ in ascending order and inside the range.
void DiaryWindowModel::readRange() {
  files_ = readDiaryFiles(*foods_, folder_, dated_, range_);
  average_ = DiaryAverage::of(files_);
  rows_.clear();
  auto addMissing = [this](CalendarDate from, CalendarDate to) {
    const int count = daysInRange(from, to);
    // The limit itself still lists by date: a gap of 31 dates gives 31 rows, one of 32 a single
    // row.
    if (count > kLongestRunListedByDate) {
      rows_.push_back({from, to, DiaryDayState::kMissing,
                       formatText(str(kMissingRun), {from.isoText(), to.isoText(), std::to_string(count)})});
      return;
    }
    for (int k = 0; k < count; ++k) {
      DiaryDay missing;
      missing.date = from.plusDays(k);
      rows_.push_back({missing.date, missing.date, DiaryDayState::kMissing, dayLine(missing)});
    }
  };
  CalendarDate next = range_.from;  // the first date not yet listed
  for (const DiaryDay& d : files_) {
    if (next < d.date) addMissing(next, d.date.plusDays(-1));
    rows_.push_back({d.date, d.date, d.state, dayLine(d)});
    next = d.date.plusDays(1);
  }
  // Lists what remains after the last file, or the whole range when no date in it has a file.
  // Nothing is added when the last file is dated on the range's final day.
  if (!(range_.to < next) && (files_.empty() || files_.back().date < range_.to)) addMissing(next, range_.to);
}

// The from–to choice is only noted; range and rows stay until chooseFromTo brings the dates. The
// other choices count from the date given at construction, not from the clock.
void DiaryWindowModel::choose(DiaryRangeChoice choice) {
  choice_ = choice;
  if (choice == DiaryRangeChoice::kFromTo) return;
  range_ = diaryRangeFor(kindOf(choice), today_);
  readRange();
}

// The order of the dates is checked before anything is assigned, so a refused pair leaves choice,
// range and rows as they were. Equal dates are accepted as a range of one day.
bool DiaryWindowModel::chooseFromTo(CalendarDate from, CalendarDate to) {
  if (to < from) return false;
  choice_ = DiaryRangeChoice::kFromTo;
  range_ = {from, to};
  readRange();
  return true;
}

std::string DiaryWindowModel::dayLine(const DiaryDay& day) const {
  std::string line = day.date.isoText() + "  " + std::string(str(kWeekdayFirst + day.date.weekday())) + "  ";
  switch (day.state) {
    case DiaryDayState::kMissing:
      return line + std::string(str(kDayNotRecorded));
    case DiaryDayState::kDamaged:
      return line + formatText(str(kDayDamaged), {day.name});
    case DiaryDayState::kRecorded:
      break;
  }
  // Only a recorded day gets this far; a missing or damaged one has returned above, before its
  // totals are read.
  return line + formatText(str(kDayCalories), {nutrientAmountText(kEnergy, day.totals[kEnergy])});
}

std::string DiaryWindowModel::summary() const {
  const int dayCount = daysInRange(range_.from, range_.to);
  std::string text = formatText(str(dayCount == 1 ? kSummaryOneDay : kSummaryDays),
                                {std::to_string(dayCount), std::to_string(average_.dayCount())});
  // Whatever has no file is missing, so a damaged day, which has one, is counted apart: 7 days
  // with 6 files, one of them damaged, give 1 missing and 1 damaged.
  const int missingCount = dayCount - static_cast<int>(files_.size());
  const std::vector<CalendarDate> damaged = datesIn(files_, DiaryDayState::kDamaged);
  // A long list of missing days is counted, not spelled out.
  if (missingCount > 0) {
    // Stays empty beyond seven missing days, where the text shows dots instead. The loop below
    // tests the row's state in its inner condition, so rows that have a file add nothing.
    std::vector<CalendarDate> missing;
    if (missingCount <= 7)
      for (const DiaryListRow& r : rows_)
        for (CalendarDate d = r.date; r.state == DiaryDayState::kMissing && !(r.last < d); d = d.plusDays(1))
          missing.push_back(d);
    text += formatText(str(kSummaryMissing),
                       {std::to_string(missingCount), missingCount <= 7 ? datesText(missing) : std::string("...")});
  }
  if (!damaged.empty()) text += formatText(str(kSummaryDamaged), {std::to_string(damaged.size()), datesText(damaged)});
  return text;
}

// There are three kinds of row. Index 0, the weight, gets neither requirement nor bar; a further
// nutrient is held against its reference intake, if it has one; the rest are held against the
// requirements and the preferred range.
std::vector<DiaryAverageRow> DiaryWindowModel::averageRows(const DiaryAverage& average) const {
  std::vector<DiaryAverageRow> rows;
  rows.reserve(kAllNutrientCount);
  for (int i = 0; i < kAllNutrientCount; ++i) {
    DiaryAverageRow r;
    r.nutrient = i;
    r.name = std::string(nutrientLongName(i));
    r.unit = std::string(nutrientUnit(i));
    r.average = average.text(i);
    // Over no recorded day the share stays empty and the row is not marked partial, since there is
    // no food that could lack a value.
    if (average.dayCount() > 0) {
      const NutrientCoverage c = average.coverage(i);
      r.measured = coverageShareText(c);
      r.partial = !c.complete();
    }
    if (isFurtherNutrient(i)) {
      // Against the reference intake where there is one; no preferred range.
      if (const std::optional<ExactAmount> required = furtherRequirement(targets_.profile, i)) {
        r.required = nutrientAmountText(i, *required);
        r.hasBar = average.dayCount() > 0;
        if (r.hasBar) {
          r.percentValue = average.percentOf(*required, i);
          // Without a preferred range there is no upper end to exceed, so only two classes occur:
          // 99 percent is below, 100 and anything higher is preferred.
          r.intake = r.percentValue >= 100 ? IntakeClass::Preferred : IntakeClass::Below;
          r.percent = std::to_string(r.percentValue) + "%";
        }
      }
    } else if (i > 0) {
      // The requirement is shown even over no recorded day; the bar, its class and the percentage
      // need at least one.
      r.required = wholeNumberText(shownRequirement(targets_.requirements, i));
      r.hasBar = average.dayCount() > 0;
      if (r.hasBar) {
        r.percentValue = average.percentOfRequirement(targets_.requirements, i);
        r.intake = average.intakeClass(targets_.preferredFrom, targets_.preferredTo, i);
        // As the day analysis, alcohol shows its bar without a percentage.
        if (i != kAlcohol) r.percent = std::to_string(r.percentValue) + "%";
      }
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

// A nutrient index out of range is clamped rather than refused, so -1 gives the trend of index 0.
DiaryTrend DiaryWindowModel::trend(int nutrient) const {
  DiaryTrend t;
  t.nutrient = std::clamp(nutrient, 0, kAllNutrientCount - 1);
  t.dayCount = daysInRange(range_.from, range_.to);
  if (isFurtherNutrient(t.nutrient)) {
    const std::optional<ExactAmount> required = furtherRequirement(targets_.profile, t.nutrient);
    // Without a reference intake the requirement is 0, and the preferred range of a further
    // nutrient keeps its zeros, so neither raises the scale.
    t.requirement = required ? required->toDouble() : 0.0;
  } else {
    t.requirement = targets_.requirements[t.nutrient];
    t.preferredFrom = targets_.preferredFrom[t.nutrient];
    t.preferredTo = targets_.preferredTo[t.nutrient];
  }
  t.top = std::max({1.0, t.requirement, t.preferredFrom});
  // Starting at -2 makes the first recorded day open a run even at index 0. With -1 that day would
  // seem to continue a run, and back() would be called on an empty list.
  int previous = -2;  // the index of the last recorded day placed
  for (const DiaryDay& d : files_) {
    if (d.state != DiaryDayState::kRecorded) continue;
    const int k = daysInRange(range_.from, d.date) - 1;
    // Recorded days at indexes 0, 1 and 3 give two runs, 0 to 1 and 3 alone. A damaged day was
    // skipped above and so breaks a run just as a missing one does.
    if (k != previous + 1) t.runs.emplace_back();
    previous = k;
    const double v = d.totals[t.nutrient].toDouble();
    t.runs.back().emplace_back(k, v);
    t.top = std::max(t.top, v);
  }
  // The top of the preferred range counts for the scale unless it is far above
  // everything else (an open upper end such as 9999), which would flatten the days.
  if (t.preferredTo <= 2 * t.top) t.top = std::max(t.top, t.preferredTo);
  return t;
}

// Leaves the shown range and its average alone, so any two ranges can be compared, overlapping or
// not.
std::vector<DiaryCompareRow> DiaryWindowModel::compare(DiaryRange first, DiaryRange second) const {
  const DiaryAverage a = DiaryAverage::of(readDiaryFiles(*foods_, folder_, dated_, first));
  const DiaryAverage b = DiaryAverage::of(readDiaryFiles(*foods_, folder_, dated_, second));
  std::vector<DiaryCompareRow> rows;
  for (int i = 0; i < kAllNutrientCount; ++i)
    rows.push_back({std::string(nutrientLongName(i)), std::string(nutrientUnit(i)), a.text(i), b.text(i),
                    averageDifferenceText(a, b, i)});
  return rows;
}

std::vector<SourceLine> DiaryWindowModel::topSources(int nutrient, std::size_t top) const {
  return diaryTopSources(*foods_, folder_, files_, nutrient, top);
}

// The totals in `days` do not tell which foods they came from, so each recorded day's file is
// loaded again in full. A file that fails to load now is left out without a message.
std::vector<SourceLine> diaryTopSources(const FoodSource& foods, const std::string& folder,
                                        const std::vector<DiaryDay>& days, int nutrient, std::size_t top) {
  std::vector<CDay> read;
  for (const DiaryDay& d : days) {
    if (d.state != DiaryDayState::kRecorded) continue;
    CDay day;
    const std::string path = folder.empty() || folder.back() == '/' ? folder + d.name : folder + "/" + d.name;
    if (loadDayFile(path, day).ok()) read.push_back(std::move(day));
  }
  // The pointers are taken only after `read` has stopped growing; taken during the loop above,
  // they would dangle as soon as the vector reallocated.
  std::vector<const CDay*> all;
  for (const CDay& d : read) all.push_back(&d);
  return topSourceLines(foods, all, nutrient, top);
}

std::string DiaryWindowModel::csvFileName() const {
  return formatText(str(kCsvFileName), {range_.from.isoText(), range_.to.isoText()});
}

}  // namespace px
