/*
 * Keeps a person's laboratory results in step between a file, a list, a set of edit boxes and a
 * chart. Adding, deleting and importing all go through change(), which has an edit applied to the
 * file's list, takes over the list that comes back and redraws. The listed rows and the selected
 * row both rest on shown(), so a row number has meaning just for the current test choice and
 * results. Once loading has failed, change() refuses edits for as long as the object lives.
 */
#include "models/trackers/lab_results_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "domain/base/messenger.h"
#include "domain/files/atomic_file.h"
#include "domain/files/file_messages.h"
#include "domain/trackers/tracker_strings.h"
#include "resources/string_table.h"

namespace px {

namespace {

std::string s(int id) { return std::string(str(id)); }

// Gives the slot in texts_ for an edit box: test, value, unit, low and high are 0 to 4, the order
// in which add() hands them to readLabInput(). Other controls give -1, the date box among them,
// since its value is held in taken_.
int boxIndex(int box) {
  switch (box) {
    case LabResultsModel::kTestEdit:
      return 0;
    case LabResultsModel::kValueEdit:
      return 1;
    case LabResultsModel::kUnitEdit:
      return 2;
    case LabResultsModel::kLowEdit:
      return 3;
    case LabResultsModel::kHighEdit:
      return 4;
    default:
      return -1;
  }
}

// Cuts the ISO text after the minutes and puts a space at position 10, so 2026-03-02T08:30:00 is
// listed as 2026-03-02 08:30.
std::string takenText(const EntryTime& t) { return isoText(t).substr(0, 16).replace(10, 1, " "); }

}  // namespace

EntryTime LabResultsModel::now() { return localTimeNow(); }

LabResultsModel::LabResultsModel(Messenger& messenger, std::string folder)
    : messenger_(messenger),
      path_((folder.empty() ? std::string(".") : folder) + "/" +
            std::string(trackerDescriptor(TrackerKind::kLab).file)) {
  taken_ = now();
  LabReadResult fault;
  const FileStatus read = loadLabResults(path_, results_, &fault);
  // A file that cannot be read counts as damaged just like one with a bad line, so no later edit
  // writes over it. If fault.ok still holds, no line was at fault and the read error is shown
  // instead.
  if (!read.ok()) {
    damaged_ = true;
    results_.clear();
    messenger_.show(
        fault.ok ? documentOpenErrorText(read.error, path_)
                 : formatText(str(tracker_sid::kLabDamaged), {std::string(trackerDescriptor(TrackerKind::kLab).file),
                                                              std::to_string(fault.line), fault.message}),
        MessageIcon::kWarning);
  }
  chart_.setGraphType(GraphType::kLine);
  refresh();
}

std::vector<std::string> LabResultsModel::testChoices() const {
  std::vector<std::string> tests{s(tracker_sid::kLabAllTests)};
  // The search skips the first entry, so a test that happens to be named like the "All tests"
  // caption still gets its own entry.
  for (const LabResult& r : results_)
    if (std::find(tests.begin() + 1, tests.end(), r.test) == tests.end()) tests.push_back(r.test);
  return tests;
}

void LabResultsModel::chooseTest(int index) {
  // The list has at least the "All tests" entry, so the upper bound is never below 0; with three
  // tests, -1 becomes 0 and 9 becomes 3.
  chosenTest_ = std::clamp(index, 0, static_cast<int>(testChoices().size()) - 1);
  // A row number from the former list would point at another result in the new one.
  selected_ = -1;
  refresh();
}

// The pointers lead into results_ and hold until change() replaces it, so fetch them anew after an
// edit. Positions here are the row numbers that selectRow() and deleteSelected() use.
std::vector<const LabResult*> LabResultsModel::shown() const {
  const std::vector<std::string> tests = testChoices();
  std::vector<const LabResult*> out;
  for (const LabResult& r : results_)
    if (chosenTest_ == 0 || r.test == tests[static_cast<std::size_t>(chosenTest_)]) out.push_back(&r);
  return out;
}

std::vector<LabResultsModel::Row> LabResultsModel::rows() const {
  std::vector<Row> out;
  for (const LabResult* r : shown())
    out.push_back({takenText(r->taken), r->test, decimalText(r->value) + " " + r->unit, labRangeText(*r),
                   labFlagText(labFlagOf(*r))});
  return out;
}

std::vector<std::string> LabResultsModel::columnCaptions() {
  return {s(tracker_sid::kTakenColumn), s(tracker_sid::kLabTestColumn), s(tracker_sid::kReadingColumn),
          s(tracker_sid::kLabRangeColumn), s(tracker_sid::kLabFlagColumn)};
}

void LabResultsModel::selectRow(int row) {
  const std::vector<const LabResult*> list = shown();
  // A row outside the list clears the selection but leaves the boxes as they are, so text being
  // typed is kept.
  selected_ = row >= 0 && row < static_cast<int>(list.size()) ? row : -1;
  if (selected_ < 0) return refresh();
  const LabResult& r = *list[static_cast<std::size_t>(selected_)];
  texts_[0] = r.test;
  texts_[1] = decimalText(r.value);
  texts_[2] = r.unit;
  texts_[3] = r.low ? decimalText(*r.low) : std::string();
  texts_[4] = r.high ? decimalText(*r.high) : std::string();
  taken_ = r.taken;
  refresh();
}

std::string LabResultsModel::text(int box) const {
  const int k = boxIndex(box);
  return k < 0 ? std::string() : texts_[k];
}

void LabResultsModel::setText(int box, std::string text) {
  if (const int k = boxIndex(box); k >= 0) texts_[k] = std::move(text);
}

bool LabResultsModel::enabled(int control) const {
  if (damaged_) return false;  // nothing is written to a damaged file
  if (control == kDeleteButton) return selected_ >= 0;
  return true;
}

int LabResultsModel::takeFocus() { return std::exchange(focus_, 0); }

// The edit works on the list as the file holds it at that moment, which may differ from results_.
// It must therefore find its target by value, not by a row number. On failure results_ keeps its
// former content.
bool LabResultsModel::change(const std::function<void(std::vector<LabResult>&)>& edit) {
  if (damaged_) return false;
  LabReadResult fault;
  std::vector<LabResult> after;
  const FileStatus written = changeLabResults(path_, edit, &after, &fault);
  if (!written.ok()) {
    messenger_.show(
        !fault.ok ? formatText(str(tracker_sid::kLabDamaged), {std::string(trackerDescriptor(TrackerKind::kLab).file),
                                                               std::to_string(fault.line), fault.message})
                  : formatText(str(tracker_sid::kLabWriteFailed), {path_, fileSaveErrorText(written.error, path_)}),
        MessageIcon::kStop);
    return false;
  }
  results_ = std::move(after);
  refresh();
  return true;
}

bool LabResultsModel::add() {
  std::string message;
  const std::optional<LabResult> r =
      readLabInput({texts_[0], texts_[1], texts_[2], texts_[3], texts_[4], taken_}, &message);
  if (!r) {
    messenger_.show(message, MessageIcon::kWarning);
    const bool noName = texts_[0].find_first_not_of(" \t") == std::string::npos;
    const bool noUnit = texts_[2].find_first_not_of(" \t") == std::string::npos;
    // The first box at fault gets the focus, in the order test, value, unit. Whatever else was
    // refused, a bad upper end included, leads to the low box.
    focus_ = noName ? kTestEdit : !readLabNumber(texts_[1]) ? kValueEdit : noUnit ? kUnitEdit : kLowEdit;
    return false;
  }
  if (!change([&r](std::vector<LabResult>& all) { all.push_back(*r); })) return false;
  // The list shows the test just added.
  const std::vector<std::string> tests = testChoices();
  // The new result can shift positions in the test list, so the choice is looked up by name after
  // the change. While all tests are listed the choice stays 0.
  if (chosenTest_ != 0) chosenTest_ = static_cast<int>(std::find(tests.begin(), tests.end(), r->test) - tests.begin());
  selected_ = -1;
  refresh();
  return true;
}

bool LabResultsModel::deleteSelected() {
  const std::vector<const LabResult*> list = shown();
  if (selected_ < 0 || selected_ >= static_cast<int>(list.size())) return false;
  // A copy, because the edit compares it with the entries of the file's list. An entry no longer
  // there is not an error, and of equal entries one is removed.
  const LabResult gone = *list[static_cast<std::size_t>(selected_)];
  // Cleared before change(), whose refresh() would otherwise use the old row number on the
  // shortened list.
  selected_ = -1;
  return change([&gone](std::vector<LabResult>& all) {
    const auto it = std::find(all.begin(), all.end(), gone);
    if (it != all.end()) all.erase(it);
  });
}

bool LabResultsModel::importCsv(const std::string& path) {
  Bytes bytes;
  if (const FileStatus read = readWholeFile(path, bytes); !read.ok()) {
    messenger_.show(documentOpenErrorText(read.error, path), MessageIcon::kWarning);
    return false;
  }
  std::vector<LabResult> imported;
  // The whole CSV is parsed before change() is called, so a bad row near the end leaves the stored
  // results untouched.
  const LabReadResult r =
      readLabResultsCsv(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), imported);
  if (!r.ok) {
    messenger_.show(formatText(str(tracker_sid::kLabImportFault), {path, std::to_string(r.line), r.message}),
                    MessageIcon::kWarning);
    return false;
  }
  // Rows are appended as read, without comparing them with results already present.
  if (!change([&imported](std::vector<LabResult>& all) { all.insert(all.end(), imported.begin(), imported.end()); }))
    return false;
  messenger_.show(formatText(str(tracker_sid::kLabImported), {std::to_string(imported.size()), path}));
  return true;
}

