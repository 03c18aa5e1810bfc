/*
 * Finds foods in the constant USDA tables, formats their figures and converts a chosen portion
 * into a personal food. A search ranks the foods through a word index that runs parallel to
 * kLibraryFoods, and returns pointers into that table, so callers own nothing.
 * personalFoodFromLibrary settles the weight first, lowers it if a value would grow too large, and
 * only then computes values, name, measures and further nutrients from it. Refusals come back as a
 * message in the result.
 */
#include "domain/foods/food_library.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "domain/foods/library_strings.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_line.h"
#include "domain/foods/word_search.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The words of each food's two descriptions, made once at the first search.
const SearchIndex& libraryWords() {
  // Foods are added in table order, so entry i of the index belongs to kLibraryFoods[i];
  // searchLibrary depends on that when it pairs matches with foods. The language makes the first
  // initialization of a local static happen once even with several threads.
  static const SearchIndex words = [] {
    SearchIndex all;
    for (int i = 0; i < kLibraryFoodCount; ++i)
      all.add(kLibraryFoods[i].longDescription(), kLibraryFoods[i].shortDescription());
    return all;
  }();
  return words;
}

// Counts how often the divisor can be cut by ten: 100 gives 2 places, 1 gives none. It relies on
// the divisors being powers of ten.
int decimalsOf(int nutrient) {
  int places = 0;
  for (int d = nutrientDivisor(nutrient); d > 1; d /= 10) ++places;
  return places;
}

// USDA group code and the pyramid group its foods count in. Groups of mixed
// foods (spices, baby foods, soups and sauces, beverages, fast foods, meals,
// snacks, American Indian and restaurant foods) count in none.
constexpr std::array<std::array<int, 2>, 16> kPyramidOfGroup = {{
    {100, 2},   // Dairy and Egg Products: milk, yogurt and cheese (eggs and butter below)
    {400, 1},   // Fats and Oils
    {500, 3},   // Poultry Products
    {700, 3},   // Sausages and Luncheon Meats
    {800, 6},   // Breakfast Cereals
    {900, 5},   // Fruits and Fruit Juices
    {1000, 3},  // Pork Products
    {1100, 4},  // Vegetables and Vegetable Products
    {1200, 3},  // Nut and Seed Products
    {1300, 3},  // Beef Products
    {1500, 3},  // Finfish and Shellfish Products
    {1600, 3},  // Legumes and Legume Products
    {1700, 3},  // Lamb, Veal, and Game Products
    {1800, 6},  // Baked Products
    {1900, 1},  // Sweets
    {2000, 6},  // Cereal Grains and Pasta
}};

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
// Case matters.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

const LibraryFoodRecord* libraryFoodByNdb(std::uint32_t ndb) {
  const LibraryFoodRecord* end = kLibraryFoods + kLibraryFoodCount;
  // A binary search, which needs the table in ascending NDB order. It lands on the first food not
  // below `ndb`, so the number must still be compared to tell a hit from the next food.
  const LibraryFoodRecord* f =
      std::lower_bound(kLibraryFoods, end, ndb, [](const LibraryFoodRecord& r, std::uint32_t n) { return r.ndb < n; });
  return f != end && f->ndb == ndb ? f : nullptr;
}

const LibraryMeasureRecord* libraryMeasures(const LibraryFoodRecord& food) {
  // Points at the food's first measure in the table shared with other foods; only the next
  // measureCount records belong to it.
  return kLibraryMeasures + food.firstMeasure;
}

std::string_view libraryGroupName(int group) {
  return group >= 0 && group < kLibraryGroupCount ? kLibraryGroups[group].name : "";
}

std::string ndbText(std::uint32_t ndb) {
  // Sixteen characters hold the ten digits a 32-bit number can have, so nothing is cut; 1001 is
  // padded to "01001".
  char buf[16];
  std::snprintf(buf, sizeof buf, "%05u", static_cast<unsigned>(ndb));
  return buf;
}

