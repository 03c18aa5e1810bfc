#include "domain/day/day_csv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "domain/files/csv_text.h"
#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_db.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

// Reads RFC 4180 text back: records of fields, CR LF between records.
std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
  // Starts with one open record; finished fields go to the last record in the list.
  std::vector<std::vector<std::string>> records(1);
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes a doubled quote stands for one, so "12"" pizza" reads back as 12" pizza; a
      // single one ends the quoted part. Commas and line ends met here belong to the field.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back().push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      records.back().push_back(field);
      field.clear();
      records.emplace_back();
      ++i;
    } else {
      field += c;
    }
  }
  // The CR LF after the last record opens one more that receives nothing; it is dropped so that
  // the count is that of real records.
  if (records.back().empty() && field.empty()) records.pop_back();
  return records;
}

TEST(CsvText, QuotesOnlyWhatNeedsIt) {
  const struct {
    std::string text, field;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"Milk, reduced fat", "\"Milk, reduced fat\""},
      {"12\" pizza", "\"12\"\" pizza\""},
      {"two\nlines", "\"two\nlines\""},
      {"carriage\rreturn", "\"carriage\rreturn\""},
      {" blanks kept ", " blanks kept "},
  };
  for (const auto& c : cases) EXPECT_EQ(csvField(c.text), c.field) << c.text;
  // An empty last field still gets its comma, so the record ends in a comma and CR LF.
  EXPECT_EQ(csvRecord({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(CsvText, TextBecomesValidUtf8) {
  EXPECT_EQ(utf8Text("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"), "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9");  // UTF-8 stays
  EXPECT_EQ(utf8Text("Cr\xE8me"), "Cr\xC3\xA8me");                                              // Latin-1 is converted
  EXPECT_EQ(utf8Text("\xC0\xAF"), "\xC3\x80\xC2\xAF");  // an overlong form is no UTF-8
  EXPECT_EQ(utf8Text("\xE2\x82"), "\xC3\xA2\xC2\x82");  // nor a cut sequence
}

TEST(DayCsv, OneRecordPerEntryWithPersonalAndRemovedFoods) {
  testing::ScratchFolder folder;
  const std::string path = folder.file("userfood.txt");
  std::ofstream(path, std::ios::binary) << "\"Stew, beef, \xE9t\xE9\",400,520,30,40\n";
  const auto db = PersonalFoodDatabase::open(path);
  ASSERT_TRUE(db);
  const DatabaseFoodSource source(db.get());

  CDay day;
  day.meal(0).add(1, 122);   // "Milk, reduced fat, 2% [1 cup]", half a cup
  day.meal(0).add(643, 0);   // the personal stew, one serving
  day.meal(4).add(700, 50);  // a personal food no longer in the file
  const std::string csv = dayEntriesCsv(source, day);
  const auto records = parseCsv(csv);

  ASSERT_EQ(records.size(), 5u);  // the header, three entries, the measured share
  for (const auto& r : records) ASSERT_EQ(r.size(), 5u + kAllNutrientCount);
  EXPECT_EQ(records[0][0], "Meal");
  EXPECT_EQ(records[0][5], "Weight (g)");
  EXPECT_EQ(records[0][6], "Energy (Calories)");
  EXPECT_EQ(records[0][4 + kNutrientCount],
            std::string(nutrientLongName(kAlcohol)) + " (" + std::string(nutrientUnit(kAlcohol)) + ")");
  // The further nutrients after the 28.
  EXPECT_EQ(records[0][5 + kWater], "Water (g)");
  EXPECT_EQ(records[0][5 + kVitaminK], "Vit K (mcg)");

  const std::vector<std::string> milk(records[1].begin(), records[1].begin() + 5);
  EXPECT_EQ(milk, (std::vector<std::string>{"BREAKFAST", "1", "Milk, reduced fat, 2% [1 cup]", "122", "0.50"}));
  EXPECT_EQ(records[1][6], "61.00");            // 500 per 244 g, halved
  EXPECT_EQ(records[1][5 + kWater], "108.84");  // 89.21 g per 100 g

  const std::vector<std::string> stew(records[2].begin(), records[2].begin() + 5);
  EXPECT_EQ(stew, (std::vector<std::string>{"BREAKFAST", "643", "Stew, beef, \xC3\xA9t\xC3\xA9", "400", "1.00"}));
  EXPECT_EQ(records[2][5], "400");
  EXPECT_EQ(records[2][6], "520.00");
  EXPECT_EQ(records[2][5 + kWater], "");  // a line written by hand: no data, not 0

  const std::vector<std::string> gone(records[3].begin(), records[3].begin() + 5);
  EXPECT_EQ(gone,
            (std::vector<std::string>{"DINNER", "700", "Food has been deleted from personal database!", "50", "1.00"}));
  EXPECT_EQ(records[3][5], "1");  // a removed food weighs 1 g and has nothing else
  EXPECT_EQ(records[3][6], "");

  // The share of the day's 523 g measured: all of it for the weight, the milk's
  // 122 g for water, the milk and the stew for energy.
  const std::vector<std::string> measured(records[4].begin(), records[4].begin() + 6);
  EXPECT_EQ(measured, (std::vector<std::string>{"MEASURED %", "", "", "523", "", "100"}));
  EXPECT_EQ(records[4][5 + kWater], "23");
  EXPECT_EQ(records[4][5 + kEnergy], "99");

  EXPECT_NE(csv.find("\"Milk, reduced fat, 2% [1 cup]\""), std::string::npos);
  // An empty day: the header, and nothing missing.
  const auto empty = parseCsv(dayEntriesCsv(builtInFoodsOnly(), CDay()));
  ASSERT_EQ(empty.size(), 2u);
  EXPECT_EQ(empty[0], records[0]);
  EXPECT_EQ(empty[1][0], "MEASURED %");
  EXPECT_EQ(empty[1][5 + kVitaminD], "100");
}

}  // namespace
}  // namespace px
