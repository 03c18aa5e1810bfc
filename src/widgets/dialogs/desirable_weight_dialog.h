#pragma once
// CNormalWeightDlg: the desirable weight dialog (dialog 101, "NORMAL WEIGHT"), a
// window over DesirableWeightModel. The height spin and the sex and age-group
// radios change the inputs; the height and range texts follow at once. OK stores
// "Height", "Age" and "Sex" in section "Recommended Weight"; closing it any other
// way stores nothing.

#include "models/calc/desirable_weight_model.h"
#include "widgets/controls/model_dialog.h"

namespace px {

class CNormalWeightDlg : public ModelDialog {
  Q_OBJECT

 public:
  CNormalWeightDlg(SettingsStore& settings, Messenger& messenger, QWidget* parent = nullptr);

  const DesirableWeightModel& model() const { return model_; }

 protected:
  void confirm() override;

 private:
  DesirableWeightModel model_;
};

}  // namespace px
