/*
 * Ties five calculator windows to their dialog numbers in a DialogRegistry. Four are stored as
 * factories that return a new dialog owned by the caller; the fifth is stored as a day dialog,
 * whose callback builds and runs the window itself. No window is built until one of the callbacks
 * is called.
 */
#include "widgets/dialogs/calc_dialogs.h"

#include <memory>

#include "widgets/dialogs/bmi_dialog.h"
#include "widgets/dialogs/cholesterol_dialog.h"
#include "widgets/dialogs/desirable_weight_dialog.h"
#include "widgets/dialogs/heart_rate_dialog.h"
#include "widgets/dialogs/pyramid_dialog.h"
#include "widgets/controls/dialog_registry.h"

namespace px {

// The callbacks hold `settings`, `messenger` and `foods` by reference, so all three must outlive
// the registry's use of them.
void registerCalculatorDialogs(DialogRegistry& dialogs, SettingsStore& settings, Messenger& messenger,
                               const FoodSource& foods) {
  dialogs.addFactory(DesirableWeightModel::kDialog, [&settings, &messenger](QWidget* parent) {
    return std::make_unique<CNormalWeightDlg>(settings, messenger, parent);
  });
  dialogs.addFactory(BodyMassIndexModel::kDialog, [&settings, &messenger](QWidget* parent) {
    return std::make_unique<CBmiDlg>(settings, messenger, parent);
  });
  dialogs.addFactory(TargetHeartRateModel::kDialog, [&settings, &messenger](QWidget* parent) {
    return std::make_unique<CHeartRateDlg>(settings, messenger, parent);
  });
  dialogs.addFactory(CholesterolProfileModel::kDialog, [&settings, &messenger](QWidget* parent) {
    return std::make_unique<CCholesterolDlg>(settings, messenger, parent);
  });
  // exec() blocks until the window closes, so the dialog can live on the stack.
  dialogs.addDayDialog(PyramidDialogModel::kDialog,
                       [&settings, &messenger, &foods](QWidget* parent, const CDay& day, const ExactNutrients& totals) {
                         CPyramidDlg dialog(PyramidDialogModel(foods, day, totals), settings, messenger, parent);
                         dialog.exec();
                       });
}

}  // namespace px
