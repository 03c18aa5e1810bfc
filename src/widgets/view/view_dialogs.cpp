/*
 * Hands the dialog registry one factory for each of two dialogs of the main view, so that a dialog
 * is built only when its factory is called with a parent.
 */
#include "widgets/view/view_dialogs.h"

#include <memory>

#include "models/meal_editor.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/view/mouse_option_dialog.h"
#include "widgets/view/print_nutrients_dialog.h"

namespace px {

void registerViewDialogs(DialogRegistry& dialogs, SettingsStore& settings, MouseOptions& mouseOptions,
                         Messenger& messenger) {
  // The factory holds references, so the settings, the options and the messenger must outlive its
  // registration.
  dialogs.addFactory(MouseOptionModel::kDialog, [&settings, &mouseOptions, &messenger](QWidget* parent) {
    return std::make_unique<MouseOptionDialog>(settings, mouseOptions, messenger, parent);
  });
}

void registerPrintDialogs(DialogRegistry& dialogs, SettingsStore& settings, Messenger& messenger) {
  dialogs.addFactory(PrintNutrientsModel::kDialog, [&settings, &messenger](QWidget* parent) {
    return std::make_unique<PrintNutrientsDialog>(settings, messenger, parent);
  });
}

}  // namespace px
