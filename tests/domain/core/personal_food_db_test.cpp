#include "domain/foods/personal_food_db.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "domain/foods/food.h"
#include "domain/foods/personal_food_line.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "scratch_folder.h"

namespace px {
namespace {

namespace fs = std::filesystem;

// --- The line format -------------------------------------------------------

struct LineCase {
  const char* what;
  std::string line;
  std::string name;
  const char *weight, *energy, *protein;  // as exactAmountText writes them
  int group;
};

TEST(PersonalFoodLine, Fields) {
  const LineCase cases[] = {
      {"blank line", "", "", "100", "0", "0", 0},
      {"plain", "\"Apple\",150,80,1", "Apple", "150", "80", "1", 0},
      {"empty field is skipped", "\"A\",100,,250", "A", "100", "250", "0", 0},
      {"run of commas", "\"A\",,,100,,,,250,,", "A", "100", "250", "0", 0},
      {"blank field reads 0", "\"A\",100, ,250", "A", "100", "0", "250", 0},
      {"weight 0 is 100", "\"A\",0,50", "A", "100", "50", "0", 0},
      {"weight 0.0 is 100", "\"A\",0.0,50", "A", "100", "50", "0", 0},
      {"missing numbers", "\"A\"", "A", "100", "0", "0", 0},
      {"negative reads 0", "\"A\",-40,-5,7", "A", "100", "0", "7", 0},
      {"negative decimal reads 0", "\"A\",-0.5,-2.25,7", "A", "100", "0", "7", 0},
      {"blanks, tabs, sign", "\"A\", \t+42abc,  7x,\t-0", "A", "42", "7", "0", 0},
      {"number ends at other char", "\"A\",12.9,3e5, 4 5", "A", "12.9", "3", "4", 0},
      {"decimals", "\"A\",170,6.5,0.00012", "A", "170", "6.5", "0.00012", 0},
      {"point without decimals", "\"A\",170.,6.", "A", "170", "6", "0", 0},
      {"decimals without a whole part", "\"A\",100,.25,.5", "A", "100", "0.25", "0.5", 0},
      {"sixth decimal rounds half up", "\"A\",100,1.234565,1.2345649", "A", "100", "1.23457", "1.23456", 0},
      {"decimals beyond the sixth are read past", "\"A\",100,2.0000049999,9", "A", "100", "2", "9", 0},
      {"second point ends the number", "\"A\",100,5.5.5,7", "A", "100", "5.5", "7", 0},
      {"comma separates, never a decimal comma", "\"A\",100,6,5", "A", "100", "6", "5", 0},
      {"blank after sign", "\"A\",- 5,+ 6", "A", "100", "0", "0", 0},
      {"beyond 16 bits clamps", "\"A\",40000,99999999999999999999,-99999", "A", "32767", "32767", "0", 0},
      {"largest 16-bit", "\"A\",32767,32768", "A", "32767", "32767", "0", 0},
      {"decimals of the largest clamp", "\"A\",32766.5,32767.5", "A", "32766.5", "32767", "0", 0},
      {"any opening mark", "xName\",50", "Name", "50", "0", "0", 0},
      {"no closing quote", "\"Unclosed,100,200", "Unclosed,100,200", "100", "0", "0", 0},
      {"text before first comma ignored", "\"A\"7,50,60", "A", "50", "60", "0", 0},
      {"only the opening mark", "\"", "", "100", "0", "0", 0},
      {"carriage return in a number", "\"A\",5\r,6", "A", "5", "6", "0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PersonalFood f = parsePersonalFoodLine(c.line);
    EXPECT_EQ(f.name, c.name);
    EXPECT_EQ(exactAmountText(f.numbers[kWeight]), c.weight);
    EXPECT_EQ(exactAmountText(f.numbers[kEnergy]), c.energy);
    EXPECT_EQ(exactAmountText(f.numbers[kProtein]), c.protein);
    EXPECT_EQ(f.pyramidGroup, c.group);
  }
}

// Lines old and new: a whole-number line as the program always wrote it, and one
// with decimals, are written back byte for byte from what they read as; a line
// written by hand in the old way reads as the same food as its rewritten form.
TEST(PersonalFoodLine, LinesOldAndNewRoundTrip) {
  std::string whole = "\"Apple [1 medium]\",182,95";
  for (int i = 2; i <= 27; ++i) whole += "," + std::to_string(i * 3);
  std::string decimals = "\"Yogurt, Greek [1 container]\",170,100.3,17.34,6.12,0.66,0.198,0.085,0.02,8.5,0";
  for (int i = 10; i <= 27; ++i) decimals += "," + std::string(i % 2 ? "0.00017" : "32767");
  for (const std::string& line : {whole + ",2", decimals, decimals + ",6"}) {
    SCOPED_TRACE(line);
    const PersonalFood f = parsePersonalFoodLine(line);
    EXPECT_EQ(personalFoodLineText(f), line);
  }
  const PersonalFood handMade = parsePersonalFoodLine("\"Apple [1 medium]\" , 182 ,, 95,6,9x,12\r");
  const PersonalFood back = parsePersonalFoodLine(personalFoodLineText(handMade));
  EXPECT_EQ(back.numbers, handMade.numbers);
  EXPECT_EQ(personalFoodLineText(handMade).rfind("\"Apple [1 medium]\",182,95,6,9,12,0,", 0), 0u);
}

// A number is read the same wherever it stands: near the end of a line, or with
// many characters after it (where eight characters are looked at together).
TEST(PersonalFoodLine, NumbersReadAlikeWithLongAndShortTails) {
  const char* const fields[] = {"0",         "7",        "42",        "999",       "32767",   "32768",   "123456",
                                "1234567",   "12345678", "123456789", "00000042",  "+5",      " 5",      "\t6",
                                "-5",        "5x",       "5.5",       "9a9",       "\r7",     "7\r",     "1234567a",
                                "1234.5678", "12345.67", ".125",      "1.1234567", "0.00001", "32767.99"};
  for (const char* field : fields) {
    SCOPED_TRACE(std::string("field \"") + field + "\"");
    const PersonalFood shortTail = parsePersonalFoodLine(std::string("\"A\",") + field);
    const PersonalFood longTail = parsePersonalFoodLine(std::string("\"A\",") + field + ",11,22,33,44,55,66,77");
    EXPECT_EQ(longTail.numbers[kWeight], shortTail.numbers[kWeight]);
    EXPECT_EQ(exactAmountText(longTail.numbers[kEnergy]), "11");
  }
}

std::string lineWith(const std::string& name, int weight, int extraNumbersFrom, int pyramidField) {
  std::string line = "\"" + name + "\"," + std::to_string(weight);
  for (int i = 1; i <= 27; ++i) line += "," + std::to_string(extraNumbersFrom + i);
  if (pyramidField != -1) line += "," + std::to_string(pyramidField);
  return line;
}

TEST(PersonalFoodLine, AllNumbersAndPyramidGroup) {
  const PersonalFood f = parsePersonalFoodLine(lineWith("Stew", 250, 10, 3) + ",77,88");
  EXPECT_EQ(exactAmountText(f.numbers[0]), "250");
  for (int i = 1; i < 28; ++i) EXPECT_EQ(f.numbers[static_cast<std::size_t>(i)], ExactAmount::fromWhole(10 + i)) << i;
  EXPECT_EQ(f.pyramidGroup, 3);

  const struct {
    int field;
    int group;
  } groups[] = {{-1, 0}, {0, 0}, {1, 1}, {6, 6}, {7, 0}, {-2, 0}, {32767, 0}};
  for (const auto& g : groups) {
    EXPECT_EQ(parsePersonalFoodLine(lineWith("X", 100, 0, g.field)).pyramidGroup, g.group) << g.field;
  }
}

TEST(PersonalFoodLine, LongLineWrittenByHandIsReadWhole) {
  const PersonalFood unclosed = parsePersonalFoodLine("\"" + std::string(300, 'n'));
  EXPECT_EQ(unclosed.name, std::string(300, 'n'));

  // Every number counts, also those beyond character 197, and a number is never cut.
  std::string line = "\"" + std::string(185, 'a') + "\",150,12345,9";
  ASSERT_EQ(line.size(), 199u);
  const PersonalFood f = parsePersonalFoodLine(line);
  EXPECT_EQ(f.name, std::string(185, 'a'));
  EXPECT_EQ(exactAmountText(f.numbers[kWeight]), "150");
  EXPECT_EQ(exactAmountText(f.numbers[kEnergy]), "12345");
  EXPECT_EQ(exactAmountText(f.numbers[kProtein]), "9");
  const PersonalFood longName = parsePersonalFoodLine(lineWith(std::string(250, 'b'), 80, 0, 5));
  EXPECT_EQ(exactAmountText(longName.numbers[kWeight]), "80");
  EXPECT_EQ(exactAmountText(longName.numbers[kAlcohol]), "27");
  EXPECT_EQ(longName.pyramidGroup, 5);
}

// --- The file ------------------------------------------------------------------

class PersonalFoodFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch_.path().empty());
    dir_ = scratch_.path();
    path_ = scratch_.file("userfood.txt");
  }

