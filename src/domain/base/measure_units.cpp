/*
 * Reads typed body measures into decimal digits and a unit, converts them between the units of one
 * quantity, and writes them as text. factorOf() holds both the factors and the rule for which
 * units a quantity takes; fraction() builds a conversion from it as a ratio of integers, which the
 * callers round or divide as their last step. For display, storedOrTyped() picks the measure,
 * shownForm() converts it where needed, and the number goes out with or without its unit.
 */
#include "domain/base/measure_units.h"

#include <cctype>

#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kOrText = 87000;  // "%1 or %2"

// How many of the quantity's US unit one of `unit` is, as a fraction.
struct Factor {
  std::int64_t numerator = 0;
  std::int64_t denominator = 0;
};

// An empty result means that the unit does not belong to the quantity. Reading and converting both
// use this as their test, so a new unit must be added here as well as in unitsOf() and the name
// functions.
std::optional<Factor> factorOf(Unit unit, Quantity q) {
  switch (q) {
    case Quantity::kBodyWeight:
      if (unit == Unit::kPound) return Factor{1, 1};
      // Whole numbers keep the factor exact: 1000000 / 453592 is 1 / 0.453592 pounds.
      if (unit == Unit::kKilogram) return Factor{1000000, 453592};
      break;
    case Quantity::kHeight:
      if (unit == Unit::kInch) return Factor{1, 1};
      if (unit == Unit::kCentimetre) return Factor{100, 254};
      break;
    case Quantity::kBloodSugar:
    case Quantity::kCholesterol:
    case Quantity::kTriglycerides:
      if (unit == Unit::kMgPerDl) return Factor{1, 1};
      if (unit == Unit::kMmolPerL) {
        // A mmol/L weighs differently for each substance, so the quantity decides: 5.6 mmol/L is
        // about 100.9 mg/dL of glucose but 216.6 of cholesterol.
        if (q == Quantity::kBloodSugar) return Factor{18016, 1000};
        if (q == Quantity::kCholesterol) return Factor{3867, 100};
        return Factor{8857, 100};
      }
      break;
  }
  return std::nullopt;
}

