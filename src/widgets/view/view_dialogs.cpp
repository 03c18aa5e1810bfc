#include "widgets/view/view_dialogs.h"

#include <memory>

#include "models/meal_editor.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/view/mouse_option_dialog.h"
#include "widgets/dialogs/weight_plan_dialog.h"
#include "widgets/view/plan_printing.h"
#include "widgets/view/print_nutrients_dialog.h"

namespace px {

namespace {
PyramidDialogOpener& opener() {
  static PyramidDialogOpener instance;
  return instance;
}
}  // namespace

void registerViewDialogs(DialogRegistry& dialogs, SettingsStore& settings) {
  dialogs.addFactory(MouseOptionModel::kDialog, [&settings](QWidget* parent) {
    return std::make_unique<MouseOptionDialog>(settings, parent);
  });
}

void registerPrintDialogs(DialogRegistry& dialogs, SettingsStore& settings, Messenger& messenger) {
  dialogs.addFactory(PrintNutrientsModel::kDialog, [&settings, &messenger](QWidget* parent) {
    return std::make_unique<PrintNutrientsDialog>(settings, messenger, parent);
  });
  // The planner's Print Plan prints the plan on the default printer.
  const SettingsStore* store = &settings;
  setPlanPrinter([store](QWidget* parent, const WeightPlanModel& plan) { printPlan(parent, plan, *store); });
}

const PyramidDialogOpener& pyramidDialogOpener() { return opener(); }
void setPyramidDialogOpener(PyramidDialogOpener o) { opener() = std::move(o); }

}  // namespace px
