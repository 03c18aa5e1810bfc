#include "domain/foods/typed_amount.h"

#include <gtest/gtest.h>

#include <fstream>

#include "domain/foods/food_library.h"
#include "domain/foods/personal_food_db.h"
#include "domain/foods/personal_food_store.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

constexpr FoodId kMilk = 0;           // [1 cup], 244 g
constexpr FoodId kHalfCup = 5;        // [1/2 cup], 72 g
constexpr FoodId kYogurt = 7;         // [8-oz container], 227 g
constexpr FoodId kCheese = 25;        // [1 slice], 21 g
constexpr FoodId kTacoSalad = 197;    // [1 1/2 cups], 261 g
constexpr FoodId kFrenchToast = 297;  // [2 slices], 135 g
constexpr FoodId kAnchovies = 130;    // [5 anchovies], 20 g
constexpr FoodId kBeer = 633;         // [12 fl oz can], 356 g
constexpr FoodId kClubSoda = 622;     // [12 fl oz], 355 g

TEST(TypedAmount, AcceptedFormsGiveWholeGrams) {
  struct Case {
    FoodId food;
    const char* text;
    std::uint16_t grams;
  } const cases[] = {
      // Grams: bare numbers, with a unit, decimals with a point or a comma, blanks anywhere.
      {kMilk, "150", 150},
      {kMilk, "150 g", 150},
      {kMilk, "150.5 g", 151},
      {kMilk, "150.4g", 150},
      {kMilk, "244g", 244},
      {kMilk, " 75", 75},
      {kMilk, "1,5", 2},
      {kMilk, "12345", 12345},
      {kMilk, "1 000 g", 1000},
      {kMilk, "65535", 65535},
      {kMilk, "150 grams", 150},
      {kMilk, "0.2 kg", 200},
      // Ounces and pounds.
      {kMilk, "3 oz", 85},
      {kMilk, "3oz.", 85},
      {kMilk, "0.5 lb", 227},
      {kMilk, "1 pound", 454},
      // Servings of the food's own portion, in every written form.
      {kMilk, "1.5 cup", 366},
      {kMilk, "1.5 cups", 366},
      {kMilk, "1,5 Cups", 366},
      {kMilk, "x1.5", 366},
      {kMilk, "1.5x", 366},
      {kMilk, "1.5 servings", 366},
      {kMilk, "1/2 cup", 122},
      {kMilk, "1 1/2 cups", 366},
      {kMilk, "2 u.", 488},
      // A times sign before a whole number and a fraction: one and a half, two and a half.
      {kMilk, "x1 1/2", 366},
      {kMilk, "x2 1/2", 610},
      {kMilk, "\xC3\x97 1 1/2", 366},
      {kMilk, "*1/2", 122},
      {kMilk, "1 1/2x", 366},
      {kCheese, "2 slices", 42},
      {kCheese, "1 slice", 21},
      {kFrenchToast, "1 slice", 68},
      {kFrenchToast, "2 slices", 135},
      {kFrenchToast, "x2", 270},
      {kTacoSalad, "3 cups", 522},
      {kTacoSalad, "1 cup", 174},
      {kHalfCup, "1 cup", 144},
      {kHalfCup, "1 serving", 72},
      {kYogurt, "2 containers", 454},
      {kYogurt, "1 container", 227},
      {kAnchovies, "1 anchovy", 4},
      {kAnchovies, "10 anchovies", 40},
      {kBeer, "2 cans", 712},
      {kClubSoda, "6 fl oz", 178},
  };
  for (const Case& c : cases) {
    const AmountReading r = readTypedAmount(builtInFoodsOnly(), c.text, c.food);
    ASSERT_TRUE(r.grams.has_value()) << c.text << ": " << r.refusal;
    EXPECT_EQ(*r.grams, c.grams) << c.text << " of food " << c.food;
    EXPECT_EQ(r.refusal, "");
  }
}

