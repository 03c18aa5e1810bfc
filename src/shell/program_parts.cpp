#include "shell/program_parts.h"

#include "shell/dialog_registry.h"
#include "shell/main_frame.h"

namespace px {

void registerProgramDialogs(ProgramParts& parts) {
  // The About box (dialog 100) registers itself with the main frame. The other
  // dialogs are added here as their subsystems bring them, for example:
  //   parts.dialogs.addFactory(103, [&](QWidget* p) { return std::make_unique<CaloricNeedDialog>(parts.settings, p); });
  (void)parts;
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
