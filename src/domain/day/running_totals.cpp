/*
 * Keeps the meal and day totals in step with edits by adding and subtracting nutrient figures
 * instead of summing the day again. Each edit applies the same figures to one meal and to the day,
 * which keeps the two in agreement. The food totals are also working state: changeAmount relies on
 * what an earlier call left there.
 */
#include "domain/day/running_totals.h"

#include "domain/foods/food.h"
#include "domain/day/zan_doc.h"

namespace px {

void RunningTotals::setCurrentMeal(int m) {
  if (m >= 0 && m < kMealCount) currentMeal_ = static_cast<std::uint16_t>(m);
}

void RunningTotals::markModified() {
  if (document_) document_->setModified(true);
}

void RunningTotals::restore(const Figures& f) {
  food_ = f.food;
  meals_ = f.meals;
  day_ = f.day;
  // A meal number out of range falls back to the first meal.
  currentMeal_ = f.currentMeal < kMealCount ? f.currentMeal : 0;
}

void RunningTotals::rebuild(const CDay& day) {
  food_.clear();
  for (ExactNutrients& meal : meals_) meal.clear();
  day_.clear();
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.meal(m);
    for (int k = 0; k < meal.count(); ++k) {
      const CFood& entry = meal.entry(k);
      food_ = foodAmounts(*foods_, entry.food(), entry.amount());
      mealAt(m).add(food_);
      day_.add(food_);
    }
  }
}

void RunningTotals::selectEntry(FoodId food, std::uint16_t grams) { food_ = foodAmounts(*foods_, food, grams); }

void RunningTotals::addEntry(int m, FoodId food, std::uint16_t grams) {
  // Looked up first, because at() throws on a bad meal number, and nothing has been changed by
  // then.
  ExactNutrients& meal = mealAt(m);
  food_ = foodAmounts(*foods_, food, grams);
  meal.add(food_);
  day_.add(food_);
  markModified();
}

void RunningTotals::removeEntry(int m, FoodId food, std::uint16_t grams) {
  ExactNutrients& meal = mealAt(m);
  food_ = foodAmounts(*foods_, food, grams);
  meal.subtract(food_);
  day_.subtract(food_);
  markModified();
}

void RunningTotals::changeAmount(int m, FoodId food, std::uint16_t newGrams) {
  ExactNutrients& meal = mealAt(m);
  // The old figures must go out before food_ is overwritten. Going from 100 g to 150 g takes off
  // the 100 g figures still held in food_, then adds those for 150 g.
  meal.subtract(food_);
  day_.subtract(food_);
  food_ = foodAmounts(*foods_, food, newGrams);
  meal.add(food_);
  day_.add(food_);
  markModified();
}

void RunningTotals::addList(int m, const CMeal& list) {
  ExactNutrients& meal = mealAt(m);
  // Summed apart from food_, which a paste leaves as it was.
  const ExactNutrients added = mealTotals(*foods_, list);
  day_.add(added);
  meal.add(added);
  markModified();
}

void RunningTotals::clearMeal(int m) {
  ExactNutrients& meal = mealAt(m);
  // Must come before the clear, or the day would lose nothing.
  day_.subtract(meal);
  meal.clear();
  markModified();
}

// The food totals and the current meal are kept.
void RunningTotals::clearDay() {
  day_.clear();
  for (ExactNutrients& meal : meals_) meal.clear();
  markModified();
}

}  // namespace px
