#pragma once
// RunningTotals: the nutrient totals a document window keeps for its day: the
// current food entry, each of the six meals and the whole day.
//
// They are built once from the day and then follow every edit of the day through
// the operations below, which each edit (makeEdit, day_history.h) makes with its
// change to the meals.
// As long as it does, meal(m) equals mealTotals() of meal m and day() the sum of the
// six meal totals (negative elements never being added). Every operation but
// rebuild marks the bound document, if any, modified.

#include <array>
#include <cstdint>

#include "domain/day/day.h"
#include "domain/nutrients/exact_nutrients.h"

namespace px {

class CZanDoc;

class RunningTotals {
 public:
  // Totals of an empty day, over the foods of `foods`. `document`, when given, is
  // marked modified by every edit.
  explicit RunningTotals(const FoodSource& foods, CZanDoc* document = nullptr) : foods_(&foods), document_(document) {}

  const ExactNutrients& food() const { return food_; }
  const ExactNutrients& meal(int m) const { return meals_.at(static_cast<std::size_t>(m)); }
  const ExactNutrients& day() const { return day_; }
  std::uint16_t currentMeal() const { return currentMeal_; }
  // The meal shown in the meal list; indices outside 0..5 are ignored.
  void setCurrentMeal(int m);

  // Everything the totals hold, to be put back exactly as it was (undo, redo).
  struct Figures {
    ExactNutrients food;
    std::array<ExactNutrients, kMealCount> meals{};
    ExactNutrients day;
    std::uint16_t currentMeal = 0;
    bool operator==(const Figures&) const = default;
  };
  Figures figures() const { return {food_, meals_, day_, currentMeal_}; }
  // Puts back figures taken earlier; no edit, so nothing is marked modified.
  void restore(const Figures& f);

  // Starts from zero and adds every entry of every meal, in meal and entry order.
  // The food totals end up holding the last entry's nutrients.
  void rebuild(const CDay& day);
  // The entry (food, grams) is selected: the food totals become its nutrients.
  void selectEntry(FoodId food, std::uint16_t grams);
  // An entry (food, grams) was added to meal m: food totals = its nutrients, added
  // to the meal and the day.
  void addEntry(int m, FoodId food, std::uint16_t grams);
  // The entry (food, grams) was removed from meal m: food totals = its nutrients,
  // subtracted from the meal and the day.
  void removeEntry(int m, FoodId food, std::uint16_t grams);
  // The selected entry of meal m, whose nutrients the food totals hold, now weighs
  // `newGrams`: the food totals go out of the meal and day, the new nutrients come in
  // and become the food totals.
  void changeAmount(int m, FoodId food, std::uint16_t newGrams);
  // The entries of `list` were added to meal m (a paste): its meal totals are added
  // to the meal and the day.
  void addList(int m, const CMeal& list);
  // Meal m was emptied: its totals leave the day and become zero.
  void clearMeal(int m);
  // The whole day was emptied: day and meal totals become zero.
  void clearDay();

 private:
  ExactNutrients& mealAt(int m) { return meals_.at(static_cast<std::size_t>(m)); }
  void markModified();

  const FoodSource* foods_;
  CZanDoc* document_ = nullptr;
  ExactNutrients food_;
  std::array<ExactNutrients, kMealCount> meals_{};
  ExactNutrients day_;
  std::uint16_t currentMeal_ = 0;
};

}  // namespace px