TEST(TypedAmount, AnythingElseIsRefusedWithTheAcceptedForms) {
  struct Case {
    FoodId food;
    const char* text;
    const char* reason;
  } const cases[] = {
      {kMilk, "abc", "\"abc\" is not an amount."},
      {kMilk, "2 slices", "\"2 slices\" is not an amount."},  // milk comes in cups
      {kMilk, "", "The amount field is empty."},
      {kMilk, "   ", "The amount field is empty."},
      {kMilk, "0", "\"0\" is less than 1 g"},
      {kMilk, "0 g", "\"0 g\" is less than 1 g"},
      {kMilk, "0.4 g", "\"0.4 g\" is less than 1 g"},
      {kMilk, "65536", "\"65536\" is more than 65535 g"},
      {kMilk, "200 lb", "\"200 lb\" is more than 65535 g"},
      {kMilk, "-5", "\"-5\" is not an amount."},
      {kMilk, "7x9", "\"7x9\" is not an amount."},
      {kMilk, "1/0 cup", "\"1/0 cup\" is not an amount."},
      {kMilk, "1.5.5", "\"1.5.5\" is not an amount."},
      {kMilk, "1e5", "\"1e5\" is not an amount."},
      // A bare number is grams; a bare fraction would be a gram and a half.
      {kMilk, "1 1/2", "\"1 1/2\" is a fraction with no unit: say what it counts, such as 1 1/2 servings or x1 1/2."},
      {kMilk, "1/2", "\"1/2\" is a fraction with no unit"},
      {kMilk, "\x1b[2J", "\"\\x1b[2J\" is not an amount."},  // shown escaped
  };
  for (const Case& c : cases) {
    const AmountReading r = readTypedAmount(builtInFoodsOnly(), c.text, c.food);
    EXPECT_FALSE(r.grams.has_value()) << c.text;
    EXPECT_EQ(r.refusal.rfind(c.reason, 0), 0u) << c.text << ": " << r.refusal;
    // Every refusal names what would have been read, with the food's own portion.
    EXPECT_NE(r.refusal.find("ounces (3 oz)"), std::string::npos) << r.refusal;
    EXPECT_NE(r.refusal.find("1.5 cups or 1/2 cup"), std::string::npos) << r.refusal;
  }
}

TEST(TypedAmount, PersonalFoodsReadGramsAndServingsOnly) {
  testing::ScratchFolder dir;
  std::ofstream(dir.file("userfood.txt")) << "\"Porridge\",250,180,6,30,3\n";
  const auto db = PersonalFoodDatabase::open(dir.file("userfood.txt"));
  ASSERT_TRUE(db);
  const DatabaseFoodSource source(db.get());
  EXPECT_EQ(readTypedAmount(source, "x2", 643).grams, std::uint16_t{500});
  EXPECT_EQ(readTypedAmount(source, "0.5 servings", 643).grams, std::uint16_t{125});
  EXPECT_EQ(readTypedAmount(source, "100", 643).grams, std::uint16_t{100});
  const AmountReading r = readTypedAmount(source, "2 slices", 643);
  EXPECT_FALSE(r.grams.has_value());
  EXPECT_EQ(r.refusal.rfind("\"2 slices\" names a portion this food does not have", 0), 0u) << r.refusal;
  EXPECT_EQ(r.refusal.find("own portions"), std::string::npos);
  EXPECT_EQ(entryAmountText(source, 643, 125), "125 g");
}

// Personal foods: their own brackets, every measure a library food came with,
// and volumes through a measure by volume. What is typed, the grams the entry
// holds and what the meal list shows beside it.
class PersonalPortions : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_.file("userfood.txt")) << "\"Lentil soup [1/2 cup]\",120,90,6.5\n"
                                                "\"Yogurt cup [1 container]\",170,100\n";
    store_ = std::make_unique<PersonalFoodStore>(dir_.file("userfood.txt"));
    for (const auto& [ndb, measure] : {std::pair{1256u, 0}, {11124u, 1}, {19335u, 2}, {11124u, -1}}) {
      const LibraryFoodResult made = personalFoodFromLibrary(*libraryFoodByNdb(ndb), {measure, 250});
      ASSERT_TRUE(made.ok()) << made.message;
      ASSERT_TRUE(store_->append(made->food, made->measures).ok());
    }
  }
  void TearDown() override { store_.reset(); }

  static constexpr FoodId kSoup = 643, kOwnYogurt = 644, kGreekYogurt = 645, kCarrots = 646, kSugar = 647,
                          kCarrotsByGrams = 648;
  testing::ScratchFolder dir_;
  std::unique_ptr<PersonalFoodStore> store_;
};

