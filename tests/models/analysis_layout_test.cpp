#include "models/analysis_layout.h"

#include <gtest/gtest.h>

#include "domain/day/day.h"
#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

// A 1000 x 700 client area, 16-pixel lines (h = 8), 7-pixel characters (bw = 63).
const ViewMetrics kMetrics{1000, 700, 16, 7, 24, 768};

TEST(ViewLayout, ControlsSitWhereTheProportionsPutThem) {
  const ViewLayout l = computeViewLayout(kMetrics);
  EXPECT_EQ(l.mealSelector, (Rect{8, 8, 421, 32}));  // h .. W/2 - 2h - bw
  EXPECT_EQ(l.groupSelector, (Rect{508, 8, 921, 32}));
  EXPECT_EQ(l.searchField, l.groupSelector);
  EXPECT_EQ(l.mealDropHeight, 9 * 16);
  EXPECT_EQ(l.groupDropHeight, 32 * 16);
  // Lists from 2h + 1.5 lh down to H - 16 lh - 2.5 h.
  EXPECT_EQ(l.mealList, (Rect{8, 40, 421, 424}));
  EXPECT_EQ(l.foodList, (Rect{508, 40, 921, 424}));
  // The column between the lists, bw wide, h right of the meal list.
  EXPECT_EQ(l.deleteButton, (Rect{429, 40, 492, 72}));
  EXPECT_EQ(l.fatIndicator, (Rect{429, 80, 453, 104}));
  EXPECT_EQ(l.chartButton, (Rect{453, 80, 477, 104}));
  EXPECT_EQ(l.amountOkButton, (Rect{429, 392, 492, 424}));
  EXPECT_EQ(l.amountField, (Rect{429, 360, 492, 384}));
  // The column right of the food list.
  EXPECT_EQ(l.normalOrderButton, (Rect{929, 8, 953, 32}));
  EXPECT_EQ(l.reverseOrderButton, (Rect{953, 8, 977, 32}));
  EXPECT_EQ(l.globalSearchButton, l.normalOrderButton);
  EXPECT_EQ(l.localSearchButton, l.reverseOrderButton);
  EXPECT_EQ(l.eatButton, (Rect{929, 40, 992, 72}));
  EXPECT_EQ(l.sortAscendingButton, (Rect{929, 400, 953, 424}));
  EXPECT_EQ(l.sortDescendingButton, (Rect{953, 400, 977, 424}));
}

TEST(ViewLayout, IndicatorMovesUpRatherThanOverlapTheAmountFieldOnShortWindows) {
  ViewMetrics m = kMetrics;
  m.height = 16 * 16 + 20 + 40 + 120;  // lists only 120 pixels high
  m.screenHeight = 400;                // tighter gap above "Amt. OK"
  const ViewLayout l = computeViewLayout(m);
  EXPECT_EQ(l.amountField.bottom, l.amountOkButton.top - 4);
  EXPECT_EQ(l.fatIndicator.bottom, l.amountField.top);
  EXPECT_LT(l.fatIndicator.top, l.deleteButton.bottom + 8);
}

TEST(AnalysisGeometry, BoxesRowsAndCells) {
  const AnalysisGeometry g(kMetrics);  // c = (1000 - 88) / 10 = 91, T = 436
  EXPECT_EQ(g.panel(), (Rect{0, 432, 1000, 700}));
  EXPECT_EQ(g.titleBand(0), (Rect{8, 436, 99, 452}));
  EXPECT_EQ(g.titleBand(1), (Rect{107, 436, 198, 452}));
  EXPECT_EQ(g.titleBand(9), (Rect{899, 436, 990, 452}));
  EXPECT_EQ(g.bodyFrame(0), (Rect{8, 456, 99, 692}));
  // Row r from H - 15 lh + r lh; the name cell is inset on the left only.
  EXPECT_EQ(g.cell(kNameColumn, 0), (Rect{16, 460, 99, 476}));
  EXPECT_EQ(g.cell(kFoodColumn, 1), (Rect{115, 476, 190, 492}));
  EXPECT_EQ(g.cell(kDayColumn, 13), (Rect{313, 668, 388, 684}));
  // Nutrient 14 opens the right table.
  EXPECT_EQ(g.cell(kFoodColumn, 14), (Rect{610, 460, 685, 476}));
  EXPECT_EQ(g.barCell(27), (Rect{907, 669, 982, 683}));
  const auto fill = g.columnFill(kMealColumn);
  ASSERT_EQ(fill.size(), 2u);
  EXPECT_EQ(fill[0], (Rect{214, 460, 289 + 2, 684}));
  EXPECT_EQ(fill[1], (Rect{709, 460, 784, 684}));
}

TEST(AnalysisBars, RequirementBarIsCappedAtTwoThirds) {
  struct Case {
    int width;
    std::int32_t percent;
    std::int32_t bar;
  } const cases[] = {
      {75, 0, 0},      {75, 150, 37},      {300, 150, 150}, {300, 200, 200},
      {300, 250, 200}, {300, 100000, 200}, {75, -30, -7},  // a negative percentage is not raised
  };
  for (const auto& c : cases) EXPECT_EQ(requirementBarWidth(c.width, c.percent), c.bar) << c.percent;
  EXPECT_EQ(requirementPercentText(250), "250%");
  EXPECT_EQ(requirementPercentText(0), "0%");
}

