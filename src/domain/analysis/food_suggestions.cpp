#include "domain/analysis/food_suggestions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "domain/analysis/day_analysis.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_db.h"
#include "domain/analysis/suggestion_strings.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The nutrients that can have a gap: Protein .. Potassium, but for the limits. Energy
// is what a food costs, and a shortfall of fat, cholesterol, sodium or alcohol is
// nothing to fill.
constexpr int kFirstGapNutrient = kProtein;
constexpr int kLastGapNutrient = kPotassium;

bool isGapNutrient(int i) { return i >= kFirstGapNutrient && i <= kLastGapNutrient && !isLimitNutrient(i); }

// What is left to fill of each nutrient: the distance from the day total up to the
// lower end of the range (0 where the total has reached it), and what one unit of
// it is worth: 100 / the lower end, in percent.
struct Gaps {
  std::array<ExactAmount, kNutrientCount> left{};
  std::array<double, kNutrientCount> percentPerUnit{};
  bool any = false;
};

Gaps gapsOf(const SuggestionDay& day) {
  Gaps gaps;
  for (int i = kFirstGapNutrient; i <= kLastGapNutrient; ++i) {
    if (!isGapNutrient(i)) continue;
    const ExactAmount total = std::max(day.totals[i], ExactAmount());
    const std::int32_t from = day.preferredFrom[i];
    if (total >= ExactAmount::fromWhole(from)) continue;
    const auto k = static_cast<std::size_t>(i);
    gaps.left[k] = ExactAmount::fromWhole(from) - total;
    gaps.percentPerUnit[k] = 100.0 / from;
    gaps.any = true;
  }
  return gaps;
}

bool energyFits(const ExactNutrients& totals, const SuggestionDay& day) {
  const IntakeClass c = intakeClass(totals, day.preferredFrom, day.preferredTo, kEnergy);
  return c == IntakeClass::Below || c == IntakeClass::Preferred;
}

// The limits one serving crosses, one bit per nutrient: the day's Energy at or
// beyond its upper end, or another limit nutrient the serving adds to ending far
// above its range. 0 when the serving fits.
std::uint32_t limitsCrossed(const SuggestionDay& day, const ExactNutrients& serving) {
  ExactNutrients after = day.totals;
  after.add(serving);
  std::uint32_t crossed = 0;
  if (!energyFits(after, day)) crossed |= 1u << kEnergy;
  for (int i = 1; i < kNutrientCount; ++i) {
    if (i == kEnergy || !isLimitNutrient(i) || serving[i] <= ExactAmount()) continue;
    if (intakeClass(after, day.preferredFrom, day.preferredTo, i) == IntakeClass::FarAbove) crossed |= 1u << i;
  }
  return crossed;
}

// The part of gap i that the serving fills, in its nutrient's unit.
ExactAmount filledAmount(const Gaps& gaps, const ExactNutrients& serving, int i) {
  return std::min(std::max(serving[i], ExactAmount()), gaps.left[static_cast<std::size_t>(i)]);
}

double filledPercent(const Gaps& gaps, ExactAmount amount, int i) {
  return amount.toDouble() * gaps.percentPerUnit[static_cast<std::size_t>(i)];
}

// One serving fills at least a tenth of some gap.
bool fillsATenth(const Gaps& gaps, const ExactNutrients& serving) {
  for (int i = kFirstGapNutrient; i <= kLastGapNutrient; ++i) {
    const ExactAmount left = gaps.left[static_cast<std::size_t>(i)];
    if (left > ExactAmount() && filledAmount(gaps, serving, i).steps() * 10 >= left.steps()) return true;
  }
  return false;
}

// Percent of gaps filled per 100 Calories; 0 when the serving fills no gap.
double scoreOf(const Gaps& gaps, const ExactNutrients& serving) {
  double percent = 0.0;
  for (int i = kFirstGapNutrient; i <= kLastGapNutrient; ++i) {
    const ExactAmount amount = filledAmount(gaps, serving, i);
    if (amount > ExactAmount()) percent += filledPercent(gaps, amount, i);
  }
  if (percent <= 0.0) return 0.0;
  const double calories = std::max(serving[kEnergy].toDouble(), static_cast<double>(kSuggestionCalorieFloor));
  return percent * 100.0 / calories;
}

struct Candidate {
  double score;
  FoodId id;
  ExactNutrients serving;
};

// The ranking's order: higher score first, then the lower identifier.
bool ranksBefore(const Candidate& a, const Candidate& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.id < b.id;
}

FoodSuggestion suggestionOf(const Candidate& c, const Gaps& gaps) {
  FoodSuggestion s;
  s.id = c.id;
  s.grams = static_cast<std::uint16_t>(c.serving[kWeight].roundedWhole());
  s.calories = static_cast<std::int32_t>(c.serving[kEnergy].roundedWhole());
  s.score = c.score;
  for (int i = kFirstGapNutrient; i <= kLastGapNutrient; ++i) {
    const ExactAmount amount = filledAmount(gaps, c.serving, i);
    if (amount > ExactAmount()) s.gaps.push_back({i, amount, filledPercent(gaps, amount, i)});
  }
  std::stable_sort(s.gaps.begin(), s.gaps.end(),
                   [](const FilledGap& a, const FilledGap& b) { return a.percent > b.percent; });
  return s;
}

}  // namespace

