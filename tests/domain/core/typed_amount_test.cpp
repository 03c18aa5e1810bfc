#include "domain/foods/typed_amount.h"

#include <gtest/gtest.h>

#include <fstream>

#include "domain/foods/personal_food_db.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

constexpr FoodId kMilk = 0;          // [1 cup], 244 g
constexpr FoodId kHalfCup = 5;       // [1/2 cup], 72 g
constexpr FoodId kYogurt = 7;        // [8-oz container], 227 g
constexpr FoodId kCheese = 25;       // [1 slice], 21 g
constexpr FoodId kTacoSalad = 197;   // [1 1/2 cups], 261 g
constexpr FoodId kFrenchToast = 297; // [2 slices], 135 g
constexpr FoodId kAnchovies = 130;   // [5 anchovies], 20 g
constexpr FoodId kBeer = 633;        // [12 fl oz can], 356 g
constexpr FoodId kClubSoda = 622;    // [12 fl oz], 355 g

TEST(TypedAmount, AcceptedFormsGiveWholeGrams) {
  struct Case {
    FoodId food;
    const char* text;
    std::uint16_t grams;
  } const cases[] = {
      // Grams: bare numbers, with a unit, decimals with a point or a comma, blanks anywhere.
      {kMilk, "150", 150}, {kMilk, "150 g", 150}, {kMilk, "150.5 g", 151}, {kMilk, "150.4g", 150},
      {kMilk, "244g", 244}, {kMilk, " 75", 75}, {kMilk, "1,5", 2}, {kMilk, "12345", 12345},
      {kMilk, "1 000 g", 1000}, {kMilk, "65535", 65535}, {kMilk, "150 grams", 150}, {kMilk, "0.2 kg", 200},
      // Ounces and pounds.
      {kMilk, "3 oz", 85}, {kMilk, "3oz.", 85}, {kMilk, "0.5 lb", 227}, {kMilk, "1 pound", 454},
      // Servings of the food's own portion, in every written form.
      {kMilk, "1.5 cup", 366}, {kMilk, "1.5 cups", 366}, {kMilk, "1,5 Cups", 366}, {kMilk, "x1.5", 366},
      {kMilk, "1.5x", 366}, {kMilk, "1.5 servings", 366}, {kMilk, "1/2 cup", 122}, {kMilk, "1 1/2 cups", 366},
      {kMilk, "2 u.", 488},
      // A times sign before a whole number and a fraction: one and a half, two and a half.
      {kMilk, "x1 1/2", 366}, {kMilk, "x2 1/2", 610}, {kMilk, "\xC3\x97 1 1/2", 366}, {kMilk, "*1/2", 122},
      {kMilk, "1 1/2x", 366},
      {kCheese, "2 slices", 42}, {kCheese, "1 slice", 21},
      {kFrenchToast, "1 slice", 68}, {kFrenchToast, "2 slices", 135}, {kFrenchToast, "x2", 270},
      {kTacoSalad, "3 cups", 522}, {kTacoSalad, "1 cup", 174},
      {kHalfCup, "1 cup", 144}, {kHalfCup, "1 serving", 72},
      {kYogurt, "2 containers", 454}, {kYogurt, "1 container", 227},
      {kAnchovies, "1 anchovy", 4}, {kAnchovies, "10 anchovies", 40},
      {kBeer, "2 cans", 712}, {kClubSoda, "6 fl oz", 178},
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

TEST(TypedAmount, PortionWordsAndTheMealListsAmountText) {
  struct Case {
    FoodId food;
    double count;
    const char* singular;
    const char* plural;
  } const cases[] = {
      {kMilk, 1, "cup", "cups"},           {kHalfCup, 0.5, "cup", "cups"},
      {kTacoSalad, 1.5, "cup", "cups"},    {kFrenchToast, 2, "slice", "slices"},
      {kYogurt, 1, "container", "containers"}, {kBeer, 1, "can", "cans"},
      {kClubSoda, 12, "fl oz", "fl oz"},   {kAnchovies, 5, "anchovy", "anchovies"},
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
