/*
 * Backs a food library search window and turns a chosen food into a personal food. A change of
 * query or group runs one search, which refills the shown foods, the match count and the selection
 * together; headings, values and portion choices are then read from the selected food. Both ways
 * of adding build the food through the same portion step and append it to the shared store, and
 * eating also enters it in the editor's current meal. Refusals come back as message text.
 */
#include "models/food_library_model.h"

#include "domain/foods/library_strings.h"
#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_line.h"
#include "domain/foods/personal_food_store.h"
#include "models/meal_editor.h"
#include "models/typed_number.h"
#include "resources/string_table.h"

namespace px {

namespace {

// 8463 as "8,463".
std::string grouped(std::size_t n) {
  std::string digits = std::to_string(n);
  // Commas go in from the right, so an insertion never shifts a position still to come: "1234567"
  // gets one at 4, then at 1, giving "1,234,567". The signed index ends the loop at once for three
  // digits or fewer.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

}  // namespace

FoodLibraryModel::FoodLibraryModel(PersonalFoodStore& foods) : foods_(foods) { search(); }

void FoodLibraryModel::setQuery(std::string_view text) {
  query_ = text;
  search();
}

void FoodLibraryModel::setGroup(int group) {
  // A group outside the range becomes -1, which stands for every group.
  group_ = group >= 0 && group < kLibraryGroupCount ? group : -1;
  search();
}

void FoodLibraryModel::search() {
  // At most kShownFoods foods come back, while matches_ receives the full count, which countText()
  // compares with the list's size.
  shown_ = searchLibrary(query_, group_, kShownFoods, &matches_);
  selected_ = shown_.empty() ? -1 : 0;  // the best food
}

std::string FoodLibraryModel::countText() const {
  if (matches_ == 0) return std::string(str(library_sid::kNoFoodFound));
  if (matches_ == 1) return std::string(str(library_sid::kOneFood));
  if (shown_.size() < matches_)
    return formatText(str(library_sid::kShownOfCount), {grouped(shown_.size()), grouped(matches_)});
  return formatText(str(library_sid::kFoodCount), {grouped(matches_)});
}

std::string FoodLibraryModel::itemText(const LibraryFoodRecord& food) { return food.longDescription(); }

void FoodLibraryModel::select(int index) {
  // An index outside the list clears the selection.
  selected_ = index >= 0 && index < static_cast<int>(shown_.size()) ? index : -1;
}

const LibraryFoodRecord* FoodLibraryModel::selectedFood() const {
  return selected_ >= 0 && selected_ < static_cast<int>(shown_.size()) ? shown_[static_cast<std::size_t>(selected_)]
                                                                       : nullptr;
}

std::vector<std::string> FoodLibraryModel::amountHeadings() const {
  std::vector<std::string> out{std::string(str(library_sid::kPer100g))};
  const LibraryFoodRecord* f = selectedFood();
  if (!f) return out;
  // Measure k becomes heading k + 1, the same shift valueText() undoes with column - 1.
  for (int k = 0; k < f->measureCount; ++k) {
    const LibraryMeasureRecord& m = libraryMeasures(*f)[k];
    out.push_back(formatText(str(library_sid::kMeasureHeading), {m.label(), gramsText(m.milligrams)}));
  }
  return out;
}

std::string FoodLibraryModel::valueText(int nutrient, int column) const {
  const LibraryFoodRecord* f = selectedFood();
  if (!f || nutrient < 1 || nutrient >= kAllNutrientCount || column < 0 || column > f->measureCount) return {};
  // Asked before scaling, so that an unmeasured nutrient reads as no data and not as an amount.
  if (!libraryMeasured(*f).has(nutrient)) return std::string(noDataText());
  // Weights are in milligrams: column 0 is 100 g, or 100000, and column 2 takes measure 1.
  const std::uint64_t milligrams = column == 0 ? 100000 : libraryMeasures(*f)[column - 1].milligrams;
  return scaledValueText(libraryScaledAmount(*f, nutrient, milligrams), nutrient);
}

std::vector<std::string> FoodLibraryModel::portionChoices() const {
  std::vector<std::string> out;
  if (const LibraryFoodRecord* f = selectedFood()) {
    for (int k = 0; k < f->measureCount; ++k) {
      const LibraryMeasureRecord& m = libraryMeasures(*f)[k];
      out.push_back(formatText(str(library_sid::kMeasureHeading), {m.label(), gramsText(m.milligrams)}));
    }
  }
  // Stands last, at index measureCount, which madeFood() reads as typed grams; without a selected
  // food it is the sole choice.
  out.emplace_back(str(library_sid::kGramsChoice));
  return out;
}

LibraryFoodResult FoodLibraryModel::madeFood(int choice, std::string_view gramsText, std::string& error) const {
  const LibraryFoodRecord* f = selectedFood();
  // With no food selected, `error` is left as it was.
  if (!f) return {};
  LibraryPortion portion;
  if (choice >= 0 && choice < f->measureCount) {
    portion.measure = choice;
  } else {
    // Grams as typed: a whole number, or refused.
    const std::optional<long long> grams = WholeNumberIn(gramsText);
    // The range is checked before the value is narrowed to 32 bits.
    if (!grams || *grams < 1 || *grams > kPersonalFoodLargestNumber) {
      error = str(library_sid::kGramsOutOfRange);
      return {};
    }
    portion.grams = static_cast<std::int32_t>(*grams);
  }
  LibraryFoodResult made = personalFoodFromLibrary(*f, portion);
  if (!made.ok()) error = made.message;
  return made;
}

FoodLibraryModel::AddResult FoodLibraryModel::eat(int choice, std::string_view gramsText, MealEditor& editor) const {
  AddResult r;
  const LibraryFoodResult made = madeFood(choice, gramsText, r.message);
  if (!made.ok()) return r;
  // The same line in My Foods already: that food, not a second copy.
  std::optional<FoodId> id;
  const std::string line = personalFoodLineText(made->food);
  if (const PersonalFoodDatabase* db = foods_.database()) {
    const std::shared_ptr<const PersonalFoodList> all = db->allFoods();
    // The index counts on from the built-in foods, so the third personal food has identifier
    // kBuiltInFoodCount + 2. The first equal line ends the loop.
    for (std::size_t k = 0; all && k < all->size() && !id; ++k)
      if (personalFoodLineText((*all)[k]) == line) id = static_cast<FoodId>(kBuiltInFoodCount + k);
  }
  std::string warning;
  if (!id) {
    const PersonalFoodStore::Written w = foods_.append(made->food, made->measures, &made->nutrients);
    if (!w.ok()) {
      r.error = w.error;
      r.message = w.message;
      return r;
    }
    id = w->id;
    // A successful append can still carry a message; it is held back here because r.message is
    // overwritten below, then added on a line of its own.
    warning = w.message;
  }
  const auto grams = static_cast<std::uint16_t>(made->food.numbers[0].roundedWhole());
  editor.eatFood(*id);
  r.value = *id;
  r.message = formatText(str(library_sid::kEaten),
                         {std::to_string(grams), made->food.name, std::string(mealName(editor.currentMeal()))});
  if (!warning.empty()) r.message += "\n" + warning;
  return r;
}

FoodLibraryModel::AddResult FoodLibraryModel::addToMyFoods(int choice, std::string_view gramsText) const {
  AddResult r;
  const LibraryFoodResult made = madeFood(choice, gramsText, r.message);
  if (!made.ok()) return r;
  // Unlike eat(), this appends without looking for an equal line, so adding the same portion twice
  // appends it twice.
  const PersonalFoodStore::Written w = foods_.append(made->food, made->measures, &made->nutrients);
  r.error = w.error;
  if (w.ok()) r.value = w->id;
  r.message = w.ok() ? formatText(str(library_sid::kAdded), {std::to_string(w->id), made->food.name}) : w.message;
  if (w.ok() && !w.message.empty()) r.message += "\n" + w.message;
  return r;
}

}  // namespace px
