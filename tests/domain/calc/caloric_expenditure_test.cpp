/*
 * Checks the calories burnt by an activity, the number of repeats that lose a pound or a kilogram,
 * and the text that turns food calories into minutes of a favourite exercise. Calories follow from
 * weight, minutes and the activity's factor, and the repeats follow from the calories as shown.
 * The model reads its starting values from the settings and writes them back on confirm(), while
 * the favourite is stored at once. The free functions read the stored weight and favourite
 * straight from the same store, and a missing weight is what makes forceCaloricExpenditure() run
 * the dialog.
 */
#include "models/calc/caloric_expenditure_model.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "domain/base/messenger.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"
#include "settings_file.h"

namespace px {
namespace {

using testing_support::SettingsFile;
using Model = CaloricExpenditureModel;

// GoogleTest builds a new fixture object for each test, so no test sees the settings written by
// another. A test that does not seed the file starts without one.
class CalExpSettings : public ::testing::Test {
 protected:
  SettingsFile file_;
};

TEST(ActivityTable, EveryRowHasItsNameAndAFactorInRange) {
  for (int i = 0; i < kActivityCount; ++i) {
    // The names are found by id, so the table order and the string ids from 500 up have to stay in
    // step; a row inserted in only one of them would shift the names after it.
    EXPECT_EQ(ActivityTable[i].nameId, 500 + i);
    EXPECT_FALSE(activityName(i).empty()) << i;
    EXPECT_GE(ActivityTable[i].factor, 8) << i;
    EXPECT_LE(ActivityTable[i].factor, 148) << i;
  }
  EXPECT_EQ(activityName(0), "Aerobic dance, intense");
  EXPECT_EQ(activityName(57), "Jumping rope,  70 jumps per minute");
  EXPECT_EQ(activityName(129), "Writing, sitting");
  // Rows 3 and 63 hold the two ends of the factor range checked above, which is why later cases
  // use them for extreme results.
  EXPECT_EQ(ActivityTable[3].factor, 148);
  EXPECT_EQ(ActivityTable[63].factor, 8);
  EXPECT_TRUE(activityName(130).empty());
}

// Every text of the calculator's dialog is in the string table.
TEST(CaloricExpenditureStrings, EveryIdHasAText) {
  using namespace expenditure_sid;
  for (int id : {kChooseFavoriteExercise, kCaloricEquivalence, kMinutesOf}) EXPECT_FALSE(str(id).empty()) << id;
  for (int id = kCalExpTitle; id <= kTimes; ++id) EXPECT_FALSE(str(id).empty()) << id;
}

TEST(OneDecimalText, RoundsHalvesAwayAndDropsTheDecimalFromTen) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {3200.0 / 411, "7.8"}, {3200.0 / 7265, "0.4"}, {0.04, "0.0"},       {0.25, "0.3"},
      {6.25, "6.3"},         {9.94, "9.9"},          {3200.0 / 321, "9"}, {10.0, "10"},
      {3200.0 / 261, "12"},  {99.99, "99"},          {3200.0 / 7, "457"},
  };
  // Below ten the value is rounded to one decimal; once that rounding would reach 10.0, the whole
  // part is shown instead, cut and not rounded. So 3200 / 321 = 9.97 gives "9", not "10", and
  // 99.99 gives "99".
  for (const auto& c : cases) EXPECT_EQ(oneDecimalText(c.x), c.text) << c.x;
}

TEST(EquivalentMinutes, UsesTheFullProductOfWeightAndFactor) {
  // Minutes are calories × 1100 / (weight × factor), cut to a whole number. With the factor 10 of
  // row 93 this is 550000 / 1800 = 305.6, so 305.
  EXPECT_EQ(EquivalentMinutes(500, 180, 93), 305);  // Sitting still
  EXPECT_EQ(EquivalentMinutes(500, 250, 3), 14);    // 250 × 148 is above 32767
  // No calories gives 0 minutes, and a weight of 0 gives 0 as well instead of a division by zero.
  EXPECT_EQ(EquivalentMinutes(0, 250, 3), 0);
  EXPECT_EQ(EquivalentMinutes(500, 0, 3), 0);
  // 2000000000 × 1100 / 8 is far above the int range, so the result stops at the largest int
  // instead of wrapping.
  EXPECT_EQ(EquivalentMinutes(2000000000, 1, 63), 2147483647);
}

