/*
 * Checks the charts made from food amounts: one nutrient over the six meals, and the split of
 * calories among protein, carbohydrate and fat. The models do not draw; they return a ChartScript,
 * an ordered list of property settings. The tests compare that order through propertiesOf, then
 * play the script into a ChartState and read back titles, legends, labels and values. The nutrient
 * graph also takes its selection from the settings when it is constructed and writes it back only
 * on confirm.
 */
#include "models/analysis_graphs.h"

#include <gtest/gtest.h>

#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

// Lists the script's property names in call order, repeats included, so a test can pin the
// sequence as well as the content. A call that carries a text property is named by that one, any
// other by its plain property.
std::vector<std::string> propertiesOf(const ChartScript& script) {
  std::vector<std::string> names;
  for (const ChartCall& c : script)
    names.emplace_back(c.textProperty ? chartTextName(*c.textProperty) : chartPropertyName(c.property));
  return names;
}

// Gives each test its own settings file and a day with a single meal, so the other five meals must
// chart as zero.
class NutrientGraphTest : public ::testing::Test {
 protected:
  NutrientGraphTest() : settings_(folder_.file("palatix.ini")) {
    meals_[0] = foodAmounts(builtInFoodsOnly(), 0, 244);  // only a breakfast
  }
  // Must stay declared before settings_: members are constructed in declaration order, and
  // settings_ is built from a path in this folder.
  testing::ScratchFolder folder_;
  SettingsStore settings_;
  std::array<ExactNutrients, kMealCount> meals_{};
};

TEST_F(NutrientGraphTest, StoredNutrientOutsideTheCatalogueOpensOnEnergy) {
  EXPECT_EQ(NutrientGraphModel(settings_, meals_).selection(), kEnergy);
  // The valid indices are 0 to 27, so 28 is the first one outside the list.
  for (int stored : {28, 1000, 65535}) {
    ASSERT_TRUE(settings_.writeInt("Vexilo", "Nutrient", stored).ok());
    EXPECT_EQ(NutrientGraphModel(settings_, meals_).selection(), kEnergy) << stored;
  }
  // Zero is a real choice, the first entry, and must not be taken for a missing value.
  ASSERT_TRUE(settings_.writeInt("Vexilo", "Nutrient", 0).ok());
  EXPECT_EQ(NutrientGraphModel(settings_, meals_).selection(), kWeight);
  EXPECT_EQ(NutrientGraphModel::listEntries().size(), 28u);
  EXPECT_EQ(NutrientGraphModel::listEntries()[27], "Alcohol");
}

TEST_F(NutrientGraphTest, OpeningShowsTheNutrientOverTheSixMeals) {
  const NutrientGraphModel model(settings_, meals_);
  const ChartScript script = model.opening();
  // The six legends and six data points follow the reset, one per meal, and DrawMode comes last so
  // that nothing is drawn half filled.
  EXPECT_EQ(propertiesOf(script),
            (std::vector<std::string>{"GraphType", "NumPoints", "GraphTitle", "DataReset", "LegendText", "LegendText",
                                      "LegendText", "LegendText", "LegendText", "LegendText", "GraphData", "GraphData",
                                      "GraphData", "GraphData", "GraphData", "GraphData", "DrawMode"}));
  ChartState chart;
  playChartScript(script, chart);
  EXPECT_EQ(chart.graphType(), 2);
  EXPECT_EQ(chart.numPoints(), 6);
  EXPECT_EQ(chart.title(), "Energy Percentage from Each Meal");
  EXPECT_EQ(chart.legends().front(), "BREAKFAST");
  EXPECT_EQ(chart.legends().back(), "SNACK - Evening");
  EXPECT_EQ(chart.value(0, 0), 150.0f);  // 149.816
  for (int m = 1; m < kMealCount; ++m) EXPECT_EQ(chart.value(0, m), 0.0f) << m;
  EXPECT_EQ(chart.drawCount(), 1);  // drawn once, when everything is in
}

