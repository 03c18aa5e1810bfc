/*
 * Turns a folder of dated day files into totals per day, and those into averages, runs of missing
 * dates and CSV text. The file reader searches and walks a date-ordered list, and the calendar
 * reader lays its result over the range and fills the gaps with placeholder days. Averages are
 * kept as undivided sums with a day count, so rounding does not build up from day to day. Missing
 * and damaged days stay out of the sums and the CSV rows.
 */
#include "domain/analysis/diary.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "domain/files/csv_text.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kCsvDateHeader = 97560;
constexpr int kCsvAverageLabel = 97561;
constexpr int kCsvMeasuredLabel = 89008;  // MEASURED %
constexpr int kDateRun = 97562;

// An empty folder gives the bare name, since a leading slash would turn it into a path at the
// root.
std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

// Ranges include both ends, so the last 7 days begin 6 days back. A kind without a case falls
// through to today alone.
DiaryRange diaryRangeFor(DiaryRangeKind kind, CalendarDate today) {
  switch (kind) {
    case DiaryRangeKind::kThisWeek:
      return {today.weekStart(), today};
    case DiaryRangeKind::kLast7:
      return {today.plusDays(-6), today};
    case DiaryRangeKind::kLast30:
      return {today.plusDays(-29), today};
    case DiaryRangeKind::kLast90:
      return {today.plusDays(-89), today};
  }
  return {today, today};
}

std::vector<DiaryDay> readDiary(const FoodSource& foods, const std::string& folder, DiaryRange range) {
  return readDiary(foods, folder, datedDaysIn(folder), range);
}

std::vector<DiaryDay> readDiary(const FoodSource& foods, const std::string& folder, const std::vector<DatedDay>& dated,
                                DiaryRange range) {
  const std::vector<DiaryDay> files = readDiaryFiles(foods, folder, dated, range);
  std::vector<DiaryDay> days;
  days.reserve(static_cast<std::size_t>(daysInRange(range.from, range.to)));
  auto file = files.begin();
  const int count = daysInRange(range.from, range.to);
  // Both sequences run in date order, so one iterator is enough: it moves on when its date matches
  // the day being filled. This needs dated to hold a date at most once, because an entry whose
  // date has passed would hold the iterator there.
  for (int k = 0; k < count; ++k) {
    const CalendarDate d = range.from.plusDays(k);
    if (file != files.end() && file->date == d) {
      days.push_back(*file++);
    } else {
      // No file bears this date, so just the date is set and the other fields keep their defaults.
      DiaryDay missing;
      missing.date = d;
      days.push_back(std::move(missing));
    }
  }
  return days;
}

std::vector<DiaryDay> readDiaryFiles(const FoodSource& foods, const std::string& folder, DiaryRange range) {
  return readDiaryFiles(foods, folder, datedDaysIn(folder), range);
}

std::vector<DiaryDay> readDiaryFiles(const FoodSource& foods, const std::string& folder,
                                     const std::vector<DatedDay>& dated, DiaryRange range) {
  std::vector<DiaryDay> days;
  // The binary search needs dated in ascending date order, and the loop relies on the same order
  // when it stops at the first date past range.to.
  auto next = std::lower_bound(dated.begin(), dated.end(), range.from,
                               [](const DatedDay& d, CalendarDate x) { return d.date < x; });
  for (; next != dated.end() && !(range.to < next->date); ++next) {
    DiaryDay day;
    day.date = next->date;
    day.name = next->name;
    CDay content;
    const FileStatus status = loadDayFile(joinPath(folder, next->name), content);
    if (status.ok()) {
      day.state = DiaryDayState::kRecorded;
      day.totals = dayTotals(foods, content);
    } else {
      // A file that fails to load keeps its place with its error, so one bad file does not end the
      // reading and can be told from a date without a file.
      day.state = DiaryDayState::kDamaged;
      day.error = status.error;
    }
    days.push_back(std::move(day));
  }
  return days;
}

