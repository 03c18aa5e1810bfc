// palatix-cli import, run as a separate program over the small diaries of
// tests/programs/cli/import_fixtures (one per layout, written from the layouts'
// documented columns), read back through palatix-cli diary --csv.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "domain/day/day.h"
#include "domain/day/diary_import_write.h"
#include "domain/day/document_file.h"
#include "domain/core/scratch_folder.h"
#include "program_run.h"

namespace px {
namespace {

// Runs the import command over small CSV files, then checks its exit status, its messages and the
// files it leaves. Days, personal foods and the record of earlier imports all lie in the test's
// scratch folder, so each run builds on what the runs before it left there. Results are read back
// through the diary and export commands, by loading the day files directly, or by listing the
// folder to show that a refused import wrote nothing. The later tests send exports back through
// the import and check what an export says of readings, lab results and missing data.
std::string fixture(const std::string& name) {
  return std::string(PALATIX_SOURCE_DIR) + "/tests/programs/cli/import_fixtures/" + name;
}

// Passes the characters on as bytes, so a test decides itself between \n and \r\n line ends.
void putText(const std::string& path, const std::string& text) {
  testing::putFile(path, Bytes(text.begin(), text.end()));
}

class CliImportTest : public ::testing::Test {
 protected:
  // The captured output lands in the same folder the program works in, which is why written() has
  // to leave those two files out.
  testing::ProgramRun cli(const std::string& args) {
    return testing::runCommand("cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" +
                                   dir.file("config") + "' '" PALATIX_CLI "' " + args,
                               dir.file("out.txt"), dir.file("err.txt"));
  }
  // The row of `date` in diary --csv, up to the field after Protein.
  std::string diaryRow(const std::string& date) {
    const testing::ProgramRun run = cli("diary --from " + date + " --to " + date + " --csv");
    // An EXPECT, since an ASSERT returns without a value and cannot stand in a function that
    // returns a string.
    EXPECT_EQ(run.status, 0) << run.err;
    // The line break before the date ties the match to the start of a row.
    const std::size_t at = run.out.find("\r\n" + date + ",");
    // Returning the output instead of a row makes the caller's comparison fail with the text that
    // explains it.
    if (at == std::string::npos) return "none in: " + run.out;
    std::string row = run.out.substr(at + 2, run.out.find("\r\n", at + 2) - at - 2);
    std::size_t cut = 0;
    // Moves to the fourth comma, the one behind protein. With no protein given the result ends in
    // the third comma, as in "2026-05-02,100.00,1702.00,".
    for (int k = 0; k < 4; ++k) cut = row.find(',', cut + 1);
    return row.substr(0, cut);
  }
  // The files of the folder that an import writes.
  std::vector<std::string> written() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      const std::string n = e.path().filename().string();
      if (n != "out.txt" && n != "err.txt" && n != "config") names.push_back(n);
    }
    // A directory iterator gives names in no set order, so they are sorted to be comparable with a
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
  testing::ScratchFolder dir;
};

TEST_F(CliImportTest, EachLayoutComesInAsTheFileGivesIt) {
  struct Case {
    const char* file;
    const char* layout;
    const char* row;  // date, grams, Calories, protein
  };
  for (const Case& c : {Case{"dailysummary.csv", "dailysummary.csv", "2026-05-01,100.00,1834.56,72.40"},
                        Case{"servings.csv", "servings.csv", "2026-05-01,362.00,424.74,12.43"},
                        Case{"nutrition-summary.csv", "MyFitnessPal", "2026-05-01,200.00,1150.50,65.40"},
                        Case{"user_intake.csv", "user_intake.csv", "2026-05-01,190.00,197.35,10.00"},
                        Case{"day-totals.csv", "day totals", "2026-05-01,100.00,2100.50,80.25"}}) {
    SCOPED_TRACE(c.file);
    // Clears what the layout before left, its record and personal foods included; otherwise the
    // days of several files would add up on 2026-05-01.
    for (const std::string& n : written()) std::filesystem::remove(dir.file(n));
    const testing::ProgramRun run = cli("import '" + fixture(c.file) + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    // The layout is recognised from the file alone, as no option names it, and the report has to
    // say which one was taken.
    EXPECT_NE(run.out.find(c.layout), std::string::npos) << run.out;
    EXPECT_EQ(diaryRow("2026-05-01"), c.row);
  }
}

TEST_F(CliImportTest, WhatIsNotGivenIsNoDataAndUnknownColumnsAreNamed) {
  const testing::ProgramRun run = cli("import '" + fixture("dailysummary.csv") + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Days written: 2"), std::string::npos) << run.out;
  // A column the import has no place for does not stop it, but it has to be reported.
  EXPECT_NE(run.out.find("Column skipped: Caffeine (mg)"), std::string::npos) << run.out;
  // 2026-05-02 gives no protein: an empty field, not 0.
  EXPECT_EQ(diaryRow("2026-05-02"), "2026-05-02,100.00,1702.00,");
  // A day total is kept as one personal food of 100 g, with the file's figures for that day as its
  // values.
  EXPECT_NE(testing::readText(dir.file("userfood.txt")).find("\"Day total 2026-05-01 (imported)\",100,1834.56,72.4,"),
            std::string::npos);
}

TEST_F(CliImportTest, TheSameFileTwiceAddsNothing) {
  ASSERT_EQ(cli("import '" + fixture("servings.csv") + "'").status, 0);
  // Both files are kept as text after the first run, so that even a rewrite with other formatting
  // would show below.
  const std::string foods = testing::readText(dir.file("userfood.txt"));
  const std::string day = testing::readText(dir.file("2026-05-01.vx4"));
  const testing::ProgramRun again = cli("import '" + fixture("servings.csv") + "'");
  ASSERT_EQ(again.status, 0) << again.err;
  // Finding nothing new is a success with zero counts, not an error.
  EXPECT_NE(again.out.find("Entries: 0, foods added: 0"), std::string::npos) << again.out;
  EXPECT_EQ(testing::readText(dir.file("userfood.txt")), foods);
  EXPECT_EQ(testing::readText(dir.file("2026-05-01.vx4")), day);
}

TEST_F(CliImportTest, AnImportStoppedByADayItCannotWriteIsTakenUpWhereItStopped) {
  // The second of three days is read-only: the first is written, the import stops
  // there, and once the day can be written again the same file adds only what was
  // not written, no entry twice, and takes the foods the first run added.
  putText(dir.file("three.csv"),
          "Day,Time,Group,Food Name,Amount,Energy (kcal),Protein (g),Category\n"
          "2026-05-01,07:45,Breakfast,Porridge,234.00 g,166.14,5.94,Cereals\n"
          "2026-05-02,12:30,Lunch,Lentil soup,300.00 g,230,15.2,Soups\n"
          "2026-05-03,19:00,Dinner,Rice,150.00 g,195,4.1,Grains\n");
  CDay before;
  // An entry from before the import, which must survive both runs; it is why this day ends with
  // two entries while the others have one.
  before.meal(2).add(0, 150);
  const std::string second = dir.file("2026-05-02.vx4");
  ASSERT_TRUE(saveDayFile(second, before).ok());
  ASSERT_EQ(::chmod(second.c_str(), 0444), 0);
  const testing::ProgramRun stopped = cli("import three.csv");
  // Status 1 stands for an import that stopped partway; imports refused before writing end with 2
  // in the tests below.
  EXPECT_EQ(stopped.status, 1);
  EXPECT_NE(stopped.err.find("2026-05-02.vx4"), std::string::npos) << stopped.err;
  EXPECT_NE(stopped.err.find("adds only the entries not written"), std::string::npos) << stopped.err;

  ASSERT_EQ(::chmod(second.c_str(), 0644), 0);
  const testing::ProgramRun again = cli("import three.csv");
  ASSERT_EQ(again.status, 0) << again.err;
  // The two entries are those of May 2 and May 3. No food is added, since the first run had stored
  // all three before it reached the day it could not write.
  EXPECT_NE(again.out.find("Entries: 2, foods added: 0"), std::string::npos) << again.out;
  EXPECT_NE(again.out.find("Imported before, left out: 1 entries"), std::string::npos) << again.out;
  const struct {
    const char* day;
    int entries;
  } expected[] = {{"2026-05-01.vx4", 1}, {"2026-05-02.vx4", 2}, {"2026-05-03.vx4", 1}};
  for (const auto& e : expected) {
    CDay read;
    ASSERT_TRUE(loadDayFile(dir.file(e.day), read).ok()) << e.day;
    int n = 0;
    // Counts over all meals, so an entry doubled into another meal would be found too.
    for (int m = 0; m < kMealCount; ++m) n += read.meal(m).count();
    EXPECT_EQ(n, e.entries) << e.day;
  }
  const std::string foods = testing::readText(dir.file("userfood.txt"));
  // One line for each of porridge, soup and rice: the second run did not store a food again.
  EXPECT_EQ(std::count(foods.begin(), foods.end(), '\n'), 3) << foods;
}

TEST_F(CliImportTest, APipeOrFolderWhereTheRecordOrTheMarksGoRefusesBeforeAnythingIsWritten) {
  // Neither could be written after the foods and days: the import would add foods
  // reading 0 for what they do not give, or days that a second import adds again.
  for (const char* name : {"imported-days.txt", "userfood.nutrients"}) {
    for (const bool pipe : {true, false}) {
      const std::string path = dir.file(name);
      // Both calls fail if the path exists, so each round depends on the removal at the end of the
      // one before.
      ASSERT_EQ(pipe ? ::mkfifo(path.c_str(), 0600) : ::mkdir(path.c_str(), 0700), 0) << name;
      const testing::ProgramRun run = cli("import '" + fixture("servings.csv") + "'");
      // A plain open of a pipe with nobody at its other end would wait; the program has to see
      // what kind of file it is and end by itself.
      EXPECT_EQ(run.status, 2) << name;
      EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
      // The first letter is left out so that the sentence matches with a capital or a small n.
      EXPECT_NE(run.err.find("othing was imported."), std::string::npos) << run.err;
      // Only the obstacle is in the folder: no personal food file and no day was started.
      EXPECT_EQ(written(), std::vector<std::string>{name}) << name << (pipe ? " as a pipe" : " as a folder");
      std::filesystem::remove(path);
    }
  }
}

TEST_F(CliImportTest, ADayWithEntriesKeepsThemAndGetsTheNewOnes) {
  CDay day;
  day.meal(2).add(0, 150);
  ASSERT_TRUE(saveDayFile(dir.file("2026-05-01.vx4"), day).ok());
  const testing::ProgramRun run = cli("import '" + fixture("user_intake.csv") + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("days extended: 1"), std::string::npos) << run.out;
  CDay read;
  ASSERT_TRUE(loadDayFile(dir.file("2026-05-01.vx4"), read).ok());
  // An ASSERT, because the lines below read entry 1, which exists only if the count is right.
  ASSERT_EQ(read.meal(2).count(), 2);
  // The old entry keeps its first place and its grams; the imported one is appended behind it.
  EXPECT_EQ(read.meal(2).entry(0), CFood(0, 150));
  EXPECT_EQ(read.meal(2).entry(1).amount(), 150);
  EXPECT_EQ(read.meal(0).count(), 1);
}

TEST_F(CliImportTest, AFaultyRowRefusesTheImportUnlessSkipped) {
  putText(dir.file("bad.csv"),
          "Date,Energy (kcal),Protein (g)\n2026-05-01,1800,70\n2026-13-01,1700,60\n2026-05-03,1900,x\n");
  const testing::ProgramRun run = cli("import bad.csv");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Line 3:"), std::string::npos) << run.err;
  // The check goes on after the first fault, so one run names every faulty line here.
  EXPECT_NE(run.err.find("Line 4:"), std::string::npos) << run.err;
  EXPECT_EQ(written(), std::vector<std::string>{"bad.csv"});  // nothing written

  const testing::ProgramRun skipped = cli("import --skip-bad bad.csv");
  ASSERT_EQ(skipped.status, 0) << skipped.err;
  EXPECT_NE(skipped.out.find("Line 3 skipped"), std::string::npos) << skipped.out;
  EXPECT_EQ(diaryRow("2026-05-01"), "2026-05-01,100.00,1800.00,70.00");
}

TEST_F(CliImportTest, AnUnknownLayoutIsRefusedWithTheLayoutsRead) {
  putText(dir.file("weights.csv"), "Name,Weight (kg)\nme,70\n");
  const testing::ProgramRun run = cli("import weights.csv");
  EXPECT_EQ(run.status, 2);
  // The refusal lists the layouts that can be read; one of their names is enough to show the list
  // is there.
  EXPECT_NE(run.err.find("user_intake.csv"), std::string::npos) << run.err;
  EXPECT_EQ(written(), std::vector<std::string>{"weights.csv"});
}

TEST_F(CliImportTest, AnExportImportedAgainGivesTheSameDays) {
  CDay day;
  day.meal(4).add(0, 150);  // a built-in food
  day.meal(1).add(7, 0);    // one serving of one
  ASSERT_TRUE(saveDayFile(dir.file("2026-05-01.vx4"), day).ok());
  // The two imports add personal foods to the same day, so the export has to carry built-in foods,
  // personal foods and a day total together.
  ASSERT_EQ(cli("import '" + fixture("servings.csv") + "'").status, 0);
  ASSERT_EQ(cli("import '" + fixture("nutrition-summary.csv") + "'").status, 0);
  const std::string range = " --from 2026-04-30 --to 2026-05-02";
  // Taken before anything is removed, as the figures both later imports are measured against.
  const testing::ProgramRun diary = cli("diary --csv" + range);
  const testing::ProgramRun csv = cli("export --csv" + range);
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_NE(csv.out.find("\r\nday total,2026-05-01,"), std::string::npos) << csv.out;
  putText(dir.file("export.csv"), csv.out);
  CDay before;
  ASSERT_TRUE(loadDayFile(dir.file("2026-05-01.vx4"), before).ok());

  // Into the same folder, the days gone: the very same entries.
  std::filesystem::remove(dir.file("2026-05-01.vx4"));
  // With the record still there, the import would take the rows for ones it had already brought in
  // and leave them out.
  std::filesystem::remove(dir.file(std::string(kImportRecordFileName)));
  ASSERT_EQ(cli("import export.csv").status, 0);
  CDay after;
  ASSERT_TRUE(loadDayFile(dir.file("2026-05-01.vx4"), after).ok());
  // The personal foods were not removed, so the rows must find them again and give the same
  // entries, not just equal totals.
  EXPECT_EQ(after, before);
  EXPECT_EQ(cli("diary --csv" + range).out, diary.out);

  // Into another folder, whose personal foods are others: the same day totals.
  testing::ScratchFolder other;
  std::filesystem::copy_file(dir.file("export.csv"), other.file("export.csv"));
  // The diary runs only if the import succeeded, and both write into the same captured output.
  const testing::ProgramRun run = testing::runCommand(
      "cd '" + other.path() + "' && '" PALATIX_CLI "' import export.csv && '" PALATIX_CLI "' diary --csv" + range,
      other.file("out"), other.file("err"));
  ASSERT_EQ(run.status, 0) << run.err;
  // The import's report comes first in that output, so the comparison starts at the CSV's header.
  EXPECT_EQ(run.out.substr(run.out.find("date,")), diary.out);
}

TEST_F(CliImportTest, TheExportCarriesTheRangesReadingsAndLabResults) {
  putText(dir.file("w.csv"),
          "name,entry,weight,date,typed\r\nAnn,1,160,2026-04-20T07:00:00,72.4 kg\r\n"
          "Ann,2,159,2026-05-02T07:10:00,\r\n");
  ASSERT_EQ(cli("tracker import w.csv wt.dat").status, 0);
  // Tab-separated results: one before the range, one within it above its upper limit, and one late
  // on the last day without limits.
  putText(dir.file("lab.dat"),
          "Palatix lab results 1\n"
          "2026-04-01T08:00\tHbA1c\t5.9\t%\t4.0\t5.6\n"
          "2026-05-02T08:30\tHbA1c\t6.10\t%\t4.0\t5.6\n"
          "2026-05-02T23:50\tVitamin D\t31\tng/mL\t\t\n");
  const std::string range = " --from 2026-05-01 --to 2026-05-02";

  const testing::ProgramRun json = cli("export --json" + range);
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"readings\": [{\"date\": \"2026-05-02T07:10:00\", \"values\": [159]}]"), std::string::npos)
      << json.out;
  EXPECT_EQ(json.out.find("2026-04-20"), std::string::npos) << json.out;  // before the range
  // The value keeps its written form, 6.10 and not 6.1. It is flagged high because it exceeds 5.6;
  // without limits there is nothing to judge by, so low, high and flag are null. The result of
  // 23:50 shows that the --to day counts to its end.
  EXPECT_NE(json.out.find("\"lab_results\": [\n"
                          "    {\"taken\": \"2026-05-02T08:30:00\", \"test\": \"HbA1c\", \"value\": 6.10, "
                          "\"unit\": \"%\", \"low\": 4.0, \"high\": 5.6, \"flag\": \"high\"},\n"
                          "    {\"taken\": \"2026-05-02T23:50:00\", \"test\": \"Vitamin D\", \"value\": 31, "
                          "\"unit\": \"ng/mL\", \"low\": null, \"high\": null, \"flag\": null}\n  ]\n}\n"),
            std::string::npos)
      << json.out;

  const testing::ProgramRun csv = cli("export --csv" + range);
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_NE(csv.out.find("\r\nweight tracker,2026-05-02T07:10:00,,,Ann,,weight=159\r\n"), std::string::npos) << csv.out;
  // The first text contains a comma and therefore stands in quotes; the second has none and goes
  // without.
  EXPECT_NE(csv.out.find("\r\nlab result,2026-05-02T08:30:00,,,HbA1c,,\"6.10 % (4.0 to 5.6, high)\"\r\n"
                         "lab result,2026-05-02T23:50:00,,,Vitamin D,,31 ng/mL\r\n"),
            std::string::npos)
      << csv.out;
  // 5.9 is the value of the April result, which lies before the range.
  EXPECT_EQ(csv.out.find("5.9"), std::string::npos) << csv.out;

  // A lab.dat that cannot be read leaves its results out and says why.
  putText(dir.file("lab.dat"), "Palatix lab results 1\nnot a result\n");
  const testing::ProgramRun damaged = cli("export --json" + range);
  // The export still succeeds: a damaged lab file costs only its own section, and the fault is
  // told inside the JSON.
  ASSERT_EQ(damaged.status, 0) << damaged.err;
  EXPECT_NE(damaged.out.find("\"lab_results\": [],\n  \"lab_results_fault\": \"The file lab.dat is damaged (line 2"),
            std::string::npos)
      << damaged.out;
}

TEST_F(CliImportTest, JsonExportKeepsNoDataApartFromZero) {
  ASSERT_EQ(cli("import '" + fixture("dailysummary.csv") + "'").status, 0);
  const testing::ProgramRun json = cli("export --from 2026-05-02 --to 2026-05-02 --json");
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"format\": \"palatix-diary-export\",\n  \"version\": 2"), std::string::npos);
  // Energy 1702, protein not given, carbohydrate 190.
  EXPECT_NE(json.out.find("\"nutrients\": [1702, null, 190, "), std::string::npos) << json.out;
  // Without --json or --csv the export has no format and is refused as a wrong command line.
  EXPECT_EQ(cli("export --from 2026-05-02").status, 2);
}

}  // namespace
}  // namespace px
