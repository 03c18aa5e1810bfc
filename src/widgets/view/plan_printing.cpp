/*
 * Lays out the planner's current plan as a printout and sends it to the default printer, doing
 * nothing when the plan is empty.
 */
#include "widgets/view/plan_printing.h"

#include <QString>

#include "models/plan_printout.h"
#include "models/weight_plan.h"
#include "models/workbench.h"
#include "widgets/controls/print_output.h"
#include "widgets/view/printout_painter.h"

namespace px {

void printPlan(QWidget* parent, const WeightPlanModel& model, Workbench& workbench) {
  if (model.plan().empty()) return;
  printOnDefaultPrinter(parent, planPrintout(planPrintoutOf(model), workbench), QStringLiteral("plan.pdf"));
}

}  // namespace px
