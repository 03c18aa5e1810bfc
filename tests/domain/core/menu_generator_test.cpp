#include "domain/menus/menu_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "domain/menus/menu_lists.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "menu_test_foods.h"

namespace px {

void PrintTo(const CFood& f, std::ostream* os) { *os << "(" << f.food() << ", " << f.amount() << " g)"; }

namespace {

using testing::TestFood;
using testing::TestMenuFoods;

// A food outside every category list, used to put servings into a day.
constexpr FoodId kServingsFood = 600;

std::vector<FoodId> mealFoods(const CDay& day, int meal) {
  std::vector<FoodId> foods;
  for (int k = 0; k < day.meal(meal).count(); ++k) foods.push_back(day.meal(meal).entry(k).food());
  return foods;
}

// The foods of meal `meal` (0 breakfast, 2 lunch, 3 snack, 4 dinner) as a menu run at `level`
// with `seed` builds it, over the foods `foods`, into a day that `prepare` has first
// put entries in.
std::vector<FoodId> builtMeal(const TestMenuFoods& foods, int meal, std::int16_t level, std::uint32_t seed,
                              const std::function<void(PlainDayEditor&)>& prepare = {}) {
  CDay day;
  PlainDayEditor editor(day, foods);
  if (prepare) prepare(editor);
  RandomGenerator rng(seed);
  MenuRun run(editor, level, rng, foods);
  run.startMeal(meal);
  if (meal == 0)
    run.buildBreakfast();
  else if (meal == 2)
    run.buildLunch();
  else if (meal == 3)
    run.buildSnack();
  else
    run.buildDinner();
  return mealFoods(day, meal);
}

bool inLists(FoodId food, std::initializer_list<int> lists) {
  for (int list : lists) {
    auto foods = menuListFoods(list);
    if (std::find(foods.begin(), foods.end(), food) != foods.end()) return true;
  }
  return false;
}

// The first of `lists` that holds the food, or -1.
int listHolding(FoodId food, std::initializer_list<int> lists) {
  for (int list : lists)
    if (inLists(food, {list})) return list;
  return -1;
}

// A food of no Calories and no fat of which 100 g hold exactly these servings
// (fats and sweets, milk, meat, vegetable, fruit, bread).
TestFood servingsFood(std::array<float, 6> servings) {
  TestFood f;
  for (std::size_t g = 0; g < 6; ++g) f.gramsPerServing[g] = servings[g] != 0 ? 100.0f / servings[g] : 0.0f;
  return f;
}

// Servings that make each balance result 1..5 (see the balance table below).
const std::array<float, 6> kServingsFor[6] = {
    {},                   // unused
    {0, 0, 1, 1, 2, 10},  // 1 milk
    {0, 0, 0, 1, 1, 10},  // 2 meat
    {0, 0, 0, 0, 0, 10},  // 3 vegetables
    {0, 0, 0, 1, 0, 10},  // 4 fruit
    {0, 0, 0, 0, 0, 0},   // 5 bread
};

// Puts 100 g of a servings food into breakfast so the day's balance is `balance`.
void preloadBalance(TestMenuFoods& foods, PlainDayEditor& editor, int balance) {
  foods.set(kServingsFood, servingsFood(kServingsFor[balance]));
  editor.selectMeal(0);
  editor.quietAdd(kServingsFood, 100);
}

// ---- Random numbers --------------------------------------------------------

TEST(MenuRandom, LinearCongruentialSequence) {
  // The generator's well-known first results after seeding with 1.
  RandomGenerator r(1);
  for (int expected : {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358}) EXPECT_EQ(r.next(), expected);
  r.seed(1);
  EXPECT_EQ(r.next(), 41);

  // Results stay within 0..32767 whatever the seed, and a generator seeded later
  // follows the same sequence.
  RandomGenerator reseeded;
  reseeded.seed(0xFFFFFFFFu);
  RandomGenerator same(0xFFFFFFFFu);
  for (int i = 0; i < 1000; ++i) {
    const int v = reseeded.next();
    ASSERT_EQ(v, same.next());
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
  }
}

// ---- Target, band, budgets, progress text ----------------------------------

TEST(MenuGenerator, TargetAndBandOfRequestedLevel) {
  struct Case {
    std::int16_t requested;
    int band;
  };
  for (Case c : {Case{800, 0}, Case{1399, 0}, Case{1400, 1}, Case{1799, 1}, Case{1800, 2}, Case{2199, 2}, Case{2200, 3},
                 Case{3000, 3}}) {
    CDay day;
    PlainDayEditor editor(day);
    RandomGenerator rng(1);
    MenuRun run(editor, c.requested, rng);
    EXPECT_EQ(run.target(), c.requested);
    EXPECT_EQ(run.band(), c.band) << c.requested;
    EXPECT_EQ(run.level(), c.requested);
    EXPECT_EQ(rng.state(), 1u) << "a requested level draws no random number";
  }
}

TEST(MenuGenerator, RandomTargetWhenNothingRequested) {
  for (std::int16_t requested : {0, -1, -25536}) {
    CDay day;
    PlainDayEditor editor(day);
    RandomGenerator rng(1);
    MenuRun run(editor, requested, rng);
    EXPECT_EQ(run.target(), 1400 + 41 % 200);  // the first draw after seed 1 is 41
    EXPECT_EQ(run.band(), 1);
    EXPECT_EQ(run.level(), run.target());
  }
  for (std::uint32_t seed = 1; seed < 300; ++seed) {
    CDay day;
    PlainDayEditor editor(day);
    RandomGenerator rng(seed);
    MenuRun run(editor, 0, rng);
    ASSERT_GE(run.target(), 1400);
    ASSERT_LE(run.target(), 1599);
    ASSERT_EQ(run.band(), 1);
  }
}

TEST(MenuGenerator, MealBudgetsAreTruncatedShares) {
  EXPECT_EQ(mealBudget(0, 2000), 400);
  EXPECT_EQ(mealBudget(1, 1599), 47);  // 47.97
  EXPECT_EQ(mealBudget(2, 1441), 432);
  EXPECT_EQ(mealBudget(3, 3000), 90);
  EXPECT_EQ(mealBudget(4, 1399), 559);
  EXPECT_EQ(mealBudget(5, 800), 32);
  int sum = 0;
  for (int m = 0; m < kMealCount; ++m) sum += mealSharePercent(m);
  EXPECT_EQ(sum, 100);
}

TEST(MenuGenerator, ProgressText) {
  EXPECT_EQ(menuProgressText(1800), "Generating a 1800-calorie menu...");
  EXPECT_EQ(menuProgressText(800), "Generating a 800-calorie menu...");
  EXPECT_EQ(menuProgressText(0), "Generating a random well-balanced menu...");
  // A negative level (a stored value from 32768 on) also means a random menu.
  EXPECT_EQ(menuProgressText(-100), "Generating a random well-balanced menu...");
}

// ---- Picks -------------------------------------------------------------------

TEST(MenuGenerator, PickCutsDownPortionsThatWouldOvershoot) {
  struct Case {
    std::uint16_t portion;
    std::int32_t energyPer100g;
    std::int16_t remaining;
    std::uint16_t grams;  // what is added
  };
  const Case cases[] = {
      {100, 300, 120, 40},   // 300 Calories with 120 left: 100 × 120 / 300
      {100, 15, 12, 100},    // 15 Calories is added whole even though only 12 are left
      {100, 20, 5, 100},     // 20 Calories: still whole
      {100, 21, 12, 57},     // 21 Calories is cut: 100 × 12 / 21
      {100, 300, 300, 100},  // exactly what is left
      {1, 5000, 30, 1},      // the cut gives 0 grams, so 1 gram
  };
  for (const Case& c : cases) {
    TestMenuFoods foods({.portion = {c.portion, c.portion, c.portion, c.portion}, .energyPer100g = c.energyPer100g});
    CDay day;
    PlainDayEditor editor(day, foods);
    RandomGenerator rng(1);
    MenuRun run(editor, c.remaining, rng, foods);
    run.startMeal(0);
    run.pickFrom(66);  // milk: one food
    ASSERT_EQ(day.meal(0).count(), 1);
    EXPECT_EQ(day.meal(0).entry(0), CFood(0, c.grams)) << c.portion << " g at " << c.energyPer100g;
  }
}

TEST(MenuGenerator, PickUsesTheBandsPortionAndTheListPosition) {
  TestMenuFoods foods({.portion = {10, 20, 30, 40}, .energyPer100g = 10});
  for (auto [level, grams] : {std::pair<std::int16_t, std::uint16_t>{800, 10}, {1500, 20}, {2000, 30}, {2500, 40}}) {
    CDay day;
    PlainDayEditor editor(day, foods);
    RandomGenerator rng(1);
    MenuRun run(editor, level, rng, foods);
    run.startMeal(0);
    // List 8 holds 12 bread slices; the draws after seed 1 are 41 and 18467.
    run.pickFrom(8);
    run.pickFrom(8);
    ASSERT_EQ(day.meal(0).count(), 2);
    EXPECT_EQ(day.meal(0).entry(0), CFood(328, grams));  // position 41 mod 12 = 5
    EXPECT_EQ(day.meal(0).entry(1), CFood(337, grams));  // position 18467 mod 12 = 11
  }
}

TEST(MenuGenerator, PickWithNoCaloriesLeftAddsNothingAndDrawsNothing) {
  TestMenuFoods foods({.energyPer100g = 15});  // 15 Calories a portion
  CDay day;
  PlainDayEditor editor(day, foods);
  RandomGenerator rng(1);
  MenuRun run(editor, 12, rng, foods);
  run.startMeal(4);
  run.pickFrom(66);  // whole: 15 Calories, 3 over
  EXPECT_EQ(run.remaining(), -3);
  const std::uint32_t state = rng.state();
  run.pickFrom(66);
  run.pickFrom(8);
  EXPECT_EQ(day.meal(4).count(), 1);
  EXPECT_EQ(rng.state(), state);
}

// ---- Pyramid balance -------------------------------------------------------

TEST(MenuGenerator, PyramidBalance) {
  struct Case {
    PyramidServings s;  // fats and sweets, milk, meat, vegetable, fruit, bread
    int balance;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0}, 5},         // empty day: bread first
      {{0, 0, 0, 0, 5, 10}, 5},        // half the bread is not more than the fruit
      {{0, 0, 0, 5, 0, 10}, 5},        // ... nor than the vegetables
      {{0, 5, 0, 0, 0, 10}, 5},        // ... milk
      {{0, 0, 5, 0, 0, 10}, 5},        // ... meat
      {{0, 0, 0, 0, 0, 10}, 3},        // milk not below vegetables
      {{0, 0, 0, 1, 0, 10}, 4},        // meat not below fruit
      {{0, 0, 0, 1, 1, 10}, 2},        // half the fats not below meat
      {{0, 0, 1, 1, 2, 10}, 1},        // half the fats not below milk
      {{2, 1.5f, 2, 2, 4, 10}, 3},     // twice the vegetables within half the bread
      {{2, 1.5f, 2, 3, 2.5f, 10}, 4},  // twice the fruit within half the bread
      {{2, 1.2f, 1.5f, 3, 4, 10}, 2},  // twice the meat within the fruit
      {{2, 2, 2.5f, 3, 4, 10}, 5},     // twice the milk above the vegetables
      {{2, 1.2f, 2.5f, 3, 4, 10}, 1},  // otherwise milk
      {{2, 1.5f, 2, 2.5f, 4, 10}, 3},  // twice the vegetables exactly half the bread
      {{2, 1.2f, 2, 3, 4, 10}, 2},     // twice the meat exactly the fruit
      {{2, 1.5f, 2.5f, 3, 4, 10}, 1},  // twice the milk exactly the vegetables
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pyramidBalance(c.s), c.balance)
        << c.s[0] << " " << c.s[1] << " " << c.s[2] << " " << c.s[3] << " " << c.s[4] << " " << c.s[5];
  }
}

