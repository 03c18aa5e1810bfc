// Every command's standard output must arrive: one that cannot be written (a full
// disk, a closed output) makes palatix-cli say so and fail, whatever the command.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "domain/core/scratch_folder.h"
#include "program_run.h"

namespace px {
namespace {

using testing::readText;

class CliOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // A saved day and a tracker file for the commands to print.
    ASSERT_EQ(run("menu --calories 1800 --seed 7 -o day.vx4", ">/dev/null"), 0) << readText(dir.file("err.txt"));
    std::ofstream(dir.file("wt.csv"), std::ios::binary) << "name,entry,weight\r\nAnn,1,150\r\nAnn,2,149\r\n";
    ASSERT_EQ(run("tracker import wt.csv wt.dat", ">/dev/null"), 0) << readText(dir.file("err.txt"));
  }

  // Runs palatix-cli ARGS in the scratch folder with standard output sent as
  // `output` says (a shell redirection); its exit status, standard error in err.txt.
  int run(const std::string& args, const std::string& output) {
    const std::string command = "cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" + dir.path() +
                                "' '" PALATIX_CLI "' " + args + " " + output + " 2>err.txt";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  testing::ScratchFolder dir;
};

TEST_F(CliOutput, AnOutputThatCannotBeWrittenFailsEveryCommand) {
  const char* commands[] = {
      "foods",           "day day.vx4",  "day --csv day.vx4", "day --entries day.vx4",
      "suggest day.vx4", "requirements", "calc bmi",          "tracker export wt.dat",
      "--help",          "--version",    "day --help",
  };
  const std::pair<const char*, const char*> outputs[] = {
      {">/dev/full", "cannot write to standard output"},
      {">&-", "cannot write to standard output: it is closed\n"},
  };
  for (const char* args : commands) {
    for (const auto& [output, cause] : outputs) {
      SCOPED_TRACE(std::string(args) + " " + output);
      ASSERT_EQ(run(args, ">/dev/null"), 0) << readText(dir.file("err.txt"));  // it works where it can
      EXPECT_EQ(run(args, output), 2);
      const std::string err = readText(dir.file("err.txt"));
      EXPECT_NE(err.find(std::string("palatix-cli: ") + cause), std::string::npos) << err;
    }
  }
}

// A command that prints nothing needs no standard output, and what it writes
// never lands in the closed output's place.
TEST_F(CliOutput, ACommandThatPrintsNothingRunsWithTheOutputClosed) {
  EXPECT_EQ(run("tracker import wt.csv copy.dat --kind weight", ">&-"), 0) << readText(dir.file("err.txt"));
  EXPECT_EQ(readText(dir.file("copy.dat")), readText(dir.file("wt.dat")));
}

}  // namespace
}  // namespace px
