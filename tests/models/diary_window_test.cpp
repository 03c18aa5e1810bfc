/*
 * Checks the model behind a diary window against a scratch folder of day files. The fixture writes
 * the files before each test body runs and keeps the same days in memory, so many expected figures
 * can be computed from those days. Each test builds a model on that folder with a fixed current
 * date, chooses another range where it needs one, and reads back the rows, summary, averages,
 * trend, comparison or sources derived from it. Recorded, missing and damaged days are told apart
 * in the results.
 */
#include "models/diary_window.h"

#include <gtest/gtest.h>

#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

// Dereferences the parse result without a check, so the text must be a valid date.
CalendarDate date(const char* text) { return *CalendarDate::parse(text); }

class DiaryWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Days of 100 g and 300 g of one food on 2026-03-02, -03 and -06, a damaged
    // day on -05; today is Sunday 2026-03-08.
    saveDay("2026-03-02.vx4", 100);
    saveDay("2026-03-03.vx4", 300);
    saveDay("2026-03-06.vx4", 300);
    testing::putFile(dir.file("2026-03-05.vx4"), Bytes(3, 7));
    targets.requirements[kEnergy] = 2000;
    targets.preferredFrom[kEnergy] = 1800;
    targets.preferredTo[kEnergy] = 2200;
  }
  // A failed ASSERT_TRUE returns from this helper at once, so a day is remembered only after it
  // was saved. The tests rely on the order of the calls in SetUp: days[0] is 2 March, days[1] is 3
  // March and days[2] is 6 March.
  void saveDay(const std::string& name, std::uint16_t grams) {
    CDay day;
    day.meal(0).add(0, grams);
    ASSERT_TRUE(saveDayFile(dir.file(name), day).ok());
    days.push_back(day);
  }
  testing::ScratchFolder dir;
  std::vector<CDay> days;
  DiaryTargets targets;
};

TEST_F(DiaryWindowTest, RangeTextsAndAverages) {
  DiaryWindowModel model(builtInFoodsOnly(), dir.path(), date("2026-03-08"), targets);
  EXPECT_EQ(model.range(), (DiaryRange{date("2026-03-02"), date("2026-03-08")}));
  // The three kinds add up to the range, 3 + 3 + 1 = 7: the damaged day is reported by itself and
  // not among the missing ones.
  EXPECT_EQ(model.summary(),
            "7 days, 3 recorded, 3 missing (2026-03-04, 2026-03-07, 2026-03-08), "
            "1 damaged (2026-03-05), not counted");
  const std::string energy = nutrientAmountText(kEnergy, dayTotals(builtInFoodsOnly(), days[0])[kEnergy]);
  EXPECT_EQ(model.rows()[0].text, "2026-03-02  Monday  " + energy + " Calories");
  EXPECT_EQ(model.rows()[2].text, "2026-03-04  Wednesday  no day recorded");
  EXPECT_EQ(model.rows()[3].text, "2026-03-05  Thursday  damaged (2026-03-05.vx4), not counted");

  // The rows stand in nutrient order, one for each nutrient, so a nutrient constant serves
  // directly as the index.
  const std::vector<DiaryAverageRow> rows = model.averageRows();
  ASSERT_EQ(rows.size(), std::size_t{kAllNutrientCount});
  EXPECT_FALSE(rows[kWeight].hasBar);
  // The further nutrients: against a reference intake where there is one.
  EXPECT_EQ(rows[kVitaminK].name, "Vit K");
  EXPECT_FALSE(rows[kVitaminK].required.empty());
  EXPECT_TRUE(rows[kVitaminK].hasBar);
  EXPECT_EQ(rows[kSugars].required, "");
  EXPECT_FALSE(rows[kSugars].hasBar);
  EXPECT_EQ(rows[kWeight].required, "");
  EXPECT_EQ(rows[kEnergy].average, model.average().text(kEnergy));
  EXPECT_EQ(rows[kEnergy].required, "2000");
  EXPECT_EQ(rows[kEnergy].percent,
            std::to_string(model.average().percentOfRequirement(targets.requirements, kEnergy)) + "%");
  EXPECT_TRUE(rows[kAlcohol].hasBar);
  EXPECT_EQ(rows[kAlcohol].percent, "");

  // This week from Monday; a from-to range the wrong way round changes nothing.
  model.choose(DiaryRangeChoice::kThisWeek);
  EXPECT_EQ(model.range().from, date("2026-03-02"));
  EXPECT_FALSE(model.chooseFromTo(date("2026-03-05"), date("2026-03-01")));
  EXPECT_EQ(model.range().from, date("2026-03-02"));
  EXPECT_TRUE(model.chooseFromTo(date("2026-03-03"), date("2026-03-03")));
  EXPECT_EQ(model.choice(), DiaryRangeChoice::kFromTo);
  // Both ends belong to the range, so equal dates give a range of one day.
  EXPECT_EQ(model.average().dayCount(), 1);
  EXPECT_EQ(model.csvFileName(), "diary 2026-03-03 to 2026-03-03.csv");

  // Nothing recorded: no averages, no bars.
  ASSERT_TRUE(model.chooseFromTo(date("2025-01-01"), date("2025-01-03")));
  EXPECT_EQ(model.summary(), "3 days, 0 recorded, 3 missing (2025-01-01, 2025-01-02, 2025-01-03)");
  EXPECT_EQ(model.averageRows()[kEnergy].average, "");
  EXPECT_FALSE(model.averageRows()[kEnergy].hasBar);
}

