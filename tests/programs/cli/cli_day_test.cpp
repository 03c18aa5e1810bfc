// palatix-cli day and requirements, run as a separate program on documents written
// here, with its settings folder in a scratch folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "domain/analysis/requirements.h"
#include "domain/day/day.h"
#include "domain/analysis/day_analysis.h"
#include "domain/day/day_csv.h"
#include "domain/day/document_file.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_db.h"
#include "domain/core/scratch_folder.h"
#include "program_run.h"
#include "domain/core/special_files.h"

namespace px {
namespace {

using testing::ScratchFolder;

using CliRun = testing::ProgramRun;
using testing::readText;

// Checks the day and requirements commands by running the built program on files written in a
// scratch folder and comparing its output with values the test computes through the same domain
// library. A test first stores a day, and where needed settings or personal foods, then calls cli,
// then takes the captured text apart into lines and words. The personal food database is shared by
// the whole test process, so tests that need it install it for the calculation and remove it
// again. Rejected arguments must give status 2, nothing on standard output and one line of error.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits at runs of white space, so column padding of any width disappears and no word is empty. A
// cell that contains blanks comes back as several words.
std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

class CliTest : public ::testing::Test {
 protected:
  // Runs palatix-cli in the scratch folder with HOME and XDG_CONFIG_HOME inside it.
  CliRun cli(const std::string& args) {
    return testing::runCommand("cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" + configHome() +
                                   "' '" PALATIX_CLI "' " + args,
                               outPath, errPath);
  }
  std::string configHome() const { return dir.file("config"); }
  std::string settingsPath() const { return configHome() + "/palatix/palatix.ini"; }
  void storeSettings(const std::string& text) {
    std::filesystem::create_directories(configHome() + "/palatix");
    std::ofstream(settingsPath(), std::ios::binary) << text;
  }
  std::string saveDay(const CDay& day) {
    const std::string path = dir.file("day.vx4");
    EXPECT_TRUE(saveDayFile(path, day).ok());
    return path;
  }

