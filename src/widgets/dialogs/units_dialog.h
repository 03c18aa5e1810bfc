#pragma once
// UnitsDialog: the "Units" dialog of the Options menu over UnitsOptionModel: two
// radio buttons (1001 US, 1002 metric) and OK (1), which stores the choice; the
// windows opened afterwards show their measures in it.

#include <QDialog>

#include "models/units_option.h"

class QRadioButton;

namespace px {

class Messenger;
class SettingsStore;

class UnitsDialog : public QDialog {
  Q_OBJECT

 public:
  // A failed write on OK is told through `messenger`.
  UnitsDialog(SettingsStore& settings, Messenger& messenger, QWidget* parent = nullptr);
  const UnitsOptionModel& model() const { return model_; }

  void accept() override;

 private:
  SettingsStore& settings_;
  Messenger& messenger_;
  UnitsOptionModel model_;
  QRadioButton* us_ = nullptr;
  QRadioButton* metric_ = nullptr;
};

}  // namespace px