// Needs days in ascending date order. For the 1st to the 10th with files on the 3rd and 4th, the
// runs are the 1st to 2nd and the 5th to 10th.
std::vector<DateRun> missingRuns(DiaryRange range, const std::vector<DiaryDay>& days) {
  std::vector<DateRun> runs;
  CalendarDate from = range.from;  // the first date not yet accounted for
  bool open = true;                // false once range.to is accounted for
  for (const DiaryDay& d : days) {
    // A damaged day counts as present, since its file exists. The test against from also skips a
    // repeated date.
    if (d.state == DiaryDayState::kMissing || d.date < from || range.to < d.date) continue;
    if (from < d.date) runs.push_back({from, d.date.plusDays(-1)});
    // Stops before from could move past range.to and yield a last run that ends before it starts.
    if (!(d.date < range.to)) {
      open = false;
      break;
    }
    from = d.date.plusDays(1);
  }
  if (open) runs.push_back({from, range.to});
  return runs;
}

std::string runsText(const std::vector<DateRun>& runs) {
  // One run of three or more days changes the separator of the whole list, including the one
  // between the two dates of a two-day run.
  const bool anyLong = std::any_of(runs.begin(), runs.end(), [](const DateRun& r) { return r.days() > 2; });
  const std::string apart = anyLong ? "; " : ", ";
  std::string text;
  for (const DateRun& r : runs) {
    if (!text.empty()) text += apart;
    if (r.days() > 2)
      text += formatText(str(kDateRun), {r.from.isoText(), r.to.isoText(), std::to_string(r.days())});
    else if (r.days() == 2)
      text += r.from.isoText() + apart + r.to.isoText();
    else
      text += r.from.isoText();
  }
  return text;
}

DiaryAverage DiaryAverage::of(const std::vector<DiaryDay>& days) {
  DiaryAverage a;
  for (const DiaryDay& d : days) {
    if (d.state != DiaryDayState::kRecorded) continue;
    for (int i = 0; i < kAllNutrientCount; ++i) {
      // Exact steps are added, not rounded figures, so rounding waits until hundredths().
      a.sum_[static_cast<std::size_t>(i)] += d.totals[i].steps();
      a.measured_[static_cast<std::size_t>(i)] += d.totals.measuredGrams(i);
    }
    ++a.count_;
  }
  return a;
}

std::int64_t DiaryAverage::hundredths(int nutrient) const {
  if (count_ == 0) return 0;
  // sum / count to the nearest hundredth, halves away from zero.
  const Sum sum = sum_[static_cast<std::size_t>(nutrient)];
  // kScale has to be a multiple of 100, or this division would lose a part and shift the average.
  const Sum divisor = static_cast<Sum>(ExactAmount::kScale / 100) * count_;
  // Doubling keeps the half exact for an odd divisor. A sum of 75 with divisor 30 gives (150 + 30)
  // / 60 = 3, as 2.5 rounds up.
  const Sum magnitude = ((sum < 0 ? -sum : sum) * 2 + divisor) / (2 * divisor);
  return static_cast<std::int64_t>(sum < 0 ? -magnitude : magnitude);
}

std::string DiaryAverage::text(int nutrient) const {
  if (count_ == 0) return std::string();
  if (coverage(nutrient).noData()) return std::string(noDataText());
  return hundredthsText(hundredths(nutrient));
}

// Leaves the field empty where text() would give the no-data text, so the column keeps to numbers.
std::string DiaryAverage::csvText(int nutrient) const {
  if (count_ == 0 || coverage(nutrient).noData()) return std::string();
  return hundredthsText(hundredths(nutrient));
}

NutrientCoverage DiaryAverage::coverage(int nutrient) const {
  NutrientCoverage c;
  // The grams counted for kWeight serve as the whole, so a day with more food weighs more in the
  // coverage.
  c.grams = static_cast<std::int64_t>(measured_[kWeight]);
  c.measuredGrams = static_cast<std::int64_t>(measured_[static_cast<std::size_t>(nutrient)]);
  return c;
}

std::int32_t DiaryAverage::percentOf(ExactAmount requirement, int nutrient) const {
  if (requirement.steps() == 0 || count_ == 0) return 0;
  // Dividing once by requirement times count avoids truncating twice: a sum of 150 over 2 days
  // against 100 gives 15000 / 200 = 75.
  const Sum percent = sum_[static_cast<std::size_t>(nutrient)] * 100 / (static_cast<Sum>(requirement.steps()) * count_);
  return static_cast<std::int32_t>(std::clamp<Sum>(percent, INT32_MIN, INT32_MAX));
}

