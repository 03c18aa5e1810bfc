/*
 * Copies the planner's current state into a plain structure for printing, so the printout keeps
 * the figures as they were at the call.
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
  // The average is rounded to a whole number here, before it is narrowed to 32 bits.
  p.averageEnergy = static_cast<std::int32_t>(model.planAverage()[1].roundedWhole());
  p.averageFat = model.averageFat();
  p.gaining = model.gaining();
  p.perWeek = model.perWeek();
  p.perMonth = model.perMonth();
  p.perQuarter = model.perQuarter();
  p.projectedWeight = model.projectedWeight();
  p.days = model.days();
  return p;
}

}  // namespace px