  ScratchFolder dir;
  ScratchFolder outputs;
  std::string outPath = outputs.file("out.txt");
  std::string errPath = outputs.file("err.txt");
};

// Covers the uneven cases: meals 1, 3 and 4 stay empty, and one entry in meal 5 weighs 0 g.
CDay sampleDay() {
  CDay day;
  day.meal(0).add(0, 244);
  day.meal(0).add(46, 100);
  day.meal(2).add(335, 52);
  day.meal(5).add(642, 0);
  day.meal(5).add(593, 26);
  return day;
}

// Builds one expected row. Element 0, the weight, is a whole number and the others go through
// csvAmountText: breakfast has 244 + 100 = 344 g and 149.816 + 154.4 = 304.216 Calories, giving
// "BREAKFAST,344,304.22,".
std::string csvLine(const std::string& label, const ExactNutrients& v) {
  std::string line = label + "," + std::to_string(v[0].roundedWhole());
  for (int i = 1; i < kNutrientCount; ++i) line += "," + csvAmountText(v[i]);
  return line;
}

TEST_F(CliTest, CsvListsTheTotalsOfEachMealAndTheDayIncludingPersonalFoods) {
  std::ofstream(dir.file("userfood.txt")) << "\"Porridge\",250,180,6,30,3\n";
  CDay day = sampleDay();
  day.meal(1).add(643, 125);  // the personal food
  const std::string path = saveDay(day);
  const CliRun run = cli("day day.vx4 --csv");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  const auto db = PersonalFoodDatabase::open(dir.file("userfood.txt"));
  ASSERT_TRUE(db);
  const DatabaseFoodSource source(db.get());
  std::string expected = "row";
  for (int i = 0; i < kNutrientCount; ++i) expected += "," + std::string(nutrientLongName(i));
  expected += "\n";
  for (int m = 0; m < kMealCount; ++m)
    expected += csvLine(std::string(mealName(m)), mealTotals(source, day.meal(m))) + "\n";
  expected += csvLine("TOTAL FOR DAY", dayTotals(source, day)) + "\n";
  const ExactNutrients porridge = foodAmounts(source, 643, 125);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(porridge[kEnergy], ExactAmount::fromWhole(90));  // the personal food counted: 180 Cal per 250 g
  EXPECT_NE(run.out.find("SNACK - Morning,125,90.00,"), std::string::npos);
  // Amounts with two decimals: the breakfast's cup of milk and 100 g of egg (46)
  // have 149.816 + 154.4 Calories.
  EXPECT_NE(run.out.find("BREAKFAST,344,304.22,"), std::string::npos) << run.out;
}

TEST_F(CliTest, EntriesWriteTheDayAsTheExportDoes) {
  std::ofstream(dir.file("userfood.txt")) << "\"Porridge, oat\",250,180,6,30,3\n";
  CDay day = sampleDay();
  day.meal(1).add(643, 125);
  day.meal(5).add(650, 10);  // removed from the file
  saveDay(day);
  const CliRun run = cli("day day.vx4 --entries");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  const auto db = PersonalFoodDatabase::open(dir.file("userfood.txt"));
  ASSERT_TRUE(db);
  const DatabaseFoodSource source(db.get());
  const std::string expected = dayEntriesCsv(source, day);
  EXPECT_EQ(run.out, expected);
  EXPECT_NE(run.out.find("SNACK - Morning,643,\"Porridge, oat\",125,0.50,125,90.00,"), std::string::npos);

  EXPECT_EQ(cli("day day.vx4 --csv --entries").status, 2);
}

TEST_F(CliTest, TableMeasuresTheDayAgainstTheStoredProfileAndPreferences) {
  storeSettings("[Caloric Need]\nAge=30\nIdeal Weight=150\nActivity=3\nSex=0\n[NIP]\nF1=100\nT1=200\nF22=0\nT22=1\n");
  const CDay day = sampleDay();
  saveDay(day);
  const CliRun run = cli("day day.vx4");
  ASSERT_EQ(run.status, 0) << run.err;
  const ExactNutrients total = dayTotals(builtInFoodsOnly(), day);
  const NutrientVector req = ComputeRequirements(30, 150, 3, kConditionMale);
  ASSERT_EQ(req[kEnergy], 2016);

  const auto lines = linesOf(run.out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Profile: age 30, ideal weight 150 lb, activity 3, Male"),
            lines.end());
  // The analysis rows: name, unit, day, requirement, percent, range, class.
  auto analysisRow = [&](const std::string& name) {
    for (const std::string& line : lines) {
      const auto words = wordsOf(line);
      if (words.size() >= 8 && words[0] == name && words[4].back() == '%') return words;
    }
    return std::vector<std::string>{};
  };
  const auto energy = analysisRow("Energy");
  ASSERT_EQ(energy.size(), 10u) << run.out;
  EXPECT_EQ(energy[2], nutrientAmountText(kEnergy, total[kEnergy]));
  EXPECT_EQ(energy[3], "2016");
  EXPECT_EQ(energy[4], std::to_string(total[kEnergy].steps() * 100 / (2016 * ExactAmount::kScale)) + "%");
  EXPECT_EQ(energy[5] + energy[6] + energy[7], "100-200");
  EXPECT_EQ(energy[8] + " " + energy[9], "far above");  // 604 Calories is far above 200
  // Iron against a range of 0 to 1 mg: the class ends the row.
  const auto iron = analysisRow("Iron");
  ASSERT_GE(iron.size(), 8u) << run.out;
  EXPECT_EQ(iron[5] + iron[6] + iron[7], "0-1");
  NutrientVector from, to;
  to[kIron] = 1;
  const char* const classNames[] = {"below", "preferred", "above", "far above"};
  std::string ironClass;
  for (std::size_t w = 8; w < iron.size(); ++w) ironClass += (w > 8 ? " " : "") + iron[w];
  EXPECT_EQ(ironClass, classNames[static_cast<int>(intakeClass(total, from, to, kIron))]);

  // The day's calorie split is the last cell of the split rows.
  const std::string fatCell =
      std::to_string(fatPercent(total)) + "% / " + nutrientAmountText(kEnergy, caloriesFromFat(total));
  bool foundFat = false;
  for (const std::string& line : lines) {
    if (line.rfind("Fat % / Cal", 0) == 0) {
      foundFat = true;
      EXPECT_EQ(line.substr(line.size() - fatCell.size()), fatCell);
    }
  }
  EXPECT_TRUE(foundFat) << run.out;
}

TEST_F(CliTest, TableUsesTheDefaultsWhenNothingIsStoredAndWritesNoSettings) {
  saveDay(sampleDay());
  const CliRun run = cli("day day.vx4");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Profile: age 40, ideal weight 180 lb, activity 5, Male (defaults, none stored)"),
            std::string::npos);
  bool found = false;
  for (const std::string& line : linesOf(run.out)) {
    const auto words = wordsOf(line);
    if (words.size() >= 8 && words[0] == "Energy" && words[4].back() == '%') {
      found = true;
      EXPECT_EQ(words[3], "2649");
      EXPECT_EQ(words[5] + words[6] + words[7], "1-9999");
    }
  }
  EXPECT_TRUE(found) << run.out;
  // This test never calls storeSettings, so a file found here could only come from the program.
  EXPECT_FALSE(std::filesystem::exists(settingsPath()));
}

// Foods with and without a measured vitamin D: whole milk (1.3 mcg per 100 g), raw
// egg (2.0), raw carrot (0.0, measured) and tuna salad (never measured).
CDay vitaminDDay() {
  CDay day;
  day.meal(0).add(0, 244);    // milk: 3.172 mcg
  day.meal(0).add(45, 50);    // egg: 1.0 mcg
  day.meal(2).add(210, 205);  // tuna salad: no data
  day.meal(3).add(519, 61);   // carrot: 0
  day.meal(4).add(0, 122);    // milk again: 1.586 mcg
  return day;
}

std::vector<std::string> csvFieldsOf(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ',')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

TEST_F(CliTest, AllListsEveryNutrientWithRequirementAndMeasuredShare) {
  saveDay(vitaminDDay());
  const CliRun run = cli("day day.vx4 --all");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = linesOf(run.out);
  auto rowOf = [&](const std::string& name) {
    for (std::size_t k = lines.size(); k-- > 0;)
      if (lines[k].rfind(name + " ", 0) == 0) return wordsOf(lines[k]);
    return std::vector<std::string>();
  };
  // 5.758 mcg against 15; 477 of the 682 g have a measured vitamin D.
  EXPECT_EQ(rowOf("Vit D"), (std::vector<std::string>{"Vit", "D", "mcg", "5.8", "15", "38%", "69", "%"}));
  // Sugars: no requirement; the tuna salad has none measured.
  EXPECT_EQ(rowOf("Sugars"), (std::vector<std::string>{"Sugars", "g", "22", "-", "-", "69", "%"}));
  // Selenium measured in every food: 100 %.
  const auto selenium = rowOf("Selenium");
  ASSERT_EQ(selenium.size(), 7u) << run.out;
  EXPECT_EQ(selenium[3], "55");
  EXPECT_EQ(selenium[5], "100");
  // Every one of the 45 nutrients is there once in the full table.
  for (int i = 1; i < kAllNutrientCount; ++i) EXPECT_FALSE(rowOf(std::string(nutrientLongName(i))).empty()) << i;

  // A day of tuna salad alone has no vitamin D data at all.
  CDay tuna;
  tuna.meal(0).add(210, 205);
  saveDay(tuna);
  const std::vector<std::string> tunaLines = linesOf(cli("day day.vx4 --all").out);
  ASSERT_FALSE(tunaLines.empty());
  EXPECT_EQ(wordsOf(tunaLines[tunaLines.size() - 2]),
            (std::vector<std::string>{"Vit", "D", "mcg", "no", "data", "15", "-", "no", "data"}));
  // Nor has it a measured vitamin E: the totals table shows no data for its meal and
  // the day (an empty meal is 0), and the day is rated against nothing.
  std::vector<std::vector<std::string>> vitaminE;
  for (const std::string& line : linesOf(cli("day day.vx4").out))
    if (line.rfind("Vit E ", 0) == 0) vitaminE.push_back(wordsOf(line));
  ASSERT_EQ(vitaminE.size(), 2u);
  EXPECT_EQ(vitaminE[0],
            (std::vector<std::string>{"Vit", "E", "mg", "no", "data", "0", "0", "0", "0", "0", "no", "data"}));
  EXPECT_EQ(vitaminE[1], (std::vector<std::string>{"Vit", "E", "mg", "no", "data", "10", "-", "1", "-", "9999", "-"}));
}

TEST_F(CliTest, CsvAllAddsTheFurtherColumnsAndAMeasuredRow) {
  saveDay(vitaminDDay());
  const CliRun run = cli("day day.vx4 --csv --all");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 9u) << run.out;  // header, six meals, the day, MEASURED %
  const auto header = csvFieldsOf(lines[0]);
  ASSERT_EQ(header.size(), 47u);
  EXPECT_EQ(header[28], "Alcohol");
  EXPECT_EQ(header[29], "Water");
  EXPECT_EQ(header[45], "Vit D");
  EXPECT_EQ(header[46], "Vit K");
  const auto lunch = csvFieldsOf(lines[3]);
  EXPECT_EQ(lunch[0], "LUNCH");
  EXPECT_EQ(lunch[45], "");       // the tuna salad's vitamin D: no data, not 0
  EXPECT_EQ(lunch[30], "");       // nor its sugars
  EXPECT_EQ(lunch[32], "84.46");  // its selenium: 41.2 mcg x 2.05
  const auto dayRow = csvFieldsOf(lines[7]);
  EXPECT_EQ(dayRow[0], "TOTAL FOR DAY");
  EXPECT_EQ(dayRow[1], "682");
  EXPECT_EQ(dayRow[45], "5.76");
  const auto measured = csvFieldsOf(lines[8]);
  EXPECT_EQ(measured[0], "MEASURED %");
  EXPECT_EQ(measured.size(), 47u);
  EXPECT_EQ(measured[1], "100");
  EXPECT_EQ(measured[45], "69");
  EXPECT_EQ(measured[32], "100");
  // Without --all the 28 alone, as before.
  EXPECT_EQ(csvFieldsOf(linesOf(cli("day day.vx4 --csv").out)[0]).size(), 29u);
}

