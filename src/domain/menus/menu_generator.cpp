/*
 * Builds a day's menu by drawing foods at random from numbered lists and weighing each pick
 * against the Calories still left. MenuRun holds the target, band and current meal's budget, while
 * the day and its running totals live in the editor, which is read back before each decision.
 * Control goes from run() through startMeal and a build method to pickFrom, the one place where
 * foods are added. Since the conditions look at the picks made so far, reordering picks changes
 * the menu. The day must be cleared first and a meal started before its budget is tested.
 */
#include "domain/menus/menu_generator.h"

#include "domain/analysis/food_pyramid.h"
#include "domain/menus/menu_lists.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kProgressLevelText = 95000;   // "Generating a %1-calorie menu..."
constexpr int kProgressRandomText = 95001;  // "Generating a random well-balanced menu..."

// Percentages by meal index, adding up to 100: a level of 1800 gives budgets of 360, 54, 540, 54,
// 720 and 72 Calories.
constexpr int kMealShares[kMealCount] = {20, 3, 30, 3, 40, 4};

// Lower ends of the calorie bands 1, 2 and 3.
constexpr std::int32_t kBandStarts[] = {1400, 1800, 2200};

// A random target is 1400 + R mod 200.
constexpr std::int32_t kRandomTargetBase = 1400;
constexpr int kRandomTargetSpan = 200;

// A whole food of at most this many Calories is added even when fewer remain.
constexpr std::int32_t kSmallFoodCalories = 20;
// Room means more than this many Calories remain.
constexpr std::int32_t kRoomCalories = 10;

// The meals: breakfast, snacks, lunch, dinner.
constexpr int kBreakfast = 0, kMorningSnack = 1, kLunch = 2, kAfternoonSnack = 3, kDinner = 4, kEveningSnack = 5;

// Balance results.
constexpr int kMilk = 1, kMeat = 2, kVegetables = 3, kFruit = 4, kBread = 5;

// Top-up by balance result: the meals taken in turn (by that result's counter)
// and the list to pick from; `snackList` replaces `list` in the morning and
// afternoon snacks.
struct TopUpCycle {
  std::initializer_list<int> meals;
  int list;
  int snackList;
};
// Rows stand in the order of balance results 1 to 5, because topUpStep reads row b - 1. Only the
// milk row has a different list for the two snacks.
constexpr TopUpCycle kTopUpCycles[5] = {
    {{kLunch, kMorningSnack, kDinner, kAfternoonSnack}, 67, 124},                // milk
    {{kDinner, kLunch}, 35, 35},                                                 // meat
    {{kLunch, kDinner}, 116, 116},                                               // vegetables
    {{kMorningSnack, kAfternoonSnack, kEveningSnack, kDinner, kLunch}, 44, 44},  // fruit
    {{kEveningSnack, kAfternoonSnack, kMorningSnack}, 47, 47},                   // bread
};

constexpr BuiltInFoodsOnly kNoPersonalFoods;
// Keeps a reference to kNoPersonalFoods, so that object must be declared first and live as long.
constexpr TableMenuFoods kBuiltInMenuFoods(kNoPersonalFoods);

}  // namespace

// The px:: prefix reaches the free function; without it the name would find this member, which
// would call itself forever.
std::uint16_t TableMenuFoods::menuPortion(FoodId food, int band) const { return px::menuPortion(food, band); }

NutrientVector TableMenuFoods::nutrients(FoodId food, std::uint16_t grams) const {
  return foodNutrients(foods_, food, grams);
}

PyramidServings TableMenuFoods::servings(FoodId food, std::uint16_t grams) const {
  // An amount of 0 stands for one serving, here as in the nutrient totals.
  return foodPyramidServings(foods_, food, grams != 0 ? grams : servingWeight(foods_, food));
}

const MenuFoods& builtInMenuFoods() { return kBuiltInMenuFoods; }

// Adds entry by entry instead of pooling grams, so the sums agree with those PlainDayEditor keeps
// as foods are added.
NutrientVector menuMealTotals(const CMeal& meal, const MenuFoods& foods) {
  NutrientVector total;
  for (int k = 0; k < meal.count(); ++k) total.add(foods.nutrients(meal.entry(k).food(), meal.entry(k).amount()));
  return total;
}

