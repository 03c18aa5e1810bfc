#include "models/trackers/single_value_tracker.h"

#include <algorithm>

#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_vector.h"
#include "models/typed_number.h"
#include "resources/string_table.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_strings.h"

namespace px {

namespace {


const SingleValueTrackerModel::Kind& weightKind() {
  static const SingleValueTrackerModel::Kind k{WeightTrackerModel::kDialog, 3,
                                               tracker_sid::kAddUserFirst,   tracker_sid::kInitialWeight,
                                               tracker_sid::kWeightTrend,    tracker_sid::kWeightDays,
                                               tracker_sid::kWeightGraph};
  return k;
}

const SingleValueTrackerModel::Kind& sugarKind() {
  static const SingleValueTrackerModel::Kind k{BloodSugarTrackerModel::kDialog, 5,
                                               tracker_sid::kAddTimeFirst,      tracker_sid::kInitialGlucose,
                                               tracker_sid::kGlucoseTrend,      tracker_sid::kGlucoseDays,
                                               tracker_sid::kGlucoseGraph};
  return k;
}

}  // namespace

SingleValueTrackerModel::SingleValueTrackerModel(const Kind& kind, TrackerKind tracker, Messenger& messenger)
    : TrackerModel(tracker, messenger), kind_(kind) {}

void SingleValueTrackerModel::afterSelection() {
  const HistoryRecord* r = currentRecord();
  if (!r) {
    putText(kValueEdit, std::string());
  } else {
    putText(kValueEdit, wholeNumberText(r->lastValue()));
    setEnabled({kClearAllButton, kDeleteLastButton, kPrintButton}, r->count() > 0);
  }
  refreshGraphData();
  refreshGraphDisplay();
}

void SingleValueTrackerModel::refreshGraphData() {
  ChartState& c = chartState();
  const HistoryRecord* r = currentRecord();
  const int n = entryCount();
  fillChartData(1);
  putText(kCountText, entryCountText(n));
  if (!r)
    c.setText("GraphTitle", "");
  else if (const int days = datedSpanDays(); n > 1 && days > 1)
    c.setText("GraphTitle", formatText(str(kind_.daysTitle), {shownName(r->name()), wholeNumberText(days)}));
  else if (n > 1)
    c.setText("GraphTitle", formatText(str(kind_.trendTitle), {shownName(r->name()), wholeNumberText(n)}));
  else
    c.setText("GraphTitle", formatText(str(kind_.singleTitle), {shownName(r->name())}));
}

void SingleValueTrackerModel::refreshGraphDisplay() {
  chartState().set("GridStyle", 1);
  chartState().setDrawMode(DrawMode::kRedraw);
}

void SingleValueTrackerModel::addValue() {
  HistoryRecord* r = currentRecord();
  if (!r) return;
  // A blood sugar typed in mmol/L ("6.1 mmol/L") is taken in mg/dl, and the field
  // shows it so. (Weights are kept in whatever unit the user keeps them.)
  if (kind() == TrackerKind::kSugar) {
    if (const std::optional<long long> converted = UnitNumberIn(text(kValueEdit), SpinNumber::Unit::kBloodSugar))
      setText(kValueEdit, std::to_string(*converted));
  }
  const TypedWhole typed = typedWholeNumber(text(kValueEdit));
  const std::int64_t v = typed.value;
  if (v < minValue() || v > maxValue()) {
    messenger().show(str(tracker_sid::kInvalidValue));
    return;
  }
  if (!r->append(static_cast<std::uint16_t>(v), now())) {
    // A record holds at most 65535 values; say so rather than drop the value quietly.
    messenger().show(str(tracker_sid::kInvalidValue));
    return;
  }
  if (r->count() == 1) setEnabled({kClearAllButton, kDeleteLastButton, kPrintButton}, true);
  refreshGraphData();
  refreshGraphDisplay();
  if (!typed.roundedFrom.empty()) messenger().show(storedRoundedText(typed));
}

void SingleValueTrackerModel::deleteLastEntry() {
  HistoryRecord* r = currentRecord();
  if (!r || r->count() == 0) return;
  r->removeLast(1);
  if (r->count() == 0) {
    putText(kValueEdit, std::string());
    setEnabled({kClearAllButton, kDeleteLastButton, kPrintButton}, false);
  } else {
    putText(kValueEdit, wholeNumberText(r->lastValue()));
  }
  refreshGraphData();
  refreshGraphDisplay();
}

void SingleValueTrackerModel::clearAll() {
  HistoryRecord* r = currentRecord();
  if (!r) return;
  r->removeAll();
  putText(kValueEdit, std::string());
  setEnabled({kClearAllButton, kDeleteLastButton, kPrintButton}, false);
  refreshGraphData();
  refreshGraphDisplay();
}

void SingleValueTrackerModel::printGraph() {
  if (!currentRecord()) return;
  chartState().set("PrintStyle", 1);
  chartState().setDrawMode(DrawMode::kPrint);
}

std::optional<PopupMenu> SingleValueTrackerModel::quickAdd() {
  const HistoryRecord* r = currentRecord();
  if (!r) {
    messenger().show(str(kind_.addFirstText));
    askFocus(kNameEdit);
    return std::nullopt;
  }
  if (r->count() == 0) {
    messenger().show(formatText(str(kind_.initialText), {shownName(r->name())}));
    askFocus(kValueEdit, /*selectAll=*/true);
    return std::nullopt;
  }
  const std::int32_t last = r->lastValue();
  const std::int32_t shown = std::max(last, kind_.quickAddHalf);
  PopupMenu menu;
  for (int k = 0; k <= 2 * kind_.quickAddHalf; ++k)
    menu.push_back({wholeNumberText(shown - kind_.quickAddHalf + k), kQuickAddCommand + k});
  return menu;
}

void SingleValueTrackerModel::chooseQuickAdd(int k) {
  const HistoryRecord* r = currentRecord();
  if (!r || r->count() == 0 || k < 0 || k > 2 * kind_.quickAddHalf) return;
  putText(kValueEdit, wholeNumberText(r->lastValue() + k - kind_.quickAddHalf));
  addValue();
}

WeightTrackerModel::WeightTrackerModel(Messenger& messenger)
    : SingleValueTrackerModel(weightKind(), TrackerKind::kWeight, messenger) {
  ChartState& c = chartState();
  c.setGraphType(GraphType::kLine);
  c.set("Labels", 3);
  c.set("YAxisStyle", 1);
  open();
}

std::vector<std::string> WeightTrackerModel::graphTypeItems() {
  return {std::string(str(tracker_sid::kGraphLine)), std::string(str(tracker_sid::kGraphBar)),
          std::string(str(tracker_sid::kGraphArea))};
}

void WeightTrackerModel::chooseGraphType(int item) {
  if (item < 0 || item >= static_cast<int>(std::size(kGraphTypes))) return;
  graphChoice_ = item;
  chartState().setGraphType(kGraphTypes[item]);
  refreshGraphDisplay();
}

std::string WeightTrackerModel::valueUnit() const { return std::string(str(tracker_sid::kWeightUnit)); }

void WeightTrackerModel::refreshGraphDisplay() {
  ChartState& c = chartState();
  c.set("GridStyle", c.graphType() == static_cast<int>(GraphType::kBar) ? 0 : 1);
  c.setDrawMode(DrawMode::kRedraw);
}

BloodSugarTrackerModel::BloodSugarTrackerModel(Messenger& messenger)
    : SingleValueTrackerModel(sugarKind(), TrackerKind::kSugar, messenger) {
  ChartState& c = chartState();
  c.set("Labels", 3);
  c.set("YAxisStyle", 1);
  c.setGraphType(GraphType::kLine);
  open();
}

}  // namespace px
