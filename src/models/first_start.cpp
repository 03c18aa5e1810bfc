/*
 * Finds out which set-up dialogs are still due from what the settings lack, and words the message
 * and captions that go with them. Both texts number a dialog by its position in the list of steps.
 * They therefore need the same list, made before the first step is stored; one made later is
 * shorter and would start again at step 1.
 */
#include "models/first_start.h"

#include <algorithm>

#include "domain/calc/caloric_expenditure.h"
#include "models/calc/intake_preference_model.h"
#include "models/calc/caloric_need_model.h"
#include "models/readable_strings.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kProfile = CaloricNeedModel::kDialog;
constexpr int kPreference = IntakePreferenceModel::kDialog;
constexpr int kExpenditure = kCaloricExpenditureDialogId;

// Gives the string that explains a step. The three dialogs firstStartSteps can list are covered; a
// further step needs its case here, or its line would be looked up under string 0.
int whyOf(int dialogId) {
  switch (dialogId) {
    case kProfile:
      return readable_sid::kStepProfile;
    case kPreference:
      return readable_sid::kStepPreference;
    case kExpenditure:
      return readable_sid::kStepExpenditure;
    default:
      return 0;
  }
}

}  // namespace

std::vector<int> firstStartSteps(const SettingsStore& settings) {
  std::vector<int> steps;
  if (!StoredProfile(settings)) steps.push_back(kProfile);
  if (!IntakePreferenceStored(settings)) steps.push_back(kPreference);
  if (caloricExpenditureNeeded(settings)) steps.push_back(kExpenditure);
  return steps;
}

std::string firstStartMessage(const std::vector<int>& steps) {
  if (steps.empty()) return {};
  std::string text(str(steps.size() == 1 ? readable_sid::kFirstStartOne : readable_sid::kFirstStartMany));
  text = formatText(text, {std::to_string(steps.size())});
  for (std::size_t k = 0; k < steps.size(); ++k)
    text += "\n\n" + std::to_string(k + 1) + ". " + std::string(str(whyOf(steps[k])));
  text += "\n\n" + std::string(str(readable_sid::kFirstStartEnd));
  return text;
}

std::string firstStartCaptionLead(const std::vector<int>& steps, int dialogId) {
  const auto it = std::find(steps.begin(), steps.end(), dialogId);
  if (it == steps.end()) return {};
  return formatText(str(readable_sid::kStepCaption),
                    {std::to_string(it - steps.begin() + 1), std::to_string(steps.size())});
}

}  // namespace px
