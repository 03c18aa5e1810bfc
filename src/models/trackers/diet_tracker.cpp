/*
 * Records the calories of saved days as groups of four values, in the order protein, carbohydrate,
 * fat and energy, and shows their average shares. recordDay totals the chosen file,
 * RecordedDietDay turns the totals into one group, and days() cuts the record back into groups for
 * AverageDietShares. The graph is filled by refreshGraph and the panels by refreshPanels, so a
 * change to the record needs both. The order of the four values is shared by recordDay, days() and
 * the graph legends.
 */
#include "models/trackers/diet_tracker.h"

#include <algorithm>
#include <filesystem>

#include "domain/day/day.h"
#include "domain/analysis/day_analysis.h"
#include "domain/day/document_file.h"
#include "domain/files/folder_listing.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "resources/string_table.h"
#include "domain/trackers/tracker_strings.h"

namespace px {

namespace {

constexpr std::uint32_t kBlue = 0xFF0000;  // 0x00BBGGRR
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kPaleBlue = 0xE6C8A0;  // a fill that both caption colours read on

// The record holds 16-bit values, so 70,000 is kept as 65,535 and a negative amount as 0 instead
// of wrapping round.
std::int64_t storable(std::int64_t v) { return std::clamp<std::int64_t>(v, 0, 0xFFFF); }

std::string daysText(int n) {
  return formatText(str(n == 1 ? tracker_sid::kOneDay : tracker_sid::kDays), {wholeNumberText(n)});
}

// Whole percent from tenths that are cut off, going up only from .7: 667 of 1000 gives 67, but 666
// gives 66. Three equal parts give 33 each, so the shares need not add up to 100. `total` must not
// be 0.
int share(std::int64_t average, std::int64_t total) {
  const std::int64_t tenths = average * 1000 / total;
  return static_cast<int>(tenths / 10 + (tenths % 10 >= 7 ? 1 : 0));
}

}  // namespace

DietDay RecordedDietDay(const ExactNutrients& dayTotals) {
  std::int64_t p = caloriesFromProtein(dayTotals).roundedWhole();
  std::int64_t c = caloriesFromCarbohydrate(dayTotals).roundedWhole();
  std::int64_t f = caloriesFromFat(dayTotals).roundedWhole();
  const std::int64_t e = dayTotals[kEnergy].roundedWhole();
  // The parts are rounded separately and can exceed the energy. A lone fat or protein part is set
  // to the energy; otherwise carbohydrate takes what the others leave: 100, 260 and 150 against
  // 500 makes it 250. When fat and protein alone reach the energy, the parts stay as they are.
  if (p + c + f > e) {
    if (p == 0 && c == 0)
      f = e;
    else if (f == 0 && c == 0)
      p = e;
    else if (f + p < e)
      c = e - f - p;
  }
  return {static_cast<std::uint16_t>(storable(p)), static_cast<std::uint16_t>(storable(c)),
          static_cast<std::uint16_t>(storable(f)), static_cast<std::uint16_t>(storable(e))};
}

DietShares AverageDietShares(const std::vector<DietDay>& days) {
  DietShares s;
  if (days.empty()) return s;
  std::int64_t p = 0, c = 0, f = 0, e = 0;
  for (const DietDay& d : days) {
    p += d.protein;
    c += d.carbohydrate;
    f += d.fat;
    e += d.energy;
  }
  const auto n = static_cast<std::int64_t>(days.size());
  // Whole division drops the fraction: energies of 2000 and 2001 average 2000.
  p /= n;
  c /= n;
  f /= n;
  e /= n;
  s.averageEnergy = static_cast<std::int32_t>(e);
  // The shares are parts of this sum, not of the energy, as the two can differ. If either is 0 the
  // shares stay at their defaults, which also keeps share() from dividing by 0.
  const std::int64_t t = p + c + f;
  if (e != 0 && t > 0) {
    s.protein = share(p, t);
    s.carbohydrate = share(c, t);
    s.fat = share(f, t);
  }
  return s;
}

DietTrackerModel::DietTrackerModel(Messenger& messenger, const FoodSource& foods, const std::string& folder)
    : TrackerModel(TrackerKind::kDiet, messenger), foods_(foods), folder_(folder) {
  ChartState& c = chartState();
  const int colors[3] = {2, 0, 12};
  for (int i = 1; i <= 3; ++i) {
    c.set(ChartProperty::kThisSet, i);
    c.set(ChartProperty::kColorData, colors[i - 1]);
  }
  c.setText(ChartText::kLegendText, str(tracker_sid::kProteinLegend));
  c.setText(ChartText::kLegendText, str(tracker_sid::kCarbohydrateLegend));
  c.setText(ChartText::kLegendText, str(tracker_sid::kFatLegend));
  c.set(ChartProperty::kGridStyle, 1);

  files_ = matchingFiles(folder_, str(sid::kDocumentWildcard));
  if (!files_.empty())
    fileChoice_ = 0;
  else
    setEnabled({kAddFileButton}, false);

  // This and the style below match graph item 0, the percentages; chooseGraph changes the style
  // for item 1.
  c.setGraphType(GraphType::kArea);
  c.set(ChartProperty::kGraphStyle, 2);
  c.set(ChartProperty::kLabels, 3);
  c.set(ChartProperty::kYAxisStyle, 1);

  // The panels show their share as a percentage once there are days; the texts
  // show the empty tracker until a user is selected rather than placeholder numbers.
  for (PanelState& p : panels_) {
    p.floodShowPct = true;
    p.floodColor = kPaleBlue;
    p.bevelWidth = 1;
    p.borderWidth = 1;
  }
  panels_[0].foreColor = kBlue;
  panels_[1].foreColor = kRed;
  panels_[2].foreColor = kBlue;
  putText(kCountText, daysText(0));
  refreshPanels();
  open();
}

void DietTrackerModel::chooseFolder(std::string folder) {
  folder_ = std::move(folder);
  files_ = matchingFiles(folder_, str(sid::kDocumentWildcard));
  ++filesRevision_;
  fileChoice_ = files_.empty() ? -1 : 0;
  // With files but no user the button keeps its state, because recordDay has no record to add to.
  if (files_.empty())
    setEnabled({kAddFileButton}, false);
  else if (collection().count() > 0)
    setEnabled({kAddFileButton}, true);
}

void DietTrackerModel::chooseFile(int index) {
  // An index outside the list becomes -1, no choice, and recordDay then adds nothing.
  fileChoice_ = index >= 0 && index < static_cast<int>(files_.size()) ? index : -1;
}

std::vector<std::string> DietTrackerModel::graphItems() {
  return {std::string(str(tracker_sid::kCaloricPercentage)), std::string(str(tracker_sid::kCaloriesFromNutrient))};
}

std::string DietTrackerModel::valueUnit() const {
  return std::string(graphChoice_ == 0 ? str(tracker_sid::kPercentUnit) : nutrientUnit(kEnergy));
}

void DietTrackerModel::chooseGraph(int item) {
  if (item < 0 || item > 1) return;
  // Set before the axes are, because valueUnit() reads it to choose between percent and the energy
  // unit.
  graphChoice_ = item;
  chartState().set(ChartProperty::kGraphStyle, item == 0 ? 2 : 0);
  chartState().setAxes({valueUnit(), chartState().axes().pointCaption});
  chartState().setDrawMode(DrawMode::kRedraw);
}

std::vector<DietDay> DietTrackerModel::days() const {
  std::vector<DietDay> out;
  const HistoryRecord* r = currentRecord();
  if (!r) return out;
  const auto& v = r->values();
  // A group short of four values at the end is left out: 10 values give two days.
  for (std::size_t i = 0; i + 4 <= v.size(); i += 4) out.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
  return out;
}

const PanelState& DietTrackerModel::panel(int control) const {
  // The panels' control numbers follow one another from kFatPanel, and a number outside them gives
  // the nearest panel.
  const int k = std::clamp(control - kFatPanel, 0, 2);
  return panels_[static_cast<std::size_t>(k)];
}

void DietTrackerModel::afterSelection() {
  refreshGraph();
  refreshPanels();
  if (currentRecord()) setEnabled({kClearAllButton, kDeleteLastButton}, entryCount() > 0);
}

void DietTrackerModel::refreshGraph() {
  // Only the first three values of each day become series; the energy is left out of the graph.
  fillChartData(3);
  putText(kCountText, daysText(entryCount()));
}

void DietTrackerModel::refreshPanels() {
  chartState().setDrawMode(DrawMode::kRedraw);
  const std::vector<DietDay> recorded = days();
  const DietShares s = AverageDietShares(recorded);
  // Without a day there is no average: the panels stay empty and the Calories
  // say so, rather than a 0 that reads as a day without food.
  const bool any = !recorded.empty();
  // The panels run fat, carbohydrate, protein, the reverse of the stored order, to match the index
  // panel() works out.
  const int shares[3] = {s.fat, s.carbohydrate, s.protein};
  for (std::size_t k = 0; k < panels_.size(); ++k) {
    panels_[k].setFloodPercent(any ? shares[k] : 0);
    panels_[k].floodShowPct = any;
    panels_[k].caption.clear();
  }
  putText(kCaloriesText, any ? formatText(str(tracker_sid::kCaloriesPerDay), {wholeNumberText(s.averageEnergy)})
                             : std::string(noDataText()));
}

std::optional<EntryTime> DietTrackerModel::dateOfFile(const std::string& name) {
  const std::filesystem::path file(name);
  const std::string stem = file.stem().string();
  // "2027-01-02" has 10 characters; a stem of another length gives no date and the file counts as
  // undated.
  if (stem.size() == 10 && file.extension() == ".vx4") return parseEntryTime(stem);
  return std::nullopt;
}

// True means the day may be recorded. An undated file is never asked about. The time of the first
// value in each group stands for the whole group, and the first entry on the same day puts the
// question, whose answer is final.
bool DietTrackerModel::alreadyRecordedAnswered(const HistoryRecord& record, const std::optional<EntryTime>& date) {
  if (!date) return true;
  const std::int64_t day = dayNumber(*date);
  for (int i = 0; i + 4 <= record.count(); i += 4) {
    const std::optional<EntryTime> at = record.addedAt(i);
    if (at && dayNumber(*at) == day)
      return messenger().show(formatText(str(tracker_sid::kDayAlreadyRecorded), {record.name(), isoDate(*date)}),
                              MessageIcon::kQuestion, AnswerSet::kYesNo) == Answer::kYes;
  }
  return true;
}

void DietTrackerModel::recordDay() {
  HistoryRecord* r = currentRecord();
  if (!r) return;
  if (fileChoice_ >= 0) {
    const std::string& name = files_[static_cast<std::size_t>(fileChoice_)];
    const std::string path = folder_.empty() ? name : (std::filesystem::path(folder_) / name).string();
    FileStatus status;
    // The totals are used only after `status` has been checked.
    const ExactNutrients totals = savedDayTotals(foods_, path, &status);
    if (!status.ok()) {
      std::error_code ec;
      // The message shows the full path, or the path as built when it cannot be made absolute.
      const auto shown = std::filesystem::absolute(path, ec);
      messenger().show(documentOpenErrorText(status.error, ec ? path : shown.lexically_normal().string()),
                       MessageIcon::kWarning);
    } else if (r->count() + 4 > kMaxTrackerCount) {
      // All four values must fit, as a partly stored day would upset the grouping. This is tested
      // before the question about a repeated day, so nobody is asked about a day that cannot be
      // added.
      messenger().show(str(tracker_sid::kInvalidValue));
    } else if (const std::optional<EntryTime> date = dateOfFile(name); !alreadyRecordedAnswered(*r, date)) {
      // The user chose not to record the same day twice.
    } else {
      // A dated day ("2027-01-02.vx4") is entered under its own date, any other file
      // under the time it was recorded.
      const DietDay d = RecordedDietDay(totals);
      const EntryTime taken = date ? *date : now();
      // The four values share one time, which alreadyRecordedAnswered relies on when it looks at
      // just the first of them.
      for (std::uint16_t v : {d.protein, d.carbohydrate, d.fat, d.energy}) r->append(v, taken);
      // Only the first day has to turn the buttons on; they stay on until the record is empty
      // again.
      if (entryCount() == 1) setEnabled({kClearAllButton, kDeleteLastButton}, true);
      refreshGraph();
    }
  }
  // Runs after a failure or a refusal too, and then shows the unchanged record.
  refreshPanels();
}

void DietTrackerModel::deleteLastEntry() {
  HistoryRecord* r = currentRecord();
  if (!r || r->count() < 4) return;
  // One day is four values, so they are removed together to keep the groups whole.
  r->removeLast(4);
  if (r->count() == 0) setEnabled({kClearAllButton, kDeleteLastButton}, false);
  refreshGraph();
  refreshPanels();
}

void DietTrackerModel::clearAll() {
  HistoryRecord* r = currentRecord();
  if (!r) return;
  // The record itself stays, now without values, so the user can go on adding days.
  r->removeAll();
  setEnabled({kClearAllButton, kDeleteLastButton}, false);
  refreshGraph();
  refreshPanels();
}

}  // namespace px
