/*
 * Turns text typed into a number field into a whole number in the field's own unit, or into a
 * message that states the accepted range. ReadTypedNumber tries the readings in a fixed order: a
 * field shown in another unit has its own reader, which converts first and checks the range
 * afterwards, while other fields try a bare number, then a number with a unit, then feet and
 * inches for a height. No state is kept here between calls.
 */
#include "models/typed_number.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "domain/base/measure_units.h"
#include "domain/nutrients/nutrient_vector.h"
#include "models/readable_strings.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The cast matters because std::isspace is undefined for a negative char, which a byte above 127
// can be.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Feet and inches: "5'10\"", "5'10", "5' 10", "5 10", "5'"; inches alone are read
// by the caller as a whole number.
std::optional<long long> feetInchesIn(std::string_view text) {
  // An apostrophe takes precedence over a blank as the separator, so "5' 10" splits after the 5
  // and the blank is trimmed from the inches.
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
  // Trimmed again because dropping the quote can leave blanks behind; no inches at all, as in
  // "5'", count as 0.
  const std::optional<long long> i = trimmed(inches).empty() ? std::optional<long long>(0) : WholeNumberIn(inches);
  // Inches stop at 11, so "5'12" is refused rather than carried over to 6'0".
  if (!f || !i || *f < 0 || *i < 0 || *i > 11) return std::nullopt;
  return *f * 12 + *i;
}

}  // namespace

namespace {

constexpr int kWithUnitToo = 87020;        // %1: the forms with a unit
constexpr int kEnterValueBetween = 87021;  // %1, %2: the range with its unit

// Height is tested before the unit, so a feet-and-inches field is a height whatever unit it names.
// No quantity means the field takes no units.
std::optional<Quantity> quantityOf(SpinNumber::Unit unit, bool height) {
  using U = SpinNumber::Unit;
  if (height) return Quantity::kHeight;
  switch (unit) {
    case U::kPounds:
      return Quantity::kBodyWeight;
    case U::kCholesterol:
      return Quantity::kCholesterol;
    case U::kTriglycerides:
      return Quantity::kTriglycerides;
    case U::kBloodSugar:
      return Quantity::kBloodSugar;
    case U::kNone:
      break;
  }
  return std::nullopt;
}

// The measure typed with a unit; a number alone is not this reader's (the field
// reads it as its own).
std::optional<Measure> measureIn(std::string_view text, SpinNumber::Unit unit, bool height) {
  const std::optional<Quantity> q = quantityOf(unit, height);
  if (!q) return std::nullopt;
  return readMeasure(text, *q, Unit::kNone).measure;
}

// A field that shows its number in another unit than the one it counts in
// (cholesterol shown in mmol/L, kept in mg/dL): a number alone is in the unit
// shown, one with a unit as typed; either is kept as typed.
TypedNumber readInShownUnit(std::string_view text, const SpinNumber& number, Quantity q) {
  TypedNumber typed;
  const Unit own = unitsOf(q).front();
  const MeasureRead read = readMeasure(text, q, number.shownIn);
  if (read.measure) {
    // The range is checked after conversion because low and high count in the field's own unit:
    // 5.2 mmol/L of cholesterol becomes 201 mg/dL, and 201 is what is compared.
    const std::optional<std::int64_t> whole = wholeIn(*read.measure, own, q);
    if (whole && *whole >= number.low && *whole <= number.high) {
      typed.value = static_cast<int>(*whole);
      typed.typed = read.measure;
      return typed;
    }
  }
  // Reached both when the text can't be read and when the number is out of range. Without a
  // convertible range the message holds the accepted forms alone.
  const auto range = shownRange(q, number.low, number.high, number.shownIn);
  if (range)
    typed.message = formatText(str(kEnterValueBetween), {measureText({range->first, number.shownIn}),
                                                         measureText({range->second, number.shownIn})}) +
                    " ";
  typed.message += formatText(str(kWithUnitToo), {acceptedForms(q, number.units)});
  return typed;
}

}  // namespace

std::optional<long long> UnitNumberIn(std::string_view text, SpinNumber::Unit unit, bool height) {
  const std::optional<Measure> measure = measureIn(text, unit, height);
  if (!measure) return std::nullopt;
  // The dereference relies on measureIn, which gives a measure only when quantityOf gives a
  // quantity for the same arguments.
  const Quantity q = *quantityOf(unit, height);
  const MeasureRead read{measure};
  const std::optional<std::int64_t> whole = wholeIn(*read.measure, unitsOf(q).front(), q);
  if (!whole) return std::nullopt;
  return *whole;
}

std::optional<long long> WholeNumberIn(std::string_view text) {
  text = trimmed(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Blank text or a sign alone is not a number. A blank after the sign is refused too, by the
  // digit check below.
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Capping at 2^40 on each digit keeps the next value * 10 within 64 bits however long the text
    // is, and the loop still rejects a later non-digit.
    value = std::min<long long>(value * 10 + (c - '0'), 1LL << 40);
  }
  return negative ? -value : value;
}

std::string SpinNumberText(int value, SpinNumber::Shape shape) {
  // 70 gives 5'10". Negative values are shown as whole numbers, since division and remainder would
  // each carry a minus sign.
  if (shape == SpinNumber::Shape::kFeetInches && value >= 0)
    return std::to_string(value / 12) + "'" + std::to_string(value % 12) + "\"";
  return wholeNumberText(value);
}

TypedNumber ReadTypedNumber(std::string_view text, const SpinNumber& number) {
  const bool height = number.shape == SpinNumber::Shape::kFeetInches;
  if (number.shownIn != Unit::kNone)
    if (const std::optional<Quantity> q = quantityOf(number.unit, height)) return readInShownUnit(text, number, *q);
  std::optional<long long> value = WholeNumberIn(text);
  // The bare number goes first, so "70" in a height field is 70 inches; feet and inches are tried
  // only when both other readings fail.
  if (!value) value = UnitNumberIn(text, number.unit, height);
  if (!value && height) value = feetInchesIn(trimmed(text));
  TypedNumber typed;
  if (value && *value >= number.low && *value <= number.high) {
    typed.value = static_cast<int>(*value);
    // The measure is kept only for text that isn't a bare number, which leaves typed empty for
    // plain digits.
    if (!WholeNumberIn(text)) typed.typed = measureIn(text, number.unit, height);
    return typed;
  }
  typed.message = formatText(str(height ? readable_sid::kEnterHeightBetween : readable_sid::kEnterIntegerBetween),
                             {SpinNumberText(number.low, number.shape), SpinNumberText(number.high, number.shape)});
  // A field of a body measure names the forms with a unit it takes too.
  if (const std::optional<Quantity> q = quantityOf(number.unit, height))
    typed.message += " " + formatText(str(kWithUnitToo), {acceptedForms(*q, number.units)});
  return typed;
}

int PagedNumber(const SpinNumber& number, int pages) {
  const long long next = static_cast<long long>(number.value) + 10LL * pages;
  // The sum is made in 64 bits so that a large page count can't overflow before clamping.
  // std::clamp needs its upper bound not below the lower one, hence the max. With low 80, value 95
  // and two pages down, 75 becomes 80.
  return static_cast<int>(std::clamp<long long>(next, number.low, std::max(number.low, number.high)));
}

}  // namespace px