void LabResultsModel::refresh() {
  const std::vector<std::string> tests = testChoices();
  // The chosen test may have vanished with its last result; the choice then falls back to all
  // tests.
  if (chosenTest_ >= static_cast<int>(tests.size())) chosenTest_ = 0;
  ChartState& c = chart_;
  c.set(ChartProperty::kDataReset, 1);
  c.clearLabels();
  // The test graphed: the one chosen; while all are listed, that of the result
  // chosen in the list, else of the latest result.
  std::string test;
  if (chosenTest_ > 0)
    test = tests[static_cast<std::size_t>(chosenTest_)];
  else if (const std::vector<const LabResult*> list = shown(); !list.empty())
    test = list[static_cast<std::size_t>(selected_ >= 0 ? selected_ : static_cast<int>(list.size()) - 1)]->test;
  std::vector<const LabResult*> points;
  for (const LabResult& r : results_)
    if (r.test == test) points.push_back(&r);
  // One unit in a graph: that of the test's latest result.
  if (!points.empty())
    points.erase(std::remove_if(points.begin(), points.end(),
                                [unit = points.back()->unit](const LabResult* r) { return r->unit != unit; }),
                 points.end());
  c.set(ChartProperty::kNumPoints, static_cast<double>(points.size()));
  if (points.empty()) {
    c.set(ChartProperty::kGraphData, 0);
    c.setText(ChartText::kGraphTitle, "");
    c.setAxes({});
  } else {
    for (const LabResult* r : points) {
      // The value is held as digits and a decimal scale: 6.1 is 61 with scale 1, so 61 / 10 is
      // plotted.
      c.set(ChartProperty::kGraphData, static_cast<double>(r->value.digits) / std::pow(10.0, r->value.scale));
      c.setText(ChartText::kLabelText, isoDate(r->taken));
    }
    c.setText(ChartText::kGraphTitle, formatText(str(tracker_sid::kLabGraphTitle), {test}));
    c.setAxes({points.back()->unit, s(tracker_sid::kDateAxis)});
  }
  c.setDrawMode(DrawMode::kRedraw);
}

}  // namespace px
