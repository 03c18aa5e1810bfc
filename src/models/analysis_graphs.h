#pragma once
// The two analysis graphs as the charts see them: the nutrient graph (dialog 118,
// one nutrient of the day over the six meals) and the caloric analysis (dialog
// 120, the grams of protein, carbohydrate and fat beside the split of the
// calories between them). Each step of a dialog is a ChartScript, the chart
// property assignments in the order the chart receives them; the dialog plays a
// script into its chart, and a test reads it back.
//
// Each chart is asked to draw (DrawMode 3) once its opening values are in,
// so both graphs show at once.
//
// Values reach the charts unchanged: a meal total above the 16-bit range is
// shown as it is, not wrapped to a negative number.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/chart_state.h"
#include "domain/day/day.h"
#include "domain/files/file_status.h"
#include "domain/files/setting.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

class SettingsStore;

// One property assignment: a number, or a text for a text property.
struct ChartCall {
  ChartProperty property = ChartProperty::kDataReset;  // when not a text
  double number = 0;
  std::optional<ChartText> textProperty;
  std::string text;
};
using ChartScript = std::vector<ChartCall>;

// Plays `script` into `chart`, in order.
void playChartScript(const ChartScript& script, ChartState& chart);

// ---- The nutrient graph (dialog 118; its settings section "Vexilo") ----------
class NutrientGraphModel {
 public:
  static constexpr int kDialog = 118;
  static constexpr int kCommand = 32786;
  static constexpr int kChart = 181;
  static constexpr int kList = 182;
  static constexpr int kPrintButton = 222;
  // The nutrient shown, kept on OK.
  static constexpr WholeSetting kNutrientSetting{{"Vexilo", "Nutrient"}, 1, 0, kNutrientCount - 1};

  // Reads the setting "Nutrient" of section "Vexilo" (default 1; outside 0..27, 1).
  NutrientGraphModel(SettingsStore& settings, const std::array<ExactNutrients, kMealCount>& mealTotals);

  // The long names of nutrients 0..27, the entries of list 182.
  static std::vector<std::string> listEntries();
  int selection() const { return nutrient_; }
  std::string title() const;
  // The window's caption: the nutrient shown ("Nutrient Graph: Energy by Meal").
  std::string caption() const;

  // The chart's set-up when the dialog opens.
  ChartScript opening() const;
  // List 182 changed to nutrient k.
  ChartScript select(int k);
  // "Print".
  static ChartScript print();
  // "OK": stores the nutrient shown.
  FileStatus confirm();

 private:
  void appendData(ChartScript& script) const;

  SettingsStore& settings_;
  std::array<ExactNutrients, kMealCount> meals_;
  int nutrient_ = 1;
};

// ---- The caloric analysis (dialog 120) ---------------------------------------
class CaloricAnalysisModel {
 public:
  static constexpr int kDialog = 120;
  static constexpr int kCommand = 32785;
  static constexpr int kLeftChart = 183;
  static constexpr int kRightChart = 184;

  // `v` is copied: later changes of the day do not reach an open dialog.
  CaloricAnalysisModel(const ExactNutrients& v, std::string label) : v_(v), label_(std::move(label)) {}

  // The split of the calories: protein, carbohydrate and fat percent, as a pie whose
  // slices are named after them.
  ChartScript rightChart() const;
  // The grams of protein, carbohydrate and fat, as bars.
  ChartScript leftChart() const;
  // The axes of the bars: the values in grams.
  static ChartAxes leftChartAxes();
  const std::string& label() const { return label_; }

 private:
  ExactNutrients v_;
  std::string label_;
};

}  // namespace px
