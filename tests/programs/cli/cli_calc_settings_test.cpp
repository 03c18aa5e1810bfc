// palatix-cli calc takes every setting a calculator's window reads, the profile's
// included, and shows the figures the window's model shows over those settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "domain/analysis/analysis_state.h"
#include "domain/core/scratch_folder.h"
#include "domain/files/settings_store.h"
#include "models/calc/body_mass_index_model.h"
#include "models/calc/caloric_expenditure_model.h"
#include "models/calc/caloric_need_model.h"
#include "models/calc/cholesterol_profile_model.h"
#include "models/calc/desirable_weight_model.h"
#include "models/calc/target_heart_rate_model.h"
#include "models/typed_number.h"
#include "program_run.h"

namespace px {
namespace {

// The value text a model shows in `control` over `settings`.
using Shown = std::function<std::string(SettingsStore& settings, int control)>;

// Checks the calc command against the window models, which serve as the reference: the same
// settings go to the program as arguments and to a model through an in-memory store, and the texts
// must agree control by control. The calculators table pairs each command name with its model's
// key list and a function that shows a control's text. Two further helpers type metric values into
// a model and list the keys it then stores, to check that the typed forms kept there are among the
// keys the model says it reads.
template <class Model>
Shown shownBy() {
  // A new model is built for each text asked for, so nothing carries over from an earlier control
  // or setting.
  return [](SettingsStore& settings, int control) { return Model(settings).controlText(control); };
}

// One row of the comparison. The name is passed to the program as the word after calc, so it must
// be spelled as the command line expects it.
struct Calculator {
  std::string name;
  std::vector<SettingKey> keys;
  Shown shown;
};

std::vector<Calculator> calculators() {
  return {
      {"desirable-weight", DesirableWeightModel::keysRead(), shownBy<DesirableWeightModel>()},
      {"bmi", BodyMassIndexModel::keysRead(), shownBy<BodyMassIndexModel>()},
      {"heart-rate", TargetHeartRateModel::keysRead(), shownBy<TargetHeartRateModel>()},
      {"cholesterol", CholesterolProfileModel::keysRead(), shownBy<CholesterolProfileModel>()},
      {"caloric-need", CaloricNeedModel::keysRead(),
       [](SettingsStore& settings, int control) {
         // This model also needs an analysis state, so it cannot go through shownBy. A new state
         // for each call keeps the texts independent of one another, and the text is returned by
         // value, so it outlives both locals.
         AnalysisState state;
         return CaloricNeedModel(settings, state).controlText(control);
       }},
      {"expenditure", CaloricExpenditureModel::keysRead(), shownBy<CaloricExpenditureModel>()},
  };
}

class CliCalcSettingsTest : public ::testing::Test {
 protected:
  // The configuration folder exists but the tests put no settings file in it, so what the program
  // prints comes from the arguments and its defaults.
  void SetUp() override { std::filesystem::create_directories(folder.file("config/palatix")); }
  // The arguments are shell text: a setting needs single quotes, since many section and key names
  // contain spaces.
  testing::ProgramRun run(const std::string& args) {
    return testing::runCommand("XDG_CONFIG_HOME='" + folder.file("config") + "' '" + PALATIX_CLI + "' calc " + args,
                               folder.file("stdout"), folder.file("stderr"));
  }
  // The value texts printed, by control ("ID<TAB>text"; a property line is
  // "ID<TAB>Name=Value").
  static std::map<int, std::string> valueTexts(const std::string& out) {
    // Tells a property from a value by its start: letters followed directly by an equals sign.
    // "Name=Value" is left out, while "180 cm" or "72.4" is kept.
    static const std::regex property("^[A-Za-z]+=");
    std::map<int, std::string> texts;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      const auto tab = line.find('\t');
      // A line without a tab carries no control number and is passed over.
      if (tab == std::string::npos) continue;
      const std::string text = line.substr(tab + 1);
      // If a control is printed twice the later text wins. std::stoi throws when the part before
      // the tab does not begin with a number, which fails the test.
      if (!std::regex_search(text, property)) texts[std::stoi(line.substr(0, tab))] = text;
    }
    return texts;
  }
  testing::ScratchFolder folder;
};

TEST_F(CliCalcSettingsTest, EachCalculatorTakesTheKeysItsWindowReadsAndAgreesWithItsModel) {
  for (const Calculator& c : calculators()) {
    ASSERT_FALSE(c.keys.empty()) << c.name;
    // Each key alone, at a few values inside and outside the usual ranges.
    for (const SettingKey& key : c.keys) {
      // Each key gets all five values whatever it holds, so a key meant for text is given a bare
      // number too, and the program must still end with status 0.
      for (const char* value : {"1", "3", "35", "150", "999"}) {
        const std::string setting = std::string(key.section) + "/" + std::string(key.key) + "=" + value;
        const testing::ProgramRun r = run(c.name + " '" + setting + "'");
        ASSERT_EQ(r.status, 0) << c.name << " " << setting << ": " << r.err;
        // A new store for each setting holds this one key and nothing else, just as the program
        // was given one argument.
        SettingsStore settings = SettingsStore::inMemory();
        ASSERT_TRUE(settings.writeText(key.section, key.key, value).ok());
        const std::map<int, std::string> texts = valueTexts(r.out);
        // Without this the loop below would pass when no value text was printed at all.
        ASSERT_FALSE(texts.empty()) << c.name;
        for (const auto& [control, text] : texts)
          EXPECT_EQ(text, c.shown(settings, control)) << c.name << " " << setting << ", control " << control;
      }
    }
  }
}

// The tools open with the profile's weight, age and sex while their own keys are not
// stored: the command line shows the same.
TEST_F(CliCalcSettingsTest, TheProfileReachesEveryTool) {
  const testing::ProgramRun bmi = run("bmi 'Caloric Need/Weight=150'");
  ASSERT_EQ(bmi.status, 0) << bmi.err;
  // Indexing the map yields an empty text for a control that was not printed, so a missing line
  // fails the comparison instead of crashing the test.
  EXPECT_EQ(valueTexts(bmi.out)[BodyMassIndexModel::kWeightText], "150");
  const testing::ProgramRun heart = run("heart-rate 'Caloric Need/Age=30'");
  ASSERT_EQ(heart.status, 0) << heart.err;
  EXPECT_EQ(valueTexts(heart.out)[TargetHeartRateModel::kAgeText], "30");
  const testing::ProgramRun expenditure = run("expenditure 'Caloric Need/Ideal Weight=160'");
  ASSERT_EQ(expenditure.status, 0) << expenditure.err;
  // The expenditure tool is given the profile's ideal weight here, not its current weight as the
  // body mass index is above.
  EXPECT_EQ(valueTexts(expenditure.out)[CaloricExpenditureModel::kPoundsText], "160");
  // A key no window reads is still refused.
  const testing::ProgramRun refused = run("bmi 'Caloric Need/Shoe Size=9'");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("bmi reads no such key"), std::string::npos) << refused.err;
}