TEST_F(CalExpSettings, DialogResultsForTheListedProfiles) {
  struct Case {
    int weight, minutes, activity;
    const char* calories;
    const char* repeats;
  } cases[] = {
      {150, 45, 0, "411", "7.8 times."},
      {200, 45, 2, "261", "12 times."},
      {300, 180, 3, "7265", "0.4 times."},
      {100, 10, 63, "7", "457 times."},
  };
  // Repeats are 3200 divided by the calories already cut to a whole number. The last case shows
  // it: 100 × 10 × 8 / 1100 = 7.27 is shown as 7, and 3200 / 7 gives 457, where the uncut value
  // would give 440.
  for (const auto& c : cases) {
    std::ostringstream ini;
    ini << "[CalExp]\nCurrent Weight=" << c.weight << "\nDuration=" << c.minutes << "\nActivity=" << c.activity << "\n";
    file_.seed(ini.str());
    SettingsStore settings(file_.path());
    CaloricExpenditureModel model(settings);
    EXPECT_EQ(model.controlText(Model::kCaloriesText), c.calories) << c.weight;
    EXPECT_EQ(model.controlText(Model::kRepeatsText), c.repeats) << c.weight;
  }
}

TEST_F(CalExpSettings, MetricUnitsCountTheRepeatsThatLoseAKilogram) {
  const struct {
    const char* units;
    const char* line;
    const char* repeats[2];
  } cases[] = {
      {"", "pound weight loss if repeated", {"7.8 times.", "12 times."}},
      {"US", "pound weight loss if repeated", {"7.8 times.", "12 times."}},
      // 3200 Calories a pound over 0.453592 kg: 7054.8 Calories a kilogram.
      {"metric", "kilogram weight loss if repeated", {"17 times.", "27 times."}},
  };
  // An empty Units entry behaves like "US". The calories do not depend on the setting, only the
  // loss they are divided into: 7054.8 / 411 = 17.2 shows as 17, and 7054.8 / 261 = 27.03 as 27.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    file_.seed(std::string("[Options]\nUnits=") + c.units + "\n[CalExp]\nCurrent Weight=150\nDuration=45\n");
    SettingsStore settings(file_.path());
    CaloricExpenditureModel model(settings);
    EXPECT_EQ(model.lossLineText(), c.line);
    EXPECT_EQ(model.controlText(Model::kRepeatsText), c.repeats[0]);  // 411 Calories
    // Typing a weight and choosing a row both have to recompute the repeats in the unit chosen at
    // opening.
    model.typeNumber(Model::kWeightSpin, 200);
    model.selectActivity(2);
    EXPECT_EQ(model.controlText(Model::kCaloriesText), "261");
    EXPECT_EQ(model.controlText(Model::kRepeatsText), c.repeats[1]);
  }
}

TEST_F(CalExpSettings, OpeningTakesDefaultsAndClampsStoredValues) {
  struct Case {
    const char* ini;
    int weight, duration, activity;
  } cases[] = {
      {"", 200, 45, 0},
      {"[Caloric Need]\nIdeal Weight=160\n", 160, 45, 0},
      {"[Caloric Need]\nIdeal Weight=350\n", 300, 45, 0},
      {"[Caloric Need]\nIdeal Weight=160\n[CalExp]\nCurrent Weight=170\n", 170, 45, 0},
      {"[CalExp]\nCurrent Weight=50\nDuration=5\nActivity=200\n", 100, 10, 129},
      {"[CalExp]\nCurrent Weight=400\nDuration=181\nActivity=129\n", 300, 180, 129},
      {"[calexp]\ncurrent weight=x\n", 100, 45, 0},
  };
  // The weight comes from the calculator's own entry, then from the profile's "Ideal Weight", then
  // from the default 200, and the result is brought into 100 to 300. Duration is held to 10 to 180
  // and the activity to 0 to 129. A text that is no number does not count as missing: "x" ends at
  // the lower bound 100, not at 200.
  for (const auto& c : cases) {
    file_.seed(c.ini);
    SettingsStore settings(file_.path());
    CaloricExpenditureModel model(settings);
    EXPECT_EQ(model.weight(), c.weight) << c.ini;
    EXPECT_EQ(model.duration(), c.duration) << c.ini;
    EXPECT_EQ(model.activity(), c.activity) << c.ini;
    EXPECT_EQ(model.controlText(Model::kPoundsText), std::to_string(c.weight));
    EXPECT_EQ(model.controlText(Model::kDurationText), std::to_string(c.duration));
  }
}

TEST_F(CalExpSettings, KilogramTextIsTruncated) {
  SettingsStore settings(file_.path());
  CaloricExpenditureModel model(settings);  // 200 lb: 90.72 kg
  EXPECT_EQ(model.controlText(Model::kKilogramsText), "90");
  for (int i = 0; i < 20; ++i) model.weightDown();  // 180 lb: 81.65 kg
  EXPECT_EQ(model.controlText(Model::kKilogramsText), "81");
}

