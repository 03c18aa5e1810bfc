#include "shell/program_parts.h"

#include "calc/caloric_expenditure.h"
#include "shell/dialog_registry.h"
#include "shell/main_frame.h"
#include "view/view_dialogs.h"

namespace px {

void registerProgramDialogs(ProgramParts& parts) {
  // The About box (dialog 100) registers itself with the main frame. The other
  // dialogs are added here as their subsystems bring them, for example:
  //   parts.dialogs.addFactory(103, [&](QWidget* p) { return
  //   std::make_unique<CaloricNeedDialog>(parts.settings, p); });
  registerViewDialogs(parts.dialogs, parts.settings);
}

void connectFrameTexts(ProgramParts& parts, CMainFrame& frame) {
  // The day's Calories as minutes of the favourite activity.
  SettingsStore& settings = parts.settings;
  frame.setCaloricEquivalenceText(
      [&settings](std::int32_t dayCalories) { return caloricEquivalenceText(settings, dayCalories); });
}

}  // namespace px
