// Files beside userfood.txt keyed by a food's line: an entry applies only while the
// line reads as it did, writing one entry keeps every other byte, and a foreign
// file is never overwritten. Then the measures file through the store and the
// database: a library food's measures kept, a hand-edited line no longer misread.

#include "domain/foods/personal_food_sidecar.h"

#include <gtest/gtest.h>

#include <fstream>

#include "domain/core/scratch_folder.h"
#include "domain/foods/food_library.h"
#include "domain/foods/personal_food_line.h"
#include "domain/foods/personal_food_measures.h"
#include "domain/foods/personal_food_store.h"

namespace px {
namespace {

using testing::readText;
using testing::ScratchFolder;

constexpr std::string_view kHeader = "# Palatix personal food measures 1";

void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

using Fields = std::vector<std::string>;

TEST(PersonalFoodSidecar, AnEntryAppliesOnlyWhileItsLineReadsTheSame) {
  const std::string text = std::string(kHeader) +
                           "\n"
                           "643\t\"Apple\",150,80\t150\t1 medium\n"
                           "a line that is no entry\n"
                           "644\t\"Pear\",170,96\t1\tone\n"
                           "644\t\"Pear\",170,96\t2\ttwo\r\n"  // the last entry counts; CR LF reads too
                           "645\t\"Bare\",100\n"               // an entry without fields
                           "642\t\"Built-in\",1\t1\tx\n"       // no personal identifier
                           "99999\t\"Far\",1\t1\tx\n";
  const PersonalFoodSidecar s = PersonalFoodSidecar::parse(text, kHeader);
  EXPECT_EQ(s.fieldsFor(643, "\"Apple\",150,80"), (Fields{"150", "1 medium"}));
  EXPECT_EQ(s.fieldsFor(644, "\"Pear\",170,96"), (Fields{"2", "two"}));
  EXPECT_EQ(s.fieldsFor(645, "\"Bare\",100"), (Fields{}));
  // A line edited by hand, or another food on that line now: nothing applies.
  EXPECT_FALSE(s.fieldsFor(643, "\"Apple\",150,81"));
  EXPECT_FALSE(s.fieldsFor(643, "\"Apple\",150,80 "));
  EXPECT_FALSE(s.fieldsFor(644, "\"Apple\",150,80"));
  EXPECT_FALSE(s.fieldsFor(642, "\"Built-in\",1"));
  EXPECT_FALSE(s.fieldsFor(646, ""));
  // Another file's header: no entries at all.
  EXPECT_TRUE(
      PersonalFoodSidecar::parse("# Palatix personal food nutrients 1\n643\t\"Apple\",150,80\t1\n", kHeader).empty());
  EXPECT_TRUE(PersonalFoodSidecar::parse("", kHeader).empty());
  // Saved by an editor that puts a byte order mark first: read as ever.
  EXPECT_EQ(PersonalFoodSidecar::parse("\xEF\xBB\xBF" + std::string(kHeader) + "\n643\tL\t1\tx\n", kHeader)
                .fieldsFor(643, "L"),
            (Fields{"1", "x"}));
}

TEST(PersonalFoodSidecar, WritingOneEntryKeepsEveryOtherLine) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.measures");
  PersonalFoodFilesLock lock(dir.file("userfood.txt"));
  ASSERT_EQ(lock.acquire(), FileError::kNone);
  // No file yet: made with its header.
  ASSERT_TRUE(writePersonalFoodSidecarEntry(lock, path, kHeader, 643, "\"A\",1", {"1", "x"}).ok());
  EXPECT_EQ(readText(path), std::string(kHeader) + "\n643\t\"A\",1\t1\tx\n");

  // Hand-written lines, a stale entry and an entry of another food stay byte for
  // byte; only the entry for the same food and line is replaced.
  const std::string kept = "# a remark\n643\t\"A\",0\told\tentry\nnot an entry\t\n644\t\"B\",2\t2\ty\n";
  writeText(path, std::string(kHeader) + "\n643\t\"A\",1\t1\tx\n" + kept);
  ASSERT_TRUE(writePersonalFoodSidecarEntry(lock, path, kHeader, 643, "\"A\",1", {"5", "z"}).ok());
  EXPECT_EQ(readText(path), std::string(kHeader) + "\n" + kept + "643\t\"A\",1\t5\tz\n");
  // No fields: the entry goes.
  ASSERT_TRUE(writePersonalFoodSidecarEntry(lock, path, kHeader, 643, "\"A\",1", {}).ok());
  EXPECT_EQ(readText(path), std::string(kHeader) + "\n" + kept);

  // The program rewrote food 644's line itself: its entry moves with it.
  ASSERT_TRUE(rekeyPersonalFoodSidecarEntries(lock, path, kHeader, 644, "\"B\",2", "\"B2\",2").ok());
  EXPECT_EQ(PersonalFoodSidecar::parse(readText(path), kHeader).fieldsFor(644, "\"B2\",2"), (Fields{"2", "y"}));
  EXPECT_FALSE(PersonalFoodSidecar::parse(readText(path), kHeader).fieldsFor(644, "\"B\",2"));
  // Nothing kept for a line: moving it changes nothing.
  const std::string before = readText(path);
  ASSERT_TRUE(rekeyPersonalFoodSidecarEntries(lock, path, kHeader, 650, "\"Q\"", "\"R\"").ok());
  EXPECT_EQ(readText(path), before);

