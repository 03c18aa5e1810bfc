#pragma once
// CBmiDlg: the body mass index dialog (dialog 113), a window over
// BodyMassIndexModel. The weight and height spins, the sex radios and the cause of
// death combo change the inputs; the index, its share of the average, the mortality
// ratio and the three-bar chart 138 ("Avg.", "Obese", "You") follow at once. "Print"
// (222) prints the chart. OK stores section "BMI"; closing it any other way stores
// nothing.

#include "models/calc/body_mass_index_model.h"
#include "widgets/controls/model_dialog.h"

class QComboBox;

namespace px {

class ChartControl;

class CBmiDlg : public ModelDialog {
  Q_OBJECT

 public:
  CBmiDlg(SettingsStore& settings, Messenger& messenger, QWidget* parent = nullptr);

  const BodyMassIndexModel& model() const { return model_; }
  ChartControl& chart() const { return *chart_; }

 protected:
  void confirm() override;

 private:
  BodyMassIndexModel model_;
  ChartControl* chart_ = nullptr;
  QComboBox* cause_ = nullptr;
};

}  // namespace px
