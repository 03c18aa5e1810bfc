/*
 * Joins the command table to the dialog registry, and the models to the frame. Registration wraps
 * the makers of a row in closures that hold a shared copy of the parts, so a dialog is made only
 * when asked for. connectFrameTexts stands apart because it needs a frame, which comes after the
 * registration.
 */
#include "widgets/shell/program_parts.h"

#include <memory>

#include "domain/calc/caloric_expenditure.h"
#include "domain/files/settings_store.h"
#include "models/weight_plan.h"
#include "models/workbench.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/command_table.h"
#include "widgets/shell/main_frame.h"
#include "widgets/view/plan_printing.h"

namespace px {

// Captures a pointer, so the workbench must outlive the returned printer.
PlanPrinter programPlanPrinter(Workbench& workbench) {
  Workbench* bench = &workbench;
  return [bench](QWidget* parent, const WeightPlanModel& plan) { printPlan(parent, plan, *bench); };
}

namespace {

// The three kinds are tested independently: a row may register its dialog number for several of
// them, or for none.
void registerRow(const std::shared_ptr<const ProgramParts>& shared, const CommandRow& row) {
  DialogRegistry& dialogs = shared->dialogs;
  if (row.make)
    dialogs.addFactory(row.dialog, [shared, make = row.make](QWidget* parent) { return make(*shared, parent); });
  if (row.overDay)
    dialogs.addDayDialog(row.dialog,
                         [shared, run = row.overDay](QWidget* parent, const CDay& day, const ExactNutrients& totals) {
                           run(*shared, parent, day, totals);
                         });
  if (row.overMeal)
    dialogs.addMealDialog(row.dialog, [shared, run = row.overMeal](QWidget* parent, const CDay& day, int meal) {
      run(*shared, parent, day, meal);
    });
}

}  // namespace

// Callbacks must be set in `parts` before this call, because the copy does not see later changes;
// its references still lead to the caller's objects.
void registerProgramDialogs(ProgramParts& parts) {
  // The dialogs' makers reach the program's parts through this copy, which lives as
  // long as the registry holds them.
  auto shared = std::make_shared<const ProgramParts>(parts);
  for (const CommandRow& row : commandRows()) registerRow(shared, row);
}

void registerDialogsOf(ProgramParts& parts, std::initializer_list<int> commands) {
  auto shared = std::make_shared<const ProgramParts>(parts);
  for (int command : commands)
    if (const CommandRow* row = commandRow(command)) registerRow(shared, *row);
}

void connectFrameTexts(ProgramParts& parts, CMainFrame& frame) {
  // The day's Calories as minutes of the favourite activity.
  SettingsStore& settings = parts.workbench.settings();
  frame.setCaloricEquivalenceText(
      [&settings](std::int32_t dayCalories) { return caloricEquivalenceText(settings, dayCalories); });
}

}  // namespace px
