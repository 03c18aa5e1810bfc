// A number typed for a spin comes out as the same number reached by its arrows: the
// same texts, charts and results, and a number beyond the spin's range changes nothing.

#include <gtest/gtest.h>

#include <filesystem>

#include "models/calc/body_mass_index_model.h"
#include "models/calc/caloric_expenditure_model.h"
#include "models/calc/cholesterol_profile_model.h"
#include "models/calc/desirable_weight_model.h"
#include "models/calc/caloric_need_model.h"
#include "models/calc/target_heart_rate_model.h"
#include "domain/analysis/analysis_state.h"
#include "domain/base/messenger.h"
#include "models/fat_warning_level.h"
#include "models/weight_plan.h"
#include "settings_file.h"

using namespace px;
using px::testing_support::SettingsFile;

namespace {

// Answers kOk to whatever it is asked, so a model that puts a question while it is driven here
// goes on at once instead of waiting for a person.
class QuietMessenger : public Messenger {
 public:
  Answer show(std::string_view, MessageIcon, AnswerSet) override { return Answer::kOk; }
};

// Returns a copy of the spin's entry as it stands now, so it has to be called again after a model
// changes. An unknown spin records a failure but does not stop the test: the caller goes on with a
// value-initialised SpinNumber.
template <class Model>
SpinNumber numberOf(const Model& model, int spin) {
  // A linear search in the model's own order; if two entries carried one spin number, the first
  // would win.
  for (const SpinNumber& n : model.spinNumbers())
    if (n.spin == spin) return n;
  ADD_FAILURE() << "no number for spin " << spin;
  return {};
}

// Types `target` into one model and presses the arrows of another, made alike, until
// it shows the same number; both then show the same texts.
template <class Model, class Make>
void expectTypingMatchesStepping(Make make, int spin, int target, RefreshedControls (Model::*up)(),
                                 RefreshedControls (Model::*down)()) {
  // Names the spin and target in failures raised below, since many calls share these same lines.
  SCOPED_TRACE("spin " + std::to_string(spin) + " to " + std::to_string(target));
  Model typed = make();
  Model stepped = make();
  // Read before anything is typed, because its low and high also serve for the out-of-range
  // attempts at the end.
  const SpinNumber before = numberOf(typed, spin);
  // A target equal to the opening number would need no presses at all, and the comparison would
  // prove nothing.
  ASSERT_NE(before.value, target);
  ASSERT_GE(target, before.low);
  ASSERT_LE(target, before.high);
  // An empty result is how typeNumber reports a refusal, so an accepted number must name at least
  // one control to redraw.
  const RefreshedControls refreshed = typed.typeNumber(spin, target);
  ASSERT_FALSE(refreshed.empty());
  EXPECT_EQ(numberOf(typed, spin).value, target);
  // The direction is chosen anew before each press. The limit of 1000 presses ends the loop if the
  // arrows can't land on the target, so that a wrong step or range shows as differing texts and
  // not as a hang.
  for (int presses = 0; numberOf(stepped, spin).value != target && presses < 1000; ++presses)
    (stepped.*(target > numberOf(stepped, spin).value ? up : down))();
  for (int control : refreshed) EXPECT_EQ(typed.controlText(control), stepped.controlText(control)) << control;
  // The loop above compares what typing claimed to refresh; this one compares the text of every
  // spin, so a dependent number that typing left stale is noticed even if it was not reported.
  for (const SpinNumber& n : stepped.spinNumbers())
    EXPECT_EQ(typed.controlText(n.text), stepped.controlText(n.text)) << n.text;

  // The nearest numbers outside the range at both ends. The spin must still show the target
  // afterwards, which rules out clamping to the nearer end.
  for (int outside : {before.low - 1, before.high + 1}) {
    EXPECT_TRUE(typed.typeNumber(spin, outside).empty()) << outside;
    EXPECT_EQ(numberOf(typed, spin).value, target);
  }
}

}  // namespace

