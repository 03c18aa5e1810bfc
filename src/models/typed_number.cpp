#include "models/typed_number.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "domain/nutrients/nutrient_vector.h"
#include "models/readable_strings.h"
#include "resources/string_table.h"

namespace px {

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Feet and inches: "5'10\"", "5'10", "5' 10", "5 10", "5'"; inches alone are read
// by the caller as a whole number.
std::optional<long long> feetInchesIn(std::string_view text) {
  std::size_t split = text.find('\'');
  std::string_view feet, inches;
  if (split != std::string_view::npos) {
    feet = text.substr(0, split);
    inches = text.substr(split + 1);
  } else {
    split = text.find_first_of(" \t");
    if (split == std::string_view::npos) return std::nullopt;
    feet = text.substr(0, split);
    inches = text.substr(split + 1);
  }
  inches = trimmed(inches);
  if (!inches.empty() && inches.back() == '"') inches.remove_suffix(1);
  const std::optional<long long> f = WholeNumberIn(feet);
  const std::optional<long long> i = trimmed(inches).empty() ? std::optional<long long>(0) : WholeNumberIn(inches);
  if (!f || !i || *f < 0 || *i < 0 || *i > 11) return std::nullopt;
  return *f * 12 + *i;
}

// A decimal number: digits with at most one '.' or ','; as digits and the count of
// digits after the point.
struct Decimal {
  long long digits = 0;
  int scale = 0;
};

std::optional<Decimal> decimalIn(std::string_view text) {
  Decimal d;
  bool point = false, any = false;
  for (char c : text) {
    if ((c == '.' || c == ',') && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    if (d.digits > (1LL << 40)) return std::nullopt;
    d.digits = d.digits * 10 + (c - '0');
    if (point) ++d.scale;
    any = true;
  }
  if (!any || d.scale > 6) return std::nullopt;
  return d;
}

std::string lowered(std::string_view text) {
  std::string out;
  for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A unit a field takes: its spelling and the factor to the field's unit as a
// fraction.
struct UnitFactor {
  const char* name;
  long long numerator;
  long long denominator;
};

// The units of a field; the first ones are its own unit.
std::vector<UnitFactor> unitsOf(SpinNumber::Unit unit, bool height) {
  using U = SpinNumber::Unit;
  if (height) return {{"in", 1, 1}, {"cm", 100, 254}};  // 2.54 cm to the inch
  switch (unit) {
    case U::kPounds: return {{"lb", 1, 1}, {"lbs", 1, 1}, {"kg", 1000000, 453592}};  // 0.453592 kg to the pound
    case U::kCholesterol: return {{"mg/dl", 1, 1}, {"mmol/l", 3867, 100}};
    case U::kTriglycerides: return {{"mg/dl", 1, 1}, {"mmol/l", 8857, 100}};
    case U::kBloodSugar: return {{"mg/dl", 1, 1}, {"mmol/l", 1802, 100}};
    case U::kNone: break;
  }
  return {};
}

}  // namespace

std::optional<long long> UnitNumberIn(std::string_view text, SpinNumber::Unit unit, bool height) {
  text = trimmed(text);
  std::size_t end = 0;
  while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.' || text[end] == ','))
    ++end;
  const std::optional<Decimal> number = decimalIn(text.substr(0, end));
  const std::string name = lowered(trimmed(text.substr(end)));
  if (!number || name.empty()) return std::nullopt;
  for (const UnitFactor& u : unitsOf(unit, height)) {
    if (name != u.name) continue;
    long long scale = 1;
    for (int k = 0; k < number->scale; ++k) scale *= 10;
    // Half up, exactly: floor(n / d + 1/2) = floor((2n + d) / 2d).
    const long long n = number->digits * u.numerator;
    const long long d = scale * u.denominator;
    return (2 * n + d) / (2 * d);
  }
  return std::nullopt;
}

std::optional<long long> WholeNumberIn(std::string_view text) {
  text = trimmed(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min<long long>(value * 10 + (c - '0'), 1LL << 40);
  }
  return negative ? -value : value;
}

std::string SpinNumberText(int value, SpinNumber::Shape shape) {
  if (shape == SpinNumber::Shape::kFeetInches && value >= 0)
    return std::to_string(value / 12) + "'" + std::to_string(value % 12) + "\"";
  return wholeNumberText(value);
}

TypedNumber ReadTypedNumber(std::string_view text, const SpinNumber& number) {
  const bool height = number.shape == SpinNumber::Shape::kFeetInches;
  std::optional<long long> value = WholeNumberIn(text);
  if (!value) value = UnitNumberIn(text, number.unit, height);
  if (!value && height) value = feetInchesIn(trimmed(text));
  TypedNumber typed;
  if (value && *value >= number.low && *value <= number.high) {
    typed.value = static_cast<int>(*value);
    return typed;
  }
  typed.message = formatText(str(height ? readable_sid::kEnterHeightBetween : readable_sid::kEnterIntegerBetween),
                             {SpinNumberText(number.low, number.shape), SpinNumberText(number.high, number.shape)});
  return typed;
}

int PagedNumber(const SpinNumber& number, int pages) {
  const long long next = static_cast<long long>(number.value) + 10LL * pages;
  return static_cast<int>(std::clamp<long long>(next, number.low, std::max(number.low, number.high)));
}

}  // namespace px
