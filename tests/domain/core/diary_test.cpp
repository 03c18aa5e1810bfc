/*
 * Checks how day files in a folder become diary days, and how those become averages, runs of
 * missing dates and CSV text. Two tests save days into a scratch folder and read them back through
 * readDiary or readDiaryFiles; the others build DiaryDay values by hand, so the arithmetic runs
 * without files. The state of a day decides what happens to it: recorded days enter the average,
 * while missing and damaged ones are left out of it. Sums stay exact until the result is shown.
 * The tests share no data, so their order does not matter.
 */
#include "domain/analysis/diary.h"

#include <gtest/gtest.h>

#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

// The result of parse is dereferenced without a test, so the text must be a valid date.
CalendarDate date(const char* text) { return *CalendarDate::parse(text); }

// Sets the totals directly, so the expected averages can be worked out by hand from two nutrients.
DiaryDay recorded(const char* when, std::int32_t energy, std::int32_t protein = 0) {
  DiaryDay d;
  d.date = date(when);
  d.state = DiaryDayState::kRecorded;
  d.totals[kEnergy] = ExactAmount::fromWhole(energy);
  d.totals[kProtein] = ExactAmount::fromWhole(protein);
  return d;
}

// The large energy is a tripwire: if such a day were counted with days of 1 and 2, the average
// would be 33334 instead of 1.5.
DiaryDay absent(const char* when, DiaryDayState state) {
  DiaryDay d;
  d.date = date(when);
  d.state = state;
  d.totals[kEnergy] = ExactAmount::fromWhole(99999);  // never counted
  return d;
}

// One range holds all three states, so a single call shows that a day without a file and a day
// with an unreadable one are kept apart.
TEST(Diary, ReadsRecordedMissingAndDamagedDaysOfARange) {
  testing::ScratchFolder dir;
  CDay first;
  first.meal(0).add(0, 150);
  first.meal(4).add(12, 80);
  CDay second;
  second.meal(2).add(5, 200);
  ASSERT_TRUE(saveDayFile(dir.file("2026-03-02.vx4"), first).ok());
  ASSERT_TRUE(saveDayFile(dir.file("2026-03-04.vx4"), second).ok());
  ASSERT_TRUE(saveDayFile(dir.file("2026-03-09.vx4"), second).ok());  // outside the range
  testing::putFile(dir.file("2026-03-05.vx4"), Bytes{'n', 'o', 't', ' ', 'a', ' ', 'd', 'a', 'y'});

  // Both ends of the range belong to it: March 1 to March 6 gives six days, one for each date,
  // whether or not a file exists.
  const std::vector<DiaryDay> days =
      readDiary(builtInFoodsOnly(), dir.path(), {date("2026-03-01"), date("2026-03-06")});
  ASSERT_EQ(days.size(), 6u);
  const DiaryDayState expected[] = {DiaryDayState::kMissing,  DiaryDayState::kRecorded, DiaryDayState::kMissing,
                                    DiaryDayState::kRecorded, DiaryDayState::kDamaged,  DiaryDayState::kMissing};
  for (std::size_t k = 0; k < days.size(); ++k) {
    // The position in the list is the distance from the first date, which is why the checks below
    // can use 1, 3 and 4 for March 2, 4 and 5.
    EXPECT_EQ(days[k].date, date("2026-03-01").plusDays(static_cast<int>(k)));
    EXPECT_EQ(days[k].state, expected[k]) << k;
  }
  EXPECT_EQ(days[1].totals, dayTotals(builtInFoodsOnly(), first));
  EXPECT_EQ(days[3].totals, dayTotals(builtInFoodsOnly(), second));
  EXPECT_EQ(days[4].name, "2026-03-05.vx4");
  EXPECT_EQ(days[4].error, FileError::kBadFormat);
  // A damaged day carries empty totals, so nothing half read from its file can reach a sum.
  EXPECT_EQ(days[4].totals, ExactNutrients{});
  // March 5 is not in this list: its file is damaged, but it is there.
  EXPECT_EQ(datesIn(days, DiaryDayState::kMissing),
            (std::vector<CalendarDate>{date("2026-03-01"), date("2026-03-03"), date("2026-03-06")}));

  const DiaryAverage average = DiaryAverage::of(days);
  EXPECT_EQ(average.dayCount(), 2);
  for (int i = 0; i < kNutrientCount; ++i) {
    // The exact sum of the two days in steps of 1/100000, halved and rounded once.
    const std::int64_t sum =
        (dayTotals(builtInFoodsOnly(), first)[i] + dayTotals(builtInFoodsOnly(), second)[i]).steps();
    // A hundredth is 1000 steps, so over two days it takes 2000 steps of the sum, and adding 1000
    // first rounds half up. A sum of 3000 steps is an average of 0.015 and gives (3000 + 1000) /
    // 2000 = 2, that is 0.02.
    EXPECT_EQ(average.hundredths(i), (sum + 1000) / 2000) << i;
  }
}