TEST_F(DiaryWindowTest, AnyRangeListsEachRunOfMissingDatesOnOneLine) {
  DiaryWindowModel model(builtInFoodsOnly(), dir.path(), date("2026-03-08"), targets);
  ASSERT_TRUE(model.chooseFromTo(date("0001-01-01"), date("9999-12-31")));
  std::vector<std::string> lines;
  for (const DiaryListRow& r : model.rows()) lines.push_back(r.text);
  const std::string energy = nutrientAmountText(kEnergy, dayTotals(builtInFoodsOnly(), days[0])[kEnergy]);
  // Two lines stand for the long runs and five for the dates from 2 to 6 March. The missing dates
  // add up to 739676 + 1 + 2912378 = 3652055; with 3 recorded and 1 damaged that makes the 3652059
  // days of the range.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "0001-01-01 to 2026-03-01  no day recorded (739676 days)");
  EXPECT_EQ(lines[1], "2026-03-02  Monday  " + energy + " Calories");
  EXPECT_EQ(lines[3], "2026-03-04  Wednesday  no day recorded");
  EXPECT_EQ(lines[4], "2026-03-05  Thursday  damaged (2026-03-05.vx4), not counted");
  EXPECT_EQ(lines[6], "2026-03-07 to 9999-12-31  no day recorded (2912378 days)");
  // Opening a run's line opens its first date.
  EXPECT_EQ(model.rows()[6].date, date("2026-03-07"));
  EXPECT_EQ(model.summary(), "3652059 days, 3 recorded, 3652055 missing (...), 1 damaged (2026-03-05), not counted");
  EXPECT_EQ(model.average().dayCount(), 3);
  const DiaryTrend t = model.trend(kEnergy);
  EXPECT_EQ(t.dayCount, 3652059);
  ASSERT_EQ(t.runs.size(), 2u);
  // A trend point's first member is its day offset from the start of the range, counted from 0.
  // With 739676 days before it, 2 March stands at 739676, and 6 March four further on.
  EXPECT_EQ(t.runs[0][0].first, 739676);
  EXPECT_EQ(t.runs[1][0].first, 739676 + 4);

  // Up to 31 missing dates are listed one by one; one more and they are one line.
  ASSERT_TRUE(model.chooseFromTo(date("2026-01-30"), date("2026-03-08")));
  ASSERT_EQ(model.rows().size(), 31u + 7u);
  EXPECT_EQ(model.rows()[0].text, "2026-01-30  Friday  no day recorded");
  EXPECT_EQ(model.rows()[37].text, "2026-03-08  Sunday  no day recorded");
  ASSERT_TRUE(model.chooseFromTo(date("2026-01-29"), date("2026-03-08")));
  ASSERT_EQ(model.rows().size(), 1u + 7u);
  EXPECT_EQ(model.rows()[0].text, "2026-01-29 to 2026-03-01  no day recorded (32 days)");
}

