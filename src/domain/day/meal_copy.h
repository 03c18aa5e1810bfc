#pragma once
// Meals of one day appended to another: a meal or a whole day repeated from a
// saved day ("Copy Meal From...", "Repeat Yesterday", `palatix-cli copy`) and a
// saved meal template inserted. The entries keep their foods and grams; they go
// after the entries the meals hold already.

#include <array>
#include <string>
#include <vector>

#include "domain/day/day.h"

namespace px {

// Which meals go where: `fromMeal` 0..5 (or kAllMeals: every meal into the meal
// of its own number), into `toMeal` 0..5 (or kAllMeals: the meal of the same
// number as the one it comes from).
inline constexpr int kAllMeals = -1;
struct MealCopy {
  int fromMeal = kAllMeals;
  int toMeal = kAllMeals;
};

// The entries to append, by the meal of the day they go into.
struct CopiedEntries {
  std::array<std::vector<CFood>, kMealCount> byMeal;
  int count() const;
};

CopiedEntries entriesToCopy(const CDay& from, MealCopy copy);

// Why `entries` cannot go into `to`: empty when they can; otherwise the message
// (the day would pass the entries a day file holds, or there is nothing to copy,
// named by `what`, such as "BREAKFAST of 2026-05-03.vx4").
std::string copyRefusal(const CDay& to, const CopiedEntries& entries, const std::string& what);

// Appends the entries to their meals of `to`.
void appendEntries(CDay& to, const CopiedEntries& entries);
// Takes them off again (the last entries of each meal), as an undo does.
void removeAppendedEntries(CDay& to, const CopiedEntries& entries);

}  // namespace px