TEST(Diary, AnyRangeReadsOnlyItsFilesAndNamesMissingRunsShortly) {
  testing::ScratchFolder dir;
  CDay day;
  day.meal(0).add(0, 150);
  ASSERT_TRUE(saveDayFile(dir.file("2026-03-02.vx4"), day).ok());
  ASSERT_TRUE(saveDayFile(dir.file("2026-03-04.vx4"), day).ok());
  testing::putFile(dir.file("2026-03-05.vx4"), Bytes{'n', 'o'});

  // The widest range of dates holds three days, not millions.
  const DiaryRange all{date("0001-01-01"), date("9999-12-31")};
  const std::vector<DiaryDay> files = readDiaryFiles(builtInFoodsOnly(), dir.path(), all);
  // Must stop the test on failure, since the next lines index the list. Missing dates have no
  // element here, unlike in readDiary's result.
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].state, DiaryDayState::kRecorded);
  EXPECT_EQ(files[2].state, DiaryDayState::kDamaged);
  EXPECT_EQ(DiaryAverage::of(files).dayCount(), 2);
  // A damaged day ends a run just as a recorded one does, so the last run starts on March 6 and
  // not on March 5.
  const std::vector<DateRun> runs = missingRuns(all, files);
  EXPECT_EQ(runs, (std::vector<DateRun>{{date("0001-01-01"), date("2026-03-01")},
                                        {date("2026-03-03"), date("2026-03-03")},
                                        {date("2026-03-06"), date("9999-12-31")}}));
  // A run of one day is written as its date alone, a long one with both ends and its length.
  // Semicolons part the runs here because the long form has a comma of its own; the plain dates
  // further down are joined by commas.
  EXPECT_EQ(runsText(runs),
            "0001-01-01 to 2026-03-01, 739676 days; 2026-03-03; 2026-03-06 to 9999-12-31, 2912379 days");
  // The runs and the files must cover the range without gap or overlap: 739676 + 1 + 2912379
  // missing days and 3 files make 3652059 days.
  EXPECT_EQ(runs[0].days() + 1 + runs[2].days() + 3, daysInRange(all.from, all.to));

  // Within a short range: the same days as readDiary's, and the runs of its missing dates.
  const DiaryRange week{date("2026-03-01"), date("2026-03-07")};
  // Keeps the damaged day too, since readDiaryFiles also returns it.
  std::vector<DiaryDay> present;
  for (const DiaryDay& d : readDiary(builtInFoodsOnly(), dir.path(), week))
    if (d.state != DiaryDayState::kMissing) present.push_back(d);
  ASSERT_EQ(readDiaryFiles(builtInFoodsOnly(), dir.path(), week).size(), present.size());
  // The run of March 6 and 7 is spelled out as two dates rather than as a span.
  EXPECT_EQ(runsText(missingRuns(week, present)), "2026-03-01, 2026-03-03, 2026-03-06, 2026-03-07");
  // The days passed in reach beyond this one-day range and the next. Those outside must not add
  // runs or split any.
  EXPECT_EQ(runsText(missingRuns({date("2026-03-02"), date("2026-03-02")}, present)), "");
  EXPECT_EQ(runsText(missingRuns({date("2026-03-06"), date("2026-03-06")}, present)), "2026-03-06");
}