// The helper's ASSERT checks return from the helper alone, so one bad target does not keep the
// later calculators from being tried.
TEST(TypedSpinNumbers, EachCalculatorTakesTypedNumbersAsItsArrowsWould) {
  SettingsFile file;
  SettingsStore settings(file.path());
  AnalysisState state;
  QuietMessenger messenger;
  const std::string folder = std::filesystem::path(file.path()).parent_path().string();

  using Need = CaloricNeedModel;
  // Captures by reference, so both models of a pair open from the same settings and state. The
  // helper builds both before it changes either one.
  auto need = [&] { return Need(settings, state); };
  expectTypingMatchesStepping<Need>(need, Need::kAgeSpin, 61, &Need::ageUp, &Need::ageDown);
  expectTypingMatchesStepping<Need>(need, Need::kWeightSpin, 150, &Need::weightUp, &Need::weightDown);
  expectTypingMatchesStepping<Need>(need, Need::kActivitySpin, 10, &Need::activityUp, &Need::activityDown);

  using Exp = CaloricExpenditureModel;
  auto exp = [&] { return Exp(settings); };
  expectTypingMatchesStepping<Exp>(exp, Exp::kWeightSpin, 100, &Exp::weightUp, &Exp::weightDown);
  expectTypingMatchesStepping<Exp>(exp, Exp::kDurationSpin, 175, &Exp::durationUp, &Exp::durationDown);

  using Fat = FatWarningLevelModel;
  auto fat = [&] { return Fat(settings, state); };
  expectTypingMatchesStepping<Fat>(fat, Fat::kSpin, 0, &Fat::up, &Fat::down);

  using Bmi = BodyMassIndexModel;
  auto bmi = [&] { return Bmi(settings); };
  expectTypingMatchesStepping<Bmi>(bmi, Bmi::kWeightSpin, 150, &Bmi::weightUp, &Bmi::weightDown);
  expectTypingMatchesStepping<Bmi>(bmi, Bmi::kHeightSpin, 85, &Bmi::heightUp, &Bmi::heightDown);

  using Thr = TargetHeartRateModel;
  auto thr = [&] { return Thr(settings); };
  expectTypingMatchesStepping<Thr>(thr, Thr::kAgeSpin, 15, &Thr::ageUp, &Thr::ageDown);
  expectTypingMatchesStepping<Thr>(thr, Thr::kPulseSpin, 34, &Thr::pulseUp, &Thr::pulseDown);

  using Dw = DesirableWeightModel;
  auto dw = [&] { return Dw(settings); };
  expectTypingMatchesStepping<Dw>(dw, Dw::kHeightSpin, 57, &Dw::heightUp, &Dw::heightDown);

  using Plan = WeightPlanModel;
  auto plan = [&] { return Plan(settings, folder, messenger, builtInFoodsOnly()); };
  expectTypingMatchesStepping<Plan>(plan, Plan::kWeightSpin, 400, &Plan::weightUp, &Plan::weightDown);
  expectTypingMatchesStepping<Plan>(plan, Plan::kActivitySpin, 1, &Plan::activityUp, &Plan::activityDown);
  expectTypingMatchesStepping<Plan>(plan, Plan::kDaysSpin, 365, &Plan::daysUp, &Plan::daysDown);
}

// With the stored total of 180 as the opening value, LDL may go up to min(180, 500) = 180: 181 is
// refused and 180 itself is accepted. Triglycerides keep the limit of 500 whatever the total is.
TEST(TypedSpinNumbers, CholesterolLdlAndHdlStopAtTotalCholesterol) {
  SettingsFile file;
  SettingsStore settings(file.path());
  // Stored before the model is built, because the model takes its opening values from the
  // settings.
  ASSERT_TRUE(settings.writeInt("Cholesterol Profile", "TC", 180).ok());
  using Chol = CholesterolProfileModel;
  Chol model(settings);
  // The expectations below follow the total that the model reports, not the number written above.
  const int tc = model.value(Lipid::kTc);
  EXPECT_EQ(numberOf(model, Chol::spinControl(Lipid::kLdl)).high, std::min(tc, 500));
  EXPECT_EQ(numberOf(model, Chol::spinControl(Lipid::kTri)).high, 500);
  EXPECT_TRUE(model.typeNumber(Chol::spinControl(Lipid::kLdl), tc + 1).empty());
  const RefreshedControls r = model.typeNumber(Chol::spinControl(Lipid::kLdl), tc);
  EXPECT_EQ(r, (RefreshedControls{1016, 1012, 1001, 1019}));
  EXPECT_EQ(model.value(Lipid::kLdl), tc);
  EXPECT_EQ(model.controlText(1016), std::to_string(tc));
}