TEST_F(CliTest, SourcesRankTheFoodsThatGaveTheMost) {
  saveDay(vitaminDDay());
  CliRun run = cli("day day.vx4 --sources 'Vit D'");
  ASSERT_EQ(run.status, 0) << run.err;
  // Milk twice, 4.758 mcg together; the egg 1.0 mcg; the carrot gave nothing and
  // the tuna salad has no data.
  EXPECT_EQ(run.out, "Milk [1 cup]\t4.8 mcg\t83 %\nEgg, whole, raw [1 large]\t1.0 mcg\t17 %\n");
  run = cli("day day.vx4 --sources 44 --top 1");
  EXPECT_EQ(run.out, "Milk [1 cup]\t4.8 mcg\t83 %\n");
  run = cli("day day.vx4 --sources selenium --top 2");
  EXPECT_EQ(linesOf(run.out).size(), 2u);
  EXPECT_EQ(run.out.rfind("Tuna salad [1 cup]\t84 mcg\t", 0), 0u) << run.out;
  for (const char* bad : {"--sources Bogus", "--sources", "--top 2", "--sources 'Vit D' --top x",
                          "--sources 'Vit D' --csv", "--sources 0"}) {
    run = cli(std::string("day day.vx4 ") + bad);
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_EQ(run.out, "") << bad;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << bad << ": " << run.err;
  }
}