TEST_F(CalExpSettings, SpinsMoveByOneAndStopAtTheirBounds) {
  // A weight step refreshes one control more than a duration step, because the weight is shown in
  // both pounds and kilograms.
  const RefreshedControls weightShown = {Model::kPoundsText, Model::kKilogramsText, Model::kCaloriesText,
                                         Model::kRepeatsText};
  const RefreshedControls durationShown = {Model::kDurationText, Model::kCaloriesText, Model::kRepeatsText};
  file_.seed("[CalExp]\nCurrent Weight=299\nDuration=11\nActivity=0\n");
  SettingsStore settings(file_.path());
  Model model(settings);
  EXPECT_EQ(model.weightUp(), weightShown);
  EXPECT_EQ(model.weight(), 300);
  // At a bound the spin returns an empty list, so the caller has nothing to redraw.
  EXPECT_EQ(model.weightUp(), RefreshedControls{});
  EXPECT_EQ(model.weight(), 300);
  EXPECT_EQ(model.durationDown(), durationShown);
  EXPECT_EQ(model.duration(), 10);
  EXPECT_EQ(model.durationDown(), RefreshedControls{});
  EXPECT_EQ(model.duration(), 10);
  EXPECT_EQ(model.controlText(Model::kCaloriesText), "182");  // 300 × 10 × 67 / 1100
  EXPECT_EQ(model.controlText(Model::kPoundsText), "300");
  EXPECT_EQ(model.controlText(Model::kDurationText), "10");

  // The first model already stands at 300 lb and 10 minutes, so the opposite bounds are tested
  // with a second store and model over a reseeded file.
  file_.seed("[CalExp]\nCurrent Weight=101\nDuration=179\n");
  SettingsStore other(file_.path());
  Model low(other);
  EXPECT_EQ(low.weightDown(), weightShown);
  EXPECT_EQ(low.weightDown(), RefreshedControls{});
  EXPECT_EQ(low.weight(), 100);
  EXPECT_EQ(low.durationUp(), durationShown);
  EXPECT_EQ(low.durationUp(), RefreshedControls{});
  EXPECT_EQ(low.duration(), 180);
}

TEST_F(CalExpSettings, SelectingARowChangesTheResults) {
  SettingsStore settings(file_.path());
  Model model(settings);  // 200 lb, 45 min
  EXPECT_EQ(model.selectActivity(2), (RefreshedControls{Model::kCaloriesText, Model::kRepeatsText}));
  EXPECT_EQ(model.activity(), 2);
  EXPECT_EQ(model.controlText(Model::kCaloriesText), "261");
  EXPECT_EQ(model.controlText(Model::kRepeatsText), "12 times.");
  // Rows outside 0 to 129 are refused and the selection stays, whereas a stored row out of range
  // is moved to the nearest valid one at opening.
  EXPECT_EQ(model.selectActivity(130), RefreshedControls{});
  EXPECT_EQ(model.selectActivity(-1), RefreshedControls{});
  EXPECT_EQ(model.activity(), 2);
  // bytes() gives this marker when there is no file, so neither opening the model nor selecting a
  // row has created one.
  EXPECT_EQ(file_.bytes(), "<no file>");
}

TEST_F(CalExpSettings, BothSpinsRepeatEvery50Ms) {
  SettingsStore settings(file_.path());
  Model model(settings);
  const auto spins = model.spinSetups();
  ASSERT_EQ(spins.size(), 2u);
  EXPECT_EQ(spins[0].control, Model::kWeightSpin);
  EXPECT_EQ(spins[1].control, Model::kDurationSpin);
  for (const auto& spin : spins) {
    EXPECT_EQ(spin.delay, 50);
    EXPECT_FALSE(spin.spinOrientation.has_value());
  }
}

TEST_F(CalExpSettings, FavoriteIsStoredAtOnceAndKeptWithoutOk) {
  {
    SettingsStore settings(file_.path());
    CaloricExpenditureModel model(settings);
    model.selectActivity(17);
    ASSERT_TRUE(model.setFavoriteActivity().ok());
    // Only the favourite is written; the selected activity, weight and duration still wait for OK.
    EXPECT_EQ(file_.bytes(), "[CalExp]\nFavorite Activity=17\n");
    // A double click both selects the row and replaces the favourite stored just before.
    ASSERT_TRUE(model.doubleClickActivity(93).ok());
    EXPECT_EQ(model.activity(), 93);
    EXPECT_EQ(FavoriteActivity(settings), 93);
  }  // closed without OK
  EXPECT_EQ(file_.bytes(), "[CalExp]\nFavorite Activity=93\n");
}