TEST(MenuGenerator, BalanceCountsTheDaysEntriesAndFat) {
  TestMenuFoods foods;
  CDay day;
  PlainDayEditor editor(day, foods);
  RandomGenerator rng(1);
  MenuRun run(editor, 2000, rng, foods);
  for (int b = 1; b <= 5; ++b) {
    editor.clearDay();
    preloadBalance(foods, editor, b);
    EXPECT_EQ(run.balance(), b);
  }
  // The day's fat counts as fats and sweets, one serving per 40 g: milk-lacking
  // servings with meat 1 turn meat-lacking once 80 g of fat (2 servings, half of
  // them 1) are not below the meat.
  editor.clearDay();
  foods.set(kServingsFood, servingsFood({0, 0, 1, 1, 2, 10}));
  foods.set(kServingsFood + 1, {.fatPer100g = 80});
  editor.quietAdd(kServingsFood, 100);
  EXPECT_EQ(run.balance(), 1);
  editor.quietAdd(kServingsFood + 1, 100);
  EXPECT_EQ(run.balance(), 2);
}

// ---- Meal procedures -------------------------------------------------------

// Foods of 1 Calorie a portion keep every meal far below its budget, so every
// step that depends on being under budget adds its food.
const TestFood kTinyFood{.portion = {10, 10, 10, 10}, .energyPer100g = 10};