std::vector<const LibraryFoodRecord*> searchLibrary(std::string_view query, int group, std::size_t top,
                                                    std::size_t* matched) {
  const WordQuery q(query);
  std::vector<const LibraryFoodRecord*> out;
  if (q.empty()) {
    for (const LibraryFoodRecord& f : kLibraryFoods)
      if (group < 0 || f.group == group) out.push_back(&f);
    // Counted before the list is cut to `top`, so the caller can tell how many foods there are
    // beyond those returned.
    if (matched) *matched = out.size();
    if (top && out.size() > top) out.resize(top);
    return out;
  }
  struct Hit {
    WordMatch match;
    int index;
  };
  std::vector<Hit> hits;
  std::vector<WordMatch> matches;
  // Matches the whole library at once and leaves the group filter to the loop below, because the
  // matches are addressed by the food's table index.
  libraryWords().matchAll(q, matches);
  for (int i = 0; i < kLibraryFoodCount; ++i) {
    if (group >= 0 && kLibraryFoods[i].group != group) continue;
    const WordMatch& m = matches[static_cast<std::size_t>(i)];
    if (m.matched > 0) hits.push_back({m, i});
  }
  if (matched) *matched = hits.size();
  // Foods that match equally well fall back to table order. Neither sort used below is stable, so
  // without this the order of equals, and which of them make the cut, would be unspecified.
  const auto better = [](const Hit& a, const Hit& b) {
    if (betterMatch(a.match, b.match)) return true;
    if (betterMatch(b.match, a.match)) return false;
    return a.index < b.index;
  };
  if (top && hits.size() > top) {
    // Only the best `top` hits are put in order; the rest stay unsorted and are dropped right
    // after.
    std::partial_sort(hits.begin(), hits.begin() + static_cast<long>(top), hits.end(), better);
    hits.resize(top);
  } else {
    std::sort(hits.begin(), hits.end(), better);
  }
  out.reserve(hits.size());
  for (const Hit& h : hits) out.push_back(&kLibraryFoods[h.index]);
  return out;
}

std::int64_t libraryScaledAmount(const LibraryFoodRecord& food, int nutrient, std::uint64_t milligrams) {
  const std::uint64_t v =
      nutrient < kNutrientCount ? food.values[nutrient - 1] : food.further[nutrient - kNutrientCount];
  // This is v × mg / 100000 with half added, doubled so it stays in integers. For v = 410 and
  // 128000 mg the sum is 105060000, and dividing by 200000 gives 525 for an exact 524.8. The
  // weight, nutrient 0, has no stored value, which is why the index starts at nutrient - 1.
  return static_cast<std::int64_t>((2 * v * milligrams + 100000) / 200000);
}

MeasuredNutrients libraryMeasured(const LibraryFoodRecord& food) { return MeasuredNutrients::fromBits(food.measured); }

std::string scaledValueText(std::int64_t scaled, int nutrient) {
  const int places = decimalsOf(nutrient);
  std::string digits = std::to_string(scaled);
  if (places == 0) return digits;
  // Pads with zeros until one digit stands before the point: 5 with two places becomes "005" and
  // then "0.05". The value must not be negative, since a minus sign would be counted as a digit.
  if (static_cast<int>(digits.size()) <= places)
    digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
  digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
  return digits;
}

std::string gramsText(std::uint64_t milligrams) {
  std::string text = std::to_string(milligrams / 1000);
  std::uint64_t rest = milligrams % 1000;
  if (rest == 0) return text;
  char buf[8];
  // Three padded digits keep the zeros after the point: 50 mg gives "050", trimmed to "0.05". The
  // trimming ends because a nonzero rest has a nonzero digit.
  std::snprintf(buf, sizeof buf, "%03u", static_cast<unsigned>(rest));
  std::string frac = buf;
  while (frac.back() == '0') frac.pop_back();
  return text + "." + frac;
}

int pyramidGroupOfLibraryGroup(int group) {
  if (group < 0 || group >= kLibraryGroupCount) return 0;
  // The table is keyed by USDA code, not by the group's index, so the index is translated first.
  const int code = kLibraryGroups[group].code;
  for (const auto& p : kPyramidOfGroup)
    if (p[0] == code) return p[1];
  return 0;
}

int pyramidGroupOfLibraryFood(const LibraryFoodRecord& food) {
  const int pyramid = pyramidGroupOfLibraryGroup(food.group);
  if (kLibraryGroups[food.group].code == 100) {
    // Eggs count with meat, butter with the fats.
    if (startsWith(food.longDescription(), "Egg")) return 3;
    if (startsWith(food.longDescription(), "Butter")) return 1;
  }
  return pyramid;
}

