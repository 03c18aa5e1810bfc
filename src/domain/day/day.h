#pragma once
// The day of six meals: food entries (CFood), meals (CMeal) and the day reader
// (CDay), with the totals computed from them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/files/file_status.h"
#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

inline constexpr int kMealCount = 6;

// One food entry: a food and the grams eaten (0 means one serving).
class CFood {
 public:
  CFood() = default;
  CFood(FoodId food, std::uint16_t amount) : food_(food), amount_(amount) {}
  virtual ~CFood() = default;

  FoodId food() const { return food_; }
  std::uint16_t amount() const { return amount_; }
  void setFood(FoodId food) { food_ = food; }
  void setAmount(std::uint16_t amount) { amount_ = amount; }

  bool operator==(const CFood& o) const { return food_ == o.food_ && amount_ == o.amount_; }

 private:
  FoodId food_ = 0;
  std::uint16_t amount_ = 100;
};

// A meal: the food entries in the order they were added. The meal owns them.
class CMeal {
 public:
  CMeal() = default;
  CMeal(const CMeal& other);
  CMeal& operator=(const CMeal& other);
  CMeal(CMeal&&) noexcept = default;
  CMeal& operator=(CMeal&&) noexcept = default;
  virtual ~CMeal() = default;

  int count() const { return static_cast<int>(entries_.size()); }
  CFood& entry(int k) { return *entries_.at(static_cast<std::size_t>(k)); }
  const CFood& entry(int k) const { return *entries_.at(static_cast<std::size_t>(k)); }
  void add(std::unique_ptr<CFood> entry) { entries_.push_back(std::move(entry)); }
  void add(FoodId food, std::uint16_t amount) { entries_.push_back(std::make_unique<CFood>(food, amount)); }
  // Inserts an entry before entry k (k clamped to 0..count()).
  void insert(int k, FoodId food, std::uint16_t amount);
  // Removes entry k; an index outside the meal changes nothing.
  void remove(int k);
  void removeAll() { entries_.clear(); }

  bool operator==(const CMeal& o) const;

 private:
  std::vector<std::unique_ptr<CFood>> entries_;
};

// Names of meals 0..5 ("BREAKFAST" ... "SNACK - Evening").
std::string_view mealName(int meal);

// Exact sum of the entries' nutrients.
ExactNutrients mealTotals(const FoodSource& foods, const CMeal& meal);
// Pyramid servings of every entry, added group by group (negatives count as 0).
PyramidServings mealPyramidServings(const FoodSource& foods, const CMeal& meal);
// Appends to `target` a new entry with the same food and amount for each entry of `source`.
void appendCopies(const CMeal& source, std::vector<std::unique_ptr<CFood>>& target);

// A day of six meals, in meal order.
class CDay {
 public:
  CDay() = default;
  CDay(const CDay&) = default;
  CDay& operator=(const CDay&) = default;
  CDay(CDay&&) noexcept = default;
  CDay& operator=(CDay&&) noexcept = default;
  virtual ~CDay() = default;
  CMeal& meal(int i) { return meals_.at(static_cast<std::size_t>(i)); }
  const CMeal& meal(int i) const { return meals_.at(static_cast<std::size_t>(i)); }
  // The entries of all six meals.
  int entryCount() const;
  void clear();
  bool operator==(const CDay& o) const { return meals_ == o.meals_; }

 private:
  std::array<CMeal, kMealCount> meals_;
};

// Exact sum of the six meals' totals.
ExactNutrients dayTotals(const FoodSource& foods, const CDay& day);

// Totals of the day saved at `path`, without a window. A file that cannot be
// opened counts as an empty day (all zeros, status ok); a file whose content is
// not a day gives all zeros and the reading error in `status`.
ExactNutrients savedDayTotals(const FoodSource& foods, const std::string& path, FileStatus* status = nullptr);

}  // namespace px
