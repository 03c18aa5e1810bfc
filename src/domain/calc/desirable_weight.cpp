#include "domain/calc/desirable_weight.h"

#include <algorithm>
#include <utility>

#include "domain/calc/calc_strings.h"
#include "domain/calc/height_text.h"
#include "domain/calc/truncated_product.h"
#include "domain/calc/weight_units.h"
#include "domain/core/settings_store.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr const char* kSection = "Recommended Weight";
constexpr const char* kHeightKey = "Height";
constexpr const char* kAgeKey = "Age";
constexpr const char* kSexKey = "Sex";
constexpr const char* kCaloricNeedSection = "Caloric Need";
constexpr std::uint16_t kDefaultHeight = 68;
constexpr std::uint16_t kFemale = 1;

// The line of weights by age group: base = truncate(slope × (height − 57)) + offset,
// high end = truncate(ratio × base).
struct AgeGroupLine {
  double slope;
  std::uint16_t offset;
  double highRatio;
};
constexpr AgeGroupLine kOlderLine = {4.111, 96, 1.28};  // "over 34"
constexpr AgeGroupLine kYoungLine = {3.722, 86, 1.31};  // "19 - 34"

constexpr double kMaleLowFactor = 1.05;
constexpr double kFemaleHighFactor = 0.95;
constexpr double kCentimetresPerInch = 2.54;

std::string number(std::int64_t value) { return std::to_string(value); }
std::string wholeKg(std::uint16_t pounds) { return number(static_cast<std::int64_t>(KgFromLb(pounds))); }

}  // namespace

std::uint16_t NormalWeightBase(std::uint16_t height, bool young) {
  const AgeGroupLine& line = young ? kYoungLine : kOlderLine;
  const std::int64_t rise = TruncatedProduct(line.slope, height - kDesirableHeightMin);
  return static_cast<std::uint16_t>(rise + line.offset);
}

WeightRange NormalWeightRange(std::uint16_t height, bool young, std::uint16_t sex) {
  const AgeGroupLine& line = young ? kYoungLine : kOlderLine;
  const std::uint16_t base = NormalWeightBase(height, young);
  const auto high = static_cast<std::uint16_t>(TruncatedProduct(line.highRatio, base));
  if (sex == kFemale) return {base, static_cast<std::uint16_t>(TruncatedProduct(high, kFemaleHighFactor))};
  return {static_cast<std::uint16_t>(TruncatedProduct(base, kMaleLowFactor)), high};
}

std::string DesirableHeightText(std::uint16_t height) {
  return formatText(str(calc_sid::kHeightPattern),
                    {FeetInchesText(height), number(TruncatedProduct(height, kCentimetresPerInch))});
}

std::string WeightRangeText(WeightRange range) {
  return formatText(str(calc_sid::kWeightRangePattern),
                    {number(range.low), number(range.high), wholeKg(range.low), wholeKg(range.high)});
}

DesirableWeightModel::DesirableWeightModel(SettingsStore& settings) : settings_(settings) {
  height_ = static_cast<std::uint16_t>(
      settings_.readIntClamped(kSection, kHeightKey, kDefaultHeight, kDesirableHeightMin, kDesirableHeightMax));
  young_ = settings_.readInt(kSection, kAgeKey, 0) != 0;
  sex_ = static_cast<std::uint16_t>(settings_.readInt(kCaloricNeedSection, kSexKey, 0));
  recompute({});
}

std::string DesirableWeightModel::controlText(int control) const {
  if (control == kHeightText) return heightText();
  if (control == kRangeText) return rangeText();
  return {};
}

SpinSetup DesirableWeightModel::heightSpinSetup() const {
  SpinSetup spin;
  spin.control = kHeightSpin;
  spin.delay = 150;
  spin.spinOrientation = 1;
  spin.foreColor = kMagenta;
  spin.borderThickness = 1;
  spin.tdThickness = 2;
  return spin;
}

RefreshedControls DesirableWeightModel::stepHeight(int delta) {
  const int next = std::clamp<int>(height_ + delta, kDesirableHeightMin, kDesirableHeightMax);
  RefreshedControls refreshed;
  if (next != height_) {
    height_ = static_cast<std::uint16_t>(next);
    refreshed.push_back(kHeightText);
  }
  return recompute(std::move(refreshed));
}

std::vector<SpinNumber> DesirableWeightModel::spinNumbers() const {
  return {{kHeightSpin, kHeightText, height_, kDesirableHeightMin, kDesirableHeightMax,
           SpinNumber::Shape::kFeetInches}};
}

RefreshedControls DesirableWeightModel::typeNumber(int spin, int value) {
  if (spin != kHeightSpin || value < kDesirableHeightMin || value > kDesirableHeightMax) return {};
  return stepHeight(value - height_);
}

RefreshedControls DesirableWeightModel::heightUp() { return stepHeight(+1); }
RefreshedControls DesirableWeightModel::heightDown() { return stepHeight(-1); }

RefreshedControls DesirableWeightModel::chooseMale() {
  sex_ = 0;
  return recompute({});
}

RefreshedControls DesirableWeightModel::chooseFemale() {
  sex_ = kFemale;
  return recompute({});
}

RefreshedControls DesirableWeightModel::chooseYoung() {
  young_ = true;
  return recompute({});
}

RefreshedControls DesirableWeightModel::chooseOlder() {
  young_ = false;
  return recompute({});
}

RefreshedControls DesirableWeightModel::recompute(RefreshedControls refreshed) {
  base_ = NormalWeightBase(height_, young_);
  range_ = NormalWeightRange(height_, young_, sex_);
  refreshed.push_back(kRangeText);
  return refreshed;
}

FileStatus DesirableWeightModel::confirm() {
  FileStatus first;
  for (FileStatus s : {settings_.writeInt(kSection, kHeightKey, height_),
                       settings_.writeInt(kSection, kAgeKey, young_ ? 1 : 0),
                       settings_.writeInt(kSection, kSexKey, sex_)}) {
    if (first.ok() && !s.ok()) first = s;
  }
  return first;
}

}  // namespace px
