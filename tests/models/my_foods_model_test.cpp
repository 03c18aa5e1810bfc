// The My Foods window's model: the form read and refused field by field, a new
// food appended, an edit rewriting its line in place, a change on disk seen.

#include "models/my_foods_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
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

TEST(FoodForm, ReadsTheTypedFieldsOrRefusesNamingTheField) {
  const FormReading ok = readFoodForm(soupForm());
  ASSERT_TRUE(ok.food) << ok.error;
  EXPECT_EQ(ok.food->name, "Lentil soup [1 bowl]");
  EXPECT_EQ(ok.food->numbers[kWeight], 300);
  EXPECT_EQ(ok.food->numbers[kEnergy], 230);
  EXPECT_EQ(ok.food->numbers[kProtein], 15);
  EXPECT_EQ(ok.food->numbers[kIron], 0);  // empty is 0
  EXPECT_EQ(ok.food->pyramidGroup, 3);
  // Read back from its line, the form is the same.
  const FoodForm back = foodFormOf(*ok.food);
  EXPECT_EQ(back.name, "Lentil soup");
  EXPECT_EQ(back.portion, "1 bowl");
  EXPECT_EQ(back.values[kProtein - 1], "15");

  const struct {
    const char* what;
    void (*change)(FoodForm&);
    const char* message;
  } cases[] = {
      {"quote", [](FoodForm& f) { f.name = "Tortilla 6\""; }, "Name: a name cannot hold a double quote (\")."},
      {"line break", [](FoodForm& f) { f.portion = "1\nbowl"; }, "Name: a name cannot hold a line break."},
      {"no name", [](FoodForm& f) { f.name.clear(); }, "Name: give the food a name."},
      {"grams 0", [](FoodForm& f) { f.grams = "0"; }, "Grams: \"0\" is not a whole number from 1 to 32,767."},
      {"grams empty", [](FoodForm& f) { f.grams = ""; }, "Grams: \"\" is not a whole number from 1 to 32,767."},
      {"too large", [](FoodForm& f) { f.values[kSodium - 1] = "32768"; },
       "Sodium: \"32768\" is not a whole number from 0 to 32,767."},
      {"negative", [](FoodForm& f) { f.values[kEnergy - 1] = "-5"; },
       "Energy: \"-5\" is not a whole number from 0 to 32,767."},
      {"decimal", [](FoodForm& f) { f.values[kFiber - 1] = "2.5"; },
       "Fiber: \"2.5\" is not a whole number from 0 to 32,767."},
      {"too long", [](FoodForm& f) { f.name = std::string(150, 'x'); },
       "The food's line would be 224 characters long; the personal food file holds at most 197. Shorten the name "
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

TEST(MyFoodsModel, WithoutAPersonalFoodFileSavingSaysSo) {
  PersonalFoodStore none("");
  MyFoodsModel m(none);
  for (const auto& r : {m.saveNew(soupForm()), m.saveEdit(643, soupForm())}) {
    EXPECT_FALSE(r.ok);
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
  ASSERT_TRUE(added.ok) << added.message;
  EXPECT_EQ(added.id, 646);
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
  ASSERT_TRUE(edited.ok) << edited.message;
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
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.reloaded);
  EXPECT_NE(r.message.find("changed on disk"), std::string::npos);
  EXPECT_EQ(r.form.name, "Green apple");
  EXPECT_EQ(r.form.values[kEnergy - 1], "75");
  EXPECT_EQ(readText(path), "\"Green apple\",150,75\n");
  // Saved again from the form read again, it is written.
  FoodForm again = r.form;
  again.values[kEnergy - 1] = "81";
  EXPECT_TRUE(m.saveEdit(643, again).ok);
  EXPECT_EQ(readText(path).rfind("\"Green apple\",150,81,", 0), 0u);
}

}  // namespace
}  // namespace px
