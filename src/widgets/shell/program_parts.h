#pragma once
// The one place where the program's parts are connected to the shell: the
// dialogs of the command rows (command_table.h) registered by number, made from
// the parts given here, and the content of the status-bar texts that the models
// compose. The view and the dialogs never include each other: where a dialog needs
// something of the view (the planner prints with the view's printing), it is handed
// over here.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "domain/base/calendar_date.h"
#include "widgets/dialogs/weight_plan_dialog.h"

namespace px {

class CMainFrame;
struct ImportedDay;
class DialogRegistry;
class Messenger;
class SettingsStore;
class Workbench;

struct ProgramParts {
  Workbench& workbench;
  Messenger& messenger;
  DialogRegistry& dialogs;
  // Opens the dated day of a date in the main frame (the diary's days open this way);
  // set by the program, which makes the frame after the dialogs are registered.
  std::function<void(CalendarDate)> openDatedDay = {};
  // Hands the day files an import wrote to the windows that show them, giving the
  // titles of those that took the entries (set by the program, like openDatedDay).
  std::function<std::vector<std::string>(const std::vector<ImportedDay>&)> takeImportedDays = {};
};

// What the planner's Print Plan prints with: the plan on the default printer, laid
// out with the settings and the printer font of `workbench`.
PlanPrinter programPlanPrinter(Workbench& workbench);
// Registers the program's dialogs, those of every command row (before the main
// frame exists). A dialog number taken twice ends the start (DialogRegistry).
void registerProgramDialogs(ProgramParts& parts);
// Registers only the dialogs of `commands` (for tests of a few windows).
void registerDialogsOf(ProgramParts& parts, std::initializer_list<int> commands);
// Connects the main frame's status texts to the models that compose them.
void connectFrameTexts(ProgramParts& parts, CMainFrame& frame);

}  // namespace px
