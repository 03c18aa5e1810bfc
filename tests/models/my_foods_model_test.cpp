// The My Foods window's model: the form read and refused field by field, a new
// food appended, an edit rewriting its line in place, a change on disk seen.

#include "models/my_foods_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_line.h"
#include "domain/foods/personal_food_store.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

using testing::ScratchFolder;

using testing::readText;

FoodForm soupForm() {
  FoodForm f;
  f.name = "Lentil soup";
  f.portion = "1 bowl";
  f.grams = "300";
  f.values[kEnergy - 1] = "230";
  f.values[kProtein - 1] = " 15 ";
  f.pyramidGroup = 3;
  return f;
}

std::string gramsRefused(const std::string& typed) {
  return "Grams: \"" + typed +
         "\" is not a number of grams from 1 to 32,767 (such as 150, 28.35 or 28,35; at most five decimals).";
}

TEST(FoodForm, ReadsTheTypedFieldsOrRefusesNamingTheField) {
  const FormReading ok = readFoodForm(soupForm());
  ASSERT_TRUE(ok.food) << ok.error;
  EXPECT_EQ(ok.food->name, "Lentil soup [1 bowl]");
  EXPECT_EQ(exactAmountText(ok.food->numbers[kWeight]), "300");
  EXPECT_EQ(exactAmountText(ok.food->numbers[kEnergy]), "230");
  EXPECT_EQ(exactAmountText(ok.food->numbers[kProtein]), "15");
  EXPECT_EQ(exactAmountText(ok.food->numbers[kIron]), "0");  // empty is 0
  EXPECT_EQ(ok.food->pyramidGroup, 3);
  // Read back from its line, the form is the same.
  const FoodForm back = foodFormOf(*ok.food);
  EXPECT_EQ(back.name, "Lentil soup");
  EXPECT_EQ(back.portion, "1 bowl");
  EXPECT_EQ(back.values[kProtein - 1], "15");

  const struct {
    const char* what;
    void (*change)(FoodForm&);
    std::string message;
  } cases[] = {
      {"quote", [](FoodForm& f) { f.name = "Tortilla 6\""; }, "Name: a name cannot hold a double quote (\")."},
      {"line break", [](FoodForm& f) { f.portion = "1\nbowl"; }, "Name: a name cannot hold a line break."},
      {"no name", [](FoodForm& f) { f.name.clear(); }, "Name: give the food a name."},
      {"grams 0", [](FoodForm& f) { f.grams = "0"; }, gramsRefused("0")},
      {"grams empty", [](FoodForm& f) { f.grams = ""; }, gramsRefused("")},
      {"too long", [](FoodForm& f) { f.name = std::string(470, 'x'); },
       "The food's line would be 544 characters long; the personal food file holds at most 512. Shorten the name "
       "or the portion."},
  };
  for (const auto& c : cases) {
    FoodForm f = soupForm();
    c.change(f);
    const FormReading r = readFoodForm(f);
    EXPECT_FALSE(r.food) << c.what;
    EXPECT_EQ(r.error, c.message) << c.what;
  }
}

// What each typed form of a value box keeps: the number stored (as its line
// writes it), and what the form shows when the food is opened again; or the
// refusal, naming the nutrient and the forms that read.
TEST(FoodForm, EveryValueBoxKeepsItsDecimalsAsTyped) {
  const struct {
    const char* typed;
    const char* stored;  // null: refused
  } values[] = {
      {"6.5", "6.5"},
      {"6,5", "6.5"},
      {" 6.50 ", "6.5"},
      {".25", "0.25"},
      {"0", "0"},
      {"", "0"},
      {"12", "12"},
      {"12.", "12"},
      {"0.00001", "0.00001"},
      {"32767", "32767"},
      {"32766.99999", "32766.99999"},
      {"6.123456", nullptr},
      {"-5", nullptr},
      {"32767.5", nullptr},
      {"32768", nullptr},
      {"6.5 g", nullptr},
      {"1e3", nullptr},
      {"6..5", nullptr},
      {"6.5.1", nullptr},
      {",", nullptr},
      {"abc", nullptr},
  };
  for (const auto& c : values) {
    SCOPED_TRACE(std::string("value \"") + c.typed + "\"");
    FoodForm f = soupForm();
    f.values[kProtein - 1] = c.typed;
    const FormReading r = readFoodForm(f);
    if (!c.stored) {
      EXPECT_FALSE(r.food);
      EXPECT_EQ(r.error, std::string("Protein: \"") + c.typed +
                             "\" is not a number from 0 to 32,767 (such as 12, 6.5 or 6,5; at most five decimals).");
      continue;
    }
    ASSERT_TRUE(r.food) << r.error;
    const std::string line = personalFoodLineText(*r.food);
    EXPECT_NE(line.find(std::string(",300,230,") + c.stored + ","), std::string::npos) << line;
    const PersonalFood back = parsePersonalFoodLine(line);
    EXPECT_EQ(back.numbers, r.food->numbers);
    EXPECT_EQ(foodFormOf(back).values[kProtein - 1], c.stored);
  }
  // The grams box reads the same forms, from 1 g on.
  const struct {
    const char* typed;
    const char* stored;
  } grams[] = {{"28.35", "28.35"},    {"28,35", "28.35"},    {"1", "1"}, {"32767", "32767"}, {"0.5", nullptr},
               {"32767.01", nullptr}, {"28.353535", nullptr}};
  for (const auto& c : grams) {
    SCOPED_TRACE(std::string("grams \"") + c.typed + "\"");
    FoodForm f = soupForm();
    f.grams = c.typed;
    const FormReading r = readFoodForm(f);
    if (!c.stored) {
      EXPECT_EQ(r.error, gramsRefused(c.typed));
      continue;
    }
    ASSERT_TRUE(r.food) << r.error;
    EXPECT_EQ(foodFormOf(parsePersonalFoodLine(personalFoodLineText(*r.food))).grams, c.stored);
  }
}

