/*
 * Checks how age, weight, activity and condition become daily nutrient requirements, from the
 * plain calculation up to the dialog that edits the profile. The first tests call the calculation
 * and its allowance table directly. The next load a stored profile, with a scripted user answering
 * the forced dialog, and the dialog model's tests then drive its spins, condition list and typed
 * weight. Fixture tests share one settings file between the store, the models and the assertions,
 * so a file must be seeded before the model that reads it is opened. The closing test covers
 * nutrients whose requirement comes from outside the requirement vector.
 */
#include "models/calc/caloric_need_model.h"

#include <gtest/gtest.h>

#include "domain/analysis/further_requirements.h"
#include "domain/nutrients/nutrient_catalog.h"

#include <map>
#include <string>

#include "domain/calc/caloric_expenditure.h"
#include "domain/analysis/intake_preference.h"
#include "domain/analysis/analysis_state.h"
#include "domain/analysis/analysis_strings.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"
#include "scripted_dialogs.h"
#include "settings_file.h"

namespace px {
namespace {

using testing_support::ScriptedDialogs;
using testing_support::SettingsFile;
using M = CaloricNeedModel;

// Amounts are cut down, not rounded. With an energy of 2005 the row expects 250 carbohydrate (2005
// / 8 = 250.6), 66 total fat (2005 / 30 = 66.8) and 22 for each of the other fats. The energies
// 2649 and 2849 sit one below their exact values, so a change to rounding or to exact arithmetic
// fails here.
TEST(Requirements, ProfilesGiveTheirCaloricNeedProteinFatsAndRdaRow) {
  struct Case {
    std::uint16_t age, weight, activity, condition;
    // otherFats is one figure for three fats, and rdaRow is the row of RdaTable that the age and
    // condition should select.
    int energy, protein, carbohydrate, totalFat, otherFats, rdaRow;
  } cases[] = {
      {40, 180, 5, kConditionMale, 2649, 65, 331, 88, 29, 3},    // exact value 2650
      {30, 150, 3, kConditionMale, 2016, 54, 252, 67, 22, 3},    // exact value 2016 2/3
      {40, 150, 10, kConditionMale, 2849, 54, 356, 94, 31, 3},   // exact value 2850
      {20, 100, 1, kConditionFemale, 1250, 36, 156, 41, 13, 7},  // level 1: 12 Cal per lb exactly
      {22, 130, 2, kConditionPregnant, 2005, 60, 250, 66, 22, 10},
      {40, 180, 5, kConditionLactatingFirst, 2649, 65, 331, 88, 29, 11},
      {40, 180, 5, kConditionLactatingSecond, 2649, 62, 331, 88, 29, 12},
      {51, 180, 5, kConditionFemale, 2539, 65, 317, 84, 28, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.age << "/" << c.weight << "/" << c.activity << "/" << c.condition);
    const NutrientVector r = ComputeRequirements(c.age, c.weight, c.activity, c.condition);
    EXPECT_EQ(r[kEnergy], c.energy);
    EXPECT_EQ(r[kProtein], c.protein);
    EXPECT_EQ(r[kCarbohydrate], c.carbohydrate);
    EXPECT_EQ(r[kTotalFat], c.totalFat);
    for (int i : {kSaturatedFat, kMonounsaturatedFat, kPolyunsaturatedFat}) EXPECT_EQ(r[i], c.otherFats) << i;
    // The table's elements lie next to each other in the vector, so column k of the row belongs to
    // element kRdaFirstElement + k. Reordering either side alone breaks this match.
    for (int k = 0; k < kRdaElementCount; ++k)
      EXPECT_EQ(r[kRdaFirstElement + k], RdaTable[static_cast<std::size_t>(c.rdaRow)][static_cast<std::size_t>(k)])
          << "element " << kRdaFirstElement + k;
    // The fixed elements.
    EXPECT_EQ(r[kWeight], 1);
    EXPECT_EQ(r[kCholesterol], 300);
    EXPECT_EQ(r[kFiber], 30);
    EXPECT_EQ(r[kCopper], 2);
    EXPECT_EQ(r[kSodium], 2400);
    EXPECT_EQ(r[kPotassium], 2500);
    EXPECT_EQ(r[kAlcohol], 1);
  }
}

TEST(Requirements, RdaTableHoldsTheAllowancesInLongUnits) {
  // Spot checks across the table: thiamin, riboflavin and B6 in micrograms.
  EXPECT_EQ(RdaTable[3], (RdaRow{1000, 10, 60, 1500, 1700, 19, 2000, 200, 2, 800, 800, 350, 10, 15}));
  EXPECT_EQ(RdaTable[10], (RdaRow{800, 10, 70, 1500, 1600, 17, 2200, 400, 2, 1200, 1200, 300, 30, 15}));
  EXPECT_EQ(RdaTable[12], (RdaRow{1200, 11, 90, 1600, 1700, 20, 2100, 260, 3, 1200, 1200, 340, 15, 16}));
  // A nutrient's column is its element number less kRdaFirstElement, the same mapping the
  // requirement vector uses.
  EXPECT_EQ(RdaTable[1][kMagnesium - kRdaFirstElement], 400);  // male 15-18
}

// Ages on both sides of each band edge are tried: new bands start at 15, 19, 25 and 51. Men take
// rows 0 to 4 and women the same bands five rows further on, so a woman of 19 gets 5 + 2 = 7.
// Pregnancy and the two nursing conditions have one row each, and age no longer counts: 20 and 60
// both give row 10.
TEST(Requirements, RowByAgeBandAndCondition) {
  struct Case {
    std::uint16_t age, condition;
    int row;
  } cases[] = {
      {14, 0, 0},  {15, 0, 1},  {18, 0, 1},  {19, 0, 2},  {24, 0, 2},  {25, 0, 3}, {50, 0, 3},
      {51, 0, 4},  {65, 0, 4},  {14, 1, 5},  {15, 1, 6},  {19, 1, 7},  {50, 1, 8}, {51, 1, 9},
      {20, 2, 10}, {60, 2, 10}, {30, 3, 11}, {30, 4, 12}, {30, 9, 12},  // a stored condition beyond the list counts as
                                                                        // the last
  };
  for (const Case& c : cases) EXPECT_EQ(RdaRowIndex(c.age, c.condition), c.row) << c.age << "/" << c.condition;
}

// ---- LoadRequirements ---------------------------------------------------------------

class LoadRequirementsTest : public ::testing::Test {
 protected:
  // The order of these members matters. The store is built from the file's path and the scripted
  // user keeps references to the store and the state, so each must be declared after what it uses.
  // Destruction runs the other way, which removes the file last.
  SettingsFile file;
  SettingsStore settings{file.path()};
  AnalysisState state;
  ScriptedDialogs user{settings, state};
};

TEST_F(LoadRequirementsTest, StoredProfileIsUsedAsItStandsWithoutAnyDialog) {
  // Age 70, ideal weight 350 and activity 12 all lie beyond the dialog's bounds, which shows that
  // loading does not clamp. Weight=120 is there to be ignored: the calculation takes the ideal
  // weight.
  file.seed("[Caloric Need]\nAge=70\nIdeal Weight=350\nWeight=120\nActivity=12\nSex=1\n");
  EXPECT_EQ(LoadRequirements(settings, user), ComputeRequirements(70, 350, 12, kConditionFemale));
  EXPECT_TRUE(user.opened.empty());
}

TEST_F(LoadRequirementsTest, MissingIdealWeightForcesDialog103UntilConfirmed) {
  file.seed("[Caloric Need]\nAge=30\n");
  // Two cancels and then a confirmation make three runs of the dialog. The confirming run opens a
  // real model on the settings and presses OK, which is how the ideal weight gets into the file.
  user.cancelFirst(M::kDialog, 2);
  const NutrientVector r = LoadRequirements(settings, user);
  EXPECT_EQ(user.opened, (std::vector<int>{103, 103, 103}));
  // The dialog opened with age 30 and its other defaults, and stored them.
  EXPECT_EQ(r, ComputeRequirements(30, 180, 5, kConditionMale));
  // The 0 passed here is only the fallback for a missing key, so reading 180 proves that the
  // dialog wrote it.
  EXPECT_EQ(settings.readInt("Caloric Need", "Ideal Weight", 0), 180);
}

TEST_F(LoadRequirementsTest, ConfirmedDialogThatStoredNothingEndsTheLoop) {
  // The loop has to end on the dialog's answer, not on finding the ideal weight in the file. If it
  // waited for the stored value, a file that cannot be written would keep the user in the dialog
  // for ever. The result then rests on the defaults.
  user.confirmWithoutStoring(M::kDialog);
  EXPECT_EQ(LoadRequirements(settings, user), ComputeRequirements(40, 180, 5, kConditionMale));
  EXPECT_EQ(user.opened, (std::vector<int>{103}));
}

TEST_F(LoadRequirementsTest, ForcedDialogsStopAskingWhenTheProgramEnds) {
  // A quit closes the dialog unconfirmed; asking again would reopen it for ever.
  user.endProgramAtNextDialog();
  EXPECT_EQ(LoadRequirements(settings, user), ComputeRequirements(40, 180, 5, kConditionMale));
  // The scripted user now reports that the program is ending. These two calls must see that before
  // they launch a dialog of their own, or the list of opened dialogs would grow beyond the single
  // 103.
  LoadIntakePreferences(settings, user, state);
  forceCaloricExpenditure(settings, user);
  EXPECT_EQ(user.opened, (std::vector<int>{103}));
  // Nothing was confirmed, so nothing was stored.
  EXPECT_EQ(settings.readInt("Caloric Need", "Ideal Weight", 0), 0);
  EXPECT_FALSE(IntakePreferenceStored(settings));
}

// ---- dialog 103 ---------------------------------------------------------------------

class CaloricNeedModelTest : public ::testing::Test {
 protected:
  SettingsFile file;
  SettingsStore settings{file.path()};
  AnalysisState state;
};

TEST_F(CaloricNeedModelTest, OpensWithDefaultsAndShowsEveryResult) {
  M model(settings, state);
  EXPECT_EQ(model.profile(), (PersonProfile{40, 180, 5, 0}));
  // Keys are control numbers. Controls 906 to 919 show the fourteen table elements in column
  // order, here row 3 for a man of 40, so 906 holds its first value, 1000, and 919 its last, 15.
  // Control 256 is the weight in kilograms: 180 lb is 81.6 kg, shown as 81.
  const std::map<int, std::string> expected = {
      {168, "40"},   {167, "180"},  {256, "81"},   {146, "5"},    {800, "2649"}, {301, "65"},   {302, "331"},
      {303, "88"},   {901, "29"},   {902, "29"},   {903, "29"},   {904, "300"},  {905, "30"},   {906, "1000"},
      {907, "10"},   {908, "60"},   {909, "1500"}, {910, "1700"}, {911, "19"},   {912, "2000"}, {913, "200"},
      {914, "2"},    {915, "800"},  {916, "800"},  {917, "350"},  {918, "10"},   {919, "15"},   {920, "2"},
      {921, "2400"}, {922, "2500"}, {923, "0"},  // alcohol keeps its "0" although its requirement is 1
  };
  for (const auto& [control, text] : expected) EXPECT_EQ(model.controlText(control), text) << control;
  EXPECT_EQ(model.requirements()[kAlcohol], 1);
  // A control number the model does not know gives an empty text, not a failure.
  EXPECT_EQ(model.controlText(999), "");
  EXPECT_EQ(model.conditionIndex(), 0);
  EXPECT_EQ(M::conditionItems(), (std::vector<std::string>{"Male", "Female", "Pregnant", "Lactating - 1st 6 months",
                                                           "Lactating - 2nd 6 months"}));
  const auto spins = model.spinSetups();
  ASSERT_EQ(spins.size(), 1u);
  EXPECT_EQ(spins[0].control, 154);
  EXPECT_EQ(spins[0].delay, 100);
  EXPECT_EQ(str(analysis_sid::kCaloricNeedCaption), "CALORIC NEED and NUTRIENT REQUIREMENTS");
  EXPECT_EQ(file.bytes(), "<no file>");  // opening writes nothing
}

// The bounds are 20 to 65 for age, 100 to 300 for weight, 1 to 10 for activity and 0 to 4 for
// condition. In the first case each of the four values is outside and moves to the nearest bound:
// 10 becomes 20, 50 becomes 100, 0 becomes 1 and 7 becomes 4. The last case stores two different
// weights to show that the dialog opens on Weight, while LoadRequirements calculates with Ideal
// Weight.
TEST_F(CaloricNeedModelTest, OpeningClampsStoredValuesAndReadsWeightNotIdealWeight) {
  struct Case {
    std::string stored;
    PersonProfile opened;
  } cases[] = {
      {"Age=10\nWeight=50\nActivity=0\nSex=7\n", {20, 100, 1, 4}},
      {"Age=99\nWeight=400\nActivity=11\nSex=2\n", {65, 300, 10, 2}},
      {"Age=33\nWeight=150\nIdeal Weight=200\nActivity=3\nSex=1\n", {33, 150, 3, 1}},
  };
  for (const Case& c : cases) {
    // Seeding replaces the whole file, so nothing is left over from the case before. The store
    // object stays the same, and the test relies on it seeing the new contents when the next model
    // opens.
    file.seed("[Caloric Need]\n" + c.stored);
    EXPECT_EQ(M(settings, state).profile(), c.opened) << c.stored;
  }
}

TEST_F(CaloricNeedModelTest, EachEventRefreshesWhatItChanges) {
  // Control 923 is left out: the alcohol text stays "0" whatever the profile.
  const RefreshedControls all = {800, 301, 302, 303, 901, 902, 903, 904, 905, 906, 907, 908, 909,
                                 910, 911, 912, 913, 914, 915, 916, 917, 918, 919, 920, 921, 922};
  // Puts the controls of the changed input in front of the results that follow from it. The
  // comparison covers order as well as content.
  auto with = [](std::initializer_list<int> head, RefreshedControls tail) {
    RefreshedControls r(head);
    r.insert(r.end(), tail.begin(), tail.end());
    return r;
  };
  // Weight and activity leave the table row alone, so only the energy, protein, carbohydrate and
  // fat controls need redrawing. Age and condition can change the row and therefore refresh the
  // whole list.
  const RefreshedControls energy = {800, 301, 302, 303, 901, 902, 903};
  struct Case {
    const char* name;
    RefreshedControls (M::*event)();
    RefreshedControls refreshed;
    PersonProfile after;
  } cases[] = {
      {"age up", &M::ageUp, with({168}, all), {41, 180, 5, 0}},
      {"age down", &M::ageDown, with({168}, all), {39, 180, 5, 0}},
      {"weight up", &M::weightUp, with({167, 256}, energy), {40, 181, 5, 0}},
      {"weight down", &M::weightDown, with({167, 256}, energy), {40, 179, 5, 0}},
      {"activity up", &M::activityUp, with({146}, energy), {40, 180, 6, 0}},
      {"activity down", &M::activityDown, with({146}, energy), {40, 180, 4, 0}},
  };
  for (const Case& c : cases) {
    // A fresh model for each case starts again from 40/180/5/0, because no case confirms and so
    // nothing reaches the file.
    M model(settings, state);
    EXPECT_EQ((model.*c.event)(), c.refreshed) << c.name;
    EXPECT_EQ(model.profile(), c.after) << c.name;
    EXPECT_EQ(model.requirements(), ComputeRequirements(c.after)) << c.name;
  }
  M model(settings, state);
  EXPECT_EQ(model.selectCondition(2), all);
  EXPECT_EQ(model.controlText(800), "2949");  // 2649 + 300
  EXPECT_EQ(model.controlText(301), "60");
  EXPECT_EQ(model.controlText(908), "70");  // vitamin C of the pregnancy row
  // The list has five conditions, 0 to 4, so 5 is the first index outside it. It is refused
  // without a refresh, and the earlier choice of 2 stays.
  EXPECT_EQ(model.selectCondition(5), RefreshedControls{});
  EXPECT_EQ(model.conditionIndex(), 2);
}

// A spin at its bound must leave the profile alone and return an empty list, so that no control is
// redrawn for nothing. The first model stands at the low age and the high weight and activity, the
// second at the opposite ends.
TEST_F(CaloricNeedModelTest, SpinsStopAtTheirBoundsAndRefreshNothingThere) {
  file.seed("[Caloric Need]\nAge=20\nWeight=300\nActivity=10\n");
  M high(settings, state);
  EXPECT_EQ(high.ageDown(), RefreshedControls{});
  EXPECT_EQ(high.weightUp(), RefreshedControls{});
  EXPECT_EQ(high.activityUp(), RefreshedControls{});
  EXPECT_EQ(high.profile(), (PersonProfile{20, 300, 10, 0}));
  file.seed("[Caloric Need]\nAge=65\nWeight=100\nActivity=1\n");
  M low(settings, state);
  EXPECT_EQ(low.ageUp(), RefreshedControls{});
  EXPECT_EQ(low.weightDown(), RefreshedControls{});
  EXPECT_EQ(low.activityDown(), RefreshedControls{});
  EXPECT_EQ(low.profile(), (PersonProfile{65, 100, 1, 0}));
}

TEST_F(CaloricNeedModelTest, OkWritesTheProfileAndRaisesTheFlag) {
  // Age, activity and condition are missing here and come from the defaults, so one step down
  // stores age 39. The two weights differ at first to show that OK writes the dialog's weight, 150
  // + 1 = 151, to both keys. The [Other] section must survive the write.
  file.seed("[Caloric Need]\nWeight=150\nIdeal Weight=200\n[Other]\nKey=1\n");
  M model(settings, state);
  model.ageDown();
  model.weightUp();
  model.selectCondition(3);
  EXPECT_TRUE(model.confirm().ok());
  // Confirming is what raises this flag; the cancel test below checks that edits alone do not.
  EXPECT_TRUE(state.requirementsChanged());
  EXPECT_EQ(file.entries(), (std::map<std::string, std::string>{{"Caloric Need/Age", "39"},
                                                                {"Caloric Need/Weight", "151"},
                                                                {"Caloric Need/Ideal Weight", "151"},
                                                                {"Caloric Need/Activity", "5"},
                                                                {"Caloric Need/Sex", "3"},
                                                                {"Options/Units", "US"},  // the first profile
                                                                {"Other/Key", "1"}}));
}

// A weight typed in kilograms is shown back as typed and kept beside the pounds;
// the first profile so typed makes the program show metric units.
TEST_F(CaloricNeedModelTest, AWeightTypedInKilogramsIsShownAndKeptAsTyped) {
  M model(settings, state);
  // The pounds and the measure as typed are passed together: 80 kg is 176.4 lb, kept as 176. Going
  // back from 176 lb gives 79.8 kg, cut to 79, so the typed figure has to be remembered to show 80
  // again.
  EXPECT_EQ(model.typeMeasure(M::kWeightSpin, 176, Measure{{80, 0}, Unit::kKilogram}),
            (RefreshedControls{M::kPoundsText, M::kKilogramsText, M::kEnergyText, M::kProteinText, M::kCarbohydrateText,
                               M::kTotalFatText, 901, 902, 903}));
  EXPECT_EQ(model.controlText(M::kPoundsText), "176");
  EXPECT_EQ(model.controlText(M::kKilogramsText), "80");  // not the 79 of 176 lb
  ASSERT_TRUE(model.confirm().ok());
  EXPECT_EQ(file.entries().at("Caloric Need/Weight"), "176");
  EXPECT_EQ(file.entries().at("Caloric Need/Weight as typed"), "80 kg");
  EXPECT_EQ(file.entries().at("Options/Units"), "metric");
  // A second model on the same settings has only the file to go by, so this checks that the typed
  // weight is read back and not just held in memory.
  M again(settings, state);
  EXPECT_EQ(again.controlText(M::kKilogramsText), "80");
  // Changed by its spin, the weight is in pounds again; the option, once stored, stays.
  again.weightDown();
  EXPECT_EQ(again.controlText(M::kKilogramsText), "79.4");  // 175 lb: 79.38 kg, to one decimal under metric
  ASSERT_TRUE(again.confirm().ok());
  EXPECT_EQ(file.entries().at("Caloric Need/Weight as typed"), "");
  EXPECT_EQ(file.entries().at("Options/Units"), "metric");
  // A weight as typed that no longer gives the pounds stored (changed elsewhere) is not shown.
  file.seed("[Caloric Need]\nWeight=150\nIdeal Weight=150\nWeight as typed=80 kg\n");
  M other(settings, state);
  EXPECT_EQ(other.controlText(M::kKilogramsText), "68");
}

TEST_F(CaloricNeedModelTest, CancelWritesNothing) {
  file.seed("[Caloric Need]\nAge=50\n");
  const std::string before = file.bytes();
  {
    // The inner block destroys the model before the file is compared, so a write made on closing
    // would be noticed too.
    M model(settings, state);
    model.ageUp();
    model.weightDown();
    model.activityUp();
    model.selectCondition(1);
  }
  EXPECT_EQ(file.bytes(), before);
  EXPECT_FALSE(state.requirementsChanged());
}

}  // namespace
}  // namespace px

