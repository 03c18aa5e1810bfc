/*
 * Turns a day's nutrient figures into lists of chart assignments, so that a dialog can play them
 * into a chart and a test can read them without one. Both models work on copies of the figures
 * they are given, so a script depends only on the model's own values. In the nutrient graph the
 * selected nutrient is the one thing that changes: opening sends the full set-up, a later
 * selection sends just what differs, and confirming writes the selection to the settings. The
 * order inside a script matters, because playback is strictly sequential.
 */
#include "models/analysis_graphs.h"

#include "domain/analysis/day_analysis.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "models/view_strings.h"
#include "resources/string_table.h"

namespace px {

namespace {

ChartCall number(ChartProperty property, double value) { return {property, value, std::nullopt, {}}; }
// The property named here is a filler: playback looks at the text property first and ignores the
// number fields when one is set.
ChartCall text(ChartText property, std::string_view value) {
  return {ChartProperty::kDataReset, 0, property, std::string(value)};
}
ChartCall draw(DrawMode mode) { return number(ChartProperty::kDrawMode, static_cast<int>(mode)); }
ChartCall graphType(GraphType type) { return number(ChartProperty::kGraphType, static_cast<int>(type)); }

}  // namespace

void playChartScript(const ChartScript& script, ChartState& chart) {
  for (const ChartCall& call : script) {
    // An empty text is still sent as a text, because the branch tests whether a text property is
    // present and not whether the string has characters.
    if (call.textProperty) {
      chart.setText(*call.textProperty, call.text);
    } else {
      chart.set(call.property, call.number);
    }
  }
}

// ---- The nutrient graph ------------------------------------------------------

NutrientGraphModel::NutrientGraphModel(SettingsStore& settings,
                                       const std::array<ExactNutrients, kMealCount>& mealTotals)
    : settings_(settings), meals_(mealTotals) {
  const int k = readWhole(settings_, kNutrientSetting);
  // A stored number outside the range falls back to the default, not to the nearest bound: with 28
  // nutrients, both 40 and -3 give nutrient 1. This keeps every later index into the meal vectors
  // valid.
  nutrient_ = k < kNutrientSetting.low || k > kNutrientSetting.high ? kNutrientSetting.fallback : k;
}

// An entry's position is its nutrient number, so the list must stay unsorted for its index to be
// passed to select() as it is.
std::vector<std::string> NutrientGraphModel::listEntries() {
  std::vector<std::string> names;
  for (int i = 0; i < kNutrientCount; ++i) names.emplace_back(nutrientLongName(i));
  return names;
}

std::string NutrientGraphModel::title() const {
  return std::string(nutrientLongName(nutrient_)) + std::string(str(vsid::kPercentageFromEachMeal));
}

std::string NutrientGraphModel::caption() const {
  return formatText(str(vsid::kNutrientGraphCaption), {std::string(nutrientLongName(nutrient_))});
}

void NutrientGraphModel::appendData(ChartScript& script) const {
  // One value per meal in meal order, the same order in which opening() sends the legend texts;
  // the two must stay in step.
  for (const ExactNutrients& meal : meals_)
    script.push_back(number(ChartProperty::kGraphData, shownAmount(nutrient_, meal[nutrient_])));
}

ChartScript NutrientGraphModel::opening() const {
  ChartScript s;
  s.push_back(graphType(GraphType::kPie));
  s.push_back(number(ChartProperty::kNumPoints, kMealCount));
  s.push_back(text(ChartText::kGraphTitle, title()));
  // Data is reset before the new values are pushed, here and in select().
  s.push_back(number(ChartProperty::kDataReset, 1));
  for (int m = 0; m < kMealCount; ++m) s.push_back(text(ChartText::kLegendText, mealName(m)));
  appendData(s);
  // A chart draws nothing before its first "DrawMode": without one the graph
  // would stay blank until another nutrient is chosen.
  s.push_back(draw(DrawMode::kDraw));
  return s;
}

ChartScript NutrientGraphModel::select(int k) {
  // An index outside the list, such as -1, leaves the selection alone and gives an empty script,
  // which changes nothing in the chart.
  if (k < 0 || k >= kNutrientCount) return {};
  // Set before the script is built, since title() and appendData() both read it.
  nutrient_ = k;
  ChartScript s;
  s.push_back(number(ChartProperty::kDataReset, 1));
  s.push_back(text(ChartText::kGraphTitle, title()));
  appendData(s);
  s.push_back(draw(DrawMode::kDraw));
  return s;
}

// Needs no model state: it prints what the chart already holds from opening() or select().
ChartScript NutrientGraphModel::print() { return {number(ChartProperty::kPrintStyle, 1), draw(DrawMode::kPrint)}; }

// A selection reaches the settings only through this call, so a dialog closed without it leaves
// the stored nutrient unchanged. The caller gets the result of the write.
FileStatus NutrientGraphModel::confirm() { return settings_.write(kNutrientSetting, nutrient_); }

// ---- The caloric analysis ------------------------------------------------------

ChartScript CaloricAnalysisModel::rightChart() const {
  ChartScript s;
  s.push_back(
      text(ChartText::kGraphTitle, nutrientAmountText(kEnergy, v_[kEnergy]) + std::string(str(vsid::kCaloriesSuffix))));
  // The three shares go in as protein, carbohydrate, fat, and the label texts below follow that
  // same order; changing one alone would put a name on the wrong slice.
  s.push_back(number(ChartProperty::kGraphData, proteinPercent(v_)));
  s.push_back(number(ChartProperty::kGraphData, carbohydratePercent(v_)));
  s.push_back(number(ChartProperty::kGraphData, fatPercent(v_)));
  s.push_back(draw(DrawMode::kDraw));
  s.push_back(graphType(GraphType::kPie));
  s.push_back(number(ChartProperty::kGraphStyle, 4));
  s.push_back(number(ChartProperty::kNumPoints, 3));
  // Each slice carries its name beside its share ("Protein 24%").
  s.push_back(text(ChartText::kLabelText, nutrientLongName(kProtein)));
  s.push_back(text(ChartText::kLabelText, nutrientLongName(kCarbohydrate)));
  s.push_back(text(ChartText::kLabelText, str(vsid::kFatLabel)));
  return s;
}

ChartAxes CaloricAnalysisModel::leftChartAxes() { return {std::string(nutrientUnit(kProtein)), {}}; }

ChartScript CaloricAnalysisModel::leftChart() const {
  ChartScript s;
  s.push_back(text(ChartText::kGraphTitle, std::string(str(vsid::kNutrientsFrom)) + label_));
  s.push_back(graphType(GraphType::kBar));
  s.push_back(number(ChartProperty::kNumPoints, 3));
  s.push_back(number(ChartProperty::kFontUse, 2));
  s.push_back(number(ChartProperty::kFontSize, 200));
  s.push_back(text(ChartText::kLabelText, str(vsid::kProteinLabel)));
  s.push_back(text(ChartText::kLabelText, str(vsid::kCarboLabel)));
  s.push_back(text(ChartText::kLabelText, str(vsid::kFatLabel)));
  // Same order as the three labels above, so each bar stands over its own name.
  for (int n : {kProtein, kCarbohydrate, kTotalFat})
    s.push_back(number(ChartProperty::kGraphData, shownAmount(n, v_[n])));
  s.push_back(draw(DrawMode::kDraw));  // drawn at all only once asked to
  return s;
}

}  // namespace px