  // What a field or line cannot hold is refused, the file as it was.
  EXPECT_EQ(writePersonalFoodSidecarEntry(lock, path, kHeader, 643, "\"A\tB\",1", {"1", "x"}).error,
            FileError::kNotStorable);
  EXPECT_EQ(writePersonalFoodSidecarEntry(lock, path, kHeader, 643, "\"A\",1", {"1", "x\ny"}).error,
            FileError::kNotStorable);
  EXPECT_EQ(readText(path), before);

  // A file that is not one of these is never overwritten.
  writeText(path, "my own notes\n643\tsomething\n");
  EXPECT_EQ(writePersonalFoodSidecarEntry(lock, path, kHeader, 643, "\"A\",1", {"1", "x"}).error,
            FileError::kBadFormat);
  EXPECT_EQ(readText(path), "my own notes\n643\tsomething\n");
}

TEST(PersonalFoodSidecar, TheFileIsReadAgainWhenItChanges) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.measures");
  PersonalFoodSidecarFile file(path, std::string(kHeader));
  EXPECT_TRUE(file.current()->empty());  // no file
  PersonalFoodFilesLock lock(dir.file("userfood.txt"));
  ASSERT_EQ(lock.acquire(), FileError::kNone);
  ASSERT_TRUE(writePersonalFoodSidecarEntry(lock, path, kHeader, 643, "\"A\",1", {"1", "x"}).ok());
  EXPECT_EQ(file.current()->fieldsFor(643, "\"A\",1"), (Fields{"1", "x"}));
  const auto held = file.current();
  EXPECT_EQ(file.current(), held);  // unchanged: not read again
  writeText(path, std::string(kHeader) + "\n643\t\"A\",1\t2\ty and more\n");
  EXPECT_EQ(file.current()->fieldsFor(643, "\"A\",1"), (Fields{"2", "y and more"}));
}

TEST(PersonalFoodMeasures, ALibraryFoodKeepsEveryMeasureUntilItsLineIsEditedByHand) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  writeText(path, "\"Mine\",100,5\n");
  PersonalFoodStore store(path);
  const LibraryFoodRecord* carrots = libraryFoodByNdb(11124);
  ASSERT_NE(carrots, nullptr);
  const LibraryFoodResult made = personalFoodFromLibrary(*carrots, {1, 0});  // 1 cup grated
  ASSERT_TRUE(made.ok());
  ASSERT_EQ(made->measures.size(), 9u);
  const PersonalFoodStore::Written w = store.append(made->food, made->measures);
  ASSERT_TRUE(w.ok()) << w.message;
  EXPECT_EQ(w.message, "");
  EXPECT_EQ(w->id, 644);

  // The file: the header and one entry, the line as written and every measure.
  const std::string measures = readText(dir.file("userfood.measures"));
  EXPECT_EQ(measures.rfind(std::string(kHeader) + "\n644\t" + w->line + "\t128\t1 cup chopped\t110\t1 cup grated\t", 0),
            0u)
      << measures;
  EXPECT_NE(measures.find("\t72\t1 large (7-1/4'' to 8-/1/2'' long)\t"), std::string::npos) << measures;

  const PersonalFoodDatabase& db = *store.database();
  std::vector<FoodMeasure> read = db.measures(644);
  ASSERT_EQ(read, made->measures);
  EXPECT_EQ(exactAmountText(read[0].grams), "128");
  EXPECT_TRUE(db.measures(643).empty());  // a food of one's own has none

  // Renamed through the program: the measures stay with the food.
  PersonalFood renamed = made->food;
  renamed.name = "Carrots, grated [1 cup grated]";
  ASSERT_TRUE(store.replace(644, renamed, store.snapshot()).ok());
  EXPECT_EQ(db.measures(644), made->measures);

  // Edited by hand (one value changed): the measures no longer apply, and are
  // kept for when the line is put back.
  const std::string now = readText(path);
  const std::string line = personalFoodLineText(renamed);
  std::string edited = now;
  edited.replace(edited.find(line), line.size(), "\"Carrots, grated [1 cup grated]\",110,46");
  writeText(path, edited);
  EXPECT_TRUE(db.measures(644).empty());
  writeText(path, now);
  EXPECT_EQ(db.measures(644), made->measures);

  // The same food moved to another line (another food inserted before it): its
  // identifier no longer matches, so nothing is misread either.
  writeText(path, "\"Inserted\",1\n" + now);
  EXPECT_TRUE(db.measures(644).empty());
}

TEST(PersonalFoodMeasures, FieldsRoundTripAndBadPairsAreLeftOut) {
  const std::vector<FoodMeasure> m = {{ExactAmount::fromSteps(2835000), "1 oz"},
                                      {ExactAmount::fromWhole(245), "1 cup\t(8 fl oz)"}};
  const Fields fields = measureFields(m);
  EXPECT_EQ(fields, (Fields{"28.35", "1 oz", "245", "1 cup (8 fl oz)"}));
  EXPECT_EQ(measuresOfFields(fields),
            (std::vector<FoodMeasure>{m[0], {ExactAmount::fromWhole(245), "1 cup (8 fl oz)"}}));
  EXPECT_EQ(measuresOfFields({"abc", "1 cup", "0", "1 tbsp", "14.2", "", "5", "1 tsp", "7"}),
            (std::vector<FoodMeasure>{{ExactAmount::fromWhole(5), "1 tsp"}}));
}

}  // namespace
}  // namespace px
