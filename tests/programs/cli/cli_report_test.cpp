// palatix --report OUT.pdf, run as a separate program over dated days and tracker
// files written here; the report's text is read back from the PDF with pdftotext.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <string>
#include <vector>

#include "domain/base/calendar_date.h"
#include "domain/day/day.h"
#include "domain/analysis/diary.h"
#include "domain/day/document_file.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/core/scratch_folder.h"
#include "domain/trackers/entry_time.h"
#include "domain/trackers/tracker_history.h"
#include "program_run.h"

#ifdef PALATIX_GUI

namespace px {
namespace {

// Drives the report program end to end from a scratch folder holding its settings, its days and
// its trackers. SetUp writes the profile, saveDay and saveTrackers or the test bodies add the
// records, report() runs the program on them, and pdfText() turns the PDF it left into text to
// search. The order matters: records must be on disk before report(), and since every run writes
// to the same report.pdf, a test must take the text of one run before it starts the next.
class ReportTest : public ::testing::Test {
 protected:
  // Puts the settings where the XDG_CONFIG_HOME of report() will look, so that the profile comes
  // from here and not from the user who runs the tests. The temporary stream closes at the end of
  // its statement, so the file is complete before the program starts.
  void SetUp() override {
    std::filesystem::create_directories(dir.file("work"));
    std::filesystem::create_directories(dir.file("config/palatix"));
    std::ofstream(dir.file("config/palatix/palatix.ini"))
        << "[Caloric Need]\nAge=52\nIdeal Weight=165\nActivity=4\nSex=1\n[BMI]\nWeight=170\nHeight=66\n";
  }
  // Runs in the scratch folder, so the relative name report.pdf lands there, where pdfText() looks
  // for it. The args go to the shell unquoted: a caller may use several words, quotes or a command
  // substitution, and must quote what the shell would otherwise split. The timeout ends a program
  // that hangs, with a status that is neither 0 nor 2.
  testing::ProgramRun report(const std::string& args) {
    return testing::runCommand("cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" +
                                   dir.file("config") + "' timeout 60 '" PALATIX_GUI "' --workdir '" +
                                   dir.file("work") + "' --report report.pdf " + args,
                               dir.file("out.txt"), dir.file("err.txt"));
  }
  // The PDF's text, each run of blanks made one, so that a table's row reads
  // "2026-03-02 08:00 172 lb" whatever its columns' widths.
  std::string pdfText() {
    // The final "-" makes pdftotext write to standard output, which comes back as run.out. Its
    // output files differ from those of report(), so the program's own output stays on disk.
    const testing::ProgramRun run = testing::runCommand("pdftotext -layout '" + dir.file("report.pdf") + "' -",
                                                        dir.file("text.txt"), dir.file("pdferr.txt"));
    // An EXPECT, because the ASSERT macros return without a value and do not compile in a function
    // that returns a string.
    EXPECT_EQ(run.status, 0) << run.err;
    std::string text;
    // Drops a blank only when the last character kept is a blank too: "08:00    172 lb" becomes
    // "08:00 172 lb". Newlines and form feeds stay, since pagesOf() splits at the latter and some
    // searches span two lines. An indented line keeps one blank in front.
    for (char c : run.out)
      if (c != ' ' || text.empty() || text.back() != ' ') text += c;
    return text;
  }
  // The file name carries the date by which the report finds the day. A failed ASSERT here leaves
  // only this helper; the calling test goes on.
  void saveDay(const std::string& date, FoodId food, std::uint16_t grams) {
    CDay day;
    day.meal(0).add(food, grams);
    ASSERT_TRUE(saveDayFile(dir.file("work/" + date + ".vx4"), day).ok());
    saved.push_back(day);
  }
  // Appends values without a time, so a report on any period finds no dated entries and falls back
  // to the last ones, numbered "#1", "#2" and so on.
  void saveTrackers() {
    CWeightTracker weights;
    weights.addUser("Ann");
    for (int v : {172, 171, 170}) weights.record(0).append(static_cast<std::uint16_t>(v));
    ASSERT_TRUE(weights.save(dir.file("work/wt.dat")).ok());
    CTracker pressures;
    pressures.addUser("Ann");
    // Pressures are stored flat, systolic then diastolic, so six values make three readings:
    // 118/78, 142/92 and 185/96. An odd count would leave half a reading.
    for (int v : {118, 78, 142, 92, 185, 96}) pressures.record(0).append(static_cast<std::uint16_t>(v));
    ASSERT_TRUE(pressures.save(dir.file("work/bpt.dat")).ok());
  }
  testing::ScratchFolder dir;
  std::vector<CDay> saved;
};

// The pages of pdftotext's text (form feeds between them).
std::vector<std::string> pagesOf(const std::string& text) {
  std::vector<std::string> pages;
  std::size_t at = 0;
  // Each form feed closes a page: "A\fB\f" gives "A" and "B" and leaves at = 4, the end of the
  // text. An empty page in between is kept, so that an index plus one stays the page number.
  for (std::size_t ff; (ff = text.find('\f', at)) != std::string::npos; at = ff + 1)
    pages.push_back(text.substr(at, ff - at));
  // Text after the last form feed counts as a page only if it holds more than blanks and newlines;
  // otherwise the total checked against "Page 1 of N" would be one too high.
  if (at < text.size() && text.find_first_not_of(" \n", at) != std::string::npos) pages.push_back(text.substr(at));
  return pages;
}

// The five days cover each case: the 1st and 3rd are recorded, the 4th has a file that is no day,
// the 2nd and 5th have none. Hence "2 of 5 days recorded", with the damaged day named apart from
// the missing ones.
TEST_F(ReportTest, ReportOfAPeriodReadsBackFromThePdf) {
  saveDay("2026-03-01", 0, 150);
  saveDay("2026-03-03", 7, 90);
  testing::putFile(dir.file("work/2026-03-04.vx4"), Bytes(4, 2));
  saveTrackers();
  const testing::ProgramRun run = report("--from 2026-03-01 --to 2026-03-05 --person Ann");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = pdfText();
  for (const char* needle : {"Health Report - Ann",
                             "Age: 52 years",
                             "Ideal weight: 165 lb",
                             "Weight: 170 lb",
                             "Height: 5'6\"",
                             "Body mass index:",
                             "2 of 5 days recorded.",
                             "Missing, not counted: 2026-03-02, 2026-03-05",
                             "Damaged, not counted: 2026-03-04",
                             "No dated entries in this period. The last entries, undated:",
                             "Date Time Value Unit",
                             "#1 172 lb",
                             "#3 170 lb",
                             "Date Time Systolic/Diastolic Unit Class",
                             "#1 118/78 mmHg Optimal",
                             "#2 142/92 mmHg Stage 1 hypertension",
                             "#3 185/96 mmHg Stage 3 hypertension",
                             "A reading of 185/96 mmHg (Stage 3 hypertension) calls for a doctor's attention.",
                             "Weight of Ann: no readings dated in this period.",
                             "Systolic Diastolic",
                             "Shaded: Optimal",
                             "Systolic below 120 mmHg",
                             "Diastolic below 80 mmHg"})
    EXPECT_NE(text.find(needle), std::string::npos) << needle << "\n" << text;
  // The average of the two days, exact to two decimals.
  const DiaryAverage average = DiaryAverage::of(readDiary(
      builtInFoodsOnly(), dir.file("work"), {*CalendarDate::parse("2026-03-01"), *CalendarDate::parse("2026-03-05")}));
  // The expected figure is computed from the same folder and period, so it follows the food table
  // instead of being fixed here.
  EXPECT_NE(text.find(average.text(kEnergy)), std::string::npos) << average.text(kEnergy);

  // The period and the page number on every page.
  const std::vector<std::string> pages = pagesOf(text);
  // Stops here if the split yields too few pages, because the loop below would pass without
  // checking anything on an empty list.
  ASSERT_GE(pages.size(), 2u);
  for (std::size_t k = 0; k < pages.size(); ++k) {
    EXPECT_NE(pages[k].find("2026-03-01 to 2026-03-05"), std::string::npos) << k;
    EXPECT_NE(pages[k].find("Page " + std::to_string(k + 1) + " of " + std::to_string(pages.size())), std::string::npos)
        << k;
  }
}

TEST_F(ReportTest, DatedEntriesOfThePeriodAreListedWithTheirDates) {
  CWeightTracker weights;
  weights.addUser("Ann");
  weights.record(0).append(175, parseEntryTime("2026-02-20T08:00:00"));
  weights.record(0).append(172, parseEntryTime("2026-03-02T08:00:00"));
  weights.record(0).append(171, parseEntryTime("2026-03-05T21:30:00"));
  ASSERT_TRUE(weights.save(dir.file("work/wt.dat")).ok());
  const testing::ProgramRun run = report("--from 2026-03-01 --to 2026-03-05");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = pdfText();
  // The search text spans the line break, so it proves that the two rows are neighbours and in
  // order of time, not merely present.
  EXPECT_NE(text.find("2026-03-02 08:00 172 lb\n2026-03-05 21:30 171 lb"), std::string::npos) << text;
  EXPECT_EQ(text.find("2026-02-20"), std::string::npos) << text;
  EXPECT_EQ(text.find("No dated entries"), std::string::npos) << text;
  EXPECT_NE(text.find("No entries for Ann."), std::string::npos) << text;  // no blood pressure file

  // Entries dated outside the period: the latest ones, with their dates.
  const testing::ProgramRun later = report("--from 2026-04-01 --to 2026-04-30");
  // Must stop on failure: the PDF of the first run is still there, and pdfText() would read that
  // one.
  ASSERT_EQ(later.status, 0) << later.err;
  const std::string laterText = pdfText();
  EXPECT_NE(laterText.find("No dated entries in this period. The last entries, with their dates where known:"),
            std::string::npos)
      << laterText;
  // None of the three entries falls in April, so all of them are listed, including the one of
  // February that the first report left out.
  EXPECT_NE(laterText.find("2026-02-20 08:00 175 lb\n2026-03-02 08:00 172 lb\n2026-03-05 21:30 171 lb"),
            std::string::npos)
      << laterText;
}

// The first page sums the period up, every value in the units of the Units
// option (here metric): the weight change, the blood pressure's average, lowest
// and highest with their classes, the blood sugar average of each time of day;
// the profile is shown in those units too; the lab results of the period are
// listed with their ranges, those outside marked.
TEST_F(ReportTest, TheFirstPageSumsThePeriodUpInTheUnitsChosen) {
  // Appending keeps the profile that SetUp wrote; opening the file without app would empty it.
  std::ofstream(dir.file("config/palatix/palatix.ini"), std::ios::app) << "[Options]\nUnits=metric\n";
  saveDay("2026-03-01", 0, 150);
  CWeightTracker weights;
  weights.addUser("Ann");
  // Records the weights in pounds while the report is metric, so the figures below test the
  // conversion: 172 lb is 78.0 kg, shown as 78, 170 lb is 77.1 kg, and the change of -2 lb is -0.9
  // kg.
  weights.record(0).setUnit(Unit::kPound);
  weights.record(0).append(172, parseEntryTime("2026-03-01T07:30:00"));
  weights.record(0).append(170, parseEntryTime("2026-03-04T07:45:00"));
  ASSERT_TRUE(weights.save(dir.file("work/wt.dat")).ok());
  CTracker pressures;
  pressures.addUser("Ann");
  const char* taken[] = {"2026-03-01T08:00:00", "2026-03-02T08:00:00", "2026-03-03T20:15:00"};
  const std::uint16_t readings[][2] = {{118, 78}, {142, 92}, {185, 96}};
  // Both values of a reading get the same time, which makes them one row. The averages are 445 / 3
  // = 148.3 and 266 / 3 = 88.7, shown as 148/89.
  for (int k = 0; k < 3; ++k)
    for (std::uint16_t v : readings[k]) pressures.record(0).append(v, parseEntryTime(taken[k]));
  ASSERT_TRUE(pressures.save(dir.file("work/bpt.dat")).ok());
  CTracker sugars;
  sugars.addUser("Fasting");
  sugars.record(0).append(95, parseEntryTime("2026-03-01T07:00:00"));
  // With the 95 above this averages 102.5, which divided by about 18 gives the 5.7 mmol/L
  // expected; 110 alone gives 6.1.
  sugars.record(0).append(110, parseEntryTime("2026-03-03T07:00:00"));
  ASSERT_TRUE(sugars.save(dir.file("work/bst.dat")).ok());

  // Lab results: one of the period above its range, one within, one before the period.
  std::ofstream(dir.file("work/lab.dat"))
      << "Palatix lab results 1\n2026-02-01T08:00\tHbA1c\t7.0\t%\t4.0\t5.6\n"
         "2026-03-02T08:30\tHbA1c\t6.1\t%\t4.0\t5.6\n2026-03-02T08:30\tVitamin D\t62\tnmol/L\t50\t\n";

  const testing::ProgramRun run = report("--from 2026-03-01 --to 2026-03-05 --person Ann");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> pages = pagesOf(pdfText());
  ASSERT_GE(pages.size(), 2u);
  std::string first = pages[0];  // its paragraphs' lines joined
  // Long sentences wrap at places that depend on the layout; with newlines turned into blanks, a
  // sentence is found wherever it was broken.
  std::replace(first.begin(), first.end(), '\n', ' ');
  for (const char* needle :
       {"Summary", "Weight: 78 kg on 2026-03-01 to 77.1 kg on 2026-03-04, a change of -0.9 kg over 2 readings.",
        "Blood pressure: average 148/89 mmHg (Stage 1 hypertension) over 3 readings; lowest 118/78 mmHg on "
        "2026-03-01, Optimal; highest 185/96 mmHg on 2026-03-03, Stage 3 hypertension.",
        "Blood sugar, Fasting: average 5.7 mmol/L over 2 readings.", "1 of 5 days recorded.",
        "Lab results: 2 in this period; outside their reference range: HbA1c 6.1 % (high, 2026-03-02)."})
    EXPECT_NE(first.find(needle), std::string::npos) << needle << "\n" << pages[0];
  std::string all;
  for (const std::string& p : pages) all += p;
  // These rows may stand on any page, so the whole text is searched. Vitamin D was written with an
  // empty upper limit, which must read "from 50" with nothing after it.
  for (const char* needle : {"Ideal weight: 74.8 kg", "Weight: 77.1 kg", "Height: 168 cm", "2026-03-01 07:30 78 kg",
                             "2026-03-03 20:15 185/96 mmHg Stage 3 hypertension", "2026-03-03 07:00 6.1 mmol/L",
                             "Date Test Value Unit Reference range Outside", "2026-03-02 HbA1c 6.1 % 4.0 to 5.6 high",
                             "2026-03-02 Vitamin D 62 nmol/L from 50\n"})
    EXPECT_NE(all.find(needle), std::string::npos) << needle << "\n" << all;
  // One value left in pounds anywhere in the report would fail this.
  EXPECT_EQ(all.find(" lb"), std::string::npos) << all;
  EXPECT_EQ(all.find("2026-02-01"), std::string::npos) << all;  // the result before the period
}

// An empty period is a valid report with status 0, while a day that does not exist, a period that
// ends before it starts and an option without its value all give status 2.
TEST_F(ReportTest, NothingRecordedIsSaidSoAndBadArgumentsAreRefused) {
  testing::ProgramRun run = report("--from 2026-01-01 --to 2026-01-03");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = pdfText();
  EXPECT_NE(text.find("No day of the period is recorded."), std::string::npos) << text;
  EXPECT_NE(text.find("No person is recorded in the trackers."), std::string::npos) << text;

  for (const char* args : {"--from 2026-02-30", "--from 2026-03-05 --to 2026-03-01", "--to"}) {
    run = report(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_FALSE(run.err.empty()) << args;
  }
  // A bad date is echoed with its control characters escaped.
  const struct {
    // The shell runs printf, so the program receives real control bytes: \033 arrives as the
    // single byte 1b. A newline inside the value survives the substitution, which strips only
    // trailing ones.
    const char* args;
    // The doubled backslashes stand for visible text: the message holds the four characters \x1b,
    // not the byte.
    const char* said;
  } controls[] = {
      {"--from \"$(printf '2026\\033]0;x\\007')\"",
       "palatix: --from needs a date (YYYY-MM-DD), not '2026\\x1b]0;x\\x07'\n"},
      {"--to \"$(printf 'a\\nb')\"", "palatix: --to needs a date (YYYY-MM-DD), not 'a\\x0ab'\n"},
  };
  for (const auto& c : controls) {
    run = report(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.args << ": " << run.err;
    EXPECT_EQ(run.err.find_first_of("\x1b\x07"), std::string::npos) << c.args << ": " << run.err;
  }
  // The report's options without --report start no window and say why.
  for (const char* args : {"--from 2026-01-01", "--person Ann", "--to 2026-01-03 -e"}) {
    // Builds its own command because report() always adds --report. The offscreen platform lets Qt
    // start without a display, and a program that did open its window would be ended by the
    // timeout and not return 2.
    const testing::ProgramRun bare = testing::runCommand(
        "cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" + dir.file("config") +
            "' QT_QPA_PLATFORM=offscreen timeout 30 '" PALATIX_GUI "' --no-single-instance " + args,
        dir.file("out.txt"), dir.file("err.txt"));
    EXPECT_EQ(bare.status, 2) << args;
    EXPECT_NE(bare.err.find("--report"), std::string::npos) << args << ": " << bare.err;
  }
}

TEST_F(ReportTest, OnePersonsReportSaysWhichPartsAreTheirsAndAnUnknownNameIsRefused) {
  saveTrackers();
  // Blood sugar records are named by time of day, so "Fasting" must neither be accepted by
  // --person nor appear among the names recorded.
  CTracker sugars;
  sugars.addUser("Fasting");
  sugars.record(0).append(95);
  ASSERT_TRUE(sugars.save(dir.file("work/bst.dat")).ok());

  testing::ProgramRun run = report("--from 2026-03-01 --to 2026-03-05 --person Ann");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = pdfText();
  for (const char* needle :
       {"Person: Ann", "as its settings hold it: it is not kept by person.", "Weight of Ann", "Blood pressure of Ann",
        "Blood sugar: Fasting", "Blood sugar is kept by time of day, not by person."})
    EXPECT_NE(text.find(needle), std::string::npos) << needle << "\n" << text;

  // A name no weight or blood pressure record has: refused, the names there listed, no report written.
  std::filesystem::remove(dir.file("report.pdf"));
  run = report("--person Nobody");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("No weight or blood pressure record is named \"Nobody\". The names recorded: Ann."),
            std::string::npos)
      << run.err;
  // Means something only because the report of the first run was removed before this one.
  EXPECT_FALSE(std::filesystem::exists(dir.file("report.pdf")));
  run = report("--person Fasting");  // a time of day is no person
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("The names recorded: Ann."), std::string::npos) << run.err;
}

TEST_F(ReportTest, ReplacesAnEarlierReportButNoOtherFile) {
  ASSERT_EQ(report("").status, 0);  // an earlier report is replaced
  // The second run meets the PDF that the first one wrote and must accept it.
  ASSERT_EQ(report("").status, 0);
  // A name that leads to a day (here through a link) is refused, the day untouched.
  saveDay("2026-03-01", 0, 150);
  // The bytes are taken before the run, to show afterwards that nothing was written through the
  // link.
  const Bytes day = testing::fileBytes(dir.file("work/2026-03-01.vx4"));
  std::filesystem::remove(dir.file("report.pdf"));
  std::filesystem::create_symlink(dir.file("work/2026-03-01.vx4"), dir.file("report.pdf"));
  const testing::ProgramRun run = report("");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("is not a PDF file"), std::string::npos) << run.err;
  EXPECT_EQ(testing::fileBytes(dir.file("work/2026-03-01.vx4")), day);

  // A pipe or a folder in the report's place is refused without being opened.
  std::filesystem::remove(dir.file("report.pdf"));
  // Opening a FIFO for writing blocks until a reader comes, so a program that opened it would hang
  // until the timeout and not return 2.
  ASSERT_EQ(::mkfifo(dir.file("report.pdf").c_str(), 0600), 0);
  // The first pass meets the FIFO, the second a folder put in its place; both must give the same
  // message.
  for (const bool folder : {false, true}) {
    if (folder) {
      std::filesystem::remove(dir.file("report.pdf"));
      std::filesystem::create_directory(dir.file("report.pdf"));
    }
    const testing::ProgramRun refused = report("");
    EXPECT_EQ(refused.status, 2) << folder;
    EXPECT_NE(refused.err.find("is not a regular file but a folder, device or pipe"), std::string::npos) << refused.err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("report.pdf")));
    // Together with the line above, shows that the node was neither removed nor replaced by a
    // report.
    EXPECT_FALSE(std::filesystem::is_regular_file(dir.file("report.pdf")));
  }
}

}  // namespace
}  // namespace px

#endif
