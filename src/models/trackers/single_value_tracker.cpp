/*
 * Runs the trackers that record one number per entry, body weight and blood sugar, over the
 * history of the selected user. Typed readings and quick-add choices both pass through the value
 * box and addValue(), so they are read and stored in the same way. A Kind supplies the texts and
 * the quick-add width in which the two trackers differ. After a change the chart's data and title
 * are rebuilt first, then refreshGraphDisplay() sets the grid and asks for the redraw.
 */
#include "models/trackers/single_value_tracker.h"

#include <algorithm>

#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_vector.h"
#include "resources/string_table.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_strings.h"

namespace px {

namespace {

// Built on the first call and kept until the program ends, so references to it stay valid. The 3
// is the reach of the quick-add menu to either side, which makes 2 * 3 + 1 = 7 items.
const SingleValueTrackerModel::Kind& weightKind() {
  static const SingleValueTrackerModel::Kind k{WeightTrackerModel::kDialog, 3,
                                               tracker_sid::kAddUserFirst,  tracker_sid::kInitialWeight,
                                               tracker_sid::kWeightTrend,   tracker_sid::kWeightDays,
                                               tracker_sid::kWeightGraph};
  return k;
}

// A reach of 5 gives eleven quick-add items.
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
  // The box is for the next reading: it starts empty (the readings are listed).
  putText(kValueEdit, std::string());
  // With no user selected this leaves the buttons as they are.
  if (r) setEnabled({kClearAllButton, kDeleteLastButton, kPrintButton}, r->count() > 0);
  setEnabled({kUnitList}, r && hasUnitList() && !r->anyTyped());
  refreshGraphData();
  refreshGraphDisplay();
}

// The title depends on the history: five readings over 12 days give the days title with 12, five
// without a span above one day give the trend title with 5, and one or none gives the single
// title. Without a user the title is empty.
void SingleValueTrackerModel::refreshGraphData() {
  ChartState& c = chartState();
  const HistoryRecord* r = currentRecord();
  const int n = entryCount();
  fillChartData(1);
  putText(kCountText, entryCountText(n));
  if (!r)
    c.setText(ChartText::kGraphTitle, "");
  else if (const int days = datedSpanDays(); n > 1 && days > 1)
    c.setText(ChartText::kGraphTitle, formatText(str(kind_.daysTitle), {shownName(r->name()), wholeNumberText(days)}));
  else if (n > 1)
    c.setText(ChartText::kGraphTitle, formatText(str(kind_.trendTitle), {shownName(r->name()), wholeNumberText(n)}));
  else
    c.setText(ChartText::kGraphTitle, formatText(str(kind_.singleTitle), {shownName(r->name())}));
}

void SingleValueTrackerModel::refreshGraphDisplay() {
  chartState().set(ChartProperty::kGridStyle, 1);
  chartState().setDrawMode(DrawMode::kRedraw);
}

void SingleValueTrackerModel::addValue() { (void)addEntryFromBoxes(); }

std::optional<TrackerModel::Entry> SingleValueTrackerModel::readEntryBoxes() {
  // The reading as typed is kept beside the file ("72.4 kg"), the whole number it
  // rounds to in the history's unit in the file.
  const std::optional<Reading> reading = readReading(kValueEdit);
  if (!reading) return std::nullopt;
  // The number for the file and the typed measure travel together, so the list can show 72.4 kg
  // although 72 is stored.
  return Entry{{reading->stored}, reading->typed};
}

// Prefers the reading as typed. Otherwise the stored number is written with its unit, because a
// number alone could be read in another unit when the box is read back.
void SingleValueTrackerModel::showEntryInBoxes(int entry) {
  const HistoryRecord* r = currentRecord();
  if (!r) return;
  const std::optional<Measure> typed = r->typedAt(entry);
  putText(kValueEdit,
          typed ? measureText(*typed) : wholeNumberText(r->value(entry)) + " " + std::string(unitName(storedUnit())));
}

std::vector<std::string> SingleValueTrackerModel::unitItems() const {
  std::vector<std::string> out;
  if (descriptor().reading)
    for (Unit u : unitsOf(*descriptor().reading)) out.emplace_back(unitName(u));
  return out;
}

// The index follows the order of unitsOf(), the same as in unitItems() and chooseUnit(). It is -1
// without a user, without a measured quantity, or when the stored unit is not among the units.
int SingleValueTrackerModel::unitChoice() const {
  if (!descriptor().reading || !currentRecord()) return -1;
  const std::vector<Unit> units = unitsOf(*descriptor().reading);
  for (std::size_t i = 0; i < units.size(); ++i)
    if (units[i] == storedUnit()) return static_cast<int>(i);
  return -1;
}

void SingleValueTrackerModel::chooseUnit(int item) {
  HistoryRecord* r = currentRecord();
  // Repeats the condition that disables the list, so a call made while it is disabled changes
  // nothing.
  if (!r || !hasUnitList() || r->anyTyped()) return;
  const std::vector<Unit> units = unitsOf(*descriptor().reading);
  if (item < 0 || item >= static_cast<int>(units.size())) return;
  r->setUnit(units[static_cast<std::size_t>(item)]);
  afterEntriesChanged();
}

// Unlike afterSelection() this leaves the value box alone. The buttons go by entryCount(), so they
// are switched off as well when there is nothing to delete or print.
void SingleValueTrackerModel::afterEntriesChanged() {
  const HistoryRecord* r = currentRecord();
  setEnabled({kUnitList}, r && hasUnitList() && !r->anyTyped());
  setEnabled({kClearAllButton, kDeleteLastButton, kPrintButton}, entryCount() > 0);
  refreshGraphData();
  refreshGraphDisplay();
}

void SingleValueTrackerModel::deleteLastEntry() {
  HistoryRecord* r = currentRecord();
  if (!r || r->count() == 0) return;
  r->removeLast(1);
  // Removing an entry can only take the count down to zero, so the buttons never need switching on
  // here.
  if (r->count() == 0) setEnabled({kClearAllButton, kDeleteLastButton, kPrintButton}, false);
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
  // An empty history is not checked here; the print button is disabled while there are no
  // readings.
  if (!currentRecord()) return;
  // The style is set before the draw mode, which is what asks for the printing.
  chartState().set(ChartProperty::kPrintStyle, 1);
  chartState().setDrawMode(DrawMode::kPrint);
}

// Offers numbers around the last reading, which needs a user and at least one reading; lacking
// either, it shows a message, moves the focus to the box to fill in and returns no menu. The
// command of an item is kQuickAddCommand plus its position k, the value chooseQuickAdd() expects.
// For a weight of 72 the items run from 69 to 75.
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
  PopupMenu menu;
  if (const std::optional<DecimalNumber> last = shownLastReading()) {
    for (int k = 0; k <= 2 * kind_.quickAddHalf; ++k) menu.push_back({quickAddText(*last, k), kQuickAddCommand + k});
    return menu;
  }
  const std::int32_t last = r->lastValue();
  const std::int32_t shown = std::max(last, kind_.quickAddHalf);
  for (int k = 0; k <= 2 * kind_.quickAddHalf; ++k)
    menu.push_back({wholeNumberText(shown - kind_.quickAddHalf + k), kQuickAddCommand + k});
  return menu;
}

