/*
 * Turns a personal food into a form of typed texts and back, and keeps the list of those foods in
 * step with the store. formFor keeps a snapshot of the file beside the form it returns, and
 * saveEdit hands that snapshot back so that a change made in between can be noticed. Both saves go
 * through readFoodForm, which yields either a food or an error text. The model observes the store
 * from construction to destruction and rebuilds its list on each notice.
 */
#include "models/my_foods_model.h"

#include "domain/foods/library_strings.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_line.h"
#include "domain/foods/personal_food_store.h"
#include "models/view_strings.h"
#include "resources/string_table.h"

namespace px {

FoodForm foodFormOf(const PersonalFood& food, const MeasuredNutrients* measured) {
  FoodForm form;
  form.name = food.name;
  if (!food.name.empty() && food.name.back() == ']') {
    // The last " [" is the split, so earlier brackets stay in the name. "Carrots, raw [1 cup
    // chopped]" has 28 characters with `open` at 12: the name is the first 12, the portion the 13
    // from position 14. A name without " [" is kept whole.
    const std::size_t open = food.name.rfind(" [");
    if (open != std::string::npos) {
      form.name = food.name.substr(0, open);
      form.portion = food.name.substr(open + 2, food.name.size() - open - 3);
    }
  }
  form.grams = exactAmountText(food.numbers[kWeight]);
  // Number 0 is the weight, which has its own box, so nutrient i goes to box i - 1.
  for (int i = 1; i < kNutrientCount; ++i)
    if (!measured || measured->has(i))
      form.values[static_cast<std::size_t>(i - 1)] = exactAmountText(food.numbers[static_cast<std::size_t>(i)]);
  form.pyramidGroup = food.pyramidGroup;
  return form;
}

FormReading readFoodForm(const FoodForm& form) {
  FormReading r;
  PersonalFood food;
  food.name = form.name + (form.portion.empty() ? std::string() : " [" + form.portion + "]");
  if (form.name.empty()) {
    r.error = str(library_sid::kNameEmpty);
    return r;
  }
  const ExactAmount largest = ExactAmount::fromWhole(kPersonalFoodLargestNumber);
  const std::optional<ExactAmount> grams = typedExactAmount(form.grams);
  if (!grams || *grams < ExactAmount::fromWhole(1) || *grams > largest) {
    r.error = formatText(str(library_sid::kGramsField), {form.grams});
    return r;
  }
  food.numbers[kWeight] = *grams;
  for (int i = 1; i < kNutrientCount; ++i) {
    const std::string& typed = form.values[static_cast<std::size_t>(i - 1)];
    // An empty box is no data: the line holds 0 for it, the marks say so.
    std::optional<ExactAmount> v = ExactAmount();
    // A box holding just blanks or tabs counts as empty: `v` keeps its zero and passes the range
    // check below.
    if (typed.find_first_not_of(" \t") != std::string::npos)
      v = typedExactAmount(typed);
    else
      r.measured.set(i, false);
    if (!v || *v > largest) {
      r.error = formatText(str(library_sid::kValueOutOfRange), {std::string(nutrientLongName(i)), typed});
      return r;
    }
    food.numbers[static_cast<std::size_t>(i)] = *v;
  }
  food.pyramidGroup = form.pyramidGroup >= 1 && form.pyramidGroup <= 6 ? form.pyramidGroup : 0;
  // The food as a whole is checked last, once its fields are filled. `r.food` is set only without
  // a fault, so callers can test it alone.
  r.error = personalFoodLineFaultText(food);
  if (r.error.empty()) r.food = std::move(food);
  return r;
}

MyFoodsModel::MyFoodsModel(PersonalFoodStore& foods) : foods_(foods) {
  foods_.addObserver(*this);
  reload();
}

MyFoodsModel::~MyFoodsModel() { foods_.removeObserver(*this); }

void MyFoodsModel::personalFoodsChanged() {
  reload();
  if (onItemsChanged) onItemsChanged();
}

void MyFoodsModel::reload() {
  items_.clear();
  const PersonalFoodDatabase* db = foods_.database();
  if (!db) return;
  const auto foods = db->allFoods();
  // The number shown is the position plus kBuiltInFoodCount, the same sum idAt makes, so the list
  // must keep the order of allFoods().
  for (std::size_t k = 0; k < foods->size(); ++k)
    items_.push_back(std::to_string(kBuiltInFoodCount + k) + ";" + (*foods)[k].name);
}

FoodForm MyFoodsModel::formFor(FoodId id) {
  readBytes_ = foods_.snapshot();
  const PersonalFoodDatabase* db = foods_.database();
  const std::optional<PersonalFood> food = db ? db->record(id) : std::nullopt;
  if (!food) return FoodForm{};
  const std::optional<PersonalFoodNutrients> kept = db->nutrients(id);
  return foodFormOf(*food, kept ? &kept->measured : nullptr);
}

namespace {

// The form read to be saved; no food, with the reason in `s`, when a field is wrong.
FormReading formToSave(const FoodForm& form, MyFoodsModel::SaveResult& s) {
  FormReading r = readFoodForm(form);
  if (!r.food) s.message = r.error;
  return r;
}

}  // namespace

MyFoodsModel::SaveResult MyFoodsModel::saveNew(const FoodForm& form) {
  SaveResult s;
  const FormReading r = formToSave(form, s);
  if (!r.food) return s;
  // Only a food with a box left empty needs its marks kept beside its line.
  const PersonalFoodNutrients marks{r.measured, {}};
  const bool complete = r.measured == MeasuredNutrients::catalogue();
  const PersonalFoodStore::Written w = foods_.append(*r.food, {}, complete ? nullptr : &marks);
  s.error = w.error;
  if (w.ok()) s.value = w->id;
  s.message = w.message;
  reload();
  return s;
}

MyFoodsModel::SaveResult MyFoodsModel::saveEdit(FoodId id, const FoodForm& form) {
  SaveResult s;
  const FormReading r = formToSave(form, s);
  if (!r.food) return s;
  // Unlike saveNew, this passes the marks even when every box is filled. readBytes_ is not renewed
  // here, so after kChanged formFor has to run again before another edit.
  const PersonalFoodStore::Written w = foods_.replace(id, *r.food, readBytes_, &r.measured);
  s.error = w.error;
  if (w.ok()) s.value = id;
  s.message = w.message;
  if (w.error == FileError::kChanged) {
    // The file changed on disk: every list of personal foods reads it again.
    foods_.reload();
  }
  reload();
  return s;
}

}  // namespace px
