/*
 * Checks the weight planner's model from the day files it lists to the texts, redraw lists and
 * settings it gives back, along with the wildcard matching and maintenance formula it rests on.
 * The model tests write day files into a scratch folder, build a model over it, add days by name
 * and read the control texts. Expected totals are summed straight from food and gram pairs, so
 * reading a file is checked against a second route to the same sum. Behind the projected figures
 * is one rule: 3200 Calories below or above maintenance make one pound. An action returns the
 * controls to redraw, and an empty list means that it changed nothing.
 */
#include "models/weight_plan.h"
#include "models/plan_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "domain/files/folder_listing.h"
#include "domain/foods/food.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

namespace fs = std::filesystem;
using Model = WeightPlanModel;
using Entry = std::pair<FoodId, std::uint16_t>;  // food, grams

// Keeps a copy of each message, since a string_view does not own its characters, and answers OK at
// once so that no test waits for a user. Tests compare `texts` to prove both that a message came
// and that none did.
class RecordingMessenger : public Messenger {
 public:
  Answer show(std::string_view text, MessageIcon, AnswerSet) override {
    texts.emplace_back(text);
    return Answer::kOk;
  }
  std::vector<std::string> texts;
};

// The bytes of a saved day holding `entries` in breakfast and nothing else.
std::string dayFileBytes(const std::vector<Entry>& entries) {
  // The layout is that of an MFC archive: little-endian 16-bit words, a count before each meal's
  // entries, and a class tag before each entry. An empty day is six zero counts, 12 bytes.
  std::string out;
  auto word = [&out](unsigned v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  word(static_cast<unsigned>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The first object describes its class: the new-class tag 0xFFFF, schema 0, name length 5 and
    // the name. Later objects refer back to that class by 0x8001, the class flag with index 1.
    // Writing the description again would register a second class.
    if (i == 0) {
      word(0xFFFF);
      word(0);
      word(5);
      out += "CFood";
    } else {
      word(0x8001);
    }
    word(entries[i].first);
    word(entries[i].second);
  }
  // The five other meals still need their zero counts, as the reader expects a count for each of
  // six meals.
  for (int meal = 1; meal < 6; ++meal) word(0);
  return out;
}

// Adds the entries up without going through a file. The sums are exact amounts, so tests can
// compare them with == and need no tolerance.
ExactNutrients totalsOf(const std::vector<Entry>& entries) {
  ExactNutrients sum;
  for (auto [food, grams] : entries) sum.add(foodAmounts(builtInFoodsOnly(), food, grams));
  return sum;
}

// Entries of one food that make exactly `calories`, in steps of 100 Calories: the
// first food of the table of which a whole number of grams has exactly 100.
std::vector<Entry> milkFor(int calories) {
  for (FoodId food = 0; food < kBuiltInFoodCount; ++food) {
    for (std::uint16_t grams = 1; grams < 1000; ++grams) {
      // Only an exact match will do: a rounded 100 Calories would drift when 15 or 25 entries are
      // added, and averages such as 2000 would no longer come out whole. `calories` should be a
      // multiple of 100, because the division drops the rest: 1550 would give 15 entries.
      if (foodAmounts(builtInFoodsOnly(), food, grams)[kEnergy] == ExactAmount::fromWhole(100))
        return std::vector<Entry>(calories / 100, Entry{food, grams});
    }
  }
  // A fatal assertion cannot be used in a function that returns a value, so this marks the test as
  // failed and lets it go on with an empty day.
  ADD_FAILURE() << "no amount of any food gives 100 Calories";
  return {};
}

// A working folder with a settings file, removed after the test.
class WeightPlanTest : public ::testing::Test {
 protected:
  // Only the path of the settings file is set here. The file does not exist until a test writes it
  // or the model saves, which lets a test tell defaults from stored values.
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    dir_ = folder_.path();
    settingsPath_ = folder_.file("palatix.ini");
  }

  // Binary mode keeps the bytes as given on every platform. The stream is a temporary, so the file
  // is closed and complete when the statement ends.
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  void writeDay(const std::string& name, const std::vector<Entry>& entries) { writeFile(name, dayFileBytes(entries)); }
  std::string settingsText() const {
    std::ifstream in(settingsPath_, std::ios::binary);
    // A missing file gets a text of its own, so that a test can tell "never written" from "written
    // but empty".
    if (!in) return "<no file>";
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Selects the listed document `name` and adds it.
  static RefreshedControls add(Model& model, const std::string& name) {
    // The list is the one the model took when it was built, so a day file must exist by then to be
    // found here. Its contents are read later, when the day is added.
    const auto& files = model.files();
    const auto at = std::find(files.begin(), files.end(), name);
    EXPECT_NE(at, files.end()) << name;
    model.selectFile(static_cast<int>(at - files.begin()));
    return model.addToPlan();
  }
  // With no days in the plan the length shows 0 and the figures are blank. The gain or lose word
  // is left out on purpose: it keeps its last value when a plan is emptied.
  static void expectNoProjection(const Model& model) {
    EXPECT_EQ(model.controlText(Model::kPlanLengthText), "0");
    for (int control : {Model::kAverageIntakeText, Model::kAverageFatText, Model::kPerWeekText, Model::kPerMonthText,
                        Model::kPerQuarterText, Model::kProjectedWeightText})
      EXPECT_EQ(model.controlText(control), "") << control;
  }

  px::testing::ScratchFolder folder_;
  fs::path dir_;
  std::string settingsPath_;
  // The test framework builds a new fixture for each test, so the record starts empty and can be
  // compared as a whole.
  RecordingMessenger messenger_;
};

// Every text of the planner's dialog and printout is in the string table.
TEST(WeightPlanStrings, EveryIdHasAText) {
  using namespace expenditure_sid;
  // Each loop walks a run of consecutive ids from its first to its last name. An id added outside
  // these three runs is not checked until a loop is widened.
  for (int id = kPlannerTitle; id <= kDaysDot; ++id) EXPECT_FALSE(str(id).empty()) << id;
  for (int id = kGain; id <= kSelectPlanItem; ++id) EXPECT_FALSE(str(id).empty()) << id;
  for (int id = kPrintHeading; id <= kPrintDays; ++id) EXPECT_FALSE(str(id).empty()) << id;
  EXPECT_EQ(str(kDocumentPattern), "*.vx4");
}

// The cases fit weight × (10 + 0.8 × activity): 180 lb at level 5 is 180 × 14 = 2520, and 150 lb
// at level 4 is 150 × 13.2 = 1980.
TEST(MaintenanceCalories, ByWeightAndActivity) {
  struct Case {
    std::uint16_t weight, activity;
    std::int16_t calories;
  } cases[] = {{180, 5, 2520}, {100, 1, 1080}, {400, 10, 7200}, {150, 4, 1980}};
  for (const auto& c : cases) EXPECT_EQ(MaintenanceCalories(c.weight, c.activity), c.calories) << c.weight;
}

// A star may stand for nothing (".vx4") and must be able to run past an earlier match
// ("a.vx4.vx4"), while a question mark takes exactly one character. The pattern has to reach the
// end of the name, which rules out "monday.vx4.bak". As under DOS, "*.*" also takes a name without
// a dot.
TEST(FileNameMatches, WildcardsIgnoreCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"monday.vx4", "*.vx4", true}, {"MONDAY.VX4", "*.vx4", true},
      {".vx4", "*.vx4", true},       {"monday.vx4.bak", "*.vx4", false},
      {"monday.vx", "*.vx4", false}, {"a.vx4.vx4", "*.vx4", true},
      {"abc", "a?c", true},          {"ac", "a?c", false},
      {"no-dot", "*.*", true},
  };
  for (const auto& c : cases) EXPECT_EQ(fileNameMatches(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

// A folder whose name fits the pattern is not a document and stays off the list. A folder that
// does not exist gives an empty list, not an error.
TEST_F(WeightPlanTest, ListsTheFolderDocumentsSorted) {
  writeDay("tuesday.vx4", {});
  writeDay("Monday.VX4", {});
  writeDay("notes.txt", {});
  fs::create_directory(dir_ / "folder.vx4");
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
  EXPECT_EQ(model.files(), (std::vector<std::string>{"Monday.VX4", "tuesday.vx4"}));
  EXPECT_TRUE(matchingFiles((dir_ / "missing").string(), "*.vx4").empty());
}

// Values outside the bounds are moved to the nearest one: weight 100 to 400, activity 1 to 10,
// days 7 to 365. An empty file gives 180, 5 and 60. The third case also shows that section and key
// names are matched without regard to case.
TEST_F(WeightPlanTest, OpeningTakesDefaultsAndClampsStoredValues) {
  struct Case {
    const char* ini;
    int weight, activity, days;
  } cases[] = {
      {"", 180, 5, 60},
      {"[Weight Control Plan]\nCurrent Weight=50\nActivity Level=0\nDays=1\n", 100, 1, 7},
      {"[weight control plan]\ncurrent weight=500\nactivity level=11\ndays=400\n", 400, 10, 365},
      {"[Weight Control Plan]\nCurrent Weight=250\nActivity Level=3\nDays=90\n", 250, 3, 90},
  };
  for (const auto& c : cases) {
    // Opening the stream empties the file, so nothing of the previous case is left when the new
    // store is built.
    std::ofstream(settingsPath_, std::ios::binary) << c.ini;
    SettingsStore settings(settingsPath_);
    Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
    EXPECT_EQ(model.weight(), c.weight) << c.ini;
    EXPECT_EQ(model.activity(), c.activity) << c.ini;
    EXPECT_EQ(model.days(), c.days) << c.ini;
    EXPECT_EQ(model.controlText(Model::kWeightText), std::to_string(c.weight));
    EXPECT_EQ(model.controlText(Model::kActivityText), std::to_string(c.activity));
    EXPECT_EQ(model.controlText(Model::kDaysText), std::to_string(c.days));
    EXPECT_EQ(model.controlText(Model::kMaintenanceText),
              std::to_string(MaintenanceCalories(model.weight(), model.activity())));
    expectNoProjection(model);
    EXPECT_FALSE(model.printEnabled());
  }
}

// The average is (1500 + 2500) / 2 = 2000, which is 520 below maintenance. Over 30 days that is
// 15600 / 3200 = 4.875 lb, shown as 4.9; over 90 days 14.625, shown as 14. Figures below ten are
// rounded to one decimal, larger ones are cut to a whole number.
TEST_F(WeightPlanTest, TwoDaysOf1500And2500CaloriesAtMaintenance2520) {
  const auto light = milkFor(1500), heavy = milkFor(2500);
  writeDay("light.vx4", light);
  writeDay("heavy.vx4", heavy);
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());  // 180 lb, level 5: 2520 Calories
  ASSERT_EQ(model.controlText(Model::kMaintenanceText), "2520");

  const RefreshedControls first = add(model, "light.vx4");
  EXPECT_TRUE(model.printEnabled());
  // The print button is redrawn only when its state changes. The first day enables it; the second
  // finds it enabled and leaves it off the list.
  EXPECT_NE(std::find(first.begin(), first.end(), Model::kPrintButton), first.end());
  const RefreshedControls second = add(model, "heavy.vx4");
  EXPECT_EQ(std::find(second.begin(), second.end(), Model::kPrintButton), second.end());

  // Both days are summed before the one division, so that the result can be compared exactly with
  // the model's average.
  ExactNutrients expected = totalsOf(light);
  expected.add(totalsOf(heavy));
  expected = expected.dividedBy(2);
  EXPECT_EQ(model.planAverage(), expected);
  EXPECT_EQ(model.controlText(Model::kPlanLengthText), "2");
  EXPECT_EQ(model.controlText(Model::kAverageIntakeText), "2000");
  // The percentage is cut to a whole number by the integer division and held to 99, so it never
  // needs a third digit.
  EXPECT_EQ(model.controlText(Model::kAverageFatText),
            std::to_string(std::min<std::int64_t>(99, expected[kTotalFat].steps() * 930 / expected[kEnergy].steps())));
  EXPECT_EQ(model.difference(), 520);
  EXPECT_EQ(model.controlText(Model::kGainLoseText), "LOSE");
  // 520 × 7 / 3200.
  EXPECT_DOUBLE_EQ(model.perWeek(), 1.1375);
  EXPECT_EQ(model.controlText(Model::kPerWeekText), "1.1");
  EXPECT_EQ(model.controlText(Model::kPerMonthText), "4.9");
  EXPECT_EQ(model.controlText(Model::kPerQuarterText), "14");
  // 60 days at 520 Calories make 31200 / 3200 = 9.75 lb. The loss is cut to 9 before it is taken
  // off, so the text is 180 − 9 = 171 and not the 170 that cutting 170.25 would give.
  EXPECT_EQ(model.controlText(Model::kProjectedWeightText), "171");
  EXPECT_TRUE(messenger_.texts.empty());
}

// Under metric units the rates and the projected weight are in kilograms (the
// same 520 Calories a day as above); the current weight's kilograms come first,
// its pounds beside them.
TEST_F(WeightPlanTest, MetricUnitsProjectInKilograms) {
  // These are the days of the test above, so each figure can be set against its value in pounds.
  // The rates are converted before they are shortened for display: 14.625 lb gives 6.6 kg, while
  // the displayed 14 lb would give 6.4.
  writeDay("light.vx4", milkFor(1500));
  writeDay("heavy.vx4", milkFor(2500));
  std::ofstream(settingsPath_) << "[Options]\nUnits=metric\n";
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
  add(model, "light.vx4");
  add(model, "heavy.vx4");
  EXPECT_EQ(model.controlText(Model::kWeightText), "180");
  EXPECT_EQ(model.controlText(Model::kKilogramsText), "81.6");      // 81.65 kg, to one decimal
  EXPECT_DOUBLE_EQ(model.perWeek(), 1.1375);                        // pounds, as the printed plan takes them
  EXPECT_EQ(model.controlText(Model::kPerWeekText), "0.5");         // 0.516 kg
  EXPECT_EQ(model.controlText(Model::kPerMonthText), "2.2");        // 2.211 kg
  EXPECT_EQ(model.controlText(Model::kPerQuarterText), "6.6");      // 6.634 kg
  EXPECT_EQ(model.controlText(Model::kProjectedWeightText), "77");  // 171 lb: 77.56 kg
  using namespace expenditure_sid;
  const std::pair<int, const char*> units[] = {{kLbsPerWeek, "kg per week."},
                                               {kLbsPerMonth, "kg per month."},
                                               {kLbsPerQuarter, "kg per quarter."},
                                               {kLbsIn, "kg in"},
                                               {kDaysDot, "days."}};
  // Days read the same in both systems; the other four labels change with the units.
  for (auto [id, text] : units) EXPECT_EQ(model.unitText(id), text) << id;
  // The printed plan takes the figures as the window shows them.
  const PlanPrintout printed = planPrintoutOf(model);
  // The printout is built from the model, so its figures must give the same texts as the window's
  // controls.
  EXPECT_TRUE(printed.kilograms);
  EXPECT_EQ(printed.weightKilograms, "81.6");
  EXPECT_EQ(quantityText(printed.perWeek), model.controlText(Model::kPerWeekText));
  EXPECT_EQ(quantityText(printed.perQuarter), model.controlText(Model::kPerQuarterText));
  EXPECT_EQ(quantityText(printed.projectedWeight), model.controlText(Model::kProjectedWeightText));

  // This settings file is never created, so the second model takes the default units: labels
  // straight from the string table and an empty kilogram text.
  SettingsStore usSettings(folder_.file("us.ini"));
  Model us(usSettings, dir_.string(), messenger_, builtInFoodsOnly());
  for (int id : {kLbsPerWeek, kLbsPerMonth, kLbsPerQuarter, kLbsIn}) EXPECT_EQ(us.unitText(id), str(id)) << id;
  EXPECT_EQ(us.controlText(Model::kKilogramsText), "");
  const RefreshedControls usStepped = us.weightUp();
  // Under US units the kilogram text stays empty and need not be redrawn. Under metric units each
  // weight step must redraw it, or it would go on showing the old weight.
  EXPECT_EQ(std::find(usStepped.begin(), usStepped.end(), Model::kKilogramsText), usStepped.end());
  const RefreshedControls stepped = model.weightUp();  // 181 lb
  EXPECT_NE(std::find(stepped.begin(), stepped.end(), Model::kKilogramsText), stepped.end());
  EXPECT_EQ(model.controlText(Model::kKilogramsText), "82.1");
}

// A plan is a list of days and not a set: (1500 + 2400 + 2400) / 3 = 2100. Dropping the repeat
// would give 1950.
TEST_F(WeightPlanTest, TheSameDayTwiceCountsTwice) {
  writeDay("light.vx4", milkFor(1500));
  writeDay("heavy.vx4", milkFor(2400));
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
  add(model, "light.vx4");
  add(model, "heavy.vx4");
  add(model, "heavy.vx4");
  EXPECT_EQ(model.plan().size(), 3u);
  EXPECT_EQ(model.controlText(Model::kPlanLengthText), "3");
  EXPECT_EQ(model.controlText(Model::kAverageIntakeText), "2100");
}

// The difference is maintenance minus intake, 1080 − 2500 = −1420, so a negative value means a
// gain. The rates are shown without a sign; the word GAIN carries the direction. Over 60 days the
// gain is 26.625 lb, cut to 26 before it is added to 100.
TEST_F(WeightPlanTest, EatingAboveMaintenanceGains) {
  writeDay("feast.vx4", milkFor(2500));
  std::ofstream(settingsPath_) << "[Weight Control Plan]\nCurrent Weight=100\nActivity Level=1\n";
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());  // 1080 Calories a day
  add(model, "feast.vx4");
  EXPECT_EQ(model.difference(), -1420);
  EXPECT_TRUE(model.gaining());
  EXPECT_EQ(model.controlText(Model::kGainLoseText), "GAIN");
  EXPECT_EQ(model.controlText(Model::kPerWeekText), "3.1");          // 3.10625
  EXPECT_EQ(model.controlText(Model::kPerMonthText), "13");          // 13.3125
  EXPECT_EQ(model.controlText(Model::kPerQuarterText), "39");        // 39.9375
  EXPECT_EQ(model.controlText(Model::kProjectedWeightText), "126");  // 100 + 85200 / 3200
}

