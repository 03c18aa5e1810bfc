#pragma once
// CCaloricNeedDlg: the caloric need and nutrient requirements dialog (dialog 103), a
// window over CaloricNeedModel. The age, ideal weight and activity spins and the
// condition list change the profile; the 26 requirement texts follow at once. OK
// stores the profile and raises RequirementsChanged; closing it any other way stores
// nothing.

#include "widgets/controls/model_dialog.h"
#include "models/calc/caloric_need_model.h"

class QComboBox;

namespace px {

class AnalysisState;

class CCaloricNeedDlg : public ModelDialog {
  Q_OBJECT

 public:
  CCaloricNeedDlg(SettingsStore& settings, Messenger& messenger, AnalysisState& state, QWidget* parent = nullptr);

  const CaloricNeedModel& model() const { return model_; }

 protected:
  void confirm() override;

 private:
  QLayout* buildProfile(const std::vector<SpinSetup>& spins);
  QLayout* buildResults();

  CaloricNeedModel model_;
  QComboBox* condition_ = nullptr;
};

}  // namespace px
