/*
 * Drives a ChartState through named property assignments and reads back values, legends and draw
 * counters. GraphData and LegendText each fill the next slot and move on, so the order of calls
 * decides where a value lands.
 */
#include "models/chart_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace px {
namespace {

TEST(ChartState, GraphDataFillsPointsThenMovesToTheNextSeries) {
  ChartState c;
  c.set("NumSets", 2);
  c.set("NumPoints", 2);
  // With two points per set, the third value spills over into set 1, point 0.
  for (double v : {1.0, 2.0, 3.0, 4.0}) c.set("GraphData", v);
  EXPECT_EQ(c.value(0, 0), 1.0f);
  EXPECT_EQ(c.value(0, 1), 2.0f);
  EXPECT_EQ(c.value(1, 0), 3.0f);
  EXPECT_EQ(c.value(1, 1), 4.0f);
  // ThisSet and ThisPoint count from 1 while value() counts from 0, so 1 and 2 address value(0,
  // 1).
  c.set("ThisSet", 1);
  c.set("ThisPoint", 2);
  c.set("GraphData", 9);
  EXPECT_EQ(c.value(0, 1), 9.0f);
}

TEST(ChartState, DataResetKeepsTextsButRefillsFromTheStart) {
  ChartState c;
  c.set("NumPoints", 2);
  c.setText("LegendText", "BREAKFAST");
  c.setText("LegendText", "LUNCH");
  c.set("GraphData", 5);
  c.set("GraphData", 6);
  c.set("DataReset", 1);
  EXPECT_EQ(c.value(0, 0), 0.0f);
  ASSERT_EQ(c.legends().size(), 2u);
  c.set("GraphData", 7);
  EXPECT_EQ(c.value(0, 0), 7.0f);
  // The reset also rewinds the legend position, so DINNER replaces the first text and LUNCH stays.
  c.setText("LegendText", "DINNER");
  EXPECT_EQ(c.legends()[0], "DINNER");
  EXPECT_EQ(c.legends()[1], "LUNCH");
}

TEST(ChartState, DrawModeIsCountedAndUnknownPropertiesKept) {
  ChartState c;
  c.set("GraphType", 3);
  c.set("FontSize", 200);
  c.set("DrawMode", 3);
  c.set("DrawMode", 5);
  EXPECT_EQ(c.get("GraphType"), 3);
  EXPECT_EQ(c.get("FontSize"), 200);
  EXPECT_EQ(c.drawMode(), 5);
  EXPECT_EQ(c.drawCount(), 2);
}

// A misspelt property is not kept (and the test programs fail on one); the typed
// setters set what their names do.
TEST(ChartState, UnknownPropertiesAreRefusedAndTypedSettersSetTheirProperty) {
  std::vector<std::string> refused;
  // The setter hands back the previous hook, which must be reinstated before `refused`, captured
  // by reference, goes out of scope.
  UnknownChartPropertyHook strict =
      setUnknownChartPropertyHook([&](std::string_view property) { refused.emplace_back(property); });
  ChartState c;
  c.set("GrafType", 3);
  c.setText("LegendTxt", "BREAKFAST");
  // Accepted without being refused, but kept in extra().
  c.set("YAxisStyle", 1);
  setUnknownChartPropertyHook(std::move(strict));
  EXPECT_EQ(refused, (std::vector<std::string>{"GrafType", "LegendTxt"}));
  EXPECT_EQ(c.get("GrafType"), 0);
  EXPECT_TRUE(c.legends().empty());
  ASSERT_EQ(c.extra().size(), 1u);
  EXPECT_EQ(c.extra()[0].name, "YAxisStyle");

  c.setGraphType(GraphType::kArea);
  c.setDrawMode(DrawMode::kPrint);
  EXPECT_EQ(c.get("GraphType"), 8);
  EXPECT_EQ(c.drawMode(), 5);
  EXPECT_EQ(c.drawCount(), 1);
}

}  // namespace
}  // namespace px