TEST(MenuGenerator, BreakfastUnderBudgetTakesEveryStep) {
  TestMenuFoods foods(kTinyFood);
  std::set<int> mains;
  for (std::int16_t level : {1000, 3000}) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      const auto f = builtMeal(foods, 0, level, seed);
      std::size_t i = 0;
      const int main = listHolding(f.at(i++), {33, 25, 71, 1, 76, 31, 15});
      ASSERT_NE(main, -1);
      mains.insert(main);
      EXPECT_TRUE(main == 25 ? inLists(f.at(i++), {66}) : inLists(f.at(i++), {123, 17, 27}));
      if (main == 33 || main == 25) {
        EXPECT_TRUE(inLists(f.at(i++), {8}));
      }
      if (main == 33) {
        EXPECT_TRUE(inLists(f.at(i++), {0}));
      }
      EXPECT_TRUE(level < 1400 ? inLists(f.at(i++), {45}) : inLists(f.at(i++), {23, 55, 7, 42}));
      EXPECT_TRUE(inLists(f.at(i++), {9, 105}));
      EXPECT_TRUE(inLists(f.at(i++), {108, 24}));
      EXPECT_EQ(i, f.size()) << "seed " << seed;
    }
  }
  EXPECT_EQ(mains.size(), 7u);
}

