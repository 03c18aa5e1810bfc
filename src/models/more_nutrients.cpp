/*
 * Turns nutrient totals into display text for a table of further nutrients and for a ranking of
 * foods by what they supply. Rows come from totals the caller has already summed, while the
 * ranking tallies the entries of the given days itself. Nothing is kept between calls.
 */
#include "models/more_nutrients.h"

#include "domain/analysis/further_requirements.h"
#include "domain/analysis/nutrient_sources.h"
#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "resources/string_table.h"

namespace px {

std::vector<MoreNutrientsRow> moreNutrientsRows(const MoreNutrientsInputs& in) {
  std::vector<MoreNutrientsRow> rows;
  rows.reserve(kFurtherNutrientCount);
  // The further nutrients follow the main ones in the numbering, so the loop starts where those
  // end.
  for (int i = kNutrientCount; i < kAllNutrientCount; ++i) {
    MoreNutrientsRow r;
    r.nutrient = i;
    r.name = nutrientLongName(i);
    r.unit = nutrientUnit(i);
    if (in.foodShown) r.food = measuredAmountText(i, in.food);
    r.meal = measuredAmountText(i, in.meal);
    r.day = measuredAmountText(i, in.day);
    const NutrientCoverage c = coverageOf(in.day, i);
    r.measured = coverageShareText(c);
    // Independent of the requirement: a day can reach 100 % and still be partial, as its total
    // then rests on only some of the food.
    r.partial = !c.complete();
    if (const std::optional<ExactAmount> required = furtherRequirement(in.profile, i)) {
      r.hasRequirement = true;
      r.requirement = nutrientAmountText(i, *required);
      r.percent = percentOfAmount(in.day[i], *required);
      r.percentText = std::to_string(r.percent) + "%";
      // Tests the truncated percentage, so 99.6 % shows as "99%" and does not count as reached.
      r.reached = r.percent >= 100;
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<SourceLine> topSourceLines(const FoodSource& foods, const std::vector<const CDay*>& days, int nutrient,
                                       std::size_t top) {
  NutrientSourceTally tally(foods, nutrient);
  // Days are dereferenced unchecked, so no pointer may be null; one tally over them all merges the
  // days into a single ranking.
  for (const CDay* day : days) tally.addDay(*day);
  std::vector<SourceLine> lines;
  const std::string unit(nutrientUnit(nutrient));
  // Shares are taken of the tally's total, not of the listed lines, so with a limit in top they
  // need not add up to 100 %.
  for (const NutrientSource& s : tally.ranked(top))
    lines.push_back({foodNameOnly(foods, s.food), nutrientAmountText(nutrient, s.amount) + " " + unit,
                     sourceShareText(s.amount, tally.total())});
  return lines;
}

std::string moreNutrientsTitle() { return std::string(str(89010)); }
std::string topSourcesTitle(int nutrient) { return formatText(str(89011), {nutrientLongName(nutrient)}); }

}  // namespace px
