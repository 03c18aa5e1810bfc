// palatix-cli tracker export and import, run as a separate program in a scratch folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "domain/core/scratch_folder.h"
#include "program_run.h"
#include "domain/trackers/tracker_history.h"

namespace px {
namespace {

using testing::fileBytes;
using testing::putFile;
using testing::ScratchFolder;

using CliResult = testing::ProgramRun;
using testing::readText;

class CliTracker : public ::testing::Test {
 protected:
  CliResult cli(const std::string& args) {
    return testing::runCommand("cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" + dir.path() +
                                   "' '" PALATIX_CLI "' tracker " + args,
                               dir.file("out.txt"), dir.file("err.txt"));
  }
  void putText(const std::string& name, const std::string& text) {
    std::ofstream(dir.file(name), std::ios::binary) << text;
  }
  ScratchFolder dir;
};

TEST_F(CliTracker, ExportAndImportRoundTrip) {
  CTracker t;
  t.addUser("Bob, senior");
  for (std::uint16_t v : {120, 80, 135, 88}) t.record(0).append(v);
  t.addUser("Ann");
  ASSERT_TRUE(t.save(dir.file("bpt.dat")).ok());

  CliResult r = cli("export bpt.dat");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "name,entry,systolic,diastolic,date,typed,class\r\n\"Bob, senior\",1,120,80,,,Normal\r\n"
            "\"Bob, senior\",2,135,88,,,High normal\r\nAnn,0,,,,,\r\n");
  putText("bp.csv", r.out);
  r = cli("import bp.csv copy.dat --kind pressure");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fileBytes(dir.file("copy.dat")), fileBytes(dir.file("bpt.dat")));

  // The kind given overrides the file name: the same values read as weights.
  r = cli("export bpt.dat --kind weight");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find("\r\n")), "name,entry,weight,date,typed");
}

TEST_F(CliTracker, DamagedFileExportsWhatWasReadAndFails) {
  CWeightTracker t;
  t.addUser("Ann");
  t.record(0).append(150);
  t.addUser("Bob");
  t.record(1).append(200);
  Bytes b;
  ASSERT_TRUE(t.encode(b).ok());
  b.pop_back();
  putFile(dir.file("wt.dat"), b);
  const CliResult r = cli("export wt.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "name,entry,weight,date,typed\r\nAnn,1,150,,\r\n");
  EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find('1'), std::string::npos) << r.err;
}

TEST_F(CliTracker, FaultyRowLeavesTheFileAsItWas) {
  CWeightTracker t;
  t.addUser("Ann");
  t.record(0).append(150);
  ASSERT_TRUE(t.save(dir.file("wt.dat")).ok());
  const Bytes before = fileBytes(dir.file("wt.dat"));
  putText("w.csv", "name,entry,weight\r\nAnn,1,150\r\nAnn,2,70000\r\n");
  CliResult r = cli("import w.csv wt.dat");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("w.csv:3:"), std::string::npos) << r.err;
  // The good row before the faulty one must not be written either: an import takes effect as a
  // whole or not at all.
  EXPECT_EQ(fileBytes(dir.file("wt.dat")), before);

  r = cli("import w.csv other.dat");  // no kind from the name
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--kind"), std::string::npos) << r.err;
  r = cli("export missing.dat --kind sugar");
  EXPECT_EQ(r.status, 2);
}

TEST_F(CliTracker, DatesThatCannotBeKeptAreToldApartFromAFileNotWritten) {
  putText("w.csv", "name,entry,weight\r\nAnn,1,150\r\nAnn,2,152\r\n");
  std::filesystem::create_directory(dir.file("wt.dates"));  // where the dates would go
  CliResult r = cli("import w.csv wt.dat");
  // Status 1 and not 2, because the weights themselves were saved and only their dates were lost.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("palatix-cli: wt.dates: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("wt.dat was written, its entries without dates"), std::string::npos) << r.err;
  // The usual "not changed" ending would be untrue here, so it must not appear.
  EXPECT_EQ(r.err.find("not changed"), std::string::npos) << r.err;
  CWeightTracker back;
  ASSERT_TRUE(back.load(dir.file("wt.dat")).status.ok());
  ASSERT_EQ(back.count(), 1);
  EXPECT_EQ(back.record(0).values(), (std::vector<std::uint16_t>{150, 152}));
}

