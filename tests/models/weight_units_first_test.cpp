// Every window that shows a body weight (caloric need, body mass index, caloric
// expenditure, weight control planner) shows it first in the user's units: under
// metric units the weight's field holds kilograms, as typed where the profile
// keeps them typed, and the pounds stand beside it; under US units nothing moved.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "domain/analysis/analysis_state.h"
#include "domain/base/messenger.h"
#include "domain/core/scratch_folder.h"
#include "domain/files/settings_store.h"
#include "domain/foods/food.h"
#include "models/calc/body_mass_index_model.h"
#include "models/calc/caloric_expenditure_model.h"
#include "models/calc/caloric_need_model.h"
#include "models/calc/typed_measure_setting.h"
#include "models/typed_number.h"
#include "models/weight_plan.h"

namespace px {
namespace {

class SilentMessenger : public Messenger {
 public:
  Answer show(std::string_view, MessageIcon, AnswerSet) override { return Answer::kOk; }
};

// The profile as the caloric need window stores it, `typed` its "as typed" form.
std::string settingsText(const char* units, int pounds, const char* typed) {
  std::string text;
  if (*units) text += std::string("[Options]\nUnits=") + units + "\n";
  text += "[Caloric Need]\nAge=40\nWeight=" + std::to_string(pounds) + "\nIdeal Weight=" + std::to_string(pounds) +
          "\nActivity=5\nSex=0\n";
  if (*typed) text += std::string("Weight as typed=") + typed + "\n";
  return text;
}

// The first value text of the weight (the one its spin steps and the user types
// into) and the other unit's text beside it.
struct Shown {
  std::string field;
  std::string other;
  bool operator==(const Shown&) const = default;
};

template <class Model>
Shown shownWeight(const Model& model, int poundsText, int kilogramsText) {
  const int field = model.weightFieldText();
  return {model.controlText(field), model.controlText(field == poundsText ? kilogramsText : poundsText)};
}

void PrintTo(const Shown& s, std::ostream* os) { *os << '"' << s.field << "\" / \"" << s.other << '"'; }

class WeightUnitsFirst : public ::testing::Test {
 protected:
  testing::ScratchFolder folder;
  SilentMessenger messenger;
  AnalysisState state;

  // What each window shows of the profile in `settings`.
  std::vector<Shown> shownByEveryWindow(const std::string& text) {
    { std::ofstream(folder.file("palatix.ini")) << text; }
    SettingsStore settings(folder.file("palatix.ini"));
    const CaloricNeedModel need(settings, state);
    const BodyMassIndexModel bmi(settings);
    const CaloricExpenditureModel expenditure(settings);
    const WeightPlanModel plan(settings, folder.path(), messenger, builtInFoodsOnly());
    return {shownWeight(need, CaloricNeedModel::kPoundsText, CaloricNeedModel::kKilogramsText),
            shownWeight(bmi, BodyMassIndexModel::kWeightText, BodyMassIndexModel::kKilogramText),
            shownWeight(expenditure, CaloricExpenditureModel::kPoundsText, CaloricExpenditureModel::kKilogramsText),
            // The planner shows kilograms only under metric units.
            shownWeight(plan, WeightPlanModel::kWeightText, WeightPlanModel::kKilogramsText)};
  }
};

TEST_F(WeightUnitsFirst, EveryWindowShowsTheWeightInTheUsersUnitsFirst) {
  const struct Case {
    const char* units;
    int pounds;
    const char* typed;
    Shown shown;
    const char* planOther;  // the planner's second text under US units: none
  } cases[] = {
      // US units, stored or not: pounds in the field, the kilograms beside them as before.
      {"", 159, "", {"159", "72"}, ""},
      {"US", 176, "80 kg", {"176", "80"}, ""},
      // Metric: the kilograms first, as typed where typed in them...
      {"metric", 176, "80 kg", {"80", "176"}, nullptr},
      {"metric", 160, "72.4 kg", {"72.4", "160"}, nullptr},
      // ... converted to one decimal from what was typed in pounds, or from the pounds.
      {"metric", 160, "159.6 lb", {"72.4", "160"}, nullptr},
      {"metric", 159, "", {"72.1", "159"}, nullptr},
      // A typed form that no longer gives the pounds stored counts for nothing.
      {"metric", 150, "80 kg", {"68", "150"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.units) + " " + std::to_string(c.pounds) + " " + c.typed);
    const std::vector<Shown> shown = shownByEveryWindow(settingsText(c.units, c.pounds, c.typed));
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], c.shown) << "caloric need";
    EXPECT_EQ(shown[1], c.shown) << "body mass index";
    EXPECT_EQ(shown[2], c.shown) << "caloric expenditure";
    EXPECT_EQ(shown[3], (Shown{c.shown.field, c.planOther ? c.planOther : c.shown.other})) << "weight planner";
  }
}

