/*
 * Projects weight change from the average intake of a plan of saved days. Weight and activity give
 * the maintenance Calories, the plan's running sum gives the average intake, and their difference
 * gives the weekly, monthly and quarterly change and the projected weight. All calculation is in
 * pounds; kilograms appear only in the displayed texts. Changes store their texts by control id
 * and return the controls to redraw. Later figures use fields set by earlier steps, so maintenance
 * and average must be up to date before project runs.
 */
#include "models/weight_plan.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/files/folder_listing.h"
#include "domain/foods/food.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "domain/files/unit_system_setting.h"
#include "domain/base/weight_units.h"
#include "models/profile_facts.h"
#include "models/calc/typed_measure_setting.h"
#include "domain/analysis/requirements.h"
#include "domain/base/ascii_text.h"
#include "domain/analysis/day_analysis.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kPoundCalories = 3200;
constexpr double kPoundsPerCalorie = 0.0003125;  // 1 / 3200
constexpr double kKilogramsPerPound = 0.453592;

// Repeat delays of the spins: weight and days 100 ms, activity 150 ms.
constexpr int kFastSpinDelay = 100;
constexpr int kSlowSpinDelay = 150;

// Lists a control once, at its first change, even when one action sets its text repeatedly.
void mark(RefreshedControls& shown, int control) {
  if (std::find(shown.begin(), shown.end(), control) == shown.end()) shown.push_back(control);
}

}  // namespace

std::int16_t MaintenanceCalories(std::uint16_t weight, std::uint16_t activity) {
  const double ninth = 1.0 / 9;
  // Activity 1 at 150 pounds gives 9 * 150 * 1.2 = 1620; activity 4 raises the factor to 11 and
  // the result to 1980. The float 0.1f is slightly above 0.1, which keeps such whole results from
  // being cut to one less.
  const double calories = ((activity - 1) * 6 * ninth + 9) * weight * 12.0f * 0.1f;
  // The fraction is cut off, then the low 16 bits are kept, so a result above 32767 would wrap.
  return static_cast<std::int16_t>(static_cast<std::int32_t>(calories));
}

WeightPlanModel::WeightPlanModel(SettingsStore& settings, std::string folder, Messenger& messenger,
                                 const FoodSource& foods)
    : settings_(settings), folder_(std::move(folder)), messenger_(messenger), foods_(foods) {
  // Weight and activity not stored here yet: the profile's.
  const ProfileFacts profile = storedProfileFacts(settings);
  weight_ = static_cast<std::uint16_t>(
      readClamped(settings, kWeightSetting, profile.weight.value_or(kWeightSetting.fallback)));
  activity_ = static_cast<std::uint16_t>(
      readClamped(settings, kActivitySetting, profile.activity.value_or(kActivitySetting.fallback)));
  days_ = static_cast<std::uint16_t>(readClamped(settings, kDaysSetting));
  units_ = unitSystem(settings);
  // The weight as typed here, or while none is stored here the profile's.
  typedWeight_ =
      storedTypedMeasure(settings, isStored(settings, kWeightSetting) ? kWeightAsTyped : caloric_need::kWeightAsTyped,
                         Quantity::kBodyWeight, weight_);
  const int patternId = expenditure_sid::kDocumentPattern;
  const std::string_view pattern = hasStr(patternId) ? str(patternId) : "*.*";
  files_ = matchingFiles(folder_, pattern);

  // This list is dropped at the end: the constructor only has to fill the stored texts.
  // Maintenance comes before project, which reads it.
  RefreshedControls shown;
  showWeight(shown);
  setText(kActivityText, wholeNumberText(activity_), shown);
  setText(kDaysText, wholeNumberText(days_), shown);
  showMaintenance(shown);
  project(shown);
}

// at throws std::out_of_range for a bad index; a negative k becomes a huge unsigned one and throws
// as well.
std::string WeightPlanModel::entryPath(int k) const { return plan_.at(static_cast<std::size_t>(k)).path; }

