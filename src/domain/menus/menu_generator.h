#pragma once
// The menu generator: fills a day with a random, well-balanced menu of about a
// chosen number of Calories. It empties the day, builds breakfast, lunch and dinner
// from meal patterns of category lists, adds snacks while Calories remain, then tops
// the day up one food at a time from the most lacking pyramid group until it is
// within 10 Calories of the target.
//
// The generator works only through MenuDayEditor, the day-editing operations of a
// window (clear the day, select a meal, add an entry quietly, the running totals),
// so the main view can show each meal as it fills; PlainDayEditor does the same
// on a CDay without any window. It draws its random numbers from the program-wide
// generator unless given one of its own.
//
// Guarantees: every run ends. Each pick adds at most the Calories that remain, or
// one whole food of at most 20 Calories, so with foods that have Calories the day
// ends between target - 10 and target + 19. Should the top-up picks stop adding
// Calories (foods without any), the top-up ends after kIdleTopUpLimit such picks
// in a row and the day stays below target.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "domain/day/day.h"
#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/base/random.h"

namespace px {

// The food facts a run works from: menu portions, nutrients and pyramid servings.
class MenuFoods {
 public:
  // Grams of the food in a generated menu for calorie band 0..3.
  virtual std::uint16_t menuPortion(FoodId food, int band) const = 0;
  // Nutrients of `grams` of the food (0 grams: one serving).
  virtual NutrientVector nutrients(FoodId food, std::uint16_t grams) const = 0;
  // Pyramid servings of `grams` of the food (0 grams: one serving).
  virtual PyramidServings servings(FoodId food, std::uint16_t grams) const = 0;

 protected:
  ~MenuFoods() = default;
};

// The built-in table alone.
const MenuFoods& builtInMenuFoods();

// The built-in table and the personal foods of `foods` (held, not owned).
class TableMenuFoods final : public MenuFoods {
 public:
  explicit constexpr TableMenuFoods(const FoodSource& foods) : foods_(foods) {}
  std::uint16_t menuPortion(FoodId food, int band) const override;
  NutrientVector nutrients(FoodId food, std::uint16_t grams) const override;
  PyramidServings servings(FoodId food, std::uint16_t grams) const override;

 private:
  const FoodSource& foods_;
};

// The day-editing operations a run drives. A window implements them with its own
// meal selector, meal list and running totals.
class MenuDayEditor {
 public:
  virtual ~MenuDayEditor() = default;
  // Every meal emptied, all totals zero; nothing is asked.
  virtual void clearDay() = 0;
  // Meal 0..5 becomes the current meal (and is listed).
  virtual void selectMeal(int meal) = 0;
  // Appends (food, grams) to the current meal and updates the totals, without
  // showing the food's details.
  virtual void quietAdd(FoodId food, std::uint16_t grams) = 0;
  // The generator's own sums of its per-food whole-number values (MenuFoods), by
  // which it has always picked its foods; not the exact totals a window shows.
  virtual NutrientVector dayTotals() const = 0;
  virtual NutrientVector currentMealTotals() const = 0;
  // The day's entries.
  virtual const CDay& day() const = 0;
  // Around a run: the requested level and its progress text for the status bar,
  // the wait cursor, the focus on the meal selector. Nothing by default.
  virtual void runStarted(std::int16_t requested, std::string_view progressText) {}
  virtual void runFinished() {}
};

// MenuDayEditor on a plain CDay: running totals kept as a window keeps them
// (each added entry's nutrients added to its meal's totals and the day's).
class PlainDayEditor : public MenuDayEditor {
 public:
  // Totals are built from the day's present entries.
  explicit PlainDayEditor(CDay& day, const MenuFoods& foods = builtInMenuFoods());

  void clearDay() override;
  void selectMeal(int meal) override;
  void quietAdd(FoodId food, std::uint16_t grams) override;
  NutrientVector dayTotals() const override { return dayTotals_; }
  NutrientVector currentMealTotals() const override { return mealTotals_[static_cast<std::size_t>(current_)]; }
  const CDay& day() const override { return day_; }

