#pragma once
// The diet tracker (dialog 142), a window over DietTrackerModel: the stacked area
// of the Calories from protein, carbohydrate and fat, the three share panels and
// the list of the working folder's day documents.

#include <array>

#include "models/trackers/diet_tracker.h"
#include "widgets/dialogs/tracker_dialog.h"

namespace px {

class DietTrackerDialog : public TrackerDialog {
  Q_OBJECT

 public:
  explicit DietTrackerDialog(Messenger& messenger, QWidget* parent = nullptr);

  const DietTrackerModel& model() const { return model_; }

 protected:
  void sync() override;

 private:
  DietTrackerModel model_;
  std::array<Panel3D*, 3> panels_{};  // 1016, 1017, 1018
};

}  // namespace px