NutrientVector menuDayTotals(const CDay& day, const MenuFoods& foods) {
  NutrientVector total;
  for (int m = 0; m < kMealCount; ++m) total.add(menuMealTotals(day.meal(m), foods));
  return total;
}

// ---- PlainDayEditor --------------------------------------------------------

PlainDayEditor::PlainDayEditor(CDay& day, const MenuFoods& foods) : day_(day), foods_(foods) {
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day_.meal(m);
    for (int k = 0; k < meal.count(); ++k) {
      const NutrientVector n = foods_.nutrients(meal.entry(k).food(), meal.entry(k).amount());
      mealTotals_[static_cast<std::size_t>(m)].add(n);
      dayTotals_.add(n);
    }
  }
}

// The selected meal stays as it was; only entries and totals are emptied.
void PlainDayEditor::clearDay() {
  day_.clear();
  for (NutrientVector& t : mealTotals_) t.clear();
  dayTotals_.clear();
}

// A meal outside 0 to 5 is ignored and the previous one stays current, which keeps current_ a
// valid index for mealTotals_.
void PlainDayEditor::selectMeal(int meal) {
  if (meal >= 0 && meal < kMealCount) current_ = meal;
}

// Day and totals must change together here, since remaining() and under() read the totals while
// balance() reads the entries too.
void PlainDayEditor::quietAdd(FoodId food, std::uint16_t grams) {
  day_.meal(current_).add(food, grams);
  const NutrientVector n = foods_.nutrients(food, grams);
  mealTotals_[static_cast<std::size_t>(current_)].add(n);
  dayTotals_.add(n);
}

// ---- Rules -----------------------------------------------------------------

int calorieBand(std::int32_t target) {
  // Counts the band starts reached: 1800 passes 1400 and 1800 but not 2200, giving band 2.
  int band = 0;
  for (std::int32_t start : kBandStarts)
    if (target >= start) ++band;
  return band;
}

int mealSharePercent(int meal) { return kMealShares[meal]; }

// Multiplying before dividing keeps the precision: 3 percent of 1850 is 5550 / 100 = 55, where
// dividing first would give 54.
std::int32_t mealBudget(int meal, std::int32_t level) { return mealSharePercent(meal) * level / 100; }

int pyramidBalance(const PyramidServings& s) {
  const float F = s[0], M = s[1], P = s[2], V = s[3], Fr = s[4], B = s[5];
  const float h = B * 0.5f;
  // The first test that holds decides, so the order is part of the rule. Bread is lacking once any
  // of the other four groups reaches half its servings; an empty day also ends here, as 0 <= 0.
  // Past this line those four are all below h.
  if (h <= Fr || V >= h || M >= h || P >= h) return kBread;
  if (M >= V) return kVegetables;
  if (P >= Fr) return kFruit;
  if (F * 0.5f >= P) return kMeat;
  if (F * 0.5f >= M) return kMilk;
  if (V * 2.0f <= h) return kVegetables;
  if (Fr * 2.0f <= h) return kFruit;
  // For example, bread 6, fruit 2, vegetables 2.5, milk 1, meat 1 and fats 1 give h = 3, fail
  // every earlier test and stop here with meat, since 2 <= 2.
  if (P * 2.0f <= Fr) return kMeat;
  return M * 2.0f > V ? kBread : kMilk;
}

std::string menuProgressText(std::int16_t requested) {
  if (requested > 0) return formatText(str(kProgressLevelText), {wholeNumberText(requested)});
  return std::string(str(kProgressRandomText));
}

// ---- MenuRun ---------------------------------------------------------------

MenuRun::MenuRun(MenuDayEditor& editor, std::int16_t requested, RandomGenerator& random, const MenuFoods& foods)
    : editor_(editor), random_(random), foods_(foods), requested_(requested) {
  // A random number is drawn only when no level was requested. The band depends on the target, so
  // it is set after it.
  target_ = requested > 0 ? requested : kRandomTargetBase + random_.next() % kRandomTargetSpan;
  band_ = calorieBand(target_);
}

// Can fall below zero, because a small food is added whole: with 1 Calorie left, a food of 20
// leaves -19.
std::int32_t MenuRun::remaining() const { return target_ - editor_.dayTotals()[kEnergy]; }

