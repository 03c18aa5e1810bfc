// palatix-cli calc, run as a separate program: what each calculator's dialog shows,
// events applied in order, settings that stay in memory, and the errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "domain/core/scratch_folder.h"
#include "program_run.h"

namespace px {
namespace {

using Result = testing::ProgramRun;
using testing::readText;

class CliCalcTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder.file("config/palatix")); }
  // Runs "palatix-cli calc ARGS" with the configuration folder of this test.
  Result run(const std::string& args) {
    const std::string out = folder.file("stdout"), err = folder.file("stderr");
    return testing::runCommand("XDG_CONFIG_HOME='" + folder.file("config") + "' '" + PALATIX_CLI + "' calc " + args,
                               out, err);
  }
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  testing::ScratchFolder folder;
};

// Lines each calculator must print (among its others), with "\t" between the
// control number and its text or property.
TEST_F(CliCalcTest, EachCalculatorPrintsWhatItsDialogShows) {
  struct Case {
    std::string args;
    std::vector<std::string> expected;
  } cases[] = {
      {"desirable-weight",
       {"160\t5'8\"   or   172 cm.", "162\tChecked=1", "167\t148 - 180 lbs.    or    67 - 81 kg.", "257\tChecked=1"}},
      {"bmi BMI/Weight=150 BMI/Height=64 BMI/Sex=0 BMI/Mortality=3",
       {"138\tLabelText=Avg.,Obese,You", "138\tColorData=1,8,4", "138\tDrawMode=3", "163\tChecked=1", "173\t25.75",
        "225\tText=Diabetes", "226\t116", "227\t192"}},
      {"heart-rate",
       {"168\t40", "1000\t117 - 152", "229\t19 - 25", "227\t132", "226\tFloodPercent=73", "226\tFloodColor=#00ff00"}},
      {"cholesterol",
       {"1015\t207", "1011\tBORDERLINE HIGH", "1017\t44", "1013\tBORDERLINE LOW", "1019\tAverage",
        "1000\tLabelText=Bot,Mid,Top,You", "1000\tGraphData=185,207,231,207", "1002\tColorData=12,8,2,1",
        "1004\tText=40 - 49"}},
      {"pyramid",
       {"1002\tFloodColor=#ffffff", "1002\tFloodType=2", "1003\tFloodType=1", "1009\tFloodType=5",
        "1009\tFloodColor=#ffffff", "1010\tSelected=1", "1011\t2 - 3 servings", "1012\t0 servings"}},
      {"caloric-need", {"168\t40", "167\t180", "800\t2649", "1012\tSelected=0"}},
      {"expenditure CalExp/Current\\ Weight=150 CalExp/Duration=45",
       {"167\t150", "256\t68", "255\t411", "147\t7.8 times.", "261\tSelected=0"}},
      // Events in order: four pulse steps up from 22 and one age step down turn the gauge
      // red (26 beats at age 39, 86 %).
      {"heart-rate --event 225:up --event 225:up --event 225:up --event 225:up --event 169:down",
       {"228\t26", "227\t156", "168\t39", "226\tFloodPercent=86", "226\tFloodColor=#ff0000"}},
      {"cholesterol --event 163 --event 1004:0 --event 1005",
       {"163\tChecked=1", "1016\t141", "1012\tHIGH", "1000\tGraphData=152,172,192,207"}},
  };
  for (const Case& c : cases) {
    const Result r = run(c.args);
    EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
    const std::vector<std::string> got = lines(r.out);
    for (const std::string& line : c.expected)
      EXPECT_NE(std::find(got.begin(), got.end(), line), got.end()) << c.args << ": no line " << line;
    // Lines come by control number.
    std::vector<int> ids;
    for (const std::string& line : got) ids.push_back(std::stoi(line));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << c.args;
  }
}

TEST_F(CliCalcTest, PyramidCountsTheGivenDay) {
  const std::string day = folder.file("day.vx4");
  const std::string make =
      std::string("'") + PALATIX_CLI + "' menu --calories 1800 --seed 7 -o '" + day + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  const Result r = run("pyramid --day '" + day + "' --event 1010:5");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> got = lines(r.out);
  for (const char* line : {"1010\tSelected=5", "1011\t6 - 11 servings", "1009\tFloodColor=#0000ff"})
    EXPECT_NE(std::find(got.begin(), got.end(), line), got.end()) << line;
  // Some bread was counted, so the bread rows are not empty.
  EXPECT_EQ(std::find(got.begin(), got.end(), "1006\tFloodPercent=0"), got.end());
}

// The settings file is neither read nor written, whatever the events do.
TEST_F(CliCalcTest, SettingsStayInMemory) {
  const std::string ini = folder.file("config/palatix/palatix.ini");
  { std::ofstream(ini) << "[BMI]\nWeight=100\n"; }
  const Result r = run("bmi --event 154:up --event 1");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> got = lines(r.out);
  EXPECT_NE(std::find(got.begin(), got.end(), "167\t230"), got.end());  // the default 225, not 100
  EXPECT_EQ(readText(ini), "[BMI]\nWeight=100\n");
}

TEST_F(CliCalcTest, BadNamesSettingsAndEventsAreNamed) {
  struct Case {
    std::string args;
    std::string named;
  } cases[] = {
      {"", "no calculator"},
      {"bmx", "'bmx'"},
      {"bmi BMI/Colour=3", "'BMI/Colour'"},
      {"bmi Weight=150", "'Weight=150'"},
      {"bmi --event 999", "'999'"},
      {"bmi --event 154", "'154'"},  // a spin needs :up or :down
      {"bmi --event 154:sideways", "'154:sideways'"},
      {"bmi --event 225:6", "'225:6'"},    // six causes: 0..5
      {"bmi --event 162:up", "'162:up'"},  // a radio is pressed
      {"bmi --event x1", "'x1'"},
      {"bmi --event", "--event"},
      {"bmi --day d.vx4", "--day"},
      {"bmi --colour", "'--colour'"},
      {"pyramid --day '" + std::string("/nonexistent/d.vx4") + "'", "/nonexistent/d.vx4"},
  };
  for (const Case& c : cases) {
    const Result r = run(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
  const Result help = run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: palatix-cli calc NAME"), std::string::npos);
}

}  // namespace
}  // namespace px