TEST(MenuGenerator, BreakfastOverBudgetKeepsOnlyItsFixedSteps) {
  // One portion is 75 % of the breakfast budget: under(50) and under(70) never hold.
  for (std::int16_t level : {1000, 3000}) {
    TestMenuFoods foods({.energyPer100g = mealBudget(0, level) * 3 / 4});
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      const auto f = builtMeal(foods, 0, level, seed);
      std::size_t i = 0;
      const int main = listHolding(f.at(i++), {33, 25, 71, 1, 76, 31, 15});
      ASSERT_NE(main, -1);
      EXPECT_TRUE(main == 25 ? inLists(f.at(i++), {66}) : inLists(f.at(i++), {123, 17, 27}));
      if (main == 33 || main == 25) {
        EXPECT_TRUE(inLists(f.at(i++), {8}));
      }
      if (level < 1400) {
        EXPECT_TRUE(inLists(f.at(i++), {45}));  // whatever the budget
      }
      EXPECT_TRUE(inLists(f.at(i++), {108, 24}));
      EXPECT_EQ(i, f.size()) << "seed " << seed;
    }
  }
}

TEST(MenuGenerator, LunchUnderBudgetTakesEveryStep) {
  struct Band {
    std::int16_t level;
    std::vector<int> mains;
    std::vector<int> dessert;
    std::vector<int> drink;
  };
  const Band bands[] = {
      {1000, {95, 51, 20, 39, 11, 61, 82, 48, 89, 65}, {41, 88, 7, 41, 41, 52}, {108, 24, 121}},
      {2000, {94, 49, 5, 38, 10, 58, 82, 48, 89, 65}, {41, 88, 81, 70, 13, 53}, {108, 24, 121}},
      {2500, {94, 50, 5, 38, 10, 58, 82, 48, 89, 65}, {41, 88, 81, 70, 13, 53}, {108, 24, 101}},
  };
  auto holds = [](FoodId food, const std::vector<int>& lists) {
    for (int l : lists)
      if (inLists(food, {l})) return l;
    return -1;
  };
  TestMenuFoods foods(kTinyFood);  // no servings: the balance is bread
  for (const Band& band : bands) {
    std::set<int> mains;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      const auto f = builtMeal(foods, 2, band.level, seed);
      std::size_t i = 0;
      const int main = holds(f.at(i++), band.mains);
      ASSERT_NE(main, -1) << band.level << " seed " << seed;
      mains.insert(main);
      EXPECT_TRUE(inLists(f.at(i++), {102}));
      if (main != 94 && main != 95 && main != 49 && main != 51) {
        EXPECT_TRUE(inLists(f.at(i++), {8, 30}));
      }
      EXPECT_TRUE(inLists(f.at(i++), {92, 117}));
      EXPECT_NE(holds(f.at(i++), band.dessert), -1);
      EXPECT_NE(holds(f.at(i++), band.drink), -1);
      EXPECT_EQ(i, f.size()) << band.level << " seed " << seed;
    }
    EXPECT_EQ(mains.size(), band.mains.size()) << band.level;
  }
}

TEST(MenuGenerator, LunchEndsWithMilkWhenTheDayLacksMilk) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    TestMenuFoods foods(kTinyFood);
    const auto f = builtMeal(foods, 2, 2000, seed, [&](PlainDayEditor& e) { preloadBalance(foods, e, 1); });
    EXPECT_EQ(f.back(), 0);
  }
}

TEST(MenuGenerator, DinnerStepsFollowBudgetRoomAndBalance) {
  // Under budget with room: each optional step by the day's balance.
  struct Case {
    int balance;
    std::vector<int> vegetableStep;  // after the vegetables, when under 60 %
    std::vector<int> fruitStep;      // when under 80 %
  };
  const std::int16_t level = 2500;  // band 3
  const Case cases[] = {
      {5, {72}, {7, 88, 81, 70, 13, 52}},
      {3, {86, 111}, {7, 88, 81, 70, 13, 52}},
      {4, {}, {41}},
      {1, {}, {7, 88, 81, 70, 13, 52}},
  };
  const std::initializer_list<int> mains = {5,   36, 57, 60, 20, 6,  120, 56,  85, 100,
                                            112, 84, 19, 32, 99, 98, 113, 110, 59};
  for (const Case& c : cases) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      TestMenuFoods foods(kTinyFood);
      const auto f = builtMeal(foods, 4, level, seed, [&](PlainDayEditor& e) { preloadBalance(foods, e, c.balance); });
      std::size_t i = 0;
      EXPECT_TRUE(inLists(f.at(i++), mains));
      EXPECT_TRUE(inLists(f.at(i++), {90, 77, 104, 91}));
      EXPECT_TRUE(inLists(f.at(i++), {102}));
      EXPECT_TRUE(inLists(f.at(i++), {30}));
      EXPECT_TRUE(inLists(f.at(i++), {114, 109}));
      if (!c.vegetableStep.empty()) {
        bool ok = false;
        for (int l : c.vegetableStep) ok = ok || inLists(f.at(i), {l});
        EXPECT_TRUE(ok) << "balance " << c.balance;
        ++i;
      }
      bool ok = false;
      for (int l : c.fruitStep) ok = ok || inLists(f.at(i), {l});
      EXPECT_TRUE(ok) << "balance " << c.balance;
      ++i;
      EXPECT_TRUE(inLists(f.at(i++), {108, 24, 101}));
      EXPECT_EQ(i, f.size());
    }
  }

  // Over budget: only the main dish, the starch, the vegetables and the drink.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    TestMenuFoods foods({.energyPer100g = mealBudget(4, level) * 85 / 100});
    const auto f = builtMeal(foods, 4, level, seed);
    ASSERT_EQ(f.size(), 4u) << "seed " << seed;
    EXPECT_TRUE(inLists(f[0], mains));
    EXPECT_TRUE(inLists(f[1], {90, 77, 104, 91}));
    EXPECT_TRUE(inLists(f[2], {114, 109}));
    EXPECT_TRUE(inLists(f[3], {108, 24, 101}));
  }
}

