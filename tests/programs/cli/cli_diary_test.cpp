// palatix-cli diary, run as a separate program over dated days written here.

#include <gtest/gtest.h>

#include <string>

#include "domain/base/calendar_date.h"
#include "domain/day/day.h"
#include "domain/analysis/diary.h"
#include "domain/day/document_file.h"
#include "domain/core/scratch_folder.h"
#include "program_run.h"

namespace px {
namespace {

// Saves small day files in a scratch folder, runs the diary command over them as its own process,
// and checks exit status, standard output and error text. Each test starts with an empty folder,
// so the days it saves are the whole diary the program sees. Expected figures come either from the
// domain library called in the test itself or from texts worked out by hand.
class CliDiaryTest : public ::testing::Test {
 protected:
  // The arguments are pasted unquoted into a shell command, so a test quotes values with spaces
  // itself and may use shell substitutions. HOME and XDG_CONFIG_HOME point into the scratch
  // folder, which keeps the settings of whoever runs the tests out of the result.
  testing::ProgramRun cli(const std::string& args) {
    return testing::runCommand("cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" +
                                   dir.file("config") + "' '" PALATIX_CLI "' " + args,
                               dir.file("out.txt"), dir.file("err.txt"));
  }
  // Builds a new day holding one entry in meal 0. The ASSERT ends only this helper on failure; the
  // calling test goes on.
  void saveDay(const std::string& name, FoodId food, std::uint16_t grams) {
    CDay day;
    day.meal(0).add(food, grams);
    ASSERT_TRUE(saveDayFile(dir.file(name), day).ok());
  }
  testing::ScratchFolder dir;
};

TEST_F(CliDiaryTest, CsvOfARangeIsWhatTheDiaryExports) {
  saveDay("2026-03-01.vx4", 0, 150);
  saveDay("2026-03-03.vx4", 7, 90);
  // Five bytes that are no readable day. The command must still succeed and give this date no row.
  testing::putFile(dir.file("2026-03-02.vx4"), Bytes(5, 1));
  const testing::ProgramRun run = cli("diary --from 2026-03-01 --to 2026-03-04 --csv");
  ASSERT_EQ(run.status, 0) << run.err;
  const CalendarDate from = *CalendarDate::parse("2026-03-01");
  // The range includes both ends: three days after March 1 is March 4, the --to date.
  EXPECT_EQ(run.out, diaryCsv(readDiary(builtInFoodsOnly(), dir.path(), {from, from.plusDays(3)})));
  EXPECT_NE(run.out.find("\r\n2026-03-03,"), std::string::npos);
  EXPECT_EQ(run.out.find("2026-03-02,"), std::string::npos);
}

TEST_F(CliDiaryTest, TableNamesMissingAndDamagedDays) {
  saveDay("2026-03-01.vx4", 0, 150);
  testing::putFile(dir.file("2026-03-02.vx4"), Bytes(5, 1));
  const testing::ProgramRun run = cli("diary --from 2026-03-01 --to 2026-03-03");
  ASSERT_EQ(run.status, 0) << run.err;
  // March 1 is recorded, March 2 damaged and March 3 has no file, so a damaged day counts among
  // the 3 days but not as recorded.
  EXPECT_NE(run.out.find("Diary: 2026-03-01 to 2026-03-03, 3 days, 1 recorded\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Missing: 2026-03-03\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Damaged: 2026-03-02\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Calories"), std::string::npos) << run.out;

  // Every date there is: the two days, and the runs between them said shortly.
  const testing::ProgramRun all = cli("diary --from 0001-01-01 --to 9999-12-31");
  ASSERT_EQ(all.status, 0) << all.err;
  // The counts add up: 739675 + 2912382 missing days, one recorded and one damaged make 3652059.
  EXPECT_NE(all.out.find("Diary: 0001-01-01 to 9999-12-31, 3652059 days, 1 recorded\n"
                         "Missing: 0001-01-01 to 2026-02-28, 739675 days; 2026-03-03 to 9999-12-31, 2912382 days\n"
                         "Damaged: 2026-03-02\n"),
            std::string::npos)
      << all.out.substr(0, 1000);
}

TEST_F(CliDiaryTest, SourcesRankTheFoodsOfTheRecordedDays) {
  // Milk on two days (3.172 mcg of vitamin D each), a raw egg (1.0 mcg), tuna salad
  // (no vitamin D data), a damaged day and one outside the range.
  saveDay("2026-03-01.vx4", 0, 244);
  saveDay("2026-03-02.vx4", 45, 50);
  saveDay("2026-03-03.vx4", 0, 244);
  saveDay("2026-03-04.vx4", 210, 205);
  testing::putFile(dir.file("2026-03-05.vx4"), Bytes(5, 1));
  // Outside the range on purpose: 500 g of egg would bring 10 mcg and put the egg ahead of the
  // milk.
  saveDay("2026-03-09.vx4", 45, 500);
  testing::ProgramRun run = cli("diary --sources 'Vit D' --from 2026-03-01 --to 2026-03-06");
  ASSERT_EQ(run.status, 0) << run.err;
  // Milk gives 2 x 3.172 = 6.344 of 7.344 mcg, 86 %, and the egg the other 14 %. The tuna salad
  // has no line, as it has no data.
  EXPECT_EQ(run.out, "Milk [1 cup]\t6.3 mcg\t86 %\nEgg, whole, raw [1 large]\t1.0 mcg\t14 %\n");
  run = cli("diary --sources 'vit d' --from 2026-03-01 --to 2026-03-06 --top 1");
  // The share stays 86 %: --top shortens the list, not the total it is measured against. The
  // nutrient's name is found in lower case too.
  EXPECT_EQ(run.out, "Milk [1 cup]\t6.3 mcg\t86 %\n");
  // The table lists the further nutrients with the share of the food measured.
  run = cli("diary --from 2026-03-01 --to 2026-03-06");
  const std::size_t line = run.out.find("\nVit D ");
  ASSERT_NE(line, std::string::npos) << run.out;
  // Cuts out the one table row, without its line breaks, so the figures below cannot match in
  // another nutrient's row.
  const std::string row = run.out.substr(line + 1, run.out.find('\n', line + 1) - line - 1);
  EXPECT_NE(row.find(" 15 "), std::string::npos) << row;     // the requirement
  EXPECT_NE(row.find("   72 %"), std::string::npos) << row;  // 538 of the 743 g
  for (const char* bad :
       {"diary --sources Bogus", "diary --top 3", "diary --sources 'Vit D' --csv", "diary --sources"}) {
    run = cli(bad);
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_EQ(run.out, "") << bad;
  }
}

TEST_F(CliDiaryTest, DefaultsToTheLastSevenDaysAndRefusesBadDates) {
  const CalendarDate today = CalendarDate::today();
  // Seven days ending today begin six days back, so this day is the oldest inside and the next one
  // the first outside.
  saveDay(datedDayFileName(today.plusDays(-6)), 0, 100);
  saveDay(datedDayFileName(today.plusDays(-7)), 0, 100);
  testing::ProgramRun run = cli("diary --csv");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(today.plusDays(-6).isoText() + ","), std::string::npos);
  EXPECT_EQ(run.out.find(today.plusDays(-7).isoText() + ","), std::string::npos);