TEST_F(CliTest, DayRejectsBadArgumentsAndUnreadableFilesWithOneLine) {
  std::ofstream(dir.file("junk.vx4"), std::ios::binary) << "not a day at all";
  const std::string missing = dir.file("none.vx4");
  // A FIFO is refused at once instead of waited on.
  const std::string fifo = dir.file("fifo.vx4");
  ASSERT_TRUE(testing::makeFifo(fifo));
  const std::string folder = dir.file("days.vx4");
  std::filesystem::create_directory(folder);
  const std::string damaged = "unexpected file format: damaged, or not a saved day (.vx4)";
  struct Case {
    std::string args;
    std::string err;  // exact text, or empty to check only that it is one line
  } cases[] = {
      {"day '" + missing + "'", "palatix-cli: " + missing + ": no such file\n"},
      {"day junk.vx4", "palatix-cli: junk.vx4: " + damaged + "\n"},
      {"day '" + fifo + "'", "palatix-cli: " + fifo + ": is a pipe, not a regular file\n"},
      {"day '" + folder + "'", "palatix-cli: " + folder + ": is a folder, not a regular file\n"},
      // Every command that reads a saved day says it the same way.
      {"suggest junk.vx4", "palatix-cli: junk.vx4: " + damaged + "\n"},
      {"suggest days.vx4", "palatix-cli: days.vx4: is a folder, not a regular file\n"},
      {"calc pyramid --day junk.vx4", "palatix-cli: junk.vx4: " + damaged + "\n"},
      {"calc pyramid --day days.vx4", "palatix-cli: days.vx4: is a folder, not a regular file\n"},
      {"recipe days.vx4 --meal 1 --name Soup --servings 2", "palatix-cli: days.vx4: is a folder, not a regular file\n"},
      {"recipe junk.vx4 --meal 1 --name Soup --servings 2", "palatix-cli: junk.vx4: " + damaged + "\n"},
      {"menu -o days.vx4", "palatix-cli: days.vx4: cannot be written: it is a folder, not a regular file\n"},
      {"add days.vx4 --meal 1 --food 0 --amount 100", "palatix-cli: days.vx4: is a folder, not a regular file\n"},
      {"add junk.vx4 --meal 1 --food 0 --amount 100", "palatix-cli: junk.vx4: " + damaged + "\n"},
      {"day", ""},
      {"day --bogus day.vx4", ""},
      {"day a.vx4 b.vx4", ""},
  };
  for (const Case& c : cases) {
    const CliRun run = cli(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    if (!c.err.empty()) {
      EXPECT_EQ(run.err, c.err) << c.args;
    }
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": " << run.err;
  }
}

// The profile's weight in the user's units: under metric units in kilograms first,
// as typed where the profile keeps them typed; under US units as before.
TEST_F(CliTest, DayAndRequirementsShowTheProfileWeightInTheUsersUnits) {
  saveDay(sampleDay());
  const struct {
    const char* units;
    int pounds;
    const char* typed;
    const char* day;
    const char* requirements;
  } cases[] = {
      {"US", 176, "80 kg", "ideal weight 176 lb,", "ideal weight 176 lb (80 kg),"},
      {"metric", 176, "80 kg", "ideal weight 80 kg,", "ideal weight 80 kg (176 lb),"},
      {"metric", 160, "159.6 lb", "ideal weight 72.4 kg,", "ideal weight 72.4 kg (160 lb),"},
      {"metric", 159, "", "ideal weight 72.1 kg,", "ideal weight 72.1 kg (159 lb),"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.units) + " " + c.typed);
    const std::string pounds = std::to_string(c.pounds);
    storeSettings(std::string("[Options]\nUnits=") + c.units + "\n[Caloric Need]\nAge=40\nWeight=" + pounds +
                  "\nIdeal Weight=" + pounds + "\nActivity=5\nSex=0\nWeight as typed=" + c.typed + "\n");
    const CliRun day = cli("day day.vx4");
    ASSERT_EQ(day.status, 0) << day.err;
    EXPECT_NE(day.out.find(std::string("Profile: age 40, ") + c.day + " activity 5"), std::string::npos) << day.out;
    const CliRun requirements = cli("requirements");
    ASSERT_EQ(requirements.status, 0) << requirements.err;
    EXPECT_NE(requirements.out.find(std::string("Profile: age 40, ") + c.requirements + " activity 5"),
              std::string::npos)
        << requirements.out;
  }
}