TEST(MenuGenerator, DinnerWithoutRoomSkipsRoomStepsAndSoftDrinks) {
  // 5 Calories left (no room) and foods without Calories: picks still add, but the
  // steps that need room do not run, and the drink is never a soft drink.
  TestMenuFoods foods({.energyPer100g = 0});
  foods.set(kServingsFood, {.energyPer100g = 2495});
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const auto f = builtMeal(foods, 4, 2500, seed, [](PlainDayEditor& e) { e.quietAdd(kServingsFood, 100); });
    ASSERT_EQ(f.size(), 5u);
    EXPECT_TRUE(inLists(f[2], {102}));
    EXPECT_TRUE(inLists(f[3], {114, 109}));
    EXPECT_TRUE(inLists(f[4], {108, 24, 121}));
  }
}

// Every portion has the same Calories, X: the meal's running Energy then crosses
// each step's share of the budget at a known pick. The expected steps are worked
// out by hand for each X.
struct MidBudgetCase {
  std::int32_t calories;                // X, per portion
  std::vector<std::vector<int>> steps;  // the lists of each added food, in order
};

void expectSteps(const std::vector<FoodId>& f, const std::vector<std::vector<int>>& steps, const std::string& what) {
  ASSERT_EQ(f.size(), steps.size()) << what;
  for (std::size_t i = 0; i < f.size(); ++i) {
    bool ok = false;
    for (int l : steps[i]) ok = ok || inLists(f[i], {l});
    EXPECT_TRUE(ok) << what << ": food " << f[i] << " at step " << i;
  }
}

TEST(MenuGenerator, BreakfastStepsAtTheirShareOfTheBudget) {
  // Level 3000: the budget is 600; bacon needs under 300, the fruit under 420, the
  // roll under 300.
  const std::vector<int> mains = {33, 25, 71, 1, 76, 31, 15}, side = {123, 17, 27}, fruit = {23, 55, 7, 42},
                         roll = {9, 105}, drink = {108, 24};
  struct Case {
    std::int32_t calories;
    int main;  // 33 eggs, 25 cereal, 0 any other
    std::vector<std::vector<int>> steps;
  };
  const Case cases[] = {
      {110, 33, {{33}, side, {8}, fruit, drink}},  // 330 before bacon: none
      {110, 25, {{25}, {66}, {8}, fruit, drink}},
      {110, 0, {mains, side, fruit, drink}},           // 330 before the roll: none
      {80, 33, {{33}, side, {8}, {0}, fruit, drink}},  // 240 before bacon, 400 before the roll
      {80, 25, {{25}, {66}, {8}, fruit, drink}},
      {80, 0, {mains, side, fruit, roll, drink}},  // 240 before the roll
      {150, 0, {mains, side, fruit, drink}},       // 300 before the fruit, 450 before the roll
      {220, 0, {mains, side, drink}},              // 440 before the fruit: none
  };
  for (const Case& c : cases) {
    TestMenuFoods foods({.energyPer100g = c.calories});
    int seen = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      const auto f = builtMeal(foods, 0, 3000, seed);
      const int main = listHolding(f.at(0), {33, 25});
      if (c.main != 0 ? main != c.main : main != -1) continue;
      ++seen;
      expectSteps(f, c.steps, std::to_string(c.calories) + " Calories, seed " + std::to_string(seed));
    }
    EXPECT_GT(seen, 0) << c.calories << " " << c.main;
  }
}

TEST(MenuGenerator, LunchStepsAtTheirShareOfTheBudget) {
  // Level 3000 (band 3): the budget is 900; soup needs under 270, bread under 630,
  // salad and dessert under 720. Main dish 94 (sandwiches) takes no bread.
  const std::vector<int> others = {50, 5, 38, 10, 58, 82, 48, 89, 65}, bread = {8, 30}, salad = {92, 117},
                         dessert = {41, 88, 81, 70, 13, 53}, drink = {108, 24, 101};
  struct Case {
    std::int32_t calories;
    bool sandwich;
    std::vector<std::vector<int>> steps;
  };
  const Case cases[] = {
      {250, false, {others, {102}, bread, drink}},  // 500 before the salad
      {250, true, {{94}, {102}, salad, drink}},     // 500, 750 before the dessert
      {300, false, {others, bread, salad, drink}},  // no soup at 300; 900 before the dessert
      {300, true, {{94}, salad, dessert, drink}},
  };
  for (const Case& c : cases) {
    TestMenuFoods foods({.energyPer100g = c.calories});
    int seen = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      const auto f = builtMeal(foods, 2, 3000, seed);
      if (inLists(f.at(0), {94}) != c.sandwich) continue;
      ++seen;
      expectSteps(f, c.steps, std::to_string(c.calories) + " Calories, seed " + std::to_string(seed));
    }
    EXPECT_GT(seen, 0) << c.calories;
  }
}