  for (const char* args :
       {"diary --from 2026-02-30", "diary --to", "diary --from 2026-03-05 --to 2026-03-01", "diary --week"}) {
    run = cli(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_FALSE(run.err.empty()) << args;
    EXPECT_TRUE(run.out.empty()) << args;
  }
  // A date or argument with control characters is echoed with them escaped, on one line.
  const struct {
    // The shell's printf makes the real control bytes, and the double quotes around it keep them
    // in a single argument.
    const char* args;
    const char* err;
  } controls[] = {
      {"diary --from \"$(printf '2026\\033]0;x\\007')\"",
       "palatix-cli diary: '2026\\x1b]0;x\\x07' is not a date (YYYY-MM-DD)\n"},
      {"diary --to \"$(printf 'a\\nb')\"", "palatix-cli diary: 'a b' is not a date (YYYY-MM-DD)\n"},
      {"diary \"$(printf -- '--\\033[2J')\"", "palatix-cli diary: unknown argument '--\\x1b[2J'\n"},
  };
  for (const auto& c : controls) {
    run = cli(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    // The whole error text is compared, so nothing may come before or after the line. An escape
    // byte shows as \x1b, a line break as a space.
    EXPECT_EQ(run.err, c.err) << c.args;
  }
}

}  // namespace
}  // namespace px