  // Writes the file in place (same inode) and moves its modification time on, so
  // a rewrite within one clock tick is still a change.
  void write(const std::string& content) {
    {
      std::ofstream out(path_, std::ios::binary | std::ios::trunc);
      out << content;
    }
    struct timespec times[2] = {{0, UTIME_OMIT}, {1000000 + ++writes_, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path_.c_str(), times, 0), 0);
  }

  std::unique_ptr<PersonalFoodDatabase> open(const std::string& content) {
    write(content);
    return PersonalFoodDatabase::open(path_);
  }

  px::testing::ScratchFolder scratch_;
  fs::path dir_;
  std::string path_;
  int writes_ = 0;
};

TEST_F(PersonalFoodFile, LinesAreCounted) {
  const struct {
    const char* what;
    std::string content;
    int count;
  } cases[] = {
      {"empty file", "", 0},
      {"one line", "\"A\",1\n", 1},
      {"last line without line break", "\"A\",1\n\"B\",2", 2},
      {"blank lines count", "\n\n\"C\"\n\n", 4},
      {"CR LF line breaks", "\"A\"\r\n\"B\"\r\n", 2},
      {"lone CR is no line break", "\"A\"\r\"B\"\r", 1},
      {"long line is one line", std::string(1000, 'x') + "\n\"B\"\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto db = open(c.content);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->count(), c.count);
  }
}

TEST_F(PersonalFoodFile, NoDatabaseWithoutARegularFile) {
  EXPECT_EQ(PersonalFoodDatabase::open(path_), nullptr);  // absent
  fs::create_directory(path_);
  EXPECT_EQ(PersonalFoodDatabase::open(path_), nullptr);  // a folder of that name
  fs::remove(path_);
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  EXPECT_EQ(PersonalFoodDatabase::open(path_), nullptr);  // a FIFO, without hanging
}

TEST_F(PersonalFoodFile, EachLineIsTheFoodOfItsIdentifier) {
  auto db = open("\"Apple\",150,80\r\n\n" + std::string(600, 'z') + ",1,2\n\"Pear\",,,,100,60\n\"Last\",5");
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(db->count(), 5);
  EXPECT_EQ(db->name(643), "Apple");
  EXPECT_EQ(exactAmountText(db->record(643)->numbers[kEnergy]), "80");
  EXPECT_EQ(db->name(644), "");
  EXPECT_EQ(exactAmountText(db->record(644)->numbers[kWeight]), "100");
  EXPECT_EQ(db->name(645), std::string(599, 'z') + ",1,2");  // unclosed: the name runs to the end
  EXPECT_EQ(exactAmountText(db->record(645)->numbers[kWeight]), "100");
  EXPECT_EQ(db->name(646), "Pear");  // not shifted by the long line before it
  EXPECT_EQ(exactAmountText(db->record(646)->numbers[kEnergy]), "60");
  EXPECT_EQ(exactAmountText(db->record(647)->numbers[kWeight]), "5");
  // Each line's text as it stands, without its line break.
  EXPECT_EQ(db->lineText(643), "\"Apple\",150,80");
  EXPECT_EQ(db->lineText(644), "");
  EXPECT_EQ(db->lineText(645), std::string(600, 'z') + ",1,2");
  EXPECT_EQ(db->lineText(647), "\"Last\",5");
  EXPECT_FALSE(db->lineText(648));
  for (FoodId id : {FoodId{0}, FoodId{642}, FoodId{648}, FoodId{65535}}) {
    EXPECT_FALSE(db->record(id)) << id;
    EXPECT_FALSE(db->findName(id)) << id;
  }
}

TEST_F(PersonalFoodFile, CarriageReturnBelongsToTheLineBreakOnly) {
  auto db = open("\"Unclosed\r\n" + std::string(197, 'c') + "\r\n\"A\"\r\r\n");
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(db->count(), 3);
  EXPECT_EQ(db->name(643), "Unclosed");
  EXPECT_EQ(db->name(644), std::string(196, 'c'));  // read whole, the opening mark skipped
  EXPECT_EQ(db->name(645), "A");
  // A last line without a line feed has no line break: its carriage return is its own.
  db = open("\"A\"\n\"Last\r");
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(db->name(644), "Last\r");
}

TEST_F(PersonalFoodFile, ThreeLinesGiveThreeIdentifiers) {
  auto db = open("\"One\",100\n\"Two\",100\n\"Three\",100\n");
  ASSERT_NE(db, nullptr);
  const DatabaseFoodSource source(db.get());
  EXPECT_EQ(foodNameText(source, 643), "643;One");
  EXPECT_EQ(foodNameText(source, 644), "644;Two");
  EXPECT_EQ(foodNameText(source, 645), "645;Three");
  EXPECT_TRUE(isPersonalFood(source, 645));
  EXPECT_FALSE(isPersonalFood(source, 646));
  EXPECT_EQ(foodNameText(source, 646), "9999;Food has been deleted from personal database!");
  EXPECT_FALSE(isPersonalFood(source, 642));
}

TEST_F(PersonalFoodFile, PerFoodComputations) {
  // Weight 50, Energy 200, Protein 7, zeros up to Alcohol 33, pyramid group 4.
  std::string soup = "\"Soup\",50,200,7";
  for (int i = kCarbohydrate; i < kAlcohol; ++i) soup += ",0";
  soup += ",33,4\n";
  auto db = open(soup + "\"Plain\",0,200\n");
  ASSERT_NE(db, nullptr);
  const DatabaseFoodSource source(db.get());

  const NutrientVector soup75 = foodNutrients(source, 643, 75);
  EXPECT_EQ(soup75[kWeight], 75);
  EXPECT_EQ(soup75[kEnergy], 300);
  EXPECT_EQ(soup75[kProtein], 10);  // 7 * 75 / 50 = 10.5, truncated
  EXPECT_EQ(soup75[kAlcohol], 49);  // 33 * 75 / 50 = 49.5, truncated
  const NutrientVector soup0 = foodNutrients(source, 643, 0);
  EXPECT_EQ(soup0[kWeight], 50);
  EXPECT_EQ(soup0[kEnergy], 200);
  EXPECT_EQ(foodNutrients(source, 643, 65535)[kEnergy], 200 * 65535 / 50);
  EXPECT_EQ(servingWeight(source, 643), 50);
  EXPECT_DOUBLE_EQ(foodPortions(source, 643, 75), 1.5);
  EXPECT_EQ(foodPyramidServings(source, 643, 75), (PyramidServings{0, 0, 0, 1.5f, 0, 0}));
  EXPECT_EQ(menuPortion(643, 0), 0);

  // Weight field 0 behaves as 100; no pyramid group means no servings.
  EXPECT_EQ(servingWeight(source, 644), 100);
  EXPECT_EQ(foodNutrients(source, 644, 50)[kEnergy], 100);
  EXPECT_EQ(foodPyramidServings(source, 644, 50), PyramidServings{});
}

TEST_F(PersonalFoodFile, SeesTheFileAsItIsNow) {
  auto db = open("\"Apple\",100,52\n\"Bread\",100,265\n\"Cheese\",100,400\n");
  ASSERT_NE(db, nullptr);
  const DatabaseFoodSource source(db.get());
  EXPECT_EQ(foodNutrients(source, 644, 100)[kEnergy], 265);

  // Edited in place, same size: the new values are read.
  write("\"Apple\",100,52\n\"Bread\",100,999\n\"Cheese\",100,400\n");
  EXPECT_EQ(foodNutrients(source, 644, 100)[kEnergy], 999);

  // A line inserted at the top: identifiers now point at the line in that place;
  // the line pushed beyond the count is no food.
  write("\"Egg\",50,75\n\"Apple\",100,52\n\"Bread\",100,999\n\"Cheese\",100,400\n");
  EXPECT_EQ(db->count(), 3);
  EXPECT_EQ(foodNameText(source, 643), "643;Egg");
  EXPECT_EQ(foodNameText(source, 645), "645;Bread");
  EXPECT_EQ(foodNameText(source, 646), "9999;Food has been deleted from personal database!");

  // Shortened: the lines that are gone are deleted foods.
  write("\"Only\",100,10");
  EXPECT_EQ(foodNameText(source, 643), "643;Only");
  EXPECT_EQ(foodNameText(source, 644), "9999;Food has been deleted from personal database!");
  EXPECT_EQ(foodNutrients(source, 644, 100)[kWeight], 1);
  EXPECT_EQ(servingWeight(source, 645), 1);

  // Grown again.
  write("\"A\"\n\"B\"\n\"C\",20,5\n");
  EXPECT_EQ(foodNutrients(source, 645, 0)[kEnergy], 5);
}

TEST_F(PersonalFoodFile, SeesAFileSavedByRenaming) {
  auto db = open("\"Old\",100,1\n\"Kept\"\n");
  ASSERT_NE(db, nullptr);
  const std::string saved = (dir_ / "userfood.txt.new").string();
  std::ofstream(saved, std::ios::binary) << "\"New\",100,2\n";
  fs::rename(saved, path_);
  EXPECT_EQ(db->name(643), "New");
  EXPECT_EQ(exactAmountText(db->record(643)->numbers[kEnergy]), "2");
  EXPECT_FALSE(db->record(644));

  // Removed: the file already open keeps answering.
  fs::remove(path_);
  EXPECT_EQ(db->name(643), "New");
}

TEST_F(PersonalFoodFile, AllFoodsInOnePassMatchEachFoodAlone) {
  // Lines of varied length, long ones and CR LF breaks among them, so that the
  // pass's read blocks end inside lines of every kind.
  std::vector<std::string> lines;
  std::string content;
  for (int k = 0; k < 3000; ++k) {
    std::string line = "\"Dish " + std::to_string(k) + std::string(static_cast<std::size_t>(k % 37), 'x') + "\"," +
                       std::to_string(k % 300) + "," + std::to_string(k) + ",,7";
    if (k % 250 == 0) line += std::string(400, ',');  // beyond the line limit
    lines.push_back(line);
    content += line + (k % 3 == 0 ? "\r\n" : "\n");
  }
  content += "\"Unfinished\",5,6";  // the last line has no line break
  lines.push_back("\"Unfinished\",5,6");
  auto db = open(content);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(db->count(), lines.size());
  // The names alone, read before the foods without their numbers, and again from
  // the foods once these are read.
  const auto names = db->allNames();
  const auto foods = db->allFoods();
  ASSERT_EQ(foods->size(), lines.size());
  ASSERT_EQ(names->size(), lines.size());
  db->recount();  // the same lines: nothing is dropped
  EXPECT_EQ(db->allNames(), names);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const PersonalFood expected = parsePersonalFoodLine(lines[k]);
    const FoodId id = static_cast<FoodId>(kBuiltInFoodCount + k);
    ASSERT_EQ((*foods)[k].name, expected.name) << k;
    ASSERT_EQ((*names)[k], expected.name) << k;
    ASSERT_EQ((*foods)[k].numbers, expected.numbers) << k;
    ASSERT_EQ((*foods)[k].pyramidGroup, expected.pyramidGroup) << k;
    ASSERT_EQ(db->record(id)->numbers, expected.numbers) << k;
  }
}