// The inner block ends the first model's life without confirm, which stands for closing the window
// without OK.
TEST_F(NutrientGraphTest, SelectionRefillsAndOnlyOkStoresIt) {
  {
    NutrientGraphModel model(settings_, meals_);
    ChartState chart;
    playChartScript(model.opening(), chart);
    // This script only refills an open graph: it starts at the data reset and is played into the
    // same chart, which keeps what the opening script set up.
    const ChartScript script = model.select(kCalcium);
    EXPECT_EQ(propertiesOf(script).front(), "DataReset");
    EXPECT_EQ(propertiesOf(script).back(), "DrawMode");
    playChartScript(script, chart);
    EXPECT_EQ(chart.title(), "Calcium Percentage from Each Meal");
    // The window is titled by what it shows.
    EXPECT_EQ(model.caption(), "Nutrient Graph: Calcium by Meal");
    EXPECT_EQ(chart.value(0, 0), 291.0f);   // 1194 x 244 / 1000
    EXPECT_EQ(chart.legends().size(), 6u);  // kept by the data reset
    EXPECT_EQ(chart.drawMode(), 3);
    // Printing goes to the chart that is already filled; it sets the print style and moves the
    // draw mode from 3 to 5.
    playChartScript(NutrientGraphModel::print(), chart);
    EXPECT_EQ(chart.get(ChartProperty::kPrintStyle), 1);
    EXPECT_EQ(chart.drawMode(), 5);
  }
  EXPECT_FALSE(settings_.hasKey("Vexilo", "Nutrient"));  // closed without OK
  NutrientGraphModel model(settings_, meals_);
  // The returned script is not needed here, since confirm stores the model's selection whether or
  // not a chart was played.
  model.select(kIron);
  ASSERT_TRUE(model.confirm().ok());
  // The fallback of -1 is no nutrient index, so a missing key cannot pass for a stored one.
  EXPECT_EQ(settings_.readInt("Vexilo", "Nutrient", -1), kIron);
}

TEST(CaloricAnalysis, OneCupOfMilk) {
  const CaloricAnalysisModel model(foodAmounts(builtInFoodsOnly(), 0, 244), "food item");
  ChartState right, left;
  const ChartScript r = model.rightChart();
  // Here DrawMode comes before the graph type, style and labels, unlike the left chart, whose
  // script ends with it.
  EXPECT_EQ(propertiesOf(r),
            (std::vector<std::string>{"GraphTitle", "GraphData", "GraphData", "GraphData", "DrawMode", "GraphType",
                                      "GraphStyle", "NumPoints", "LabelText", "LabelText", "LabelText"}));
  playChartScript(r, right);
  EXPECT_EQ(right.title(), "150 calories");  // 149.816
  EXPECT_EQ(right.labels(), (std::vector<std::string>{"Protein", "Carbohydrate", "Fat"}));
  // Fat 8.1496 g × 930 / 149.816 = 50.6; protein 8.0276 × 50 / 19.398 = 20.7.
  EXPECT_EQ(right.value(0, 0), 20.0f);
  EXPECT_EQ(right.value(0, 1), 30.0f);
  // The chart holds 50 for 50.6 and 20 for 20.7, so neither share goes up to the nearest whole
  // number; with 30 for carbohydrate the slices make 100.
  EXPECT_EQ(right.value(0, 2), 50.0f);
  EXPECT_EQ(right.graphStyle(), 4);

  const ChartScript l = model.leftChart();
  EXPECT_EQ(propertiesOf(l),
            (std::vector<std::string>{"GraphTitle", "GraphType", "NumPoints", "FontUse", "FontSize", "LabelText",
                                      "LabelText", "LabelText", "GraphData", "GraphData", "GraphData", "DrawMode"}));
  playChartScript(l, left);
  EXPECT_EQ(left.title(), "Nutrients from food item");
  EXPECT_EQ(left.graphType(), 3);
  EXPECT_EQ(left.labels(), (std::vector<std::string>{"Protein", "Carbo.", "Fat"}));
  // The grams as the tables show them: 8.0276, 11.3704 and 8.1496.
  EXPECT_EQ(left.value(0, 0), 8.0f);
  EXPECT_EQ(left.value(0, 1), 11.0f);
  // Fat keeps one decimal where 11.3704 became a plain 11. 8.1 has no exact binary form, hence the
  // tolerant comparison.
  EXPECT_FLOAT_EQ(left.value(0, 2), 8.1f);
  EXPECT_EQ(left.get(ChartProperty::kFontSize), 200);
}

// With no energy the shares would divide by zero; they must come out as 0, and a NaN would fail
// these comparisons.
TEST(CaloricAnalysis, EmptyDayIsAllZeros) {
  const CaloricAnalysisModel model(ExactNutrients(), "current day");
  ChartState right, left;
  playChartScript(model.rightChart(), right);
  playChartScript(model.leftChart(), left);
  EXPECT_EQ(right.title(), "0 calories");
  EXPECT_EQ(left.title(), "Nutrients from current day");
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(right.value(0, p), 0.0f);
    EXPECT_EQ(left.value(0, p), 0.0f);
  }
}

// 40000 is above 32767, the top of a signed 16-bit integer, where it would wrap to -25536.
TEST(CaloricAnalysis, LargeTotalsReachTheChartUnwrapped) {
  ExactNutrients v;
  v[kProtein] = ExactAmount::fromWhole(40000);
  ChartState left;
  playChartScript(CaloricAnalysisModel(v, "x").leftChart(), left);
  EXPECT_EQ(left.value(0, 0), 40000.0f);
}

}  // namespace
}  // namespace px
