#pragma once
// Food suggestions: which foods, one serving each, would best close the gaps of a
// day, the shortfalls below the preferred intake ranges, for the Calories they cost.
//
// The rule, as the manual states it:
// - The limit nutrients, of which more is harmful (Energy, Total Fat, Saturated
//   Fat, Cholesterol, Sodium, Alcohol), are never gaps. A gap is the distance
//   from a day total up to the lower end of its preferred range, for every other
//   nutrient from Protein to Potassium.
// - Only the limits keep a food out: after one serving the day's Energy must stay
//   below its preferred upper end, and no other limit nutrient the food adds to
//   may end far above its range (the FarAbove intake class). A nutrient that is
//   no limit may end where it will.
// - A food is listed only when one serving fills at least a tenth of some gap.
// - Each gap counts what the serving fills of it, at most the whole gap, as a
//   percentage of the range's lower end; the score is the sum of those
//   percentages per 100 Calories of the serving, a serving under 50 Calories
//   counting as 50.
// - Best score first; equal scores in food identifier order.
// - The foods that would have been listed but for a limit are counted, by limit.
//
// The ranking is a pure function of the day's totals, the ranges and the foods
// offered, whatever order they are offered in.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_vector.h"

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

// The built-in table, then the personal foods of `foods` (if any), each food at
// its serving portion.
class TableAndPersonalFoods : public SuggestionFoods {
 public:
  explicit TableAndPersonalFoods(const FoodSource& foods) : foods_(foods) {}
  void forEach(const Visitor& visit) const override;

 private:
  const FoodSource& foods_;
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
  std::uint16_t grams = 0;      // one serving
  std::int32_t calories = 0;    // of that serving
  double score = 0.0;           // percent of gaps filled per 100 Calories
  std::vector<FilledGap> gaps;  // largest share first, then catalogue order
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
  // Foods that fill a tenth of a gap but were kept out by a limit: how many in
  // all, and how many by each limit nutrient (a food can count for several).
  int leftOutForLimits = 0;
  std::array<int, kNutrientCount> leftOutBy{};
};

// Energy, Total Fat, Saturated Fat, Cholesterol, Sodium and Alcohol.
bool isLimitNutrient(int nutrient);

// The `top` best suggestions for the day among `foods`.
SuggestionList rankFoodSuggestions(const SuggestionDay& day, const SuggestionFoods& foods, std::size_t top);

// "Vit C +62 mg, Folate +40 mcg": the gaps the suggestion fills, in its order;
// beyond `maxGaps` of them the rest are counted ("... and 9 more").
std::string suggestionExplanation(const FoodSuggestion& suggestion, std::size_t maxGaps = SIZE_MAX);
// The score as shown: one decimal ("247.3").
std::string suggestionScoreText(double score);
// Why a list is empty; empty text for a list that is not.
std::string emptySuggestionsText(const SuggestionList& list);
// "Left out at the limits of Saturated Fat, Sodium: 37 foods."; empty when no food
// was kept out by a limit.
std::string limitLeftOutText(const SuggestionList& list);

}  // namespace px
