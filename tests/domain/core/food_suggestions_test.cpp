#include "domain/analysis/food_suggestions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "domain/analysis/intake_preference.h"
#include "domain/menus/menu_generator.h"
#include "domain/analysis/requirements.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_db.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

// The ranges the intake preference dialog proposes for the default profile
// (Energy 2384 to 2913, Sodium 1100 to 2800, Vit C 60 to 102, ...).
IntakeRanges defaultRanges() { return RdaRanges(ComputeRequirements(40, 180, 5, kConditionMale)); }

SuggestionDay dayWith(const NutrientVector& totals, const IntakeRanges& ranges = defaultRanges()) {
  return {ExactNutrients::fromWhole(totals), ranges.from, ranges.to};
}

ExactAmount whole(std::int64_t n) { return ExactAmount::fromWhole(n); }

SuggestionList rankTable(const SuggestionDay& day, std::size_t top = kSuggestionListSize,
                         const FoodSource& foods = builtInFoodsOnly()) {
  return rankFoodSuggestions(day, TableAndPersonalFoods(foods), top);
}

ExactNutrients serving(FoodId id) { return foodAmounts(builtInFoodsOnly(), id, 0); }

// Foods made up for a test, offered in the order given.
class ListedFoods : public SuggestionFoods {
 public:
  void add(FoodId id, std::map<int, std::int32_t> values) {
    NutrientVector v;
    v[kWeight] = 100;
    for (const auto& [i, value] : values) v[i] = value;
    foods_.push_back({id, ExactNutrients::fromWhole(v)});
  }
  void forEach(const Visitor& visit) const override {
    for (const auto& [id, v] : foods_) visit(id, v);
  }

 private:
  std::vector<std::pair<FoodId, ExactNutrients>> foods_;
};

// Offers the foods of another source in reverse order.
class ReversedFoods : public SuggestionFoods {
 public:
  explicit ReversedFoods(const SuggestionFoods& inner) : inner_(inner) {}
  void forEach(const Visitor& visit) const override {
    std::vector<std::pair<FoodId, ExactNutrients>> all;
    inner_.forEach([&](FoodId id, const ExactNutrients& v) { all.push_back({id, v}); });
    for (auto it = all.rbegin(); it != all.rend(); ++it) visit(it->first, it->second);
  }

 private:
  const SuggestionFoods& inner_;
};

std::vector<FoodId> idsOf(const SuggestionList& list) {
  std::vector<FoodId> ids;
  for (const FoodSuggestion& s : list.suggestions) ids.push_back(s.id);
  return ids;
}

// ---- The built-in table ------------------------------------------------------

TEST(FoodSuggestions, DayShortOnlyOfVitaminCGetsVitaminCRichFoodsFirst) {
  // Every total at the lower end of its range, so vitamin C is the only gap.
  const IntakeRanges ranges = defaultRanges();
  NutrientVector totals = ranges.from;
  totals[kVitaminC] = 0;
  const SuggestionList list = rankTable(dayWith(totals, ranges));
  ASSERT_EQ(list.suggestions.size(), kSuggestionListSize);
  for (std::size_t k = 0; k < list.suggestions.size(); ++k) {
    const FoodSuggestion& s = list.suggestions[k];
    SCOPED_TRACE(foodNameText(builtInFoodsOnly(), s.id));
    ASSERT_EQ(s.gaps.size(), 1u);
    EXPECT_EQ(s.gaps[0].nutrient, kVitaminC);
    EXPECT_EQ(s.gaps[0].amount, std::min(serving(s.id)[kVitaminC], whole(60)));
    EXPECT_EQ(suggestionExplanation(s), "Vit C +" + nutrientAmountText(kVitaminC, s.gaps[0].amount) + " mg");
    // The first ten each bring at least half the day's 60 mg.
    if (k < 10) {
      EXPECT_GE(serving(s.id)[kVitaminC], whole(30));
    }
    if (k > 0) {
      EXPECT_LE(s.score, list.suggestions[k - 1].score);
    }
  }
  // An orange (69 mg in 61 Calories) is listed, a glass of milk (no vitamin C) not.
  const auto ids = idsOf(list);
  EXPECT_NE(std::find(ids.begin(), ids.end(), 459), ids.end());
  EXPECT_EQ(std::find(ids.begin(), ids.end(), 0), ids.end());
}