bool MenuRun::room() const { return remaining() > kRoomCalories; }

// Only meaningful after startMeal, which matches budget_ to the selected meal. With a dinner
// budget of 720, under(50) holds below 360 Calories.
bool MenuRun::under(int percent) const { return editor_.currentMealTotals()[kEnergy] < percent * budget_ / 100; }

int MenuRun::balance() const {
  PyramidServings s{};
  const CDay& day = editor_.day();
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.meal(m);
    for (int k = 0; k < meal.count(); ++k)
      addServings(s, foods_.servings(meal.entry(k).food(), meal.entry(k).amount()));
  }
  // Fat is counted from the day's total grams, on top of the servings the foods themselves bring
  // to the fats group.
  s[0] = static_cast<float>(s[0] + editor_.dayTotals()[kTotalFat] * kFatServingsPerGram);
  return pyramidBalance(s);
}

// A number given twice is twice as likely: in {23, 55, 7, 42, 7}, list 7 has two chances in five.
// The braces must not be empty, as their size is the divisor.
int MenuRun::oneOf(std::initializer_list<int> lists) {
  return lists.begin()[static_cast<std::size_t>(random_.next()) % lists.size()];
}

void MenuRun::startMeal(int meal) {
  budget_ = mealBudget(meal, level());
  editor_.selectMeal(meal);
}

void MenuRun::pickFrom(int list) {
  const std::int32_t left = remaining();
  if (left <= 0) return;
  const std::span<const FoodId> foods = menuListFoods(list);
  if (foods.empty()) return;
  const FoodId food = foods[static_cast<std::size_t>(random_.next()) % foods.size()];
  std::uint16_t grams = foods_.menuPortion(food, band_);
  const std::int32_t energy = foods_.nutrients(food, grams)[kEnergy];
  // With 100 Calories left, 200 g holding 300 Calories is cut to 200 × 100 / 300 = 66 g. With 5
  // left, a food of 18 goes in whole.
  if (energy > left && energy > kSmallFoodCalories) {
    // grams < 2^16 and 0 < left < energy, so the cut portion is below grams.
    const auto cut = static_cast<std::int32_t>(static_cast<std::int64_t>(grams) * left / energy);
    // An amount of 0 means one whole serving to MenuFoods, so a portion cut to nothing becomes 1
    // gram.
    grams = cut == 0 ? 1 : static_cast<std::uint16_t>(cut);
  }
  editor_.quietAdd(food, grams);
}

void MenuRun::buildBreakfast() {
  const int main = oneOf({33, 25, 71, 1, 76, 31, 15});
  pickFrom(main);
  if (main == 25) {
    pickFrom(66);
  } else {
    pickFrom(oneOf({123, 17, 27}));
  }
  if (main == 33 || main == 25) pickFrom(8);
  if (main == 33 && under(50)) pickFrom(0);
  // A target below 1400 takes list 45 without looking at the meal; from 1400 the extra food
  // depends on what breakfast already holds.
  if (target_ < kBandStarts[0]) {
    pickFrom(45);
  } else if (under(70)) {
    pickFrom(oneOf({23, 55, 7, 42, 7}));
  }
  if (under(50)) pickFrom(oneOf({9, 105}));
  pickFrom(oneOf({108, 24}));
}

void MenuRun::buildLunch() {
  const int K = band_;
  const int burger = K == 3 ? 50 : (K == 2 ? 49 : 51);
  const int main = oneOf({K >= 2 ? 94 : 95, burger, K >= 2 ? 5 : 20, K >= 2 ? 38 : 39, K == 0 ? 11 : 10,
                          K == 0 ? 61 : 58, 82, 48, 89, 65});
  pickFrom(main);
  if (under(30)) pickFrom(102);
  if (under(70) && main != 94 && main != 95 && main != 49 && main != 51) pickFrom(oneOf({8, 30}));
  if (under(80)) pickFrom(oneOf({92, 117}));
  // The repeated 41 fills slots that lower bands lack: in bands 0 and 1 it has three chances in
  // six, in bands 2 and 3 one.
  if (under(80)) pickFrom(oneOf({41, 88, K >= 2 ? 81 : 7, K >= 2 ? 70 : 41, K >= 2 ? 13 : 41, K >= 2 ? 53 : 52}));
  if (balance() == kMilk && under(90)) {
    pickFrom(66);
  } else {
    pickFrom(oneOf({108, 24, K == 3 ? 101 : 121}));
  }
}

