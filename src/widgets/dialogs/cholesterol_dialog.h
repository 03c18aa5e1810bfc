#pragma once
// CCholesterolDlg: the cholesterol profile dialog (dialog 102), a window over
// CholesterolProfileModel. Per measure (TC, LDL, HDL, TRI) a value with its spin,
// its class and a small chart of the population's "Bot", "Mid" and "Top" values
// beside the user's ("You"); the sex radios and the age group combo choose the
// norms; "&Estimate my LDL" computes LDL from the other three; the heart disease
// risk follows TC and HDL. "&Save" (button 1) stores section "Cholesterol Profile";
// closing it any other way stores nothing.

#include <array>

#include "models/calc/cholesterol_profile_model.h"
#include "widgets/controls/model_dialog.h"

class QComboBox;

namespace px {

class ChartControl;

class CCholesterolDlg : public ModelDialog {
  Q_OBJECT

 public:
  CCholesterolDlg(SettingsStore& settings, Messenger& messenger, QWidget* parent = nullptr);

  const CholesterolProfileModel& model() const { return model_; }

 protected:
  void confirm() override;

 private:
  CholesterolProfileModel model_;
  std::array<ChartControl*, kLipidCount> charts_{};
  QComboBox* ageGroup_ = nullptr;
};

}  // namespace px
