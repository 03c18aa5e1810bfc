/*
 * Checks how four blood lipids are classed, how the heart risk follows from total cholesterol, HDL
 * and sex, and how the dialog model keeps its texts and charts in step with them. Sex and age
 * group pick the norms, which serve both as defaults for values not stored and as the first three
 * points of each chart; the fourth point is the user's value. Each change returns the ids of the
 * controls to refresh, or an empty list if nothing changed. Values are kept as whole mg/dl even
 * when shown in mmol/L, with the typed form stored beside them. Only save() writes.
 */
#include "models/calc/cholesterol_profile_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "domain/calc/settings_file.h"
#include "domain/files/settings_store.h"
#include "models/typed_number.h"

namespace px {
namespace {

using testing_support::SettingsFile;
using Entries = std::map<std::string, std::string>;

// The model over a settings file seeded with `text`.
struct Opened {
  // The comma expression seeds the file before its path is handed to the store. It depends on the
  // order of the members below: they are initialised as declared, so file already exists here, and
  // they are destroyed in reverse, so the model goes before the store it was built on.
  explicit Opened(const std::string& text) : settings((file.seed(text), file.path())), model(settings) {}
  SettingsFile file;
  SettingsStore settings;
  CholesterolProfileModel model;
};

std::vector<float> chartValues(const ChartState& chart) {
  std::vector<float> v;
  for (int p = 0; p < chart.numPoints(); ++p) v.push_back(chart.value(0, p));
  return v;
}

TEST(CholesterolProfile, LipidClasses) {
  struct Case {
    Lipid measure;
    std::uint16_t value, ageGroup;
    const char* text;
  };
  // Age group 0 has stricter limits for TC and LDL: a TC of 185 is already borderline and 220
  // high, where the older groups change at 200 and 240. HDL runs the other way, low values being
  // the bad ones, and changes at 35 and 46. Triglycerides have a fourth class from 500.
  const Case cases[] = {
      {Lipid::kTc, 185, 1, "DESIRABLE"},
      {Lipid::kTc, 185, 0, "BORDERLINE HIGH"},
      {Lipid::kTc, 199, 2, "DESIRABLE"},
      {Lipid::kTc, 200, 2, "BORDERLINE HIGH"},
      {Lipid::kTc, 239, 4, "BORDERLINE HIGH"},
      {Lipid::kTc, 240, 4, "HIGH"},
      {Lipid::kTc, 220, 0, "HIGH"},
      {Lipid::kLdl, 115, 1, "DESIRABLE"},
      {Lipid::kLdl, 115, 0, "BORDERLINE HIGH"},
      {Lipid::kLdl, 129, 2, "DESIRABLE"},
      {Lipid::kLdl, 130, 2, "BORDERLINE HIGH"},
      {Lipid::kLdl, 159, 2, "BORDERLINE HIGH"},
      {Lipid::kLdl, 160, 2, "HIGH"},
      {Lipid::kLdl, 140, 0, "HIGH"},
      {Lipid::kHdl, 34, 2, "LOW"},
      {Lipid::kHdl, 35, 2, "BORDERLINE LOW"},
      {Lipid::kHdl, 45, 2, "BORDERLINE LOW"},
      {Lipid::kHdl, 46, 2, "DESIRABLE"},
      {Lipid::kHdl, 30, 0, "LOW"},
      {Lipid::kTri, 149, 2, "DESIRABLE"},
      {Lipid::kTri, 150, 2, "BORDERLINE HIGH"},
      {Lipid::kTri, 249, 2, "BORDERLINE HIGH"},
      {Lipid::kTri, 250, 2, "HIGH"},
      {Lipid::kTri, 499, 2, "HIGH"},
      {Lipid::kTri, 500, 2, "VERY HIGH"},
      {Lipid::kTri, 140, 0, "DESIRABLE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "measure " << static_cast<int>(c.measure) << ", value " << c.value
                                    << ", age group " << c.ageGroup);
    EXPECT_EQ(LipidClass(c.measure, c.value, c.ageGroup), c.text);
  }
}

TEST(CholesterolProfile, HeartRiskByRatioAndSex) {
  struct Case {
    std::uint16_t tc, hdl, sex;
    const char* text;
  };
  // With HDL 10 the ratio in tenths equals TC.
  const Case cases[] = {
      {172, 53, kLipidFemale, "Very Low (0.5 times average)"},
      {172, 53, kLipidMale, "Very Low (0.5 times average)"},
      {207, 44, kLipidMale, "Average"},
      {33, 10, kLipidMale, "Very Low (0.5 times average)"},
      {34, 10, kLipidMale, "Low"},
      {33, 10, kLipidFemale, "Low"},
      {39, 10, kLipidMale, "Low"},
      {38, 10, kLipidFemale, "Average"},
      {49, 10, kLipidMale, "Average"},
      {45, 10, kLipidFemale, "Moderate (2 times average)"},
      {94, 10, kLipidMale, "Moderate (2 times average)"},
      {95, 10, kLipidMale, "High (2+ times average)"},
      {70, 10, kLipidFemale, "High (2+ times average)"},
      {229, 10, kLipidMale, "High (2+ times average)"},
      {230, 10, kLipidMale, "Very High (3 times average)"},
      {109, 10, kLipidFemale, "High (2+ times average)"},
      {110, 10, kLipidFemale, "Very High (3 times average)"},
      {500, 1, kLipidMale, "Very High (3 times average)"},
  };
  // Women reach each higher class at a lower ratio: 45 tenths is average for a man but moderate
  // for a woman, and "Very High" starts at 230 for men and 110 for women. The real pair 172/53
  // gives 32 tenths, in the lowest class for both, and 500/1 is the largest ratio the value range
  // allows.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tc << "/" << c.hdl << ", sex " << c.sex);
    EXPECT_EQ(HeartRiskClass(c.tc, c.hdl, c.sex), c.text);
  }
}

TEST(CholesterolProfile, EstimateLdlTruncatesTheTriglyceridePartTowardZero) {
  // The result is TC less HDL less the cut quotient: 207 - 44 - 22 = 141.
  EXPECT_EQ(EstimateLdl(207, 44, 123), 141);  // 123 / 5.5 = 22.4
  EXPECT_EQ(EstimateLdl(100, 10, 11), 88);    // exactly 2
  EXPECT_EQ(EstimateLdl(100, 10, 6), 89);     // 1.09
  // 50 - 40 - 18 is negative and is returned as it is; bringing it into range is left to the
  // model.
  EXPECT_EQ(EstimateLdl(50, 40, 100), -8);    // 18.2
  EXPECT_EQ(EstimateLdl(1, 1, 500), -90);
}

TEST(CholesterolProfileModel, FirstOpeningUsesTheMiddleNorms) {
  Opened opened("");
  CholesterolProfileModel& model = opened.model;
  EXPECT_FALSE(model.female());
  EXPECT_EQ(model.ageGroup(), 2);
  // Ids 1015 to 1018 are the values, 1011 to 1014 their classes and 1019 the heart risk. The risk
  // follows from 207 / 44 = 4.7.
  const std::map<int, std::string> texts = {
      {1015, "207"},     {1011, "BORDERLINE HIGH"}, {1016, "138"}, {1012, "BORDERLINE HIGH"},
      {1017, "44"},      {1013, "BORDERLINE LOW"},  {1018, "123"}, {1014, "DESIRABLE"},
      {1019, "Average"},
  };
  for (const auto& [control, text] : texts) EXPECT_EQ(model.controlText(control), text) << control;
  EXPECT_EQ(CholesterolProfileModel::ageGroupItems(),
            (std::vector<std::string>{"20 - 29", "30 - 39", "40 - 49", "50 - 59", "60+"}));

  const ChartState& tc = model.chart(Lipid::kTc);
  EXPECT_EQ(tc.numPoints(), 4);
  EXPECT_EQ(tc.labels(), (std::vector<std::string>{"Bot", "Mid", "Top", "You"}));
  // Bottom, middle and top norm, then the user's value, which equals the middle norm because
  // nothing was stored.
  EXPECT_EQ(chartValues(tc), (std::vector<float>{185, 207, 231, 207}));
  EXPECT_EQ(tc.drawMode(), 3);
  // HDL has the colours of its norms reversed, since there the high end is the desirable one.
  const std::vector<int> usual = {2, 8, 12, 1}, hdl = {12, 8, 2, 1};
  for (Lipid m : kLipids) {
    const ChartState& chart = model.chart(m);
    std::vector<int> colors;
    for (int i = 0; i < 4; ++i) colors.push_back(chart.color(i));
    EXPECT_EQ(colors, m == Lipid::kHdl ? hdl : usual) << static_cast<int>(m);
  }
  EXPECT_EQ(chartValues(model.chart(Lipid::kHdl)), (std::vector<float>{37, 44, 52, 44}));

  const auto spins = model.spinSetups();
  ASSERT_EQ(spins.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(spins[static_cast<std::size_t>(i)].control, 1007 + i);
    EXPECT_EQ(spins[static_cast<std::size_t>(i)].delay, 5);
  }
}

TEST(CholesterolProfileModel, OpeningBringsStoredValuesIntoRange) {
  struct Case {
    const char* file;
    std::uint16_t sex, ageGroup, tc, ldl, hdl, tri;
  };
  // Sex and age group have to be settled before the defaults are taken: for a woman of group 4
  // they are 226, 150, 61 and 110. The second case also shows that opening holds each value to 1
  // to 500 but does not tie LDL to TC: LDL stays 500 beside a TC of 1.
  const Case cases[] = {
      // The defaults follow the sex and age group just read.
      {"[Cholesterol Profile]\nSex=1\nAge Group=4\n", 1, 4, 226, 150, 61, 110},
      {"[Cholesterol Profile]\nSex=1\nAge Group=9\nTC=0\nLDL=900\n", 1, 4, 1, 500, 61, 110},
      // A sex other than 0 or 1 reads as male.
      {"[Cholesterol Profile]\nSex=5\nAge Group=0\nHDL=501\nTRI=1\n", 0, 0, 172, 109, 500, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Opened opened(c.file);
    const CholesterolProfileModel& model = opened.model;
    EXPECT_EQ(model.sex(), c.sex);
    EXPECT_EQ(model.ageGroup(), c.ageGroup);
    EXPECT_EQ(model.value(Lipid::kTc), c.tc);
    EXPECT_EQ(model.value(Lipid::kLdl), c.ldl);
    EXPECT_EQ(model.value(Lipid::kHdl), c.hdl);
    EXPECT_EQ(model.value(Lipid::kTri), c.tri);
  }
}

TEST(CholesterolProfileModel, TotalAndTriglycerideSpinsStopAt1And500) {
  Opened opened("[Cholesterol Profile]\nTC=499\nTRI=2\n");
  CholesterolProfileModel& model = opened.model;
  // The list holds the value text, the class text, the chart and the heart risk.
  EXPECT_EQ(model.spinUp(Lipid::kTc), (RefreshedControls{1015, 1011, 1000, 1019}));
  EXPECT_EQ(model.controlText(1015), "500");
  EXPECT_EQ(model.controlText(1011), "HIGH");
  EXPECT_FLOAT_EQ(model.chart(Lipid::kTc).value(0, 3), 500.0f);
  const int draws = model.chart(Lipid::kTc).drawCount();
  // A step refused at the bound must not redraw the chart either, hence the draw count.
  EXPECT_EQ(model.spinUp(Lipid::kTc), RefreshedControls{});
  EXPECT_EQ(model.chart(Lipid::kTc).drawCount(), draws);

  EXPECT_EQ(model.spinDown(Lipid::kTri), (RefreshedControls{1018, 1014, 1003, 1019}));
  EXPECT_EQ(model.value(Lipid::kTri), 1);
  EXPECT_EQ(model.spinDown(Lipid::kTri), RefreshedControls{});
  EXPECT_EQ(model.value(Lipid::kTri), 1);
}

TEST(CholesterolProfileModel, LdlAndHdlSpinsAreHeldBelowTotalCholesterol) {
  Opened opened("[Cholesterol Profile]\nTC=150\nLDL=180\nHDL=149\n");
  CholesterolProfileModel& model = opened.model;
  // An LDL of 180 read from the file lies above TC, so a step up brings it down to 150. That is a
  // change and is reported; the next step has nothing left to do.
  EXPECT_EQ(model.spinUp(Lipid::kLdl), (RefreshedControls{1016, 1012, 1001, 1019}));
  EXPECT_EQ(model.value(Lipid::kLdl), 150);
  EXPECT_EQ(model.spinUp(Lipid::kLdl), RefreshedControls{});
  EXPECT_EQ(model.value(Lipid::kLdl), 150);

  EXPECT_EQ(model.spinUp(Lipid::kHdl), (RefreshedControls{1017, 1013, 1002, 1019}));
  EXPECT_EQ(model.value(Lipid::kHdl), 150);
  // HDL may equal TC, which gives the ratio 1.0, or 10 tenths.
  EXPECT_EQ(model.controlText(1019), "Very Low (0.5 times average)");
  EXPECT_EQ(model.spinUp(Lipid::kHdl), RefreshedControls{});

  Opened low("[Cholesterol Profile]\nLDL=1\nHDL=2\n");
  EXPECT_EQ(low.model.spinDown(Lipid::kLdl), RefreshedControls{});
  EXPECT_EQ(low.model.spinDown(Lipid::kHdl), (RefreshedControls{1017, 1013, 1002, 1019}));
  EXPECT_EQ(low.model.value(Lipid::kHdl), 1);
}

TEST(CholesterolProfileModel, SexAndAgeGroupRedrawChartsAndRisk) {
  Opened opened("[Cholesterol Profile]\nTC=185\nLDL=115\nHDL=41\n");
  CholesterolProfileModel& model = opened.model;
  EXPECT_EQ(model.controlText(1019), "Average");  // r = 45

  // The model opens as male, so choosing male again changes nothing and redraws nothing.
  EXPECT_EQ(model.chooseMale(), RefreshedControls{});
  // Sex moves the norms and the risk but not the class limits, so no class text is listed. The
  // same ratio of 4.5 that was average for a man is moderate for a woman.
  EXPECT_EQ(model.chooseFemale(), (RefreshedControls{1000, 1001, 1002, 1003, 1019}));
  EXPECT_EQ(model.controlText(1019), "Moderate (2 times average)");
  EXPECT_EQ(chartValues(model.chart(Lipid::kTc)), (std::vector<float>{175, 197, 221, 185}));
  EXPECT_EQ(model.chooseFemale(), RefreshedControls{});

  // Of the class texts only those of TC and LDL are refreshed, because the limits of HDL and
  // triglycerides do not vary with age.
  EXPECT_EQ(model.chooseAgeGroup(1), (RefreshedControls{1000, 1001, 1002, 1003, 1011, 1012, 1019}));
  EXPECT_EQ(model.controlText(1011), "DESIRABLE");
  EXPECT_EQ(model.controlText(1012), "DESIRABLE");
  EXPECT_EQ(model.chooseAgeGroup(0), (RefreshedControls{1000, 1001, 1002, 1003, 1011, 1012, 1019}));
  EXPECT_EQ(model.controlText(1011), "BORDERLINE HIGH");
  EXPECT_EQ(model.controlText(1012), "BORDERLINE HIGH");
  // The three norms have moved to the new group, but the user's 123, a default taken at opening,
  // stays; it is not replaced by the new middle norm.
  EXPECT_EQ(chartValues(model.chart(Lipid::kTri)), (std::vector<float>{59, 80, 108, 123}));
  EXPECT_EQ(model.chooseAgeGroup(0), RefreshedControls{});
  // Unlike a stored group out of range, which is moved to the nearest valid one, a chosen group 5
  // is refused.
  EXPECT_EQ(model.chooseAgeGroup(5), RefreshedControls{});
  EXPECT_EQ(model.ageGroup(), 0);

  // Every redrawing leaves a chart with its four labelled points and nothing more.
  const ChartState& ldl = model.chart(Lipid::kLdl);
  EXPECT_EQ(ldl.labels().size(), 4u);
  EXPECT_FLOAT_EQ(ldl.value(0, 4), 0.0f);
  EXPECT_EQ(ldl.color(3), 1);
  EXPECT_EQ(ldl.color(4), -1);
}

TEST(CholesterolProfileModel, EstimateLdl) {
  Opened opened("");
  CholesterolProfileModel& model = opened.model;
  // The heart risk is not listed, as it does not depend on LDL.
  EXPECT_EQ(model.estimateLdl(), (RefreshedControls{1016, 1012, 1001}));
  EXPECT_EQ(model.controlText(1016), "141");
  EXPECT_FLOAT_EQ(model.chart(Lipid::kLdl).value(0, 3), 141.0f);

  // An estimate of zero or less keeps the lowest value the profiler stores.
  Opened low("[Cholesterol Profile]\nTC=50\nHDL=40\nTRI=100\n");
  // 50 - 40 - 18 = -8, which the model raises to 1.
  low.model.estimateLdl();
  EXPECT_EQ(low.model.value(Lipid::kLdl), 1);
  EXPECT_EQ(low.model.controlText(1012), "DESIRABLE");
}

TEST(CholesterolProfileModel, SaveWritesTheSixKeysAndCancelNothing) {
  SettingsFile file;
  const std::string seeded = "[Cholesterol Profile]\nTC=250\n";
  file.seed(seeded);
  {
    SettingsStore settings(file.path());
    CholesterolProfileModel model(settings);
    model.chooseFemale();
    model.chooseAgeGroup(3);
    model.spinDown(Lipid::kTri);
    model.estimateLdl();
  }
  EXPECT_EQ(file.bytes(), seeded);
  {
    SettingsStore settings(file.path());
    CholesterolProfileModel model(settings);
    model.chooseFemale();
    model.chooseAgeGroup(3);
    model.spinDown(Lipid::kTri);
    ASSERT_TRUE(model.save().ok());
  }
  // The unsaved values were the male "40 - 49" norms read at opening.
  EXPECT_EQ(file.entries(), (Entries{{"Cholesterol Profile/Sex", "1"},
                                     {"Cholesterol Profile/Age Group", "3"},
                                     {"Cholesterol Profile/TC", "250"},
                                     {"Cholesterol Profile/LDL", "138"},
                                     {"Cholesterol Profile/HDL", "44"},
                                     {"Cholesterol Profile/TRI", "122"}}));
  // The map sorts its keys, so the order in which they were written can be checked only in the raw
  // text. TC was in the file from the start and is left out of these checks.
  const std::string text = file.bytes();
  EXPECT_LT(text.find("Sex="), text.find("Age Group="));
  EXPECT_LT(text.find("LDL="), text.find("HDL="));
  EXPECT_LT(text.find("HDL="), text.find("TRI="));
}

// Types `text` into the field of `m` as its window does.
RefreshedControls typeInto(CholesterolProfileModel& model, Lipid m, const std::string& text) {
  // The entry for the field tells ReadTypedNumber() how to read the text. A text without an
  // acceptable value leaves the model untouched. If a typed form comes back, it is passed along
  // with the mg/dl value so that the model can show it again; otherwise the plain number is
  // enough.
  for (const SpinNumber& n : model.spinNumbers()) {
    if (n.spin != CholesterolProfileModel::spinControl(m)) continue;
    const TypedNumber typed = ReadTypedNumber(text, n);
    if (!typed.value) return {};
    return typed.typed ? model.typeMeasure(n.spin, *typed.value, *typed.typed) : model.typeNumber(n.spin, *typed.value);
  }
  return {};
}

// Under the metric Units setting the values, their unit and the charts are in
// mmol/L, each to two decimals; what is stored stays whole mg/dl.
TEST(CholesterolProfileModel, MetricUnitsShowMillimolesAndKeepMilligrams) {
  Opened opened("[Options]\nUnits=metric\n");
  CholesterolProfileModel& model = opened.model;
  const std::map<int, std::string> texts = {
      {1015, "5.35"},           {1016, "3.57"},   {1017, "1.14"}, {1018, "1.39"}, {1011, "BORDERLINE HIGH"},
      {1013, "BORDERLINE LOW"}, {1019, "Average"}};
  for (const auto& [control, text] : texts) EXPECT_EQ(model.controlText(control), text) << control;
  EXPECT_EQ(model.unitText(), "mmol/L");
  EXPECT_EQ(model.value(Lipid::kTc), 207);
  const ChartState& tc = model.chart(Lipid::kTc);
  EXPECT_EQ(tc.axes().valueUnit, "mmol/L");
  // Each point is converted and rounded to two decimals, like the texts: 185 mg/dl is 4.784 mmol/L
  // and is drawn as 4.78.
  EXPECT_EQ(chartValues(tc), (std::vector<float>{4.78f, 5.35f, 5.97f, 5.35f}));  // 185, 207, 231 mg/dl
  // Triglycerides need a factor of their own, about 88.57 mg/dl to a mmol/L against 38.67 for
  // cholesterol: 123 / 88.57 = 1.39.
  EXPECT_EQ(chartValues(model.chart(Lipid::kTri)), (std::vector<float>{0.99f, 1.39f, 1.96f, 1.39f}));

  // What typing into each field keeps and shows.
  struct Case {
    Lipid m;
    const char* text;
    int stored;
    const char* shown;
    const char* klass;
  };
  // Conversion rounds to the nearest mg/dl: 1.7 × 88.57 = 150.6 is stored as 151. A unit in the
  // text overrides the setting, so "240 mg/dL" is stored as 240 and shown as 6.21.
  const Case cases[] = {
      {Lipid::kTc, "5.2", 201, "5.2", "BORDERLINE HIGH"},    {Lipid::kTc, "6", 232, "6", "BORDERLINE HIGH"},
      {Lipid::kTc, "240 mg/dL", 240, "6.21", "HIGH"},        {Lipid::kTc, "5", 193, "5", "DESIRABLE"},
      {Lipid::kLdl, "3.36", 130, "3.36", "BORDERLINE HIGH"}, {Lipid::kHdl, "0.9", 35, "0.9", "BORDERLINE LOW"},
      {Lipid::kTri, "1.7", 151, "1.7", "BORDERLINE HIGH"},
  };
  // One model runs through all the cases, so their order counts: the last TC entry leaves 193 and
  // "5 mmol/L" for the checks that follow.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const RefreshedControls refreshed = typeInto(model, c.m, c.text);
    EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), CholesterolProfileModel::valueTextControl(c.m)),
              refreshed.end());
    EXPECT_EQ(model.value(c.m), c.stored);
    EXPECT_EQ(model.controlText(CholesterolProfileModel::valueTextControl(c.m)), c.shown);
    EXPECT_EQ(model.controlText(CholesterolProfileModel::classTextControl(c.m)), c.klass);
  }
  // The chart takes the typed 5 as well; 193 mg/dl converted back would give 4.99.
  EXPECT_EQ(chartValues(model.chart(Lipid::kTc)).back(), 5.0f);
  // Beyond the range (LDL and HDL up to TC, 193 mg/dl = 4.99 mmol/L): nothing.
  EXPECT_TRUE(typeInto(model, Lipid::kLdl, "5.1").empty());
  EXPECT_EQ(model.value(Lipid::kLdl), 130);

  // Saved with the forms typed; opened again, shown as typed; under US in mg/dl.
  model.spinUp(Lipid::kHdl);  // an arrow drops the form typed: 36 mg/dl
  ASSERT_TRUE(model.save().ok());
  // HDL has no typed entry, because the arrow dropped its form before anything was saved.
  EXPECT_EQ(opened.file.entries(), (Entries{{"Options/Units", "metric"},
                                            {"Cholesterol Profile/Sex", "0"},
                                            {"Cholesterol Profile/Age Group", "2"},
                                            {"Cholesterol Profile/TC", "193"},
                                            {"Cholesterol Profile/LDL", "130"},
                                            {"Cholesterol Profile/HDL", "36"},
                                            {"Cholesterol Profile/TRI", "151"},
                                            {"Cholesterol Profile/TC as typed", "5 mmol/L"},
                                            {"Cholesterol Profile/LDL as typed", "3.36 mmol/L"},
                                            {"Cholesterol Profile/TRI as typed", "1.7 mmol/L"}}));
  SettingsStore again(opened.file.path());
  const CholesterolProfileModel reopened(again);
  EXPECT_EQ(reopened.controlText(1015), "5");
  EXPECT_EQ(reopened.controlText(1016), "3.36");
  EXPECT_EQ(reopened.controlText(1017), "0.93");  // 36 mg/dl
  ASSERT_TRUE(again.writeText("Options", "Units", "US").ok());
  const CholesterolProfileModel us(again);
  // Under US units the stored mg/dl are shown and the typed mmol/L forms are passed over.
  EXPECT_EQ(us.controlText(1015), "193");
  EXPECT_EQ(us.controlText(1018), "151");
  EXPECT_EQ(us.unitText(), "mg/dl");
  EXPECT_EQ(chartValues(us.chart(Lipid::kTc)), (std::vector<float>{185, 207, 231, 193}));
  // A form that no longer gives the value stored (edited by hand) is not shown.
  ASSERT_TRUE(again.writeText("Cholesterol Profile", "TC", "199").ok());
  ASSERT_TRUE(again.writeText("Options", "Units", "metric").ok());
  // The form "5 mmol/L" gives 193, not the 199 now stored, so the text is converted from the
  // number: 199 / 38.67 = 5.15.
  EXPECT_EQ(CholesterolProfileModel(again).controlText(1015), "5.15");
}

}  // namespace
}  // namespace px
