#pragma once
// The food pyramid analysis: how many servings of each of the six pyramid groups
// (fats and sweets, milk, meat, vegetable, fruit, bread) a day holds, whether each
// lies in its suggested range, and the model of dialog 138 ("Food Pyramid
// Analysis") that draws them as a pyramid of flood bars.
//
// PyramidDialogModel computes everything when it is made and changes only its
// selected group afterwards; it stores nothing anywhere.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "models/dialog_model.h"
#include "models/chart_state.h"
#include "domain/core/food.h"
#include "domain/core/nutrient_vector.h"

namespace px {

class CDay;

// ---- PyramidServings operations (the type is in core/food.h) ---------------
// A new value is all 0.0 (value-initialise it: PyramidServings s{}).
void setAllServings(PyramidServings& s, int wholeNumber);
// target[g] += source[g], where a negative source element counts as 0.
void addServings(PyramidServings& target, const PyramidServings& source);

// One serving of "Fats and Sweets" per 40 g of fat.
inline constexpr double kFatServingsPerGram = 0.025;

// The servings of a day: the servings of the six meals added up, then one fats
// serving per 40 g of `dayTotalFat` (element 4 of the day's totals).
PyramidServings DayServings(const CDay& day, std::int32_t dayTotalFat);

// The six groups: names are strings 900 + g, suggestion texts 906 + g.
struct PyramidGroup {
  float low;  // suggested range, both ends included
  float high;
  std::uint32_t color;  // 0x00BBGGRR
};
inline constexpr std::array<PyramidGroup, kPyramidGroupCount> kPyramidGroups = {{
    {0.0f, 2.5f, RgbColor(0, 0, 0)},        // fats and sweets: black
    {2.0f, 3.0f, RgbColor(255, 255, 255)},  // milk, yogurt and cheese: white
    {2.0f, 3.0f, RgbColor(255, 0, 0)},      // meat, poultry, fish, eggs: red
    {3.0f, 5.0f, RgbColor(0, 128, 0)},      // vegetable: dark green
    {2.0f, 4.0f, RgbColor(255, 255, 0)},    // fruit, juice: yellow
    {6.0f, 11.0f, RgbColor(0, 0, 255)},     // bread, cereal and pasta: blue
}};
std::string_view pyramidGroupName(int group);       // string 900 + group
std::string_view pyramidSuggestionText(int group);  // string 906 + group

// S[g] is below the group's low end or above its high end.
bool OutOfRange(const PyramidServings& s, int group);

// A number of servings in short form: below 0.05 "0", below 0.1 "0.1", otherwise
// at most 4 significant digits with at most 2 of them after the point, further
// digits dropped, no trailing point ("2.5", "12.25", "0.33", "3"). A number too
// large for 4 significant digits (from 9999.5 on) shows whole, its fraction dropped.
std::string shortServingsText(float servings);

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
  PyramidDialogModel(const CDay& day, const NutrientVector& dayTotals);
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