TEST_F(CliTracker, ImportSaysWhyItCannotReadAndWhatItWasGiven) {
  putText("a.csv", "name,entry,weight\r\nAnn,1,150\r\n");
  ASSERT_EQ(::mkfifo(dir.file("pipe.csv").c_str(), 0600), 0);
  // resize_file works only on a file that exists, so an empty one is made first. At 600 MiB it
  // lies above the 512 MiB limit.
  putText("big.csv", "");
  std::filesystem::resize_file(dir.file("big.csv"), 600u * 1024 * 1024);  // sparse: nothing is written
  struct Case {
    std::string args, says;
  };
  const Case cases[] = {
      // Never opened, so the command cannot hang on a pipe nobody writes to.
      {"import pipe.csv wt.dat",
       "palatix-cli: pipe.csv: is a pipe, not a regular file; it is not read by name: give - to read"},
      {"import big.csv wt.dat", "palatix-cli: big.csv: larger than 512 MiB, the most this command reads"},
      {"import missing.csv wt.dat", "palatix-cli: missing.csv: no such file; wt.dat was not changed\n"},
      {"import . wt.dat", "palatix-cli: .: is a folder, not a regular file; wt.dat was not changed\n"},
      {"export . --kind weight", "palatix-cli: .: is a folder, not a regular file\n"},
      {"import \"$(printf 'x\\033[2J')\" wt.dat", "palatix-cli: x\\x1b[2J: no such file"},
  };
  // The last case has the shell's printf put a real escape byte into the file name. The message
  // must show it as the four characters \x1b, since a raw one would let a file name control the
  // terminal.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const CliResult r = cli(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\033'), std::string::npos) << r.err;
    // wt.dat is never created before this loop, so its absence shows that each refused command
    // left nothing behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("wt.dat")));
  }
  // What the hint says works.
  CliResult r = testing::runCommand("cd '" + dir.path() + "' && cat a.csv | '" PALATIX_CLI "' tracker import - wt.dat",
                                    dir.file("out.txt"), dir.file("err.txt"));
  // A shell pipeline returns the status of its last command, so this is the result of the import
  // and not of cat.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir.file("wt.dat")));

  // A spreadsheet's byte order mark is no part of the header; a name's escape
  // sequence reaches the terminal escaped.
  putText("bom.csv", "\xEF\xBB\xBFname,entry,weight\r\nBo\x1b[31mb,1,150\r\nBo\x1b[31mb,3,150\r\n");
  r = cli("import bom.csv wt.dat");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("bom.csv:3: entry 3 does not follow entry 1 of \"Bo\\x1b[31mb\""), std::string::npos) << r.err;
  // The same byte order mark with a sound row must pass, which shows that the refusal above was
  // due to the numbering alone.
  putText("bom.csv", "\xEF\xBB\xBFname,entry,weight\r\nBob,1,150\r\n");
  r = cli("import bom.csv wt.dat");
  EXPECT_EQ(r.status, 0) << r.err;
}