// The first OK also makes the selected activity the favourite; a later OK keeps the
// favourite the user has.
TEST_F(CalExpSettings, OkWritesTheThreeValuesAndRaisesTheFlag) {
  file_.seed("[Caloric Need]\nIdeal Weight=160\n");
  SettingsStore settings(file_.path());
  CaloricExpenditureModel model(settings);
  // The weight starts from the profile's 160, so one step up gives the 161 expected in the file.
  model.weightUp();
  model.durationDown();
  model.selectActivity(5);
  int raised = 0;
  // The callback passed to confirm() has to run exactly once; leaving it out, as the second
  // confirm() below does, is allowed too.
  ASSERT_TRUE(model.confirm([&] { ++raised; }).ok());
  EXPECT_EQ(raised, 1);
  // Comparing raw bytes also fixes the key order and the blank line before the new section, and
  // shows that the profile's section is left as it was.
  EXPECT_EQ(file_.bytes(),
            "[Caloric Need]\nIdeal Weight=160\n\n[CalExp]\nCurrent Weight=161\nDuration=44\nActivity=5\n"
            "Favorite Activity=5\n");
  EXPECT_EQ(CurrentWeight(settings), 161);
  EXPECT_NE(caloricEquivalenceText(settings, 500).find("Caloric equivalence: "), std::string::npos);

  CaloricExpenditureModel again(settings);
  // Activity 9 is stored as the last selection, but the favourite stays 5, since one is already
  // there.
  again.selectActivity(9);
  ASSERT_TRUE(again.confirm().ok());
  EXPECT_EQ(settings.readInt("CalExp", "Activity", -1), 9);
  EXPECT_EQ(FavoriteActivity(settings), 5);
}

TEST_F(CalExpSettings, ClosingWithoutOkWritesNothing) {
  const std::string ini = "[CalExp]\nCurrent Weight=150\nDuration=30\nActivity=4\n";
  file_.seed(ini);
  {
    SettingsStore settings(file_.path());
    CaloricExpenditureModel model(settings);
    model.weightUp();
    model.durationUp();
    model.selectActivity(9);
  }
  // The stored text has to be identical, not merely equal in its values.
  EXPECT_EQ(file_.bytes(), ini);
}

TEST_F(CalExpSettings, StoredFavoriteAndWeightAsRead) {
  struct Case {
    const char* ini;
    int favorite, weight;
  } cases[] = {
      {"", -1, -1},
      {"[CalExp]\nFavorite Activity=0\nCurrent Weight=150\n", 0, 150},
      {"[CalExp]\nFavorite Activity=129\n", 129, -1},
      {"[CalExp]\nFavorite Activity=130\nCurrent Weight=0\n", -1, 0},
  };
  // -1 stands for "nothing stored", so row 0 is a real favourite. A favourite past the last row
  // reads as none, but the weight is returned without any range check: a stored 0 stays 0 and does
  // not count as missing, so the dialog is not needed.
  for (const auto& c : cases) {
    file_.seed(c.ini);
    SettingsStore settings(file_.path());
    EXPECT_EQ(FavoriteActivity(settings), c.favorite) << c.ini;
    EXPECT_EQ(CurrentWeight(settings), c.weight) << c.ini;
    EXPECT_EQ(caloricExpenditureNeeded(settings), c.weight == -1) << c.ini;
  }
}

TEST_F(CalExpSettings, CaloricEquivalenceText) {
  const std::string choose = "Please select your favorite exercise from Caloric Expenditure Dialog.";
  struct Case {
    const char* ini;
    int calories;
    std::string text;
  } cases[] = {
      {"[CalExp]\nFavorite Activity=93\n", 500, ""},
      {"[CalExp]\nFavorite Activity=93\nCurrent Weight=180\n", -1, ""},
      {"[CalExp]\nCurrent Weight=180\n", 500, choose},
      {"[CalExp]\nCurrent Weight=180\nFavorite Activity=130\n", 500, choose},
      {"[CalExp]\nCurrent Weight=180\nFavorite Activity=93\n", 500,
       "Caloric equivalence: 305 minutes of Sitting still"},
      {"[CalExp]\nCurrent Weight=250\nFavorite Activity=3\n", 500,
       "Caloric equivalence: 14 minutes of Ax chopping, fast"},
      {"[CalExp]\nCurrent Weight=180\nFavorite Activity=93\n", 0, "Caloric equivalence: 0 minutes of Sitting still"},
      {"[CalExp]\nCurrent Weight=0\nFavorite Activity=93\n", 500, ""},
  };
  // A missing or zero weight and negative calories give no text at all. With a weight present, a
  // missing or invalid favourite gives the request to choose one. Zero calories is an ordinary
  // value and gives 0 minutes.
  for (const auto& c : cases) {
    file_.seed(c.ini);
    SettingsStore settings(file_.path());
    EXPECT_EQ(caloricEquivalenceText(settings, c.calories), c.text) << c.ini << c.calories;
  }
}

