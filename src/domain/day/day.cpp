/*
 * Copies, edits, compares and totals the meals of a day. A meal owns its entries through unique
 * pointers, so copying has to build new entries, which appendCopies does for both the copy
 * constructor and the assignment. Totals run upward from entry to meal to day, and the food data
 * comes from the FoodSource passed in.
 */
#include "domain/day/day.h"

#include <algorithm>

#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kMealNameBase = 700;

}  // namespace

CMeal::CMeal(const CMeal& other) { appendCopies(other, entries_); }

CMeal& CMeal::operator=(const CMeal& other) {
  if (this != &other) {
    // The copies are built apart and moved in last, so a failed allocation leaves the old entries
    // in place.
    std::vector<std::unique_ptr<CFood>> copies;
    appendCopies(other, copies);
    entries_ = std::move(copies);
  }
  return *this;
}

void CMeal::insert(int k, FoodId food, std::uint16_t amount) {
  // An iterator outside the list would be undefined behaviour. In a meal of 3 entries, k = 7
  // appends and k = -1 inserts at the front.
  k = std::clamp(k, 0, count());
  entries_.insert(entries_.begin() + k, std::make_unique<CFood>(food, amount));
}

void CMeal::remove(int k) {
  if (k < 0 || k >= count()) return;
  entries_.erase(entries_.begin() + k);
}

bool CMeal::operator==(const CMeal& o) const {
  if (count() != o.count()) return false;
  for (int k = 0; k < count(); ++k) {
    // Compares the entries, not the pointers, which differ between two equal meals. Order counts:
    // the same foods in another order are not equal.
    if (!(entry(k) == o.entry(k))) return false;
  }
  return true;
}

std::string_view mealName(int meal) {
  if (meal < 0 || meal >= kMealCount) return {};
  return str(kMealNameBase + meal);
}

ExactNutrients mealTotals(const FoodSource& foods, const CMeal& meal) {
  ExactNutrients total;
  for (int k = 0; k < meal.count(); ++k) {
    const CFood& f = meal.entry(k);
    total.add(foodAmounts(foods, f.food(), f.amount()));
  }
  return total;
}

PyramidServings mealPyramidServings(const FoodSource& foods, const CMeal& meal) {
  PyramidServings total{};
  for (int k = 0; k < meal.count(); ++k) {
    const CFood& f = meal.entry(k);
    // An amount of 0 stands for one serving, here as in the nutrient totals.
    const std::uint16_t grams = f.amount() != 0 ? f.amount() : servingWeight(foods, f.food());
    const PyramidServings s = foodPyramidServings(foods, f.food(), grams);
    for (std::size_t g = 0; g < total.size(); ++g) {
      // Tested for each entry and group, so a negative figure of one food cannot reduce the
      // servings of another.
      if (s[g] > 0.0f) total[g] += s[g];
    }
  }
  return total;
}

void appendCopies(const CMeal& source, std::vector<std::unique_ptr<CFood>>& target) {
  target.reserve(target.size() + static_cast<std::size_t>(source.count()));
  for (int k = 0; k < source.count(); ++k) {
    const CFood& f = source.entry(k);
    // Only food and amount carry over, and the new entry is a plain CFood.
    target.push_back(std::make_unique<CFood>(f.food(), f.amount()));
  }
}

int CDay::entryCount() const {
  int n = 0;
  for (const CMeal& m : meals_) n += m.count();
  return n;
}

void CDay::clear() {
  // The six meals themselves stay; only their entries go.
  for (CMeal& m : meals_) m.removeAll();
}

ExactNutrients dayTotals(const FoodSource& foods, const CDay& day) {
  ExactNutrients total;
  for (int i = 0; i < kMealCount; ++i) total.add(mealTotals(foods, day.meal(i)));
  return total;
}

}  // namespace px