TEST_F(DiaryWindowTest, TrendLeavesGapsWhereNoDayIsRecorded) {
  DiaryWindowModel model(builtInFoodsOnly(), dir.path(), date("2026-03-08"), targets);
  const DiaryTrend t = model.trend(kEnergy);
  EXPECT_EQ(t.dayCount, 7);
  // Runs: Monday and Tuesday; then Friday alone (Wednesday missing, Thursday damaged).
  ASSERT_EQ(t.runs.size(), 2u);
  ASSERT_EQ(t.runs[0].size(), 2u);
  EXPECT_EQ(t.runs[0][0].first, 0);
  EXPECT_EQ(t.runs[0][0].second, dayTotals(builtInFoodsOnly(), days[0])[kEnergy].toDouble());
  EXPECT_EQ(t.runs[0][1].first, 1);
  ASSERT_EQ(t.runs[1].size(), 1u);
  EXPECT_EQ(t.runs[1][0].first, 4);
  EXPECT_EQ(t.requirement, 2000);
  EXPECT_EQ(t.preferredTo, 2200);
  // The top must reach both the preferred upper end and the largest day, here one of 300 g.
  // std::max needs the explicit double because it cannot deduce one type from an int and a double.
  EXPECT_GE(t.top, std::max<double>(2200, dayTotals(builtInFoodsOnly(), days[1])[kEnergy].toDouble()));
  // An open upper end (9999) does not flatten the days to the bottom of the chart.
  DiaryTargets open = targets;
  open.preferredTo[kEnergy] = 9999;
  const DiaryTrend wide = DiaryWindowModel(builtInFoodsOnly(), dir.path(), date("2026-03-08"), open).trend(kEnergy);
  EXPECT_LT(wide.top, 9999);
  EXPECT_GE(wide.top, std::max<double>(2000, dayTotals(builtInFoodsOnly(), days[1])[kEnergy].toDouble()));
}

TEST_F(DiaryWindowTest, TwoRangesSideBySide) {
  DiaryWindowModel model(builtInFoodsOnly(), dir.path(), date("2026-03-08"), targets);
  // The second range also holds 4 March, which has no day. Its average is still the full value of
  // 3 March, not half of it, because only recorded days are divided by.
  const std::vector<DiaryCompareRow> rows =
      model.compare({date("2026-03-02"), date("2026-03-02")}, {date("2026-03-03"), date("2026-03-04")});
  ASSERT_EQ(rows.size(), std::size_t{kAllNutrientCount});
  // The difference is taken between the rounded averages, so it agrees with the two figures shown.
  // For example, 1.004 and 2.006 read 1.00 and 2.01 and differ by 1.01, although the exact
  // difference would round to 1.00.
  const std::int64_t a = dayTotals(builtInFoodsOnly(), days[0])[kEnergy].roundedTo(2),
                     b = dayTotals(builtInFoodsOnly(), days[1])[kEnergy].roundedTo(2);
  EXPECT_EQ(rows[kEnergy].first, hundredthsText(a));
  EXPECT_EQ(rows[kEnergy].second, hundredthsText(b));
  EXPECT_EQ(rows[kEnergy].difference, "+" + hundredthsText(b - a));
  // A range with no day recorded has no average and no difference.
  const auto empty = model.compare({date("2026-03-04"), date("2026-03-04")}, {date("2026-03-02"), date("2026-03-02")});
  // One empty side is enough to leave the difference blank, even though the other range has a
  // recorded day.
  EXPECT_EQ(empty[kEnergy].first, "");
  EXPECT_EQ(empty[kEnergy].difference, "");
}

}  // namespace
}  // namespace px

namespace px {
namespace {

TEST_F(DiaryWindowTest, TopSourcesOfTheRangesRecordedDays) {
  // Milk on three recorded days (700 g); the damaged day does not count.
  DiaryWindowModel model(builtInFoodsOnly(), dir.path(), date("2026-03-08"), targets);
  const std::vector<SourceLine> sources = model.topSources(kVitaminD);
  ASSERT_EQ(sources.size(), 1u);
  // 100 + 300 + 300 g at 1.3 mcg per 100 g gives 7 × 1.3 = 9.1 mcg. As the only food eaten, milk
  // supplies the whole amount.
  EXPECT_EQ(sources[0], (SourceLine{"Milk [1 cup]", "9.1 mcg", "100 %"}));  // 1.3 mcg per 100 g
  // The days read from the folder must give the same lines as the copies in memory, in which the
  // damaged day never appears.
  EXPECT_EQ(model.topSources(kEnergy), topSourceLines(builtInFoodsOnly(), {&days[0], &days[1], &days[2]}, kEnergy));
}

}  // namespace
}  // namespace px
