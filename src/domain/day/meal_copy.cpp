/*
 * Copies meals in two stages: the chosen entries are first gathered under their target meals, then
 * appended to a day. The same gathered set serves the refusal check, the append and the undo, so
 * it must stay unchanged between them.
 */
#include "domain/day/meal_copy.h"

#include "domain/day/document_file.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kNothingToCopy = 97700;   // "%1 has no entries: nothing was copied."
constexpr int kTooManyEntries = 97701;  // "... would hold %1 entries; a day holds at most %2 ..."

}  // namespace

int CopiedEntries::count() const {
  int n = 0;
  for (const auto& meal : byMeal) n += static_cast<int>(meal.size());
  return n;
}

CopiedEntries entriesToCopy(const CDay& from, MealCopy copy) {
  CopiedEntries out;
  for (int m = 0; m < kMealCount; ++m) {
    if (copy.fromMeal != kAllMeals && copy.fromMeal != m) continue;
    // With every meal sent to meal 3, all six land there in meal order; with meal 2 sent to
    // kAllMeals, it stays in meal 2.
    const int to = copy.toMeal == kAllMeals ? m : copy.toMeal;
    // A target out of range drops the entries, so copyRefusal then reports nothing to copy.
    if (to < 0 || to >= kMealCount) continue;
    const CMeal& meal = from.meal(m);
    for (int k = 0; k < meal.count(); ++k) out.byMeal[static_cast<std::size_t>(to)].push_back(meal.entry(k));
  }
  return out;
}

std::string copyRefusal(const CDay& to, const CopiedEntries& entries, const std::string& what) {
  if (entries.count() == 0) return formatText(str(kNothingToCopy), {what});
  const int total = to.entryCount() + entries.count();
  if (total > kMaxDayFileEntries)
    return formatText(str(kTooManyEntries), {std::to_string(total), std::to_string(kMaxDayFileEntries)});
  return {};
}

void appendEntries(CDay& to, const CopiedEntries& entries) {
  for (int m = 0; m < kMealCount; ++m)
    for (const CFood& e : entries.byMeal[static_cast<std::size_t>(m)]) to.meal(m).add(e.food(), e.amount());
}

// Works by count from the end, without comparing foods, so the appended entries must still be the
// last of their meals.
void removeAppendedEntries(CDay& to, const CopiedEntries& entries) {
  for (int m = 0; m < kMealCount; ++m) {
    CMeal& meal = to.meal(m);
    for (std::size_t k = 0; k < entries.byMeal[static_cast<std::size_t>(m)].size() && meal.count() > 0; ++k)
      meal.remove(meal.count() - 1);
  }
}

}  // namespace px
