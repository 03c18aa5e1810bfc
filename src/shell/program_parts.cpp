#include "shell/program_parts.h"

#include <memory>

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
  // CALORIC-EQUIVALENCE: the text of the day's Calories as minutes of the
  // favourite activity comes from the caloric expenditure model; until it is
  // connected here, the frame shows an empty text.
  //   frame.setCaloricEquivalenceText([&](std::int32_t kcal) { return caloricEquivalenceText(parts.settings, kcal); });
  (void)parts;
  (void)frame;
}

}  // namespace px
