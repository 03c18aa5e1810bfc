/*
 * Copies the planner's state into a plain structure for printing, so that the layout needs no
 * access to the model.
 */
#include "models/plan_printout.h"

#include "models/weight_plan.h"

namespace px {

PlanPrintout planPrintoutOf(const WeightPlanModel& model) {
  PlanPrintout p;
  for (const auto& e : model.plan()) p.entries.push_back({e.name, e.totals});
  p.weight = model.weight();
  p.activity = model.activity();
  p.maintenance = model.maintenance();
  // The average is rounded to a whole number here, not cut off.
  p.averageEnergy = static_cast<std::int32_t>(model.planAverage()[1].roundedWhole());
  p.averageFat = model.averageFat();
  p.gaining = model.gaining();
  // The weights as the window shows them, in the Units setting.
  p.perWeek = model.shownWeight(model.perWeek());
  p.perMonth = model.shownWeight(model.perMonth());
  p.perQuarter = model.shownWeight(model.perQuarter());
  p.projectedWeight = model.shownWeight(model.projectedWeight());
  p.kilograms = model.showsKilograms();
  // This is the text of the window's control, not a figure worked out again for the printout.
  p.weightKilograms = model.controlText(WeightPlanModel::kKilogramsText);
  p.days = model.days();
  return p;
}

}  // namespace px
