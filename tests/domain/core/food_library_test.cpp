// The food library: its reproduction from the USDA files, its values against the
// USDA figures and the built-in table, the word search it shares with the food
// browser, and the personal food made from a library food.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/usda_text.h"
#include "domain/foods/food_library.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_line.h"
#include "domain/foods/everyday_names.h"
#include "domain/foods/word_search.h"
#include "foodtable/food_table_generator.h"
#include "resources/food_table_data.h"

namespace px {
namespace {

using testing::readText;
using testing::shiftedRounded;
using testing::textLines;
using testing::usdaFields;

// Looks for ABBREV.txt alone; the tests that call this also read other files of the same directory
// and skip themselves when it returns false.
bool haveUsda() { return std::filesystem::exists(std::string(PALATIX_USDA_DIR) + "/ABBREV.txt"); }
std::string usdaFile(const char* name) { return std::string(PALATIX_USDA_DIR) + "/" + name; }

// Throws on an unknown number instead of handing back null, so a wrong NDB number in a test ends
// that test with the number in the message rather than a null dereference.
const LibraryFoodRecord& food(std::uint32_t ndb) {
  const LibraryFoodRecord* f = libraryFoodByNdb(ndb);
  if (!f) throw std::runtime_error("no food " + std::to_string(ndb));
  return *f;
}

// --- Reproduction and values --------------------------------------------------------

TEST(FoodLibraryGeneration, ReproducesTheCommittedLibrary) {
  if (!haveUsda()) GTEST_SKIP() << "no USDA data at " << PALATIX_USDA_DIR;
  foodgen::UsdaData usda;
  const auto loaded = foodgen::loadUsdaData(PALATIX_USDA_DIR, usda);
  ASSERT_TRUE(loaded.ok) << loaded.message;
  std::string generated;
  const auto made = foodgen::generateFoodLibrarySource(usda, generated);
  ASSERT_TRUE(made.ok) << made.message;
  const std::string committed = readText(std::string(PALATIX_SOURCE_DIR) + "/src/resources/food_library_data.cpp");
  if (generated != committed) {
    const auto a = textLines(generated), b = textLines(committed);
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    FAIL() << "food_library_data.cpp differs from a fresh generation at line " << n + 1
           << ":\n  generated: " << (n < a.size() ? a[n] : "(end)")
           << "\n  committed: " << (n < b.size() ? b[n] : "(end)");
  }
}

TEST(FoodLibraryGeneration, RefusesAFoodWithoutDescriptionOrKnownGroup) {
  if (!haveUsda()) GTEST_SKIP() << "no USDA data at " << PALATIX_USDA_DIR;
  foodgen::UsdaData usda;
  ASSERT_TRUE(foodgen::loadUsdaData(PALATIX_USDA_DIR, usda).ok);
  std::string out;
  // Each case spoils its own copy, so the second one still has the description that the first one
  // erased.
  foodgen::UsdaData noDescription = usda;
  noDescription.descriptions.erase(11124);
  EXPECT_EQ(foodgen::generateFoodLibrarySource(noDescription, out).message,
            "NDB 11124 has no description in FOOD_DES.txt");
  foodgen::UsdaData strangeGroup = usda;
  // at() throws if the food is missing, where operator[] would quietly add an empty description
  // and test something else.
  strangeGroup.descriptions.at(11124).groupCode = 4242;
  EXPECT_EQ(foodgen::generateFoodLibrarySource(strangeGroup, out).message,
            "NDB 11124: group 4242 is not in FD_GROUP.txt");
}

TEST(FoodLibrary, EveryUsdaFoodWithItsDescriptionsGroupAndMeasures) {
  if (!haveUsda()) GTEST_SKIP() << "no USDA data at " << PALATIX_USDA_DIR;
  // Keyed by the number and not the text, so "01001" is found as 1001 and the map iterates in
  // ascending NDB order, which the walk over the library below relies on.
  std::map<std::uint32_t, std::vector<std::string>> descriptions;
  for (const auto& l : textLines(readText(usdaFile("FOOD_DES.txt"))))
    if (!l.empty()) descriptions[static_cast<std::uint32_t>(std::stoul(usdaFields(l)[0]))] = usdaFields(l);
  std::map<std::uint32_t, std::vector<std::pair<std::string, long>>> measures;  // label, milligrams
  for (const auto& l : textLines(readText(usdaFile("WEIGHT.txt")))) {
    if (l.empty()) continue;
    const auto f = usdaFields(l);
    // An amount written without its leading zero gets one, so ".5" is expected as "0.5" in the
    // label.
    std::string amount = f[2][0] == '.' ? "0" + f[2] : f[2];
    measures[static_cast<std::uint32_t>(std::stoul(f[0]))].push_back({amount + " " + f[3], shiftedRounded(f[4], 3)});
  }
  // Must stop the test on a mismatch: the loop below advances through kLibraryFoods once per
  // description, and a surplus description would index past its end.
  ASSERT_EQ(descriptions.size(), static_cast<std::size_t>(kLibraryFoodCount));
  std::size_t at = 0;
  for (const auto& [ndb, d] : descriptions) {
    const LibraryFoodRecord& f = kLibraryFoods[at++];
    // The library has to be sorted by NDB number for the two walks to stay in step. After one
    // mismatch the remaining comparisons would pair up different foods, hence ASSERT.
    ASSERT_EQ(f.ndb, ndb);
    EXPECT_EQ(f.longDescription(), d[2]);
    EXPECT_EQ(f.shortDescription(), d[3]);
    // A record's group is an index into kLibraryGroups, not the USDA code itself, so the code is
    // looked up before comparing.
    EXPECT_EQ(kLibraryGroups[f.group].code, std::stoi(d[1])) << ndb;
    // A food without any line in WEIGHT.txt gets an empty vector from operator[], and so is
    // expected to have a measure count of 0.
    const auto& m = measures[ndb];  // in file order, which is Seq order
    ASSERT_EQ(f.measureCount, m.size()) << ndb;
    for (std::size_t k = 0; k < m.size(); ++k) {
      EXPECT_EQ(libraryMeasures(f)[k].label(), m[k].first) << ndb;
      EXPECT_EQ(libraryMeasures(f)[k].milligrams, static_cast<std::uint32_t>(m[k].second)) << ndb;
    }
  }
  EXPECT_STREQ(libraryGroupName(food(11124).group).data(), "Vegetables and Vegetable Products");
  EXPECT_EQ(ndbText(1001), "01001");
}

TEST(FoodLibrary, ValuesAreTheScaledUsdaFiguresByTheBuiltInTablesRules) {
  if (!haveUsda()) GTEST_SKIP() << "no USDA data at " << PALATIX_USDA_DIR;
  // Nutrient 1..27 (vitamin A and alcohol aside): ABBREV.txt field (1-based) and
  // decimal places of the stored scale (the divisor, times 1000 for the mcg ones).
  const std::array<std::array<int, 2>, 27> source = {{
      {4, 1},  {5, 2},  {8, 2},  {6, 2},  {45, 2}, {46, 2}, {47, 2}, {48, 1}, {9, 2},
      {0, 0},  {41, 2}, {21, 1}, {22, 3}, {23, 3}, {24, 2}, {26, 3}, {27, 1}, {32, 2},
      {11, 1}, {14, 1}, {13, 1}, {12, 3}, {17, 2}, {18, 3}, {16, 0}, {15, 0}, {0, 0},
  }};
  for (const auto& l : textLines(readText(usdaFile("ABBREV.txt")))) {
    if (l.empty()) continue;
    const auto f = usdaFields(l);
    const LibraryFoodRecord& food = px::food(static_cast<std::uint32_t>(std::stoul(f[0])));
    for (int i = 1; i <= 26; ++i) {
      if (i == kVitaminA) continue;
      const std::string& field = f[static_cast<std::size_t>(source[i - 1][0] - 1)];
      EXPECT_EQ(food.values[i - 1], static_cast<std::uint32_t>(shiftedRounded(field, source[i - 1][1])))
          << f[0] << " " << nutrientLongName(i);
      EXPECT_EQ(libraryMeasured(food).has(i), !field.empty()) << f[0] << " " << nutrientLongName(i);
    }
    // The further nutrients: the USDA figure in its own unit, no data when empty.
    const std::array<int, 18> further = {3, 10, 19, 20, 25, 28, 29, 30, 31, 34, 35, 36, 37, 38, 39, 40, 42, 44};
    for (int k = 0; k < 18; ++k) {
      const int i = kNutrientCount + k;
      int places = 0;
      for (int d = nutrientDivisor(i); d > 1; d /= 10) ++places;
      const std::string& field = f[static_cast<std::size_t>(further[static_cast<std::size_t>(k)] - 1)];
      EXPECT_EQ(libraryScaledAmount(food, i, 100000), shiftedRounded(field, places))
          << f[0] << " " << nutrientLongName(i);
      EXPECT_EQ(libraryMeasured(food).has(i), !field.empty()) << f[0] << " " << nutrientLongName(i);
    }
  }
  // Every built-in food (its fixed reference rows aside) has the values of its NDB
  // in the library, vitamin A and alcohol included.
  const std::array<int, 5> references = {0, 46, 335, 593, 642};
  for (int id = 0; id < kBuiltInFoodCount; ++id) {
    if (std::find(references.begin(), references.end(), id) != references.end()) continue;
    const LibraryFoodRecord& f = food(kBuiltInFoods[id].ndb);
    for (int i = 1; i <= 27; ++i)
      EXPECT_EQ(f.values[i - 1], kBuiltInFoods[id].nutrients[i]) << "food " << id << " " << nutrientLongName(i);
    EXPECT_EQ(f.measured, kBuiltInFurther[id].measured) << "food " << id;
    for (int k = 0; k < 18; ++k) EXPECT_EQ(f.further[k], kBuiltInFurther[id].values[k]) << "food " << id;
  }
  // Figures seen in the USDA files: carrots' vitamin A as retinol equivalents
  // (16706 IU, 835 mcg RAE), thiamin in mcg, beer's alcohol.
  EXPECT_EQ(food(11124).values[kVitaminA - 1], 1671u);
  EXPECT_EQ(food(11124).values[kThiamin - 1], 66u);
  EXPECT_GT(food(14003).values[kAlcohol - 1], 0u);
  EXPECT_EQ(food(14429).values[kAlcohol - 1], 0u);  // tap water
}

// --- The word search --------------------------------------------------------------

TEST(WordSearch, MatchesWordsInAnyOrderIgnoringCasePunctuationAndPlurals) {
  const struct {
    const char* query;
    const char* text;
    bool all;
  } cases[] = {
      {"raw carrots", "Carrots, raw", true},
      {"carrots, raw", "Carrots, raw", true},
      {"CARROT RAW", "Carrots, raw", true},
      {"bananas", "Bananas, raw", true},
      {"bananas", "Banana", true},
      {"banana", "BANANAS,RAW", true},
      {"tomato", "Tomatoes, red", true},
      {"glasses", "1 glass", true},
      {"confectioners", "Sugar, confectioner's", true},
      {"milk", "Buttermilk, fluid", true},  // inside a word
      {"carr", "Carrots", true},
      {"raw carrots", "Carrots, cooked", false},
      {"beef", "Beer", false},
      {"medium", "Bread [1 medium]", true},
      {"1 cup", "Milk [1 cup]", true},
      {"3", "Bagels [1 (3\" dia)]", true},
  };
  for (const auto& c : cases) EXPECT_EQ(WordQuery(c.query).matchesAll(c.text), c.all) << c.query << " / " << c.text;
  // A query of punctuation alone has no words. It matches nothing, although "every word is
  // present" would hold trivially for it; searchLibrary in contrast lists all foods for an empty
  // query.
  EXPECT_FALSE(WordQuery(", ;").matchesAll("anything"));
  EXPECT_TRUE(WordQuery(", ;").empty());
}

TEST(WordSearch, RanksAllWordsThenWholeWordsThenEarlyWords) {
  const WordQuery q("carrot raw");
  const WordMatch best = q.matchText("Carrots, raw");
  EXPECT_TRUE(betterMatch(best, q.matchText("Carrot juice, canned")));                         // one word only
  EXPECT_TRUE(betterMatch(best, q.matchText("Carrots, baby, raw")));                           // later
  EXPECT_TRUE(betterMatch(best, q.matchText("Carrot cake, raw strawberries")));                // longer
  EXPECT_TRUE(betterMatch(q.matchText("Carrot, raw, diced"), q.matchText("Carrotine, raw")));  // whole before part
}

TEST(WordSearch, ARepeatedWordCountsOnceAndOnlyTheFirstWordsOfALongQueryCount) {
  const WordQuery repeated("carrot raw carrot CARROT, raw");
  EXPECT_EQ(repeated.size(), 2);
  const WordMatch m = repeated.matchText("Carrots, raw");
  EXPECT_EQ(m.matched, 2);
  EXPECT_EQ(m.positionSum, 1);
  EXPECT_TRUE(m.all());

  // A pasted text of thousands of words: the first few different ones are the query.
  std::string pasted = "carrots raw ";
  for (int k = 0; k < 5000; ++k) pasted += "carrots w" + std::to_string(k) + "z ";
  const WordQuery q(pasted);
  EXPECT_EQ(q.size(), WordQuery::kMostWords);
  EXPECT_EQ(q.matchText("Carrots, raw").matched, 2);
  EXPECT_EQ(q.matchText("w0z w9z").matched, 2);      // among the first twelve
  EXPECT_EQ(q.matchText("w10z w4999z").matched, 0);  // past them
}

TEST(FoodLibrarySearch, FindsTheFoodTheUserMeansFirst) {
  const struct {
    const char* query;
    const char* first;
  } cases[] = {
      {"raw carrots", "Carrots, raw"},     {"carrots, raw", "Carrots, raw"}, {"carrot raw", "Carrots, raw"},
      {"bananas", "Bananas, raw"},         {"BANANAS", "Bananas, raw"},      {"cheese cheddar", "Cheese, cheddar"},
      {"butter salted", "Butter, salted"},
  };
  for (const auto& c : cases) {
    const auto found = searchLibrary(c.query, -1, 5);
    ASSERT_FALSE(found.empty()) << c.query;
    EXPECT_STREQ(found.front()->longDescription(), c.first) << c.query;
  }
  // Foods holding every word come before those holding some.
  const WordQuery q("raw carrots");
  const auto all = searchLibrary("raw carrots");
  bool some = false;
  for (const LibraryFoodRecord* f : all) {
    const bool whole = q.matchText(std::string(f->longDescription()) + " " + f->shortDescription()).all();
    if (!whole) {
      some = true;
    } else {
      EXPECT_FALSE(some) << f->longDescription() << " comes after a food that lacks a word";
    }
  }
  EXPECT_TRUE(some);
  // The group filter, the top count and an empty query; nothing found is an empty list.
  const int vegetables = food(11124).group;
  for (const LibraryFoodRecord* f : searchLibrary("raw", vegetables)) EXPECT_EQ(f->group, vegetables);
  EXPECT_EQ(searchLibrary("raw", -1, 3).size(), 3u);
  EXPECT_EQ(searchLibrary("", -1).size(), static_cast<std::size_t>(kLibraryFoodCount));
  EXPECT_EQ(searchLibrary("", vegetables).front()->group, vegetables);
  EXPECT_TRUE(searchLibrary("zzqqxx").empty());
}

TEST(WordSearch, RanksTheNameThatStartsWithTheWordsAndThePlainFormFirst) {
  const struct {
    const char* query;
    const char* better;
    const char* worse;
  } cases[] = {
      // A name that starts with a query word before one that holds it deeper.
      {"chicken breast roasted", "Chicken, broilers or fryers, breast, meat only, cooked, roasted",
       "Oven-roasted chicken breast roll"},
      {"apple", "Apples, raw, with skin", "Rose-apples, raw"},
      {"peanut butter", "Peanut butter, smooth style, with salt", "Cookies, peanut butter"},
      // Fewer words not asked for.
      {"broccoli", "Broccoli, raw", "Broccoli, leaves, raw"},
      // The plain form before a processed one, whatever their length.
      {"strawberries", "Strawberries, raw", "Strawberries, frozen"},
      {"scrambled eggs", "Egg, whole, cooked, scrambled", "Eggs, scrambled, frozen mixture"},
      {"yogurt greek", "Yogurt, Greek, plain, nonfat", "Yogurt, Greek, CHOBANI CHAMPIONS, VERY BERRY"},
      // ... unless the query asks for it.
      {"strawberries frozen", "Strawberries, frozen", "Strawberries, raw"},
      // An everyday name: its meaning before the foods that merely hold the word.
      {"oatmeal", "Cereals, oats, regular and quick, unenriched, cooked with water", "Babyfood, cereal, oatmeal, dry"},
      {"soda", "Carbonated beverage, cola", "Leavening agents, baking soda"},
      // The food names' abbreviations read as their words.
      {"oatmeal cooked", "Oatmeal, ckd", "Oatmeal, cooked with milk, sweetened"},
  };
  for (const auto& c : cases) {
    const WordQuery q(c.query);
    EXPECT_TRUE(betterMatch(q.matchText(c.better), q.matchText(c.worse))) << c.query << ": " << c.better;
  }
  // A name in capitals alone is no brand.
  const WordQuery q("carrots raw");
  EXPECT_EQ(q.matchText("CARROTS, RAW, ORGANIC").processed, 0);
  EXPECT_EQ(q.matchText("Carrots, raw, SUNNY FARMS").processed, 2);
}

// Every everyday name means words some food of the library holds.
TEST(WordSearch, EveryEverydayMeaningNamesALibraryFood) {
  for (const char* name : {"oatmeal", "soda", "ketchup", "coffee", "tea", "milk", "rice", "mayo", "popcorn"}) {
    const WordQuery q(name);
    ASSERT_FALSE(q.meaningWords().empty()) << name;
  }
  for (const EverydayName& e : everydayNames()) {
    std::string meaning(e.meaning);
    const auto found = searchLibrary(meaning, -1, 1);
    ASSERT_FALSE(found.empty()) << e.name;
    EXPECT_TRUE(WordQuery(meaning).matchText(found.front()->longDescription()).all())
        << e.name << " -> " << meaning << ": " << found.front()->longDescription();
  }
}

TEST(FoodLibrarySearch, EverydayQueriesFindTheFoodAPersonMeansInTheFirstThree) {
  const struct {
    const char* query;
    std::uint32_t ndb;
  } cases[] = {
      {"oatmeal", 8121},                 // Cereals, oats, ... cooked with water, without salt
      {"chicken breast roasted", 5064},  // Chicken, broilers or fryers, breast, meat only, cooked, roasted
      {"scrambled eggs", 1132},          // Egg, whole, cooked, scrambled
      {"greek yogurt", 1256},            // Yogurt, Greek, plain, nonfat
      {"peanut butter", 16098},          // Peanut butter, smooth style, with salt
      {"brown rice", 20037},             // Rice, brown, long-grain, cooked
      {"soda", 14148},                   // Carbonated beverage, cola
      {"apple", 9003},                   // Apples, raw, with skin
      {"coffee", 14209},                 // Coffee, brewed from grounds, prepared with tap water
      {"black beans", 16015},            // Beans, black, mature seeds, cooked, boiled, without salt
  };
  for (const auto& c : cases) {
    const auto found = searchLibrary(c.query, -1, 3);
    bool there = false;
    for (const LibraryFoodRecord* f : found) there = there || f->ndb == c.ndb;
    EXPECT_TRUE(there) << c.query << " does not list " << food(c.ndb).longDescription() << " in its first three, but "
                       << (found.empty() ? "nothing" : found.front()->longDescription());
  }
}

// --- A personal food from a library food ---------------------------------------------

TEST(FoodLibraryPortion, MeasureOrGramsGiveTheValuesOfThatWeightExactly) {
  const LibraryFoodRecord& carrots = food(11124);
  const auto byMeasure = personalFoodFromLibrary(carrots, {0, 0});  // 1 cup chopped, 128 g
  ASSERT_TRUE(byMeasure.ok()) << byMeasure.message;
  const PersonalFood& f = byMeasure->food;
  EXPECT_EQ(f.name, "Carrots, raw [1 cup chopped]");
  EXPECT_EQ(exactAmountText(f.numbers[kWeight]), "128");
  EXPECT_EQ(exactAmountText(f.numbers[kEnergy]), "52.48");          // 41 x 1.28
  EXPECT_EQ(exactAmountText(f.numbers[kProtein]), "1.1904");        // 0.93 x 1.28
  EXPECT_EQ(exactAmountText(f.numbers[kCarbohydrate]), "12.2624");  // 9.58 x 1.28
  EXPECT_EQ(exactAmountText(f.numbers[kIron]), "0.384");            // 0.3 x 1.28, no longer 0
  EXPECT_EQ(exactAmountText(f.numbers[kVitaminA]), "2138.88");      // 1671 x 1.28
  EXPECT_EQ(exactAmountText(f.numbers[kPotassium]), "409.6");       // 320 x 1.28
  EXPECT_EQ(f.pyramidGroup, 4);
  EXPECT_EQ(personalFoodLineText(f).rfind("\"Carrots, raw [1 cup chopped]\",128,52.48,1.1904,12.2624,", 0), 0u);

  const auto byGrams = personalFoodFromLibrary(carrots, {-1, 250});
  ASSERT_TRUE(byGrams.ok());
  EXPECT_EQ(byGrams->food.name, "Carrots, raw [250 g]");
  EXPECT_EQ(exactAmountText(byGrams->food.numbers[kEnergy]), "102.5");

  // A measure's label with inch marks keeps them as two apostrophes.
  const auto large = personalFoodFromLibrary(carrots, {3, 0});
  ASSERT_TRUE(large.ok());
  EXPECT_EQ(large->food.name, "Carrots, raw [1 large (7-1/4'' to 8-/1/2'' long)]");
  EXPECT_EQ(exactAmountText(large->food.numbers[kWeight]), "72");

  // Refusals: no such measure, grams outside 1..32,767.
  EXPECT_EQ(personalFoodFromLibrary(carrots, {9, 0}).message, "Food 11124 has no measure 10.");
  EXPECT_FALSE(personalFoodFromLibrary(carrots, {-1, 0}).ok());
  EXPECT_FALSE(personalFoodFromLibrary(carrots, {-1, 32768}).ok());
}

TEST(FoodLibraryPortion, PyramidGroupByTheUsdaGroup) {
  const struct {
    std::uint32_t ndb;
    int pyramid;
  } cases[] = {{1009, 2},  {1123, 3},  {1001, 1},  {4053, 1}, {9040, 5},  {11124, 4}, {16069, 3},
               {20044, 6}, {19335, 1}, {14003, 0}, {6172, 0}, {21138, 0}, {25003, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(pyramidGroupOfLibraryFood(food(c.ndb)), c.pyramid) << food(c.ndb).longDescription();
}

TEST(FoodLibraryPortion, AValuePast32767StatesASmallerWeight) {
  // Carrots' vitamin A: 1671 mcg RE per 100 g passes 32,767 beyond 1,960 g.
  const auto heavy = personalFoodFromLibrary(food(11124), {-1, 5000});
  ASSERT_TRUE(heavy.ok());
  const PersonalFood& f = heavy->food;
  EXPECT_EQ(exactAmountText(f.numbers[kWeight]), "1960");
  EXPECT_EQ(f.name, "Carrots, raw [1960 g]");
  EXPECT_EQ(exactAmountText(f.numbers[kVitaminA]), "32751.6");
  for (int i = 1; i < kNutrientCount; ++i)
    EXPECT_LE(f.numbers[static_cast<std::size_t>(i)], ExactAmount::fromWhole(32767));
}

TEST(FoodLibraryPortion, EveryFoodAndMeasureMakesALineWithinTheFormat) {
  int measures = 0;
  for (const LibraryFoodRecord& f : kLibraryFoods) {
    for (int k = 0; k < f.measureCount; ++k) {
      const auto made = personalFoodFromLibrary(f, {k, 0});
      if (!made.ok()) continue;  // a measure under half a gram
      ++measures;
      const std::string line = personalFoodLineText(made->food);
      ASSERT_LE(line.size(), kPersonalFoodLineLimit) << line;
      ASSERT_EQ(personalFoodLineFault(made->food), PersonalFoodFault::kNone) << line;
      const std::string bracket = " [" + std::string(libraryMeasures(f)[k].label()) + "]";
      if (made->food.numbers[kWeight] ==
              ExactAmount::fromWhole(static_cast<std::int64_t>((libraryMeasures(f)[k].milligrams + 500) / 1000)) &&
          bracket.find('"') == std::string::npos) {
        ASSERT_EQ(made->food.name.substr(made->food.name.size() - bracket.size()), bracket) << line;
      }
      // Read back, the line is the same food.
      const PersonalFood back = parsePersonalFoodLine(line);
      ASSERT_EQ(back.name, made->food.name);
      ASSERT_EQ(back.numbers, made->food.numbers);
      ASSERT_EQ(back.pyramidGroup, made->food.pyramidGroup);
    }
  }
  EXPECT_GT(measures, 15000);
}

}  // namespace
}  // namespace px