RefreshedControls WeightPlanModel::chooseFolder(std::string folder) {
  folder_ = std::move(folder);
  const int patternId = expenditure_sid::kDocumentPattern;
  files_ = matchingFiles(folder_, hasStr(patternId) ? str(patternId) : "*.*");
  // The index belonged to the old listing. The plan itself stays, since each entry keeps its full
  // path and totals.
  selectedFile_ = -1;
  return {kFileList};
}

std::string WeightPlanModel::unitText(int textId) const {
  if (units_ == UnitSystem::kMetric) {
    const std::pair<int, int> kilograms[] = {{expenditure_sid::kLbsPerWeek, expenditure_sid::kKgPerWeek},
                                             {expenditure_sid::kLbsPerMonth, expenditure_sid::kKgPerMonth},
                                             {expenditure_sid::kLbsPerQuarter, expenditure_sid::kKgPerQuarter},
                                             {expenditure_sid::kLbsIn, expenditure_sid::kKgIn}};
    // Only the texts paired above change in metric; other ids fall through to their own text.
    for (auto [pounds, kg] : kilograms)
      if (pounds == textId) return std::string(str(kg));
  }
  return std::string(str(textId));
}

std::string WeightPlanModel::controlText(int control) const {
  auto it = texts_.find(control);
  // A control whose text was never set reads as empty.
  return it == texts_.end() ? std::string() : it->second;
}

std::vector<SpinSetup> WeightPlanModel::spinSetups() const {
  std::vector<SpinSetup> spins;
  const std::pair<int, int> delays[] = {
      {kWeightSpin, kFastSpinDelay}, {kActivitySpin, kSlowSpinDelay}, {kDaysSpin, kFastSpinDelay}};
  for (auto [control, delay] : delays) {
    SpinSetup spin;
    spin.control = control;
    spin.delay = delay;
    spin.spinOrientation = 1;
    spin.borderThickness = 1;
    spin.tdThickness = 2;
    spins.push_back(spin);
  }
  return spins;
}

void WeightPlanModel::selectFile(int index) {
  // An index outside the list clears the selection, and -1 makes addToPlan do nothing.
  selectedFile_ = (index >= 0 && index < static_cast<int>(files_.size())) ? index : -1;
}

void WeightPlanModel::selectEntry(int index) {
  selectedEntry_ = (index >= 0 && index < static_cast<int>(plan_.size())) ? index : -1;
}

RefreshedControls WeightPlanModel::addToPlan() {
  if (selectedFile_ < 0) return {};
  const std::string& name = files_[static_cast<std::size_t>(selectedFile_)];
  const std::string path = (std::filesystem::path(folder_) / name).string();
  FileStatus status;
  ExactNutrients totals = savedDayTotals(foods_, path, &status);
  // The day is read before anything changes, so a file that can't be opened leaves the plan, sum
  // and count as they were.
  if (!status.ok()) {
    messenger_.show(documentOpenErrorText(status.error, path), MessageIcon::kWarning);
    return {};
  }
  plan_.push_back(Entry{name, totals, path});
  // The sum and count must follow every change of the entries, because the average is taken from
  // them and not from the list. The same file may be added twice and then counts twice.
  planSum_.add(totals);
  ++planCount_;
  RefreshedControls shown{kPlanList};
  // The print button is reported only when the plan goes from empty to one entry, and again in
  // removeFromPlan when it becomes empty.
  if (planCount_ == 1) shown.push_back(kPrintButton);
  showPlanChange(shown);
  return shown;
}

RefreshedControls WeightPlanModel::doubleClickFile(int index) {
  selectFile(index);
  return addToPlan();
}

RefreshedControls WeightPlanModel::removeFromPlan() {
  if (selectedEntry_ < 0) return {};
  const auto at = plan_.begin() + selectedEntry_;
  // Subtracting must come before the erase, which invalidates the iterator.
  planSum_.subtract(at->totals);
  --planCount_;
  plan_.erase(at);
  selectedEntry_ = -1;
  RefreshedControls shown{kPlanList};
  if (planCount_ == 0) shown.push_back(kPrintButton);
  showPlanChange(shown);
  return shown;
}

