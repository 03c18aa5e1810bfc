#pragma once
// Food suggestions: which foods, one serving each, would best close the gaps of a
// day, the shortfalls below the preferred intake ranges, for the Calories they cost.
//
// The rule, as the manual states it:
// - A gap is the distance from a day total up to the lower end of its preferred
//   range, for every nutrient from Protein to Potassium (Energy is the cost and
//   Alcohol never a gap).
// - A food fits when, after one serving, the day's Energy stays below its
//   preferred upper end, and no nutrient the food adds to ends far above its
//   range (the FarAbove intake class).
// - Each gap counts what the serving fills of it, at most the whole gap, as a
//   percentage of the range's lower end; the score is the sum of those
//   percentages per 100 Calories of the serving, a serving under 50 Calories
//   counting as 50. Foods that fill no gap are left out.
// - Best score first; equal scores in food identifier order.
//
// The ranking is a pure function of the day's totals, the ranges and the foods
// offered, whatever order they are offered in.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "domain/core/food.h"
#include "domain/core/nutrient_vector.h"

namespace px {

// Suggestions the food list shows.
inline constexpr std::size_t kSuggestionListSize = 50;
// A serving below this many Calories is counted as this many.
inline constexpr std::int32_t kSuggestionCalorieFloor = 50;

// The foods a ranking weighs. forEach hands each food once with its identifier
// and its nutrients for one serving (element 0 the serving's grams).
class SuggestionFoods {
 public:
  using Visitor = std::function<void(FoodId id, const ExactNutrients& serving)>;
  virtual ~SuggestionFoods() = default;
  virtual void forEach(const Visitor& visit) const = 0;
};

// The built-in table, then the personal food database in use (if any), each food
// at its serving portion.
class TableAndPersonalFoods : public SuggestionFoods {
 public:
  void forEach(const Visitor& visit) const override;
};

// What a ranking measures against.
struct SuggestionDay {
  ExactNutrients totals;         // the day's exact totals
  NutrientVector preferredFrom;  // lower ends of the preferred ranges
  NutrientVector preferredTo;    // upper ends
};

// One gap a suggestion fills: the nutrient, the amount of it that counts (at most
// the gap) and that amount in percent of the range's lower end.
struct FilledGap {
  int nutrient = 0;
  ExactAmount amount;
  double percent = 0.0;
};

struct FoodSuggestion {
  FoodId id = 0;
  std::uint16_t grams = 0;     // one serving
  std::int32_t calories = 0;   // of that serving
  double score = 0.0;          // percent of gaps filled per 100 Calories
  std::vector<FilledGap> gaps; // largest share first, then catalogue order
};

enum class EmptySuggestions {
  kNotEmpty,
  kEnergyAtUpperBound,  // the day's Energy has reached its upper end: nothing fits
  kNoGaps,              // nothing is below its preferred range
  kNothingFits,         // gaps remain, but no food fills one within the rules
};

struct SuggestionList {
  std::vector<FoodSuggestion> suggestions;  // best first
  EmptySuggestions empty = EmptySuggestions::kNotEmpty;
  std::int32_t energyUpperEnd = 0;  // the upper end of the Energy range
  std::int32_t caloriesLeft = 0;    // that upper end minus the day's Energy
};

// The `top` best suggestions for the day among `foods`.
SuggestionList rankFoodSuggestions(const SuggestionDay& day, const SuggestionFoods& foods, std::size_t top);

// "Vit C +62 mg, Folate +40 mcg": the gaps the suggestion fills, in its order;
// beyond `maxGaps` of them the rest are counted ("... and 9 more").
std::string suggestionExplanation(const FoodSuggestion& suggestion, std::size_t maxGaps = SIZE_MAX);
// The score as shown: one decimal ("247.3").
std::string suggestionScoreText(double score);
// Why a list is empty; empty text for a list that is not.
std::string emptySuggestionsText(const SuggestionList& list);

}  // namespace px
