#include "domain/foods/typed_amount.h"

#include <cctype>
#include <cmath>

#include "domain/base/printable_text.h"
#include "domain/foods/personal_food_db.h"
#include "resources/food_table_data.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kNotAnAmount = 88000;
constexpr int kEmptyAmount = 88001;
constexpr int kTooSmall = 88002;
constexpr int kTooLarge = 88003;
constexpr int kAcceptedForms = 88004;
constexpr int kAcceptedPortions = 88005;
constexpr int kPortionWordGap = 88006;
constexpr int kVolumeWithoutMeasure = 88007;
constexpr int kFoodMeasures = 88008;
constexpr int kFractionWithoutUnit = 88009;

constexpr double kGramsPerOunce = 28.349523125;
constexpr double kGramsPerPound = 453.59237;
constexpr std::uint16_t kMaxGrams = 65535;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string lower(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}

std::string withoutBlanks(std::string_view s) {
  std::string out;
  for (char c : s)
    if (!isBlank(c)) out.push_back(c);
  return out;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Digits of s from `at`; returns how many.
std::size_t digitsAt(std::string_view s, std::size_t at) {
  std::size_t n = 0;
  while (at + n < s.size() && isDigit(s[at + n])) ++n;
  return n;
}

std::optional<double> wholeNumber(std::string_view s) {
  if (s.empty() || digitsAt(s, 0) != s.size()) return std::nullopt;
  double v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

// A number at the start of s (no blanks): "150", "1.5", "1,5", ".5", "1/2".
// Returns the value and how many characters it took.
std::optional<std::pair<double, std::size_t>> leadingNumber(std::string_view s) {
  const std::size_t whole = digitsAt(s, 0);
  std::size_t at = whole;
  if (at < s.size() && s[at] == '/' && whole > 0) {
    const std::size_t below = digitsAt(s, at + 1);
    if (below == 0) return std::nullopt;
    const double a = *wholeNumber(s.substr(0, whole));
    const double b = *wholeNumber(s.substr(at + 1, below));
    if (b == 0) return std::nullopt;
    return std::make_pair(a / b, at + 1 + below);
  }
  double value = whole > 0 ? *wholeNumber(s.substr(0, whole)) : 0.0;
  if (at < s.size() && (s[at] == '.' || s[at] == ',')) {
    const std::size_t frac = digitsAt(s, at + 1);
    if (whole == 0 && frac == 0) return std::nullopt;
    double scale = 0.1;
    for (std::size_t k = 0; k < frac; ++k, scale /= 10) value += (s[at + 1 + k] - '0') * scale;
    at += 1 + frac;
  } else if (whole == 0) {
    return std::nullopt;
  }
  return std::make_pair(value, at);
}

bool isAbbreviation(std::string_view lastWord) {
  for (std::string_view a : {"oz", "tbsp", "tsp", "lb", "lbs", "g", "ml", "medium", "large", "small", "regular"})
    if (lastWord == a) return true;
  return false;
}

std::string lastWordOf(const std::string& phrase) {
  const std::size_t blank = phrase.find_last_of(' ');
  return blank == std::string::npos ? phrase : phrase.substr(blank + 1);
}

bool isLetters(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string pluralOf(const std::string& phrase) {
  const std::string last = lastWordOf(phrase);
  if (!isLetters(last) || isAbbreviation(last)) return phrase;
  if (endsWith(last, "s") || endsWith(last, "x") || endsWith(last, "ch") || endsWith(last, "sh")) return phrase + "es";
  if (last.size() > 1 && endsWith(last, "y") &&
      std::string_view("aeiou").find(last[last.size() - 2]) == std::string_view::npos)
    return phrase.substr(0, phrase.size() - 1) + "ies";
  return phrase + "s";
}

std::string singularOf(const std::string& phrase) {
  const std::string last = lastWordOf(phrase);
  if (!isLetters(last) || isAbbreviation(last)) return phrase;
  if (endsWith(last, "ies")) return phrase.substr(0, phrase.size() - 3) + "y";
  for (std::string_view tail : {"ches", "shes", "xes", "sses"})
    if (endsWith(last, tail)) return phrase.substr(0, phrase.size() - 2);
  if (endsWith(last, "s") && !endsWith(last, "ss")) return phrase.substr(0, phrase.size() - 1);
  return phrase;
}

// The typed forms of a portion word: its singular and plural, lower case without
// blanks, and those of its last word where it has several ("large egg": "egg").
std::vector<std::string> typedForms(const PortionWord& p) {
  std::vector<std::string> forms;
  auto add = [&forms](const std::string& s) {
    std::string f = lower(withoutBlanks(s));
    if (!f.empty()) forms.push_back(std::move(f));
  };
  add(p.singular);
  add(p.plural);
  if (p.singular.find(' ') != std::string::npos && !isAbbreviation(lastWordOf(p.singular))) {
    add(lastWordOf(p.singular));
    add(lastWordOf(p.plural));
  }
  return forms;
}

// "28.35" for grams, with as few decimals as they need (at most two).
std::string gramsShown(double grams) {
  const long long hundredths = static_cast<long long>(std::floor(grams * 100 + 0.5));
  std::string text = std::to_string(hundredths / 100);
  if (const long long rest = hundredths % 100; rest != 0) {
    text += "." + std::to_string(rest / 10);
    if (rest % 10) text += std::to_string(rest % 10);
  }
  return text;
}

std::string acceptedForms(FoodId food, const std::vector<TypedPortion>& portions) {
  std::string text(str(kAcceptedForms));
  if (portions.empty()) return text;
  const PortionWord& p = portions.front().word;
  text += formatText(str(kAcceptedPortions), {p.plural, p.singular});
  if (!isBuiltInFood(food)) {
    std::string list;
    for (const TypedPortion& t : portions) {
      if (!list.empty()) list += ", ";
      list += t.label + " (" + gramsShown(t.grams) + " g)";
    }
    text += formatText(str(kFoodMeasures), {list});
  }
  return text;
}

AmountReading refused(std::string message, FoodId food, const std::vector<TypedPortion>& portions) {
  return {std::nullopt, message + " " + acceptedForms(food, portions)};
}

// The volume units a typed amount may name, by their typed forms.
struct VolumeUnit {
  const char* form;
  double millilitres;
};
constexpr double kMlPerCup = 236.59;
constexpr double kMlPerFluidOunce = 29.574;
constexpr double kMlPerTablespoon = 14.787;
constexpr double kMlPerTeaspoon = 4.929;
constexpr VolumeUnit kVolumeUnits[] = {
    {"ml", 1.0},
    {"milliliter", 1.0},
    {"milliliters", 1.0},
    {"millilitre", 1.0},
    {"millilitres", 1.0},
    {"cl", 10.0},
    {"dl", 100.0},
    {"l", 1000.0},
    {"liter", 1000.0},
    {"liters", 1000.0},
    {"litre", 1000.0},
    {"litres", 1000.0},
    {"cup", kMlPerCup},
    {"cups", kMlPerCup},
    {"floz", kMlPerFluidOunce},
    {"fl.oz", kMlPerFluidOunce},
    {"fluidounce", kMlPerFluidOunce},
    {"fluidounces", kMlPerFluidOunce},
    {"tbsp", kMlPerTablespoon},
    {"tbs", kMlPerTablespoon},
    {"tablespoon", kMlPerTablespoon},
    {"tablespoons", kMlPerTablespoon},
    {"tsp", kMlPerTeaspoon},
    {"teaspoon", kMlPerTeaspoon},
    {"teaspoons", kMlPerTeaspoon},
};

std::optional<double> volumeOfForm(std::string_view form) {
  for (const VolumeUnit& u : kVolumeUnits)
    if (form == u.form) return u.millilitres;
  return std::nullopt;
}

// The words of a weight, which a portion never is: brackets such as "[250 g]" or a
// measure "1 oz" state grams in another way.
bool isWeightWord(const std::string& word) {
  const std::string w = lower(word);
  for (std::string_view unit : {"g", "gram", "grams", "kg", "oz", "ounce", "ounces", "lb", "lbs", "pound", "pounds"})
    if (w == unit) return true;
  return false;
}

// Words that only size a measure ("1 large egg", "1 NLEA serving"): a measure of
// several words that starts with one is named by all of them.
bool isSizeWord(std::string_view word) {
  const std::string w = lower(word);
  for (std::string_view size : {"small", "medium", "large", "extra", "jumbo", "regular", "mini", "thin", "thick",
                                "nlea", "individual", "single", "snack", "fun", "king", "whole", "half"})
    if (w == size) return true;
  return false;
}

// The number of units of some kind, and how many grams one unit weighs.
struct Quantity {
  double value;
  double gramsPerUnit;
};

std::optional<PortionWord> portionOfText(std::string_view inside, bool measure);

// What a text reads as for a food, or why not.
struct QuantityReading {
  std::optional<Quantity> quantity;
  bool volumeWithoutMeasure = false;  // a volume, and the food has no measure by volume
  bool fractionWithoutUnit = false;   // "1 1/2": nobody means a gram and a half
};

QuantityReading quantityOf(const FoodSource& foods, std::string_view typed, FoodId food,
                           const std::vector<TypedPortion>& portions) {
  const double serving = servingWeight(foods, food);
  // "x1.5", "×1 1/2", "*2": servings, the number after the sign read as any other.
  constexpr std::string_view kTimes = "\xC3\x97";
  std::string_view t = trimmed(typed);
  bool timesSign = false;
  for (std::string_view x : {std::string_view("x"), std::string_view("X"), std::string_view("*"), kTimes}) {
    if (t.size() > x.size() && t.substr(0, x.size()) == x) {
      t = trimmed(t.substr(x.size()));
      timesSign = true;
      break;
    }
  }
  // A whole number and a fraction apart, "1 1/2 cups", are one and a half; with
  // the blanks gone they would read as 11/2.
  std::optional<double> mixedWhole;
  {
    const std::size_t whole = digitsAt(t, 0);
    std::size_t at = whole;
    while (at < t.size() && isBlank(t[at])) ++at;
    if (whole > 0 && at > whole) {
      const std::size_t top = digitsAt(t, at);
      std::size_t slash = at + top;
      while (slash < t.size() && isBlank(t[slash])) ++slash;
      if (top > 0 && slash < t.size() && t[slash] == '/') {
        mixedWhole = wholeNumber(t.substr(0, whole));
        t = t.substr(at);
      }
    }
  }
  const std::string s = lower(withoutBlanks(t));
  if (s.empty()) return {};

  const auto n = leadingNumber(s);
  if (!n) return {};
  const double value = n->first + mixedWhole.value_or(0.0);
  if (timesSign) return n->second == s.size() ? QuantityReading{Quantity{value, serving}} : QuantityReading{};
  std::string unit = s.substr(n->second);
  if (!unit.empty() && unit.back() == '.') unit.pop_back();  // "oz.", "u."

  // A bare number is grams, but a bare fraction counts something it does not name.
  if (unit.empty() && (mixedWhole || s.substr(0, n->second).find('/') != std::string::npos))
    return {std::nullopt, false, true};
  if (unit.empty() || unit == "g" || unit == "gr" || unit == "gram" || unit == "grams") return {Quantity{value, 1.0}};
  if (unit == "kg") return {Quantity{value, 1000.0}};
  if (unit == "oz" || unit == "ounce" || unit == "ounces") return {Quantity{value, kGramsPerOunce}};
  if (unit == "lb" || unit == "lbs" || unit == "pound" || unit == "pounds") return {Quantity{value, kGramsPerPound}};
  if (unit == "x" || unit == kTimes || unit == "serving" || unit == "servings" || unit == "portion" ||
      unit == "portions" || unit == "u" || unit == "unit" || unit == "units")
    return {Quantity{value, serving}};
  // The food's own measures, the one its name states first: by their first word,
  // then by all their words ("serving packet", "packet").
  for (const TypedPortion& p : portions) {
    for (const std::string& form : typedForms(p.word))
      if (unit == form) return {Quantity{value, p.grams / p.word.count}};
  }
  for (const TypedPortion& p : portions) {
    const std::optional<PortionWord> phrase = portionOfText(p.label, false);
    if (!phrase || phrase->singular == p.word.singular) continue;
    std::vector<std::string> forms = typedForms(*phrase);
    // "strips medium" for "1 strip medium": the first word in the plural.
    if (phrase->singular.rfind(p.word.singular + " ", 0) == 0)
      forms.push_back(lower(withoutBlanks(p.word.plural + phrase->singular.substr(p.word.singular.size()))));
    for (const std::string& form : forms)
      if (unit == form) return {Quantity{value, p.grams / phrase->count}};
  }
  // A volume, through the food's first measure by volume.
  if (const std::optional<double> ml = volumeOfForm(unit)) {
    for (const TypedPortion& p : portions) {
      if (const std::optional<double> per = millilitresPer(p.word.singular))
        return {Quantity{value, *ml * p.grams / (p.word.count * *per)}};
    }
    return {std::nullopt, true};
  }
  return {};
}

}  // namespace

namespace {

// The portion that `inside` states ("1 cup", "1 1/2 cups", "8-oz container", "1 cup,
// chopped"). A measure's words (`measure`) also drop what stands in parentheses,
// and one of several words is named by its first ("cup chopped": cup), unless that
// only sizes it ("large egg").
std::optional<PortionWord> portionOfText(std::string_view inside, bool measure) {
  if (measure) {
    if (const std::size_t paren = inside.find('('); paren != std::string_view::npos) inside = inside.substr(0, paren);
  }
  if (const std::size_t comma = inside.find(','); comma != std::string_view::npos) inside = inside.substr(0, comma);
  inside = trimmed(inside);

  // The count: "1", "1/2", "1 1/2", "1.5"; a measure joined to its word ("8-oz
  // container", "6-inch sub") is one of that word.
  PortionWord p;
  std::string_view rest = inside;
  const std::size_t firstBlank = inside.find(' ');
  const std::string_view first = inside.substr(0, firstBlank);
  if (const auto n = leadingNumber(first); n && n->second == first.size()) {
    p.count = n->first;
    rest = firstBlank == std::string_view::npos ? std::string_view() : trimmed(inside.substr(firstBlank));
    const std::size_t blank = rest.find(' ');
    const std::string_view second = rest.substr(0, blank);
    if (const auto f = leadingNumber(second);
        f && f->second == second.size() && second.find('/') != std::string_view::npos) {
      p.count += f->first;
      rest = blank == std::string_view::npos ? std::string_view() : trimmed(rest.substr(blank));
    }
  } else if (const auto m = leadingNumber(first); m && first.find('-') == m->second) {
    p.count = 1.0;
    rest = firstBlank == std::string_view::npos ? std::string_view() : trimmed(inside.substr(firstBlank));
  }
  if (rest.empty() || p.count <= 0) return std::nullopt;
  std::string word(rest);
  if (measure && word.rfind("fl oz", 0) == 0) {
    word = "fl oz";
  } else if (measure && word.find(' ') != std::string::npos && !isSizeWord(word.substr(0, word.find(' ')))) {
    word = word.substr(0, word.find(' '));
  }
  // "12 fl oz can" is one can (of twelve fluid ounces).
  if (const std::size_t oz = word.find("oz "); oz != std::string::npos) {
    word = lastWordOf(word);
    p.count = 1.0;
  }
  if (p.count == 1.0 || p.count < 1.0) {
    p.singular = word;
    p.plural = pluralOf(word);
  } else {
    p.plural = word;
    p.singular = singularOf(word);
  }
  return p;
}

// The text in the last brackets of a name, or nothing.
std::optional<std::string_view> bracketOf(std::string_view name) {
  const std::size_t open = name.rfind('[');
  const std::size_t close = name.rfind(']');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
  return name.substr(open + 1, close - open - 1);
}

}  // namespace

std::optional<PortionWord> portionWord(const FoodSource& foods, FoodId food) {
  if (isBuiltInFood(food)) {
    if (!kBuiltInFoods[food].name) return std::nullopt;
    const auto bracket = bracketOf(kBuiltInFoods[food].name);
    return bracket ? portionOfText(*bracket, false) : std::nullopt;
  }
  const PersonalFoodDatabase* db = foods.personalFoods();
  const std::optional<std::string> name = db ? db->findName(food) : std::nullopt;
  const auto bracket = name ? bracketOf(*name) : std::nullopt;
  std::optional<PortionWord> p = bracket ? portionOfText(*bracket, true) : std::nullopt;
  if (p && isWeightWord(p->singular)) return std::nullopt;
  return p;
}

std::optional<double> millilitresPer(std::string_view unit) {
  const std::string form = lower(withoutBlanks(unit));
  if (form == "cups") return std::nullopt;  // a unit's singular only
  return volumeOfForm(form);
}

std::vector<TypedPortion> typedPortions(const FoodSource& foods, FoodId food) {
  std::vector<TypedPortion> portions;
  if (isBuiltInFood(food)) {
    if (auto p = portionWord(foods, food)) {
      const auto bracket = bracketOf(kBuiltInFoods[food].name);
      portions.push_back({*p, static_cast<double>(servingWeight(foods, food)), std::string(trimmed(*bracket))});
    }
    return portions;
  }
  const PersonalFoodDatabase* db = foods.personalFoods();
  if (!db) return portions;
  const std::optional<PersonalFood> record = db->record(food);
  if (!record) return portions;
  const std::vector<FoodMeasure> measures = db->measures(food);
  // The name's own portion first: with exactly the grams of the measure it names,
  // when it names one, otherwise the stated weight.
  std::size_t own = measures.size();
  if (const auto p = portionWord(foods, food)) {
    const std::string label(trimmed(*bracketOf(record->name)));
    double grams = record->numbers[0].toDouble();
    for (std::size_t k = 0; k < measures.size(); ++k) {
      if (measures[k].label == label) {
        own = k;
        grams = measures[k].grams.toDouble();
        break;
      }
    }
    portions.push_back({*p, grams, label});
  }
  for (std::size_t k = 0; k < measures.size(); ++k) {
    if (k == own) continue;
    const std::optional<PortionWord> p = portionOfText(measures[k].label, true);
    if (!p || isWeightWord(p->singular)) continue;
    portions.push_back({*p, measures[k].grams.toDouble(), measures[k].label});
  }
  return portions;
}

AmountReading readTypedAmount(const FoodSource& foods, std::string_view text, FoodId food) {
  const std::string shown = printableText(trimmed(text));
  const std::vector<TypedPortion> portions = typedPortions(foods, food);
  if (trimmed(text).empty()) return refused(std::string(str(kEmptyAmount)), food, portions);
  const QuantityReading reading = quantityOf(foods, text, food, portions);
  const std::optional<Quantity>& q = reading.quantity;
  if (reading.volumeWithoutMeasure) return refused(formatText(str(kVolumeWithoutMeasure), {shown}), food, portions);
  if (reading.fractionWithoutUnit) return refused(formatText(str(kFractionWithoutUnit), {shown}), food, portions);
  if (!q) {
    std::string message = formatText(str(kNotAnAmount), {shown});
    if (portions.empty()) {
      // A word the food has no portion of: say so ("2 slices" for a personal food).
      const std::string s = lower(withoutBlanks(text));
      if (const auto n = leadingNumber(s);
          n && n->second < s.size() && std::isalpha(static_cast<unsigned char>(s[n->second])))
        message = formatText(str(kPortionWordGap), {shown});
    }
    return refused(message, food, portions);
  }
  const double grams = q->value * q->gramsPerUnit;
  // Half a gram and more rounds up; a tiny allowance keeps "150.5" from reading
  // as 150.4999... in binary.
  const double rounded = std::floor(grams + 0.5 + 1e-9);
  if (!(rounded >= 1.0)) return refused(formatText(str(kTooSmall), {shown}), food, portions);
  if (rounded > kMaxGrams) return refused(formatText(str(kTooLarge), {shown}), food, portions);
  return {static_cast<std::uint16_t>(rounded), {}};
}

std::string entryAmountText(const FoodSource& foods, FoodId food, std::uint16_t grams) {
  const std::uint16_t g = grams != 0 ? grams : servingWeight(foods, food);
  std::string text = std::to_string(g) + " g";
  // In the food's first measure: the one its name states, or else the first it
  // came with from the library ("250 g · 2.0 cups" for a food added by grams).
  const std::vector<TypedPortion> portions = typedPortions(foods, food);
  if (!portions.empty() && portions.front().grams > 0) {
    const TypedPortion& p = portions.front();
    const std::string q = quantityText(g / p.grams * p.word.count);
    text += " \xC2\xB7 " + q + " " + (q == "1.0" ? p.word.singular : p.word.plural);
  }
  return text;
}

}  // namespace px
