#pragma once
// The diary: the dated days of the working folder read over a range of dates,
// the average of each nutrient over the days recorded in it, and the range as
// CSV.
//
// A date of the range is recorded when its dated day (see calendar_date.h) reads
// as a day, missing when the folder holds no day of that date, and damaged when
// its file cannot be read as a day. Only recorded days count in an average;
// missing and damaged days are named by the callers and never count as zero.
//
// Averages are exact: the sum of the day totals over the number of recorded
// days, kept as a fraction and rounded once, half up, to the two decimals shown.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "domain/base/calendar_date.h"
#include "domain/analysis/day_analysis.h"
#include "domain/files/file_status.h"
#include "domain/foods/food.h"
#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

enum class DiaryDayState { kRecorded, kMissing, kDamaged };

struct DiaryDay {
  CalendarDate date;
  DiaryDayState state = DiaryDayState::kMissing;
  std::string name;                    // the day's file name; empty when missing
  ExactNutrients totals;               // the exact day totals of a recorded day, else zeros
  FileError error = FileError::kNone;  // why a damaged day could not be read
};

// A range of dates, both ends counted.
struct DiaryRange {
  CalendarDate from;
  CalendarDate to;
  bool operator==(const DiaryRange&) const = default;
};

// The ranges the diary offers, ending today (the week: Monday to today).
enum class DiaryRangeKind { kThisWeek, kLast7, kLast30, kLast90 };
DiaryRange diaryRangeFor(DiaryRangeKind kind, CalendarDate today);

// Every date from range.from to range.to, in order, with its day in `folder`.
std::vector<DiaryDay> readDiary(const FoodSource& foods, const std::string& folder, DiaryRange range);
// The same from a listing already made (datedDaysIn(folder)).
std::vector<DiaryDay> readDiary(const FoodSource& foods, const std::string& folder, const std::vector<DatedDay>& dated,
                                DiaryRange range);

// The dates of the range that have a day file in `folder`, recorded or damaged, in
// order; the others are missing (missingRuns). Time and memory follow the files,
// not the length of the range, so any range of dates can be asked for.
std::vector<DiaryDay> readDiaryFiles(const FoodSource& foods, const std::string& folder, DiaryRange range);
std::vector<DiaryDay> readDiaryFiles(const FoodSource& foods, const std::string& folder,
                                     const std::vector<DatedDay>& dated, DiaryRange range);

// Consecutive dates, both ends counted.
struct DateRun {
  CalendarDate from;
  CalendarDate to;
  int days() const { return daysInRange(from, to); }
  bool operator==(const DateRun&) const = default;
};
// The runs of dates of `range` that none of `days` (in date order) holds.
std::vector<DateRun> missingRuns(DiaryRange range, const std::vector<DiaryDay>& days);
// The runs as a list: a run of one or two dates by its dates, a longer one as
// "2025-01-01 to 2025-06-18, 169 days"; the items apart by ", ", or by "; " once a
// longer run is among them.
std::string runsText(const std::vector<DateRun>& runs);

// The average of the recorded days of a range.
class DiaryAverage {
 public:
  DiaryAverage() = default;
  // Sums the totals of the recorded days among `days`.
  static DiaryAverage of(const std::vector<DiaryDay>& days);

  int dayCount() const { return count_; }
  // The average of nutrient i (0..45) in hundredths of its unit, rounded half up;
  // 0 over no day. Only measured values count.
  std::int64_t hundredths(int nutrient) const;
  // "1234.56"; empty over no day; "no data" when none of the food was measured.
  std::string text(int nutrient) const;
  // The same for a CSV file: empty over no day and when nothing was measured.
  std::string csvText(int nutrient) const;
  // How much of the recorded days' food has a measured value of nutrient i.
  NutrientCoverage coverage(int nutrient) const;
  // The average as a number, for drawing.
  double value(int nutrient) const;
  // average × 100 / requirement, truncated, as the day analysis computes it for
  // a day; 0 when the requirement is 0 or there is no day.
  std::int32_t percentOfRequirement(const NutrientVector& requirements, int nutrient) const;
  // The same against a requirement given exactly (a further nutrient's).
  std::int32_t percentOf(ExactAmount requirement, int nutrient) const;
  // The class of the average against [from, to), FarAbove from
  // to + (to − from) / 2 on, as the day analysis classes a day.
  IntakeClass intakeClass(const NutrientVector& preferredFrom, const NutrientVector& preferredTo, int nutrient) const;

 private:
  // Exact sums, in steps of ExactAmount, wide enough for any number of days.
  __extension__ typedef __int128 Sum;
  std::array<Sum, kAllNutrientCount> sum_{};
  // Grams of food with a measured value of each nutrient (of the weight: all).
  std::array<Sum, kAllNutrientCount> measured_{};
  int count_ = 0;
};

// `hundredths` as text with two decimals ("-0.05", "12.30").
std::string hundredthsText(std::int64_t hundredths);
// The difference b − a of two averages in hundredths, with its sign ("+1.25",
// "-0.50", "0.00"); empty when either has no day.
std::string averageDifferenceText(const DiaryAverage& a, const DiaryAverage& b, int nutrient);

// The range as CSV (see csv_text.h): a header ("date" and each nutrient with its
// unit, the 28 of the analysis, then the further 18), one record per recorded day
// (its ISO date and its 46 totals with two decimals, empty where none of its food
// was measured), then the average (its values empty when no day was recorded), then
// the share of the recorded days' food measured for each nutrient, in whole percent.
std::string diaryCsv(const std::vector<DiaryDay>& days);

// The dates of the days of `days` in `state`, in order.
std::vector<CalendarDate> datesIn(const std::vector<DiaryDay>& days, DiaryDayState state);

}  // namespace px