RefreshedControls WeightPlanModel::stepWeight(int delta) {
  const int next = weight_ + delta;
  // A step that would leave the range is refused whole, not clamped, and the empty list tells the
  // caller that nothing changed.
  if (next < kWeightMin || next > kWeightMax) return {};
  weight_ = static_cast<std::uint16_t>(next);
  // The measure as typed no longer describes the weight. This also happens for a delta of 0, so
  // typing the same number of pounds drops an earlier kilogram entry.
  typedWeight_.reset();
  RefreshedControls shown;
  showWeight(shown);
  showMaintenance(shown);
  project(shown);
  return shown;
}

RefreshedControls WeightPlanModel::stepActivity(int delta) {
  const int next = activity_ + delta;
  if (next < kActivityMin || next > kActivityMax) return {};
  activity_ = static_cast<std::uint16_t>(next);
  RefreshedControls shown;
  setText(kActivityText, wholeNumberText(activity_), shown);
  showMaintenance(shown);
  project(shown);
  return shown;
}

RefreshedControls WeightPlanModel::stepDays(int delta) {
  const int next = days_ + delta;
  if (next < kDaysMin || next > kDaysMax) return {};
  days_ = static_cast<std::uint16_t>(next);
  RefreshedControls shown;
  setText(kDaysText, wholeNumberText(days_), shown);
  // Days affect only the projected weight, not the rates. With an empty plan that text stays
  // blank.
  if (planCount_ != 0) projectWeight(shown);
  return shown;
}

std::vector<SpinNumber> WeightPlanModel::spinNumbers() const {
  return {{kWeightSpin, weightFieldText(), weight_, kWeightMin, kWeightMax, SpinNumber::Shape::kWhole,
           SpinNumber::Unit::kPounds, units_, showsKilograms() ? Unit::kKilogram : Unit::kNone},
          {kActivitySpin, kActivityText, activity_, kActivityMin, kActivityMax},
          {kDaysSpin, kDaysText, days_, kDaysMin, kDaysMax}};
}

RefreshedControls WeightPlanModel::typeNumber(int spin, int value) {
  // Typed values go through the step methods as differences, so they meet the same limits and
  // refreshes as the spin buttons.
  if (spin == kWeightSpin) return stepWeight(value - weight_);
  if (spin == kActivitySpin) return stepActivity(value - activity_);
  if (spin == kDaysSpin) return stepDays(value - days_);
  return {};
}

RefreshedControls WeightPlanModel::typeMeasure(int spin, int value, const Measure& typed) {
  if (spin != kWeightSpin) return typeNumber(spin, value);
  // The value must be the typed measure in whole pounds: 70 kg goes with 154. A measure that can't
  // be converted compares unequal and is refused too.
  if (value < kWeightMin || value > kWeightMax || wholeIn(typed, Unit::kPound, Quantity::kBodyWeight) != value)
    return {};
  RefreshedControls shown = stepWeight(value - weight_);
  // Set after stepWeight, which clears it; the weight is then shown again so that the kilogram
  // text uses the measure as typed.
  typedWeight_ = typed;
  showWeight(shown);
  return shown;
}

RefreshedControls WeightPlanModel::weightUp() { return stepWeight(1); }
RefreshedControls WeightPlanModel::weightDown() { return stepWeight(-1); }
RefreshedControls WeightPlanModel::activityUp() { return stepActivity(1); }
RefreshedControls WeightPlanModel::activityDown() { return stepActivity(-1); }
RefreshedControls WeightPlanModel::daysUp() { return stepDays(1); }
RefreshedControls WeightPlanModel::daysDown() { return stepDays(-1); }

std::optional<std::string> WeightPlanModel::graphDayPath() {
  if (selectedEntry_ < 0) {
    messenger_.show(str(expenditure_sid::kSelectPlanItem), MessageIcon::kWarning);
    return std::nullopt;
  }
  return entryPath(selectedEntry_);
}

FileStatus WeightPlanModel::done() {
  // The numbers and the typed measure go into one batch; until this call the edits live only in
  // the model.
  SettingsStore::Batch batch(settings_);
  batch.write(kWeightSetting, weight_);
  batch.write(kActivitySetting, activity_);
  batch.write(kDaysSetting, days_);
  writeTypedMeasure(batch, settings_, kWeightAsTyped, typedWeight_);
  return batch.commit();
}

