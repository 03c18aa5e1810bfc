/*
 * Lays out the current weight plan as a printout and sends it to the default printer, doing
 * nothing when the plan is empty.
 */
#include "widgets/view/plan_printing.h"

#include <QString>

#include "models/plan_printout.h"
#include "models/weight_plan.h"
#include "widgets/controls/print_output.h"
#include "widgets/view/printout_painter.h"

namespace px {

void printPlan(QWidget* parent, const WeightPlanModel& model, const SettingsStore& settings) {
  if (model.plan().empty()) return;
  printOnDefaultPrinter(parent, planPrintout(planPrintoutOf(model), settings), QStringLiteral("plan.pdf"));
}

}  // namespace px
