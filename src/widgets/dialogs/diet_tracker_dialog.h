#pragma once
// The diet tracker (dialog 142), a window over DietTrackerModel: the stacked area
// of the Calories from protein, carbohydrate and fat, the three share panels and
// the list of the day documents of the working folder, or of another folder the
// user chooses with "Fol&der...".

#include <array>

#include "models/trackers/diet_tracker.h"
#include "widgets/controls/folder_asker.h"
#include "widgets/dialogs/tracker_dialog.h"

namespace px {

class DietTrackerDialog : public TrackerDialog {
  Q_OBJECT

 public:
  // Recorded days are read over the foods of `foods`.
  DietTrackerDialog(Messenger& messenger, const FoodSource& foods, QWidget* parent = nullptr);

  const DietTrackerModel& model() const { return model_; }
  void setFolderAsker(FolderAsker asker) { askFolder_ = std::move(asker); }
  // "Fol&der...": list 1013 shows the documents of the folder chosen.
  void chooseFolder();

 protected:
  void sync() override;

 private:
  DietTrackerModel model_;
  std::array<Panel3D*, 3> panels_{};  // 1016, 1017, 1018
  QComboBox* files_ = nullptr;
  int filesRevision_ = 0;
  FolderAsker askFolder_ = askFolderWithDialog;
};

}  // namespace px
