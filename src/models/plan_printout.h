#pragma once
// What the printed weight control plan shows, taken from the planner's state.

#include "domain/printing/plan_layout.h"

namespace px {

class WeightPlanModel;

// The plan's entries (file names and day totals, in list order), the current
// status and the projection of `model`; the print selection and the printer font
// are filled in when the printout runs.
PlanPrintout planPrintoutOf(const WeightPlanModel& model);

}  // namespace px