// Under metric units a number typed alone into the weight's field is kilograms,
// shown back as typed; a refusal states the range in kilograms; a step of the spin
// shows the kilograms of the pounds it gives.
template <class Model>
void typeAndStep(Model& model, int spin, const std::string& afterStep) {
  const int field = model.weightFieldText();
  SpinNumber number;
  for (const SpinNumber& n : model.spinNumbers())
    if (n.spin == spin) number = n;
  ASSERT_EQ(number.text, field);
  const TypedNumber typed = ReadTypedNumber("72.4", number);
  ASSERT_EQ(typed.value, 160);
  ASSERT_TRUE(typed.typed);
  EXPECT_EQ(measureText(*typed.typed), "72.4 kg");
  EXPECT_FALSE(model.typeMeasure(spin, *typed.value, *typed.typed).empty());
  EXPECT_EQ(model.controlText(field), "72.4");
  const TypedNumber refused = ReadTypedNumber("900", number);
  EXPECT_FALSE(refused.value);
  EXPECT_NE(refused.message.find(" kg and "), std::string::npos) << refused.message;
  EXPECT_NE(refused.message.find("72.4 kg or 159.6 lb"), std::string::npos) << refused.message;
  EXPECT_FALSE(model.weightUp().empty());
  EXPECT_EQ(model.controlText(field), afterStep);
}

TEST_F(WeightUnitsFirst, UnderMetricUnitsTheWeightIsTypedInKilograms) {
  { std::ofstream(folder.file("palatix.ini")) << settingsText("metric", 150, ""); }
  SettingsStore settings(folder.file("palatix.ini"));
  CaloricNeedModel need(settings, state);
  typeAndStep(need, CaloricNeedModel::kWeightSpin, "73");  // 161 lb: 73.03 kg
  BodyMassIndexModel bmi(settings);
  typeAndStep(bmi, BodyMassIndexModel::kWeightSpin, "74.8");  // steps of 5 lb, 165 lb: 74.84 kg
  CaloricExpenditureModel expenditure(settings);
  typeAndStep(expenditure, CaloricExpenditureModel::kWeightSpin, "73");
  WeightPlanModel plan(settings, folder.path(), messenger, builtInFoodsOnly());
  typeAndStep(plan, WeightPlanModel::kWeightSpin, "73");
}

// The planner keeps a weight typed with its unit beside its pounds, and shows it
// back as typed when it opens again; a weight stepped since is its pounds again.
TEST_F(WeightUnitsFirst, ThePlannerKeepsTheWeightAsTyped) {
  { std::ofstream(folder.file("palatix.ini")) << "[Options]\nUnits=metric\n"; }
  SettingsStore settings(folder.file("palatix.ini"));
  auto open = [&] { return std::make_unique<WeightPlanModel>(settings, folder.path(), messenger, builtInFoodsOnly()); };
  auto plan = open();
  plan->typeMeasure(WeightPlanModel::kWeightSpin, 160, Measure{{724, 1}, Unit::kKilogram});
  ASSERT_TRUE(plan->done().ok());
  EXPECT_EQ(settings.readText("Weight Control Plan", "Current Weight as typed"), "72.4 kg");
  EXPECT_EQ(settings.readInt("Weight Control Plan", "Current Weight", 0), 160);
  plan = open();
  EXPECT_EQ(plan->controlText(WeightPlanModel::kKilogramsText), "72.4");  // not the 72.6 of 160 lb
  plan->weightUp();
  ASSERT_TRUE(plan->done().ok());
  EXPECT_EQ(settings.readText("Weight Control Plan", "Current Weight as typed"), "");
  plan = open();
  EXPECT_EQ(plan->controlText(WeightPlanModel::kKilogramsText), "73");  // 161 lb: 73.03 kg
}