TEST(FoodSuggestions, DayNearItsEnergyBoundGetsNothingThatCrossesIt) {
  const IntakeRanges ranges = defaultRanges();
  NutrientVector totals;
  totals[kEnergy] = ranges.to[kEnergy] - 80;
  const SuggestionList list = rankTable(dayWith(totals, ranges));
  EXPECT_EQ(list.caloriesLeft, 80);
  ASSERT_FALSE(list.suggestions.empty());
  for (const FoodSuggestion& s : list.suggestions) {
    EXPECT_LT(serving(s.id)[kEnergy], whole(80)) << foodNameText(builtInFoodsOnly(), s.id);
    EXPECT_EQ(s.calories, serving(s.id)[kEnergy].roundedWhole());
  }
  // Without the eaten Calories the same gaps bring larger foods in.
  totals[kEnergy] = 0;
  const SuggestionList open = rankTable(dayWith(totals, ranges));
  EXPECT_TRUE(std::any_of(open.suggestions.begin(), open.suggestions.end(),
                          [](const FoodSuggestion& s) { return s.calories >= 80; }));
}

TEST(FoodSuggestions, DayFarAboveInSodiumNeverGetsASaltySuggestion) {
  const IntakeRanges ranges = defaultRanges();
  NutrientVector totals;
  for (int i = 1; i < kNutrientCount; ++i) totals[i] = ranges.from[i] / 2;
  // Sodium 1500 mg lies in its range of 1100 to 2800: salty foods may come.
  totals[kSodium] = 1500;
  const SuggestionList within = rankTable(dayWith(totals, ranges));
  EXPECT_TRUE(std::any_of(within.suggestions.begin(), within.suggestions.end(),
                          [](const FoodSuggestion& s) { return serving(s.id)[kSodium] >= whole(300); }));
  // 5000 mg is far above (from 3650 mg on): nothing that adds any sodium.
  totals[kSodium] = 5000;
  const SuggestionList far = rankTable(dayWith(totals, ranges));
  ASSERT_GE(far.suggestions.size(), 10u);
  for (const FoodSuggestion& s : far.suggestions)
    EXPECT_EQ(serving(s.id)[kSodium], whole(0)) << foodNameText(builtInFoodsOnly(), s.id);
}

TEST(FoodSuggestions, EmptyDayFavoursNutrientDenseFoods) {
  const SuggestionList list = rankTable(dayWith(NutrientVector()));
  ASSERT_EQ(list.suggestions.size(), kSuggestionListSize);
  for (std::size_t k = 0; k < 10; ++k) {
    const FoodSuggestion& s = list.suggestions[k];
    EXPECT_GE(s.gaps.size(), 8u) << foodNameText(builtInFoodsOnly(), s.id);
  }
  // Nothing from "Sugars, Sweets" (593..612) or "Beverages, alcoholic" (633..642).
  for (const FoodSuggestion& s : list.suggestions) {
    EXPECT_FALSE(s.id >= 593 && s.id <= 612) << foodNameText(builtInFoodsOnly(), s.id);
    EXPECT_FALSE(s.id >= 633 && s.id <= 642) << foodNameText(builtInFoodsOnly(), s.id);
  }
}

TEST(FoodSuggestions, SameRankingOnEveryRunWhateverOrderTheFoodsComeIn) {
  const IntakeRanges ranges = defaultRanges();
  NutrientVector totals = ranges.from;
  totals[kVitaminC] = 0;  // many foods fill the whole gap and tie
  const SuggestionDay day = dayWith(totals, ranges);
  const SuggestionList first = rankTable(day);
  const SuggestionList again = rankTable(day);
  const SuggestionList reversed =
      rankFoodSuggestions(day, ReversedFoods(TableAndPersonalFoods(builtInFoodsOnly())), kSuggestionListSize);
  EXPECT_EQ(idsOf(first), idsOf(again));
  EXPECT_EQ(idsOf(first), idsOf(reversed));
  for (std::size_t k = 1; k < first.suggestions.size(); ++k) {
    const FoodSuggestion& a = first.suggestions[k - 1];
    const FoodSuggestion& b = first.suggestions[k];
    EXPECT_TRUE(a.score > b.score || (a.score == b.score && a.id < b.id)) << a.id << " " << b.id;
  }
}

