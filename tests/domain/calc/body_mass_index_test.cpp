/*
 * Checks the body mass index arithmetic and the dialog model built on it. The free functions form
 * a chain: pounds and inches give an index, index and sex a percentage of the average, the
 * percentage a weight class, and class, cause and sex a mortality ratio. The model tests open a
 * model over a SettingsStore on a test settings file, drive its spins and choices, and compare the
 * returned control ids, the texts and the chart. The file has to be seeded before the store and
 * model are opened, because the model takes its starting values then; edits reach the file through
 * confirm().
 */
#include "models/calc/body_mass_index_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "domain/calc/settings_file.h"
#include "domain/files/settings_store.h"

namespace px {
namespace {

using testing_support::SettingsFile;
using Entries = std::map<std::string, std::string>;

TEST(BodyMassIndex, IndexPercentClassAndRatio) {
  struct Case {
    std::uint16_t pounds, inches, sex;
    int cause;
    const char* indexText;
    int percent, weightClass, ratio;
  };
  const Case cases[] = {
      {225, 66, kBmiMale, 0, "36.32", 159, 6, 187},   {150, 66, kBmiMale, 0, "24.21", 106, 2, 100},
      {150, 64, kBmiFemale, 3, "25.75", 116, 3, 192}, {100, 70, kBmiMale, 0, "14.35", 63, 0, 125},
      {50, 85, kBmiMale, 0, "4.866", 21, 0, 125},     {400, 48, kBmiMale, 0, "122.1", 537, 6, 187},
      {400, 48, kBmiFemale, 3, "122.1", 552, 6, 790},
  };
  // The percentage is cut, not rounded, and comes from the unrounded index: 225 lb at 66 in is
  // 36.3156, which is 159.98 percent of the male average 22.7, so 159. The index text keeps four
  // significant digits, hence 4.866 but 122.1.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pounds << " lb, " << c.inches << " in, sex " << c.sex);
    const float index = BodyMassIndex(c.pounds, c.inches);
    EXPECT_EQ(BmiText(index), c.indexText);
    const int percent = PercentOfAverageBmi(index, c.sex);
    EXPECT_EQ(percent, c.percent);
    EXPECT_EQ(WeightClass(percent), c.weightClass);
    // The expected class is passed here rather than the computed one, so a wrong class fails the
    // line above without also failing the table lookup.
    EXPECT_EQ(MortalityRatio(c.cause, c.sex, c.weightClass), c.ratio);
  }
  // In the average class every cause has the ratio 100, for both sexes.
  for (int cause = 0; cause < kBmiCauseCount; ++cause) {
    EXPECT_EQ(MortalityRatio(cause, kBmiMale, 2), 100);
    EXPECT_EQ(MortalityRatio(cause, kBmiFemale, 2), 100);
  }
  // One step past the last cause (5) or the last class (6) gives 0 instead of a read beyond the
  // table.
  EXPECT_EQ(MortalityRatio(6, kBmiMale, 2), 0);
  EXPECT_EQ(MortalityRatio(0, kBmiMale, 7), 0);
}

TEST(BodyMassIndex, WeightClassBoundaries) {
  // Neighbouring values straddle each limit, and a limit belongs to the higher class: 89 is class
  // 1, 90 is class 2. The average class spans 20 points, 90 to 109, while those beside it span 10.
  // The 600 shows that the top class has no upper end.
  const std::pair<int, int> cases[] = {{0, 0},   {79, 0},  {80, 1},  {89, 1},  {90, 2},  {109, 2}, {110, 3},
                                       {119, 3}, {120, 4}, {129, 4}, {130, 5}, {139, 5}, {140, 6}, {600, 6}};
  for (auto [percent, cls] : cases) EXPECT_EQ(WeightClass(percent), cls) << percent;
}

TEST(BodyMassIndex, IndexTextDropsATrailingPoint) {
  EXPECT_EQ(BmiText(20.0f), "20");
  EXPECT_EQ(BmiText(100.0f), "100");
  EXPECT_EQ(BmiText(22.5f), "22.5");
}

TEST(BodyMassIndexModel, OpensWithDefaultsAndSetsUpTheChart) {
  SettingsFile file;
  SettingsStore settings(file.path());
  BodyMassIndexModel model(settings);
  EXPECT_EQ(model.weight(), 225);
  EXPECT_EQ(model.height(), 66);
  EXPECT_TRUE(model.male());
  EXPECT_EQ(model.cause(), 0);
  EXPECT_EQ(model.weightClass(), 6);

  // The metric texts are cut to whole units: 225 lb is 102.06 kg and 66 in is 167.64 cm.
  const std::map<int, std::string> texts = {{167, "225"},   {256, "102"}, {160, "5'6\""}, {200, "167 cm"},
                                            {173, "36.32"}, {226, "159"}, {227, "187"}};
  for (const auto& [control, text] : texts) EXPECT_EQ(model.controlText(control), text) << control;

  EXPECT_EQ(BodyMassIndexModel::causeItems(),
            (std::vector<std::string>{"Total deaths", "Coronary heart disease", "Cancer", "Diabetes",
                                      "Digestive disease", "Cerebral vascular disease"}));

  const ChartState& chart = model.chart();
  EXPECT_EQ(chart.numPoints(), 3);
  EXPECT_EQ(chart.labels(), (std::vector<std::string>{"Avg.", "Obese", "You"}));
  EXPECT_EQ(chart.color(0), 1);
  EXPECT_EQ(chart.color(1), 8);
  EXPECT_EQ(chart.color(2), 4);
  EXPECT_FLOAT_EQ(chart.value(0, 0), 22.7f);
  EXPECT_FLOAT_EQ(chart.value(0, 1), 26.1f);
  // The first two bars depend on the sex alone; the third is the user's own index, so it is
  // compared with the model rather than with a constant.
  EXPECT_FLOAT_EQ(chart.value(0, 2), model.index());
  EXPECT_EQ(chart.drawMode(), 3);

  const auto spins = model.spinSetups();
  ASSERT_EQ(spins.size(), 2u);
  EXPECT_EQ(spins[0].control, 154);
  EXPECT_EQ(spins[1].control, 161);
  for (const auto& spin : spins) {
    EXPECT_EQ(spin.delay, 50);
    EXPECT_EQ(spin.foreColor, 0x00FF00FFu);
    EXPECT_FALSE(spin.spinOrientation.has_value());
  }
}

TEST(BodyMassIndexModel, OpeningBringsStoredValuesIntoRange) {
  struct Case {
    const char* file;
    std::uint16_t weight, height;
    bool male;
    int cause;
  };
  // Weight is brought into 50 to 400 and height into 48 to 85, but a cause out of range falls back
  // to 0 instead of the nearest valid one, and a sex of 7 reads as male. The last case shows that
  // section and key names match in any letter case and that a weight of 52 is not rounded to a
  // multiple of the spin step.
  const Case cases[] = {
      {"[BMI]\nWeight=500\nHeight=90\nSex=7\nMortality=9\n", 400, 85, true, 0},
      {"[BMI]\nWeight=3\nHeight=20\nSex=0\nMortality=3\n", 50, 48, false, 3},
      {"[bmi]\nweight=52\nheight=50\n", 52, 50, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    SettingsFile file;
    file.seed(c.file);
    SettingsStore settings(file.path());
    BodyMassIndexModel model(settings);
    EXPECT_EQ(model.weight(), c.weight);
    EXPECT_EQ(model.height(), c.height);
    EXPECT_EQ(model.male(), c.male);
    EXPECT_EQ(model.cause(), c.cause);
  }
}

TEST(BodyMassIndexModel, FemaleUsesItsOwnAveragesAndRows) {
  SettingsFile file;
  file.seed("[BMI]\nWeight=150\nHeight=64\nSex=0\nMortality=3\n");
  SettingsStore settings(file.path());
  BodyMassIndexModel model(settings);
  EXPECT_EQ(model.controlText(173), "25.75");
  EXPECT_EQ(model.controlText(226), "116");
  EXPECT_EQ(model.controlText(227), "192");
  EXPECT_FLOAT_EQ(model.chart().value(0, 0), 22.1f);
  EXPECT_FLOAT_EQ(model.chart().value(0, 1), 25.2f);

  const RefreshedControls computed = {173, 226, 227, 138};
  // Against the male average, 25.75 is 113 percent instead of 116. Both lie in class 3, so the
  // ratio moves from 192 to 165 purely because the table differs by sex.
  EXPECT_EQ(model.chooseMale(), computed);
  EXPECT_EQ(model.controlText(227), "165");
  EXPECT_FLOAT_EQ(model.chart().value(0, 0), 22.7f);
  EXPECT_EQ(model.chooseCause(1), computed);
  EXPECT_EQ(model.controlText(227), "123");
  // A cause past the end is refused: nothing to refresh, and the earlier choice stays.
  EXPECT_EQ(model.chooseCause(6), RefreshedControls{});
  EXPECT_EQ(model.cause(), 1);
  EXPECT_EQ(model.chooseFemale(), computed);
  // The ratio is 123 for both sexes at cause 1 and class 3, so an unchanged text is right here.
  EXPECT_EQ(model.controlText(227), "123");
  // Refilling the chart keeps exactly three labelled, coloured bars.
  EXPECT_EQ(model.chart().labels(), (std::vector<std::string>{"Avg.", "Obese", "You"}));
  EXPECT_EQ(model.chart().color(2), 4);
  EXPECT_FLOAT_EQ(model.chart().value(0, 3), 0.0f);
}

TEST(BodyMassIndexModel, WeightSpinKeepsAStoredOffsetAndSetsTheBound) {
  SettingsFile file;
  file.seed("[BMI]\nWeight=52\n");
  SettingsStore settings(file.path());
  BodyMassIndexModel model(settings);
  const RefreshedControls refreshed = {167, 256, 173, 226, 227, 138};

  // A step of 5 is taken whenever the weight is still above the bound, even if it lands below it:
  // 52 becomes 47. The next step down finds the weight under 50 and sets it to 50.
  EXPECT_EQ(model.weightDown(), refreshed);
  EXPECT_EQ(model.weight(), 47);
  EXPECT_EQ(model.weightDown(), refreshed);
  EXPECT_EQ(model.weight(), 50);
  EXPECT_EQ(model.weightUp(), refreshed);
  EXPECT_EQ(model.weight(), 55);
  EXPECT_EQ(model.controlText(167), "55");
  EXPECT_EQ(model.controlText(256), "24");

  SettingsFile top;
  top.seed("[BMI]\nWeight=400\n");
  SettingsStore topSettings(top.path());
  BodyMassIndexModel heavy(topSettings);
  // At the bound the weight spin still reports its controls for refreshing, unlike the height
  // spin, which reports none.
  EXPECT_EQ(heavy.weightUp(), refreshed);
  EXPECT_EQ(heavy.weight(), 400);
}

TEST(BodyMassIndexModel, HeightSpinDoesNothingAtItsBounds) {
  SettingsFile file;
  file.seed("[BMI]\nHeight=84\n");
  SettingsStore settings(file.path());
  BodyMassIndexModel model(settings);

  EXPECT_EQ(model.heightUp(), (RefreshedControls{160, 200, 173, 226, 227, 138}));
  EXPECT_EQ(model.height(), 85);
  // The draw count is kept to show that a refused step leaves the chart alone as well as the
  // height.
  const int draws = model.chart().drawCount();
  EXPECT_EQ(model.heightUp(), RefreshedControls{});
  EXPECT_EQ(model.height(), 85);
  EXPECT_EQ(model.chart().drawCount(), draws);

  // 85 less 35 steps of one inch is 50; the two single steps further down then reach the lower
  // bound of 48.
  for (int i = 0; i < 35; ++i) model.heightDown();
  EXPECT_EQ(model.height(), 50);
  // The single-precision metre value of 50 inches lies just below 1.27.
  EXPECT_EQ(model.controlText(160), "4'2\"");
  EXPECT_EQ(model.controlText(200), "126 cm");
  model.heightDown();
  model.heightDown();
  EXPECT_EQ(model.heightDown(), RefreshedControls{});
  EXPECT_EQ(model.height(), 48);
}

TEST(BodyMassIndexModel, PrintSetsPrintStyleThenDrawMode5) {
  SettingsFile file;
  SettingsStore settings(file.path());
  BodyMassIndexModel model(settings);
  model.print();
  EXPECT_EQ(model.chart().get(ChartProperty::kPrintStyle), 1);
  // Opening leaves the chart in draw mode 3, so a 5 can only come from print().
  EXPECT_EQ(model.chart().drawMode(), 5);
}

TEST(BodyMassIndexModel, ConfirmWritesTheFourKeysAndCancelNothing) {
  SettingsFile file;
  const std::string seeded = "[Caloric Need]\nSex=1\n";
  file.seed(seeded);
  {
    // The inner block destroys model and store before the file is compared, so a write made on
    // closing would show up too.
    SettingsStore settings(file.path());
    BodyMassIndexModel model(settings);
    model.weightDown();
    model.heightUp();
    model.chooseFemale();
    model.chooseCause(4);
  }
  EXPECT_EQ(file.bytes(), seeded);
  {
    SettingsStore settings(file.path());
    BodyMassIndexModel model(settings);
    model.weightDown();
    model.heightUp();
    model.chooseFemale();
    model.chooseCause(4);
    ASSERT_TRUE(model.confirm().ok());
  }
  // The defaults 225 lb and 66 in have each moved one step, to 220 and 67. The entry of the other
  // section has to survive the write unchanged.
  EXPECT_EQ(file.entries(), (Entries{{"Caloric Need/Sex", "1"},
                                     {"BMI/Weight", "220"},
                                     {"BMI/Height", "67"},
                                     {"BMI/Mortality", "4"},
                                     {"BMI/Sex", "0"}}));
  // The "Sex" of section "BMI" is its own: 0 here is female, and it reads back so.
  SettingsStore settings(file.path());
  BodyMassIndexModel reopened(settings);
  EXPECT_FALSE(reopened.male());
  EXPECT_EQ(reopened.cause(), 4);
}

}  // namespace
}  // namespace px