TEST_F(WeightPlanTest, RemovingTheLastEntryClearsTheProjection) {
  writeDay("light.vx4", milkFor(1500));
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
  // Both actions need a selection first. Without one they change nothing and so return no
  // controls.
  EXPECT_TRUE(model.removeFromPlan().empty());  // nothing selected
  EXPECT_TRUE(model.addToPlan().empty());       // nothing selected
  add(model, "light.vx4");
  model.selectEntry(0);
  // Removing the last day disables the print button, so the button is on the redraw list again, as
  // it was when the first day was added.
  const RefreshedControls shown = model.removeFromPlan();
  EXPECT_NE(std::find(shown.begin(), shown.end(), Model::kPrintButton), shown.end());
  EXPECT_TRUE(model.plan().empty());
  EXPECT_EQ(model.selectedEntry(), -1);
  EXPECT_FALSE(model.printEnabled());
  // Exact amounts cancel completely, so the sum is equal to a fresh one and keeps no rounding
  // residue.
  EXPECT_EQ(model.planSum(), ExactNutrients());
  expectNoProjection(model);
  EXPECT_EQ(model.controlText(Model::kGainLoseText), "LOSE");  // the word stays as it was
}

TEST_F(WeightPlanTest, RemovingTakesOffWhatTheDayAddedEvenIfItsFileChanged) {
  writeDay("a.vx4", milkFor(1500));
  writeDay("b.vx4", milkFor(2000));
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
  add(model, "a.vx4");
  add(model, "b.vx4");
  writeDay("a.vx4", milkFor(3000));
  model.selectEntry(0);
  model.removeFromPlan();
  ASSERT_EQ(model.plan().size(), 1u);
  EXPECT_EQ(model.plan()[0].name, "b.vx4");
  EXPECT_EQ(model.planSum(), totalsOf(milkFor(2000)));
  EXPECT_EQ(model.controlText(Model::kAverageIntakeText), "2000");
}