LibraryFoodResult personalFoodFromLibrary(const LibraryFoodRecord& food, const LibraryPortion& portion) {
  LibraryFoodResult result;
  std::int64_t weight = 0;
  std::string bracket;
  if (portion.measure >= 0) {
    // Measures count from 0 here but from 1 in the message the user reads.
    if (portion.measure >= food.measureCount) {
      result.message =
          formatText(str(library_sid::kNoSuchMeasure), {std::to_string(portion.measure + 1), ndbText(food.ndb)});
      return result;
    }
    const LibraryMeasureRecord& m = libraryMeasures(food)[portion.measure];
    // Rounds half up to whole grams: 28350 mg gives 28, 500 mg gives 1, and anything lighter gives
    // 0 and is refused.
    weight = (m.milligrams + 500) / 1000;
    if (weight < 1) {
      result.message = formatText(str(library_sid::kMeasureTooLight), {m.label()});
      return result;
    }
    if (weight > kPersonalFoodLargestNumber) {
      result.message = formatText(str(library_sid::kMeasureTooHeavy), {m.label()});
      return result;
    }
    bracket = m.label();
  } else {
    if (portion.grams < 1 || portion.grams > kPersonalFoodLargestNumber) {
      result.message = str(library_sid::kGramsOutOfRange);
      return result;
    }
    weight = portion.grams;
    bracket = std::to_string(weight) + " g";
  }
  // The largest weight whose values all stay within 32,767: v x w / (100 d) <= 32767.
  for (int i = 1; i < kNutrientCount; ++i) {
    const std::int64_t v = food.values[i - 1];
    if (v == 0) continue;
    // With divisor 1 and a stored 39000, most is 3276700 / 39000 = 84: 84 g hold 32760, while 85 g
    // would pass the limit. The weight only ever goes down, so nutrients already checked stay
    // within it and one pass is enough. The bracket changes along with it because the measure no
    // longer describes the amount.
    const std::int64_t most = 3276700LL * nutrientDivisor(i) / v;
    if (weight > most) {
      weight = most;
      bracket = std::to_string(weight) + " g";
    }
  }
  // A stored value so large that even one gram passes the limit brings the weight down to 0.
  if (weight < 1) {
    result.message = str(library_sid::kGramsOutOfRange);
    return result;
  }
  PersonalFood out;
  out.numbers[0] = ExactAmount::fromWhole(weight);
  // The values of that weight exactly: v x w / (100 d) long units are a whole
  // number of steps for every divisor of the catalogue.
  for (int i = 1; i < kNutrientCount; ++i) {
    const std::int64_t v = food.values[i - 1];
    const std::int64_t d = nutrientDivisor(i);
    out.numbers[static_cast<std::size_t>(i)] = ExactAmount::fromSteps(v * weight * (ExactAmount::kScale / (100 * d)));
  }
  out.pyramidGroup = pyramidGroupOfLibraryFood(food);
  // Comes after the numbers and the pyramid group because nameFittingLine is handed `out` to fit
  // the name to its line.
  out.name =
      nameFittingLine(nameTextWithoutQuotes(food.longDescription()), " [" + nameTextWithoutQuotes(bracket) + "]", out);
  // `out` is moved away here, so nothing may read it afterwards. The nutrients start empty and are
  // filled in place through `made`. The measures keep their full grams even when the stated weight
  // was lowered.
  LibraryFood& made = result.value.emplace(LibraryFood{std::move(out), libraryFoodMeasures(food), {}});
  made.nutrients.measured = libraryMeasured(food);
  for (int k = 0; k < kFurtherNutrientCount; ++k) {
    const std::int64_t v = food.further[k], d = nutrientDivisor(kNutrientCount + k);
    // Uses the same, possibly lowered, weight as the line's values, so both describe one amount.
    // The further nutrients take no part in the limit above.
    made.nutrients.further[static_cast<std::size_t>(k)] =
        ExactAmount::fromSteps(v * weight * (ExactAmount::kScale / (100 * d)));
  }
  return result;
}

std::vector<FoodMeasure> libraryFoodMeasures(const LibraryFoodRecord& food) {
  std::vector<FoodMeasure> measures;
  const LibraryMeasureRecord* m = libraryMeasures(food);
  for (int k = 0; k < food.measureCount; ++k) {
    // A measure without weight cannot serve as an amount. Skipping it shifts the ones after it, so
    // positions in this list need not equal LibraryPortion::measure.
    if (m[k].milligrams == 0) continue;
    // Keeps milligrams exactly: 28350 stays 28.35 g, where personalFoodFromLibrary would state 28
    // g.
    const std::int64_t steps = static_cast<std::int64_t>(m[k].milligrams) * (ExactAmount::kScale / 1000);
    measures.push_back({ExactAmount::fromSteps(steps), nameTextWithoutQuotes(m[k].label())});
  }
  return measures;
}

}  // namespace px
