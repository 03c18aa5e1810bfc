#pragma once
// The two trackers that keep one value per entry, with the same dialog layout:
// the weight tracker (dialog 141, "wt.dat", weights 20..32767, one week per entry,
// a choice of line, bar or area graph) and the blood sugar tracker (dialog 147,
// "bst.dat", readings 30..32767 per time of day, one day per reading, always a
// line). Both keep the last value in edit box 1003 and offer QuickAdd: a click on
// the dialog's background opens a menu of numbers around the last value.

#include <optional>
#include <string>
#include <vector>

#include "models/trackers/tracker_model.h"

namespace px {

class SingleValueTrackerModel : public TrackerModel {
 public:
  // Controls of both dialogs besides those of TrackerModel.
  static constexpr int kValueEdit = 1003;
  static constexpr int kAddValueButton = 1004;
  static constexpr int kDeleteLastButton = 1005;
  static constexpr int kClearAllButton = 1006;
  static constexpr int kPrintButton = 136;

  // What tells the two trackers apart.
  // (The file and the range of a value are in the tracker's descriptor.)
  struct Kind {
    int dialog;
    int quickAddHalf;  // items on each side of the last value
    int addFirstText;  // message of QuickAdd without a user
    int initialText;   // message of QuickAdd without entries (%1 name)
    int trendTitle;    // title of more than one entry (%1 name, %2 count)
    int daysTitle;     // title of dated entries over more than one day (%1 name, %2 days)
    int singleTitle;   // title of one entry or none (%1 name)
  };

  int dialogId() const override { return kind_.dialog; }

  // Button 1004: reads 1003 as a reading with its unit (readReading()) and
  // appends it, dated now: the whole number it rounds to (half up) in the
  // history's unit, and the reading as typed. A weight history without a unit
  // takes the shown one.
  void addValue();
  // Button 1005.
  void deleteLastEntry();
  // Button 1006.
  void clearAll();
  // Button 136: prints the chart.
  void printGraph();
  // A click on the dialog's background: the menu to open, or none when a message
  // was shown instead (no user, or a user without entries). A reading the file
  // keeps in another unit than the one shown (blood sugar in mmol/L) steps in
  // the last decimal shown around the last reading as listed: 5.1 to 6.1 mmol/L
  // around 5.6.
  std::optional<PopupMenu> quickAdd();
  // Item k (0-based) of the QuickAdd menu chosen: its value goes into 1003 and is
  // added as by button 1004.
  void chooseQuickAdd(int k);

  // List 1015 of a tracker whose records each keep their own unit (the weight
  // tracker): the unit the selected history is kept in. It can be chosen while the
  // history holds no reading typed with a unit; its numbers are never converted.
  static constexpr int kUnitList = 1015;
  bool hasUnitList() const { return descriptor().reading && descriptor().fileUnit == Unit::kNone; }
  // The items of list 1015 ("lb", "kg") and the one of the selected history (-1: none).
  std::vector<std::string> unitItems() const;
  int unitChoice() const;
  void chooseUnit(int item);

  std::int32_t minValue() const { return descriptor().ranges[0].min; }
  std::int32_t maxValue() const { return descriptor().ranges[0].max; }

 protected:
  SingleValueTrackerModel(const Kind& kind, TrackerKind tracker, Messenger& messenger);

  void afterSelection() override;
  std::optional<Entry> readEntryBoxes() override;
  void showEntryInBoxes(int entry) override;
  void afterEntriesChanged() override;
  std::vector<int> firstUserEnables() const override { return {kDeleteUserButton, kAddValueButton, kPrintButton}; }
  std::vector<int> lastUserDisables() const override {
    return {kDeleteUserButton, kAddValueButton, kPrintButton, kClearAllButton, kDeleteLastButton};
  }
  void refreshGraphData();
  virtual void refreshGraphDisplay();

 private:
  // QuickAdd in the unit shown, where it is not the file's: the last reading in
  // it, to the decimals shown; none where QuickAdd counts in the file's numbers.
  std::optional<DecimalNumber> shownLastReading() const;
  std::string quickAddText(const DecimalNumber& last, int k) const;

  Kind kind_;
};

// Dialog 141, "Weight Tracker".
class WeightTrackerModel : public SingleValueTrackerModel {
 public:
  static constexpr int kDialog = trackerDescriptor(TrackerKind::kWeight).dialog;
  static constexpr int kCommand = trackerDescriptor(TrackerKind::kWeight).command;
  static constexpr int kGraphTypeList = 1002;
  // The graph types of the items of list 1002: "Line", "Bar", "Area".
  static constexpr GraphType kGraphTypes[3] = {GraphType::kLine, GraphType::kBar, GraphType::kArea};

  // Opening: reads "wt.dat" from the current folder.
  explicit WeightTrackerModel(Messenger& messenger);

  // The items of list 1002, in order.
  static std::vector<std::string> graphTypeItems();
  int graphTypeChoice() const { return graphChoice_; }
  // List 1002: item 0..2; any other is ignored.
  void chooseGraphType(int item);

 protected:
  void refreshGraphDisplay() override;

 private:
  int graphChoice_ = 0;
};

// Dialog 147, "Blood Sugar Tracker"; its records are times of day.
class BloodSugarTrackerModel : public SingleValueTrackerModel {
 public:
  static constexpr int kDialog = trackerDescriptor(TrackerKind::kSugar).dialog;
  static constexpr int kCommand = trackerDescriptor(TrackerKind::kSugar).command;

  // Opening: reads "bst.dat" from the current folder.
  explicit BloodSugarTrackerModel(Messenger& messenger);
};

}  // namespace px
