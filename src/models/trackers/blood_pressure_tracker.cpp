/*
 * Keeps blood pressure readings as pairs of values in the selected user's record, systolic before
 * diastolic, so that entry k sits at 2k and 2k + 1. A new reading passes from the boxes through
 * readBox, readBoxes and readEntryBoxes into added_. Selecting, adding, deleting and clearing each
 * settle systolic_ and diastolic_ before refreshing the graph, because the class panel and the
 * doctor line are made from those two fields.
 */
#include "models/trackers/blood_pressure_tracker.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "domain/analysis/analysis_strings.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_vector.h"
#include "resources/string_table.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_strings.h"

namespace px {

namespace {

// A box that holds an unsigned 16-bit whole number, with blanks or tabs around it;
// a fraction after its digits ("120.5", "80,4") is rounded half up.
std::optional<TypedWhole> boxNumber(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t b = 0, e = text.size();
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  std::size_t i = b;
  while (i < e && digit(text[i])) ++i;
  // At least one digit must come first, so an empty box and ".5" are both refused.
  if (i == b) return std::nullopt;
  // A separator counts only with something after it: "120." stops here with `i` short of the end
  // and is refused below, as is "120.5x".
  if (i < e && (text[i] == '.' || text[i] == ',') && i + 1 < e) {
    ++i;
    while (i < e && digit(text[i])) ++i;
  }
  if (i != e) return std::nullopt;
  TypedWhole t = typedWholeNumber(text.substr(b, e - b));
  // readBox narrows the value to 16 bits; without this bound 65,656 would arrive there as 120.
  if (t.value > 0xFFFF) return std::nullopt;
  return t;
}

}  // namespace

BloodPressureTrackerModel::BloodPressureTrackerModel(Messenger& messenger)
    : TrackerModel(TrackerKind::kPressure, messenger) {
  putText(kSystolicEdit, "0");
  putText(kDiastolicEdit, "0");
  ChartState& c = chartState();
  // The program sets no graph type here; the chart's preset is a line of each series.
  c.setGraphType(GraphType::kLine);
  c.set(ChartProperty::kLabels, 3);
  // kThisSet picks the series that the next kColorData applies to, so each pair must stay in this
  // order.
  c.set(ChartProperty::kYAxisStyle, 1);
  c.set(ChartProperty::kThisSet, 1);
  c.set(ChartProperty::kColorData, 12);
  c.set(ChartProperty::kThisSet, 2);
  c.set(ChartProperty::kColorData, 0);
  c.setText(ChartText::kLegendText, str(tracker_sid::kSystolicLegend));
  c.setText(ChartText::kLegendText, str(tracker_sid::kDiastolicLegend));
  // The count shows the empty tracker from the start rather than a placeholder
  // number; the panel names what it will show.
  putText(kCountText, entryCountText(0));
  panel_.caption = str(tracker_sid::kClassificationPlaceholder);
  // Opening comes last, when the boxes, chart and panel have their first values. The base
  // constructor has finished by now, so virtual calls reach the overrides of this class.
  open();
}

// Takes the last two values as the current reading: with 120, 80, 140, 90 stored it is 140 over
// 90. Without a user or a reading both fields become 0.
void BloodPressureTrackerModel::takeLatestReading() {
  const HistoryRecord* r = currentRecord();
  systolic_ = diastolic_ = 0;
  if (r && r->count() >= 2) {
    systolic_ = r->value(r->count() - 2);
    diastolic_ = r->value(r->count() - 1);
  }
}

std::string BloodPressureTrackerModel::valueUnit() const { return std::string(str(tracker_sid::kPressureUnit)); }

void BloodPressureTrackerModel::afterSelection() {
  if (currentRecord()) setEnabled({kClearAllButton, kDeleteLastButton, kPrintButton}, entryCount() > 0);
  takeLatestReading();
  refreshGraphData();
  refreshGraphDisplay();
}

// Uses systolic_ and diastolic_ as they stand, so the caller must bring them up to date first. The
// title gives the span in days when there are several readings over more than one day, the number
// of readings when there are several without such a span, and otherwise just the user's name.
void BloodPressureTrackerModel::refreshGraphData() {
  ChartState& c = chartState();
  const HistoryRecord* r = currentRecord();
  const int n = entryCount();
  fillChartData(2);
  if (!r)
    c.setText(ChartText::kGraphTitle, "");
  else if (const int days = datedSpanDays(); n > 1 && days > 1)
    c.setText(ChartText::kGraphTitle,
              formatText(str(tracker_sid::kPressureDays), {shownName(r->name()), wholeNumberText(days)}));
  else if (n > 1)
    c.setText(ChartText::kGraphTitle,
              formatText(str(tracker_sid::kPressureTrend), {shownName(r->name()), wholeNumberText(n)}));
  else
    c.setText(ChartText::kGraphTitle, formatText(str(tracker_sid::kPressureGraph), {shownName(r->name())}));
  putText(kCountText, entryCountText(n));
  panel_.caption = pressureClassText(PressureClass(systolic_, diastolic_));
  putText(kDoctorText, pressureDoctorText(systolic_, diastolic_));
}

void BloodPressureTrackerModel::refreshGraphDisplay() {
  chartState().set(ChartProperty::kGridStyle, 1);
  chartState().setDrawMode(DrawMode::kRedraw);
}

// `*value` is written only on success. Text that is no number and a number above `max` get
// different messages, the second naming the range.
bool BloodPressureTrackerModel::readBox(int control, std::uint16_t max, std::uint16_t* value, std::string* rounded) {
  const std::optional<TypedWhole> typed = boxNumber(text(control));
  const std::optional<std::uint16_t> v =
      typed ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(typed->value)) : std::nullopt;
  if (!v) {
    messenger().show(str(analysis_sid::kEnterInteger), MessageIcon::kWarning);
    askFocus(control, /*selectAll=*/true);
    return false;
  }
  if (*v > max) {
    messenger().show(formatText(str(analysis_sid::kEnterIntegerBetween), {"0", std::to_string(max)}),
                     MessageIcon::kWarning);
    askFocus(control, /*selectAll=*/true);
    return false;
  }
  *value = *v;
  // Both boxes may add to the same text, so a blank separates the second note from the first.
  if (rounded && !typed->roundedFrom.empty()) {
    if (!rounded->empty()) *rounded += " ";
    *rounded += storedRoundedText(*typed);
  }
  return true;
}