// Gives a value just when the unit shown differs from the one stored. An empty result sends
// quickAdd() and chooseQuickAdd() to their whole-number path, so both must ask this same method to
// agree on the unit.
std::optional<DecimalNumber> SingleValueTrackerModel::shownLastReading() const {
  const HistoryRecord* r = currentRecord();
  const std::optional<Quantity> q = descriptor().reading;
  if (!r || r->count() == 0 || !q || descriptor().fileUnit == Unit::kNone) return std::nullopt;
  const Unit shown = shownUnit(*q, units());
  if (shown == storedUnit()) return std::nullopt;
  // The last reading as the list shows it: as typed in the shown unit, or
  // converted to the decimals shown.
  const Measure last =
      r->typedAt(r->count() - 1).value_or(Measure{{std::max<std::int32_t>(r->lastValue(), 0), 0}, storedUnit()});
  // A reading already in the shown unit with the right number of decimals is returned untouched,
  // which spares it a rounding.
  if (last.unit == shown && last.amount.scale == shownDecimals(*q, shown)) return last.amount;
  return convertedTo(last, shown, *q, shownDecimals(*q, shown));
}

// Works on the digits without the decimal point: with a reach of 5, a last reading of 5.4 has
// digits 54 and gives 4.9 for k = 0 and 5.9 for k = 10. A reading of 0.3 is centred on 5 instead,
// so the items run from 0.0 to 1.0.
std::string SingleValueTrackerModel::quickAddText(const DecimalNumber& last, int k) const {
  // Steps of the last decimal shown (0.1 mmol/L), none below zero.
  const std::int64_t centre = std::max<std::int64_t>(last.digits, kind_.quickAddHalf);
  return decimalText({centre - kind_.quickAddHalf + k, last.scale});
}