// Types into each of the model's spins that take a unit a number in its metric
// unit, as its window would, then confirms.
template <class Model>
void typeMetricFormsAndConfirm(Model& model) {
  // The shape is tested before the unit, so a height in feet and inches gets centimetres whatever
  // its unit says. Spins that match no row, such as plain counts, get a null text and are skipped.
  for (const SpinNumber& n : model.spinNumbers()) {
    const char* text = n.shape == SpinNumber::Shape::kFeetInches    ? "180 cm"
                       : n.unit == SpinNumber::Unit::kPounds        ? "80 kg"
                       : n.unit == SpinNumber::Unit::kCholesterol   ? "2.5 mmol/L"
                       : n.unit == SpinNumber::Unit::kTriglycerides ? "1.7 mmol/L"
                       : n.unit == SpinNumber::Unit::kBloodSugar    ? "5.6 mmol/L"
                                                                    : nullptr;
    if (!text) continue;
    const TypedNumber typed = ReadTypedNumber(text, n);
    ASSERT_TRUE(typed.value && typed.typed) << text;
    // Models without typeMeasure must compile here as well; for them the text is parsed and
    // checked, but nothing is handed to the model.
    if constexpr (requires(Measure m) { model.typeMeasure(0, 0, m); })
      model.typeMeasure(n.spin, *typed.value, *typed.typed);
  }
  // Some models store through save and the others through confirm; the choice is made at compile
  // time, since the call a model lacks would not build. A failed ASSERT leaves this helper, not
  // the test that called it.
  if constexpr (requires { model.save(); })
    ASSERT_TRUE(model.save().ok());
  else
    ASSERT_TRUE(model.confirm().ok());
}

// The keys of a store's content ("Section/Key").
std::vector<std::string> storedKeys(const SettingsStore& settings) {
  std::vector<std::string> keys;
  std::istringstream in(settings.content());
  std::string section;
  for (std::string line; std::getline(in, line);) {
    // Lines are split at the line feed, so a carriage return before it is dropped; otherwise a
    // header would keep its closing bracket in the section name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line.front() == '[') section = line.substr(1, line.size() - 2);
    if (const auto equals = line.find('='); equals != std::string::npos)
      keys.push_back(section + "/" + line.substr(0, equals));
  }
  return keys;
}

