// The built-in food table: its layout and reference rows, the foods the menu
// generator draws from, its reproduction from the USDA files, the generator's
// refusal of faulty rows, and `palatix-cli foods`.

#include <algorithm>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/usda_text.h"
#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "foodtable/food_table_generator.h"
#include "resources/food_table_data.h"

namespace px {
namespace {

using testing::readText;
using testing::shiftedRounded;
using testing::textLines;
using testing::usdaFields;

// One row of the table as the tests expect it. nutrients[0] is the serving weight in grams and 1
// to 27 are scaled amounts per 100 g, alcohol last. pyramid[0..5] holds the grams that make one
// serving in each pyramid group, 0 where the food does not count, and pyramid[6..8] the menu
// portion in grams for bands 0 to 2.
struct ReferenceFood {
  int id;
  const char* name;
  std::array<std::uint16_t, 28> nutrients;
  std::array<std::uint16_t, 9> pyramid;
};
const ReferenceFood kReferenceFoods[] = {
    {0,
     "Milk [1 cup]",
     {244, 614, 329, 466, 334, 208,  97,  12,  136, 0,  31, 9,  0,   38,
      162, 8,   42,  50,  36,  1194, 934, 134, 50,  38, 10, 49, 152, 0},
     {0, 244, 0, 0, 0, 0, 195, 195, 244}},
    {46,
     "Egg, whole, ckd [1 large]",
     {50,  1544, 1253, 112, 1057, 325, 406,  141, 4233, 0,   167, 92,  0,   66,
      511, 6,    121,  438, 111,  500, 1713, 100, 1186, 105, 13,  278, 126, 0},
     {0, 0, 120, 0, 0, 0, 50, 50, 100}},
    {335,
     "Bread, white & whole wheat [1 slice]",
     {26,  2535, 850, 4935, 310, 69,   105,  98,  5,    400, 0,   18,  0,   386,
      220, 337,  75,  445,  0,   1000, 1790, 610, 2975, 120, 245, 541, 186, 0},
     {0, 0, 0, 0, 0, 28, 26, 26, 52}},
    {593,
     "Sugar, white, confectioner's, powdered [1 cup]",
     {120, 3850, 0, 9950, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 20, 1, 3, 0},
     {52, 0, 0, 0, 0, 0, 12, 12, 24}},
    {642,
     "Wine, table, dry [1 wine glass]",
     {100, 700, 20, 140, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 16, 7, 24, 11, 1, 80, 140, 100, 410, 7, 14, 8, 89, 900},
     {0, 0, 0, 0, 0, 0, 50, 50, 100}},
};

// Tells the reproduction tests which ids to exempt. Adding a row to kReferenceFoods also lowers
// the count of 638 recomputed foods expected further down.
bool isReference(int id) {
  for (const auto& r : kReferenceFoods)
    if (r.id == id) return true;
  return false;
}

// The menu generator's category lists: list number and its foods.
const std::map<int, std::vector<int>> kMenuLists = {
    {0, {76}},
    {1, {320, 321}},
    {4, {57, 59, 60, 61, 62}},
    {5, {220, 221, 209, 190, 191, 192, 193, 194, 195, 196, 197, 198, 305}},
    {6, {55, 56, 57, 59, 60, 61, 62}},
    {7, {454}},
    {8, {323, 324, 325, 326, 327, 328, 331, 332, 334, 335, 336, 337}},
    {9, {351, 348, 352, 339}},
    {10, {277, 278}},
    {11, {278}},
    {13, {353, 354, 356, 357, 358, 359, 360, 361, 365, 367, 369, 370}},
    {15, {418, 419, 420}},
    {17, {26, 28}},
    {19, {88, 89, 91, 92, 94, 95, 96, 98, 99, 101, 102, 103, 105}},
    {20, {200, 201, 202, 203, 204, 205, 206, 207, 208}},
    {22, {16}},
    {23, {459, 469}},
    {24, {615, 617, 613, 614, 616}},
    {25, {427, 429, 431, 432, 433, 435, 438, 439, 440, 441, 442}},
    {27, {31}},
    {28, {402, 403, 404, 405, 406}},
    {30, {347, 350, 351, 348}},
    {31, {371, 374, 375}},
    {32, {112, 113}},
    {33, {46, 47, 49, 50, 51}},
    {35, {133, 135, 137, 138, 140, 142, 143, 144, 146, 147, 148, 150,
          151, 152, 153, 154, 157, 158, 159, 160, 161, 162, 163}},
    {36, {228, 226, 210, 211, 212}},
    {38, {121, 178}},
    {39, {121}},
    {41, {454, 469}},
    {42, {469}},
    {44, {459, 469}},
    {45, {469}},
    {47, {343, 320}},
    {48, {74, 75}},
    {49, {173, 174, 176, 177}},
    {50, {173}},
    {51, {174, 175, 176}},
    {52, {22, 19}},
    {53, {19, 21, 22}},
    {55, {470, 471, 472, 473, 475, 476, 478}},
    {56, {77, 78, 79}},
    {57, {217}},
    {58, {287, 288}},
    {59, {218, 115, 116, 117}},
    {60, {169, 170, 171}},
    {61, {216, 219}},
    {65, {302, 283, 284}},
    {66, {0}},
    {67, {0, 7, 26}},
    {70, {454, 469}},
    {71, {341, 342, 343, 344, 345, 346}},
    {72, {417}},
    {73, {503}},
    {76, {407, 411}},
    {77, {415}},
    {81, {377, 379, 382, 386, 388}},
    {82, {179, 181}},
    {83, {408, 409, 410}},
    {84, {64, 65, 66, 67, 68, 69, 70, 71, 72}},
    {85, {223, 224, 199, 214}},
    {86, {563, 564, 565, 566, 567, 568, 569}},
    {88, {42}},
    {89, {49, 50}},
    {90, {421, 422, 423}},
    {91, {285, 298, 300}},
    {92, {216, 485, 484}},
    {94, {37, 281, 502, 182, 183, 184, 185, 186, 188, 189}},
    {95, {37, 281, 502, 182, 183, 184, 185, 186, 189}},
    {98, {168}},
    {99, {172}},
    {100, {229, 230, 231, 232, 235, 236, 237, 238}},
    {101, {623, 626, 627, 629, 631, 632}},
    {102, {48, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 317, 318}},
    {104, {424, 299}},
    {105, {390, 391}},
    {108, {618, 619, 620, 621}},
    {109, {269, 270}},
    {110, {108, 109, 110, 107}},
    {111, {556}},
    {112, {80, 81, 82}},
    {113, {239, 240}},
    {114, {273, 276, 274, 275, 506, 507, 508, 510, 511, 512, 513, 514, 515, 516, 520, 521, 522, 523, 524, 525,
           527, 528, 529, 530, 531, 534, 535, 536, 537, 538, 539, 540, 541, 542, 545, 548, 550, 551, 553, 556}},
    {116, {256}},
    {117, {514}},
    {118, {519}},
    {120, {86}},
    {121, {622}},
    {123, {7}},
    {124, {5, 6}},
};

// Vitamin A in mcg of retinol equivalents per 100 g of a USDA row, rounded half up,
// worked out in thousandths of a microgram (SR26 gives at most three decimals).
long retinolEquivalents(const std::vector<std::string>& f) {
  // The indices count from 0, so f[32] is field 33 in the 1-based numbering of the field tables
  // below.
  const std::string &iu = f[32], &rae = f[33], &retinol = f[34], &alpha = f[35], &beta = f[36], &crypto = f[37];
  const long r = shiftedRounded(retinol, 3);
  // A single filled carotenoid field is enough to choose this branch; the empty ones then count as
  // 0. The IU figure is used only when all three are empty.
  if (!alpha.empty() || !beta.empty() || !crypto.empty()) {
    // Retinol counts in full, beta-carotene for a sixth and the other two for a twelfth.
    // Multiplying the sum by 12 keeps it in whole numbers.
    const long twelveTimes =
        12 * r + 2 * shiftedRounded(beta, 3) + shiftedRounded(alpha, 3) + shiftedRounded(crypto, 3);
    // Dividing by 12 * 1000 gives micrograms; doubling both sides and adding half the divisor
    // rounds half up. With 9 mcg of beta-carotene alone, twelveTimes is 18000 and (36000 + 12000)
    // / 24000 = 2, which is 1.5 rounded up.
    return (2 * twelveTimes + 12000) / 24000;
  }
  if (!iu.empty()) {
    // 3.33 IU per mcg of retinol; the rest of the IU at 10 IU per mcg RE.
    const long provitaminHundredths = std::max(0L, 100 * shiftedRounded(iu, 3) - 333 * r);
    // Both terms are in millionths of a microgram RE: r is in thousandths, and ten IU make one
    // microgram. For 100 IU without retinol the provitamin part is 10000000, which the next line
    // turns into 10 mcg. The clamp to 0 above keeps a retinol figure larger than the IU suggest
    // from giving a negative remainder.
    const long tenTimesHundredths = 1000 * r + provitaminHundredths;
    return (2 * tenTimesHundredths + 1000000) / 2000000;
  }
  // Last resort when neither carotenoids nor IU are given: the activity equivalents, rounded to
  // whole micrograms, or 0 if that field is empty too.
  return shiftedRounded(rae, 0);
}

// Looks for ABBREV.txt only. The tests that need the USDA files skip themselves when it is absent,
// so a checkout without the data still passes.
bool haveUsda() { return std::filesystem::exists(std::string(PALATIX_USDA_DIR) + "/ABBREV.txt"); }

// --- The committed table --------------------------------------------------------

// The groups themselves are checked with the foods (food_test).
TEST(FoodTable, EveryFoodHasANameAndServing) {
  // Collects the names seen so far; insert reports false for a repeat, which is how duplicates are
  // found without comparing pairs.
  std::set<std::string> names;
  for (int id = 0; id < 643; ++id) {
    const BuiltInFood& f = kBuiltInFoods[id];
    // Has to end the test on failure, because the next line builds a std::string from the pointer
    // and that is undefined for null.
    ASSERT_NE(f.name, nullptr) << "food " << id;
    const std::string name = f.name;
    // A name ends with its serving in brackets, as in "Milk [1 cup]". The length is tested first,
    // so back() is never called on an empty string.
    EXPECT_TRUE(name.size() > 3 && name.back() == ']' && name.find(" [") != std::string::npos)
        << "food " << id << ": " << name;
    EXPECT_TRUE(names.insert(name).second) << "food " << id << " repeats the name " << name;
    // The limits 3 and 1235 are the ones the generator enforces on the serving weight in
    // foods.csv; the refusal test below quotes them in its messages.
    EXPECT_GE(f.nutrients[0], 3) << "food " << id;
    EXPECT_LE(f.nutrients[0], 1235) << "food " << id;
    EXPECT_NE(f.ndb, 0u) << "food " << id;
  }
}

TEST(FoodTable, ReferenceRowsHoldTheirFixedFigures) {
  for (const auto& r : kReferenceFoods) {
    const BuiltInFood& f = kBuiltInFoods[r.id];
    ASSERT_NE(f.name, nullptr);
    // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(f.name, r.name);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(f.nutrients[i], r.nutrients[i]) << "food " << r.id << " value " << i;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.pyramid[i], r.pyramid[i]) << "food " << r.id << " pyramid " << i;
  }
}

TEST(FoodTable, EveryMenuListFoodHasPortionsInAllBands) {
  for (const auto& [list, foods] : kMenuLists) {
    for (int id : foods) {
      // These two checks end the test before a bad id in the lists can index past the table.
      ASSERT_GE(id, 0);
      ASSERT_LT(id, 643);
      // The portions follow the six pyramid group figures, so band 0 is at index 6 and band 2 at
      // index 8. A zero there would leave the menu generator with a listed food of no weight.
      for (int band = 0; band < 3; ++band)
        EXPECT_GT(kBuiltInFoods[id].pyramid[6 + band], 0) << "list " << list << ", food " << id << ", band " << band;
    }
  }
}

TEST(FoodTable, PlantVitaminAIsCountedInRetinolEquivalents) {
  // Carotenoid-rich vegetables, per 100 g; activity equivalents would give about half.
  const struct {
    int id;
    int mcgRe;
  } cases[] = {{545, 1922}, {519, 1671}, {540, 1048}};
  // Index 10 is vitamin A, stored in whole micrograms, so the figures compare without scaling.
  for (const auto& c : cases) EXPECT_EQ(kBuiltInFoods[c.id].nutrients[10], c.mcgRe) << kBuiltInFoods[c.id].name;
}

// --- Reproduction from the USDA files ---------------------------------------------

TEST(FoodTableGeneration, ReproducesTheCommittedTable) {
  if (!haveUsda()) GTEST_SKIP() << "no USDA data at " << PALATIX_USDA_DIR;
  foodgen::UsdaData usda;
  auto loaded = foodgen::loadUsdaData(PALATIX_USDA_DIR, usda);
  ASSERT_TRUE(loaded.ok) << loaded.message;
  std::string generated;
  // The source text is generated in memory and compared with the committed file as a whole, so a
  // change in layout counts as much as a changed value. After editing foods.csv or the generator,
  // the committed file has to be regenerated.
  auto made = foodgen::generateFoodTableSource(readText(PALATIX_FOODS_CSV), usda, generated);
  ASSERT_TRUE(made.ok) << made.message;
  const std::string committed = readText(std::string(PALATIX_SOURCE_DIR) + "/src/resources/food_table_data.cpp");
  if (generated != committed) {
    // Splitting into lines only serves the failure message: it finds the first differing line
    // instead of printing two whole files. If one text is the start of the other, n stops at the
    // shorter one's end and "(end)" stands in for the absent line.
    auto a = textLines(generated), b = textLines(committed);
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    FAIL() << "food_table_data.cpp differs from a fresh generation at line " << n + 1
           << ":\n  generated: " << (n < a.size() ? a[n] : "(end)")
           << "\n  committed: " << (n < b.size() ? b[n] : "(end)");
  }
}

TEST(FoodTableGeneration, ValuesAreTheScaledUsdaFiguresOfEachFood) {
  if (!haveUsda()) GTEST_SKIP() << "no USDA data at " << PALATIX_USDA_DIR;
  std::map<unsigned, std::vector<std::string>> abbrev;
  for (const auto& l : textLines(readText(std::string(PALATIX_USDA_DIR) + "/ABBREV.txt")))
    if (!l.empty()) {
      auto f = usdaFields(l);
      // The key is the NDB number as an integer, so leading zeros vanish: "01077" becomes 1077,
      // the form in which BuiltInFood::ndb holds it.
      abbrev[static_cast<unsigned>(std::stoul(f[0]))] = f;
    }
  std::map<unsigned, std::set<long>> servingWeights;  // whole grams of each household measure
  for (const auto& l : textLines(readText(std::string(PALATIX_USDA_DIR) + "/WEIGHT.txt")))
    if (!l.empty()) {
      auto f = usdaFields(l);
      // One food can have several measures, so the weights gather in a set. Rounding to whole
      // grams matches the integer serving weight of the table.
      servingWeights[static_cast<unsigned>(std::stoul(f[0]))].insert(shiftedRounded(f[4], 0));
    }

  // Catalogue index 1..26: ABBREV.txt field (1-based) and decimal places of the
  // stored scale (divisor, times 1000 for the nutrients counted in mcg here).
  // Vitamin A (10) is derived from several fields, see retinolEquivalents.
  const std::array<std::array<int, 2>, 26> source = {{
      {4, 1},  {5, 2},  {8, 2},  {6, 2},  {45, 2}, {46, 2}, {47, 2}, {48, 1}, {9, 2},
      {0, 0},  {41, 2}, {21, 1}, {22, 3}, {23, 3}, {24, 2}, {26, 3}, {27, 1}, {32, 2},
      {11, 1}, {14, 1}, {13, 1}, {12, 3}, {17, 2}, {18, 3}, {16, 0}, {15, 0},
  }};
  // Counts the foods really compared, so that the test cannot pass by skipping more than the
  // reference rows.
  int checked = 0;
  for (int id = 0; id < 643; ++id) {
    if (isReference(id)) continue;
    const BuiltInFood& food = kBuiltInFoods[id];
    // Guards the at() below, which would throw for an NDB number without a row and end the test
    // without naming the food.
    ASSERT_TRUE(abbrev.count(food.ndb)) << "food " << id << ": NDB " << food.ndb;
    const auto& f = abbrev.at(food.ndb);
    // operator[] yields an empty set for a food without lines in WEIGHT.txt; the two weights in
    // ABBREV.txt may still supply its measure.
    std::set<long> weights = servingWeights[food.ndb];
    // An empty weight field is left out, as it would otherwise add 0 g to the accepted measures.
    if (!f[48].empty()) weights.insert(shiftedRounded(f[48], 0));
    if (!f[50].empty()) weights.insert(shiftedRounded(f[50], 0));
    EXPECT_TRUE(weights.count(food.nutrients[0]))
        << "food " << id << ": " << food.nutrients[0] << " g is none of the USDA household measures";
    for (int i = 1; i <= 26; ++i) {
      // source has no entry for the weight, hence i - 1, and its field numbers start at 1, hence
      // the second - 1. For energy, {4, 1} reads f[3] and shifts it one place, so "253.5" becomes
      // 2535. The {0, 0} entry of vitamin A would give index -1, so i == 10 must take the other
      // branch.
      const long expected = i == 10
                                ? retinolEquivalents(f)
                                : shiftedRounded(f[static_cast<std::size_t>(source[i - 1][0] - 1)], source[i - 1][1]);
      EXPECT_EQ(food.nutrients[i], expected) << "food " << id << " (" << food.name << "), " << nutrientLongName(i);
    }
    long alcohol = 0;
    if (foodGroupOf(id) == 29) {
      // The energy left after protein and carbohydrate at 4 kcal per gram and fat at 9, in
      // hundredths of a kcal, is put down to alcohol.
      const long rest = shiftedRounded(f[3], 2) - 4 * shiftedRounded(f[4], 2) - 9 * shiftedRounded(f[5], 2) -
                        4 * shiftedRounded(f[7], 2);
      // Alcohol gives 7 kcal per gram, and the result is in hundredths of a gram, rounded half up.
      // A rest of 70 kcal is 7000, and (14000 + 7) / 14 = 1000, or 10 g per 100 g. A negative rest
      // counts as none.
      alcohol = rest > 0 ? (2 * rest + 7) / 14 : 0;
      EXPECT_GT(alcohol, 0) << "alcoholic beverage " << id << " (" << food.name << ")";
    }
    // Outside group 29 the expected value is still 0, so this also checks that no other food
    // carries alcohol.
    EXPECT_EQ(food.nutrients[27], alcohol) << "food " << id << " (" << food.name << "), alcohol";
    ++checked;
  }
  // All 643 foods less the five reference rows.
  EXPECT_EQ(checked, 638);
}

// The ABBREV.txt field (1-based) of each further nutrient 28..45.
constexpr std::array<int, 18> kFurtherField = {3, 10, 19, 20, 25, 28, 29, 30, 31, 34, 35, 36, 37, 38, 39, 40, 42, 44};

// Turns a divisor that is a power of ten into the number of decimal places to shift: 100 gives 2
// and 1 gives 0.
int placesOf(int nutrient) {
  int places = 0;
  for (int d = nutrientDivisor(nutrient); d > 1; d /= 10) ++places;
  return places;
}

TEST(FoodTableGeneration, FurtherNutrientsAreTheUsdaFiguresAndAnEmptyFieldIsNoData) {
  if (!haveUsda()) GTEST_SKIP() << "no USDA data at " << PALATIX_USDA_DIR;
  std::map<unsigned, std::vector<std::string>> abbrev;
  for (const auto& l : textLines(readText(std::string(PALATIX_USDA_DIR) + "/ABBREV.txt")))
    if (!l.empty()) {
      auto f = usdaFields(l);
      abbrev[static_cast<unsigned>(std::stoul(f[0]))] = f;
    }
  // Catalogue nutrients 1..26 but vitamin A: their ABBREV.txt field.
  const std::array<int, 27> catalogueField = {0,  4,  5,  8,  6,  45, 46, 47, 48, 9,  0,  41, 21, 22,
                                              23, 24, 26, 27, 32, 11, 14, 13, 12, 17, 18, 16, 15};
  for (int id = 0; id < 643; ++id) {
    // Reference foods are looked up too: their first 28 figures are fixed, but the further
    // nutrients come from the USDA row as for the other foods.
    const auto& f = abbrev.at(kBuiltInFoods[id].ndb);
    const BuiltInFurther& further = kBuiltInFurther[id];
    const std::string food = "food " + std::to_string(id) + " (" + kBuiltInFoods[id].name + ")";
    for (int k = 0; k < 18; ++k) {
      // values[] starts at nutrient 28, while the bits of measured are numbered by the nutrient
      // itself, so k indexes the one and i the other.
      const int i = 28 + k;
      const std::string& field = f[static_cast<std::size_t>(kFurtherField[static_cast<std::size_t>(k)] - 1)];
      EXPECT_EQ(further.values[k], shiftedRounded(field, placesOf(i))) << food << ", " << nutrientLongName(i);
      // An empty field and a measured zero are both stored as 0; only this bit tells them apart.
      EXPECT_EQ((further.measured >> i) & 1u, field.empty() ? 0u : 1u) << food << ", " << nutrientLongName(i);
    }
    EXPECT_EQ(further.measured & 1u, 1u) << food << ": the weight is always known";
    if (isReference(id)) {
      // The mask has 28 ones, bits 0 to 27: the weight, nutrients 1 to 26 and alcohol.
      EXPECT_EQ(further.measured & 0xfffffffu, 0xfffffffu) << food << ": the fixed figures count as measured";
      continue;
    }
    for (int i = 1; i <= 26; ++i) {
      // Vitamin A has no single source field, and its 0 in catalogueField would give index -1
      // below.
      if (i == 10) continue;
      const bool given = !f[static_cast<std::size_t>(catalogueField[static_cast<std::size_t>(i)] - 1)].empty();
      EXPECT_EQ((further.measured >> i) & 1u, given ? 1u : 0u) << food << ", " << nutrientLongName(i);
    }
  }

  // Foods with a measured, a zero and an empty field: whole milk's vitamin D is
  // 1.3 mcg, raw carrot's 0.0 (measured), tuna salad's empty (no data, stored 0).
  struct Case {
    int id;
    int nutrient;
    // The scaled integer as it stands in the table, so 1.3 mcg of vitamin D is 13.
    std::uint32_t stored;
    bool measured;
  };
  const Case cases[] = {
      {0, 44, 13, true},    {519, 44, 0, true},  {210, 44, 0, false},   {0, 28, 8813, true},
      {519, 30, 143, true}, {210, 29, 0, false}, {210, 31, 412, true},  {421, 45, 0, true},
      {45, 36, 2938, true}, {210, 36, 0, false}, {519, 40, 8285, true}, {631, 44, 0, false},
  };
  for (const Case& c : cases) {
    const BuiltInFurther& further = kBuiltInFurther[c.id];
    EXPECT_EQ(further.values[c.nutrient - 28], c.stored) << "food " << c.id << ", " << nutrientLongName(c.nutrient);
    EXPECT_EQ(((further.measured >> c.nutrient) & 1u) == 1u, c.measured)
        << "food " << c.id << ", " << nutrientLongName(c.nutrient);
  }
}

// --- The generator refuses faulty rows ---------------------------------------------

// The fields of a foods.csv line; the name (field 2) may hold commas inside quotes.
std::vector<std::string> csvFields(const std::string& line) {
  // Starts with one empty field, so a line with n separating commas gives n + 1 fields and a
  // trailing comma gives an empty last one.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (char c : line) {
    // The quotes stay in the field, so joined() can put the line together again unchanged. A
    // doubled quote inside a name flips the state twice and so leaves it as it was.
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// The reverse of csvFields. It adds no quotes of its own, so a value set by a test must not
// contain a bare comma.
std::string joined(const std::vector<std::string>& fields) {
  std::string s;
  for (std::size_t i = 0; i < fields.size(); ++i) s += (i ? "," : "") + fields[i];
  return s;
}

TEST(FoodTableGeneration, RefusesFaultyRowsNamingTheLine) {
  if (!haveUsda()) GTEST_SKIP() << "no USDA data at " << PALATIX_USDA_DIR;
  foodgen::UsdaData usda;
  ASSERT_TRUE(foodgen::loadUsdaData(PALATIX_USDA_DIR, usda).ok);
  const std::vector<std::string> csv = textLines(readText(PALATIX_FOODS_CSV));
  ASSERT_EQ(csv.size(), 644u);  // the header and one line per food, in id order

  // A change to the line of food 20 (line 22) or to the USDA data, and what the
  // generator must say about it.
  struct Case {
    const char* what;
    // Gets copies of the lines and of the USDA data and damages one of them.
    std::function<void(std::vector<std::string>&, foodgen::UsdaData&)> change;
    // Only the beginning of the expected message; the generator may add details after it.
    const char* message;
  };
  // Replaces one column, counted from 0, in the line of a food. The header is lines[0], so food id
  // is at index id + 1, which is line id + 2 of the file.
  auto setField = [](std::vector<std::string>& lines, int id, int field, const std::string& value) {
    auto f = csvFields(lines[static_cast<std::size_t>(id + 1)]);
    f[static_cast<std::size_t>(field)] = value;
    lines[static_cast<std::size_t>(id + 1)] = joined(f);
  };
  // The faulty values lie just past a limit where there is one: 2 and 1236 around 3..1235, id 643
  // after 642, and iron "65.536", which at three decimal places becomes 65536, one more than 16
  // bits hold. In the case of the missing id, erasing index 21 removes the line of food 20, so
  // that message cannot name a line.
  const Case cases[] = {
      {"serving weight too small", [&](auto& l, auto&) { setField(l, 20, 4, "2"); },
       "foods.csv line 22 (id 20): serving weight 2 g is outside 3..1235"},
      {"serving weight too large", [&](auto& l, auto&) { setField(l, 20, 4, "1236"); },
       "foods.csv line 22 (id 20): serving weight 1236 g is outside 3..1235"},
      {"weight unlike the cited measure", [&](auto& l, auto&) { setField(l, 20, 4, "77"); },
       "foods.csv line 22 (id 20): serving weight 77 g differs from"},
      {"group that does not hold the id", [&](auto& l, auto&) { setField(l, 20, 1, "0"); },
       "foods.csv line 22 (id 20): id 20 lies outside group 0 (0..18); it belongs to group 1"},
      {"id outside every group", [&](auto& l, auto&) { setField(l, 20, 0, "643"); },
       "foods.csv line 22: id '643' is not an identifier 0..642"},
      {"no NDB number", [&](auto& l, auto&) { setField(l, 20, 3, ""); }, "foods.csv line 22 (id 20): no NDB number"},
      {"NDB number not in ABBREV.txt", [&](auto& l, auto&) { setField(l, 20, 3, "99999"); },
       "foods.csv line 22 (id 20): NDB 99999 is not in ABBREV.txt"},
      {"duplicated id", [&](auto& l, auto&) { setField(l, 21, 0, "20"); },
       "foods.csv line 23 (id 20): id 20 already given on line 22"},
      {"missing id", [&](auto& l, auto&) { l.erase(l.begin() + 21); }, "foods.csv: id 20 is missing"},
      {"value beyond 16 bits", [&](auto& l, auto& u) { u.abbrev.at(19088)[11] = "65.536"; },
       "foods.csv line 22 (id 20): NDB 19088 Iron scales to 65536, which does not fit 16 unsigned bits"},
      {"further figure finer than its scale", [&](auto& l, auto& u) { u.abbrev.at(19088)[41] = "1.25"; },
       "foods.csv line 22 (id 20): NDB 19088 Vit D '1.25' is not a number"},
      {"reference row with other figures", [&](auto& l, auto&) { setField(l, 46, 6, "1"); },
       "foods.csv line 48 (id 46): pyramid-and-portion value 0 of the reference row is 0"},
  };
  for (const Case& c : cases) {
    // Each case starts from fresh copies, so that one fault cannot hide or cause the message of
    // the next.
    std::vector<std::string> changed = csv;
    foodgen::UsdaData data = usda;
    c.change(changed, data);
    std::string text;
    for (const auto& l : changed) text += l + "\n";
    std::string out;
    const auto o = foodgen::generateFoodTableSource(text, data, out);
    EXPECT_FALSE(o.ok) << c.what;
    // rfind with position 0 can match only at the start, which makes this a test for a prefix.
    EXPECT_EQ(o.message.rfind(c.message, 0), 0u) << c.what << ": " << o.message;
  }
}

// --- palatix-cli foods ---------------------------------------------------------------

std::string runCli(const std::string& args, int& status) {
  std::string out;
  // The command goes through the shell, so args may hold redirections. Only standard output is
  // captured.
  FILE* p = ::popen((std::string(PALATIX_CLI) + " " + args).c_str(), "r");
  // On this path status keeps the caller's value, which is why the callers set it to -1
  // beforehand.
  if (!p) return out;
  char buf[4096];
  // fread does not terminate the buffer, so the count is passed to append. Output is read to its
  // end before pclose, since closing early could break the pipe under a command that is still
  // writing.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  // This is the wait status and not the bare exit code; 0 means a normal exit with code 0, and the
  // tests compare only with that.
  status = ::pclose(p);
  return out;
}

TEST(FoodsCommand, PrintsTheTableAsCsv) {
  int status = -1;
  const auto out = textLines(runCli("foods", status));
  ASSERT_EQ(status, 0);
  ASSERT_EQ(out.size(), 644u);

  std::string header = "id,name,group";
  // The nutrient columns take their titles from the catalogue, so a renamed nutrient changes the
  // expected header with it.
  for (int i = 0; i < 28; ++i) header += "," + std::string(nutrientLongName(i));
  header += ",fats_sweets,milk,meat,vegetable,fruit,bread,portion_band0,portion_band1,portion_band2,ndb";
  EXPECT_EQ(out[0], header);
  EXPECT_EQ(out[1],
            "0,\"0;Milk [1 cup]\",0,244,614,329,466,334,208,97,12,136,0,31,9,0,38,162,8,42,50,36,1194,934,134,50,38,"
            "10,49,152,0,0,244,0,0,0,0,195,195,244,01077");
  // A name with a double quote is written with the quote doubled.
  EXPECT_EQ(out[320].rfind("319,\"319;Tortilla, flour [1 tortilla, 6\"\"]\",15,30,", 0), 0u) << out[320];
  // Row id + 1 has to begin with the id both as a column and inside the quoted name, which fixes
  // the order of the rows as well.
  for (int id = 0; id < 643; ++id)
    EXPECT_EQ(out[static_cast<std::size_t>(id + 1)].rfind(std::to_string(id) + ",\"" + std::to_string(id) + ";", 0),
              0u);
}

TEST(FoodsCommand, HelpPrintsUsageAndStrayArgumentsAreRefused) {
  int status = -1;
  EXPECT_EQ(runCli("foods --help", status).rfind("usage: palatix-cli foods", 0), 0u);
  EXPECT_EQ(status, 0);
  // The error text is discarded to keep it out of the test log; only the status matters here.
  runCli("foods extra 2>/dev/null", status);
  EXPECT_NE(status, 0);
}

}  // namespace
}  // namespace px
