#pragma once
// CIntakePrefDlg: the nutrient intake preference dialog (dialog 137), a window over
// IntakePreferenceModel. For each nutrient 1..27 a "from" box (1200 + i), a "to" box
// (1300 + i) and an "RDA" button (1400 + i). What the user types goes to the model as
// it is typed; OK checks every box through the model, which reports a bad entry, and
// the failing box gets the focus with its text selected while the dialog stays open.

#include <map>

#include "models/calc/intake_preference_model.h"
#include "widgets/controls/model_dialog.h"

class QGridLayout;
class QLineEdit;

namespace px {

class AnalysisState;
class DialogLauncher;

class CIntakePrefDlg : public ModelDialog {
  Q_OBJECT

 public:
  // `launcher` runs dialog 103 when the requirements are needed and no profile is stored.
  CIntakePrefDlg(SettingsStore& settings, Messenger& messenger, DialogLauncher& launcher, AnalysisState& state,
                 QWidget* parent = nullptr);

  const IntakePreferenceModel& model() const { return model_; }
  // Box `control` (a "from" or "to" box), or null.
  QLineEdit* box(int control) const;

 protected:
  void confirm() override;

 private:
  void addRow(QGridLayout* grid, int row, int column, int nutrient);
  void showBoxes(const RefreshedControls& boxes);

  IntakePreferenceModel model_;
  std::map<int, QLineEdit*> boxes_;
};

}  // namespace px