// A generated 1800-Calorie day short of fiber, vitamin B6 and potassium, whatever
// else sits far above its range: the foods rich in those lead, a limit is never a
// gap, and every food listed fills a tenth of a gap.
TEST(FoodSuggestions, GeneratedDayShortOfFiberB6AndPotassiumGetsFoodsRichInThem) {
  const IntakeRanges ranges = defaultRanges();
  NutrientVector totals;
  bool found = false;
  for (std::uint32_t seed = 1; seed <= 400 && !found; ++seed) {
    CDay day;
    PlainDayEditor editor(day);
    RandomGenerator random(seed);
    GenerateMenu(editor, 1800, random);
    totals = editor.dayTotals();
    found = true;
    for (int i : {kFiber, kVitaminB6, kPotassium}) found = found && totals[i] * 4 < ranges.from[i] * 3;
  }
  ASSERT_TRUE(found);
  const SuggestionList list = rankTable(dayWith(totals, ranges));
  ASSERT_GE(list.suggestions.size(), 20u);
  int richInTheShortOnes = 0;
  for (std::size_t k = 0; k < list.suggestions.size(); ++k) {
    const FoodSuggestion& s = list.suggestions[k];
    SCOPED_TRACE(foodNameText(builtInFoodsOnly(), s.id));
    bool tenth = false, shortOnes = false;
    for (const FilledGap& g : s.gaps) {
      EXPECT_FALSE(isLimitNutrient(g.nutrient)) << nutrientLongName(g.nutrient);
      const std::int32_t gap = ranges.from[g.nutrient] - std::max(totals[g.nutrient], 0);
      if (g.amount.steps() * 10 < ExactAmount::fromWhole(gap).steps()) continue;
      tenth = true;
      if (g.nutrient == kFiber || g.nutrient == kVitaminB6 || g.nutrient == kPotassium) shortOnes = true;
    }
    EXPECT_TRUE(tenth);
    if (k < 10 && shortOnes) ++richInTheShortOnes;
    // No fat, oil, sugar or drink (578..642) among the first twenty.
    if (k < 20) {
      EXPECT_FALSE(s.id >= 578 && s.id <= 642);
    }
  }
  EXPECT_GE(richInTheShortOnes, 8);
}

// ---- The rules, on foods made up for them ----------------------------------------

// Energy 0 to 1000 with 500 eaten; Vit C 0 eaten of 60 to 100; Protein 50 of 50 to 70
// (far above from 80); Sodium 4000, already far above 1100 to 2800; Total Fat 60 of 0
// to 60 (far above from 90); Zinc 100, already far above 15 to 30.
SuggestionDay ruleDay() {
  SuggestionDay day;
  day.preferredTo.setAll(9999);
  day.preferredFrom[kEnergy] = 0, day.preferredTo[kEnergy] = 1000, day.totals[kEnergy] = whole(500);
  day.preferredFrom[kVitaminC] = 60, day.preferredTo[kVitaminC] = 100;
  day.preferredFrom[kProtein] = 50, day.preferredTo[kProtein] = 70, day.totals[kProtein] = whole(50);
  day.preferredFrom[kSodium] = 1100, day.preferredTo[kSodium] = 2800, day.totals[kSodium] = whole(4000);
  day.preferredFrom[kTotalFat] = 0, day.preferredTo[kTotalFat] = 60, day.totals[kTotalFat] = whole(60);
  day.preferredFrom[kZinc] = 15, day.preferredTo[kZinc] = 30, day.totals[kZinc] = whole(100);
  return day;
}