TEST_F(PersonalFoodFile, AllFoodsFollowTheFileAndKeepWhatACallerHolds) {
  auto db = open("\"Apple\",100,52\n\"Bread\",100,265\n");
  ASSERT_NE(db, nullptr);
  const auto before = db->allFoods();
  EXPECT_EQ(db->allFoods(), before);  // unchanged file: the same list, not read again

  write("\"Egg\",50,75\n");
  const auto after = db->allFoods();
  ASSERT_EQ(after->size(), 1u);  // shorter now: the second food is gone
  EXPECT_EQ((*after)[0].name, "Egg");
  ASSERT_EQ(before->size(), 2u);  // what the caller held stays as it was read
  EXPECT_EQ((*before)[1].name, "Bread");

  write("\"A\"\n\"B\"\n\"C\"\n");  // longer than at opening: only the counted lines
  EXPECT_EQ(db->allFoods()->size(), 2u);
  EXPECT_EQ(*db->allNames(), (std::vector<std::string>{"A", "B"}));

  // The names follow the file as the foods do, read first or after them.
  write("\"Fig\",100,74\n\"Kiwi\",100,61\n");
  const auto names = db->allNames();
  EXPECT_EQ(*names, (std::vector<std::string>{"Fig", "Kiwi"}));
  EXPECT_EQ(db->allNames(), names);
  EXPECT_EQ(exactAmountText((*db->allFoods())[1].numbers[kEnergy]), "61");
  const std::string saved = (dir_ / "userfood.txt.new").string();
  std::ofstream(saved, std::ios::binary) << "\"Plum\",100,46\n";
  fs::rename(saved, path_);
  EXPECT_EQ(*db->allNames(), std::vector<std::string>{"Plum"});
  EXPECT_EQ(*names, (std::vector<std::string>{"Fig", "Kiwi"}));  // what the caller held
}

TEST_F(PersonalFoodFile, OnlyLinesWithAnIdentifierAreCounted) {
  std::string content;
  for (int i = 0; i < kPersonalFoodMaxLines - 1; ++i) content += "\n";
  content += "\"Last\",7\n\"Beyond\",8\n\n";
  auto db = open(content);
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(db->count(), 64893);
  EXPECT_EQ(db->name(65535), "Last");
  EXPECT_EQ(exactAmountText(db->record(65535)->numbers[kWeight]), "7");
}

}  // namespace
}  // namespace px