namespace px {
namespace {

// Each case picks out one thing the figure depends on: sex (vitamin K 120 or 90), condition
// (selenium 60 or 70) or age (vitamin D 15 at 40 and 20 at 75). Nutrients with an empty text have
// no reference intake, which is a different answer from a requirement of zero.
TEST(FurtherRequirements, ReferenceIntakesBySexConditionAndAge) {
  const PersonProfile man{40, 160, 5, kConditionMale};
  const PersonProfile woman{40, 130, 5, kConditionFemale};
  const PersonProfile pregnant{30, 130, 5, kConditionPregnant};
  const PersonProfile nursing{30, 130, 5, kConditionLactatingSecond};
  struct Case {
    PersonProfile profile;
    int nutrient;
    const char* shown;  // as the analysis shows it, "" for none
  };
  const Case cases[] = {
      {man, kVitaminK, "120"},
      {woman, kVitaminK, "90"},
      {man, kManganese, "2.3"},
      {woman, kManganese, "1.8"},
      {nursing, kManganese, "2.6"},
      {man, kCholine, "550"},
      {woman, kCholine, "425"},
      {pregnant, kSelenium, "60"},
      {nursing, kSelenium, "70"},
      {man, kWater, "3700"},
      {woman, kWater, "2700"},
      {nursing, kWater, "3800"},
      {man, kPantothenicAcid, "5.0"},
      {pregnant, kPantothenicAcid, "6.0"},
      {man, kVitaminD, "15"},
      {PersonProfile{75, 160, 5, kConditionMale}, kVitaminD, "20"},
      {woman, kFolateDfe, "400"},
      {pregnant, kFolateDfe, "600"},
      {woman, kVitaminARae, "700"},
      {man, kSugars, ""},
      {man, kLycopene, ""},
      {man, kFolicAcid, ""},
      {man, kRetinol, ""},
  };
  for (const Case& c : cases) {
    const std::optional<ExactAmount> r = furtherRequirement(c.profile, c.nutrient);
    // A missing requirement is turned into an empty string so that both outcomes compare with the
    // same field. Amounts go through the display formatting, which is why pantothenic acid is
    // expected as "5.0" and not "5".
    EXPECT_EQ(r ? nutrientAmountText(c.nutrient, *r) : std::string(), c.shown) << nutrientLongName(c.nutrient);
  }
  // The 28 take theirs from the requirement vector; a 0 there is none.
  NutrientVector v;
  // Only iron is set, and the test relies on the other elements starting at 0. Zinc therefore
  // reports no requirement, while vitamin K gets its 120 from the profile although nothing was put
  // in the vector.
  v[kIron] = 15;
  EXPECT_EQ(requirementOf(v, man, kIron), ExactAmount::fromWhole(15));
  EXPECT_EQ(requirementOf(v, man, kZinc), std::nullopt);
  EXPECT_EQ(requirementOf(v, man, kVitaminK), ExactAmount::fromWhole(120));
  EXPECT_EQ(percentOfAmount(ExactAmount::fromSteps(575800), ExactAmount::fromWhole(15)), 38);
  // A requirement of zero gives 0 percent, so callers need no check of their own against dividing
  // by zero.
  EXPECT_EQ(percentOfAmount(ExactAmount::fromWhole(3), ExactAmount()), 0);
}

}  // namespace
}  // namespace px
