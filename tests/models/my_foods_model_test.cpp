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

// A form that passes, for the tests to spoil or save. The weight has its own field, grams, so a
// nutrient sits in values one place below its catalog number. The blanks around 15 are there to be
// trimmed.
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
  // An empty box is no data: its line holds 0, its marks say not measured.
  EXPECT_EQ(exactAmountText(ok.food->numbers[kIron]), "0");
  EXPECT_FALSE(ok.measured.has(kIron));
  EXPECT_TRUE(ok.measured.has(kProtein));
  EXPECT_TRUE(ok.measured.has(kWeight));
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
// writes it), and what the form shows when the food is opened again with its
// marks of no data; or the refusal, naming the nutrient and the forms that read.
TEST(FoodForm, EveryValueBoxKeepsItsDecimalsAsTyped) {
  const struct {
    const char* typed;
    const char* stored;          // null: refused
    const char* shown = stored;  // in the form opened again
  } values[] = {
      {"6.5", "6.5"},
      {"6,5", "6.5"},
      {" 6.50 ", "6.5"},
      {".25", "0.25"},
      {"0", "0"},  // a measured zero
      {"", "0", ""},
      {"  ", "0", ""},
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
    EXPECT_EQ(r.measured.has(kProtein), *c.shown != '\0');
    EXPECT_EQ(foodFormOf(back, &r.measured).values[kProtein - 1], c.shown);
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

// A box left empty is no data for the food everywhere (not 0), a box typed 0 is a
// measured zero; editing shows the empty box empty, and filling or emptying a box
// changes only that nutrient's mark. A food from the Food Library keeps its
// further nutrients through an edit.
TEST(MyFoodsModel, AnEmptyBoxIsNoDataThroughSaveAndEdit) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  std::ofstream(path, std::ios::binary) << "";
  PersonalFoodStore store(path);
  MyFoodsModel m(store);

  FoodForm soup = soupForm();
  soup.values[kTotalFat - 1] = "0";
  const auto added = m.saveNew(soup);
  ASSERT_TRUE(added.ok()) << added.message;
  const FoodId id = *added.value;
  const auto check = [&](const char* when, std::initializer_list<std::pair<int, const char*>> boxes) {
    SCOPED_TRACE(when);
    const MeasuredNutrients measured = foodMeasured(store, id);
    const FoodForm f = m.formFor(id);
    for (const auto& [nutrient, shown] : boxes) {
      EXPECT_EQ(f.values[static_cast<std::size_t>(nutrient - 1)], shown) << nutrient;
      EXPECT_EQ(measured.has(nutrient), *shown != '\0') << nutrient;
    }
  };
  check("new", {{kEnergy, "230"}, {kProtein, "15"}, {kTotalFat, "0"}, {kIron, ""}, {kVitaminC, ""}});
  // The line keeps its format: 0 for a value without data.
  EXPECT_EQ(readText(path).rfind("\"Lentil soup [1 bowl]\",300,230,15,", 0), 0u) << readText(path);

  FoodForm f = m.formFor(id);
  f.values[kIron - 1] = "3.3";
  f.values[kProtein - 1] = "";
  ASSERT_TRUE(m.saveEdit(id, f).ok());
  check("edited", {{kEnergy, "230"}, {kProtein, ""}, {kTotalFat, "0"}, {kIron, "3.3"}, {kVitaminC, ""}});

  // A food given in full leaves nothing beside its line; one with an empty box
  // edited in full is all measured again.
  f = m.formFor(id);
  for (std::string& v : f.values)
    if (v.empty()) v = "1";
  ASSERT_TRUE(m.saveEdit(id, f).ok());
  EXPECT_EQ(foodMeasured(store, id), MeasuredNutrients::catalogue());
  const auto full = m.saveNew(f);
  ASSERT_TRUE(full.ok());
  EXPECT_EQ(foodMeasured(store, *full.value), MeasuredNutrients::catalogue());
  EXPECT_FALSE(store.database()->nutrients(*full.value));

  // A food with further nutrients (as the Food Library adds it): emptying a box
  // keeps them and their marks.
  PersonalFoodNutrients extra;
  extra.measured.set(kNutrientCount, true);
  extra.further[0] = ExactAmount::fromWhole(7);
  const auto lib = store.append(*readFoodForm(soupForm()).food, {}, &extra);
  ASSERT_TRUE(lib.ok());
  f = m.formFor(lib->id);
  EXPECT_EQ(f.values[kIron - 1], "0");
  f.values[kEnergy - 1] = "";
  ASSERT_TRUE(m.saveEdit(lib->id, f).ok());
  const std::optional<PersonalFoodNutrients> kept = store.database()->nutrients(lib->id);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->measured.has(kEnergy));
  EXPECT_TRUE(kept->measured.has(kIron));
  EXPECT_TRUE(kept->measured.has(kNutrientCount));
  EXPECT_EQ(kept->further[0], ExactAmount::fromWhole(7));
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