bool BloodPressureTrackerModel::readBoxes(std::uint16_t* systolic, std::uint16_t* diastolic, std::string* rounded) {
  // The second box is not read when the first fails. The diastolic value may then be set without
  // the systolic one, so callers use neither after a failure.
  return readBox(kDiastolicEdit, kDiastolicMax, diastolic, rounded) &&
         readBox(kSystolicEdit, kSystolicMax, systolic, rounded);
}

void BloodPressureTrackerModel::addReading() {
  if (!addEntryFromBoxes()) return;
  // The reading just added is the current one.
  systolic_ = added_.values[0];
  diastolic_ = added_.values[1];
  afterEntriesChanged();
  // Told last, when the graph and the panel already show the new reading.
  if (!rounded_.empty()) messenger().show(rounded_);
}

std::optional<TrackerModel::Entry> BloodPressureTrackerModel::readEntryBoxes() {
  std::uint16_t sys = 0, dia = 0;
  rounded_.clear();
  if (!readBoxes(&sys, &dia, &rounded_)) return std::nullopt;
  // The boxes may be filled the wrong way round: 80 and 120 are kept as 120 over 80.
  if (sys < dia) std::swap(sys, dia);
  added_ = Entry{{sys, dia}, std::nullopt};
  return added_;
}

void BloodPressureTrackerModel::showEntryInBoxes(int entry) {
  const HistoryRecord* r = currentRecord();
  if (!r) return;
  // `entry` must be an existing reading, as the position is not checked here.
  putText(kSystolicEdit, wholeNumberText(r->value(2 * entry)));
  putText(kDiastolicEdit, wholeNumberText(r->value(2 * entry + 1)));
}

std::string BloodPressureTrackerModel::noteCaption() const { return std::string(str(tracker_sid::kClassColumn)); }

std::string BloodPressureTrackerModel::entryNote(int entry) const {
  const HistoryRecord* r = currentRecord();
  // The second value of the pair must exist: with 4 values, entry 1 ends at position 3 and is
  // shown, while entry 2 would need position 5 and gives an empty text.
  if (!r || 2 * entry + 1 >= r->count()) return {};
  return pressureClassText(PressureClass(r->value(2 * entry), r->value(2 * entry + 1)));
}

std::string BloodPressureTrackerModel::pointDetail(int entry) const {
  const HistoryRecord* r = currentRecord();
  if (!r || 2 * entry + 1 >= r->count()) return {};
  const std::uint16_t sys = r->value(2 * entry), dia = r->value(2 * entry + 1);
  std::string detail = wholeNumberText(sys) + "/" + wholeNumberText(dia);
  if (std::string cls = pressureClassText(PressureClass(sys, dia)); !cls.empty()) detail += "\n" + cls;
  return detail;
}

void BloodPressureTrackerModel::afterEntriesChanged() {
  takeLatestReading();
  setEnabled({kClearAllButton, kDeleteLastButton, kPrintButton}, entryCount() > 0);
  refreshGraphData();
  refreshGraphDisplay();
}

void BloodPressureTrackerModel::deleteLastEntry() {
  HistoryRecord* r = currentRecord();
  if (!r || r->count() < 2) return;
  r->removeLast(2);
  if (r->count() == 0) setEnabled({kClearAllButton, kDeleteLastButton, kPrintButton}, false);
  // The reading before the deleted one becomes the current one, or 0 over 0 when none is left.
  takeLatestReading();
  refreshGraphData();
  refreshGraphDisplay();
}

void BloodPressureTrackerModel::clearAll() {
  HistoryRecord* r = currentRecord();
  if (!r) return;
  r->removeAll();
  setEnabled({kClearAllButton, kDeleteLastButton, kPrintButton}, false);
  systolic_ = diastolic_ = 0;
  refreshGraphData();
  refreshGraphDisplay();
}

void BloodPressureTrackerModel::printGraph() {
  if (!currentRecord()) return;
  // The print style is set before the draw mode that starts the printing.
  chartState().set(ChartProperty::kPrintStyle, 1);
  chartState().setDrawMode(DrawMode::kPrint);
}

bool BloodPressureTrackerModel::confirm() {
  // The save comes first, so a box refused afterwards keeps the dialog open without undoing it.
  // The values read are dropped, not added as a reading, and no rounding is reported.
  if (!save()) return false;
  std::uint16_t sys = 0, dia = 0;
  return readBoxes(&sys, &dia);
}

}  // namespace px
