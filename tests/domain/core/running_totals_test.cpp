#include "domain/day/running_totals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "domain/nutrients/nutrient_catalog.h"
#include "domain/day/zan_doc.h"

namespace px {
namespace {

// The five foods of the reference table.
constexpr FoodId kMilk = 0;
constexpr FoodId kEgg = 46;
constexpr FoodId kBread = 335;
constexpr FoodId kSugar = 593;
constexpr FoodId kWine = 642;

// Every meal's running totals equal the totals computed from the meal itself, and
// the day's equal the sum of the six.
void expectInvariant(const RunningTotals& totals, const CDay& day) {
  ExactNutrients sum;
  for (int m = 0; m < kMealCount; ++m) {
    EXPECT_EQ(totals.meal(m), mealTotals(builtInFoodsOnly(), day.meal(m))) << "meal " << m;
    sum.add(totals.meal(m));
  }
  EXPECT_EQ(totals.day(), sum);
  EXPECT_EQ(totals.day(), dayTotals(builtInFoodsOnly(), day));
}

CDay sampleDay() {
  CDay day;
  day.meal(0).add(kMilk, 0);
  day.meal(0).add(kEgg, 100);
  day.meal(2).add(kBread, 56);
  day.meal(4).add(kWine, 0);
  day.meal(4).add(kSugar, 13);
  return day;
}

TEST(RunningTotals, RebuildSumsEveryEntryAndKeepsTheLastInTheFoodTotals) {
  const CDay day = sampleDay();
  CZanDoc doc;
  RunningTotals totals(builtInFoodsOnly(), &doc);
  totals.rebuild(day);
  expectInvariant(totals, day);
  EXPECT_EQ(totals.food(), foodAmounts(builtInFoodsOnly(), kSugar, 13));
  EXPECT_FALSE(doc.isModified());  // rebuilding is no edit

  // A second rebuild starts from zero.
  totals.rebuild(CDay{});
  expectInvariant(totals, CDay{});
  EXPECT_EQ(totals.food(), ExactNutrients{});
}

// Each edit, carried out on a day and told to its running totals as the window
// does, keeps the totals equal to the day's own and marks the document modified.
TEST(RunningTotals, EveryEditKeepsTheTotalsOfTheDay) {
  struct Edit {
    std::string name;
    std::function<void(CDay&, RunningTotals&)> apply;
    ExactNutrients expectedFood;  // food totals after the edit
  };
  const Edit edits[] = {
      {"add an entry to an empty meal",
       [](CDay& d, RunningTotals& t) {
         d.meal(1).add(kBread, 26);
         t.addEntry(1, kBread, 26);
       },
       foodAmounts(builtInFoodsOnly(), kBread, 26)},
      {"add one serving",
       [](CDay& d, RunningTotals& t) {
         d.meal(0).add(kMilk, 0);
         t.addEntry(0, kMilk, 0);
       },
       foodAmounts(builtInFoodsOnly(), kMilk, 244)},
      {"remove an entry",
       [](CDay& d, RunningTotals& t) {
         d.meal(0).remove(1);
         t.removeEntry(0, kEgg, 100);
       },
       foodAmounts(builtInFoodsOnly(), kEgg, 100)},
      {"change the amount of the selected entry",
       [](CDay& d, RunningTotals& t) {
         t.selectEntry(kBread, 56);
         d.meal(2).entry(0).setAmount(500);
         t.changeAmount(2, kBread, 500);
       },
       foodAmounts(builtInFoodsOnly(), kBread, 500)},
      {"paste a list",
       [](CDay& d, RunningTotals& t) {
         CMeal list;
         list.add(kWine, 0);
         list.add(kEgg, 7);
         list.add(kMilk, 3);
         for (int k = 0; k < list.count(); ++k) d.meal(3).add(list.entry(k).food(), list.entry(k).amount());
         t.addList(3, list);
       },
       foodAmounts(builtInFoodsOnly(), kSugar, 13)},
      {"clear a meal",
       [](CDay& d, RunningTotals& t) {
         d.meal(4).removeAll();
         t.clearMeal(4);
       },
       foodAmounts(builtInFoodsOnly(), kSugar, 13)},
      {"clear the day",
       [](CDay& d, RunningTotals& t) {
         d.clear();
         t.clearDay();
       },
       foodAmounts(builtInFoodsOnly(), kSugar, 13)},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    CDay day = sampleDay();
    CZanDoc doc;
    RunningTotals totals(builtInFoodsOnly(), &doc);
    totals.rebuild(day);
    edit.apply(day, totals);
    expectInvariant(totals, day);
    EXPECT_EQ(totals.food(), edit.expectedFood);
    EXPECT_TRUE(doc.isModified());
  }
}

TEST(RunningTotals, ClearingAMealLeavesTheOtherFiveInTheDay) {
  const CDay day = sampleDay();
  RunningTotals totals(builtInFoodsOnly());
  totals.rebuild(day);
  totals.clearMeal(0);
  ExactNutrients others;
  for (int m = 1; m < kMealCount; ++m) others.add(mealTotals(builtInFoodsOnly(), day.meal(m)));
  EXPECT_EQ(totals.day(), others);
  EXPECT_EQ(totals.meal(0), ExactNutrients{});
}

TEST(RunningTotals, ChangingTheAmountRemovesWhatTheFoodTotalsHold) {
  // The old entry leaves exactly what it added, so 50 g of milk changed to 100 g
  // and back gives the totals it started from.
  CDay day;
  day.meal(5).add(kMilk, 50);
  day.meal(5).add(kMilk, 50);
  RunningTotals totals(builtInFoodsOnly());
  totals.rebuild(day);
  const ExactNutrients before = totals.day();
  totals.selectEntry(kMilk, 50);
  totals.changeAmount(5, kMilk, 100);
  EXPECT_EQ(totals.day(), foodAmounts(builtInFoodsOnly(), kMilk, 150));
  totals.changeAmount(5, kMilk, 50);
  EXPECT_EQ(totals.day(), before);
  EXPECT_EQ(totals.meal(5), before);
}

TEST(RunningTotals, CurrentMealStaysWithinTheSixMeals) {
  RunningTotals totals(builtInFoodsOnly());
  EXPECT_EQ(totals.currentMeal(), 0);
  totals.setCurrentMeal(5);
  EXPECT_EQ(totals.currentMeal(), 5);
  totals.setCurrentMeal(6);
  totals.setCurrentMeal(-1);
  EXPECT_EQ(totals.currentMeal(), 5);
}

}  // namespace
}  // namespace px
