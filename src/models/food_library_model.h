#pragma once
// FoodLibraryModel: the state of the Food Library window. The user types words
// and picks a group; the list shows the best foods; the selected food's nutrients
// are shown per 100 g and per each of its household measures; "Add to My Foods"
// appends it, with a measure or typed grams, to the personal food file in use.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/foods/food_library.h"

namespace px {

class MealEditor;
class PersonalFoodStore;

class FoodLibraryModel {
 public:
  // The foods the list shows at most; the count says how many more matched.
  static constexpr std::size_t kShownFoods = 300;

  // Adds to the personal food file of `foods`.
  explicit FoodLibraryModel(PersonalFoodStore& foods);

  // ---- Search
  void setQuery(std::string_view text);
  // -1 for every group, else the library group 0..24.
  void setGroup(int group);
  int group() const { return group_; }
  const std::vector<const LibraryFoodRecord*>& foods() const { return shown_; }
  std::size_t matchCount() const { return matches_; }
  // "4 foods", "300 of 1,203 foods", "No food found."
  std::string countText() const;
  // The list item text of a food: its long description.
  static std::string itemText(const LibraryFoodRecord& food);

  // ---- The selected food (index into foods(), -1 none)
  void select(int index);
  int selected() const { return selected_; }
  const LibraryFoodRecord* selectedFood() const;
  // The column headings of the nutrient table: "Per 100 g", then each measure
  // with its grams ("1 cup chopped (128 g)").
  std::vector<std::string> amountHeadings() const;
  // Nutrient 1..45 of the selected food per 100 g (column 0) and per each measure;
  // "no data" where the USDA has no value.
  std::string valueText(int nutrient, int column) const;

  // ---- Add to My Foods: measure k of the selected food, or typed grams.
  // The portion choices: each measure, then "Grams:".
  std::vector<std::string> portionChoices() const;
  using AddResult = Result<FoodId>;  // the food added; the message says what was added, or why not
  // `choice` indexes portionChoices(); the last one reads `gramsText`.
  AddResult addToMyFoods(int choice, std::string_view gramsText) const;
  // "I Eat": the selected food in that portion goes into the current meal of
  // `editor`, one serving of the personal food it becomes. A food already in My
  // Foods as the same line (added from the library before) is not added again.
  AddResult eat(int choice, std::string_view gramsText, MealEditor& editor) const;

 private:
  void search();
  // The personal food of that portion, or why not.
  LibraryFoodResult madeFood(int choice, std::string_view gramsText, std::string& error) const;
  PersonalFoodStore& foods_;
  std::string query_;
  int group_ = -1;
  std::vector<const LibraryFoodRecord*> shown_;
  std::size_t matches_ = 0;
  int selected_ = -1;
};

}  // namespace px
