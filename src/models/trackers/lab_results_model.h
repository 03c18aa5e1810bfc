#pragma once
// The lab results window (dialog 185, "Lab Results", file "lab.dat"): the
// laboratory values a person got from their doctor, listed by date with their
// unit, reference range and whether they lie outside it; a graph of one test's
// values over time; boxes to add a result (test, value, unit, the range's two
// ends, when the sample was taken) and buttons to delete the one chosen, import
// results from a CSV and export them all.
//
// Every change is written at once, under the file's lock, to the file as it is
// then (changeLabResults()), and the window shows what the file holds after it.
// A damaged "lab.dat" is told once and never written; the window then shows none.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "domain/trackers/entry_time.h"
#include "domain/trackers/lab_results.h"
#include "models/chart_state.h"

namespace px {

class Messenger;

class LabResultsModel {
 public:
  static constexpr int kDialog = trackerDescriptor(TrackerKind::kLab).dialog;
  // Controls.
  static constexpr int kChart = 1000;
  static constexpr int kTestChoice = 1001;  // the test graphed and listed, or all
  static constexpr int kList = 1020;
  static constexpr int kTestEdit = 1002;
  static constexpr int kValueEdit = 1003;
  static constexpr int kUnitEdit = 1004;
  static constexpr int kLowEdit = 1005;
  static constexpr int kHighEdit = 1006;
  static constexpr int kTakenEdit = 1021;
  static constexpr int kAddButton = 1008;
  static constexpr int kDeleteButton = 1023;

  // Reads `folder`/lab.dat (the current folder when empty).
  LabResultsModel(Messenger& messenger, std::string folder = {});

  const std::string& path() const { return path_; }
  bool damaged() const { return damaged_; }
  const std::vector<LabResult>& results() const { return results_; }

  // The tests for choice 1001: "All tests", then each test's name once, in the
  // order of their first result.
  std::vector<std::string> testChoices() const;
  int chosenTest() const { return chosenTest_; }  // 0: all
  void chooseTest(int index);

  // The results listed: those of the test chosen (or all), oldest first.
  struct Row {
    std::string taken;  // "2026-03-02 08:30"
    std::string test;
    std::string value;  // "6.1 %"
    std::string range;  // "4.0 to 5.6"
    std::string flag;   // "high", "low" or empty
  };
  std::vector<Row> rows() const;
  static std::vector<std::string> columnCaptions();
  int selectedRow() const { return selected_; }
  void selectRow(int row);  // -1 for none; shows the result in the boxes

  std::string text(int box) const;
  void setText(int box, std::string text);
  const EntryTime& taken() const { return taken_; }
  void setTaken(const EntryTime& t) { taken_ = t; }
  bool enabled(int control) const;
  // The box a refusal asked to put the focus in (0 for none); reading it clears it.
  int takeFocus();

  // Button 1008: the result in the boxes, refused with a message (and nothing
  // stored) when it is not one. True when it was stored.
  bool add();
  // Button 1023: removes the result chosen in the list.
  bool deleteSelected();
  // Adds the results of the CSV at `path` (as the export writes it); a faulty
  // row is told with its line and nothing is added.
  bool importCsv(const std::string& path);
  std::string exportCsv() const { return labResultsCsv(results_); }

  // Chart 1000: the values of one test over time, in the unit of its latest
  // result: the test chosen or, while all are listed, that of the result chosen
  // in the list, else of the latest result.
  const ChartState& chart() const { return chart_; }

  // The clock that dates a new result: the system's local time unless a test sets one.
  static EntryTime now();

 private:
  std::vector<const LabResult*> shown() const;
  void refresh();
  bool change(const std::function<void(std::vector<LabResult>&)>& edit);

  Messenger& messenger_;
  std::string path_;
  std::vector<LabResult> results_;
  bool damaged_ = false;
  int chosenTest_ = 0;
  int selected_ = -1;
  std::string texts_[5];
  EntryTime taken_;
  int focus_ = 0;
  ChartState chart_;
};

}  // namespace px