TEST(Diary, AveragesAreExactAndRoundedOnceHalfUp) {
  struct Case {
    std::vector<std::int32_t> energies;
    std::int64_t hundredths;
    const char* text;
  };
  const Case cases[] = {
      {{1, 2}, 150, "1.50"},
      {{1, 1, 2}, 133, "1.33"},  // 1.333...
      {{2, 2, 1}, 167, "1.67"},  // 1.666...
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       3,
       "0.03"},                                                               // 1/40 = 0.025 rounds up
      {{2000000000, 2000000000, 2000000001}, 200000000033, "2000000000.33"},  // no 32-bit overflow
  };
  for (const Case& c : cases) {
    std::vector<DiaryDay> days;
    for (std::size_t k = 0; k < c.energies.size(); ++k) {
      // Each day is made on the same date and then moved by its index, so 40 values get 40
      // different dates.
      days.push_back(recorded("2026-01-01", c.energies[k]));
      days.back().date = days.back().date.plusDays(static_cast<int>(k));
    }
    // Neither of these two days may change the sum or the divisor, so dayCount must equal the
    // number of energies.
    days.push_back(absent("2026-12-01", DiaryDayState::kMissing));
    days.push_back(absent("2026-12-02", DiaryDayState::kDamaged));
    const DiaryAverage a = DiaryAverage::of(days);
    EXPECT_EQ(a.dayCount(), static_cast<int>(c.energies.size()));
    EXPECT_EQ(a.hundredths(kEnergy), c.hundredths) << c.text;
    EXPECT_EQ(a.text(kEnergy), c.text);
  }
  // The whole part is zero here, so the sign would be lost if it were taken from that part alone.
  EXPECT_EQ(hundredthsText(-5), "-0.05");
  // With no recorded day there is nothing to divide by, and the text is empty rather than 0.00.
  EXPECT_EQ(DiaryAverage::of({absent("2026-12-01", DiaryDayState::kMissing)}).text(kEnergy), "");
}

TEST(Diary, AverageAgainstRequirementAndPreferredRange) {
  // Averages of 1999.5 and 2000 against a requirement of 2000 and a range of
  // 1800..2200: the percent truncates like a day's, the class compares exactly.
  const DiaryAverage justBelow = DiaryAverage::of({recorded("2026-01-01", 1999), recorded("2026-01-02", 2000)});
  const DiaryAverage atRequirement = DiaryAverage::of({recorded("2026-01-01", 2000)});
  NutrientVector requirement, from, to;
  requirement[kEnergy] = 2000;
  from[kEnergy] = 1800;
  to[kEnergy] = 2200;
  // 1999.5 of 2000 is 99.975 percent. Rounding would show 100 for a requirement that is not yet
  // met.
  EXPECT_EQ(justBelow.percentOfRequirement(requirement, kEnergy), 99);
  EXPECT_EQ(atRequirement.percentOfRequirement(requirement, kEnergy), 100);
  EXPECT_EQ(atRequirement.percentOfRequirement(requirement, kProtein), 0);  // no requirement

  struct Case {
    std::int32_t a, b;
    IntakeClass expected;
  };
  // Average (a + b) / 2 against [1800, 2200), far above from 2400 on.
  const Case cases[] = {{1799, 1800, IntakeClass::Below},     {1800, 1800, IntakeClass::Preferred},
                        {2199, 2200, IntakeClass::Preferred}, {2200, 2200, IntakeClass::Above},
                        {2399, 2400, IntakeClass::Above},     {2400, 2400, IntakeClass::FarAbove}};
  for (const Case& c : cases) {
    // The odd sums put the average half a unit below a limit: 1799 and 1800 give 1799.5, which is
    // Below, though rounded to 1800 it would be Preferred. The same holds for 2199.5 and 2399.5 at
    // the upper limits.
    const DiaryAverage a = DiaryAverage::of({recorded("2026-01-01", c.a), recorded("2026-01-02", c.b)});
    EXPECT_EQ(a.intakeClass(from, to, kEnergy), c.expected) << c.a << "+" << c.b;
  }
}

