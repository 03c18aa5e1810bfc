#pragma once
// The blood pressure tracker (dialog 146, "Blood Pressure Tracker", file "bpt.dat"):
// per user a list of readings, each a systolic and a diastolic pressure, graphed
// as two series, with the hypertension class of the current reading on panel 1003
// and, from "Stage 3 hypertension" up, a line under it that the reading calls for
// a doctor's attention (text 1014).

#include <cstdint>
#include <string>

#include "domain/trackers/pressure_class.h"
#include "models/trackers/tracker_model.h"

namespace px {

class BloodPressureTrackerModel : public TrackerModel {
 public:
  static constexpr int kDialog = trackerDescriptor(TrackerKind::kPressure).dialog;
  static constexpr int kCommand = trackerDescriptor(TrackerKind::kPressure).command;
  static constexpr int kSystolicEdit = 1002;
  static constexpr int kDiastolicEdit = 1004;
  static constexpr int kClassPanel = 1003;
  static constexpr int kDoctorText = 1014;
  static constexpr int kAddReadingButton = 1005;
  static constexpr int kDeleteLastButton = 1006;
  static constexpr int kClearAllButton = 1009;
  static constexpr int kPrintButton = 1013;
  static constexpr std::uint16_t kSystolicMax = trackerDescriptor(TrackerKind::kPressure).ranges[0].max;
  static constexpr std::uint16_t kDiastolicMax = trackerDescriptor(TrackerKind::kPressure).ranges[1].max;

  // Opening: reads "bpt.dat" from the current folder.
  explicit BloodPressureTrackerModel(Messenger& messenger);

  int dialogId() const override { return kDialog; }
  std::uint16_t systolic() const { return systolic_; }
  std::uint16_t diastolic() const { return diastolic_; }
  // Panel 1003: the class of the current reading.
  const PanelState& classPanel() const { return panel_; }

  // Button 1005: reads both boxes and appends the reading (the larger value as systolic).
  void addReading();
  void deleteLastEntry();  // button 1006
  void clearAll();         // button 1009
  void printGraph();       // button 1013
  // "Save and E&xit": saves, then checks both boxes as Add does; true when the dialog closes.
  bool confirm() override;
  std::string noteCaption() const override;

 protected:
  void afterSelection() override;
  std::string valueUnit() const override;
  std::optional<Entry> readEntryBoxes() override;
  void showEntryInBoxes(int entry) override;
  std::string entryNote(int entry) const override;
  // "140/82" and its class on the line under it.
  std::string pointDetail(int entry) const override;
  void afterEntriesChanged() override;
  std::vector<int> firstUserEnables() const override { return {kDeleteUserButton, kAddReadingButton, kPrintButton}; }
  std::vector<int> lastUserDisables() const override {
    return {kDeleteUserButton, kAddReadingButton, kPrintButton, kClearAllButton, kDeleteLastButton};
  }

 private:
  // Reads box `control` as a reading of 0..max; shows the message and asks for the
  // focus when it is not one.
  // Reads one box; a fraction rounded away adds what was stored to `rounded` (may be null).
  bool readBox(int control, std::uint16_t max, std::uint16_t* value, std::string* rounded);
  // Both boxes, diastolic first; only the first failure is reported.
  bool readBoxes(std::uint16_t* systolic, std::uint16_t* diastolic, std::string* rounded = nullptr);
  void takeLatestReading();
  void refreshGraphData();
  void refreshGraphDisplay();

  std::uint16_t systolic_ = 0;
  std::uint16_t diastolic_ = 0;
  PanelState panel_;
  Entry added_;          // the reading the boxes last gave
  std::string rounded_;  // what was rounded in it, to be told
};

}  // namespace px
