#pragma once
// The blood pressure tracker (dialog 146), a window over BloodPressureTrackerModel:
// two series on the chart and the class of the current reading on panel 1003.

#include "models/trackers/blood_pressure_tracker.h"
#include "widgets/dialogs/tracker_dialog.h"

namespace px {

class BloodPressureTrackerDialog : public TrackerDialog {
  Q_OBJECT

 public:
  explicit BloodPressureTrackerDialog(Messenger& messenger, QWidget* parent = nullptr);

  const BloodPressureTrackerModel& model() const { return model_; }

 protected:
  void sync() override;

 private:
  BloodPressureTrackerModel model_;
  Panel3D* panel_ = nullptr;
};

}  // namespace px
