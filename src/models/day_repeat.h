#pragma once
// Where "Copy Meal From..." and "Repeat Yesterday" take their entries from: the
// day saved for a date in the working folder (its dated day, "2026-05-02.vx4"),
// or a saved day named by its path. A date without a saved day, or a file that
// does not read as a day, gives the message that says so and no day.

#include <optional>
#include <string>

#include "domain/base/calendar_date.h"
#include "domain/day/day.h"

namespace px {

struct SourceDay {
  std::optional<CDay> day;
  std::string name;   // how messages name it: the file's name
  std::string error;  // why there is no day
};

SourceDay readDatedDay(const std::string& folder, CalendarDate date);
SourceDay readSavedDay(const std::string& path);

// The date before the document's own (a dated day), or before `today`.
CalendarDate yesterdayOf(std::optional<CalendarDate> documentDate, CalendarDate today);

// The question "Repeat Yesterday" asks: the whole day (yes) or only the current
// meal (no).
std::string repeatQuestion(const SourceDay& source, int meal);

}  // namespace px