void MenuRun::buildDinner() {
  const int K = band_;
  // Settled before dinner's first pick, so room() here measures what breakfast and lunch left,
  // though the drink is offered last.
  const int drink = K >= 2 && room() ? 101 : 121;
  pickFrom(oneOf({5, 36, 57, 60, 20, K >= 2 ? 6 : 4, 120, 56, 85, 100, 112, 84, 19, 32, 99, 98, 113, 110, 59}));
  pickFrom(oneOf({90, 77, 104, 91}));
  if (under(40)) pickFrom(102);
  if (under(50) && room()) pickFrom(30);
  pickFrom(oneOf({114, 109}));
  if (under(60) && room()) {
    // Read once so both tests judge the same day; the other balance results add nothing here.
    const int b = balance();
    if (b == kBread) {
      pickFrom(72);
    } else if (b == kVegetables) {
      pickFrom(oneOf({86, 111}));
    }
  }
  if (under(80) && room()) {
    if (balance() == kFruit) {
      pickFrom(41);
    } else {
      pickFrom(oneOf({7, 88, K == 3 ? 81 : 41, K >= 2 ? 70 : 41, K >= 1 ? 13 : 41, K >= 1 ? 52 : 45}));
    }
  }
  pickFrom(oneOf({108, 24, drink}));
}

void MenuRun::buildSnack() {
  // The balance is recounted for each snack, so an earlier snack can change the next one's group.
  // The default case is bread.
  switch (balance()) {
    case kMilk:
      pickFrom(oneOf({17, 66, 22}));
      break;
    case kMeat:
      pickFrom(73);
      break;
    case kVegetables:
      pickFrom(118);
      break;
    case kFruit:
      pickFrom(oneOf({55, 41}));
      break;
    default:
      pickFrom(oneOf({83, 28}));
      break;
  }
}

bool MenuRun::topUpStep() {
  const int b = balance();
  const TopUpCycle& cycle = kTopUpCycles[b - 1];
  std::uint16_t& counter = counters_[static_cast<std::size_t>(b - 1)];
  const int meal = cycle.meals.begin()[counter % cycle.meals.size()];
  // Advances even when the pick adds nothing, so the group's next turn tries another meal. A milk
  // counter of 5 gives 5 mod 4 = 1, the morning snack.
  ++counter;
  editor_.selectMeal(meal);
  const std::int32_t before = editor_.dayTotals()[kEnergy];
  pickFrom(meal == kMorningSnack || meal == kAfternoonSnack ? cycle.snackList : cycle.list);
  return editor_.dayTotals()[kEnergy] > before;
}

MenuRunResult MenuRun::run() {
  editor_.runStarted(requested_, menuProgressText(requested_));
  editor_.clearDay();
  startMeal(kBreakfast);
  buildBreakfast();
  startMeal(kLunch);
  buildLunch();
  startMeal(kDinner);
  buildDinner();
  // When Calories run short the later snacks in this order are dropped, the morning one first.
  for (int snack : {kAfternoonSnack, kEveningSnack, kMorningSnack}) {
    if (!room()) break;
    startMeal(snack);
    buildSnack();
  }

  MenuRunResult result;
  resetTopUp();
  int idle = 0;
  // Ends because each step either raises the day's Energy towards the target or adds to idle,
  // which stops the loop at kIdleTopUpLimit.
  while (room()) {
    ++result.topUpSteps;
    if (topUpStep()) {
      idle = 0;
    } else if (++idle >= kIdleTopUpLimit) {
      result.endedIdle = true;
      break;
    }
  }

  editor_.selectMeal(kBreakfast);
  editor_.runFinished();
  result.target = target_;
  result.band = band_;
  result.energy = editor_.dayTotals()[kEnergy];
  result.topUpCounters = counters_;
  return result;
}

MenuRunResult GenerateMenu(MenuDayEditor& editor, std::int16_t requested, RandomGenerator& random,
                           const MenuFoods& foods) {
  return MenuRun(editor, requested, random, foods).run();
}

}  // namespace px