TEST(MenuGenerator, DinnerStepsAtTheirShareOfTheBudget) {
  // Level 3000: the budget is 1200; soup needs under 480, rolls under 600, egg
  // noodles (the day lacks bread) under 720, fruit or dessert under 960.
  const std::vector<int> mains = {5, 36, 57, 60, 20, 6, 120, 56, 85, 100, 112, 84, 19, 32, 99, 98, 113, 110, 59},
                         starch = {90, 77, 104, 91}, veg = {114, 109}, fruit = {7, 88, 81, 70, 13, 52},
                         drink = {108, 24, 101};
  const MidBudgetCase cases[] = {
      {110, {mains, starch, {102}, {30}, veg, {72}, fruit, drink}},
      {150, {mains, starch, {102}, {30}, veg, fruit, drink}},  // 750 before the noodles
      {230, {mains, starch, {102}, veg, fruit, drink}},        // 690 before the rolls
      {250, {mains, starch, {30}, veg, drink}},                // 500 before the soup, 1000 before the fruit
  };
  for (const MidBudgetCase& c : cases) {
    TestMenuFoods foods({.energyPer100g = c.calories});
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      const auto f = builtMeal(foods, 4, 3000, seed);
      expectSteps(f, c.steps, std::to_string(c.calories) + " Calories, seed " + std::to_string(seed));
    }
  }
}

TEST(MenuGenerator, DinnerChoicesByBand) {
  // Under budget, the day lacking bread: the main dish and the fruit step offer
  // band-dependent lists; over enough seeds every offered list is drawn.
  struct Band {
    std::int16_t level;
    bool steaks;             // list 6 (with steaks 55 and 56) from band 2 on, else list 4
    std::vector<int> fruit;  // the fruit step's lists
  };
  const Band bands[] = {
      {1000, false, {7, 88, 41, 45}},
      {1500, false, {7, 88, 41, 13, 52}},
      {2000, true, {7, 88, 41, 70, 13, 52}},
  };
  TestMenuFoods foods(kTinyFood);
  for (const Band& band : bands) {
    std::set<int> fruitLists;
    int steaks = 0;
    for (std::uint32_t seed = 1; seed <= 600; ++seed) {
      const auto f = builtMeal(foods, 4, band.level, seed);
      ASSERT_EQ(f.size(), 8u);
      if (f[0] == 55 || f[0] == 56) ++steaks;
      bool offered = false;
      for (int l : band.fruit) {
        if (inLists(f[6], {l})) {
          offered = true;
          fruitLists.insert(l);
        }
      }
      EXPECT_TRUE(offered) << band.level << " food " << f[6];
    }
    EXPECT_EQ(steaks > 0, band.steaks) << band.level;
    EXPECT_EQ(fruitLists, std::set<int>(band.fruit.begin(), band.fruit.end())) << band.level;
  }
}

TEST(MenuGenerator, SnackByBalance) {
  const std::vector<int> expected[6] = {{}, {17, 66, 22}, {73}, {118}, {55, 41}, {83, 28}};
  for (int b = 1; b <= 5; ++b) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      TestMenuFoods foods(kTinyFood);
      const auto f = builtMeal(foods, 3, 2000, seed, [&](PlainDayEditor& e) { preloadBalance(foods, e, b); });
      ASSERT_EQ(f.size(), 1u);
      bool ok = false;
      for (int l : expected[b]) ok = ok || inLists(f[0], {l});
      EXPECT_TRUE(ok) << "balance " << b << " food " << f[0];
    }
  }
}

// ---- Top-up ------------------------------------------------------------------

TEST(MenuGenerator, TopUpCyclesMealsByCounterOfTheLackingGroup) {
  struct Case {
    int balance;
    std::vector<int> meals;  // in the order the steps take them
    std::vector<int> lists;  // the list each step picks from
  };
  const Case cases[] = {
      {1, {2, 1, 4, 3, 2}, {67, 124, 67, 124, 67}},
      {2, {4, 2, 4}, {35, 35, 35}},
      {3, {2, 4, 2}, {116, 116, 116}},
      {4, {1, 3, 5, 4, 2, 1}, {44, 44, 44, 44, 44, 44}},
      {5, {5, 3, 1, 5}, {47, 47, 47, 47}},
  };
  for (const Case& c : cases) {
    TestMenuFoods foods(kTinyFood);  // top-up foods bring no servings: the balance stays
    CDay day;
    PlainDayEditor editor(day, foods);
    preloadBalance(foods, editor, c.balance);
    RandomGenerator rng(3);
    MenuRun run(editor, 3000, rng, foods);
    run.resetTopUp();
    for (std::size_t step = 0; step < c.meals.size(); ++step) {
      const int meal = c.meals[step];
      const int before = day.meal(meal).count();
      EXPECT_TRUE(run.topUpStep());
      ASSERT_EQ(day.meal(meal).count(), before + 1) << "balance " << c.balance << " step " << step;
      EXPECT_TRUE(inLists(day.meal(meal).entry(before).food(), {c.lists[step]}));
      EXPECT_EQ(editor.currentMeal(), meal);
    }
    std::array<std::uint16_t, 5> counters{};
    counters[static_cast<std::size_t>(c.balance - 1)] = static_cast<std::uint16_t>(c.meals.size());
    EXPECT_EQ(run.topUpCounters(), counters);
  }
}

