/*
 * Turns a day's servings per food group into flood percentages and colors for the pyramid panels,
 * then answers for the selected group's color and texts. The servings are fixed at construction,
 * so the panels are computed once and a later selection changes just the swatch color and the two
 * texts. A control number becomes an index into the panel array by subtracting the base, and
 * numbers outside the layout table are turned away before that.
 */
#include "models/calc/food_pyramid_model.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "domain/day/day.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kPanelBase = PyramidDialogModel::kFatsLeft;  // panels and swatch are 1000..1009
constexpr int kYouEatSuffix = 95039;                       // " servings"
constexpr int kFatsCaption = 95031, kMilkCaption = 95032, kVegetableCaption = 95033;

// Flood types of the panel control.
constexpr int kFillLeftToRight = 1;
constexpr int kFillRightToLeft = 2;
constexpr int kWideningCircle = 5;

// One pyramid panel: its group, which way it fills, its caption (0 for none) and
// how many flood percent one serving is worth.
struct PanelLayout {
  int control;
  int group;
  int floodType;
  int captionId;
};
// Left panels fill toward the left and right ones toward the right, so the bars grow outward from
// the middle. Fats and bread have two rows each, and both halves get the same percentage.
constexpr PanelLayout kPanelLayout[] = {
    {PyramidDialogModel::kFatsLeft, 0, kFillRightToLeft, kFatsCaption},
    {PyramidDialogModel::kFatsRight, 0, kFillLeftToRight, 0},
    {PyramidDialogModel::kMilkPanel, 1, kFillRightToLeft, kMilkCaption},
    {PyramidDialogModel::kMeatPanel, 2, kFillLeftToRight, 0},
    {PyramidDialogModel::kVegetablePanel, 3, kFillRightToLeft, kVegetableCaption},
    {PyramidDialogModel::kFruitPanel, 4, kFillLeftToRight, 0},
    {PyramidDialogModel::kBreadLeft, 5, kFillRightToLeft, 0},
    {PyramidDialogModel::kBreadRight, 5, kFillLeftToRight, 0},
};

// Flood percent of group g's servings: scaled T = S × 100, then 5 percent per
// serving for fats and for bread, 10 percent per serving for the middle rows.
int floodPercentOf(const PyramidServings& s, int group) {
  // Three milk servings give 300 and then 30 percent, while six bread servings give 600 and then
  // 30. Group 0 divides after TruncatedServings, the other groups scale before it.
  const float scaled = s[static_cast<std::size_t>(group)] * 100.0f;
  if (group == 0) return TruncatedServings(scaled) / 20;
  if (group == 5) return TruncatedServings(scaled * 0.05);
  return TruncatedServings(scaled * 0.1);
}

// panel() returns a reference, so its empty answer must be an object that outlives the call.
const PanelState kNoPanel{};

}  // namespace

PyramidDialogModel::PyramidDialogModel(const FoodSource& foods, const CDay& day, const ExactNutrients& dayTotals)
    : PyramidDialogModel(DayServings(foods, day, dayTotals[kTotalFat])) {}

PyramidDialogModel::PyramidDialogModel(const PyramidServings& servings) : servings_(servings) {
  setPanels();
  selected_ = 0;
  // Stops at the first group out of range, so the lowest numbered one wins. With none, the 0 set
  // above stays.
  for (int g = 0; g < kPyramidGroupCount; ++g) {
    if (OutOfRange(servings_, g)) {
      selected_ = g;
      break;
    }
  }
  showGroup();
}

void PyramidDialogModel::setPanels() {
  for (const PanelLayout& layout : kPanelLayout) {
    PanelState& p = panels_[static_cast<std::size_t>(layout.control - kPanelBase)];
    p.caption = layout.captionId ? std::string(str(layout.captionId)) : std::string();
    p.floodColor = kPyramidGroups[static_cast<std::size_t>(layout.group)].color;
    p.floodType = layout.floodType;
    p.floodShowPct = false;
    p.bevelWidth = 0;
    p.borderWidth = 0;
    p.setFloodPercent(floodPercentOf(servings_, layout.group));
  }
  // No color is set here: showGroup() supplies it, which is why the constructor calls that once
  // the selection is known.
  PanelState& swatch = panels_[kSwatch - kPanelBase];
  swatch.floodType = kWideningCircle;
  swatch.floodShowPct = false;
  swatch.setFloodPercent(90);
  swatch.bevelWidth = 2;
  swatch.outline = 1;
}

void PyramidDialogModel::showGroup() {
  panels_[kSwatch - kPanelBase].floodColor = kPyramidGroups[static_cast<std::size_t>(selected_)].color;
}

const PanelState& PyramidDialogModel::panel(int control) const {
  // The lookup runs before the indexing, so a foreign number never reaches the array. 1007 has a
  // slot but no layout row, and so yields the empty state.
  if (control == kSwatch || panelGroup(control) >= 0) return panels_[static_cast<std::size_t>(control - kPanelBase)];
  return kNoPanel;
}

int PyramidDialogModel::panelGroup(int control) {
  for (const PanelLayout& layout : kPanelLayout)
    if (layout.control == control) return layout.group;
  return -1;
}

std::vector<std::string> PyramidDialogModel::comboItems() const {
  std::vector<std::string> items;
  for (int g = 0; g < kPyramidGroupCount; ++g) items.emplace_back(pyramidGroupName(g));
  return items;
}

RefreshedControls PyramidDialogModel::selectGroup(int group) {
  // Rejecting the group here keeps selected_ within 0..5, which showGroup() and controlText() rely
  // on when they index with it.
  if (group < 0 || group >= kPyramidGroupCount) return {};
  selected_ = group;
  showGroup();
  return {kSwatch, kSuggestionText, kYouEatText};
}

std::string PyramidDialogModel::controlText(int control) const {
  // Both texts are built from selected_ on request, so they follow a new selection without being
  // stored.
  switch (control) {
    case kSuggestionText:
      return std::string(pyramidSuggestionText(selected_));
    case kYouEatText:
      return shortServingsText(servings_[static_cast<std::size_t>(selected_)]) + std::string(str(kYouEatSuffix));
    default:
      return {};
  }
}

}  // namespace px