void WeightPlanModel::showMaintenance(RefreshedControls& shown) {
  maintenance_ = MaintenanceCalories(weight_, activity_);
  setText(kMaintenanceText, wholeNumberText(maintenance_), shown);
}

void WeightPlanModel::showPlanChange(RefreshedControls& shown) {
  setText(kPlanLengthText, wholeNumberText(planCount_), shown);
  // The check avoids dividing by zero. For an empty plan the old average stays in its field, but
  // project returns before using it.
  if (planCount_ != 0) {
    planAverage_ = planSum_.dividedBy(static_cast<std::uint32_t>(planCount_));
    averageFat_ = fatPercent(planAverage_);
    setText(kAverageIntakeText, nutrientAmountText(kEnergy, planAverage_[kEnergy]), shown);
    setText(kAverageFatText, wholeNumberText(averageFat_), shown);
  }
  project(shown);
}

void WeightPlanModel::project(RefreshedControls& shown) {
  if (planCount_ == 0) {
    // The constructor reaches this without showPlanChange, so the plan length is set here as well.
    setText(kPlanLengthText, "0", shown);
    for (int control :
         {kAverageIntakeText, kAverageFatText, kPerWeekText, kPerMonthText, kPerQuarterText, kProjectedWeightText})
      setText(control, {}, shown);
    return;
  }
  // The average's whole Calories, their low 16 bits.
  const auto intake = static_cast<std::int16_t>(planAverage_[kEnergy].roundedWhole());
  // Positive means eating less than maintenance, hence losing. A difference of 0 is worded as
  // losing, with rates of 0.
  difference_ = static_cast<std::int16_t>(maintenance_ - intake);
  gaining_ = difference_ < 0;
  const int word = gaining_ ? expenditure_sid::kGain : expenditure_sid::kLose;
  setText(kGainLoseText, std::string(str(word)), shown);
  // Widened to int first, because the positive of -32768 doesn't fit in 16 bits.
  const int d = std::abs(static_cast<int>(difference_));
  // Maintenance 1980 and intake 1500 leave 480 a day: 480 * 7 / 3200 = 1.05 pounds a week, 4.5 in
  // 30 days and 13.5 in 90.
  perWeek_ = d * 7 * kPoundsPerCalorie;
  perMonth_ = d * 30 * kPoundsPerCalorie;
  perQuarter_ = d * 90 * kPoundsPerCalorie;
  setText(kPerWeekText, quantityText(shownWeight(perWeek_)), shown);
  setText(kPerMonthText, quantityText(shownWeight(perMonth_)), shown);
  setText(kPerQuarterText, quantityText(shownWeight(perQuarter_)), shown);
  projectWeight(shown);
}

void WeightPlanModel::projectWeight(RefreshedControls& shown) {
  // Integer division drops the fraction toward zero: 480 * 30 / 3200 gives 4, so 150 pounds
  // becomes 146, and a difference of -480 gives 154. The product of a 16-bit difference and 16-bit
  // days fits in 32 bits.
  const std::int32_t change = std::int32_t{difference_} * std::int32_t{days_} / kPoundCalories;
  projectedWeight_ = weight_ - change;
  setText(kProjectedWeightText, quantityText(shownWeight(projectedWeight_)), shown);
}

void WeightPlanModel::showWeight(RefreshedControls& shown) {
  setText(kWeightText, wholeNumberText(weight_), shown);
  // Kilograms have a control of their own; the pounds text is set in both unit systems.
  if (units_ == UnitSystem::kMetric) setText(kKilogramsText, kilogramsShown(weight_, typedWeight_, units_), shown);
}

double WeightPlanModel::shownWeight(double pounds) const {
  // Converts for display only, so the stored figures stay in pounds: 146 becomes about 66.2.
  return units_ == UnitSystem::kMetric ? pounds * kKilogramsPerPound : pounds;
}

void WeightPlanModel::setText(int control, std::string text, RefreshedControls& shown) {
  texts_[control] = std::move(text);
  mark(shown, control);
}

}  // namespace px
