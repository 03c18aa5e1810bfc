// The profile reaches every tool: a dialog whose own keys are not stored yet opens
// with what the profile dialog stored, and the dialog's own stored keys still win.

#include "models/profile_facts.h"

#include <gtest/gtest.h>

#include "domain/core/scratch_folder.h"
#include "domain/files/settings_store.h"
#include "models/calc/body_mass_index_model.h"
#include "models/calc/caloric_expenditure_model.h"
#include "models/calc/cholesterol_profile_model.h"
#include "models/calc/desirable_weight_model.h"
#include "models/calc/target_heart_rate_model.h"
#include "models/weight_plan.h"
#include "view_fixtures.h"

namespace px {
namespace {

// A 55-year-old woman of 150 lb at activity level 7.
constexpr const char* kProfile = "[Caloric Need]\nAge=55\nWeight=150\nIdeal Weight=150\nActivity=7\nSex=1\n";

class ProfileFactsTest : public ::testing::Test {
 protected:
  // Each call replaces the same palatix.ini, so take what a test needs from one store before
  // seeding the next.
  SettingsStore seeded(const std::string& text) {
    testing::putFile(folder_.file("palatix.ini"), Bytes(text.begin(), text.end()));
    return SettingsStore(folder_.file("palatix.ini"));
  }
  testing::ScratchFolder folder_;
  testing::MessageRecorder messages_;
};

TEST_F(ProfileFactsTest, FactsAsStored) {
  SettingsStore none = seeded("");
  const ProfileFacts empty = storedProfileFacts(none);
  // With nothing stored, all four facts test as false, which leaves a tool to its own defaults.
  EXPECT_FALSE(empty.age || empty.weight || empty.activity || empty.female);

  // The missing activity must not spoil the facts that are there. Sex=3 counts as female, as Sex=1
  // does in kProfile.
  SettingsStore some = seeded("[Caloric Need]\nAge=0\nIdeal Weight=170\nSex=3\n");
  const ProfileFacts facts = storedProfileFacts(some);
  EXPECT_FALSE(facts.age);       // 0 is no answer
  EXPECT_EQ(facts.weight, 170);  // "Ideal Weight" when "Weight" is missing
  EXPECT_FALSE(facts.activity);
  EXPECT_EQ(facts.female, true);  // lactating
}

TEST_F(ProfileFactsTest, ToolsOpenWithTheProfile) {
  SettingsStore settings = seeded(kProfile);
  const BodyMassIndexModel bmi(settings);
  EXPECT_EQ(bmi.weight(), 150);
  EXPECT_FALSE(bmi.male());
  EXPECT_EQ(TargetHeartRateModel(settings).age(), 55);
  const CholesterolProfileModel lipids(settings);
  EXPECT_EQ(lipids.ageGroup(), 3);  // 50 - 59
  EXPECT_EQ(lipids.sex(), kLipidFemale);
  const WeightPlanModel plan(settings, folder_.path(), messages_, builtInFoodsOnly());
  EXPECT_EQ(plan.weight(), 150);
  EXPECT_EQ(plan.activity(), 7);
  EXPECT_EQ(CaloricExpenditureModel(settings).weight(), 150);
}

TEST_F(ProfileFactsTest, ToolsOwnStoredKeysWin) {
  SettingsStore settings = seeded(std::string(kProfile) +
                                  "[BMI]\nWeight=200\nSex=1\n"
                                  "[THR]\nAge=30\n"
                                  "[Cholesterol Profile]\nAge Group=0\nSex=0\n"
                                  "[Weight Control Plan]\nCurrent Weight=190\nActivity Level=2\n"
                                  "[CalExp]\nCurrent Weight=210\n");
  const BodyMassIndexModel bmi(settings);
  EXPECT_EQ(bmi.weight(), 200);
  EXPECT_TRUE(bmi.male());
  EXPECT_EQ(TargetHeartRateModel(settings).age(), 30);
  const CholesterolProfileModel lipids(settings);
  EXPECT_EQ(lipids.ageGroup(), 0);
  EXPECT_EQ(lipids.sex(), kLipidMale);
  const WeightPlanModel plan(settings, folder_.path(), messages_, builtInFoodsOnly());
  EXPECT_EQ(plan.weight(), 190);
  EXPECT_EQ(plan.activity(), 2);
  EXPECT_EQ(CaloricExpenditureModel(settings).weight(), 210);
}

// One height: the body mass index and desirable weight open with the height
// typed in the other while their own is not stored, kept within their ranges.
TEST_F(ProfileFactsTest, TheTwoHeightToolsShareTheHeightTypedInEither) {
  {
    SettingsStore settings = seeded("");
    BodyMassIndexModel bmi(settings);
    bmi.typeNumber(BodyMassIndexModel::kHeightSpin, 71);  // 180 cm
    ASSERT_TRUE(bmi.confirm().ok());
    EXPECT_EQ(DesirableWeightModel(settings).height(), 71);
  }
  {
    SettingsStore settings = seeded("");
    DesirableWeightModel desirable(settings);
    desirable.typeNumber(DesirableWeightModel::kHeightSpin, 62);
    ASSERT_TRUE(desirable.confirm().ok());
    EXPECT_EQ(BodyMassIndexModel(settings).height(), 62);
  }
  const struct {
    const char* ini;
    int bmi, desirable;
  } cases[] = {
      {"", 66, 68},                    // neither typed: their defaults
      {"[BMI]\nHeight=50\n", 50, 57},  // below desirable weight's range
      {"[Recommended Weight]\nHeight=80\n", 80, 80},
      {"[BMI]\nHeight=70\n[Recommended Weight]\nHeight=64\n", 70, 64},  // each its own
  };
  for (const auto& c : cases) {
    SettingsStore settings = seeded(c.ini);
    EXPECT_EQ(BodyMassIndexModel(settings).height(), c.bmi) << c.ini;
    EXPECT_EQ(DesirableWeightModel(settings).height(), c.desirable) << c.ini;
  }
}

}  // namespace
}  // namespace px