bool isLimitNutrient(int nutrient) {
  switch (nutrient) {
    case kEnergy:
    case kTotalFat:
    case kSaturatedFat:
    case kCholesterol:
    case kSodium:
    case kAlcohol:
      return true;
    default:
      return false;
  }
}

void TableAndPersonalFoods::forEach(const Visitor& visit) const {
  for (int id = 0; id < kBuiltInFoodCount; ++id) {
    visit(static_cast<FoodId>(id), foodAmounts(foods_, static_cast<FoodId>(id), 0));
  }
  const PersonalFoodDatabase* db = foods_.personalFoods();
  if (!db) return;
  // One pass over the file as it reads now; food k of the list is 643 + k.
  const std::shared_ptr<const PersonalFoodList> all = db->allFoods();
  for (std::size_t k = 0; k < all->size(); ++k) {
    visit(static_cast<FoodId>(kBuiltInFoodCount + k), personalFoodAmounts((*all)[k], 0));
  }
}

SuggestionList rankFoodSuggestions(const SuggestionDay& day, const SuggestionFoods& foods, std::size_t top) {
  SuggestionList list;
  list.energyUpperEnd = day.preferredTo[kEnergy];
  list.caloriesLeft = static_cast<std::int32_t>(
      (ExactAmount::fromWhole(day.preferredTo[kEnergy]) - day.totals[kEnergy]).roundedWhole());
  const Gaps gaps = gapsOf(day);
  if (!energyFits(day.totals, day)) {
    list.empty = EmptySuggestions::kEnergyAtUpperBound;
    return list;
  }
  if (!gaps.any) {
    list.empty = EmptySuggestions::kNoGaps;
    return list;
  }

  // The best `top` so far, kept as a heap whose front is the one to drop next.
  std::vector<Candidate> best;
  best.reserve(top + 1);
  foods.forEach([&](FoodId id, const ExactNutrients& serving) {
    if (top == 0) return;
    const double score = scoreOf(gaps, serving);
    if (score <= 0.0 || !fillsATenth(gaps, serving)) return;
    if (const std::uint32_t crossed = limitsCrossed(day, serving)) {
      ++list.leftOutForLimits;
      for (int i = 1; i < kNutrientCount; ++i)
        if (crossed & (1u << i)) ++list.leftOutBy[static_cast<std::size_t>(i)];
      return;
    }
    Candidate c{score, id, serving};
    if (best.size() == top && !ranksBefore(c, best.front())) return;
    best.push_back(std::move(c));
    std::push_heap(best.begin(), best.end(), ranksBefore);
    if (best.size() > top) {
      std::pop_heap(best.begin(), best.end(), ranksBefore);
      best.pop_back();
    }
  });

  std::sort_heap(best.begin(), best.end(), ranksBefore);
  list.suggestions.reserve(best.size());
  for (const Candidate& c : best) list.suggestions.push_back(suggestionOf(c, gaps));
  if (list.suggestions.empty() && top > 0) list.empty = EmptySuggestions::kNothingFits;
  return list;
}

std::string suggestionExplanation(const FoodSuggestion& suggestion, std::size_t maxGaps) {
  std::string text;
  const std::size_t shown = std::min(maxGaps, suggestion.gaps.size());
  for (std::size_t k = 0; k < shown; ++k) {
    const FilledGap& g = suggestion.gaps[k];
    if (!text.empty()) text += ", ";
    text += std::string(nutrientLongName(g.nutrient)) + " +" + nutrientAmountText(g.nutrient, g.amount) + " " +
            std::string(nutrientShortUnit(g.nutrient));
  }
  if (shown < suggestion.gaps.size())
    text = formatText(str(suggest_sid::kMoreGaps), {text, std::to_string(suggestion.gaps.size() - shown)});
  return text;
}

std::string limitLeftOutText(const SuggestionList& list) {
  if (list.leftOutForLimits <= 0) return {};
  std::string names;
  for (int i = 1; i < kNutrientCount; ++i) {
    if (list.leftOutBy[static_cast<std::size_t>(i)] <= 0) continue;
    if (!names.empty()) names += ", ";
    names += nutrientLongName(i);
  }
  if (list.leftOutForLimits == 1) return formatText(str(suggest_sid::kLeftOutOne), {names});
  return formatText(str(suggest_sid::kLeftOutMany), {names, std::to_string(list.leftOutForLimits)});
}

std::string suggestionScoreText(double score) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", score);
  return buffer;
}

std::string emptySuggestionsText(const SuggestionList& list) {
  switch (list.empty) {
    case EmptySuggestions::kNotEmpty:
      return {};
    case EmptySuggestions::kEnergyAtUpperBound:
      return formatText(str(suggest_sid::kEnergyAtUpperBound), {std::to_string(list.energyUpperEnd)});
    case EmptySuggestions::kNoGaps:
      return std::string(str(suggest_sid::kNoGaps));
    case EmptySuggestions::kNothingFits:
      return formatText(str(suggest_sid::kNothingFits), {std::to_string(list.caloriesLeft)});
  }
  return {};
}

}  // namespace px
