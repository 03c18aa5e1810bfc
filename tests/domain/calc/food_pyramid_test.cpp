/*
 * Checks how a day's foods become servings in six pyramid groups and how the dialog model shows
 * them. The order of the groups is fixed everywhere: fats, milk, meat, vegetable, fruit, bread,
 * from 0 to 5. Servings come either from a day with its nutrient totals or straight from an array,
 * which lets the display tests choose exact values. The model turns them into fill percentages for
 * the panels and selects a group at opening; the swatch, the suggestion and the "you eat" text
 * then follow the selected group.
 */
#include "models/calc/food_pyramid_model.h"

#include <gtest/gtest.h>

#include "domain/day/day.h"
#include "domain/nutrients/nutrient_catalog.h"

namespace px {
namespace {

constexpr FoodId kMilk = 0;     // 244 g: one milk serving, 8 g of fat
constexpr FoodId kBread = 335;  // 28 g make one bread serving

using Model = PyramidDialogModel;

// Amounts below zero are skipped, not subtracted: adding -2 and -0.5 leaves those groups at 3,
// while 0.25 gives 3.25.
TEST(FoodPyramid, ServingsOperations) {
  PyramidServings s{};
  setAllServings(s, 3);
  EXPECT_EQ(s, (PyramidServings{3, 3, 3, 3, 3, 3}));
  addServings(s, {1.5f, -2.0f, 0, -0.5f, 0.25f, 10});
  EXPECT_EQ(s, (PyramidServings{4.5f, 3, 3, 3, 3.25f, 13}));
}

// Fat servings come from the total fat passed as the last argument, at 0.025 per gram, and not
// from the foods in the day. That is why an empty day with 100 g passed in still gives 2.5. Bread
// lies in two meals to show that meals are summed.
TEST(FoodPyramid, DayServingsAddMealsAndOneFatsServingPer40Grams) {
  CDay day;
  day.meal(0).add(kMilk, 244);
  day.meal(4).add(kBread, 56);
  day.meal(5).add(kBread, 0);  // one serving: the 26 g slice
  const PyramidServings s = DayServings(builtInFoodsOnly(), day, dayTotals(builtInFoodsOnly(), day)[kTotalFat]);
  EXPECT_FLOAT_EQ(s[1], 1.0f);
  EXPECT_FLOAT_EQ(s[5], 2.0f + 26.0f / 28.0f);
  EXPECT_FLOAT_EQ(s[0], static_cast<float>(dayTotals(builtInFoodsOnly(), day)[kTotalFat].toDouble() * 0.025));
  EXPECT_EQ(s[2] + s[3] + s[4], 0.0f);

  // 100 g of fat is 2.5 servings, the top of the range; 101 g is out of it.
  EXPECT_FALSE(OutOfRange(DayServings(builtInFoodsOnly(), CDay{}, ExactAmount::fromWhole(100)), 0));
  EXPECT_TRUE(OutOfRange(DayServings(builtInFoodsOnly(), CDay{}, ExactAmount::fromWhole(101)), 0));
}

// Only the group asked about may decide the answer. The other groups stay at 0 here, which is
// itself out of range for milk, and that must not matter.
TEST(FoodPyramid, OutOfRangeIncludesBothEnds) {
  for (int g = 0; g < kPyramidGroupCount; ++g) {
    const PyramidGroup& group = kPyramidGroups[static_cast<std::size_t>(g)];
    PyramidServings s{};
    for (float v : {group.low, group.high, (group.low + group.high) / 2}) {
      s[static_cast<std::size_t>(g)] = v;
      EXPECT_FALSE(OutOfRange(s, g)) << g << " " << v;
    }
    for (float v : {group.high + 0.01f, group.low - 0.01f}) {
      s[static_cast<std::size_t>(g)] = v;
      EXPECT_TRUE(OutOfRange(s, g)) << g << " " << v;
    }
  }
}

// Decimals shrink as the number grows: 12.25 keeps two, 123.456 gives 123.5 and 1234.7 gives 1235.
// Higher up the value is cut, so 9999.6 stays 9999 and never grows a digit. A whole 3 is shown
// bare, while 2.001 keeps its "2.00". Anything under 0.05 reads "0", and from there up to 0.1 it
// reads "0.1".
TEST(FoodPyramid, ShortServingsText) {
  struct Case {
    float x;
    const char* text;
  };
  for (Case c : {Case{0.0f, "0"}, Case{0.049f, "0"}, Case{0.05f, "0.1"}, Case{0.07f, "0.1"}, Case{0.1f, "0.1"},
                 Case{0.333333f, "0.33"}, Case{2.5f, "2.5"}, Case{2.345f, "2.34"}, Case{12.25f, "12.25"},
                 Case{3.0f, "3"}, Case{123.456f, "123.5"}, Case{1234.7f, "1235"}, Case{2.001f, "2.00"},
                 Case{9999.4f, "9999"}, Case{9999.6f, "9999"}, Case{12345.6f, "12345"}}) {
    EXPECT_EQ(shortServingsText(c.x), c.text) << c.x;
  }
}

// No fat at all is within the range for fats, so the search passes group 0 and stops at milk,
// where 0 is below the lower end of 2.
TEST(FoodPyramid, EmptyDaySelectsMilk) {
  const Model m(builtInFoodsOnly(), CDay{}, ExactNutrients{});
  for (int control : Model::kPanels) EXPECT_EQ(m.panel(control).floodPercent, 0) << control;
  EXPECT_EQ(m.selectedGroup(), 1);
  EXPECT_EQ(m.panel(Model::kSwatch).floodColor, RgbColor(255, 255, 255));
  EXPECT_EQ(m.controlText(Model::kSuggestionText), "2 - 3 servings");
  EXPECT_EQ(m.controlText(Model::kYouEatText), "0 servings");
}

// Milk fills 10 percent for its one serving. Fats fill 0.20374 x 5 = 1.02, cut to 1, in both of
// their panels. Milk is selected because 1 serving is still short of 2.
TEST(FoodPyramid, MilkDayFloodsTheMilkPanelAndRowOne) {
  CDay day;
  day.meal(0).add(kMilk, 244);
  const Model m(builtInFoodsOnly(), day, dayTotals(builtInFoodsOnly(), day));
  EXPECT_FLOAT_EQ(m.servings()[0], 0.20374f);  // 8.1496 g of fat / 40 g
  EXPECT_FLOAT_EQ(m.servings()[1], 1.0f);
  EXPECT_EQ(m.panel(Model::kMilkPanel).floodPercent, 10);
  EXPECT_EQ(m.panel(Model::kFatsLeft).floodPercent, 1);
  EXPECT_EQ(m.panel(Model::kFatsRight).floodPercent, 1);
  EXPECT_EQ(m.selectedGroup(), 1);
  EXPECT_EQ(m.controlText(Model::kYouEatText), "1 servings");
}

TEST(FoodPyramid, PanelFloodPercentsPerServing) {
  struct Case {
    PyramidServings s;
    int control;
    int percent;
  };
  // Percentages are cut to whole numbers: 0.29 of fruit is 2.9 and shows 2. The float nearest 3.3
  // lies just below it, so multiplying in double and then cutting would give 32, not 33. The value
  // 1e30 does not fit an int, so the limit of 100 must be applied before the conversion.
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 12}, Model::kBreadLeft, 60},  // 5 percent a serving
      {{0, 0, 0, 0, 0, 12}, Model::kBreadRight, 60},
      {{0, 0, 0, 0, 0, 25}, Model::kBreadRight, 100},  // cut from 125
      {{2.5f, 0, 0, 0, 0, 0}, Model::kFatsLeft, 12},   // 250 / 20
      {{40, 0, 0, 0, 0, 0}, Model::kFatsRight, 100},
      {{0, 0, 2.5f, 0, 0, 0}, Model::kMeatPanel, 25},  // 10 percent a serving
      {{0, 0, 0, 3.3f, 0, 0}, Model::kVegetablePanel, 33},
      {{0, 0, 0, 0, 0.29f, 0}, Model::kFruitPanel, 2},
      {{0, 0, 0, 0, 1e30f, 0}, Model::kFruitPanel, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(Model(c.s).panel(c.control).floodPercent, c.percent) << c.control;
}

// Fats and bread each have two panels, which share a colour but use the opposite flood types 2 and
// 1. A change to one of the pair has to be made to the other too.
TEST(FoodPyramid, PanelsGrowOutwardInTheirGroupsColours) {
  const Model m(PyramidServings{1, 1, 1, 1, 1, 1});
  const struct {
    int control;
    int floodType;
    std::uint32_t color;
    const char* caption;
  } expected[] = {
      {1000, 2, RgbColor(0, 0, 0), "Fats and"},    {1001, 1, RgbColor(0, 0, 0), ""},
      {1002, 2, RgbColor(255, 255, 255), "Milk"},  {1003, 1, RgbColor(255, 0, 0), ""},
      {1004, 2, RgbColor(0, 128, 0), "Vegetable"}, {1005, 1, RgbColor(255, 255, 0), ""},
      {1006, 2, RgbColor(0, 0, 255), ""},          {1008, 1, RgbColor(0, 0, 255), ""},
  };
  for (const auto& e : expected) {
    const PanelState& p = m.panel(e.control);
    EXPECT_EQ(p.floodType, e.floodType) << e.control;
    EXPECT_EQ(p.floodColor, e.color) << e.control;
    EXPECT_EQ(p.caption, e.caption) << e.control;
    EXPECT_FALSE(p.floodShowPct);
    EXPECT_EQ(p.bevelWidth, 0);
    EXPECT_EQ(p.borderWidth, 0);
  }
  const PanelState& swatch = m.panel(Model::kSwatch);
  EXPECT_EQ(swatch.floodType, 5);
  EXPECT_EQ(swatch.floodPercent, 90);
  EXPECT_EQ(swatch.bevelWidth, 2);
  EXPECT_EQ(swatch.outline, 1);
  EXPECT_FALSE(swatch.floodShowPct);
  // The number 1007 lies between the two bread panels, 1006 and 1008, but belongs to no group, so
  // a group cannot be worked out from the control number by arithmetic alone.
  EXPECT_EQ(Model::panelGroup(1007), -1);
}

TEST(FoodPyramid, FirstGroupOutOfRangeIsSelected) {
  EXPECT_EQ(Model(PyramidServings{0, 2, 2, 3, 2, 12}).selectedGroup(), 5);
  EXPECT_EQ(Model(PyramidServings{0, 2, 2, 2.9f, 1, 12}).selectedGroup(), 3);
  EXPECT_EQ(Model(PyramidServings{2.6f, 0, 0, 0, 0, 0}).selectedGroup(), 0);

  // Selecting group 0 has two possible causes: fats are out of range, or, as here, nothing is.
  const Model inRange(PyramidServings{1, 2.5f, 2, 4, 3, 8});
  EXPECT_EQ(inRange.selectedGroup(), 0);
  EXPECT_EQ(inRange.controlText(Model::kSuggestionText), "Eat sparingly.");
  EXPECT_EQ(inRange.controlText(Model::kYouEatText), "1 servings");
  EXPECT_EQ(inRange.panel(Model::kSwatch).floodColor, RgbColor(0, 0, 0));
}

TEST(FoodPyramid, ChoosingAGroupShowsItsColourSuggestionAndServings) {
  Model m(PyramidServings{0.07f, 2, 2, 3, 2.345f, 6});
  EXPECT_EQ(m.comboItems(), (std::vector<std::string>{"1 - Fats and Sweets", "2 - Milk, Yogurt and Cheese",
                                                      "3 - Meat, Poultry, Fish, Eggs", "4 - Vegetable",
                                                      "5 - Fruit, Juice", "6 - Bread, Cereal and Pasta"}));
  // The index counts from 0 while the labels count from 1, so 4 picks "5 - Fruit, Juice".
  EXPECT_EQ(m.selectGroup(4), (RefreshedControls{Model::kSwatch, Model::kSuggestionText, Model::kYouEatText}));
  EXPECT_EQ(m.selectedGroup(), 4);
  EXPECT_EQ(m.panel(Model::kSwatch).floodColor, RgbColor(255, 255, 0));
  EXPECT_EQ(m.controlText(Model::kSuggestionText), "2 - 4 servings");
  EXPECT_EQ(m.controlText(Model::kYouEatText), "2.34 servings");
  m.selectGroup(5);
  EXPECT_EQ(m.controlText(Model::kSuggestionText), "6 - 11 servings");
  m.selectGroup(0);
  EXPECT_EQ(m.controlText(Model::kYouEatText), "0.1 servings");

  // An index outside 0 to 5 gives an empty refresh list and leaves the selection where it was.
  EXPECT_TRUE(m.selectGroup(6).empty());
  EXPECT_TRUE(m.selectGroup(-1).empty());
  EXPECT_EQ(m.selectedGroup(), 0);
}

}  // namespace
}  // namespace px