double DiaryAverage::value(int nutrient) const {
  return count_ == 0 ? 0.0
                     : static_cast<double>(sum_[static_cast<std::size_t>(nutrient)]) /
                           static_cast<double>(ExactAmount::kScale) / count_;
}

std::int32_t DiaryAverage::percentOfRequirement(const NutrientVector& requirements, int nutrient) const {
  const Sum requirement = requirements[nutrient];
  if (requirement == 0 || count_ == 0) return 0;
  // These requirements are whole units, unlike the ExactAmount in percentOf, so kScale brings them
  // to steps.
  const Sum percent = sum_[static_cast<std::size_t>(nutrient)] * 100 / (requirement * ExactAmount::kScale * count_);
  return static_cast<std::int32_t>(std::clamp<Sum>(percent, INT32_MIN, INT32_MAX));
}

// An empty diary is classed as one day with a total of 0. A count of 0 would scale the bounds to
// nothing and class that total as FarAbove for a nonzero range.
IntakeClass DiaryAverage::intakeClass(const NutrientVector& preferredFrom, const NutrientVector& preferredTo,
                                      int nutrient) const {
  // The average compared with a bound b is the sum compared with b × count.
  const Sum n = static_cast<Sum>(std::max(count_, 1)) * ExactAmount::kScale;
  return intakeClassOf(sum_[static_cast<std::size_t>(nutrient)], preferredFrom[nutrient], preferredTo[nutrient], n);
}

std::string hundredthsText(std::int64_t hundredths) {
  const std::int64_t magnitude = std::llabs(hundredths);
  const std::int64_t cents = magnitude % 100;
  // The sign comes from the full value, because the whole part of -5 hundredths is 0 and would
  // lose it: the text is -0.05.
  return (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100) + (cents < 10 ? ".0" : ".") +
         std::to_string(cents);
}

std::string averageDifferenceText(const DiaryAverage& a, const DiaryAverage& b, int nutrient) {
  if (a.dayCount() == 0 || b.dayCount() == 0) return {};
  // Subtracts the rounded averages, so the difference agrees with the two figures as shown. It is
  // positive when b is higher, and zero gets no sign.
  const std::int64_t d = b.hundredths(nutrient) - a.hundredths(nutrient);
  return (d > 0 ? "+" : "") + hundredthsText(d);
}

std::string diaryCsv(const std::vector<DiaryDay>& days) {
  std::vector<std::string> fields = {std::string(str(kCsvDateHeader))};
  for (int i = 0; i < kAllNutrientCount; ++i)
    fields.push_back(std::string(nutrientLongName(i)) + " (" + std::string(nutrientUnit(i)) + ")");
  std::string out = csvRecord(fields);
  for (const DiaryDay& d : days) {
    if (d.state != DiaryDayState::kRecorded) continue;
    fields = {d.date.isoText()};
    // An empty field marks a nutrient without data, which keeps it apart from a measured 0.00.
    for (int i = 0; i < kAllNutrientCount; ++i)
      fields.push_back(coverageOf(d.totals, i).noData() ? std::string() : hundredthsText(d.totals[i].roundedTo(2)));
    out += csvRecord(fields);
  }
  // DiaryAverage::of skips the same days as the loop above, so this row averages exactly the rows
  // written.
  const DiaryAverage average = DiaryAverage::of(days);
  fields = {std::string(str(kCsvAverageLabel))};
  for (int i = 0; i < kAllNutrientCount; ++i) fields.push_back(average.csvText(i));
  out += csvRecord(fields);
  fields = {std::string(str(kCsvMeasuredLabel))};
  for (int i = 0; i < kAllNutrientCount; ++i)
    fields.push_back(average.dayCount() ? std::to_string(average.coverage(i).percent()) : std::string());
  out += csvRecord(fields);
  return out;
}

std::vector<CalendarDate> datesIn(const std::vector<DiaryDay>& days, DiaryDayState state) {
  std::vector<CalendarDate> dates;
  for (const DiaryDay& d : days)
    if (d.state == state) dates.push_back(d.date);
  return dates;
}

}  // namespace px