void SingleValueTrackerModel::chooseQuickAdd(int k) {
  const HistoryRecord* r = currentRecord();
  // Valid positions are 0 to 6 for weight and 0 to 10 for blood sugar.
  if (!r || r->count() == 0 || k < 0 || k > 2 * kind_.quickAddHalf) return;
  // A reading the file keeps in another unit than the one shown (blood sugar
  // shown in mmol/L) steps in the unit shown, which a number alone is read in.
  if (const std::optional<DecimalNumber> last = shownLastReading()) {
    putText(kValueEdit, quickAddText(*last, k));
    addValue();
    return;
  }
  // The menu's numbers are in the unit the file keeps; where a number alone is
  // taken in another, the box says which.
  std::string typed = wholeNumberText(r->lastValue() + k - kind_.quickAddHalf);
  const Unit stored = storedUnit();
  if (descriptor().fileUnit != Unit::kNone && descriptor().reading &&
      stored != shownUnit(*descriptor().reading, units()))
    typed += " " + std::string(unitName(stored));
  putText(kValueEdit, typed);
  addValue();
}

WeightTrackerModel::WeightTrackerModel(Messenger& messenger)
    : SingleValueTrackerModel(weightKind(), TrackerKind::kWeight, messenger) {
  ChartState& c = chartState();
  c.setGraphType(GraphType::kLine);
  c.set(ChartProperty::kLabels, 3);
  c.set(ChartProperty::kYAxisStyle, 1);
  // Comes last, when the chart is set up. During a base class constructor virtual calls would not
  // reach this class's overrides, so opening is left to the derived constructors.
  open();
}

// The position in this list is used as the index into kGraphTypes, so both must keep the same
// order.
std::vector<std::string> WeightTrackerModel::graphTypeItems() {
  return {std::string(str(tracker_sid::kGraphLine)), std::string(str(tracker_sid::kGraphBar)),
          std::string(str(tracker_sid::kGraphArea))};
}

void WeightTrackerModel::chooseGraphType(int item) {
  if (item < 0 || item >= static_cast<int>(std::size(kGraphTypes))) return;
  graphChoice_ = item;
  chartState().setGraphType(kGraphTypes[item]);
  // The points stay the same when the type changes, so the display alone is refreshed.
  refreshGraphDisplay();
}

void WeightTrackerModel::refreshGraphDisplay() {
  ChartState& c = chartState();
  // Bars are drawn with grid style 0, lines and areas with 1, so this has to run after the graph
  // type is set.
  c.set(ChartProperty::kGridStyle, c.graphType() == static_cast<int>(GraphType::kBar) ? 0 : 1);
  c.setDrawMode(DrawMode::kRedraw);
}

BloodSugarTrackerModel::BloodSugarTrackerModel(Messenger& messenger)
    : SingleValueTrackerModel(sugarKind(), TrackerKind::kSugar, messenger) {
  ChartState& c = chartState();
  c.set(ChartProperty::kLabels, 3);
  c.set(ChartProperty::kYAxisStyle, 1);
  c.setGraphType(GraphType::kLine);
  open();
}

}  // namespace px
