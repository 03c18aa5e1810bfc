// The recent and frequent foods of the dated days of a folder.

#include "domain/analysis/eaten_foods.h"

#include <gtest/gtest.h>

#include <fstream>

#include "domain/core/scratch_folder.h"
#include "domain/day/document_file.h"

namespace px {
namespace {

CalendarDate date(const char* iso) { return *CalendarDate::parse(iso); }

CDay dayOf(std::initializer_list<std::pair<int, FoodId>> entries) {
  CDay day;
  for (const auto& [meal, food] : entries) day.meal(meal).add(food, 100);
  return day;
}

TEST(EatenFoods, RecentAreTheLastDistinctFoodsNewestFirst) {
  std::vector<DatedDayEntries> days = {
      {date("2026-05-01"), dayOf({{0, 10}, {0, 11}, {4, 12}})},
      {date("2026-05-03"), dayOf({{0, 11}, {2, 13}, {2, 11}})},
      {date("2026-05-02"), dayOf({})},
      {date("2026-05-09"), dayOf({{0, 99}})},  // after today: planned, not eaten
  };
  const EatenFoods eaten = eatenFoodsOf(days, date("2026-05-04"));
  // May 3rd from its last entry back (11 lunch last, then 13, then breakfast's 11), then May 1st.
  EXPECT_EQ(eaten.recent, (std::vector<FoodId>{11, 13, 12, 10}));

  // At most kRecentFoodCount.
  std::vector<DatedDayEntries> many;
  for (int k = 0; k < 40; ++k) many.push_back({date("2026-01-01").plusDays(k), dayOf({{0, static_cast<FoodId>(k)}})});
  const EatenFoods lots = eatenFoodsOf(many, date("2026-03-01"));
  ASSERT_EQ(lots.recent.size(), static_cast<std::size_t>(kRecentFoodCount));
  EXPECT_EQ(lots.recent.front(), 39);
  EXPECT_EQ(lots.recent.back(), 10);
}

TEST(EatenFoods, FrequentCountTheLast90DaysMostOftenFirst) {
  const CalendarDate today = date("2026-05-31");
  std::vector<DatedDayEntries> days = {
      {today, dayOf({{0, 5}, {0, 7}})},
      {today.plusDays(-1), dayOf({{0, 5}, {3, 6}, {3, 6}})},
      {today.plusDays(-89), dayOf({{0, 7}})},                  // the 90th day counts
      {today.plusDays(-90), dayOf({{0, 8}, {0, 8}, {0, 8}})},  // the 91st does not
  };
  const EatenFoods eaten = eatenFoodsOf(days, today);
  // 5, 6 and 7 twice each: the latest eaten first (7 and 5 today, 7 last).
  EXPECT_EQ(eaten.frequent, (std::vector<FrequentFood>{{7, 2}, {5, 2}, {6, 2}}));
  // The recent foods still reach back past the 90 days.
  EXPECT_EQ(eaten.recent, (std::vector<FoodId>{7, 5, 6, 8}));
}

TEST(EatenFoods, ReadsTheDatedDaysOfAFolderAndStepsOverDamagedOnes) {
  testing::ScratchFolder dir;
  ASSERT_TRUE(saveDayFile(dir.file("2026-05-01.vx4"), dayOf({{0, 1}, {1, 2}})).ok());
  ASSERT_TRUE(saveDayFile(dir.file("2026-05-02.vx4"), dayOf({{0, 3}})).ok());
  ASSERT_TRUE(saveDayFile(dir.file("notes.vx4"), dayOf({{0, 40}})).ok());  // no date: not a dated day
  std::ofstream(dir.file("2026-05-03.vx4"), std::ios::binary) << "damaged";
  const EatenFoods eaten = eatenFoodsIn(dir.path(), date("2026-05-03"));
  EXPECT_EQ(eaten.recent, (std::vector<FoodId>{3, 2, 1}));
  EXPECT_EQ(eaten.frequent.size(), 3u);
  EXPECT_TRUE(eatenFoodsIn(dir.file("no such folder"), date("2026-05-03")).recent.empty());
}

}  // namespace
}  // namespace px