namespace px {
namespace {

// A weight and a height typed with their units are shown back as typed (80 kg and
// 180 cm, not the 79 kg and 180 cm of 176 lb and 71 in) and kept beside the pounds
// and inches; a spin step leaves the typed form behind. A weight the profile took
// in kilograms comes with it.
TEST(BodyMassIndexModel, AWeightAndHeightTypedInMetricStayAsTyped) {
  using M = BodyMassIndexModel;
  SettingsFile file;
  file.seed("[Caloric Need]\nWeight=176\nIdeal Weight=176\nWeight as typed=80 kg\n");
  {
    SettingsStore settings(file.path());
    M model(settings);
    EXPECT_EQ(model.weight(), 176);
    EXPECT_EQ(model.controlText(M::kKilogramText), "80");  // the profile's, as typed
    // The second argument is the value in whole inches, the third the form typed, held as digits
    // and a count of decimals: {180, 0} is 180 and {798, 1} below is 79.8. 180 cm is 70.87 in,
    // hence 71.
    model.typeMeasure(M::kHeightSpin, 71, Measure{{180, 0}, Unit::kCentimetre});
    EXPECT_EQ(model.controlText(M::kHeightText), "5'11\"");
    EXPECT_NE(model.controlText(M::kCentimetreText).find("180"), std::string::npos);
    // 79.8 kg is 175.9 lb, so the pounds stay 176 and the typed form alone changes. Without it,
    // 176 lb would show as 79.
    model.typeMeasure(M::kWeightSpin, 176, Measure{{798, 1}, Unit::kKilogram});
    EXPECT_EQ(model.controlText(M::kKilogramText), "79.8");
    ASSERT_TRUE(model.confirm().ok());
  }
  EXPECT_EQ(file.entries().at("BMI/Weight as typed"), "79.8 kg");
  EXPECT_EQ(file.entries().at("BMI/Height as typed"), "180 cm");
  SettingsStore settings(file.path());
  M again(settings);
  EXPECT_EQ(again.controlText(M::kKilogramText), "79.8");
  // 72 in is 182.88 cm, so a text still containing 180 would mean that the typed form outlived the
  // step.
  again.heightUp();  // 72 in: no longer the height typed
  EXPECT_EQ(again.controlText(M::kCentimetreText).find("180"), std::string::npos);
  again.weightDown();
  EXPECT_EQ(again.controlText(M::kKilogramText), "77");  // 171 lb
}

}  // namespace
}  // namespace px
