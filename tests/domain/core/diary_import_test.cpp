/*
 * Feeds small diary exports, written as string literals, to readDiaryImport and checks the entries
 * that come out. The reader first settles on a layout from the file's content; the layout then
 * decides what a row becomes: a day's total, a meal, a serving, or a food per 100 g with the grams
 * eaten. Values land in optional nutrient slots, so an empty cell stays distinct from a measured
 * 0. Bad rows are reported as faults beside the good entries, while an unrecognised file gives an
 * error and no entries. The last two tests call importedMeal and importedNumber directly.
 */
#include "domain/day/diary_import.h"

#include <gtest/gtest.h>

#include "domain/nutrients/nutrient_catalog.h"

namespace px {
namespace {

// One step is 0.00001 of a nutrient's unit, so 100000 steps make a whole: 12.25 mg is
// steps(1225000). Comparing step counts keeps the checks exact, with no floating-point tolerance.
ExactAmount steps(std::int64_t s) { return ExactAmount::fromSteps(s); }
ExactAmount whole(std::int64_t u) { return ExactAmount::fromWhole(u); }

TEST(DiaryImport, DailySummaryConvertsUnitsAndKeepsEmptyCellsAsNoData) {
  const std::string file =
      "Date,Energy (kcal),Alcohol (g),Caffeine (mg),B12 (Cobalamin) (\xC2\xB5g),Vitamin A (\xC2\xB5g),"
      "Vitamin D (IU),Iron (mg),Completed\n"
      "2026-05-01,1834.56,,95,2.4,612.3,400,12.25,true\n"
      "2026-05-02,1500,0,,,,,,false\n";
  const DiaryImportRead r = readDiaryImport(file);
  ASSERT_EQ(r.layout, DiaryLayout::kDailySummary);
  ASSERT_TRUE(r.faults.empty());
  ASSERT_EQ(r.entries.size(), 2u);
  const ImportedEntry& a = r.entries[0];
  EXPECT_EQ(a.date.isoText(), "2026-05-01");
  EXPECT_EQ(a.foodName, "Day total 2026-05-01 (imported)");
  // 1834.56 × 100000 steps.
  EXPECT_EQ(a.values[kEnergy], steps(183456000));
  EXPECT_FALSE(a.values[kAlcohol]);                    // empty: no data
  EXPECT_EQ(a.values[kVitaminB12], steps(240000));     // µg -> mcg
  EXPECT_EQ(a.values[kVitaminARae], steps(61230000));  // RAE, never the RE of the 28
  EXPECT_FALSE(a.values[kVitaminA]);
  EXPECT_EQ(a.values[kVitaminD], whole(10));  // 400 IU at 40 per µg
  EXPECT_EQ(a.values[kIron], steps(1225000));
  EXPECT_FALSE(a.values[kProtein]);                    // no column: no data, not 0
  EXPECT_EQ(r.entries[1].values[kAlcohol], whole(0));  // a 0 given stays a measured 0
  // Only Caffeine is listed: the Completed column holds no nutrient, yet it is not reported as
  // skipped.
  ASSERT_EQ(r.skippedColumns.size(), 1u);              // named once, not per row
  EXPECT_NE(r.skippedColumns[0].find("Caffeine"), std::string::npos);
}

TEST(DiaryImport, KilojoulesAndGramsConvertExactly) {
  const DiaryImportRead r = readDiaryImport("Date,Energy (kJ),Sodium (g),Folate (mcg DFE)\n2026-01-01,4184,1.5,400\n");
  ASSERT_EQ(r.entries.size(), 1u);
  // 4184 kJ at 4.184 kJ per kcal is exactly 1000 kcal; below, 1.5 g of sodium becomes 1500 mg.
  EXPECT_EQ(r.entries[0].values[kEnergy], whole(1000));
  EXPECT_EQ(r.entries[0].values[kSodium], whole(1500));
  EXPECT_EQ(r.entries[0].values[kFolateDfe], whole(400));
  // Folate given as DFE fills only its own slot; the plain folate slot must stay without data,
  // since the two measures are not interchangeable.
  EXPECT_FALSE(r.entries[0].values[kFolate]);
}

TEST(DiaryImport, ServingsAreFoodsOfTheirMealsWithTheirGrams) {
  const std::string file =
      "Day,Time,Group,Food Name,Amount,Energy (kcal),Protein (g),Category\n"
      "2026-05-01,07:45,Breakfast,\"Oatmeal, cooked\",234.00 g,166.14,5.94,Cereals\n"
      "2026-05-01,10:30,Snacks,Apple,1.00 medium,94.6,,Fruits\n"
      "2026-05-01,8:15 PM,Snacks,Almonds,28 g,164,6,Nuts\n"
      "2026-05-01,,Snacks,Tea,1 cup,2,,Drinks\n";
  const DiaryImportRead r = readDiaryImport(file);
  ASSERT_EQ(r.layout, DiaryLayout::kServings);
  ASSERT_EQ(r.entries.size(), 4u);
  EXPECT_EQ(r.entries[0].foodName, "Oatmeal, cooked (imported 2026-05-01)");
  EXPECT_EQ(r.entries[0].meal, 0);
  // The weight comes from an Amount stated in grams, and the nutrients in the row belong to that
  // whole weight, so they are not rescaled.
  EXPECT_EQ(r.entries[0].weight, whole(234));
  EXPECT_EQ(r.entries[0].grams, 0);  // one serving of the stated weight
  EXPECT_EQ(r.entries[1].meal, 1);   // a snack before noon
  // 8:15 PM is read as 20:15; taken as 8:15 it would have given the morning snack, meal 1.
  EXPECT_EQ(r.entries[2].meal, 5);   // in the evening
  EXPECT_EQ(r.entries[3].meal, 3);   // no time: the afternoon
  EXPECT_FALSE(r.entries[1].values[kProtein]);
}

TEST(DiaryImport, MealSummaryConvertsDailyValueShares) {
  const std::string file =
      "Date,Meal,Time,Calories,Fat (g),Saturated Fat,Cholesterol,Sodium (mg),Protein (g),Vitamin A,Vitamin C,"
      "Calcium,Iron,Note\n"
      "2026-05-01,Lunch,12:30,640.5,21.3,6.1,85,910,31,20,50,10,25,\"fine, really\"\n";
  const DiaryImportRead r = readDiaryImport(file);
  ASSERT_EQ(r.layout, DiaryLayout::kMealSummary);
  ASSERT_EQ(r.entries.size(), 1u);
  const ImportedEntry& e = r.entries[0];
  EXPECT_EQ(e.foodName, "Lunch 2026-05-01 (imported)");
  EXPECT_EQ(e.meal, 2);
  // Saturated Fat and Cholesterol have no unit in their headers but are plain amounts, 6.1 and 85.
  // The equally bare Vitamin C, Calcium and Iron headers are percentages of a daily value, so a
  // missing unit alone does not tell which reading applies.
  EXPECT_EQ(e.values[kSaturatedFat], steps(610000));
  EXPECT_EQ(e.values[kCholesterol], whole(85));
  EXPECT_EQ(e.values[kVitaminC], whole(30));  // 50 % of 60 mg
  EXPECT_EQ(e.values[kCalcium], whole(100));  // 10 % of 1000 mg
  EXPECT_EQ(e.values[kIron], steps(450000));  // 25 % of 18 mg
  EXPECT_FALSE(e.values[kVitaminA]);          // a share of IU: no basis
  EXPECT_FALSE(e.values[kVitaminARae]);
  EXPECT_EQ(r.skippedColumns.size(), 1u);
}

TEST(DiaryImport, IntakeIsTheFoodPer100GramsAndTheGramsEaten) {
  const std::string file =
      "id,unit,amount,type,date_time,meal_code,meal_name,kcal_per_100g,carbs_per_100g,fat_per_100g,"
      "protein_per_100g\n"
      "a1,g,150,dinner,2026-05-03T19:10:00.000,4001,Lentil soup,62.5,9.1,1.2,\n";
  const DiaryImportRead r = readDiaryImport(file);
  ASSERT_EQ(r.layout, DiaryLayout::kIntake);
  ASSERT_EQ(r.entries.size(), 1u);
  const ImportedEntry& e = r.entries[0];
  EXPECT_EQ(e.foodName, "Lentil soup (imported 2026-05-03)");
  EXPECT_EQ(e.meal, 4);
  // The nutrients are kept per 100 g, so 100 is their reference weight and grams holds the
  // portion. Energy stays 62.5 kcal here; the 150 g eaten amount to 93.75 kcal. Scaling the values
  // as well would count the portion twice.
  EXPECT_EQ(e.weight, whole(100));
  EXPECT_EQ(e.grams, 150);
  EXPECT_EQ(e.values[kEnergy], steps(6250000));
  EXPECT_FALSE(e.values[kProtein]);
}

TEST(DiaryImport, ReadsTheFileAsSpreadsheetsWriteIt) {
  // Semicolons, decimal commas, a byte order mark, Latin-1 text, CRLF, a quoted
  // field with a line break in it.
  const std::string semicolons =
      "\xEF\xBB\xBF"
      "Date;Energy;Protein\r\n01.05.2026;1834,5;72,25\r\n";
  const DiaryImportRead a = readDiaryImport(semicolons);
  // Headers without units give a layout of their own, unlike the daily summary with its "Energy
  // (kcal)". The date is written day first, with dots.
  ASSERT_EQ(a.layout, DiaryLayout::kDayTotals);
  ASSERT_EQ(a.entries.size(), 1u);
  EXPECT_EQ(a.entries[0].values[kEnergy], steps(183450000));
  EXPECT_EQ(a.entries[0].values[kProtein], steps(7225000));

  // The e after \xE9 is spelled \x65 because a hex escape takes in all hex digits that follow, and
  // a literal e is one of them.
  const std::string latin1 =
      "Day,Group,Food Name,Amount\n2026-05-01,Lunch,\"Cr\xE8me br\xFBl\xE9\x65\n(caf\xE9)\",100 g\n"
      "2026-05-02,Lunch,Soup,100 g\n";
  const DiaryImportRead b = readDiaryImport(latin1);
  ASSERT_EQ(b.entries.size(), 2u);
  // The text is now UTF-8 and the line break inside the name has become a space. The literal is
  // split before the e for the same hex escape reason.
  EXPECT_EQ(b.entries[0].sourceName,
            "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
            "e (caf\xC3\xA9)");
  EXPECT_EQ(b.entries[1].line, 4);  // the line break inside quotes counts
}

TEST(DiaryImport, FaultyRowsAreNamedWithTheirLines) {
  const std::string file =
      "Date,Energy (kcal),Protein (g)\n"
      "2026-05-01,1800,70\n"
      "05/02/2026,1700,60\n"
      "2026-05-03,lots,60\n"
      "2026-02-30,1700,60\n"
      "2026-05-04,-5,60\n"
      "2026-05-05,1900,65\n";
  const DiaryImportRead r = readDiaryImport(file);
  EXPECT_EQ(r.entries.size(), 2u);
  ASSERT_EQ(r.faults.size(), 4u);
  EXPECT_EQ(r.faults[0].line, 3);
  EXPECT_NE(r.faults[0].why.find("05/02/2026"), std::string::npos);
  EXPECT_EQ(r.faults[1].line, 4);
  EXPECT_NE(r.faults[1].why.find("lots"), std::string::npos);
  // February 30 has the right form but is no calendar day; the next fault is the negative energy.
  EXPECT_EQ(r.faults[2].line, 5);
  EXPECT_EQ(r.faults[3].line, 6);
}

TEST(DiaryImport, UnknownLayoutIsRefusedNamingTheLayoutsRead) {
  // A date column with no nutrient beside it is not enough to make a layout.
  for (std::string_view file : {"Name,Weight\nMe,70\n", "", "Date\n2026-05-01\n"}) {
    const DiaryImportRead r = readDiaryImport(file);
    EXPECT_EQ(r.layout, DiaryLayout::kUnknown) << file;
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.entries.empty());
  }
  EXPECT_NE(readDiaryImport("Name,Weight\nMe,70\n").error.find("servings.csv"), std::string::npos);
  // The JSON form of this program's own export: refused with the form that imports.
  const DiaryImportRead json = readDiaryImport("{\n  \"format\": \"palatix-diary-export\",\n  \"version\": 1\n}\n");
  EXPECT_EQ(json.layout, DiaryLayout::kUnknown);
  EXPECT_TRUE(json.entries.empty());
  EXPECT_NE(json.error.find("export the diary as CSV"), std::string::npos) << json.error;
}

TEST(DiaryImport, MealsByNameAndSnacksByTime) {
  struct Case {
    std::string_view name, time;
    int meal;
  };
  // A named meal wins over the clock: dinner at 07:00 is still meal 4. For snacks, 12:00 already
  // counts as afternoon and 18:00 as evening.
  for (const Case& c : {Case{"Breakfast", "", 0}, Case{"LUNCH", "", 2}, Case{"dinner", "07:00", 4},
                        Case{"Snacks", "", 3}, Case{"Snacks", "09:59", 1}, Case{"Snacks", "12:00", 3},
                        Case{"Snacks", "6:00 PM", 5}, Case{"SNACK - Evening", "", 5}, Case{"Meal 5", "23:10", 5}}) {
    EXPECT_EQ(importedMeal(c.name, c.time), c.meal) << c.name << " " << c.time;
  }
  // An impossible time gives no meal at all, whereas an empty one falls back to the afternoon.
  EXPECT_FALSE(importedMeal("Snacks", "25:00"));
}

TEST(DiaryImport, NumbersKeepFiveDecimals) {
  // 12.3456749 is 1234567.49 steps and rounds down; 0,000005 is half a step and rounds up to 1.
  // The comma works as a decimal sign too.
  EXPECT_EQ(importedNumber("12.3456749"), steps(1234567));
  EXPECT_EQ(importedNumber("0,000005"), steps(1));
  // Signs, a second point and exponents yield no value, rather than the part that could be read.
  EXPECT_FALSE(importedNumber("-1"));
  EXPECT_FALSE(importedNumber("1.2.3"));
  EXPECT_FALSE(importedNumber("1e3"));
}

}  // namespace
}  // namespace px
