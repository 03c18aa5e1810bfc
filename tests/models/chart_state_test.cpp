/*
 * Checks a chart state that is driven one property at a time: data values arrive through repeated
 * sets of kGraphData, and a write position kept between calls decides which series and point each
 * one lands in. Legend texts advance in a similar way, draws are counted, and other settings are
 * kept for reading back. The order of the calls is therefore part of what is checked.
 */
#include "models/chart_state.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace px {
namespace {

TEST(ChartState, GraphDataFillsPointsThenMovesToTheNextSeries) {
  ChartState c;
  c.set(ChartProperty::kNumSets, 2);
  c.set(ChartProperty::kNumPoints, 2);
  for (double v : {1.0, 2.0, 3.0, 4.0}) c.set(ChartProperty::kGraphData, v);
  EXPECT_EQ(c.value(0, 0), 1.0f);
  EXPECT_EQ(c.value(0, 1), 2.0f);
  EXPECT_EQ(c.value(1, 0), 3.0f);
  EXPECT_EQ(c.value(1, 1), 4.0f);
  // kThisSet and kThisPoint count from 1 while value() counts from 0, so set 1, point 2 is
  // value(0, 1), where 9 replaces the earlier 2.
  c.set(ChartProperty::kThisSet, 1);
  c.set(ChartProperty::kThisPoint, 2);
  c.set(ChartProperty::kGraphData, 9);
  EXPECT_EQ(c.value(0, 1), 9.0f);
}

TEST(ChartState, DataResetKeepsTextsButRefillsFromTheStart) {
  ChartState c;
  c.set(ChartProperty::kNumPoints, 2);
  c.setText(ChartText::kLegendText, "BREAKFAST");
  c.setText(ChartText::kLegendText, "LUNCH");
  c.set(ChartProperty::kGraphData, 5);
  c.set(ChartProperty::kGraphData, 6);
  // The reset rewinds the legend position too: the third legend text replaces "BREAKFAST" at index
  // 0 instead of being appended.
  c.set(ChartProperty::kDataReset, 1);
  EXPECT_EQ(c.value(0, 0), 0.0f);
  ASSERT_EQ(c.legends().size(), 2u);
  c.set(ChartProperty::kGraphData, 7);
  EXPECT_EQ(c.value(0, 0), 7.0f);
  c.setText(ChartText::kLegendText, "DINNER");
  EXPECT_EQ(c.legends()[0], "DINNER");
  EXPECT_EQ(c.legends()[1], "LUNCH");
}

TEST(ChartState, DrawModeIsCountedAndUnknownPropertiesKept) {
  ChartState c;
  c.set(ChartProperty::kGraphType, 3);
  c.set(ChartProperty::kFontSize, 200);
  c.set(ChartProperty::kDrawMode, 3);
  c.set(ChartProperty::kDrawMode, 5);
  EXPECT_EQ(c.get(ChartProperty::kGraphType), 3);
  EXPECT_EQ(c.get(ChartProperty::kFontSize), 200);
  EXPECT_EQ(c.drawMode(), 5);
  EXPECT_EQ(c.drawCount(), 2);
}

// The properties the state does not read itself are kept for the chart by property;
// each property has its own name, as the command line prints it. The typed setters
// set what their names do.
TEST(ChartState, PropertiesKeptForTheChartAndTheirNames) {
  ChartState c;
  c.set(ChartProperty::kYAxisStyle, 1);
  c.set(ChartProperty::kYAxisStyle, 2);
  // Setting the property twice leaves one entry with the later value, not one entry per call.
  ASSERT_EQ(c.extra().size(), 1u);
  EXPECT_EQ(c.extra()[0].property, ChartProperty::kYAxisStyle);
  EXPECT_EQ(c.get(ChartProperty::kYAxisStyle), 2);
  EXPECT_EQ(c.get(ChartProperty::kGraphData), 0);  // a value, not a setting

  std::set<std::string_view> names;
  // The set drops duplicates, so a shared name would lower the count. The loop relies on kFontSize
  // being the last property; one added after it would not be covered.
  for (int k = 0; k <= static_cast<int>(ChartProperty::kFontSize); ++k)
    names.insert(chartPropertyName(static_cast<ChartProperty>(k)));
  for (ChartText t : {ChartText::kLabelText, ChartText::kLegendText, ChartText::kGraphTitle})
    names.insert(chartTextName(t));
  EXPECT_EQ(names.size(), 19u);
  EXPECT_EQ(chartPropertyName(ChartProperty::kYAxisStyle), "YAxisStyle");
  EXPECT_EQ(chartTextName(ChartText::kLegendText), "LegendText");
  EXPECT_EQ(panelPropertyName(PanelProperty::kFloodShowPct), "FloodShowPct");

  c.setGraphType(GraphType::kArea);
  c.setDrawMode(DrawMode::kPrint);
  EXPECT_EQ(c.get(ChartProperty::kGraphType), 8);
  EXPECT_EQ(c.drawMode(), 5);
  EXPECT_EQ(c.drawCount(), 1);
}

}  // namespace
}  // namespace px