TEST(Diary, CsvHasOneRowPerRecordedDayThenTheAverage) {
  const std::vector<DiaryDay> days = {recorded("2026-03-01", 1800, 70), absent("2026-03-02", DiaryDayState::kMissing),
                                      absent("2026-03-03", DiaryDayState::kDamaged), recorded("2026-03-04", 2101, 75)};
  const std::string csv = diaryCsv(days);
  std::vector<std::string> lines;
  // Splits at each CRLF. The last row needs its line end as well, otherwise the find fails the
  // test.
  for (std::size_t at = 0; at < csv.size();) {
    const std::size_t end = csv.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(csv.substr(at, end - at));
    at = end + 2;
  }
  // Header, two recorded days, average and measured share; the missing and the damaged day get no
  // row.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].rfind("date,Weight (", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("2026-03-01,0.00,1800.00,70.00,0.00,", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("2026-03-04,0.00,2101.00,75.00,0.00,", 0), 0u) << lines[2];
  // (1800 + 2101) / 2 = 1950.50 and (70 + 75) / 2 = 72.50: two days divide the sums, not the four
  // in the list.
  EXPECT_EQ(lines[3].rfind("average,0.00,1950.50,72.50,0.00,", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind("MEASURED %,", 0), 0u) << lines[4];
  // Every nutrient: the further ones after the 28.
  EXPECT_NE(lines[0].find(",Alcohol (g),Water (g),"), std::string::npos) << lines[0];
  // The label column is followed by one column per nutrient, so the commas equal the nutrients. An
  // unquoted comma inside a heading would break this count.
  for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), ','), kAllNutrientCount);

  // Nothing recorded: the header and an empty average and share.
  EXPECT_EQ(diaryCsv({absent("2026-03-02", DiaryDayState::kMissing)}).substr(csv.find("\r\n") + 2),
            "average" + std::string(kAllNutrientCount, ',') + "\r\nMEASURED %" + std::string(kAllNutrientCount, ',') +
                "\r\n");
}

TEST(Diary, RangesEndToday) {
  const CalendarDate christmas = date("2026-12-25");  // a Friday
  // The week starts on Monday, December 21, and stops at today instead of running on to Sunday.
  EXPECT_EQ(diaryRangeFor(DiaryRangeKind::kThisWeek, christmas), (DiaryRange{date("2026-12-21"), christmas}));
  // Today is one of the seven days, so the range starts six days back.
  EXPECT_EQ(diaryRangeFor(DiaryRangeKind::kLast7, christmas), (DiaryRange{date("2026-12-19"), christmas}));
  EXPECT_EQ(daysInRange(diaryRangeFor(DiaryRangeKind::kLast30, christmas).from, christmas), 30);
  EXPECT_EQ(daysInRange(diaryRangeFor(DiaryRangeKind::kLast90, christmas).from, christmas), 90);
}

}  // namespace
}  // namespace px

namespace px {
namespace {

// Two days of whole milk (vitamin D measured) and one of tuna salad (never measured).
TEST(Diary, AveragesCountMeasuredValuesAndSayHowMuchOfTheFoodTheyCover) {
  // Takes the totals from dayTotals instead of setting them by hand, because the coverage checks
  // need the measured grams that come with real foods.
  auto dayOf = [](const char* when, FoodId food, std::uint16_t grams) {
    CDay content;
    content.meal(0).add(food, grams);
    DiaryDay d;
    d.date = date(when);
    d.state = DiaryDayState::kRecorded;
    d.totals = dayTotals(builtInFoodsOnly(), content);
    return d;
  };
  const std::vector<DiaryDay> days = {dayOf("2026-03-01", 0, 244), dayOf("2026-03-02", 210, 205),
                                      dayOf("2026-03-03", 0, 244)};
  const DiaryAverage a = DiaryAverage::of(days);
  // 2 x 3.172 mcg over 3 days; 488 of the 693 g measured.
  EXPECT_EQ(a.text(kVitaminD), "2.11");
  // 488 / 693 is 70.4 percent. The share is by weight of food, not by days, which would give 66.
  EXPECT_EQ(a.coverage(kVitaminD).percent(), 70);
  EXPECT_TRUE(a.coverage(kSelenium).complete());
  const DiaryAverage tuna = DiaryAverage::of({days[1]});
  // A nutrient that was never measured must not look like a measured zero, so the text says so and
  // the CSV cell stays empty.
  EXPECT_EQ(tuna.text(kVitaminD), "no data");
  EXPECT_EQ(tuna.csvText(kVitaminD), "");
  const std::string csv = diaryCsv({days[1]});
  EXPECT_NE(csv.find("\r\nMEASURED %,100,"), std::string::npos) << csv;
  // 6.344 / 3 is about 2.115 mcg, and 2.115 of 15 is 14.1 percent, cut to 14.
  EXPECT_EQ(a.percentOf(ExactAmount::fromWhole(15), kVitaminD), 14);
}

}  // namespace
}  // namespace px