TEST(FoodSuggestions, FitAndScoreRules) {
  struct Case {
    const char* what;
    std::map<int, std::int32_t> values;
    bool listed;
    double score;
    int limit = -1;  // the limit that keeps it out, if any (-1: none)
  } cases[] = {
      {"half the gap for 100 Cal", {{kEnergy, 100}, {kVitaminC, 30}}, true, 50.0},
      {"more than the gap counts as the gap", {{kEnergy, 200}, {kVitaminC, 90}}, true, 50.0},
      {"under 50 Cal counts as 50", {{kEnergy, 10}, {kVitaminC, 30}}, true, 100.0},
      {"no Calories at all, a tenth of the gap", {{kVitaminC, 6}}, true, 20.0},
      {"less than a tenth of any gap", {{kVitaminC, 5}}, false, 0, -1},
      {"Energy just below its upper end", {{kEnergy, 499}, {kVitaminC, 60}}, true, 100.0 * 100 / 499},
      {"Energy at its upper end", {{kEnergy, 500}, {kVitaminC, 60}}, false, 0, kEnergy},
      // Protein and zinc are no limits: they may end far above.
      {"protein from its range to far above", {{kEnergy, 100}, {kVitaminC, 30}, {kProtein, 30}}, true, 50.0},
      {"adds to zinc already far above", {{kEnergy, 100}, {kVitaminC, 30}, {kZinc, 5}}, true, 50.0},
      {"fat to just below far above", {{kEnergy, 100}, {kVitaminC, 30}, {kTotalFat, 29}}, true, 50.0},
      {"fat to far above", {{kEnergy, 100}, {kVitaminC, 30}, {kTotalFat, 30}}, false, 0, kTotalFat},
      {"adds to sodium already far above", {{kEnergy, 100}, {kVitaminC, 30}, {kSodium, 1}}, false, 0, kSodium},
      {"fills no gap", {{kEnergy, 100}, {kProtein, 10}}, false, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListedFoods foods;
    foods.add(700, c.values);
    const SuggestionList list = rankFoodSuggestions(ruleDay(), foods, 10);
    ASSERT_EQ(list.suggestions.size(), c.listed ? 1u : 0u);
    EXPECT_EQ(list.leftOutForLimits, c.limit > 0 ? 1 : 0);
    if (c.limit > 0) {
      EXPECT_EQ(list.leftOutBy[static_cast<std::size_t>(c.limit)], 1);
      EXPECT_EQ(limitLeftOutText(list),
                "Left out at the limits of " + std::string(nutrientLongName(c.limit)) + ": 1 food.");
    } else {
      EXPECT_EQ(limitLeftOutText(list), "");
    }
    if (c.listed) {
      EXPECT_DOUBLE_EQ(list.suggestions[0].score, c.score);
      EXPECT_EQ(list.suggestions[0].grams, 100);
    } else {
      EXPECT_EQ(list.empty, EmptySuggestions::kNothingFits);
      EXPECT_EQ(emptySuggestionsText(list),
                "No food fills a tenth of a gap within the 500 Calories left without taking a limit (Energy, "
                "fat, cholesterol, sodium, alcohol) far above its preferred range.");
    }
  }
}

TEST(FoodSuggestions, ExplanationListsTheLargestShareFirstAndTiesGoByIdentifier) {
  SuggestionDay day = ruleDay();
  day.preferredFrom[kFolate] = 200, day.preferredTo[kFolate] = 400;
  ListedFoods foods;
  foods.add(900, {{kEnergy, 100}, {kVitaminC, 30}, {kFolate, 40}});
  foods.add(650, {{kEnergy, 100}, {kVitaminC, 30}, {kFolate, 40}});
  foods.add(800, {{kEnergy, 100}, {kVitaminC, 30}, {kFolate, 40}});
  foods.add(10, {{kEnergy, 100}, {kVitaminC, 60}, {kFolate, 40}});
  const SuggestionList list = rankFoodSuggestions(day, foods, 3);
  EXPECT_EQ(idsOf(list), (std::vector<FoodId>{10, 650, 800}));
  EXPECT_EQ(suggestionExplanation(list.suggestions[0]), "Vit C +60 mg, Folate +40 mcg");
  EXPECT_EQ(suggestionExplanation(list.suggestions[0], 1), "Vit C +60 mg and 1 more");
  EXPECT_EQ(suggestionExplanation(list.suggestions[0], 2), "Vit C +60 mg, Folate +40 mcg");
  EXPECT_EQ(suggestionExplanation(list.suggestions[1]), "Vit C +30 mg, Folate +40 mcg");
  EXPECT_EQ(suggestionScoreText(list.suggestions[1].score), "70.0");  // 50 % + 20 % per 100 Cal
}

TEST(FoodSuggestions, EmptyListSaysWhy) {
  ListedFoods foods;
  foods.add(700, {{kVitaminC, 30}});

  SuggestionDay full = ruleDay();
  full.totals[kEnergy] = whole(1000);  // the upper end itself
  SuggestionList list = rankFoodSuggestions(full, foods, 10);
  EXPECT_TRUE(list.suggestions.empty());
  EXPECT_EQ(list.empty, EmptySuggestions::kEnergyAtUpperBound);
  EXPECT_EQ(emptySuggestionsText(list),
            "The day's Energy has reached its preferred upper end of 1000 Calories, so no food fits.");

  SuggestionDay noGaps = ruleDay();
  noGaps.totals[kVitaminC] = whole(60);
  list = rankFoodSuggestions(noGaps, foods, 10);
  EXPECT_EQ(list.empty, EmptySuggestions::kNoGaps);
  EXPECT_EQ(emptySuggestionsText(list),
            "Nothing in the day is below its preferred intake range: there is no gap to fill.");

  list = rankFoodSuggestions(ruleDay(), foods, 10);
  EXPECT_EQ(list.empty, EmptySuggestions::kNotEmpty);
  EXPECT_EQ(emptySuggestionsText(list), "");
}

TEST(FoodSuggestions, PersonalFoodsAreRankedWithTheTable) {
  testing::ScratchFolder dir;
  // 643 fills nothing; 644 brings 60 mg of vitamin C in no Calories; 645 brings 2000 mg,
  // far above the range of 60 to 102 mg.
  std::ofstream(dir.file("userfood.txt")) << "\"Plain water\",250\n"
                                          << "\"Vitamin C drops\",5,0,0,0,0,0,0,0,0,0,0,0,60\n"
                                          << "\"Vitamin C powder\",5,0,0,0,0,0,0,0,0,0,0,0,2000\n";
  const auto db = PersonalFoodDatabase::open(dir.file("userfood.txt"));
  ASSERT_TRUE(db);
  const DatabaseFoodSource source(db.get());
  const IntakeRanges ranges = defaultRanges();
  NutrientVector totals = ranges.from;
  totals[kVitaminC] = 0;
  const SuggestionList list = rankTable(dayWith(totals, ranges), kSuggestionListSize, source);

  const auto ids = idsOf(list);
  const auto drops = std::find(ids.begin(), ids.end(), 644);
  ASSERT_NE(drops, ids.end());
  const FoodSuggestion& s = list.suggestions[static_cast<std::size_t>(drops - ids.begin())];
  EXPECT_DOUBLE_EQ(s.score, 200.0);  // the whole gap, counted at 50 Calories
  EXPECT_EQ(s.grams, 5);
  // It ties the best built-in foods and follows them, its identifier being higher.
  EXPECT_EQ(list.suggestions.front().score, 200.0);
  for (auto it = ids.begin(); it != drops; ++it) EXPECT_LT(*it, kBuiltInFoodCount);
  EXPECT_EQ(std::find(ids.begin(), ids.end(), 643), ids.end());
  // Vitamin C is no limit: the powder, far above its range, ties and comes next.
  ASSERT_NE(drops + 1, ids.end());
  EXPECT_EQ(*(drops + 1), 645);
}

}  // namespace
}  // namespace px