TEST_F(PersonalPortions, EveryMeasureAndVolumeReads) {
  struct Case {
    FoodId food;
    const char* text;
    std::uint16_t grams;
    const char* shown;  // beside the entry in the meal list
  } const cases[] = {
      // A food of one's own, "[1/2 cup]" of 120 g: multiples and fractions of its portion.
      {kSoup, "1 cup", 240, "240 g \xC2\xB7 1.0 cup"},
      {kSoup, "1/2 cup", 120, "120 g \xC2\xB7 0.5 cups"},
      {kSoup, "1 1/2 cups", 360, "360 g \xC2\xB7 1.5 cups"},
      {kSoup, "x2", 240, "240 g \xC2\xB7 1.0 cup"},
      {kSoup, "250 ml", 254, "254 g \xC2\xB7 1.1 cups"},  // 120 g in 118.3 ml
      {kSoup, "8 fl oz", 240, "240 g \xC2\xB7 1.0 cup"},
      {kSoup, "2 tbsp", 30, "30 g \xC2\xB7 0.1 cups"},
      {kSoup, "1 tsp", 5, "5 g \xC2\xB7 .0 cups"},
      {kOwnYogurt, "2 containers", 340, "340 g \xC2\xB7 2.0 containers"},
      {kOwnYogurt, "1/2 container", 85, "85 g \xC2\xB7 0.5 containers"},
      // From the library: Greek yogurt's one measure, 170 g.
      {kGreekYogurt, "2 containers", 340, "340 g \xC2\xB7 2.0 containers"},
      {kGreekYogurt, "1 container", 170, "170 g \xC2\xB7 1.0 container"},
      // Carrots added by "1 cup grated" keep their nine measures; a cup is that one.
      {kCarrots, "1 cup", 110, "110 g \xC2\xB7 1.0 cup"},
      {kCarrots, "1/2 cup", 55, "55 g \xC2\xB7 0.5 cups"},
      {kCarrots, "1 large", 72, "72 g \xC2\xB7 0.7 cups"},
      {kCarrots, "2 medium", 122, "122 g \xC2\xB7 1.1 cups"},
      {kCarrots, "3 slices", 9, "9 g \xC2\xB7 0.1 cups"},
      {kCarrots, "3 strips", 21, "21 g \xC2\xB7 0.2 cups"},  // strip large, 7 g
      {kCarrots, "2 strips medium", 8, "8 g \xC2\xB7 0.1 cups"},
      {kCarrots, "250 ml", 116, "116 g \xC2\xB7 1.1 cups"},  // through the cup grated
      // Sugar by the cup of 200 g, with its teaspoon and its packet.
      {kSugar, "3 tsp", 13, "13 g \xC2\xB7 0.1 cups"},   // 3 x 4.2 g
      {kSugar, "1 tbsp", 13, "13 g \xC2\xB7 0.1 cups"},  // 14.787 ml of the cup
      {kSugar, "2 packets", 6, "6 g \xC2\xB7 .0 cups"},  // 2 x 2.8 g
      {kSugar, "100 g", 100, "100 g \xC2\xB7 0.5 cups"},
      // Added as "[250 g]": the meal list shows its first measure, a cup chopped of 128 g.
      {kCarrotsByGrams, "x1", 250, "250 g \xC2\xB7 2.0 cups"},
      {kCarrotsByGrams, "1 cup", 128, "128 g \xC2\xB7 1.0 cup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " of food " + std::to_string(c.food));
    const AmountReading r = readTypedAmount(*store_, c.text, c.food);
    ASSERT_TRUE(r.grams.has_value()) << r.refusal;
    EXPECT_EQ(*r.grams, c.grams);
    EXPECT_EQ(entryAmountText(*store_, c.food, *r.grams), c.shown);
  }
}

TEST_F(PersonalPortions, AVolumeWithoutAMeasureByVolumeIsRefusedNamingTheMeasures) {
  const AmountReading yogurt = readTypedAmount(*store_, "100 ml", kGreekYogurt);
  EXPECT_FALSE(yogurt.grams);
  EXPECT_EQ(yogurt.refusal.rfind("\"100 ml\" is a volume, and this food has no measure by volume to weigh it by.", 0),
            0u)
      << yogurt.refusal;
  EXPECT_NE(yogurt.refusal.find("This food's measures: 1 container (170 g)."), std::string::npos) << yogurt.refusal;
  // A portion it does not have names all its measures too.
  const AmountReading carrots = readTypedAmount(*store_, "2 bowls", kCarrots);
  EXPECT_FALSE(carrots.grams);
  EXPECT_NE(carrots.refusal.find("This food's measures: 1 cup grated (110 g), 1 cup chopped (128 g), "),
            std::string::npos)
      << carrots.refusal;
  EXPECT_NE(carrots.refusal.find("1 strip medium (4 g)."), std::string::npos) << carrots.refusal;
  // A built-in food without a volume: bread by the slice.
  const AmountReading bread = readTypedAmount(*store_, "100 ml", 335);
  EXPECT_EQ(bread.refusal.rfind("\"100 ml\" is a volume", 0), 0u) << bread.refusal;
  // A food measured by grams only refuses a volume as well.
  std::ofstream(dir_.file("userfood.txt"), std::ios::app) << "\"Porridge\",250,180\n";
  store_->reload();
  const AmountReading porridge = readTypedAmount(*store_, "100 ml", 649);
  EXPECT_EQ(porridge.refusal.rfind("\"100 ml\" is a volume", 0), 0u) << porridge.refusal;
}

TEST_F(PersonalPortions, AHandEditedLineKeepsOnlyItsOwnBrackets) {
  // The carrots' line edited by hand: their kept measures no longer apply, their
  // own brackets still do.
  std::string text = testing::readText(dir_.file("userfood.txt"));
  const std::size_t at = text.find("\"Carrots, raw [1 cup grated]\",110,");
  ASSERT_NE(at, std::string::npos);
  text.insert(text.find("\",", at) + 2, "1");  // 110 g becomes 1110 g
  std::ofstream(dir_.file("userfood.txt"), std::ios::binary) << text;
  EXPECT_EQ(readTypedAmount(*store_, "1 cup", kCarrots).grams, std::uint16_t{1110});
  EXPECT_FALSE(readTypedAmount(*store_, "1 large", kCarrots).grams);
}

TEST(TypedAmount, BuiltInFoodsReadVolumesThroughTheirPortion) {
  EXPECT_EQ(readTypedAmount(builtInFoodsOnly(), "250 ml", kMilk).grams, std::uint16_t{258});  // 244 g in 236.59 ml
  EXPECT_EQ(readTypedAmount(builtInFoodsOnly(), "0.25 l", kMilk).grams, std::uint16_t{258});
  EXPECT_EQ(readTypedAmount(builtInFoodsOnly(), "8 fl oz", kMilk).grams, std::uint16_t{244});
  EXPECT_EQ(readTypedAmount(builtInFoodsOnly(), "2 tbsp", kMilk).grams, std::uint16_t{31});
  EXPECT_EQ(readTypedAmount(builtInFoodsOnly(), "1 tsp", kMilk).grams, std::uint16_t{5});
  EXPECT_EQ(readTypedAmount(builtInFoodsOnly(), "100 ml", kClubSoda).grams, std::uint16_t{100});  // 355 g in 12 fl oz
}

TEST(TypedAmount, PortionWordsAndTheMealListsAmountText) {
  struct Case {
    FoodId food;
    double count;
    const char* singular;
    const char* plural;
  } const cases[] = {
      {kMilk, 1, "cup", "cups"},
      {kHalfCup, 0.5, "cup", "cups"},
      {kTacoSalad, 1.5, "cup", "cups"},
      {kFrenchToast, 2, "slice", "slices"},
      {kYogurt, 1, "container", "containers"},
      {kBeer, 1, "can", "cans"},
      {kClubSoda, 12, "fl oz", "fl oz"},
      {kAnchovies, 5, "anchovy", "anchovies"},
  };
  for (const Case& c : cases) {
    const auto p = portionWord(builtInFoodsOnly(), c.food);
    ASSERT_TRUE(p.has_value()) << c.food;
    EXPECT_DOUBLE_EQ(p->count, c.count) << c.food;
    EXPECT_EQ(p->singular, c.singular);
    EXPECT_EQ(p->plural, c.plural);
  }
  EXPECT_EQ(entryAmountText(builtInFoodsOnly(), kMilk, 244), "244 g \xC2\xB7 1.0 cup");
  EXPECT_EQ(entryAmountText(builtInFoodsOnly(), kMilk, 0), "244 g \xC2\xB7 1.0 cup");  // a stored 0 is one serving
  EXPECT_EQ(entryAmountText(builtInFoodsOnly(), kMilk, 122), "122 g \xC2\xB7 0.5 cups");
  EXPECT_EQ(entryAmountText(builtInFoodsOnly(), kFrenchToast, 135), "135 g \xC2\xB7 2.0 slices");
  EXPECT_EQ(entryAmountText(builtInFoodsOnly(), 9000, 50), "50 g");
  EXPECT_FALSE(portionWord(builtInFoodsOnly(), 9000).has_value());
}

}  // namespace
}  // namespace px
