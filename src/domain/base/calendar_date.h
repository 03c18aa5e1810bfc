#pragma once
// CalendarDate: a day of the Gregorian calendar, and the names of the saved
// days that carry one ("2026-12-25.vx4": a day's date is its file name).
//
// Dates compare and count in whole days; text is ISO 8601 ("2026-12-25"). A file
// name is a dated day only when it is exactly the date and ".vx4" (the extension
// in any case) and the date exists in the calendar.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace px {

// The arithmetic of the proleptic Gregorian calendar, for every date the program
// counts (the saved days, the trackers' readings): days from 1970-01-01 and back (the
// days-from-civil algorithms of Howard Hinnant's date notes), leap years, the days of
// a month (1..12).
struct CivilDate {
  std::int64_t year;
  int month;  // 1..12
  int day;    // 1..31
};
std::int64_t daysFromCivil(std::int64_t year, int month, int day);
CivilDate civilFromDays(std::int64_t days);
bool isLeapYear(std::int64_t year);
int daysInMonth(std::int64_t year, int month);

class CalendarDate {
 public:
  CalendarDate() = default;  // 1970-01-01
  // Null when the year is outside 1..9999 or the day is not in the month.
  static std::optional<CalendarDate> fromYmd(int year, int month, int day);
  // The day `days` after 1970-01-01 (negative: before).
  static CalendarDate fromDayNumber(std::int32_t days);
  // "YYYY-MM-DD" exactly; null for anything else or a day not in the calendar.
  static std::optional<CalendarDate> parse(std::string_view text);
  // Today in the local time of the computer.
  static CalendarDate today();

  int year() const;
  int month() const;  // 1..12
  int day() const;    // 1..31
  // 0 Monday .. 6 Sunday.
  int weekday() const;
  std::int32_t dayNumber() const { return days_; }
  CalendarDate plusDays(std::int32_t n) const { return fromDayNumber(days_ + n); }
  // The Monday of this date's week.
  CalendarDate weekStart() const { return plusDays(-weekday()); }
  // "YYYY-MM-DD".
  std::string isoText() const;

  auto operator<=>(const CalendarDate&) const = default;

 private:
  explicit CalendarDate(std::int32_t days) : days_(days) {}
  std::int32_t days_ = 0;
};

// Days from `from` to `to`, both counted; 0 when `to` is before `from`.
int daysInRange(CalendarDate from, CalendarDate to);

// "2026-12-25.vx4".
std::string datedDayFileName(CalendarDate date);
// The date a file name (without folder) carries, or null.
std::optional<CalendarDate> dateOfDayFileName(std::string_view name);
// The date of the file a path names, or null.
std::optional<CalendarDate> dateOfDayPath(std::string_view path);

// A dated day of a folder: its date and file name.
struct DatedDay {
  CalendarDate date;
  std::string name;
  bool operator==(const DatedDay&) const = default;
};

// The dated days among the regular files of `folder`, by date; empty when the
// folder cannot be read. Two names of one date (extension in other case) keep the
// first in name order.
std::vector<DatedDay> datedDaysIn(const std::string& folder);
// The nearest dated day before (after) `date`, or null.
std::optional<DatedDay> previousDatedDay(const std::vector<DatedDay>& days, CalendarDate date);
std::optional<DatedDay> nextDatedDay(const std::vector<DatedDay>& days, CalendarDate date);

// "Friday, 25 December 2026".
std::string longDateText(CalendarDate date);
// The title a document window shows: the document's title, followed by the
// date in words when `date` is set ("2026-12-25.vx4 (Friday, 25 December 2026)").
std::string dayWindowTitle(const std::string& title, std::optional<CalendarDate> date);

}  // namespace px