// ---- Whole runs -----------------------------------------------------------------

// Every built-in id gets a portion, an energy density up to 8.9 Calories a gram,
// some fat and one pyramid group, varied by id.
TestMenuFoods variedFoods() {
  TestMenuFoods foods;
  for (int id = 0; id < kBuiltInFoodCount; ++id) {
    TestFood f;
    for (int b = 0; b < 4; ++b)
      f.portion[static_cast<std::size_t>(b)] = static_cast<std::uint16_t>(20 + (id * 37 + b * 61) % 250);
    f.energyPer100g = 5 + (id * 53) % 885;
    f.fatPer100g = f.energyPer100g / 25;
    f.gramsPerServing[static_cast<std::size_t>(id % 6)] = static_cast<float>(30 + id % 50);
    foods.set(static_cast<FoodId>(id), f);
  }
  return foods;
}

TEST(MenuGenerator, RunsEndWithinTheTargetBand) {
  const TestMenuFoods foods = variedFoods();
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    for (std::int16_t level : {static_cast<std::int16_t>(800 + seed * 311 % 2201), std::int16_t{0}}) {
      CDay day;
      PlainDayEditor editor(day, foods);
      RandomGenerator rng(seed);
      const MenuRunResult r = GenerateMenu(editor, level, rng, foods);
      ASSERT_FALSE(r.endedIdle) << "seed " << seed << " level " << level;
      ASSERT_GE(r.energy, r.target - 10) << "seed " << seed << " level " << level;
      ASSERT_LE(r.energy, r.target + 19) << "seed " << seed << " level " << level;
      int topUps = 0;
      for (auto n : r.topUpCounters) topUps += n;
      ASSERT_EQ(topUps, r.topUpSteps);
    }
  }
}

TEST(MenuGenerator, TopUpEndsWhenItsFoodsAddNoCalories) {
  // Foods without Calories: no pick ever brings the day closer to its target.
  TestMenuFoods foods({.energyPer100g = 0});
  CDay day;
  PlainDayEditor editor(day, foods);
  RandomGenerator rng(9);
  const MenuRunResult r = GenerateMenu(editor, 1800, rng, foods);
  EXPECT_TRUE(r.endedIdle);
  EXPECT_EQ(r.topUpSteps, kIdleTopUpLimit);
  EXPECT_EQ(r.energy, 0);

  // Only the top-up's salad greens lack Calories, while every other food brings
  // bread servings alone, so the day keeps lacking vegetables: the top-up stops
  // after its idle picks, below the target.
  TestMenuFoods bread({.portion = {10, 10, 10, 10}, .energyPer100g = 10, .gramsPerServing = {0, 0, 0, 0, 0, 30}});
  bread.set(256, {.energyPer100g = 0});  // list 116
  CDay other;
  PlainDayEditor otherEditor(other, bread);
  rng.seed(9);
  const MenuRunResult r2 = GenerateMenu(otherEditor, 1800, rng, bread);
  EXPECT_TRUE(r2.endedIdle);
  EXPECT_EQ(r2.topUpCounters[2], kIdleTopUpLimit);
  EXPECT_LT(r2.energy, 1800 - 10);
  EXPECT_GT(r2.energy, 0);
}

// A day editor that records what the run asked of it.
class RecordingEditor : public PlainDayEditor {
 public:
  using PlainDayEditor::PlainDayEditor;
  void clearDay() override {
    calls.push_back("clear");
    PlainDayEditor::clearDay();
  }
  void selectMeal(int meal) override {
    calls.push_back("meal " + std::to_string(meal));
    PlainDayEditor::selectMeal(meal);
  }
  void runStarted(std::int16_t requested, std::string_view text) override {
    calls.push_back("start " + std::to_string(requested) + " " + std::string(text));
  }
  void runFinished() override { calls.push_back("finish"); }
  std::vector<std::string> calls;
};

TEST(MenuGenerator, RunReplacesTheDayAndEndsOnBreakfast) {
  const TestMenuFoods foods = variedFoods();
  CDay fresh;
  PlainDayEditor freshEditor(fresh, foods);
  RandomGenerator rng(77);
  GenerateMenu(freshEditor, 2000, rng, foods);

  CDay day;
  day.meal(5).add(1, 100);
  day.meal(2).add(2, 50);
  RecordingEditor editor(day, foods);
  rng.seed(77);
  GenerateMenu(editor, 2000, rng, foods);
  EXPECT_EQ(day, fresh);

  ASSERT_GE(editor.calls.size(), 6u);
  EXPECT_EQ(editor.calls[0], "start 2000 Generating a 2000-calorie menu...");
  EXPECT_EQ(editor.calls[1], "clear");
  EXPECT_EQ(editor.calls[2], "meal 0");
  EXPECT_EQ(editor.calls[editor.calls.size() - 2], "meal 0");
  EXPECT_EQ(editor.calls.back(), "finish");
  EXPECT_EQ(std::count(editor.calls.begin(), editor.calls.end(), "clear"), 1);
}

