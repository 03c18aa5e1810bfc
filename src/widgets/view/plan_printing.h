#pragma once
// Print Plan of the weight control planner: the printed plan on the default
// printer, without a print dialog; when there is no default printer the user is
// told so and offered a PDF file or the print preview instead.

class QWidget;

namespace px {

class WeightPlanModel;
class Workbench;

void printPlan(QWidget* parent, const WeightPlanModel& model, Workbench& workbench);

}  // namespace px
