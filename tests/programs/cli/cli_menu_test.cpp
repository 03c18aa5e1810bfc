// palatix-cli menu, run as a separate program.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "domain/day/document_file.h"
#include "domain/menus/menu_generator.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/core/scratch_folder.h"
#include "program_run.h"
#include "domain/core/special_files.h"

namespace px {
namespace {

using Result = testing::ProgramRun;

// Runs the menu command as a child process and compares what it saves and prints with a menu
// generated in the test's own process. The comparison works because the generator depends on the
// seed and the Calorie level alone, so equal inputs must give equal days. Refused arguments and
// output paths are checked for status 2 and for leaving nothing behind.
class CliMenuTest : public ::testing::Test {
 protected:
  // The command does not change folder, so tests name their files with full paths from
  // folder.file.
  Result run(const std::string& args) {
    const std::string out = folder.file("stdout"), err = folder.file("stderr");
    return testing::runCommand(std::string("'") + PALATIX_CLI + "' menu " + args, out, err);
  }
  testing::ScratchFolder folder;
};

TEST_F(CliMenuTest, HelpAndBadArguments) {
  const Result help = run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: palatix-cli menu"), std::string::npos);

  const std::string file = folder.file("m.vx4");
  for (const std::string& args :
       {"--calories 799 -o " + file, "--calories 3001 -o " + file, "--calories 18x0 -o " + file, "--seed -1 -o " + file,
        "--seed 4294967296 -o " + file, std::string("--calories 1800"), "--calories -o " + file,
        "--colories 1800 -o " + file, std::string("-o")}) {
    const Result r = run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << args;
  }
  EXPECT_FALSE(std::ifstream(file).good()) << "nothing is written after a bad argument";

  const Result unwritable = run("--seed 1 -o " + folder.file("no/such/folder/m.vx4"));
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_EQ(unwritable.err,
            "palatix-cli: " + folder.file("no/such/folder/m.vx4") + ": cannot be written: no such folder\n");

  // A FIFO (or device) given as the output is refused and stays what it was.
  const std::string fifo = folder.file("fifo.vx4");
  ASSERT_TRUE(testing::makeFifo(fifo));
  const Result special = run("--seed 1 -o " + fifo);
  EXPECT_EQ(special.status, 2);
  EXPECT_EQ(special.err, "palatix-cli: " + fifo + ": cannot be written: it is a pipe, not a regular file\n");
  EXPECT_EQ(testing::nodeKind(fifo), testing::NodeKind::kFifo);

  // A name that leads to a tracker file or any other file that is no day is refused
  // and the file left as it was; an earlier day is replaced.
  const std::string tracker = folder.file("wt.dat");
  { std::ofstream(tracker, std::ios::binary) << "not a day"; }
  const Result other = run("--seed 1 -o " + tracker);
  EXPECT_EQ(other.status, 2);
  EXPECT_EQ(other.err, "palatix-cli: " + tracker +
                           ": is not a saved day (.vx4), so it was not replaced: unexpected file format: damaged, "
                           "or not a saved day (.vx4)\n");
  EXPECT_EQ(testing::readText(tracker), "not a day");
  ASSERT_EQ(run("--seed 1 -o " + file).status, 0);
  EXPECT_EQ(run("--seed 2 -o " + file).status, 0);
}

TEST_F(CliMenuTest, SavesTheGeneratedDayAndPrintsIt) {
  const std::string file = folder.file("menu.vx4");
  const Result r = run("--calories 1800 --seed 5 -o " + file);
  ASSERT_EQ(r.status, 0) << r.err;

  // The saved day is the generator's day for that seed and level.
  CDay saved;
  ASSERT_TRUE(loadDayFile(file, saved).ok());
  CDay expected;
  PlainDayEditor editor(expected);
  RandomGenerator rng(5);
  GenerateMenu(editor, 1800, rng);
  EXPECT_EQ(saved, expected);

  // The print-out: the seed and target, the day's Energy, then one line per entry.
  std::ostringstream text;
  text << "seed 5, target 1800 Calories\n";
  text << "Energy " << nutrientAmountText(kEnergy, dayTotals(builtInFoodsOnly(), saved)[kEnergy]) << " Calories\n";
  for (int m = 0; m < kMealCount; ++m) {
    for (int k = 0; k < saved.meal(m).count(); ++k) {
      const CFood& f = saved.meal(m).entry(k);
      text << mealName(m) << "\t" << foodNameText(builtInFoodsOnly(), f.food()) << "\t" << f.amount() << "\n";
    }
  }
  EXPECT_EQ(r.out, text.str());

  // The same seed gives the same menu; the random level stays within 1400..1599.
  EXPECT_EQ(run("--calories 1800 --seed 5 -o " + file).out, r.out);
  const Result random = run("--seed 12 -o " + file);
  ASSERT_EQ(random.status, 0);
  const int target = std::atoi(random.out.substr(random.out.find("target ") + 7).c_str());
  EXPECT_GE(target, 1400);
  EXPECT_LE(target, 1599);
}

}  // namespace
}  // namespace px
