// --help and --version of both programs: what they print, where, and their exit
// status. The desktop program is run with no display at all, which it must not
// need for either.

#include <gtest/gtest.h>

#include <string>

#include "domain/core/scratch_folder.h"
#include "program_run.h"

namespace px {
namespace {

using testing::ProgramRun;

// Runs PROGRAM ARGS without a display, with HOME and the settings folder in a
// scratch folder, and ends it after 30 s should it start for real.
ProgramRun runProgram(const std::string& program, const std::string& args) {
  testing::ScratchFolder dir;
  const std::string command = "cd '" + dir.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME='" +
                              dir.path() + "' XDG_CONFIG_HOME='" + dir.file("config") + "' timeout 30 '" + program +
                              "' " + args;
  return testing::runCommand(command, dir.file("out.txt"), dir.file("err.txt"));
}

struct OptionCase {
  const char* name;
  const char* program;
  const char* args;
  const char* outStartsWith;  // the first line or lines of standard output
  const char* outHas;         // and text further on
};

void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.args; }

class ProgramOptions : public ::testing::TestWithParam<OptionCase> {};

std::string caseName(const ::testing::TestParamInfo<OptionCase>& info) { return info.param.name; }

TEST_P(ProgramOptions, PrintOnStandardOutputAndSucceed) {
  const OptionCase& c = GetParam();
  const ProgramRun run = runProgram(c.program, c.args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind(c.outStartsWith, 0), 0u) << run.out;
  EXPECT_NE(run.out.find(c.outHas), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
}

const OptionCase kCliCases[] = {
    {"Version", PALATIX_CLI, "--version", "palatix-cli " PALATIX_VERSION "\n", "\n"},
    {"Help", PALATIX_CLI, "--help", "usage: palatix-cli [--workdir DIR] COMMAND", "--version"},
    {"ShortHelp", PALATIX_CLI, "-h", "usage: palatix-cli [--workdir DIR] COMMAND", "foods"},
};
INSTANTIATE_TEST_SUITE_P(Cli, ProgramOptions, ::testing::ValuesIn(kCliCases), caseName);

#ifdef PALATIX_GUI
const OptionCase kDesktopCases[] = {
    {"Version", PALATIX_GUI, "--version", "palatix " PALATIX_VERSION "\n", "\n"},
    {"Help", PALATIX_GUI, "--help", "usage: palatix [OPTIONS] [FILE.vx4 | -e]\n", "--workdir DIR"},
    {"ShortHelp", PALATIX_GUI, "-h", "usage: palatix [OPTIONS]", "--no-single-instance"},
    // Among other switches, and after Qt's own.
    {"VersionAfterWorkdir", PALATIX_GUI, "--workdir work --version", "palatix " PALATIX_VERSION "\n", "\n"},
    {"HelpAfterQtOptions", PALATIX_GUI, "-platform xcb --no-single-instance --help", "usage: palatix", "--version"},
};
INSTANTIATE_TEST_SUITE_P(Desktop, ProgramOptions, ::testing::ValuesIn(kDesktopCases), caseName);

// Without --help, the same run tries to start for real and fails for want of a
// display: the runs above did not pass by accident of the environment.
TEST(ProgramOptionsDesktop, WithoutHelpTheProgramNeedsADisplay) {
  const ProgramRun run = runProgram(PALATIX_GUI, "--no-single-instance -e");
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.out, "");
}

// Options that cannot run are refused before a display is needed: the report's
// period or person without --report.
TEST(ProgramOptionsDesktop, TheReportsOptionsWithoutTheReportAreRefusedWithoutADisplay) {
  for (const char* args : {"--from X", "--to 2026-01-01 -e", "--person Sam --no-single-instance"}) {
    const ProgramRun run = runProgram(PALATIX_GUI, args);
    EXPECT_EQ(run.status, 2) << args << ": " << run.err;
    EXPECT_EQ(run.err, "palatix: --from, --to and --person go with --report OUT.pdf\n") << args;
    EXPECT_EQ(run.out, "");
  }
}
#endif

TEST(ProgramOptionsCli, NoCommandIsAnErrorWithTheUsageOnStandardError) {
  const ProgramRun run = runProgram(PALATIX_CLI, "");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("usage: palatix-cli", 0), 0u) << run.err;
}

}  // namespace
}  // namespace px