std::int64_t power10(int k) {
  std::int64_t p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// The measure in `target` as the fraction numerator / denominator.
bool fraction(const Measure& m, Unit target, Quantity q, __int128* numerator, __int128* denominator) {
  // Converts by way of the US unit. 72.4 kg in pounds is 724 * 1000000 over 10 * 453592, about
  // 159.61. The 128-bit products leave room for the scaling and doubling that the callers do
  // before they divide.
  const std::optional<Factor> from = factorOf(m.unit, q), to = factorOf(target, q);
  if (!from || !to) return false;
  *numerator = static_cast<__int128>(m.amount.digits) * from->numerator * to->denominator;
  *denominator = static_cast<__int128>(power10(m.amount.scale)) * from->denominator * to->numerator;
  return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Digits with at most one '.' or ',' and at most six decimals; none otherwise.
std::optional<DecimalNumber> decimalIn(std::string_view s) {
  DecimalNumber d;
  bool point = false, any = false;
  for (char c : s) {
    // The first point or comma starts the decimals, so "1,234" reads as 1.234. A second one fails
    // the digit test below, which refuses "1,234.5".
    if ((c == '.' || c == ',') && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    // Tested before the next digit is added, so the value stays below 10^12 and later products
    // fit.
    if (d.digits >= 100'000'000'000LL) return std::nullopt;  // beyond every field
    d.digits = d.digits * 10 + (c - '0');
    if (point) ++d.scale;
    any = true;
  }
  // A lone "." has no digit and is refused, while ".5" and "5." pass.
  if (!any || d.scale > 6) return std::nullopt;
  return d;
}

// Drops the zeros after the point ("72.50" reads "72.5", "72.0" reads "72").
DecimalNumber withoutTrailingZeros(DecimalNumber n) {
  // Stops at scale 0, so the zeros of a whole number such as 100 stay.
  while (n.scale > 0 && n.digits % 10 == 0) {
    n.digits /= 10;
    --n.scale;
  }
  return n;
}

std::string feetInches(std::int64_t inches) {
  return std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
}

}  // namespace

std::string_view unitName(Unit unit) {
  switch (unit) {
    case Unit::kPound:
      return "lb";
    case Unit::kKilogram:
      return "kg";
    case Unit::kInch:
      return "in";
    case Unit::kCentimetre:
      return "cm";
    case Unit::kMgPerDl:
      return "mg/dL";
    case Unit::kMmolPerL:
      return "mmol/L";
    case Unit::kNone:
      break;
  }
  return {};
}

Unit unitNamed(std::string_view name) {
  std::string low;
  for (char c : name) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (low == "lb" || low == "lbs") return Unit::kPound;
  if (low == "kg") return Unit::kKilogram;
  if (low == "in" || low == "\"") return Unit::kInch;
  if (low == "cm") return Unit::kCentimetre;
  if (low == "mg/dl") return Unit::kMgPerDl;
  if (low == "mmol/l") return Unit::kMmolPerL;
  return Unit::kNone;
}

// The order matters: shownUnit() takes the entry by unit system, and shownRange() takes the first
// as the unit of its limits.
std::vector<Unit> unitsOf(Quantity q) {
  switch (q) {
    case Quantity::kBodyWeight:
      return {Unit::kPound, Unit::kKilogram};
    case Quantity::kHeight:
      return {Unit::kInch, Unit::kCentimetre};
    case Quantity::kBloodSugar:
    case Quantity::kCholesterol:
    case Quantity::kTriglycerides:
      break;
  }
  return {Unit::kMgPerDl, Unit::kMmolPerL};
}

Unit shownUnit(Quantity q, UnitSystem system) { return unitsOf(q)[system == UnitSystem::kUs ? 0 : 1]; }

std::string decimalText(const DecimalNumber& n) {
  std::string s = std::to_string(n.digits);
  if (n.scale <= 0) return s;
  // Pads with zeros so that a digit stands before the point: digits 5 with scale 2 become "005",
  // then "0.05".
  if (s.size() <= static_cast<std::size_t>(n.scale)) s.insert(0, static_cast<std::size_t>(n.scale) + 1 - s.size(), '0');
  s.insert(s.size() - static_cast<std::size_t>(n.scale), 1, '.');
  return s;
}

std::string measureText(const Measure& m) {
  const std::string_view u = unitName(m.unit);
  return u.empty() ? decimalText(m.amount) : decimalText(m.amount) + " " + std::string(u);
}

MeasureRead readMeasure(std::string_view text, Quantity q, Unit bareUnit) {
  MeasureRead out;
  text = trimmed(text);
  if (q == Quantity::kHeight) {
    if (const std::size_t mark = text.find('\''); mark != std::string_view::npos) {
      // Feet and inches: 5'11", 5'11, 5' 11, 5'.
      std::string_view inches = trimmed(text.substr(mark + 1));
      if (!inches.empty() && inches.back() == '"') inches = trimmed(inches.substr(0, inches.size() - 1));
      const std::optional<DecimalNumber> f = decimalIn(trimmed(text.substr(0, mark)));
      // Nothing after the foot mark counts as zero inches, so 5' is 60 inches.
      const std::optional<DecimalNumber> i =
          inches.empty() ? std::optional<DecimalNumber>(DecimalNumber{}) : decimalIn(inches);
      // Feet and inches must be whole and the inches at most 11, so 5'12" is unreadable.
      if (!f || !i || f->scale != 0 || i->scale != 0 || i->digits > 11) {
        out.error = MeasureRead::Error::kUnreadable;
        return out;
      }
      out.measure = Measure{{f->digits * 12 + i->digits, 0}, Unit::kInch};
      return out;
    }
  }
  // The number ends at the first character that cannot belong to one, so "72.4kg" and "72.4 kg"
  // split alike.
  std::size_t end = 0;
  while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.' || text[end] == ',')) ++end;
  const std::optional<DecimalNumber> number = decimalIn(text.substr(0, end));
  const std::string_view name = trimmed(text.substr(end));
  if (!number) {
    out.error = MeasureRead::Error::kUnreadable;
    return out;
  }
  Unit unit = bareUnit;
  if (!name.empty()) {
    unit = unitNamed(name);
    // A name that no unit has is unreadable; a known unit of another quantity passes here and is
    // reported as the wrong unit below.
    if (unit == Unit::kNone) {
      out.error = MeasureRead::Error::kUnreadable;
      return out;
    }
  }
  // A unit of another field ("72 kg" for a blood sugar), or a bare number where
  // the field has no unit of its own to take it in.
  if (unit == Unit::kNone || !factorOf(unit, q)) {
    out.error = MeasureRead::Error::kWrongUnit;
    return out;
  }
  out.measure = Measure{*number, unit};
  return out;
}

std::optional<Measure> parseMeasureText(std::string_view text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view number = text.substr(0, blank), name = text.substr(blank + 1);
  const std::optional<DecimalNumber> n = decimalIn(number);
  const Unit u = unitNamed(name);
  // Stricter than readMeasure(): a comma is refused, and the name must be spelled as unitName()
  // spells it, so "72 KG" and "72 lbs" fail although unitNamed() knows both.
  if (!n || u == Unit::kNone || number.find(',') != std::string_view::npos || name != unitName(u)) return std::nullopt;
  return Measure{*n, u};
}

std::optional<std::int64_t> wholeIn(const Measure& m, Unit target, Quantity q) {
  __int128 n = 0, d = 0;
  if (!fraction(m, target, q, &n, &d)) return std::nullopt;
  // Half up, exactly: floor(n / d + 1/2) = floor((2n + d) / 2d).
  return static_cast<std::int64_t>((2 * n + d) / (2 * d));
}

std::optional<double> valueIn(const Measure& m, Unit target, Quantity q) {
  __int128 n = 0, d = 0;
  if (!fraction(m, target, q, &n, &d)) return std::nullopt;
  return static_cast<double>(n) / static_cast<double>(d);
}

std::optional<DecimalNumber> convertedTo(const Measure& m, Unit target, Quantity q, int scale) {
  __int128 n = 0, d = 0;
  if (!fraction(m, target, q, &n, &d)) return std::nullopt;
  // Moves the wanted decimals into the whole part before rounding. 101 mg/dL of glucose is 5.606
  // mmol/L; with scale 1 that is 56.06, rounded to 56, which reads 5.6.
  n *= power10(scale);
  return DecimalNumber{static_cast<std::int64_t>((2 * n + d) / (2 * d)), scale};
}

int shownDecimals(Quantity q, Unit unit) {
  switch (unit) {
    case Unit::kPound:
    case Unit::kKilogram:
      return 1;
    case Unit::kMmolPerL:
      return q == Quantity::kBloodSugar ? 1 : 2;
    case Unit::kInch:
    case Unit::kCentimetre:
    case Unit::kMgPerDl:
    case Unit::kNone:
      break;
  }
  return 0;
}

namespace {

// What shownMeasure() shows: the number, and the unit written after it (kNone for
// feet and inches, which carry their own marks).
struct Shown {
  std::string number;
  Unit unit = Unit::kNone;
};

Shown shownForm(Quantity q, const Measure& typed, UnitSystem system) {
  const Unit shown = shownUnit(q, system);
  // Comes before the same-unit test, so a height typed in inches also turns into feet and whole
  // inches: 70.5 in rounds to 71 and reads 5'11".
  if (q == Quantity::kHeight && shown == Unit::kInch) {
    const std::optional<std::int64_t> inches = wholeIn(typed, Unit::kInch, q);
    if (inches) return {feetInches(*inches), Unit::kNone};
    return {decimalText(typed.amount), typed.unit};
  }
  // No conversion, so the typed digits stay as they are, zeros included.
  if (typed.unit == shown) return {decimalText(typed.amount), typed.unit};
  const std::optional<DecimalNumber> n = convertedTo(typed, shown, q, shownDecimals(q, shown));
  // The unit is not one of the quantity's, so the measure is shown as typed.
  if (!n) return {decimalText(typed.amount), typed.unit};
  // 108 mg/dL of glucose converts to 6.0 mmol/L and reads "6".
  return {decimalText(withoutTrailingZeros(*n)), shown};
}

Measure storedOrTyped(Quantity q, std::int64_t stored, Unit storedUnit, const std::optional<Measure>& typed) {
  // The typed measure goes first because the stored number is whole and may have lost decimals.
  // One in a unit foreign to the quantity is passed over.
  if (typed && factorOf(typed->unit, q)) return *typed;
  // A negative stored number becomes 0, since a DecimalNumber is never negative.
  return Measure{{stored < 0 ? 0 : stored, 0}, storedUnit};
}

std::string withUnit(const Shown& s) {
  return s.unit == Unit::kNone ? s.number : s.number + " " + std::string(unitName(s.unit));
}

}  // namespace

std::string shownMeasure(Quantity q, const Measure& typed, UnitSystem system) {
  return withUnit(shownForm(q, typed, system));
}

std::string shownMeasure(Quantity q, std::int64_t stored, Unit storedUnit, UnitSystem system,
                         const std::optional<Measure>& typed) {
  return withUnit(shownForm(q, storedOrTyped(q, stored, storedUnit, typed), system));
}

std::string shownNumber(Quantity q, std::int64_t stored, Unit storedUnit, UnitSystem system,
                        const std::optional<Measure>& typed) {
  // A US height keeps its foot and inch marks even here, because feetInches() makes them part of
  // the number.
  return shownForm(q, storedOrTyped(q, stored, storedUnit, typed), system).number;
}

std::optional<std::pair<DecimalNumber, DecimalNumber>> shownRange(Quantity q, std::int64_t low, std::int64_t high,
                                                                  Unit unit) {
  // `low` and `high` are counted in this unit, so each rounded end is converted back into it for
  // the check.
  const Unit own = unitsOf(q).front();
  const int decimals = shownDecimals(q, unit);
  std::optional<DecimalNumber> from = convertedTo({{low, 0}, own}, unit, q, decimals);
  std::optional<DecimalNumber> to = convertedTo({{high, 0}, own}, unit, q, decimals);
  // Must come before the comparisons below: an empty optional compares as less than any number.
  // Once both ends have converted, wholeIn() cannot fail for this unit.
  if (!from || !to) return std::nullopt;
  // Rounding may have taken an end just outside the range: one step in.
  if (wholeIn({*from, unit}, own, q) < low) ++from->digits;
  // For 60..500 mg/dL of glucose, 3.3 mmol/L reads back as 59, so the low end becomes 3.4; 27.8
  // reads back as 501, so the high end becomes 27.7. The test for 0 keeps the digits from going
  // negative.
  if (to->digits > 0 && wholeIn({*to, unit}, own, q) > high) --to->digits;
  // Zeros are dropped only now, because the steps above count in the last shown decimal.
  return std::pair{withoutTrailingZeros(*from), withoutTrailingZeros(*to)};
}

std::string acceptedForms(Quantity q, UnitSystem system) {
  std::string us, metric;
  switch (q) {
    case Quantity::kBodyWeight:
      us = "159.6 lb";
      metric = "72.4 kg";
      break;
    case Quantity::kHeight:
      us = "5'11\"";
      metric = "180 cm";
      break;
    case Quantity::kBloodSugar:
      us = "101 mg/dL";
      metric = "5.6 mmol/L";
      break;
    case Quantity::kCholesterol:
      us = "200 mg/dL";
      metric = "5.17 mmol/L";
      break;
    case Quantity::kTriglycerides:
      us = "150 mg/dL";
      metric = "1.69 mmol/L";
      break;
  }
  // Both samples state the same measure (180 cm is 70.87 inches, which rounds to 5'11"), so
  // changing one means changing the other.
  return system == UnitSystem::kUs ? formatText(str(kOrText), {us, metric}) : formatText(str(kOrText), {metric, us});
}

}  // namespace px