TEST(MenuGenerator, MealsAreBuiltInOrderAndSnacksOnlyWithRoom) {
  // 10 Calories a portion: room all along, so every snack is built and the top-up
  // follows.
  TestMenuFoods small({.energyPer100g = 10});
  CDay day;
  RecordingEditor editor(day, small);
  RandomGenerator rng(4);
  GenerateMenu(editor, 1000, rng, small);
  const std::vector<std::string> start = {"meal 0", "meal 2", "meal 4", "meal 3", "meal 5", "meal 1"};
  ASSERT_GT(editor.calls.size(), 2 + start.size());
  EXPECT_EQ(std::vector<std::string>(editor.calls.begin() + 2, editor.calls.begin() + 8), start);

  // A first portion of the whole target: no room after breakfast, so no snack
  // and no top-up.
  TestMenuFoods big({.energyPer100g = 5000});
  CDay full;
  RecordingEditor fullEditor(full, big);
  const MenuRunResult r = GenerateMenu(fullEditor, 1000, rng, big);
  EXPECT_EQ(fullEditor.calls, (std::vector<std::string>{"start 1000 Generating a 1000-calorie menu...", "clear",
                                                        "meal 0", "meal 2", "meal 4", "meal 0", "finish"}));
  EXPECT_EQ(r.topUpSteps, 0);
  EXPECT_EQ(full.meal(2).count() + full.meal(4).count(), 0);
}

TEST(MenuGenerator, PlainEditorKeepsRunningTotals) {
  // Real foods: milk and egg rows of the built-in table.
  CDay day;
  day.meal(1).add(0, 244);
  PlainDayEditor editor(day);
  EXPECT_EQ(editor.dayTotals(), menuDayTotals(day));
  editor.selectMeal(4);
  editor.quietAdd(46, 50);
  editor.quietAdd(0, 100);
  editor.selectMeal(9);  // not a meal: the current one stays
  editor.quietAdd(46, 25);
  EXPECT_EQ(editor.currentMeal(), 4);
  EXPECT_EQ(day.meal(4).count(), 3);
  EXPECT_EQ(editor.mealTotals(4), menuMealTotals(day.meal(4)));
  EXPECT_EQ(editor.currentMealTotals(), menuMealTotals(day.meal(4)));
  EXPECT_EQ(editor.dayTotals(), menuDayTotals(day));
  editor.clearDay();
  EXPECT_EQ(editor.dayTotals(), NutrientVector{});
  EXPECT_EQ(day, CDay{});
}

}  // namespace
}  // namespace px

namespace px {
namespace {

// FNV-1a over every entry (meal, food, grams) of the day, in order.
std::uint64_t menuFingerprint(const CDay& day) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint32_t v) {
    for (int b = 0; b < 4; ++b) {
      h ^= (v >> (8 * b)) & 0xFFu;
      h *= 1099511628211ull;
    }
  };
  for (int m = 0; m < kMealCount; ++m) {
    for (int k = 0; k < day.meal(m).count(); ++k) {
      mix(static_cast<std::uint32_t>(m));
      mix(day.meal(m).entry(k).food());
      mix(day.meal(m).entry(k).amount());
    }
  }
  return h;
}

TEST(MenuGenerator, SeedsGiveTheMenusTheyHaveAlwaysGiven) {
  // The menus of these seeds and levels, as the generator made them before the day's
  // totals became exact: it still aims by its per-food whole-number values.
  struct Case {
    std::uint32_t seed;
    std::int16_t level;
    std::uint64_t fingerprint;
    std::int32_t energy;
  } const cases[] = {
      {1, 0, 0x8a1f6325eece3979ull, 1440},       {2, 800, 0x8ecedfb8ff949d9dull, 803},
      {7, 1400, 0xf2f6ebaab7cd74b2ull, 1396},    {42, 1800, 0x639e649abc23f90full, 1795},
      {1234, 2200, 0xc471edbd3539696dull, 2200}, {4000000000u, 3000, 0x8c06dd5af2f606dfull, 2998},
      {99, 1799, 0x92675fa6056efb90ull, 1799},
  };
  for (const Case& c : cases) {
    CDay day;
    PlainDayEditor editor(day);
    RandomGenerator rng(c.seed);
    const MenuRunResult r = GenerateMenu(editor, c.level, rng);
    EXPECT_EQ(menuFingerprint(day), c.fingerprint) << "seed " << c.seed << " level " << c.level;
    EXPECT_EQ(r.energy, c.energy) << "seed " << c.seed << " level " << c.level;
  }
}

}  // namespace
}  // namespace px
