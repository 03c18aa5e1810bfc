// palatix-cli suggest, run as a separate program on a day written here, with its
// settings folder in a scratch folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "domain/analysis/intake_preference.h"
#include "domain/analysis/requirements.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/analysis/food_suggestions.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_db.h"
#include "domain/core/scratch_folder.h"
#include "program_run.h"
#include "domain/files/settings_store.h"

namespace px {
namespace {

using testing::ScratchFolder;

using testing::readText;

// Runs the suggest command as a child process and compares what it prints with a ranking computed
// in this process. A test first writes its inputs (day file, settings, personal foods) into a
// scratch folder, then calls cli(), which returns the exit status and both output texts. Expected
// rows come from rankFoodSuggestions on the same day and ranges, so the tests check how the
// program joins files, settings and output, while a few literal lines fix the figures themselves.
// split cuts the output into lines and a line into its tab-separated fields.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  // getline gives no empty part after a final separator, so "a\nb\n" yields two parts and the line
  // counts below are exact.
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

class CliSuggestTest : public ::testing::Test {
 protected:
  using Run = testing::ProgramRun;
  Run cli(const std::string& args) {
    // The cd lets relative names such as day.vx4 resolve in the scratch folder; HOME and
    // XDG_CONFIG_HOME keep the user's own settings out. args stays unquoted, so the shell splits
    // it into separate arguments.
    return testing::runCommand("cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" + configHome() +
                                   "' '" PALATIX_CLI "' suggest " + args,
                               outputs.file("out"), outputs.file("err"));
  }
  std::string configHome() const { return dir.file("config"); }
  std::string settingsPath() const { return configHome() + "/palatix/palatix.ini"; }
  void storeSettings(const std::string& text) {
    // The folder must exist first, since ofstream does not create it. The temporary stream closes
    // at the end of its statement, so the file is complete before the program starts.
    std::filesystem::create_directories(configHome() + "/palatix");
    std::ofstream(settingsPath(), std::ios::binary) << text;
  }
  void saveDay(const CDay& day) { ASSERT_TRUE(saveDayFile(dir.file("day.vx4"), day).ok()); }

  ScratchFolder dir;
  // Kept apart from dir, so the captured output never appears in the folder the program works in.
  ScratchFolder outputs;
};

// One cup of milk (244 g) and two large eggs of 50 g each; neither has any vitamin C.
CDay breakfastDay() {
  CDay day;
  day.meal(0).add(0, 244);   // milk
  day.meal(0).add(46, 100);  // eggs
  return day;
}

TEST_F(CliSuggestTest, ListsTheRankingOfTheStoredProfileAndRangesAsTabSeparatedLines) {
  // A stored preference: vitamin C from 90 mg; every other nutrient from 0, so the
  // only gap is vitamin C; Energy up to 2000 Calories.
  std::string nip = "[NIP]\n";
  for (int i = 1; i < kNutrientCount; ++i) {
    nip += "F" + std::to_string(i) + "=" + (i == kVitaminC ? "90" : "0") + "\n";
    nip += "T" + std::to_string(i) + "=" + (i == kEnergy ? "2000" : "9999") + "\n";
  }
  storeSettings("[Caloric Need]\nAge=30\nIdeal Weight=150\nActivity=3\nSex=1\n" + nip);
  std::ofstream(dir.file("userfood.txt")) << "\"Acerola\tjuice\",100,20,0,5,0,0,0,0,0,0,0,0,900\n";
  const CDay day = breakfastDay();
  saveDay(day);

  const Run run = cli("day.vx4 --top 5");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  // The same ranking in this process, from the same file and settings.
  const auto db = PersonalFoodDatabase::open(dir.file("userfood.txt"));
  ASSERT_TRUE(db);
  // The source works on db's raw pointer; db is declared first and so outlives it.
  const DatabaseFoodSource source(db.get());
  const IntakeRanges ranges = StoredIntakePreferences(SettingsStore(settingsPath()));
  const SuggestionList expected =
      rankFoodSuggestions({dayTotals(source, day), ranges.from, ranges.to}, TableAndPersonalFoods(source), 5);
  // The loop below indexes the expected list by printed line, so both sizes are settled first.
  ASSERT_EQ(expected.suggestions.size(), 5u);

  const auto lines = split(run.out, '\n');
  ASSERT_EQ(lines.size(), 5u) << run.out;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const FoodSuggestion& s = expected.suggestions[k];
    const auto fields = split(lines[k], '\t');
    ASSERT_EQ(fields.size(), 6u) << lines[k];
    EXPECT_EQ(fields[0], std::to_string(k + 1));
    EXPECT_EQ(fields[1], std::to_string(s.id));
    const std::string nameText = foodNameText(builtInFoodsOnly(), s.id);
    // Food 643, the first id after the built-in 0..642, is unknown to builtInFoodsOnly(); its name
    // is checked in the literal line at the end.
    if (s.id != 643) {
      EXPECT_EQ(fields[2], nameText.substr(nameText.find(';') + 1));
    }
    EXPECT_EQ(fields[3], std::to_string(s.grams));
    EXPECT_EQ(fields[4], suggestionScoreText(s.score));
    EXPECT_EQ(fields[5], suggestionExplanation(s));
    EXPECT_EQ(fields[5].rfind("Vit C +", 0), 0u) << lines[k];
  }
  // The personal food: 900 mg fills the whole gap of 90 mg; its 20 Calories count
  // as 50; the tab in its name is a blank.
  const auto acerola =
      std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return split(line, '\t')[1] == "643"; });
  ASSERT_NE(acerola, lines.end()) << run.out;
  // Cutting at the first tab drops the rank, which this check leaves open.
  EXPECT_EQ(acerola->substr(acerola->find('\t')), "\t643\tAcerola juice\t100\t200.0\tVit C +90 mg");
}

