#pragma once
// MyFoodsModel: the My Foods window and its food form. The window lists the
// personal foods; New appends a food, Edit rewrites the line of one food in place.
// A food is never deleted (saved days refer to it by its line); renaming is
// offered instead.
//
// The form holds the texts as typed: the name, the portion shown in brackets
// after it, the portion's grams, the 27 nutrients in their units and the pyramid
// group. Every number may carry decimals, read exactly ("6.5", "6,5", at most
// five places). Reading the form refuses, naming the field and changing nothing,
// a name with a double quote or a line break, grams outside 1..32,767, a value
// that is not a number from 0 to 32,767 and a line longer than the format holds.
// An empty value box is no data for that nutrient, not 0: the line holds 0 for it
// (its format has no other way) and "userfood.nutrients" keeps it as no data; a
// value typed 0 is a measured zero. Opened again, a box without data is empty.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "domain/foods/food.h"
#include "domain/foods/personal_food_db.h"
#include "domain/foods/personal_food_store.h"
#include "domain/nutrients/measured_nutrients.h"

namespace px {

struct FoodForm {
  std::string name;
  std::string portion;  // "1 cup"; empty for none
  std::string grams = "100";
  std::array<std::string, 27> values;  // nutrients 1..27 as typed
  int pyramidGroup = 0;                // 0 none, 1..6
};

// The form of a personal food: the portion is the text in brackets that ends its name.
// A nutrient `measured` marks as without data has an empty box; without marks every
// box shows the line's value.
FoodForm foodFormOf(const PersonalFood& food, const MeasuredNutrients* measured = nullptr);

struct FormReading {
  std::optional<PersonalFood> food;
  // Which of the 28 have data (the weight always): those whose box is not empty.
  MeasuredNutrients measured = MeasuredNutrients::catalogue();
  std::string error;  // names the field
};
FormReading readFoodForm(const FoodForm& form);

class MyFoodsModel : private PersonalFoodObserver {
 public:
  // The personal foods of `foods`, listed again whenever they change.
  explicit MyFoodsModel(PersonalFoodStore& foods);
  ~MyFoodsModel();
  MyFoodsModel(const MyFoodsModel&) = delete;
  MyFoodsModel& operator=(const MyFoodsModel&) = delete;

  // Reads the personal food file again (after a write or a change on disk).
  void reload();
  // Called after the list was read again because the personal foods changed
  // (here or in another window).
  std::function<void()> onItemsChanged;
  // "643;Carrots, raw [1 cup chopped]" for each line.
  const std::vector<std::string>& items() const { return items_; }
  FoodId idAt(int index) const { return static_cast<FoodId>(kBuiltInFoodCount + index); }
  // The form of food `id` as its line reads now, and the file it was read from.
  FoodForm formFor(FoodId id);

  // The food saved; the message says why not, or when saved, warns or is empty.
  // Its error is kChanged when the file had changed on disk: formFor then gives
  // the food's form as the file holds it now.
  using SaveResult = Result<FoodId>;
  // New: appends the food of the form.
  SaveResult saveNew(const FoodForm& form);
  // Edit: rewrites the line of `id` when the file still holds what formFor read.
  SaveResult saveEdit(FoodId id, const FoodForm& form);

 private:
  void personalFoodsChanged() override;
  PersonalFoodStore& foods_;
  std::vector<std::string> items_;
  std::string readBytes_;  // the file as formFor read it
};

}  // namespace px
