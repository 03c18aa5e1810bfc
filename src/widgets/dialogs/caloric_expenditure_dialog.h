#pragma once
// CCaloricExpDlg: the caloric expenditure dialog (dialog 260), a window over
// CaloricExpenditureModel. The activity list, the weight and duration spins and the
// favourite button drive the model; the window shows the texts the model refreshes.
// OK stores weight, duration and activity and raises the requirements flag; closing
// it any other way stores nothing more (a favourite stored meanwhile stays stored).

#include <functional>

#include "models/calc/caloric_expenditure_model.h"
#include "widgets/controls/model_dialog.h"

class QListWidget;

namespace px {

namespace dialog_sid {
inline constexpr int kActivityLabel = 98010;  // "&Activity:"
inline constexpr int kWeightLabel = 98011;    // "&Weight:"
inline constexpr int kPounds = 98012;         // "lb"
inline constexpr int kKilograms = 98013;      // "kg"
inline constexpr int kDurationLabel = 98014;  // "&Duration:"
inline constexpr int kMinutes = 98015;        // "minutes"
}  // namespace dialog_sid

class CCaloricExpDlg : public ModelDialog {
  Q_OBJECT

 public:
  // `raiseRequirementsChanged` is called when OK has stored the values.
  CCaloricExpDlg(SettingsStore& settings, Messenger& messenger, std::function<void()> raiseRequirementsChanged = {},
                 QWidget* parent = nullptr);

  const CaloricExpenditureModel& model() const { return model_; }

 protected:
  void confirm() override;

 private:
  CaloricExpenditureModel model_;
  std::function<void()> raiseRequirementsChanged_;
  QListWidget* activities_ = nullptr;
};

}  // namespace px
