// palatix-cli add, run as a separate program on days written here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>

#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/core/scratch_folder.h"
#include "program_run.h"

namespace px {
namespace {

using testing::ScratchFolder;
using CliRun = testing::ProgramRun;

// Runs the built program through a shell in a scratch folder and judges it by its exit status, its
// two output streams and the day file it leaves. A test writes a starting day with saveDayFile,
// calls cli, then reads the result back through saved or compares raw bytes through bytesOf. Home
// and configuration folders also point into the scratch folder, so the settings of whoever runs
// the tests stay out of the results. Meals are counted from 1 on the command line and from 0 in
// CDay.
class CliAddTest : public ::testing::Test {
 protected:
  // The arguments go into the shell command unescaped, so a caller puts its own single quotes
  // round a value with spaces, as in --amount '1.5 cups'.
  CliRun cli(const std::string& args) {
    return testing::runCommand("cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" +
                                   dir.file("config") + "' '" PALATIX_CLI "' " + args,
                               outPath, errPath);
  }
  // The check is an EXPECT because an ASSERT cannot return from a function with a result; after a
  // failed load the test goes on with whatever the day then holds.
  CDay saved(const std::string& name = "day.vx4") {
    CDay day;
    EXPECT_TRUE(loadDayFile(dir.file(name), day).ok());
    return day;
  }
  // Binary mode keeps line ends untranslated, so two results are equal just when the files are
  // byte for byte the same.
  std::string bytesOf(const std::string& name) {
    std::ifstream in(dir.file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  ScratchFolder dir;
  // Captured output has its own folder, apart from the program's working folder. It must be
  // declared before the two paths below, which are built from it.
  ScratchFolder outputs;
  std::string outPath = outputs.file("out.txt");
  std::string errPath = outputs.file("err.txt");
};

// The cases share one file and build on each other, so each looks at the last entry of its meal.
// Milk at 244 g a cup gives 1.5 x 244 = 366 g, 3 oz is 85.05 g and is kept as 85, and 150,5 with a
// decimal comma rounds up to 151.
TEST_F(CliAddTest, AddsOneEntryByTheAmountFieldsRuleAndSaves) {
  CDay day;
  day.meal(0).add(46, 50);
  ASSERT_TRUE(saveDayFile(dir.file("day.vx4"), day).ok());

  struct Case {
    const char* args;
    const char* printed;
    int meal;
    CFood entry;
  } const cases[] = {
      {"--meal 1 --food 0 --amount '1.5 cups'", "BREAKFAST\t0\t366\n", 0, CFood(0, 366)},
      {"--meal 'snack - morning' --food 25 --amount '2 slices'", "SNACK - Morning\t25\t42\n", 1, CFood(25, 42)},
      {"--amount '3 oz' --meal DINNER --food 335", "DINNER\t335\t85\n", 4, CFood(335, 85)},
      {"--meal 6 --food 0 --amount 150,5", "SNACK - Evening\t0\t151\n", 5, CFood(0, 151)},
  };
  for (const Case& c : cases) {
    const CliRun run = cli(std::string("add day.vx4 ") + c.args);
    ASSERT_EQ(run.status, 0) << c.args << ": " << run.err;
    EXPECT_EQ(run.out, c.printed);
    EXPECT_EQ(run.err, "");
    const CDay now = saved();
    // Stops on an empty meal, where the index below would be -1.
    ASSERT_GE(now.meal(c.meal).count(), 1);
    EXPECT_EQ(now.meal(c.meal).entry(now.meal(c.meal).count() - 1), c.entry) << c.args;
  }
  // The entry that was there stays first.
  EXPECT_EQ(saved().meal(0).count(), 2);
  // Breakfast now holds the entry saved at the start and the one from the first case, in that
  // order.
  EXPECT_EQ(saved().meal(0).entry(0), CFood(46, 50));

  // A day file that does not exist yet is started.
  const CliRun fresh = cli("add new.vx4 --meal lunch --food 0 --amount x1");
  // An amount of x1 is one portion, 244 g here, the same as one cup.
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  EXPECT_EQ(fresh.out, "LUNCH\t0\t244\n");
  EXPECT_EQ(saved("new.vx4").meal(2).count(), 1);
}

TEST_F(CliAddTest, RefusalsSayWhyInOneLineAndLeaveTheFileAsItWas) {
  CDay day;
  day.meal(0).add(0, 244);
  ASSERT_TRUE(saveDayFile(dir.file("day.vx4"), day).ok());
  const std::string before = bytesOf("day.vx4");
  struct Case {
    const char* args;
    const char* says;
  } const cases[] = {
      {"--meal 1 --food 0 --amount abc", "\"abc\" is not an amount."},
      {"--meal 1 --food 0 --amount '2 slices'", "\"2 slices\" is not an amount."},
      {"--meal 1 --food 0 --amount 0", "is less than 1 g"},
      {"--meal 1 --food 0 --amount 70000", "is more than 65535 g"},
      {"--meal 1 --food 0 --amount ''", "The amount field is empty."},
      {"--meal 7 --food 0 --amount 100", "no meal '7'"},
      {"--meal brunch --food 0 --amount 100", "no meal 'brunch'"},
      {"--meal 1 --food 643 --amount 100", "no food with the id '643'"},  // no personal foods here
      {"--meal 1 --food x --amount 100", "no food with the id 'x'"},
      {"--meal 1 --food 0", "--amount is missing"},
      {"--meal 1 --amount 100", "--food is missing"},
      {"--food 0 --amount 100", "--meal is missing"},
      {"--meal 1 --food 0 --amount 100 --fast", "unknown option '--fast'"},
  };
  // The file is compared after each case, so a refusal that wrote to it is pinned to its own
  // arguments.
  for (const Case& c : cases) {
    const CliRun run = cli(std::string("add day.vx4 ") + c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("palatix-cli add: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    // The first line break has to be the last character, which rules out both a second line and a
    // missing line end.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_EQ(bytesOf("day.vx4"), before) << c.args;
  }
  // A file that is not a day is not replaced.
  std::ofstream(dir.file("notes.vx4")) << "shopping list";
  // The stream above was a temporary, closed at the end of its statement, so the text is on disk
  // before the program starts.
  const CliRun run = cli("add notes.vx4 --meal 1 --food 0 --amount 100");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(bytesOf("notes.vx4"), "shopping list");
  EXPECT_EQ(cli("add --help").status, 0);
}

TEST_F(CliAddTest, TwoProgramsAddingToOneDayAtOnceKeepEveryEntry) {
  // Two loops of 100 adds run at the same time, each entry its own amount: the
  // first loop 1 to 100 g of milk, the second 101 to 200 g.
  auto loop = [](int from) {
    // A failed add ends its loop with status 1, which the wait for that loop passes on.
    return "(for g in $(seq " + std::to_string(from) + " " + std::to_string(from + 99) +
           "); do '" PALATIX_CLI "' add day.vx4 --meal 3 --food 0 --amount $g >/dev/null || exit 1; done)";
  };
  // The variables are exported, not set in front of one command, because both background loops
  // need them.
  const CliRun run = testing::runCommand("cd '" + dir.path() + "' && export HOME='" + dir.path() +
                                             "' XDG_CONFIG_HOME='" + dir.file("config") + "'; " + loop(1) +
                                             " & a=$!; " + loop(101) + " & b=$!; wait $a && wait $b",
                                         outPath, errPath);
  ASSERT_EQ(run.status, 0) << run.err;
  const CDay day = saved();
  const CMeal& lunch = day.meal(2);
  // Must hold before the loop at the end, which indexes 200 amounts.
  ASSERT_EQ(lunch.count(), 200);
  std::vector<int> amounts;
  for (int k = 0; k < lunch.count(); ++k) amounts.push_back(lunch.entry(k).amount());
  // The two loops interleave in no fixed order. Once sorted, amount g must stand at index g - 1,
  // so a lost entry or one written twice shows up.
  std::sort(amounts.begin(), amounts.end());
  for (int g = 1; g <= 200; ++g) EXPECT_EQ(amounts[static_cast<std::size_t>(g - 1)], g);
  EXPECT_FALSE(std::filesystem::exists(dir.file("day.vx4.lock")));
}

}  // namespace
}  // namespace px