// A missing file still counts as a day, with an intake of 0, so the difference is the whole 2520.
// The damaged file has the right length and six counts; its one error is the tag 0x8001 where no
// class has been described yet.
TEST_F(WeightPlanTest, AMissingDayCountsAsNothingEatenAndADamagedOneIsRefused) {
  writeDay("gone.vx4", milkFor(1500));
  // A first entry that refers to a class never described.
  writeFile("damaged.vx4", std::string("\x01\x00\x01\x80\x00\x00\xF4\x00", 8) + std::string(10, '\0'));
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
  // Deleted after the model was built, so the name is still on its list and can be added.
  fs::remove(dir_ / "gone.vx4");
  add(model, "gone.vx4");
  EXPECT_EQ(model.planCount(), 1);
  EXPECT_EQ(model.controlText(Model::kAverageIntakeText), "0");
  EXPECT_EQ(model.difference(), 2520);
  EXPECT_TRUE(messenger_.texts.empty());

  // A refused day leaves the plan and its count as they were; the one trace is the message.
  EXPECT_TRUE(add(model, "damaged.vx4").empty());
  EXPECT_EQ(messenger_.texts, std::vector<std::string>{"Unexpected file format."});
  EXPECT_EQ(model.planCount(), 1);
  EXPECT_EQ(model.plan().size(), 1u);
}

