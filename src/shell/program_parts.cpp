#include "shell/program_parts.h"

#include <memory>

#include "calc/caloric_expenditure.h"
#include "calc/caloric_expenditure_dialog.h"
#include "shell/dialog_registry.h"
#include "shell/main_frame.h"

namespace px {

void registerProgramDialogs(ProgramParts& parts) {
  // The About box (dialog 100) registers itself with the main frame.
  SettingsStore& settings = parts.settings;
  Messenger& messenger = parts.messenger;
  // REQUIREMENTS-CHANGED: the program-wide flag is raised here once it lands.
  parts.dialogs.addFactory(kCaloricExpenditureDialogId, [&settings, &messenger](QWidget* parent) {
    return std::make_unique<CCaloricExpDlg>(settings, messenger, std::function<void()>{}, parent);
  });
}

void connectFrameTexts(ProgramParts& parts, CMainFrame& frame) {
  // The day's Calories as minutes of the favourite activity.
  SettingsStore& settings = parts.settings;
  frame.setCaloricEquivalenceText(
      [&settings](std::int32_t dayCalories) { return caloricEquivalenceText(settings, dayCalories); });
}

}  // namespace px
