#pragma once
// CHeartRateDlg: the target heart rate dialog (dialog 140), a window over
// TargetHeartRateModel. The age spin sets the training range, the pulse spin the
// exercise heart rate; the gauge (panel 226) shows the rate against the maximum,
// yellow below, green within and red above the training range. OK stores "Age" and
// "Pulse" in section "THR"; closing it any other way stores nothing.

#include <algorithm>

#include "models/calc/target_heart_rate_model.h"
#include "widgets/controls/model_dialog.h"

namespace px {

class Panel3D;

class CHeartRateDlg : public ModelDialog {
  Q_OBJECT

 public:
  CHeartRateDlg(SettingsStore& settings, Messenger& messenger, QWidget* parent = nullptr);

  const TargetHeartRateModel& model() const { return model_; }

 protected:
  void confirm() override;

 private:
  void showGauge();

  TargetHeartRateModel model_;
  Panel3D* gauge_ = nullptr;
};

}  // namespace px
