// The food list filled with suggestions: the items, the status text of the
// selected food through sorting and local search, and what ends the suggestions.

#include <gtest/gtest.h>

#include "domain/analysis/intake_preference.h"
#include "domain/analysis/requirements.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "models/food_browser.h"
#include "view_fixtures.h"

namespace px {
namespace {

using testing::MessageRecorder;
using testing::NoPersonalFoods;

// A day at the lower end of every range but vitamin C, which is 0.
SuggestionDay shortOfVitaminC() {
  // The four arguments fix one set of ranges, so the gap of 60 mg of vitamin C that the tests
  // expect follows from this line.
  const IntakeRanges r = RdaRanges(ComputeRequirements(40, 180, 5, kConditionMale));
  // Each total starts exactly at the lower end of its range, which leaves no gap; clearing one
  // total afterwards makes that nutrient the only one a food can fill.
  SuggestionDay day{ExactNutrients::fromWhole(r.from), r.from, r.to};
  day.totals[kVitaminC] = ExactAmount();
  return day;
}

TEST(FoodBrowserSuggestions, ListTheRankingAndExplainTheSelectedFoodUntilTheListIsFilledOtherwise) {
  NoPersonalFoods none;
  MessageRecorder messages;
  FoodBrowser browser(none.store(), &messages);
  const SuggestionDay day = shortOfVitaminC();
  browser.listSuggestions(day);

  // The expected list comes from a separate ranking of the same day with the same foods and size,
  // so the test pins the browser to the ranking's order without naming each food.
  const SuggestionList ranked =
      rankFoodSuggestions(day, TableAndPersonalFoods(builtInFoodsOnly()), kSuggestionListSize);
  // The loop below indexes the items by position, so a shorter list has to end the test here.
  ASSERT_EQ(browser.items().size(), kSuggestionListSize);
  for (std::size_t k = 0; k < ranked.suggestions.size(); ++k)
    EXPECT_EQ(browser.items()[k], foodNameText(builtInFoodsOnly(), ranked.suggestions[k].id));
  EXPECT_EQ(browser.selected(), 0);
  EXPECT_TRUE(browser.showsSuggestions());
  EXPECT_FALSE(browser.sorted());
  EXPECT_TRUE(messages.texts.empty());
  // Ties at 200 go by identifier: vegetable juice (262) before kiwifruit (457).
  EXPECT_EQ(browser.suggestionStatusText(), "Score 200.0: Vit C +60 mg");
  EXPECT_EQ(browser.suggestionDetailText(0), "Score 200.0: Vit C +60 mg");
  EXPECT_EQ(browser.suggestionDetailText(50), "");

  // Sorted by vitamin C, the explanation still follows the selected food.
  browser.openSortMenu(SortDirection::kDescending);
  browser.sortBy(kVitaminC);
  // Row 0 now holds a different ranking position than before the sort, so the explanation has to
  // be looked up by food and not by row.
  browser.userSelected(0);
  const FoodId richest = *browser.selectedFood();
  const ExactNutrients serving = foodAmounts(builtInFoodsOnly(), richest, 0);
  // A food is credited with no more than the gap: a serving with 90 mg of vitamin C shows +60 mg,
  // one with 45 mg shows +45 mg.
  const ExactAmount filled = std::min(serving[kVitaminC], ExactAmount::fromWhole(60));
  EXPECT_NE(browser.suggestionStatusText().find("Vit C +" + nutrientAmountText(kVitaminC, filled) + " mg"),
            std::string::npos);
  // A local search keeps the suggestions it leaves; a group fill ends them.
  browser.localSearch("kiwi");
  ASSERT_EQ(browser.items().size(), 1u);
  // Finding "Score " at position 0 is a prefix test; the score itself is left open.
  EXPECT_EQ(browser.suggestionStatusText().rfind("Score ", 0), 0u);
  browser.chooseGroup(3);
  EXPECT_FALSE(browser.showsSuggestions());
  EXPECT_EQ(browser.suggestionStatusText(), "");
  EXPECT_EQ(browser.suggestionDetailText(0), "");
}

TEST(FoodBrowserSuggestions, StatusTextNamesTheThreeLargestGapsAndCountsTheRest) {
  NoPersonalFoods none;
  FoodBrowser browser(none.store(), nullptr);
  const IntakeRanges r = RdaRanges(ComputeRequirements(40, 180, 5, kConditionMale));
  browser.listSuggestions({ExactNutrients(), r.from, r.to});  // an empty day: many gaps each
  const SuggestionList ranked = rankFoodSuggestions({ExactNutrients(), r.from, r.to},
                                                    TableAndPersonalFoods(builtInFoodsOnly()), kSuggestionListSize);
  const FoodSuggestion& first = ranked.suggestions[0];
  // More than three gaps are needed both to index the first three and to get the closing count:
  // five gaps end in "and 2 more".
  ASSERT_GT(first.gaps.size(), 3u);
  std::string named;
  // Takes the gaps in their stored order, relying on the ranking to put the largest first.
  for (std::size_t k = 0; k < 3; ++k) {
    const FilledGap& g = first.gaps[k];
    named += (k ? ", " : "") + std::string(nutrientLongName(g.nutrient)) + " +" +
             nutrientAmountText(g.nutrient, g.amount) + " " + std::string(nutrientShortUnit(g.nutrient));
  }
  const std::string score = "Score " + suggestionScoreText(first.score) + ": ";
  EXPECT_EQ(browser.suggestionStatusText(), score + named + " and " + std::to_string(first.gaps.size() - 3) + " more");
  // The detail text has the same score in front but explains the gaps in full, without the cut
  // after three.
  EXPECT_EQ(browser.suggestionDetailText(0), score + suggestionExplanation(first));
}

TEST(FoodBrowserSuggestions, AnEmptyListSaysWhy) {
  NoPersonalFoods none;
  MessageRecorder messages;
  FoodBrowser browser(none.store(), &messages);
  SuggestionDay day = shortOfVitaminC();
  // Energy exactly at its preferred upper end already counts as reached; it need not be exceeded.
  day.totals[kEnergy] = ExactAmount::fromWhole(day.preferredTo[kEnergy]);
  browser.listSuggestions(day);
  EXPECT_TRUE(browser.items().empty());
  EXPECT_EQ(browser.selected(), -1);
  const std::string why = "The day's Energy has reached its preferred upper end of " +
                          std::to_string(day.preferredTo[kEnergy]) + " Calories, so no food fits.";
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], why);
  // The reason is sent as a message once and also stays as the status text, although no food is
  // selected.
  EXPECT_EQ(browser.suggestionStatusText(), why);
}

}  // namespace
}  // namespace px
