// palatix-cli copy, run as a separate program on days written here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/core/scratch_folder.h"
#include "program_run.h"

namespace px {
namespace {

using testing::ScratchFolder;

// Each test starts with a fresh folder holding one saved day of three entries, runs the copy
// command there as a child process, and then reloads the files it wrote to compare them with days
// built in memory.
class CliCopyTest : public ::testing::Test {
 protected:
  CliCopyTest() {
    yesterday.meal(0).add(0, 244);
    yesterday.meal(0).add(335, 26);
    yesterday.meal(4).add(53, 85);
    EXPECT_TRUE(saveDayFile(dir.file("2026-05-02.vx4"), yesterday).ok());
  }
  // The command changes into the scratch folder first, so the tests can pass bare file names and
  // messages quote them that way. The arguments reach the shell unquoted.
  testing::ProgramRun cli(const std::string& args) {
    return testing::runCommand("cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" +
                                   dir.file("config") + "' '" PALATIX_CLI "' copy " + args,
                               outputs.file("out"), outputs.file("err"));
  }
  // A failed load is reported under the file name but does not stop the test; the comparison that
  // follows then runs on whatever day holds.
  CDay saved(const std::string& name) {
    CDay day;
    EXPECT_TRUE(loadDayFile(dir.file(name), day).ok()) << name;
    return day;
  }
  // Reads raw bytes, so even a rewrite with equal entries but different encoding would show. A
  // file that cannot be opened gives an empty string.
  std::string bytesOf(const std::string& name) {
    std::ifstream in(dir.file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  ScratchFolder dir;
  // Captured output is kept apart from the folder the command works in.
  ScratchFolder outputs;
  CDay yesterday;
};

TEST_F(CliCopyTest, CopiesTheWholeDayIntoANewFileAndAMealAfterTheEntriesOfAnother) {
  const auto all = cli("2026-05-02.vx4 2026-05-03.vx4");
  ASSERT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(all.out, "BREAKFAST\t0\t244\nBREAKFAST\t335\t26\nDINNER\t53\t85\n");
  EXPECT_EQ(saved("2026-05-03.vx4"), yesterday);

  // Breakfast of yesterday into today's evening snack, after what it holds.
  const auto meal = cli("2026-05-02.vx4 2026-05-03.vx4 --meal breakfast --to-meal 6");
  ASSERT_EQ(meal.status, 0) << meal.err;
  EXPECT_EQ(meal.out, "SNACK - Evening\t0\t244\nSNACK - Evening\t335\t26\n");
  CDay expected = yesterday;
  // Meals count from one on the command line and from zero here, so --to-meal 6 is meal(5).
  expected.meal(5).add(0, 244);
  expected.meal(5).add(335, 26);
  EXPECT_EQ(saved("2026-05-03.vx4"), expected);
  // Without --to-meal, into the meal of the same name.
  ASSERT_EQ(cli("2026-05-02.vx4 2026-05-03.vx4 --meal 5").status, 0);
  // Dinner already holds 53 from the first copy, so it now has that entry twice: copies append and
  // do not merge.
  expected.meal(4).add(53, 85);
  EXPECT_EQ(saved("2026-05-03.vx4"), expected);
}

TEST_F(CliCopyTest, BadInputChangesNothing) {
  CDay full;
  // One entry below the limit, 32763; yesterday's three would make 32766.
  for (int k = 0; k < kMaxDayFileEntries - 1; ++k) full.meal(2).add(0, 1);
  ASSERT_TRUE(saveDayFile(dir.file("full.vx4"), full).ok());
  std::ofstream(dir.file("damaged.vx4"), std::ios::binary) << "not a day";
  const std::string fullBytes = bytesOf("full.vx4");
  const struct {
    const char* args;
    const char* error;  // a part of the one line on standard error
  } cases[] = {
      {"2026-04-30.vx4 new.vx4", "2026-04-30.vx4"},  // no such day
      {"damaged.vx4 new.vx4", "damaged.vx4"},
      {"2026-05-02.vx4 new.vx4 --meal 2", "SNACK - Morning of 2026-05-02.vx4 has no entries"},
      {"2026-05-02.vx4 new.vx4 --meal 9", "no meal '9'"},
      {"2026-05-02.vx4 new.vx4 --to-meal 1", "--to-meal needs --meal"},
      {"2026-05-02.vx4", "give the day to copy from and the day to copy to"},
      {"2026-05-02.vx4 full.vx4", "The day would hold 32766 entries, more than the 32764"},
  };
  for (const auto& c : cases) {
    const auto run = cli(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << c.args << ": " << run.err;
    EXPECT_TRUE(run.out.empty()) << c.args;
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.vx4"))) << c.args;
  }
  // Only the last case targets this file, so one check after the loop is enough.
  EXPECT_EQ(bytesOf("full.vx4"), fullBytes);
}

}  // namespace
}  // namespace px
