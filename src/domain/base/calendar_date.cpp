/*
 * Stores a date as one count of days from 1970-01-01, so that comparing, adding and counting days
 * is integer work, and ties such dates to file names in a folder. Typed dates and file names end
 * in fromYmd(), which refuses days that do not exist before daysFromCivil() runs; year(), month()
 * and day() decode the count again at each call. The folder scan returns one entry per date in
 * date order, and the previous and next lookups need that order because they search by halves.
 */
#include "domain/base/calendar_date.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "domain/base/ascii_text.h"
#include "resources/string_table.h"

namespace px {

namespace {

// Returns -1 at the first character that is not a digit, so a sign or a blank is refused. The
// callers pass at most four digits, so the int cannot overflow.
int digitsValue(std::string_view s) {
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

constexpr std::string_view kExtension = ".vx4";

// Numbers in the string table. The first two start runs that must stay in order: Monday to Sunday,
// and January to December (December is 97530 + 11 = 97541).
constexpr int kWeekdayFirst = 97520;
constexpr int kMonthFirst = 97530;
constexpr int kLongDate = 97545;
constexpr int kDatedTitle = 97546;

}  // namespace

std::int64_t daysFromCivil(std::int64_t y, int month, int d) {
  const auto m = static_cast<unsigned>(month);
  // January and February count with the year before, so a leap day is the last day of its counted
  // year and shifts no later month.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Division truncates towards zero, so the - 399 makes
  // negative years round down and keeps yoe within 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // The day within a year that starts on 1 March, from 0. For 25 December: (153 * 9 + 2) / 5 = 275
  // days before the month, plus 24, is 299.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CivilDate civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365; otherwise the last days of a long era would
  // land in the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), static_cast<int>(m), static_cast<int>(d)};
}

bool isLeapYear(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(std::int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<CalendarDate> CalendarDate::fromYmd(int year, int month, int day) {
  // The month is tested before daysInMonth() is called, because that function indexes its table
  // with it.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
    return std::nullopt;
  return CalendarDate(static_cast<std::int32_t>(daysFromCivil(year, month, day)));
}

CalendarDate CalendarDate::fromDayNumber(std::int32_t days) { return CalendarDate(days); }

std::optional<CalendarDate> CalendarDate::parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const int y = digitsValue(text.substr(0, 4));
  const int m = digitsValue(text.substr(5, 2));
  const int d = digitsValue(text.substr(8, 2));
  if (y < 0 || m < 0 || d < 0) return std::nullopt;
  return fromYmd(y, m, d);
}

CalendarDate CalendarDate::today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate(static_cast<std::int32_t>(daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)));
}

int CalendarDate::year() const { return static_cast<int>(civilFromDays(days_).year); }
int CalendarDate::month() const { return civilFromDays(days_).month; }
int CalendarDate::day() const { return civilFromDays(days_).day; }

int CalendarDate::weekday() const {
  // 1970-01-01 was a Thursday (3 counting from Monday).
  const int w = (days_ + 3) % 7;
  // The remainder keeps the sign of the dividend. Day -4 (1969-12-28) gives -1 here, which becomes
  // 6, a Sunday.
  return w < 0 ? w + 7 : w;
}

std::string CalendarDate::isoText() const {
  const CivilDate c = civilFromDays(days_);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", static_cast<int>(c.year), c.month, c.day);
  return buffer;
}

int daysInRange(CalendarDate from, CalendarDate to) { return to < from ? 0 : to.dayNumber() - from.dayNumber() + 1; }

std::string datedDayFileName(CalendarDate date) { return date.isoText() + std::string(kExtension); }

std::optional<CalendarDate> dateOfDayFileName(std::string_view name) {
  if (name.size() != 10 + kExtension.size()) return std::nullopt;
  if (!equalsNoCase(name.substr(10), kExtension)) return std::nullopt;
  return CalendarDate::parse(name.substr(0, 10));
}

std::optional<CalendarDate> dateOfDayPath(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return dateOfDayFileName(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<DatedDay> datedDaysIn(const std::string& folder) {
  std::vector<DatedDay> days;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
  // A folder that cannot be opened sets ec and the loop never runs; an error while advancing ends
  // it with the days found so far.
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const auto date = dateOfDayFileName(name);
    if (!date) continue;
    // Has its own error code, so that an entry whose type cannot be read is skipped without ending
    // the scan.
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || typeError) continue;
    days.push_back({*date, name});
  }
  // The name breaks ties because unique() keeps the first of equal dates: "2026-12-25.VX4" wins
  // over "2026-12-25.vx4" whatever order the folder lists them in.
  std::sort(days.begin(), days.end(),
            [](const DatedDay& a, const DatedDay& b) { return a.date != b.date ? a.date < b.date : a.name < b.name; });
  days.erase(
      std::unique(days.begin(), days.end(), [](const DatedDay& a, const DatedDay& b) { return a.date == b.date; }),
      days.end());
  return days;
}

std::optional<DatedDay> previousDatedDay(const std::vector<DatedDay>& days, CalendarDate date) {
  auto it =
      std::lower_bound(days.begin(), days.end(), date, [](const DatedDay& d, CalendarDate x) { return d.date < x; });
  // `it` is the first day not before `date`, so the entry ahead of it is strictly earlier, whether
  // or not `date` itself is listed.
  if (it == days.begin()) return std::nullopt;
  return *std::prev(it);
}

std::optional<DatedDay> nextDatedDay(const std::vector<DatedDay>& days, CalendarDate date) {
  auto it =
      std::upper_bound(days.begin(), days.end(), date, [](CalendarDate x, const DatedDay& d) { return x < d.date; });
  if (it == days.end()) return std::nullopt;
  return *it;
}

std::string longDateText(CalendarDate date) {
  return formatText(str(kLongDate), {str(kWeekdayFirst + date.weekday()), std::to_string(date.day()),
                                     str(kMonthFirst + date.month() - 1), std::to_string(date.year())});
}

std::string dayWindowTitle(const std::string& title, std::optional<CalendarDate> date) {
  return date ? formatText(str(kDatedTitle), {title, longDateText(*date)}) : title;
}

}  // namespace px