TEST_F(WeightPlanTest, TheExampleDayFileOfThirtyNineBytes) {
  // "CFood" stands in a literal of its own because a hex escape runs on through every hex digit,
  // and C and F are two of them. The third meal's entries refer by 0x8001 to the class described
  // in the first meal, so class numbering runs through the whole file. 0x014F is food 335 and 0x34
  // is 52 grams.
  const char bytes[] =
      "\x01\x00\xFF\xFF\x00\x00\x05\x00"
      "CFood"
      "\x00\x00\xF4\x00"
      "\x00\x00"
      "\x02\x00\x01\x80\x4F\x01\x34\x00\x01\x80\x2E\x00\x32\x00"
      "\x00\x00\x00\x00\x00\x00";
  // The length is given because the bytes contain zeros, at which a plain C string would end, and
  // because the array has a closing zero that is not part of the file.
  writeFile("example.vx4", std::string(bytes, 39));
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
  // A double click selects and adds in one step. The folder holds a single document, so its index
  // is 0.
  model.doubleClickFile(0);
  EXPECT_EQ(model.planSum(), totalsOf({{0, 244}, {335, 52}, {46, 50}}));
  EXPECT_EQ(model.controlText(Model::kPlanLengthText), "1");
}

TEST_F(WeightPlanTest, SpinsStepWithinTheirBounds) {
  writeDay("light.vx4", milkFor(1500));
  std::ofstream(settingsPath_) << "[Weight Control Plan]\nCurrent Weight=399\nActivity Level=9\nDays=8\n";
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());

  // Days with an empty plan: only the days text.
  EXPECT_EQ(model.daysDown(), RefreshedControls{Model::kDaysText});
  // At a bound a step does nothing and returns an empty list.
  EXPECT_TRUE(model.daysDown().empty());
  EXPECT_EQ(model.days(), 7);
  EXPECT_EQ(model.controlText(Model::kDaysText), "7");
  EXPECT_EQ(model.controlText(Model::kProjectedWeightText), "");

  add(model, "light.vx4");
  const RefreshedControls weightShown = model.weightUp();
  // The weight sets the maintenance Calories, and every projected figure follows from those, so
  // one step of the weight redraws them all.
  for (int control : {Model::kWeightText, Model::kMaintenanceText, Model::kGainLoseText, Model::kPerWeekText,
                      Model::kProjectedWeightText})
    EXPECT_NE(std::find(weightShown.begin(), weightShown.end(), control), weightShown.end()) << control;
  EXPECT_EQ(model.weight(), 400);
  EXPECT_EQ(model.controlText(Model::kWeightText), "400");
  EXPECT_EQ(model.controlText(Model::kMaintenanceText), std::to_string(MaintenanceCalories(400, 9)));
  EXPECT_TRUE(model.weightUp().empty());
  EXPECT_EQ(model.weight(), 400);

  EXPECT_FALSE(model.activityUp().empty());
  EXPECT_TRUE(model.activityUp().empty());
  EXPECT_EQ(model.activity(), 10);
  EXPECT_EQ(model.controlText(Model::kActivityText), "10");
  EXPECT_EQ(model.controlText(Model::kMaintenanceText), "7200");
  // 7200 − 1500. Over the 7 days of the plan that makes 39900 / 3200 = 12.47 lb, cut to 12, which
  // leaves 388.
  EXPECT_EQ(model.difference(), 5700);
  EXPECT_EQ(model.controlText(Model::kPerWeekText), "12");           // 12.46875
  EXPECT_EQ(model.controlText(Model::kProjectedWeightText), "388");  // 400 − 39900 / 3200

  // Days with a plan: the days and the projected weight only.
  EXPECT_EQ(model.daysUp(), (RefreshedControls{Model::kDaysText, Model::kProjectedWeightText}));
  EXPECT_EQ(model.controlText(Model::kProjectedWeightText), "386");  // 400 − 45600 / 3200

  EXPECT_TRUE(model.activityDown().size() > 0);
  EXPECT_TRUE(model.weightDown().size() > 0);
  EXPECT_EQ(model.weight(), 399);
  EXPECT_EQ(model.activity(), 9);
}