  int currentMeal() const { return current_; }
  const NutrientVector& mealTotals(int meal) const { return mealTotals_.at(static_cast<std::size_t>(meal)); }

 private:
  CDay& day_;
  const MenuFoods& foods_;
  std::array<NutrientVector, kMealCount> mealTotals_{};
  NutrientVector dayTotals_;
  int current_ = 0;
};

// The sums a MenuDayEditor reports: the per-food whole-number values of `foods`
// added over the meal's (the day's) entries.
NutrientVector menuMealTotals(const CMeal& meal, const MenuFoods& foods = builtInMenuFoods());
NutrientVector menuDayTotals(const CDay& day, const MenuFoods& foods = builtInMenuFoods());

// ---- The rules a run is made of ------------------------------------------
// Calorie band of a target: 0 below 1400, 1 to 1799, 2 to 2199, 3 from 2200.
int calorieBand(std::int32_t target);
// Share of the calorie level allotted to meal 0..5, in percent (20, 3, 30, 3, 40, 4).
int mealSharePercent(int meal);
// share(meal) × level / 100, truncating.
std::int32_t mealBudget(int meal, std::int32_t level);
// Which group the day lacks most, from its servings with the fats serving of its
// fat already added: 1 milk, 2 meat, 3 vegetables, 4 fruit, 5 bread.
int pyramidBalance(const PyramidServings& servings);
// "Generating a 1800-calorie menu..." for a requested level above 0, else
// "Generating a random well-balanced menu...".
std::string menuProgressText(std::int16_t requested);

// Top-up picks in a row that added no Calories after which the top-up ends.
inline constexpr int kIdleTopUpLimit = 32;

// What a run did.
struct MenuRunResult {
  std::int32_t target = 0;
  int band = 0;
  std::int32_t energy = 0;                       // the day's Energy at the end
  std::array<std::uint16_t, 5> topUpCounters{};  // top-up foods per balance result 1..5
  int topUpSteps = 0;
  bool endedIdle = false;  // the top-up ended because its picks added no Calories
};

// One generation run. Making it settles the target and band (drawing a random
// target when `requested` is 0 or less); run() does the whole generation. The
// steps are public so each can be driven on its own.
class MenuRun {
 public:
  MenuRun(MenuDayEditor& editor, std::int16_t requested, RandomGenerator& random,
          const MenuFoods& foods = builtInMenuFoods());

  MenuRunResult run();

  std::int32_t target() const { return target_; }
  int band() const { return band_; }
  // The level budgets are shares of: requested when above 0, else the target.
  std::int32_t level() const { return requested_ > 0 ? requested_ : target_; }
  std::int32_t budget() const { return budget_; }

  // target − day Energy.
  std::int32_t remaining() const;
  // More than 10 Calories remain.
  bool room() const;
  // The current meal's Energy is below percent × budget / 100.
  bool under(int percent) const;
  // pyramidBalance of the day's entries and fat.
  int balance() const;

  // Sets the meal's budget and selects it.
  void startMeal(int meal);
  // Adds one food of list `number` to the current meal, in the band's portion, cut
  // down when it would overshoot; nothing when no Calories remain.
  void pickFrom(int list);
  void buildBreakfast();
  void buildLunch();
  void buildDinner();
  void buildSnack();
  // Sets the five top-up counters to 0.
  void resetTopUp() { counters_.fill(0); }
  // One top-up food into the meal the lacking group's cycle names; true when it
  // added Calories.
  bool topUpStep();
  const std::array<std::uint16_t, 5>& topUpCounters() const { return counters_; }

 private:
  int oneOf(std::initializer_list<int> lists);

  MenuDayEditor& editor_;
  RandomGenerator& random_;
  const MenuFoods& foods_;
  std::int16_t requested_;
  std::int32_t target_ = 0;
  int band_ = 0;
  std::int32_t budget_ = 0;
  std::array<std::uint16_t, 5> counters_{};
};

// A whole run on `editor`'s day.
MenuRunResult GenerateMenu(MenuDayEditor& editor, std::int16_t requested, RandomGenerator& random,
                           const MenuFoods& foods = builtInMenuFoods());

}  // namespace px
