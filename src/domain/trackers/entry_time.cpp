/*
 * Converts entry times between ISO text, day numbers and seconds along the calendar. Parsing
 * checks every field before it returns a time, and both numeric forms rest on the same day count,
 * so differences come out by plain integer arithmetic. The time zone enters just where the system
 * clock is read.
 */
#include "domain/trackers/entry_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "domain/base/calendar_date.h"

namespace px {

namespace {

// `count` digits at `at` as a number; false when any is not a digit.
bool digits(std::string_view s, std::size_t at, std::size_t count, int* out) {
  // The range is tested before any character is read; on failure `out` keeps its old value.
  if (at + count > s.size()) return false;
  int v = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  *out = v;
  return true;
}

}  // namespace

std::string isoDate(const EntryTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buf;
}

std::string isoText(const EntryTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "T%02d:%02d:%02d", t.hour, t.minute, t.second);
  return isoDate(t) + buf;
}

std::optional<EntryTime> parseEntryTime(std::string_view s) {
  EntryTime t;
  // The length picks the form, and also keeps the fixed positions read below inside the text.
  if (s.size() != 10 && s.size() != 16 && s.size() != 19) return std::nullopt;
  if (!digits(s, 0, 4, &t.year) || s[4] != '-' || !digits(s, 5, 2, &t.month) || s[7] != '-' || !digits(s, 8, 2, &t.day))
    return std::nullopt;
  // The month is tested first, so daysInMonth gets one from 1 to 12.
  if (t.year < 1900 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysInMonth(t.year, t.month))
    return std::nullopt;
  // A bare date keeps the default time, midnight.
  if (s.size() == 10) return t;
  if (s[10] != 'T' || !digits(s, 11, 2, &t.hour) || s[13] != ':' || !digits(s, 14, 2, &t.minute)) return std::nullopt;
  if (s.size() == 19 && (s[16] != ':' || !digits(s, 17, 2, &t.second))) return std::nullopt;
  if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  return t;
}

std::int64_t dayNumber(const EntryTime& t) { return daysFromCivil(t.year, t.month, t.day); }

std::int64_t calendarSeconds(const EntryTime& t) {
  return dayNumber(t) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

EntryTime fromCalendarSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // Division rounds towards zero, so times before 1970 need a step back: -1 gives day 0 and rest
  // -1, corrected to day -1 and rest 86399, which is 1969-12-31T23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  EntryTime t;
  const CivilDate date = civilFromDays(days);
  t.year = static_cast<int>(date.year);
  t.month = date.month;
  t.day = date.day;
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

EntryTime localTimeNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  EntryTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  // A leap second, 60, is kept as 59, as parseEntryTime refuses anything above.
  t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return t;
}

}  // namespace px
