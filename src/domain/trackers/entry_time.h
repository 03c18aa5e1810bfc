#pragma once
// EntryTime: the local date and time at which a tracker entry was added, to the
// second, as the dates files and the CSV write it ("2026-12-25T09:20:00", ISO 8601
// without a zone: the user's own clock, as a diary is kept).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace px {

struct EntryTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  // Earlier times compare less.
  auto operator<=>(const EntryTime&) const = default;
};

// "2026-12-25T09:20:00".
std::string isoText(const EntryTime& t);
// "2026-12-25".
std::string isoDate(const EntryTime& t);
// "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" naming a real date of
// the years 1900 to 9999 and a real time of day; none for any other text.
std::optional<EntryTime> parseEntryTime(std::string_view text);
// The number of the time's calendar day, counted from 1970-01-01 (day 0): days
// between two times are the difference of their numbers.
std::int64_t dayNumber(const EntryTime& t);
// The time as seconds of the calendar from 1970-01-01T00:00:00 (no zone, no leap
// seconds), and back: a compact form for keeping many of them.
std::int64_t calendarSeconds(const EntryTime& t);
EntryTime fromCalendarSeconds(std::int64_t seconds);
// The system clock's local time now.
EntryTime localTimeNow();

}  // namespace px