// Lab results go through the same command by their kind: lab.dat is known by its
// name, its text file is exported as the window's CSV and written back from it.
TEST_F(CliTracker, LabResultsExportAndImportByTheirKind) {
  const std::string lab =
      "Palatix lab results 1\n"
      "2026-03-02T08:30\tHbA1c\t6.10\t%\t4.0\t5.6\n"
      "2026-03-02T08:30\tLDL, calculated\t131\tmg/dL\t\t115\n";
  putText("lab.dat", lab);
  CliResult r = cli("export lab.dat");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "date,test,value,unit,low,high\r\n2026-03-02T08:30,HbA1c,6.10,%,4.0,5.6\r\n"
            "2026-03-02T08:30,\"LDL, calculated\",131,mg/dL,,115\r\n");
  putText("lab.csv", r.out);
  r = cli("import lab.csv copy.dat --kind lab");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(testing::readText(dir.file("copy.dat")), lab);

  // A faulty row is refused with its line, and nothing is written.
  struct Bad {
    const char *row, *says;
  };
  const Bad bad[] = {
      {"2026-03-03T09:00,Vitamin D,20,nmol/L,75,50", "bad.csv:3: The reference range's low end 75 is above"},
      {"2026-03-03T09:00,Vitamin D,20,,50,", "bad.csv:3: Please type the unit"},
      {"2026-03-03T09:00,,20,nmol/L,50,", "bad.csv:3: Please type the name of the test"},
      {"2026-03-03T09:00,Vitamin D,twenty,nmol/L,50,", "bad.csv:3: \"twenty\" is not a number"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.row);
    putText("bad.csv",
            "date,test,value,unit,low,high\r\n2026-03-02T08:30,HbA1c,6.1,%,4.0,5.6\r\n" + std::string(b.row) + "\r\n");
    r = cli("import bad.csv lab.dat");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(b.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("lab.dat was not changed"), std::string::npos) << r.err;
    EXPECT_EQ(testing::readText(dir.file("lab.dat")), lab);
  }

  // A damaged lab.dat is named with its line and never replaced; its export is empty.
  const std::string damaged = "Palatix lab results 1\n2026-03-02T08:30\tHbA1c\t6.1\n";
  putText("lab.dat", damaged);
  r = cli("import lab.csv lab.dat");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("lab.dat:2: "), std::string::npos) << r.err;
  EXPECT_EQ(testing::readText(dir.file("lab.dat")), damaged);
  r = cli("export lab.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("lab.dat:2: "), std::string::npos) << r.err;

  // The help names the kind and its file.
  r = cli("--help");
  EXPECT_NE(r.out.find("--kind weight|diet|pressure|sugar|lab]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("lab.dat"), std::string::npos) << r.out;
}

TEST_F(CliTracker, TwoProgramsImportingOneFileAtOnceKeepItsDatesWithIt) {
  // Two loops replace wt.dat with one of two histories at the same time, each
  // exporting it after every import: no export finds the dates file of another
  // save beside it, and the pair left at the end is one of the two, dates and all.
  const std::string first =
      "name,entry,weight,date,typed\r\nSam,1,160,2026-01-01T08:00:00,72.4 kg\r\n"
      "Sam,2,161,2026-01-02T08:00:00,73 kg\r\n";
  const std::string second =
      "name,entry,weight,date,typed\r\nSam,1,170,2026-02-01T08:00:00,77.1 kg\r\n"
      "Sam,2,171,2026-02-02T08:00:00,77.6 kg\r\n";
  putText("first.csv", first);
  putText("second.csv", second);
  auto loop = [](const std::string& csv) {
    return "(for i in $(seq 1 100); do '" PALATIX_CLI "' tracker import " + csv +
           " wt.dat || exit 1; '" PALATIX_CLI "' tracker export wt.dat >/dev/null 2>>exports.txt || exit 1; done)";
  };
  const CliResult run = testing::runCommand("cd '" + dir.path() + "' && export HOME='" + dir.path() +
                                                "' XDG_CONFIG_HOME='" + dir.path() + "'; " + loop("first.csv") +
                                                " & a=$!; " + loop("second.csv") + " & b=$!; wait $a && wait $b",
                                            dir.file("out.txt"), dir.file("err.txt"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(readText(dir.file("exports.txt")), "");
  const CliResult r = cli("export wt.dat");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out == first || r.out == second) << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir.file("wt.dat.lock")));
}

}  // namespace
}  // namespace px
