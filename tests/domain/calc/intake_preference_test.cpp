/*
 * Checks the user's preferred intake: a lower and an upper limit for each nutrient, stored under
 * "NIP" as F1, T1 and so on. Loading copies stored limits into the analysis state; without them it
 * forces dialog 137, preceded by the profile dialog 103 if no profile is stored. The dialog model
 * fills its boxes from stored values or from ranges computed from the profile, and holds typed
 * text until confirm() checks it, puts each pair in order, writes the keys and updates the state.
 * A scripted user stands in for the dialogs and records what was opened and said.
 */
#include "models/calc/intake_preference_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "models/calc/caloric_need_model.h"
#include "domain/analysis/analysis_state.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "scripted_dialogs.h"
#include "settings_file.h"

namespace px {
namespace {

using testing_support::ScriptedDialogs;
using testing_support::SettingsFile;
using P = IntakePreferenceModel;

// The same values are passed as ComputeRequirements(40, 180, 5, kConditionMale) in the tests, and
// confirming dialog 103 unchanged gives them too. Change them together.
const char* const kDefaultProfile = "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\nSex=0\n";

// Energy runs from nine to eleven tenths of the need, each cut to a whole number: 2649 gives 2384
// and 2913. For fiber, the vitamins, zinc, copper and potassium the upper end is 1.7 times the
// lower, also cut: zinc 15 gives 25.5 and so 25, copper 2 gives 3.4 and so 3.
TEST(IntakePreference, RdaRangesOfTheDefaultProfile) {
  const IntakeRanges r = RdaRanges(ComputeRequirements(40, 180, 5, kConditionMale));
  struct Case {
    int nutrient, from, to;
  } cases[] = {
      {kEnergy, 2384, 2913},
      {kProtein, 58, 78},
      {kCarbohydrate, 331, 496},
      {kTotalFat, 44, 88},
      {kSaturatedFat, 14, 29},
      {kMonounsaturatedFat, 14, 43},
      {kPolyunsaturatedFat, 14, 29},
      {kCholesterol, 0, 300},
      {kFiber, 30, 51},
      {kVitaminA, 1000, 1700},
      {kVitaminC, 60, 102},
      {kThiamin, 1500, 2550},
      {kZinc, 15, 25},
      {kCopper, 2, 3},
      {kSodium, 1100, 2800},
      {kPotassium, 2500, 4250},
      {kAlcohol, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(r.from[c.nutrient], c.from) << c.nutrient;
    EXPECT_EQ(r.to[c.nutrient], c.to) << c.nutrient;
  }
  EXPECT_EQ(r.from[kWeight], 0);
  EXPECT_EQ(r.to[kWeight], 0);
}

// Leading blanks and a sign are accepted, and text without digits gives 0. A number too large for
// 32 bits wraps round: 4294967297 is 2^32 + 1 and gives 1.
TEST(IntakePreference, DecimalValueStopsAtTheFirstOtherCharacter) {
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {{"123", 123}, {"12ab", 12}, {"abc", 0}, {"", 0}, {" -5", -5}, {"+7", 7}, {"4294967297", 1}};
  for (const Case& c : cases) EXPECT_EQ(DecimalValue(c.text), c.value) << c.text;
}

// Members are built in the order declared: the store needs the file's path, and the scripted user
// needs the store and the state, so the order must stay. Tests seed the file after the store is
// built, so the store cannot rely on what it finds at construction.
class IntakePreferenceTest : public ::testing::Test {
 protected:
  SettingsFile file;
  SettingsStore settings{file.path()};
  AnalysisState state;
  ScriptedDialogs user{settings, state};
};

// A missing key and an unreadable one differ. Without a key the lower limit is 1 and the upper
// 9999, while "abc" counts as 0 and "12x" as 12. The weight element is no preference and stays 0.
TEST_F(IntakePreferenceTest, StoredPreferenceIsReadWithDefaultsForMissingKeys) {
  file.seed("[NIP]\nF1=2000\nT1=2500\nF3=abc\nT3=12x\nF5=3\n");
  LoadIntakePreferences(settings, user, state);
  EXPECT_TRUE(user.opened.empty());
  EXPECT_EQ(state.preferredFrom()[kEnergy], 2000);
  EXPECT_EQ(state.preferredTo()[kEnergy], 2500);
  EXPECT_EQ(state.preferredFrom()[kCarbohydrate], 0);  // not a number
  EXPECT_EQ(state.preferredTo()[kCarbohydrate], 12);
  EXPECT_EQ(state.preferredFrom()[kSaturatedFat], 3);
  EXPECT_EQ(state.preferredTo()[kSaturatedFat], 9999);  // "T5" missing
  EXPECT_EQ(state.preferredFrom()[kProtein], 1);
  EXPECT_EQ(state.preferredTo()[kAlcohol], 9999);
  EXPECT_EQ(state.preferredFrom()[kWeight], 0);
}

// Cancelling does not get the user past either dialog: one cancel opens 103 twice, two cancels
// open 137 three times. The profile has to come first, because 137 takes its starting ranges from
// it.
TEST_F(IntakePreferenceTest, FirstStartForcesTheProfileThenThePreference) {
  user.cancelFirst(CaloricNeedModel::kDialog, 1);
  user.cancelFirst(P::kDialog, 2);
  LoadIntakePreferences(settings, user, state);
  EXPECT_EQ(user.opened, (std::vector<int>{103, 103, 137, 137, 137}));
  // Dialog 137 opened with the RDA ranges of the confirmed default profile.
  const IntakeRanges rda = RdaRanges(ComputeRequirements(40, 180, 5, kConditionMale));
  EXPECT_EQ(state.preferredFrom(), rda.from);
  EXPECT_EQ(state.preferredTo(), rda.to);
  EXPECT_TRUE(IntakePreferenceStored(settings));
}

TEST_F(IntakePreferenceTest, AStoredAgeSkipsTheProfileDialog) {
  file.seed(kDefaultProfile);
  LoadIntakePreferences(settings, user, state);
  EXPECT_EQ(user.opened, (std::vector<int>{137}));
}

TEST_F(IntakePreferenceTest, AnEmptyF1CountsAsNoPreference) {
  file.seed(std::string(kDefaultProfile) + "[NIP]\nF1=\nT1=500\n");
  // The scripted OK leaves F1 empty. A loop that looked at the file again, instead of trusting the
  // confirmation, would open the dialog forever.
  user.confirmWithoutStoring(P::kDialog);
  LoadIntakePreferences(settings, user, state);
  EXPECT_EQ(user.opened, (std::vector<int>{137}));  // and a confirmation ends the loop
}

// Stored numbers are kept as signed 16-bit values: 70000 - 65536 = 4464, while -1 stays -1.
// Opening does not apply the limits of 0 to 9999; those are checked on OK.
TEST_F(IntakePreferenceTest, OpeningTakesStoredValuesOrTheRdaRangeAsSixteenBits) {
  file.seed(std::string(kDefaultProfile) + "[NIP]\nF2=50\nT2=\nF4=70000\nT4=-1\n");
  P model(settings, user, user, state);
  EXPECT_EQ(model.boxText(P::fromBox(kProtein)), "50");
  EXPECT_EQ(model.boxText(P::toBox(kProtein)), "78");       // empty text: the RDA value
  EXPECT_EQ(model.boxText(P::fromBox(kTotalFat)), "4464");  // 70000 keeps its low 16 bits
  EXPECT_EQ(model.boxText(P::toBox(kTotalFat)), "-1");
  EXPECT_EQ(model.boxText(P::fromBox(kEnergy)), "2384");
  EXPECT_EQ(model.boxText(P::toBox(kSodium)), "2800");
  EXPECT_EQ(model.boxText(1200), "");  // no box for element 0
  EXPECT_TRUE(user.opened.empty());
}

// The model asks for the profile itself, so it can also be opened without LoadIntakePreferences()
// having run first.
TEST_F(IntakePreferenceTest, OpeningWithoutAProfileForcesDialog103First) {
  P model(settings, user, user, state);
  EXPECT_EQ(user.opened, (std::vector<int>{103}));
  EXPECT_EQ(model.requirements(), ComputeRequirements(40, 180, 5, kConditionMale));
}

// Typed text and held values are separate. The button changes the held values of its own row but
// refreshes all 54 boxes from the held values, so text typed into other rows is lost.
TEST_F(IntakePreferenceTest, RdaButtonFillsItsRowFromTheCurrentProfileAndResetsTypedText) {
  file.seed(std::string(kDefaultProfile) + "[NIP]\nF1=100\nT1=200\n");
  P model(settings, user, user, state);
  model.setBoxText(P::fromBox(kProtein), "7");
  model.setBoxText(P::toBox(kEnergy), "abc");
  ASSERT_TRUE(settings.writeInt("Caloric Need", "Ideal Weight", 150).ok());  // the profile changed meanwhile
  const RefreshedControls refreshed = model.pressRda(kEnergy);
  EXPECT_EQ(refreshed.size(), 54u);
  const int energy = ComputeRequirements(40, 150, 5, kConditionMale)[kEnergy];
  // The multiplication has to come before the division: in whole numbers 9 / 10 is 0.
  EXPECT_EQ(model.boxText(P::fromBox(kEnergy)), std::to_string(energy * 9 / 10));
  EXPECT_EQ(model.boxText(P::toBox(kEnergy)), std::to_string(energy * 11 / 10));
  EXPECT_EQ(model.boxText(P::fromBox(kProtein)), "58");  // typed "7" replaced by the held value
  // Rows run from 1 to 27, so 0 and 28 change nothing and refresh nothing.
  EXPECT_EQ(model.pressRda(0), RefreshedControls{});
  EXPECT_EQ(model.pressRda(28), RefreshedControls{});
}

// Text that is no integer and an integer out of range get different messages; a run of digits too
// long for an int must count as out of range. A rejected OK shows one message, names the box to
// focus and leaves both file and state untouched.
TEST_F(IntakePreferenceTest, OkRejectsABoxThatIsNotAnIntegerInRange) {
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"abc", "Please enter an integer."},
      {"", "Please enter an integer."},
      {"12 3", "Please enter an integer."},
      {"10000", "Please enter an integer between 0 and 9999."},
      {"-1", "Please enter an integer between 0 and 9999."},
      {"99999999999999999999", "Please enter an integer between 0 and 9999."},
  };
  file.seed(kDefaultProfile);
  const std::string before = file.bytes();
  for (const Case& c : cases) {
    user.messages.clear();
    P model(settings, user, user, state);
    model.setBoxText(P::toBox(kIron), c.text);
    model.setBoxText(P::fromBox(kAlcohol), "x");  // a later failure is not reached
    const P::ConfirmResult result = model.confirm();
    EXPECT_FALSE(result.accepted) << c.text;
    EXPECT_EQ(result.focusBox, P::toBox(kIron)) << c.text;
    EXPECT_EQ(user.messages, std::vector<std::string>{c.message}) << c.text;
    EXPECT_EQ(file.bytes(), before) << c.text;
    EXPECT_FALSE(state.requirementsChanged());
    EXPECT_EQ(state.preferredTo(), NutrientVector{});
  }
}

// Each pair is put in ascending order first, then neither end of saturated fat may exceed the same
// end of total fat. With total fat at 40 to 70, a saturated 50 to 60 becomes 40 to 60, and 30 to
// 90 becomes 30 to 70.
TEST_F(IntakePreferenceTest, OkExchangesRangesAndKeepsSaturatedFatWithinTotalFat) {
  struct Case {
    int fatFrom, fatTo, satFrom, satTo;
    int storedSatFrom, storedSatTo;
  } cases[] = {
      {40, 70, 30, 90, 30, 70},
      {40, 70, 50, 60, 40, 60},
      {70, 40, 90, 30, 30, 70},  // both exchanged first, then held within
      {40, 70, 10, 20, 10, 20},
  };
  file.seed(kDefaultProfile);
  for (const Case& c : cases) {
    P model(settings, user, user, state);
    model.setBoxText(P::fromBox(kTotalFat), std::to_string(c.fatFrom));
    model.setBoxText(P::toBox(kTotalFat), std::to_string(c.fatTo));
    model.setBoxText(P::fromBox(kSaturatedFat), std::to_string(c.satFrom));
    model.setBoxText(P::toBox(kSaturatedFat), std::to_string(c.satTo));
    // Blanks around a number are accepted, unlike the one inside "12 3". This pair is also the
    // wrong way round and must be stored as 50 to 100.
    model.setBoxText(P::fromBox(kProtein), " 100 ");
    model.setBoxText(P::toBox(kProtein), "50");
    ASSERT_TRUE(model.confirm().accepted);
    EXPECT_EQ(settings.readText("NIP", "F5"), std::to_string(c.storedSatFrom));
    EXPECT_EQ(settings.readText("NIP", "T5"), std::to_string(c.storedSatTo));
    EXPECT_EQ(settings.readText("NIP", "F2"), "50");
    EXPECT_EQ(settings.readText("NIP", "T2"), "100");
    EXPECT_EQ(state.preferredFrom()[kSaturatedFat], c.storedSatFrom);
    // After OK the boxes show the corrected values and not the text that was typed.
    EXPECT_EQ(model.boxText(P::toBox(kSaturatedFat)), std::to_string(c.storedSatTo));
  }
}

TEST_F(IntakePreferenceTest, OkWritesExactlyTheFiftyFourKeysAndSetsTheRanges) {
  file.seed(kDefaultProfile);
  P model(settings, user, user, state);
  model.setBoxText(P::fromBox(kSodium), "1500");
  const P::ConfirmResult result = model.confirm();
  ASSERT_TRUE(result.accepted);
  EXPECT_TRUE(result.status.ok());
  EXPECT_TRUE(user.messages.empty());
  EXPECT_TRUE(state.requirementsChanged());

  std::map<std::string, std::string> expected = {{"Caloric Need/Age", "40"},
                                                 {"Caloric Need/Ideal Weight", "180"},
                                                 {"Caloric Need/Activity", "5"},
                                                 {"Caloric Need/Sex", "0"}};
  // The ranges start as computed and only the edited sodium value differs. Saturated fat at 14 to
  // 29 already lies within 44 to 88, so OK adjusts nothing else.
  IntakeRanges rda = model.rdaRanges();
  rda.from[kSodium] = 1500;
  // Element 0 has no keys, so counting starts at 1; 27 nutrients with two keys each make the 54.
  // Comparing whole maps also catches an extra key.
  for (int i = 1; i < kNutrientCount; ++i) {
    expected["NIP/F" + std::to_string(i)] = std::to_string(rda.from[i]);
    expected["NIP/T" + std::to_string(i)] = std::to_string(rda.to[i]);
  }
  EXPECT_EQ(file.entries(), expected);
  EXPECT_EQ(state.preferredFrom(), rda.from);
  EXPECT_EQ(state.preferredTo(), rda.to);
}

// Neither typing nor the RDA button may write anything; only confirm() does.
TEST_F(IntakePreferenceTest, CancelWritesNothing) {
  file.seed(kDefaultProfile);
  const std::string before = file.bytes();
  {
    P model(settings, user, user, state);
    model.setBoxText(P::fromBox(kEnergy), "1");
    model.pressRda(kProtein);
  }
  EXPECT_EQ(file.bytes(), before);
  EXPECT_FALSE(state.requirementsChanged());
}

TEST(IntakePreferenceTexts, RowLabelsAndUnits) {
  EXPECT_EQ(P::rowLabel(kEnergy), "energy");
  EXPECT_EQ(P::rowLabel(kMonounsaturatedFat), "monouns. fat");
  EXPECT_EQ(P::rowLabel(kVitaminB6), "vit B6");
  EXPECT_EQ(P::rowLabel(kAlcohol), "alcohol");
  EXPECT_EQ(P::unitText(kEnergy), "Cal");
  EXPECT_EQ(P::unitText(kVitaminA), "mcg");
}

}  // namespace
}  // namespace px
