#pragma once
// The one place where the program's parts are connected to the shell: the
// dialogs registered by number and the content of the status-bar texts that the
// models compose. Each subsystem that brings a dialog or a status text adds its
// lines here. The view and the dialogs never include each other: where a dialog
// needs something of the view (the planner prints with the view's printing), it is
// handed over here.

#include <functional>

#include "domain/base/calendar_date.h"
#include "widgets/dialogs/weight_plan_dialog.h"

namespace px {

class CMainFrame;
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
};

// What the planner's Print Plan prints with: the plan on the default printer, laid
// out with the settings and the printer font of `workbench`.
PlanPrinter programPlanPrinter(Workbench& workbench);
// Registers the program's dialogs (before the main frame exists).
void registerProgramDialogs(ProgramParts& parts);
// Connects the main frame's status texts to the models that compose them.
void connectFrameTexts(ProgramParts& parts, CMainFrame& frame);

}  // namespace px
