#pragma once
// Body measures typed with a unit and shown in the user's units.
//
// A measure is a number as typed (kept as its decimal digits, so "72.4" stays
// 72.4) and the unit it was typed in: "72.4 kg", "159.6 lb", "180 cm", "5.6 mmol/L",
// "101 mg/dL". This file reads such texts for a kind of field, converts between
// the units of one quantity (exactly, rounding half up only at the end), and
// writes a stored or typed value in the units the user chose (US or metric):
//
//   MeasureRead r = readMeasure("72.4 kg", Quantity::kBodyWeight, Unit::kPound);
//   wholeIn(*r.measure, Unit::kPound, Quantity::kBodyWeight);  // 160
//   shownMeasure(Quantity::kBodyWeight, 160, Unit::kPound, UnitSystem::kMetric, r.measure);  // "72.4 kg"
//
// The factors: a pound is 0.453592 kg, an inch 2.54 cm, a mmol/L of glucose
// 18.016 mg/dL, of cholesterol 38.67 mg/dL, of triglycerides 88.57 mg/dL.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace px {

// The units the user sees: "US" (pounds, feet and inches, mg/dL) or "metric"
// (kilograms, centimetres, mmol/L).
enum class UnitSystem { kUs, kMetric };

// What a field holds.
enum class Quantity { kBodyWeight, kHeight, kBloodSugar, kCholesterol, kTriglycerides };

enum class Unit : std::uint8_t { kNone, kPound, kKilogram, kInch, kCentimetre, kMgPerDl, kMmolPerL };

// "lb", "kg", "in", "cm", "mg/dL", "mmol/L"; empty for kNone.
std::string_view unitName(Unit unit);
// The unit written `name` ("kg", "KG", "lbs", "mmol/l", ...); kNone for any other.
Unit unitNamed(std::string_view name);

// The units a field of `q` takes, its US unit first.
std::vector<Unit> unitsOf(Quantity q);
// The unit `q` is shown in under `system`.
Unit shownUnit(Quantity q, UnitSystem system);

// A number as typed: digits × 10^-scale, never negative.
struct DecimalNumber {
  std::int64_t digits = 0;
  int scale = 0;
  bool operator==(const DecimalNumber&) const = default;
};
// "72.4", "101", "0.25"; the digits as they were typed ("72.40" keeps its 0).
std::string decimalText(const DecimalNumber& n);

struct Measure {
  DecimalNumber amount;
  Unit unit = Unit::kNone;
  bool operator==(const Measure&) const = default;
};
// "72.4 kg", "5.6 mmol/L".
std::string measureText(const Measure& m);

// What reading a typed measure found.
struct MeasureRead {
  enum class Error { kNone, kUnreadable, kWrongUnit };
  std::optional<Measure> measure;
  Error error = Error::kNone;
};
// Reads `text` for a field of `q`: a number (digits with at most one decimal
// point or comma, at most six decimals), then, with or without a blank, one of
// the field's units; a bare number is in `bareUnit`. Blanks around it are
// allowed. kWrongUnit for a unit of another field ("72 kg" for blood sugar) or
// a bare number where `bareUnit` is kNone, kUnreadable for anything else.
MeasureRead readMeasure(std::string_view text, Quantity q, Unit bareUnit);
// Reads a measure as measureText() writes it, in any of the units; none for
// any other text.
std::optional<Measure> parseMeasureText(std::string_view text);

// The measure of `q` in `target`, rounded half up to a whole number; none when
// either unit is not one of `q`'s.
std::optional<std::int64_t> wholeIn(const Measure& m, Unit target, Quantity q);
// The measure in `target` as a real number (for graphs); none as above.
std::optional<double> valueIn(const Measure& m, Unit target, Quantity q);
// The measure converted into `target`, rounded half up to `scale` decimals.
std::optional<DecimalNumber> convertedTo(const Measure& m, Unit target, Quantity q, int scale);

// The decimals a value converted into `unit` is shown with: one for kg, lb and
// mmol/L of glucose, two for mmol/L of cholesterol and triglycerides, none for cm,
// inches and mg/dL.
int shownDecimals(Quantity q, Unit unit);

// A value of `q` as the user sees it under `system`: the typed measure as typed
// when it is in the shown unit; otherwise the typed measure (or else the stored
// whole number `stored` in `storedUnit`) converted into the shown unit, with
// shownDecimals() decimals (trailing zeros dropped). Heights in the US system
// read as feet and inches (5'11"). "72.4 kg", "160 lb", "5'11\"", "5.6 mmol/L".
std::string shownMeasure(Quantity q, std::int64_t stored, Unit storedUnit, UnitSystem system,
                         const std::optional<Measure>& typed = std::nullopt);
// The same for a measure that is known only as typed.
std::string shownMeasure(Quantity q, const Measure& typed, UnitSystem system);
// The number of shownMeasure() without its unit, for a field whose unit stands
// beside it: "5.35" for 207 mg/dL of cholesterol under metric, "207" under US.
std::string shownNumber(Quantity q, std::int64_t stored, Unit storedUnit, UnitSystem system,
                        const std::optional<Measure>& typed = std::nullopt);
// The range `low`..`high` of whole US units of `q` (mg/dL, pounds, inches) as a
// field that shows `unit` states it, with shownDecimals() decimals: the low end
// rounded up and the high end rounded down where rounding would leave the range,
// so that every number stated between them is taken (1..500 mg/dL of cholesterol
// is 0.03..12.93 mmol/L). None when `unit` is not one of `q`'s.
std::optional<std::pair<DecimalNumber, DecimalNumber>> shownRange(Quantity q, std::int64_t low, std::int64_t high,
                                                                  Unit unit);

// The forms a field of `q` accepts, for messages: "72.4 kg or 159.6 lb",
// "5.6 mmol/L or 101 mg/dL", ..., the shown unit's form first.
std::string acceptedForms(Quantity q, UnitSystem system);

}  // namespace px