TEST_F(CliTest, RequirementsOfGivenAndStoredProfiles) {
  auto energyOf = [](const std::string& out) {
    for (const std::string& line : linesOf(out)) {
      const auto words = wordsOf(line);
      if (words.size() == 4 && words[0] == "1" && words[1] == "Energy") return words[2];
    }
    return std::string("?");
  };
  CliRun run = cli("requirements");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(energyOf(run.out), "2649");
  EXPECT_NE(run.out.find("Profile: age 40, ideal weight 180 lb (81 kg), activity 5, Male"), std::string::npos);
  // A profile weight typed in kilograms shows them as typed, not those of its pounds.
  storeSettings("[Caloric Need]\nAge=40\nWeight=176\nIdeal Weight=176\nActivity=5\nWeight as typed=80 kg\n");
  run = cli("requirements");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("ideal weight 176 lb (80 kg)"), std::string::npos) << run.out;
  std::filesystem::remove(settingsPath());

  run = cli("requirements --age 30 --weight 150 --activity 3");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(energyOf(run.out), "2016");
  // Every element of the vector, in catalogue order.
  const NutrientVector r = ComputeRequirements(30, 150, 3, kConditionMale);
  int rows = 0;
  for (const std::string& line : linesOf(run.out)) {
    if (line.rfind("Profile:", 0) == 0) continue;
    ASSERT_LT(rows, kNutrientCount) << line;
    // Index, name, value, unit.
    EXPECT_EQ(wordsOf(line)[0], std::to_string(rows));
    const std::string name(nutrientLongName(rows));
    const std::size_t at = line.find(name);
    ASSERT_NE(at, std::string::npos) << line;
    const auto rest = wordsOf(line.substr(at + name.size()));
    ASSERT_GE(rest.size(), 2u) << line;
    EXPECT_EQ(rest[0], std::to_string(r[rows])) << line;
    EXPECT_EQ(rest[1], std::string(nutrientUnit(rows)).substr(0, rest[1].size())) << line;
    ++rows;
  }
  EXPECT_EQ(rows, kNutrientCount);

  // Options left out come from the stored profile.
  storeSettings("[Caloric Need]\nAge=22\nIdeal Weight=130\nActivity=2\nSex=2\n");
  EXPECT_EQ(energyOf(cli("requirements").out), "2005");
  EXPECT_EQ(energyOf(cli("requirements --condition 0").out), "1705");
}

TEST_F(CliTest, RequirementsRejectsBadArguments) {
  for (const char* args :
       {"requirements --age 19", "requirements --age x", "requirements --weight 301", "requirements --condition 5",
        "requirements --activity", "requirements --bogus 1", "requirements 40"}) {
    const CliRun run = cli(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.out, "") << args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
  }
}

TEST_F(CliTest, EachCommandDescribesItself) {
  for (const char* command : {"day", "requirements"}) {
    const CliRun run = cli(std::string(command) + " --help");
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_EQ(run.out.rfind(std::string("usage: palatix-cli ") + command, 0), 0u) << run.out;
  }
}

}  // namespace
}  // namespace px
