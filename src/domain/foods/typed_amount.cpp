#include "domain/foods/typed_amount.h"

#include <cctype>
#include <cmath>

#include "domain/base/printable_text.h"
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
  if (last.size() > 1 && endsWith(last, "y") && std::string_view("aeiou").find(last[last.size() - 2]) == std::string_view::npos)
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

std::string acceptedForms(FoodId food) {
  std::string text(str(kAcceptedForms));
  if (const auto p = portionWord(food))
    text += formatText(str(kAcceptedPortions), {p->plural, p->singular});
  return text;
}

AmountReading refused(std::string message, FoodId food) {
  return {std::nullopt, message + " " + acceptedForms(food)};
}

// The number of units of some kind, and how many grams one unit weighs.
struct Quantity {
  double value;
  double gramsPerUnit;
};

std::optional<Quantity> quantityOf(const FoodSource& foods, std::string_view typed, FoodId food) {
  const double serving = servingWeight(foods, food);
  // "x1.5", "×1 1/2", "*2": servings, the number after the sign read as any other.
  static const std::string kTimes = "\xC3\x97";
  std::string_view t = trimmed(typed);
  bool timesSign = false;
  for (std::string_view x : {std::string_view("x"), std::string_view("X"), std::string_view("*"), std::string_view(kTimes)}) {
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
  if (s.empty()) return std::nullopt;

  const auto n = leadingNumber(s);
  if (!n) return std::nullopt;
  const double value = n->first + mixedWhole.value_or(0.0);
  if (timesSign) return n->second == s.size() ? std::optional<Quantity>(Quantity{value, serving}) : std::nullopt;
  std::string unit = s.substr(n->second);
  if (!unit.empty() && unit.back() == '.') unit.pop_back();  // "oz.", "u."

  if (unit.empty() || unit == "g" || unit == "gr" || unit == "gram" || unit == "grams") return Quantity{value, 1.0};
  if (unit == "kg") return Quantity{value, 1000.0};
  if (unit == "oz" || unit == "ounce" || unit == "ounces") return Quantity{value, kGramsPerOunce};
  if (unit == "lb" || unit == "lbs" || unit == "pound" || unit == "pounds") return Quantity{value, kGramsPerPound};
  if (unit == "x" || unit == kTimes || unit == "serving" || unit == "servings" || unit == "portion" ||
      unit == "portions" || unit == "u" || unit == "unit" || unit == "units")
    return Quantity{value, serving};
  if (const auto p = portionWord(food)) {
    for (const std::string& form : typedForms(*p))
      if (unit == form) return Quantity{value, serving / p->count};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PortionWord> portionWord(FoodId food) {
  if (!isBuiltInFood(food) || !kBuiltInFoods[food].name) return std::nullopt;
  const std::string_view name = kBuiltInFoods[food].name;
  const std::size_t open = name.rfind('[');
  const std::size_t close = name.rfind(']');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
  std::string_view inside = name.substr(open + 1, close - open - 1);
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
    if (const auto f = leadingNumber(second); f && f->second == second.size() && second.find('/') != std::string_view::npos) {
      p.count += f->first;
      rest = blank == std::string_view::npos ? std::string_view() : trimmed(rest.substr(blank));
    }
  } else if (const auto m = leadingNumber(first); m && first.find('-') == m->second) {
    p.count = 1.0;
    rest = firstBlank == std::string_view::npos ? std::string_view() : trimmed(inside.substr(firstBlank));
  }
  if (rest.empty() || p.count <= 0) return std::nullopt;
  std::string word(rest);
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

AmountReading readTypedAmount(const FoodSource& foods, std::string_view text, FoodId food) {
  const std::string shown = printableText(trimmed(text));
  if (trimmed(text).empty()) return refused(std::string(str(kEmptyAmount)), food);
  const auto q = quantityOf(foods, text, food);
  if (!q) {
    std::string message = formatText(str(kNotAnAmount), {shown});
    if (!portionWord(food)) {
      // A word the food has no portion of: say so ("2 slices" for a personal food).
      const std::string s = lower(withoutBlanks(text));
      if (const auto n = leadingNumber(s); n && n->second < s.size() && std::isalpha(static_cast<unsigned char>(s[n->second])))
        message = formatText(str(kPortionWordGap), {shown});
    }
    return refused(message, food);
  }
  const double grams = q->value * q->gramsPerUnit;
  // Half a gram and more rounds up; a tiny allowance keeps "150.5" from reading
  // as 150.4999... in binary.
  const double rounded = std::floor(grams + 0.5 + 1e-9);
  if (!(rounded >= 1.0)) return refused(formatText(str(kTooSmall), {shown}), food);
  if (rounded > kMaxGrams) return refused(formatText(str(kTooLarge), {shown}), food);
  return {static_cast<std::uint16_t>(rounded), {}};
}

std::string entryAmountText(const FoodSource& foods, FoodId food, std::uint16_t grams) {
  const std::uint16_t g = grams != 0 ? grams : servingWeight(foods, food);
  std::string text = std::to_string(g) + " g";
  if (const auto p = portionWord(food)) {
    const double count = foodPortions(foods, food, g) * p->count;
    const std::string q = quantityText(count);
    text += " \xC2\xB7 " + q + " " + (q == "1.0" ? p->singular : p->plural);
  }
  return text;
}

}  // namespace px
