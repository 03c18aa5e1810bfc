#pragma once
// DiaryWindowModel: the Qt-free half of the diary window. It holds the working
// folder's dated days, the range chosen and the days read for it, and gives the
// window its texts: the days of the range, the averages against the requirements
// with their classes and bars, one nutrient's trend day by day, and two ranges
// side by side.

#include <optional>
#include <string>
#include <vector>

#include "domain/base/calendar_date.h"
#include "domain/analysis/day_analysis.h"
#include "domain/analysis/diary.h"
#include "domain/analysis/requirements.h"
#include "models/more_nutrients.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

class SettingsStore;

// What the averages are measured against: the requirements of the stored profile
// (the caloric need dialog's defaults while none is stored) and the stored
// preferred ranges (while none is stored, the ranges derived from the
// requirements, as the intake preference dialog first offers them).
struct DiaryTargets {
  NutrientVector requirements;
  NutrientVector preferredFrom;
  NutrientVector preferredTo;
  PersonProfile profile;  // whose reference intakes the further nutrients have
};
DiaryTargets diaryTargetsFrom(const SettingsStore& settings);

// The foods of the recorded days among `days` (dated days of `folder`) that gave
// the most of `nutrient`, most first; at most `top` (0: all).
std::vector<SourceLine> diaryTopSources(const FoodSource& foods, const std::string& folder,
                                        const std::vector<DiaryDay>& days, int nutrient, std::size_t top = 0);

// The choices of the range box, in its order.
enum class DiaryRangeChoice { kThisWeek, kLast7, kLast30, kLast90, kFromTo };

// One row of an averages table.
struct DiaryAverageRow {
  int nutrient = 0;
  std::string name;  // the nutrient's long name
  std::string unit;
  std::string average;   // two decimals; empty over no recorded day; "no data"
  std::string measured;  // the share of the days' food measured, "100 %"; empty over no day
  std::string required;  // whole number; empty for the weight
  std::string percent;   // "95%"; empty for the weight and alcohol
  std::int32_t percentValue = 0;
  IntakeClass intake = IntakeClass::Below;
  bool hasBar = false;   // a nutrient with a requirement over at least one recorded day
  bool partial = false;  // part of the days' food has no measured value
};

// One row of the comparison of two ranges.
struct DiaryCompareRow {
  std::string name;
  std::string unit;
  std::string first;
  std::string second;
  std::string difference;  // second − first
};

// A line of the diary's day list: one date (`last` == `date`) or a run of
// missing dates from `date` to `last`.
struct DiaryListRow {
  CalendarDate date;
  CalendarDate last;
  DiaryDayState state = DiaryDayState::kMissing;
  std::string text;
};

// One nutrient day by day over the range, for a line chart: x is the day's index
// in the range (0 = its first day). Runs are the stretches of consecutive
// recorded days; a day not recorded leaves a gap between two runs.
struct DiaryTrend {
  int nutrient = 0;
  int dayCount = 0;
  std::vector<std::vector<std::pair<int, double>>> runs;
  double requirement = 0;
  double preferredFrom = 0;
  double preferredTo = 0;
  // The chart's scale: the highest day, requirement or lower end of the preferred
  // range (at least 1), and the upper end unless it lies above twice that.
  double top = 1;
};

class DiaryWindowModel {
 public:
  // The dated days of `folder`, their foods read through `foods` (held, not owned).
  DiaryWindowModel(const FoodSource& foods, std::string folder, CalendarDate today, DiaryTargets targets);

  const std::string& folder() const { return folder_; }
  CalendarDate today() const { return today_; }
  // Reads the folder's dated days again and the days of the range.
  void reload();

  DiaryRangeChoice choice() const { return choice_; }
  const DiaryRange& range() const { return range_; }
  // One of the ranges ending today; kFromTo keeps the range as it is.
  void choose(DiaryRangeChoice choice);
  // The from–to range; false (nothing changed) when `to` is before `from`.
  bool chooseFromTo(CalendarDate from, CalendarDate to);

  const std::vector<DatedDay>& datedDays() const { return dated_; }
  // The days of the range that have a file, recorded or damaged, in date order;
  // the other dates of the range are missing.
  const std::vector<DiaryDay>& files() const { return files_; }
  const DiaryAverage& average() const { return average_; }

  // The day list: a line per date of the range, but one line for a run of more
  // than 31 missing dates, so that a range of any length lists a bounded number of
  // lines for each of its files.
  const std::vector<DiaryListRow>& rows() const { return rows_; }
  // A line of the day list: the date and weekday, then what the folder holds
  // ("2026-03-02  Monday  1950 Calories", "... no day recorded", "... damaged").
  std::string dayLine(const DiaryDay& day) const;
  // "7 days, 5 recorded, 1 missing (2026-03-03), 1 damaged (2026-03-05)".
  std::string summary() const;

  std::vector<DiaryAverageRow> averageRows() const { return averageRows(average_); }
  std::vector<DiaryAverageRow> averageRows(const DiaryAverage& average) const;

  DiaryTrend trend(int nutrient) const;

  // The foods of the range's recorded days that gave the most of `nutrient`, read
  // from the folder; at most `top` (0: all).
  std::vector<SourceLine> topSources(int nutrient, std::size_t top = 0) const;

  // The averages of two ranges side by side, read from the folder.
  std::vector<DiaryCompareRow> compare(DiaryRange first, DiaryRange second) const;

  // The range as CSV (diaryCsv), and the name its file is offered under
  // ("diary 2026-03-01 to 2026-03-07.csv").
  std::string csv() const { return diaryCsv(files_); }
  std::string csvFileName() const;

 private:
  void readRange();

  const FoodSource* foods_;
  std::string folder_;
  CalendarDate today_;
  DiaryTargets targets_;
  DiaryRangeChoice choice_ = DiaryRangeChoice::kLast7;
  DiaryRange range_;
  std::vector<DatedDay> dated_;
  std::vector<DiaryDay> files_;
  std::vector<DiaryListRow> rows_;
  DiaryAverage average_;
};

}  // namespace px
