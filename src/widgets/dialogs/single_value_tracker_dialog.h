#pragma once
// The weight tracker (dialog 141) and the blood sugar tracker (dialog 147): the
// same window over a SingleValueTrackerModel. The weight tracker adds list 1002
// of graph types. A left click on the dialog's background (a label or a group
// frame included) is QuickAdd.

#include <memory>

#include "models/trackers/single_value_tracker.h"
#include "widgets/dialogs/tracker_dialog.h"

class QComboBox;

namespace px {

class SingleValueTrackerDialog : public TrackerDialog {
  Q_OBJECT

 public:
  // The weight tracker's window.
  static std::unique_ptr<SingleValueTrackerDialog> weight(Messenger& messenger, QWidget* parent = nullptr,
                                                          UnitSystem units = UnitSystem::kUs);
  // The blood sugar tracker's window.
  static std::unique_ptr<SingleValueTrackerDialog> bloodSugar(Messenger& messenger, QWidget* parent = nullptr,
                                                              UnitSystem units = UnitSystem::kUs);

  const SingleValueTrackerModel& model() const { return *model_; }

 protected:
  void backgroundPressed(QPoint at) override;
  void sync() override;

 private:
  SingleValueTrackerDialog(std::unique_ptr<SingleValueTrackerModel> model, int captionId, Messenger& messenger,
                           QWidget* parent);
  void build(bool weight, UnitSystem units);

  std::unique_ptr<SingleValueTrackerModel> model_;
  QComboBox* unitList_ = nullptr;  // the weight history's unit
};

}  // namespace px
