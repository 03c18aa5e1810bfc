/*
 * Checks calendar dates and the day files named after them: strict parsing, date arithmetic and
 * titles, then the way from a file name to a date and from a folder to its dated days. datedDaysIn
 * yields one entry per date in date order, and the previous and next lookups search that list.
 */
#include "domain/base/calendar_date.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "domain/core/scratch_folder.h"

namespace px {
namespace {

// Parsing takes exactly four, two and two digits with hyphens, and a day that exists. 1900 has no
// 29 February, being divisible by 100 but not by 400, while 2000 has one.
TEST(CalendarDate, TextAndCalendarRules) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {{"2024-02-29", true},  {"2023-02-29", false},  {"1900-02-29", false}, {"2000-02-29", true},
                        {"2026-04-31", false}, {"2026-13-01", false},  {"2026-00-10", false}, {"0000-01-01", false},
                        {"2026-1-05", false},  {"2026-01-05 ", false}, {"2026/01/05", false}, {"+026-01-05", false}};
  for (const Case& c : cases) {
    const auto date = CalendarDate::parse(c.text);
    EXPECT_EQ(date.has_value(), c.valid) << c.text;
    if (date) {
      EXPECT_EQ(date->isoText(), c.text);
    }
  }
  const CalendarDate christmas = *CalendarDate::parse("2026-12-25");
  // Weekdays count from Monday as 0, so the week of Friday the 25th starts four days earlier, on
  // the 21st.
  EXPECT_EQ(christmas.weekday(), 4);  // a Friday
  EXPECT_EQ(christmas.weekStart().isoText(), "2026-12-21");
  EXPECT_EQ(christmas.plusDays(7).isoText(), "2027-01-01");
  EXPECT_EQ(CalendarDate::parse("2024-03-01")->plusDays(-1).isoText(), "2024-02-29");
  // Both ends count: the 1st to the 25th makes 25 days. A reversed range gives 0, not a negative
  // number.
  EXPECT_EQ(daysInRange(*CalendarDate::parse("2026-12-01"), christmas), 25);
  EXPECT_EQ(daysInRange(christmas, *CalendarDate::parse("2026-12-01")), 0);
  EXPECT_EQ(longDateText(christmas), "Friday, 25 December 2026");
  EXPECT_EQ(dayWindowTitle("2026-12-25.vx4", christmas), "2026-12-25.vx4 (Friday, 25 December 2026)");
  EXPECT_EQ(dayWindowTitle("PX1", std::nullopt), "PX1");
}

TEST(CalendarDate, DayFileNames) {
  EXPECT_EQ(datedDayFileName(*CalendarDate::parse("2026-03-09")), "2026-03-09.vx4");
  // The extension matches in either case, but the rest of the name must be a valid date and
  // nothing more.
  EXPECT_EQ(dateOfDayFileName("2026-03-09.VX4")->isoText(), "2026-03-09");
  EXPECT_EQ(dateOfDayPath("/home/a/2026-03-09.vx4")->isoText(), "2026-03-09");
  for (const char* name : {"2026-03-09.vx5", "2026-03-09 .vx4", "x2026-03-09.vx4", "2026-02-30.vx4", "monday.vx4"})
    EXPECT_FALSE(dateOfDayFileName(name)) << name;
}

TEST(CalendarDate, DatedDaysOfAFolderAndTheirNeighbours) {
  testing::ScratchFolder dir;
  // The two spellings of 5 March need a file system that tells upper from lower case; elsewhere
  // they would be one file.
  for (const char* name :
       {"2026-03-12.vx4", "2026-03-01.vx4", "2026-03-05.vx4", "2026-03-05.VX4", "notes.vx4", "2026-02-30.vx4"})
    testing::putFile(dir.file(name), Bytes(12, 0));
  std::filesystem::create_directory(dir.file("2026-03-07.vx4"));  // a folder is no day

  const std::vector<DatedDay> days = datedDaysIn(dir.path());
  // Six files and a folder leave three days: the notes, the impossible 30 February and the folder
  // drop out, and the two files of 5 March count once.
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].name, "2026-03-01.vx4");
  EXPECT_EQ(days[1].name, "2026-03-05.VX4");  // of two names of one date, the first in name order
  EXPECT_EQ(days[2].name, "2026-03-12.vx4");

  auto date = [](const char* t) { return *CalendarDate::parse(t); };
  EXPECT_EQ(previousDatedDay(days, date("2026-03-05"))->name, "2026-03-01.vx4");
  // The date asked about need not be in the list. A listed date is not its own neighbour, so the
  // search from the 5th above gives the 1st.
  EXPECT_EQ(previousDatedDay(days, date("2026-03-06"))->name, "2026-03-05.VX4");
  EXPECT_FALSE(previousDatedDay(days, date("2026-03-01")));
  EXPECT_EQ(nextDatedDay(days, date("2026-03-05"))->name, "2026-03-12.vx4");
  EXPECT_EQ(nextDatedDay(days, date("2026-02-01"))->name, "2026-03-01.vx4");
  EXPECT_FALSE(nextDatedDay(days, date("2026-03-12")));
  // A folder that does not exist gives an empty list.
  EXPECT_TRUE(datedDaysIn(dir.file("missing")).empty());
}

}  // namespace
}  // namespace px
