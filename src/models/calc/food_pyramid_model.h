#pragma once
// The model of dialog 138 ("Food Pyramid Analysis"), which draws a day's servings
// as a pyramid of flood bars.
//
// PyramidDialogModel computes everything when it is made and changes only its
// selected group afterwards; it stores nothing anywhere.

#include <array>
#include <string>
#include <vector>

#include "domain/analysis/food_pyramid.h"
#include "models/chart_state.h"
#include "models/dialog_model.h"

namespace px {

class CDay;

class PyramidDialogModel {
 public:
  static constexpr int kDialog = 138;
  // Control numbers: the eight pyramid panels in rows of two (left, right).
  static constexpr int kFatsLeft = 1000, kFatsRight = 1001;
  static constexpr int kMilkPanel = 1002, kMeatPanel = 1003;
  static constexpr int kVegetablePanel = 1004, kFruitPanel = 1005;
  static constexpr int kBreadLeft = 1006, kBreadRight = 1008;
  static constexpr int kSwatch = 1009;
  static constexpr int kGroupCombo = 1010;
  static constexpr int kSuggestionText = 1011;
  static constexpr int kYouEatText = 1012;
  static constexpr int kPanels[] = {kFatsLeft,       kFatsRight,  kMilkPanel, kMeatPanel,
                                    kVegetablePanel, kFruitPanel, kBreadLeft, kBreadRight};

  // Opening: S = DayServings of the day (with the day's total fat taken from
  // `dayTotals`), the panels set from S, and the first group out of its range
  // selected (group 0 when every group is within range).
  PyramidDialogModel(const FoodSource& foods, const CDay& day, const ExactNutrients& dayTotals);
  // The same from servings already added up (fat included).
  explicit PyramidDialogModel(const PyramidServings& servings);

  const PyramidServings& servings() const { return servings_; }
  // Panels 1000..1008 (except 1007) and the swatch 1009; an empty state otherwise.
  const PanelState& panel(int control) const;
  // Which pyramid group a panel shows (-1 for anything that is not one of the eight).
  static int panelGroup(int control);

  // The six names of combo 1010, in group order.
  std::vector<std::string> comboItems() const;
  int selectedGroup() const { return selected_; }
  // A new selection in combo 1010: the swatch, the suggestion and the servings text
  // show group g. Refreshes 1009, 1011 and 1012; nothing for a g outside 0..5.
  RefreshedControls selectGroup(int group);

  // Texts of 1011 (suggestion) and 1012 (servings eaten); empty for other numbers.
  std::string controlText(int control) const;

  // String ids of the dialog's fixed texts.
  static constexpr int kCaptionString = 95030;     // "Food Pyramid Analysis"
  static constexpr int kGroupBoxString = 95034;    // "Food Group"
  static constexpr int kColorLabelString = 95035;  // "Food group color:"
  static constexpr int kSuggestionLabelString = 95036;
  static constexpr int kYouEatLabelString = 95037;
  static constexpr int kSentenceString = 95038;  // below the pyramid
  static constexpr int kOkString = 95040;

 private:
  void setPanels();
  void showGroup();

  PyramidServings servings_{};
  std::array<PanelState, 10> panels_{};  // controls 1000..1009
  int selected_ = 0;
};

}  // namespace px