TEST(AnalysisBars, CalorieSplitBarsAndTheirGrid) {
  EXPECT_EQ(calorieSplitBarLength(100, 100), 66);
  EXPECT_EQ(calorieSplitBarLength(100, 49), 32);  // 32.34
  EXPECT_EQ(calorieSplitBarLength(100, 0), 0);
  // Cell 100: spacing 6, lines at 5, 11, ..., 59, then every pixel 60..65.
  const auto lines = calorieSplitGridLines(100);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], 5);
  EXPECT_EQ(lines[9], 59);
  EXPECT_EQ(lines[10], 60);
  EXPECT_EQ(lines.back(), 65);
  EXPECT_TRUE(calorieSplitGridLines(10).empty());
}

TEST(AnalysisColors, BlueOddRowsBlackEvenRowsRedEnergy) {
  EXPECT_EQ(rowTextColor(0), kBlack);
  EXPECT_EQ(rowTextColor(3), kBlue);
  EXPECT_EQ(valueTextColor(1), kRed);
  EXPECT_EQ(rowTextColor(1), kBlue);
  EXPECT_EQ(valueTextColor(2), kBlack);
}

TEST(ScreenColor, StoredAsTheLowAndHighWordsOfTheColour) {
  testing::ScratchFolder folder;
  SettingsStore settings(folder.file("palatix.ini"));
  EXPECT_EQ(readScreenColor(settings), kLightGrey);
  ASSERT_TRUE(storeScreenColor(settings, Rgb{0, 0, 128}).ok());
  EXPECT_EQ(settings.readInt("Color", "View HW", -1), 128);
  EXPECT_EQ(settings.readInt("Color", "View LW", -1), 0);
  EXPECT_EQ(readScreenColor(settings), (Rgb{0, 0, 128}));
  EXPECT_EQ(screenColorFromWords(0x3412, 0x56), (Rgb{0x12, 0x34, 0x56}));
  const ColorWords words = wordsFromScreenColor(Rgb{0x12, 0x34, 0x56});
  EXPECT_EQ(words.low, 0x3412);
  EXPECT_EQ(words.high, 0x56);
}

}  // namespace
}  // namespace px

namespace px {
namespace {

TEST(AnalysisContent, ColumnsShowExactTotalsAndPercentagesNeverWrap) {
  // Five entries of 28 g of almonds (food 498): the day column shows what one entry
  // of 140 g shows, decimals below 10.
  CDay day;
  for (int k = 0; k < 5; ++k) day.meal(0).add(498, 28);
  AnalysisInputs in;
  in.day = dayTotals(builtInFoodsOnly(), day);
  in.meal = mealTotals(builtInFoodsOnly(), day.meal(0));
  in.requirements[kZinc] = 15;
  in.requirements[kEnergy] = 2000;
  AnalysisContent c = analysisContent(in);
  EXPECT_EQ(c.values[2][kZinc], "4.4");
  EXPECT_EQ(c.values[2][kCopper], "1.4");
  EXPECT_EQ(c.values[1][kIron], "5.2");
  EXPECT_EQ(c.values[2][kEnergy], "811");  // 579 × 1.4 = 810.6
  EXPECT_EQ(c.percent[kZinc], 29);         // 4.368 of 15 mg
  EXPECT_EQ(c.percentText[kZinc], "29%");

  // A document of 393,210 entries of 65,535 g: its Energy percentage is far beyond
  // 32 bits and is still the true figure.
  in.day[kEnergy] = ExactAmount::fromWhole(std::int64_t{393210} * 65535 * 9);
  c = analysisContent(in);
  EXPECT_EQ(c.percent[kEnergy], std::int64_t{393210} * 65535 * 9 * 100 / 2000);
  EXPECT_EQ(c.percentText[kEnergy], std::to_string(std::int64_t{393210} * 65535 * 9 * 100 / 2000) + "%");
  EXPECT_EQ(requirementBarWidth(300, c.percent[kEnergy]), 200);  // the bar stops at 200 %
}

}  // namespace
}  // namespace px

namespace px {
namespace {

TEST(AnalysisContent, AValueWithoutDataReadsNoDataAndItsBarIsMarkedPartial) {
  // Food 6 has no measured vitamin E; milk (0) has.
  AnalysisInputs in;
  in.foodShown = true;
  in.food = foodAmounts(builtInFoodsOnly(), 6, 0);
  CDay day;
  day.meal(0).add(6, 0);
  day.meal(0).add(0, 244);
  in.meal = in.day = dayTotals(builtInFoodsOnly(), day);
  in.requirements[kVitaminE] = 10;
  const AnalysisContent c = analysisContent(in);
  EXPECT_EQ(c.values[0][kVitaminE], "no data");
  EXPECT_EQ(c.values[2][kVitaminE], nutrientAmountText(kVitaminE, foodAmounts(builtInFoodsOnly(), 0, 244)[kVitaminE]));
  EXPECT_TRUE(c.partial[kVitaminE]);
  EXPECT_FALSE(c.partial[kProtein]);
  // A day of that food alone: no data there too, never 0.
  in.meal = in.day = foodAmounts(builtInFoodsOnly(), 6, 0);
  EXPECT_EQ(analysisContent(in).values[2][kVitaminE], "no data");
}

}  // namespace
}  // namespace px
