/*
 * Adds up what each food contributed of one chosen nutrient, then ranks the foods and words their
 * shares. Days are broken into meal entries, and all of them pass through addEntry, which keeps
 * the total equal to the sum of the listed sources. A separate lookup turns typed text into a
 * nutrient number.
 */
#include "domain/analysis/nutrient_sources.h"

#include <algorithm>
#include <cctype>

#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "resources/string_table.h"

namespace px {

void NutrientSourceTally::addDay(const CDay& day) {
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.meal(m);
    for (int k = 0; k < meal.count(); ++k) addEntry(meal.entry(k).food(), meal.entry(k).amount());
  }
}

void NutrientSourceTally::addEntry(FoodId food, std::uint16_t grams) {
  const ExactAmount amount = foodAmounts(*foods_, food, grams)[nutrient_];
  // Leaving before both updates keeps a food that gave nothing out of the list and the total
  // alike.
  if (amount <= ExactAmount()) return;
  total_ += amount;
  auto it = std::find_if(sources_.begin(), sources_.end(), [food](const NutrientSource& s) { return s.food == food; });
  if (it == sources_.end())
    sources_.push_back({food, amount});
  else
    it->amount += amount;
}

std::vector<NutrientSource> NutrientSourceTally::ranked(std::size_t top) const {
  std::vector<NutrientSource> out = sources_;
  // The tie-break on the food identifier makes the order independent of the order in which entries
  // were added.
  std::sort(out.begin(), out.end(), [](const NutrientSource& a, const NutrientSource& b) {
    return a.amount != b.amount ? a.amount > b.amount : a.food < b.food;
  });
  if (top && out.size() > top) out.resize(top);
  return out;
}

std::string sourceShareText(ExactAmount part, ExactAmount total) {
  if (total <= ExactAmount()) return std::string();
  __extension__ typedef __int128 Wide;
  // Works in half percents, using 128 bits so that the factor 200 cannot overflow. For 1 of 8 this
  // is 25, and (25 + 1) / 2 gives 13, so 12.5 rounds up.
  const Wide twice = static_cast<Wide>(part.steps()) * 200 / total.steps();
  const auto percent = static_cast<long long>((twice + 1) / 2);
  return formatText(str(89005), {std::to_string(percent)});
}

namespace {

std::string lowered(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

int nutrientNamed(const std::string& text) {
  if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // Checking the length first keeps std::stoi within range; "07" is still accepted as 7.
    if (text.size() > 2) return -1;
    const int n = std::stoi(text);
    return n >= 1 && n < kAllNutrientCount ? n : -1;
  }
  const std::string wanted = lowered(text);
  // All long names are tried before any medium or short one, so a long name wins over another
  // nutrient's shorter name.
  for (int i = 1; i < kAllNutrientCount; ++i)
    if (lowered(nutrientLongName(i)) == wanted) return i;
  for (int i = 1; i < kAllNutrientCount; ++i)
    if (lowered(nutrientMediumName(i)) == wanted || lowered(nutrientShortName(i)) == wanted) return i;
  return -1;
}

}  // namespace px