// Confirms the dialog only on a chosen attempt, as a user who first cancels.
class ConfirmingLauncher : public DialogLauncher {
 public:
  // The store is held by reference and has to outlive the launcher. confirmOnCall counts from 1,
  // because runDialog() records the id before comparing the count.
  ConfirmingLauncher(SettingsStore& settings, int confirmOnCall) : settings_(settings), confirmOn_(confirmOnCall) {}
  bool runDialog(int dialogId) override {
    ids.push_back(dialogId);
    if (static_cast<int>(ids.size()) < confirmOn_) return false;
    // Confirming a model over the same store writes the weight that forceCaloricExpenditure()
    // waits for, just as the real dialog would.
    CaloricExpenditureModel model(settings_);
    return model.confirm().ok();
  }
  std::vector<int> ids;

 private:
  SettingsStore& settings_;
  int confirmOn_;
};

TEST_F(CalExpSettings, ViewForcesTheDialogUntilAWeightIsStored) {
  SettingsStore settings(file_.path());
  ConfirmingLauncher launcher(settings, 3);
  forceCaloricExpenditure(settings, launcher);
  // Two cancelled runs bring the dialog back and the third, confirmed one ends the loop. The
  // weight stored is the default 200, as nothing was seeded.
  EXPECT_EQ(launcher.ids, (std::vector<int>{260, 260, 260}));
  EXPECT_EQ(CurrentWeight(settings), 200);

  ConfirmingLauncher again(settings, 1);
  forceCaloricExpenditure(settings, again);
  // With a weight stored, the dialog is not run even once.
  EXPECT_TRUE(again.ids.empty());
}

// A dialog confirmed while its settings cannot be written must not come back for ever.
TEST_F(CalExpSettings, ConfirmedDialogWhoseWriteFailedIsNotForcedAgain) {
  struct ConfirmWithoutWriting : DialogLauncher {
    int calls = 0;
    // Reports confirmation but stores no weight, so a loop that looked only at the stored weight
    // would run the dialog again.
    bool runDialog(int) override { return ++calls < 100; }
  } launcher;
  SettingsStore settings(file_.path());
  forceCaloricExpenditure(settings, launcher);
  EXPECT_EQ(launcher.calls, 1);
}

}  // namespace
}  // namespace px

namespace px {
namespace {

// A weight typed in kilograms shows back as typed and is kept beside the pounds;
// a weight the dialog takes from the profile comes with the profile's typed form.
TEST(CaloricExpenditureModelTyped, AWeightTypedInKilogramsStaysAsTyped) {
  testing_support::SettingsFile file;
  file.seed("[Caloric Need]\nWeight=176\nIdeal Weight=176\nWeight as typed=80 kg\n");
  {
    SettingsStore settings(file.path());
    CaloricExpenditureModel model(settings);
    EXPECT_EQ(model.controlText(CaloricExpenditureModel::kPoundsText), "176");
    EXPECT_EQ(model.controlText(CaloricExpenditureModel::kKilogramsText), "80");
    // 77.5 kg is 170.9 lb, so the whole pounds passed with it are 171.
    model.typeMeasure(CaloricExpenditureModel::kWeightSpin, 171, Measure{{775, 1}, Unit::kKilogram});
    EXPECT_EQ(model.controlText(CaloricExpenditureModel::kKilogramsText), "77.5");  // 171 lb alone: 77
    ASSERT_TRUE(model.confirm({}).ok());
  }
  EXPECT_EQ(file.entries().at("CalExp/Current Weight as typed"), "77.5 kg");
  SettingsStore settings(file.path());
  CaloricExpenditureModel again(settings);
  EXPECT_EQ(again.controlText(CaloricExpenditureModel::kKilogramsText), "77.5");
  again.weightUp();
  EXPECT_EQ(again.controlText(CaloricExpenditureModel::kKilogramsText), "78");  // 172 lb, in pounds again
  ASSERT_TRUE(again.confirm({}).ok());
  // The key stays with an empty text, which replaces the earlier "77.5 kg"; at() would throw if
  // the key were gone.
  EXPECT_EQ(file.entries().at("CalExp/Current Weight as typed"), "");
}

}  // namespace
}  // namespace px