TEST_F(WeightPlanTest, SpinSetUp) {
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
  const auto spins = model.spinSetups();
  // Stops the test here if the count is wrong, as the loop below uses the same index for `delays`.
  // The order of the spins is part of what is checked.
  ASSERT_EQ(spins.size(), 3u);
  const std::pair<int, int> delays[] = {
      {Model::kWeightSpin, 100}, {Model::kActivitySpin, 150}, {Model::kDaysSpin, 100}};
  for (std::size_t i = 0; i < spins.size(); ++i) {
    EXPECT_EQ(spins[i].control, delays[i].first);
    EXPECT_EQ(spins[i].delay, delays[i].second);
    EXPECT_EQ(spins[i].spinOrientation, 1);
    EXPECT_EQ(spins[i].borderThickness, 1);
    EXPECT_EQ(spins[i].tdThickness, 2);
  }
}

TEST_F(WeightPlanTest, GraphButtonNeedsASelectedEntry) {
  writeDay("light.vx4", milkFor(1500));
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
  add(model, "light.vx4");
  // Adding a day does not select it, so the first request gives no path and shows a message. Once
  // an entry is selected, the path is the model's folder joined with the day's name, and no second
  // message follows.
  EXPECT_EQ(model.graphDayPath(), std::nullopt);
  EXPECT_EQ(messenger_.texts, std::vector<std::string>{"Please select an item in your plan first."});
  model.selectEntry(0);
  EXPECT_EQ(model.graphDayPath(), (dir_ / "light.vx4").string());
  EXPECT_EQ(messenger_.texts.size(), 1u);
}