// The body mass index shows the height the same way: centimetres first under
// metric units (as typed, or the inches' centimetres rounded), feet and inches
// beside them; under US units feet and inches first as before.
TEST_F(WeightUnitsFirst, TheBodyMassIndexShowsTheHeightInTheUsersUnitsFirst) {
  const struct {
    const char* settings;
    Shown shown;
  } cases[] = {
      {"[BMI]\nHeight=66\n", {"5'6\"", "167 cm"}},
      {"[BMI]\nHeight=71\nHeight as typed=180 cm\n", {"5'11\"", "180 cm"}},
      {"[Options]\nUnits=metric\n[BMI]\nHeight=66\n", {"168 cm", "5'6\""}},  // 167.64 cm
      {"[Options]\nUnits=metric\n[BMI]\nHeight=71\nHeight as typed=180 cm\n", {"180 cm", "5'11\""}},
      {"[Options]\nUnits=metric\n[BMI]\nHeight=71\nHeight as typed=5'11\"\n", {"180 cm", "5'11\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    { std::ofstream(folder.file("palatix.ini")) << c.settings; }
    SettingsStore settings(folder.file("palatix.ini"));
    BodyMassIndexModel bmi(settings);
    const int field = bmi.heightFieldText();
    const int other = field == BodyMassIndexModel::kHeightText ? BodyMassIndexModel::kCentimetreText
                                                               : BodyMassIndexModel::kHeightText;
    EXPECT_EQ((Shown{bmi.controlText(field), bmi.controlText(other)}), c.shown);
  }
  // Under metric units a number typed alone is centimetres.
  { std::ofstream(folder.file("palatix.ini")) << "[Options]\nUnits=metric\n"; }
  SettingsStore settings(folder.file("palatix.ini"));
  BodyMassIndexModel bmi(settings);
  SpinNumber height;
  for (const SpinNumber& n : bmi.spinNumbers())
    if (n.spin == BodyMassIndexModel::kHeightSpin) height = n;
  ASSERT_EQ(height.text, BodyMassIndexModel::kCentimetreText);
  const TypedNumber typed = ReadTypedNumber("172.5", height);
  ASSERT_EQ(typed.value, 68);  // 67.9 in
  ASSERT_TRUE(typed.typed);
  EXPECT_FALSE(bmi.typeMeasure(BodyMassIndexModel::kHeightSpin, *typed.value, *typed.typed).empty());
  EXPECT_EQ(bmi.controlText(BodyMassIndexModel::kCentimetreText), "172.5 cm");
  EXPECT_EQ(bmi.controlText(BodyMassIndexModel::kHeightText), "5'8\"");
}

// The command line's lines name both units with the user's first.
TEST(WeightInBothUnits, TheUsersUnitComesFirst) {
  const Measure typed{{80, 0}, Unit::kKilogram};
  EXPECT_EQ(weightInBothUnits(176, typed, UnitSystem::kUs), "176 lb (80 kg)");
  EXPECT_EQ(weightInBothUnits(176, typed, UnitSystem::kMetric), "80 kg (176 lb)");
  EXPECT_EQ(weightInBothUnits(159, std::nullopt, UnitSystem::kUs), "159 lb (72 kg)");
  EXPECT_EQ(weightInBothUnits(159, std::nullopt, UnitSystem::kMetric), "72.1 kg (159 lb)");
  EXPECT_EQ(weightInUsersUnits(176, typed, UnitSystem::kUs), "176 lb");
  EXPECT_EQ(weightInUsersUnits(176, typed, UnitSystem::kMetric), "80 kg");
}

}  // namespace
}  // namespace px