TEST(MyFoodsModel, WithoutAPersonalFoodFileSavingSaysSo) {
  PersonalFoodStore none("");
  MyFoodsModel m(none);
  for (const auto& r : {m.saveNew(soupForm()), m.saveEdit(643, soupForm())}) {
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.message, "You don't have a personal food database!");
  }
}

TEST(MyFoodsModel, NewAppendsAndEditRewritesOnlyItsLine) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  // A hand-written file: odd spacing, a blank line, a long line and no final line break.
  const std::string first = "  \"Apple\" , 150 ,, 80\r\n";
  const std::string third = "\"" + std::string(220, 'a') + "\",100,5,6";
  std::ofstream(path, std::ios::binary) << first << "\r\n" << third;
  PersonalFoodStore store(path);
  MyFoodsModel m(store);
  ASSERT_EQ(m.items().size(), 3u);
  EXPECT_EQ(m.items()[2], "645;" + std::string(220, 'a'));

  const auto added = m.saveNew(soupForm());
  ASSERT_TRUE(added.ok()) << added.message;
  EXPECT_EQ(*added.value, 646);
  ASSERT_EQ(m.items().size(), 4u);
  EXPECT_EQ(m.items()[3], "646;Lentil soup [1 bowl]");
  const std::string soupLine = readText(path).substr(first.size() + 2 + third.size() + 2);

  // Edit the blank line (644) into a food: the other bytes stay as they were.
  FoodForm f = m.formFor(644);
  EXPECT_EQ(f.name, "");
  f.name = "Pear";
  f.grams = "170";
  f.values[kEnergy - 1] = "96";
  const auto edited = m.saveEdit(644, f);
  ASSERT_TRUE(edited.ok()) << edited.message;
  const std::string pearLine = "\"Pear\",170,96" + [] {
    std::string zeros;
    for (int i = 2; i < kNutrientCount; ++i) zeros += ",0";
    return zeros;
  }();
  EXPECT_EQ(readText(path), first + pearLine + "\r\n" + third + "\r\n" + soupLine);
  EXPECT_EQ(foodNutrients(store, 644, 85)[kEnergy], 48);
  EXPECT_EQ(foodNameText(store, 645), "645;" + std::string(220, 'a'));
}

TEST(MyFoodsModel, AChangeOnDiskIsSaidAndTheFormReadAgain) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  std::ofstream(path, std::ios::binary) << "\"Apple\",150,80\n";
  PersonalFoodStore store(path);
  MyFoodsModel m(store);
  FoodForm f = m.formFor(643);
  // Another program changes the apple meanwhile.
  std::ofstream(path, std::ios::binary) << "\"Green apple\",150,75\n";
  f.values[kEnergy - 1] = "81";
  const auto r = m.saveEdit(643, f);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error, FileError::kChanged);
  EXPECT_NE(r.message.find("Another program changed this food"), std::string::npos) << r.message;
  const FoodForm reread = m.formFor(643);
  EXPECT_EQ(reread.name, "Green apple");
  EXPECT_EQ(reread.values[kEnergy - 1], "75");
  EXPECT_EQ(readText(path), "\"Green apple\",150,75\n");
  // Saved again from the form read again, it is written.
  FoodForm again = reread;
  again.values[kEnergy - 1] = "81";
  EXPECT_TRUE(m.saveEdit(643, again).ok());
  EXPECT_EQ(readText(path).rfind("\"Green apple\",150,81,", 0), 0u);
}

TEST(MyFoodsModel, AFoodAddedElsewhereWhileEditingKeepsTheTypedChanges) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  std::ofstream(path, std::ios::binary) << "\"Apple\",150,80\n\"Pear\",170,96\n";
  PersonalFoodStore store(path);
  MyFoodsModel m(store);
  FoodForm f = m.formFor(644);
  f.values[kEnergy - 1] = "97";
  // Another program adds a food meanwhile.
  std::ofstream(path, std::ios::binary | std::ios::app) << "\"Carrot\",128,52\n";
  const auto r = m.saveEdit(644, f);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_NE(r.error, FileError::kChanged);
  const std::string text = readText(path);
  EXPECT_EQ(text.rfind("\"Apple\",150,80\n\"Pear\",170,97,", 0), 0u) << text;
  EXPECT_TRUE(text.ends_with(",0\n\"Carrot\",128,52\n")) << text;
  EXPECT_EQ(foodNameText(store, 645), "645;Carrot");
}

}  // namespace
}  // namespace px