TEST_F(CliSuggestTest, WithoutAStoredPreferenceTheProposedRangesAreUsedAndNothingIsWritten) {
  saveDay(breakfastDay());
  const Run run = cli("day.vx4 --top 3");
  ASSERT_EQ(run.status, 0) << run.err;
  // No profile is stored either, so these arguments have to match the ones the program falls back
  // on.
  const IntakeRanges ranges = RdaRanges(ComputeRequirements(40, 180, 5, kConditionMale));
  const SuggestionList expected =
      rankFoodSuggestions({dayTotals(builtInFoodsOnly(), breakfastDay()), ranges.from, ranges.to},
                          TableAndPersonalFoods(builtInFoodsOnly()), 3);
  // The eggs' cholesterol sits just below far above its range: foods that add to it
  // are left out, and standard error says so.
  ASSERT_GT(expected.leftOutBy[kCholesterol], 0);
  EXPECT_EQ(run.err,
            "palatix-cli suggest: no intake preference stored; using the ranges derived from the requirements\n"
            "palatix-cli suggest: " +
                limitLeftOutText(expected) + "\n");
  const auto lines = split(run.out, '\n');
  ASSERT_EQ(lines.size(), 3u) << run.out;
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(split(lines[k], '\t')[1], std::to_string(expected.suggestions[k].id));
  // Falling back on proposed ranges must not create the settings file.
  EXPECT_FALSE(std::filesystem::exists(settingsPath()));
}

TEST_F(CliSuggestTest, AFullDayListsNothingAndSaysWhy) {
  storeSettings("[NIP]\nF1=100\nT1=300\n");
  saveDay(breakfastDay());  // 149 + 154 Calories: past 300
  const Run run = cli("day.vx4");
  // An empty list is a valid answer, so the status stays 0 and the reason goes to standard error.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "palatix-cli suggest: The day's Energy has reached its preferred upper end of 300 Calories, so no "
            "food fits.\n");
}

TEST_F(CliSuggestTest, BadArgumentsAndUnreadableFilesGiveOneLineAndStatus2) {
  // With a valid day.vx4 in place, the option cases fail because of their arguments and not for
  // want of a file.
  saveDay(breakfastDay());
  std::ofstream(dir.file("junk.vx4"), std::ios::binary) << "not a day";
  for (const std::string args : {"", "--top 0 day.vx4", "--top 100001 day.vx4", "--top x day.vx4", "day.vx4 --top",
                                 "--bogus day.vx4", "day.vx4 day.vx4", "missing.vx4", "junk.vx4"}) {
    const Run run = cli(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.out, "") << args;
    // Counting line feeds also requires that the single message is ended by one.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
  }
}

}  // namespace
}  // namespace px
