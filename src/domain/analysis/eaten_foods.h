#pragma once
// The foods a person ate lately, from the dated days of the working folder
// ("2026-05-02.vx4", calendar_date.h): the recent foods (the last distinct foods
// eaten, newest first) and the frequent ones (the foods eaten most often in the
// last days, with how often), which the food browser lists above its groups.
//
// A day's entries count newest last: the last entry of its last meal is the
// newest food of that day. Days after `today` (planned ones) and days that do not
// read as a day do not count.

#include <string>
#include <vector>

#include "domain/base/calendar_date.h"
#include "domain/day/day.h"

namespace px {

inline constexpr int kRecentFoodCount = 30;
inline constexpr int kFrequentFoodDays = 90;  // today and the 89 days before it
inline constexpr int kFrequentFoodCount = 30;

struct FrequentFood {
  FoodId food = 0;
  int times = 0;  // entries of the food in those days
  bool operator==(const FrequentFood&) const = default;
};

struct EatenFoods {
  std::vector<FoodId> recent;
  std::vector<FrequentFood> frequent;  // most often first; equals, the latest eaten first
};

// A day with its date, for eatenFoodsOf.
struct DatedDayEntries {
  CalendarDate date;
  CDay day;
};

// From days already read, in any order.
EatenFoods eatenFoodsOf(std::vector<DatedDayEntries> days, CalendarDate today);
// Reads the dated days of `folder` it needs: the newest ones until the recent
// foods are found, and those of the frequent foods' days.
EatenFoods eatenFoodsIn(const std::string& folder, CalendarDate today);

}  // namespace px
