/*
 * Keeps four lipid values as whole mg/dl, and beside each the measure as the user typed it, if
 * any. Opening settles age group and sex first, because they pick the norms that stand in for
 * values not stored, and then draws the charts. Later events change the state, redraw the charts
 * affected and return the controls whose text or picture must be refreshed. Texts, classes and
 * risk are worked out from the state when asked for, so only the charts hold derived data. Nothing
 * is written until the state is saved in one batch.
 */
#include "models/calc/cholesterol_profile_model.h"

#include <algorithm>
#include <utility>

#include "domain/calc/calc_strings.h"
#include "domain/base/truncated_product.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/files/settings_store.h"
#include "domain/files/unit_system_setting.h"
#include "models/calc/typed_measure_setting.h"
#include "models/profile_facts.h"
#include "resources/string_table.h"

namespace px {

namespace {

// Chart colours of the bars "Bot", "Mid", "Top", "You"; HDL turns the first three
// round, because a high HDL is the good end.
constexpr int kChartColors[4] = {2, 8, 12, 1};
constexpr int kHdlChartColors[4] = {12, 8, 2, 1};
// Same order as the bars drawChart() sends: the three norms, then the user's own value.
constexpr int kChartLabels[4] = {calc_sid::kNormBottom, calc_sid::kNormMiddle, calc_sid::kNormTop, calc_sid::kYou};

constexpr int kAgeGroupTexts = calc_sid::kAgeGroupFirst;

// Clamps while the number is still an int; narrowing first would turn -12 into 65524 and then 500
// instead of 1.
std::uint16_t intoValueRange(int v) {
  return static_cast<std::uint16_t>(
      std::clamp<int>(v, CholesterolProfileModel::kValueMin, CholesterolProfileModel::kValueMax));
}

// Triglycerides have their own mg/dl to mmol/L factor; the other three measures share that of
// cholesterol.
Quantity quantityOf(Lipid m) { return m == Lipid::kTri ? Quantity::kTriglycerides : Quantity::kCholesterol; }

// The age group of an age: 20 - 29, 30 - 39, 40 - 49, 50 - 59, 60 and over.
int lipidAgeGroupOf(int age) { return std::clamp(age / 10 - 2, 0, kLipidAgeGroupCount - 1); }

}  // namespace

CholesterolProfileModel::CholesterolProfileModel(SettingsStore& settings)
    : settings_(settings), units_(unitSystem(settings)) {
  // Age group and sex not stored here yet: the profile's.
  const ProfileFacts profile = storedProfileFacts(settings_);
  // An age of 47 gives 47 / 10 - 2 = 2, the group 40 - 49; ages under 20 fall into group 0.
  const int ageGroupDefault = profile.age ? lipidAgeGroupOf(*profile.age) : kAgeGroupSetting.fallback;
  // The group indexes the norm table, so a stored number above the last group is brought down to
  // it.
  ageGroup_ = static_cast<std::uint16_t>(
      std::min<int>(readWhole(settings_, kAgeGroupSetting, ageGroupDefault), kAgeGroupSetting.high));
  // Only 0 and 1 have a meaning; anything else reads as the default, male.
  const int storedSex = readWhole(settings_, kSexSetting, profile.female.value_or(false) ? kLipidFemale : kLipidMale);
  sex_ = storedSex == kLipidFemale ? kLipidFemale : kLipidMale;
  for (Lipid m : {Lipid::kTc, Lipid::kHdl, Lipid::kLdl, Lipid::kTri}) {
    const int mid = LipidNorms[static_cast<int>(m)][sex_][kNormMid][ageGroup_];
    // The norm's middle is passed as the default in place of the 0 in kValueSettings. The value
    // must be set before the typed form is read, because the form is checked against it.
    at(m) = intoValueRange(readWhole(settings_, kValueSettings[static_cast<int>(m)], mid));
    typed_[static_cast<std::size_t>(m)] =
        storedTypedMeasure(settings_, kValueAsTyped[static_cast<int>(m)], quantityOf(m), value(m));
  }
  for (Lipid m : kLipids) drawChart(m);
}

std::string CholesterolProfileModel::controlText(int control) const {
  for (Lipid m : kLipids) {
    if (control == valueTextControl(m)) {
      // A typed form takes precedence even under US units, so a value entered in another unit is
      // shown back as entered.
      if (units_ == UnitSystem::kUs && !typed(m)) return wholeNumberText(value(m));
      return shownNumber(quantityOf(m), value(m), Unit::kMgPerDl, units_, typed(m));
    }
    if (control == classTextControl(m)) return std::string(LipidClass(m, value(m), ageGroup_));
  }
  // Depends on TC, HDL and sex alone; LDL, triglycerides and the age group do not move it.
  if (control == kRiskText) return std::string(HeartRiskClass(value(Lipid::kTc), value(Lipid::kHdl), sex_));
  return {};
}

std::string CholesterolProfileModel::unitText() const {
  if (units_ == UnitSystem::kMetric) return std::string(unitName(Unit::kMmolPerL));
  return std::string(str(calc_sid::kMgPerDl));
}

std::vector<std::string> CholesterolProfileModel::ageGroupItems() {
  std::vector<std::string> items;
  for (int g = 0; g < kLipidAgeGroupCount; ++g) items.emplace_back(str(kAgeGroupTexts + g));
  return items;
}

std::vector<SpinSetup> CholesterolProfileModel::spinSetups() const {
  std::vector<SpinSetup> spins;
  for (Lipid m : kLipids) {
    SpinSetup spin;
    spin.control = spinControl(m);
    spin.delay = 5;
    spins.push_back(spin);
  }
  return spins;
}

// Colours, labels and data are sent one bar at a time, so all three sequences must run bottom,
// middle, top, You for each bar to get its own label and colour.
void CholesterolProfileModel::drawChart(Lipid m) {
  ChartState& chart = charts_[static_cast<std::size_t>(m)];
  // A chart keeps the points of earlier drawings until its data is reset.
  chart.set(ChartProperty::kDataReset, 1);
  chart.set(ChartProperty::kNumPoints, 4);
  for (int color : m == Lipid::kHdl ? kHdlChartColors : kChartColors) chart.set(ChartProperty::kColorData, color);
  for (int label : kChartLabels) chart.setText(ChartText::kLabelText, str(label));
  chart.setAxes({unitText(), {}});
  for (int row : {kNormBot, kNormMid, kNormTop})
    chart.set(ChartProperty::kGraphData,
              chartValue(m, Measure{{LipidNorms[static_cast<int>(m)][sex_][row][ageGroup_], 0}, Unit::kMgPerDl}));
  // Uses the typed form where there is one, so that the bar agrees with the value text.
  chart.set(ChartProperty::kGraphData, chartValue(m, typed(m).value_or(Measure{{value(m), 0}, Unit::kMgPerDl})));
  chart.setDrawMode(DrawMode::kDraw);
}

// Converts and rounds to the decimals of the value fields: at one decimal, 200 mg/dl of
// cholesterol, about 5.17 mmol/L, is drawn as 5.2. A measure already in the shown unit is not
// rounded, and one that cannot be converted is drawn as 0.
double CholesterolProfileModel::chartValue(Lipid m, const Measure& measure) const {
  const Quantity q = quantityOf(m);
  const Unit shown = shownUnit(q, units_);
  // The bars carry their values: as the value fields show them.
  if (measure.unit != shown)
    if (const std::optional<DecimalNumber> n = convertedTo(measure, shown, q, shownDecimals(q, shown)))
      return valueIn({*n, shown}, shown, q).value_or(0);
  return valueIn(measure, shown, q).value_or(0);
}

// The typed form must go with the old value, since controlText() and drawChart() prefer it and
// would go on showing it.
void CholesterolProfileModel::set(Lipid m, std::uint16_t v) {
  at(m) = v;
  typed_[static_cast<std::size_t>(m)].reset();
}

RefreshedControls CholesterolProfileModel::changed(Lipid m) {
  drawChart(m);
  return {valueTextControl(m), classTextControl(m), chartControl(m), kRiskText};
}

// With TC 180, an LDL of 179 steps to 180 and stays there. If TC is then lowered to 150, LDL keeps
// its 180 until the next press up, which brings it down to 150.
RefreshedControls CholesterolProfileModel::spinUp(Lipid m) {
  const std::uint16_t old = value(m);
  if (m == Lipid::kLdl || m == Lipid::kHdl) {
    const std::uint16_t limit = std::min(value(Lipid::kTc), kValueMax);
    if (old != limit) set(m, old < limit ? static_cast<std::uint16_t>(old + 1) : limit);
  } else if (old < kValueMax) {
    set(m, static_cast<std::uint16_t>(old + 1));
  }
  return value(m) != old ? changed(m) : RefreshedControls{};
}

std::vector<SpinNumber> CholesterolProfileModel::spinNumbers() const {
  std::vector<SpinNumber> numbers;
  for (Lipid m : kLipids) {
    const bool boundByTc = m == Lipid::kLdl || m == Lipid::kHdl;
    // After TC has been lowered, the current LDL or HDL may lie above this limit; a newly typed
    // number must still respect it.
    const int high = boundByTc ? std::min(value(Lipid::kTc), kValueMax) : kValueMax;
    const SpinNumber::Unit unit = m == Lipid::kTri ? SpinNumber::Unit::kTriglycerides : SpinNumber::Unit::kCholesterol;
    const Unit shown = shownUnit(quantityOf(m), units_);
    // A unit is named only where a number typed alone is not in mg/dl.
    numbers.push_back({spinControl(m), valueTextControl(m), value(m), kValueMin, high, SpinNumber::Shape::kWhole, unit,
                       units_, shown == Unit::kMgPerDl ? Unit::kNone : shown});
  }
  return numbers;
}

RefreshedControls CholesterolProfileModel::typeNumber(int spin, int value) {
  for (const SpinNumber& n : spinNumbers()) {
    // Typing the number already held changes nothing, so a typed form kept beside it survives.
    if (n.spin != spin || value < n.low || value > n.high || value == n.value) continue;
    // Relies on kLipids following the spin numbers: spin 1009 gives index 2, which is HDL.
    const Lipid m = kLipids[spin - kFirstSpin];
    set(m, static_cast<std::uint16_t>(value));
    return changed(m);
  }
  return {};
}

// Unlike typeNumber(), accepts a number equal to the current one, because the form it was typed in
// may still differ.
RefreshedControls CholesterolProfileModel::typeMeasure(int spin, int value, const Measure& typed) {
  for (const SpinNumber& n : spinNumbers()) {
    if (n.spin != spin || value < n.low || value > n.high) continue;
    const Lipid m = kLipids[spin - kFirstSpin];
    const Quantity q = quantityOf(m);
    // Keeps the rule that a typed form gives the value beside it: 5.2 mmol/L of cholesterol is
    // about 201 mg/dl, so it is accepted only with 201.
    if (wholeIn(typed, Unit::kMgPerDl, q) != value) return {};
    at(m) = static_cast<std::uint16_t>(value);
    typed_[static_cast<std::size_t>(m)] = typed;
    return changed(m);
  }
  return {};
}

// Lowering TC does not pull LDL or HDL down with it; their limit is applied when they are next
// raised or typed.
RefreshedControls CholesterolProfileModel::spinDown(Lipid m) {
  if (value(m) <= kValueMin) return {};
  set(m, static_cast<std::uint16_t>(value(m) - 1));
  return changed(m);
}

RefreshedControls CholesterolProfileModel::redrawAll(RefreshedControls extra) {
  RefreshedControls refreshed;
  for (Lipid m : kLipids) {
    drawChart(m);
    refreshed.push_back(chartControl(m));
  }
  for (int control : extra) refreshed.push_back(control);
  refreshed.push_back(kRiskText);
  return refreshed;
}

// The values stay as they are and only the norm bars move. No class text is refreshed, because
// LipidClass does not take the sex.
RefreshedControls CholesterolProfileModel::chooseMale() {
  if (sex_ == kLipidMale) return {};
  sex_ = kLipidMale;
  return redrawAll({});
}

RefreshedControls CholesterolProfileModel::chooseFemale() {
  if (sex_ == kLipidFemale) return {};
  sex_ = kLipidFemale;
  return redrawAll({});
}

RefreshedControls CholesterolProfileModel::chooseAgeGroup(int group) {
  // The group indexes the norm table in drawChart(), so an index outside the list must be refused
  // before it is stored.
  if (group < 0 || group >= kLipidAgeGroupCount || group == ageGroup_) return {};
  ageGroup_ = static_cast<std::uint16_t>(group);
  return redrawAll({classTextControl(Lipid::kTc), classTextControl(Lipid::kLdl)});
}

// The result is held to 1..500 but not to TC, and replaces any typed form. The risk text is left
// out because LDL plays no part in it.
RefreshedControls CholesterolProfileModel::estimateLdl() {
  const int estimate = EstimateLdl(value(Lipid::kTc), value(Lipid::kHdl), value(Lipid::kTri));
  set(Lipid::kLdl, intoValueRange(estimate));
  drawChart(Lipid::kLdl);
  return {valueTextControl(Lipid::kLdl), classTextControl(Lipid::kLdl), chartControl(Lipid::kLdl)};
}

// Values are saved in mg/dl whatever units are shown. Each typed form goes into the same batch as
// its value, since on opening it is checked against that value.
FileStatus CholesterolProfileModel::save() {
  SettingsStore::Batch batch(settings_);
  batch.write(kSexSetting, sex_);
  batch.write(kAgeGroupSetting, ageGroup_);
  for (Lipid m : kLipids) batch.write(kValueSettings[static_cast<int>(m)], value(m));
  for (Lipid m : kLipids) writeTypedMeasure(batch, settings_, kValueAsTyped[static_cast<int>(m)], typed(m));
  return batch.commit();
}

// Must be kept in step with the constructor: a setting read there has to be listed here as well.
std::vector<SettingKey> CholesterolProfileModel::keysRead() {
  std::vector<SettingKey> own = {kSexSetting, kAgeGroupSetting};
  own.insert(own.end(), std::begin(kValueSettings), std::end(kValueSettings));
  own.insert(own.end(), std::begin(kValueAsTyped), std::end(kValueAsTyped));
  own.push_back(kUnitsSetting);
  return withProfileKeys(own);
}

}  // namespace px