TEST_F(WeightPlanTest, DoneWritesTheThreeValues) {
  writeDay("light.vx4", milkFor(1500));
  SettingsStore settings(settingsPath_);
  Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
  add(model, "light.vx4");
  model.weightUp();
  model.activityDown();
  model.daysUp();
  // The steps above change the model alone; nothing reaches the disk before done(). It saves the
  // three values, each one step from its default, and not the days of the plan.
  EXPECT_EQ(settingsText(), "<no file>");
  ASSERT_TRUE(model.done().ok());
  EXPECT_EQ(settingsText(), "[Weight Control Plan]\nCurrent Weight=181\nActivity Level=4\nDays=61\n");
}

TEST_F(WeightPlanTest, ClosingWithoutDoneWritesNothing) {
  const std::string ini = "[Weight Control Plan]\nCurrent Weight=200\nActivity Level=2\nDays=30\n";
  std::ofstream(settingsPath_, std::ios::binary) << ini;
  writeDay("light.vx4", milkFor(1500));
  {
    SettingsStore settings(settingsPath_);
    Model model(settings, dir_.string(), messenger_, builtInFoodsOnly());
    add(model, "light.vx4");
    model.weightDown();
    model.activityUp();
    model.daysDown();
  }
  // Read after the block has destroyed the model and the store, so a write made by either
  // destructor would show up here too.
  EXPECT_EQ(settingsText(), ini);
}

}  // namespace
}  // namespace px