// A form typed that a window stores beside its number is read when the window
// opens again: each calculator lists it among the keys it reads.
TEST(CalcKeysRead, EveryTypedFormAWindowStoresIsAKeyItReads) {
  struct Calculator {
    const char* name;
    std::vector<SettingKey> keys;
    std::function<void(SettingsStore&)> typeAndConfirm;
  };
  // Turns a function that makes a model into one that makes it over a given store, types into it
  // and confirms. This lets models of unrelated types share one table.
  auto with = [](auto make) {
    return [make](SettingsStore& settings) {
      auto model = make(settings);
      typeMetricFormsAndConfirm(*model);
    };
  };
  // Captured by reference in the caloric need row, so it has to outlive the table.
  AnalysisState state;
  const Calculator calculators[] = {
      {"bmi", BodyMassIndexModel::keysRead(),
       with([](SettingsStore& s) { return std::make_unique<BodyMassIndexModel>(s); })},
      {"desirable-weight", DesirableWeightModel::keysRead(),
       with([](SettingsStore& s) { return std::make_unique<DesirableWeightModel>(s); })},
      {"cholesterol", CholesterolProfileModel::keysRead(),
       with([](SettingsStore& s) { return std::make_unique<CholesterolProfileModel>(s); })},
      {"heart-rate", TargetHeartRateModel::keysRead(),
       with([](SettingsStore& s) { return std::make_unique<TargetHeartRateModel>(s); })},
      {"caloric-need", CaloricNeedModel::keysRead(),
       with([&state](SettingsStore& s) { return std::make_unique<CaloricNeedModel>(s, state); })},
      {"expenditure", CaloricExpenditureModel::keysRead(),
       with([](SettingsStore& s) { return std::make_unique<CaloricExpenditureModel>(s); })},
  };
  for (const Calculator& c : calculators) {
    SCOPED_TRACE(c.name);
    SettingsStore settings = SettingsStore::inMemory();
    ASSERT_TRUE(settings.writeText("Options", "Units", "metric").ok());
    c.typeAndConfirm(settings);
    std::vector<std::string> listed;
    for (const SettingKey& key : c.keys) listed.push_back(std::string(key.section) + "/" + std::string(key.key));
    int typedForms = 0;
    // The check runs one way: a typed form that was stored must be listed. Other stored keys, such
    // as Options/Units written above, are not compared.
    for (const std::string& key : storedKeys(settings)) {
      // The suffix " as typed" is 9 characters long, so the size test asks for something in front
      // of it.
      const bool typedForm = key.size() > 9 && key.ends_with(" as typed");
      typedForms += typedForm;
      if (typedForm) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), key), listed.end()) << key;
      }
    }
    // Guards against a pass with nothing checked: at least one typed form must have been stored.
    // The heart rate tool is exempt from that demand.
    if (std::string(c.name) != "heart-rate") {
      EXPECT_GT(typedForms, 0);
    }
  }
}

// The forms typed that the windows keep beside their numbers, and the Units
// setting, are keys the tools read: the command line takes them and shows what
// the window shows.
TEST_F(CliCalcSettingsTest, TypedFormsAndTheUnitsSettingAreTaken) {
  struct Case {
    const char* calculator;
    std::vector<std::string> settings;
    int control;
    const char* text;
  };
  // The cholesterol rows show when a typed form counts. Under metric units 201 mg/dL is shown as
  // 5.2, but as 5.20 once that was typed, with its last zero kept. Without the Units setting the
  // triglycerides stay at 151 although 1.7 mmol/L is stored beside them.
  const Case cases[] = {
      {"bmi", {"BMI/Weight=176", "BMI/Weight as typed=80 kg"}, BodyMassIndexModel::kKilogramText, "80"},
      {"bmi", {"BMI/Height=71", "BMI/Height as typed=180 cm"}, BodyMassIndexModel::kCentimetreText, "180 cm"},
      {"bmi",
       {"Caloric Need/Weight=176", "Caloric Need/Weight as typed=80 kg"},
       BodyMassIndexModel::kKilogramText,
       "80"},
      {"cholesterol",
       {"Options/Units=metric", "Cholesterol Profile/TC=201"},
       CholesterolProfileModel::valueTextControl(Lipid::kTc),
       "5.2"},
      {"cholesterol",
       {"Options/Units=metric", "Cholesterol Profile/TC=201", "Cholesterol Profile/TC as typed=5.20 mmol/L"},
       CholesterolProfileModel::valueTextControl(Lipid::kTc),
       "5.20"},
      {"cholesterol",
       {"Cholesterol Profile/TRI=151", "Cholesterol Profile/TRI as typed=1.7 mmol/L"},
       CholesterolProfileModel::valueTextControl(Lipid::kTri),
       "151"},
  };
  for (const Case& c : cases) {
    std::string args = c.calculator;
    SettingsStore settings = SettingsStore::inMemory();
    for (const std::string& setting : c.settings) {
      args += " '" + setting + "'";
      // Both searches take the first match, so the slash in "mmol/L" stays in the value. For
      // "BMI/Weight as typed=80 kg" the slash is at 3 and the equals sign at 19, which gives a key
      // of 15 characters.
      const auto slash = setting.find('/'), equals = setting.find('=');
      ASSERT_TRUE(settings
                      .writeText(setting.substr(0, slash), setting.substr(slash + 1, equals - slash - 1),
                                 setting.substr(equals + 1))
                      .ok());
    }
    SCOPED_TRACE(args);
    const testing::ProgramRun r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(valueTexts(r.out)[c.control], c.text);
    // Every row is either bmi or cholesterol, so any other name added to the table would be read
    // by the cholesterol model. Program and model are each held to the literal text, so an error
    // they share is caught too.
    const std::string window = c.calculator == std::string("bmi")
                                   ? BodyMassIndexModel(settings).controlText(c.control)
                                   : CholesterolProfileModel(settings).controlText(c.control);
    EXPECT_EQ(window, c.text);
  }
}

}  // namespace
}  // namespace px
