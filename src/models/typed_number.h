#pragma once
// Numbers typed into a field: the whole number a field holds, and the check a spin
// button's field makes when it is left or Enter is pressed (the number in the spin's
// range, or a short message naming the range; the caller then shows the old value).

#include <optional>
#include <string>
#include <string_view>

#include "domain/base/measure_units.h"
#include "models/dialog_model.h"

namespace px {

// The whole number a field holds: blanks around it, an optional sign, digits.
// Values beyond the int range saturate (they are out of range either way).
std::optional<long long> WholeNumberIn(std::string_view text);

// A number as its spin's field shows it: whole-number text, or feet and inches.
std::string SpinNumberText(int value, SpinNumber::Shape shape);

// What the text typed into a spin's field gives.
struct TypedNumber {
  std::optional<int> value;  // the number, within the spin's range
  std::string message;       // otherwise: why not, with the range
  // The number as typed with its unit ("80 kg", "180 cm", "5'11\"" as 71 in), where
  // one was named; none for a number alone.
  std::optional<Measure> typed;
};

// A number typed with a unit ("70 kg", "165 cm", "5.2 mmol/L", a decimal point
// allowed) in the field's own unit: kilograms to pounds, centimetres to inches,
// millimoles per litre to milligrams per decilitre (cholesterol x 38.67,
// triglycerides x 88.57, blood sugar x 18.016), rounded half up (measure_units.h). The field's own
// unit may be written too ("154 lb", "65 in", "200 mg/dl"). Nothing for a bare
// number or a unit the field does not take. `height`: the field holds inches.
std::optional<long long> UnitNumberIn(std::string_view text, SpinNumber::Unit unit, bool height = false);

// Reads `text` for the spin `number`. A whole number is plain digits; a height is
// feet and inches (5'10", 5'10, 5' 10, 5 10), inches alone (70) or centimetres
// (165 cm); a number with a unit the field takes is converted (UnitNumberIn).
// A field shown in another unit (`number.shownIn`: mmol/L, cm) reads a number
// alone, decimals allowed, in the unit it shows ("5.2" is 5.2 mmol/L, 201 mg/dL),
// keeps it as typed, and states a refused number's range in that unit. A refusal
// names the forms of the user's units (`number.units`) first.
TypedNumber ReadTypedNumber(std::string_view text, const SpinNumber& number);

// Page Up and Page Down: the number `pages` × 10 away from the value, held in range.
int PagedNumber(const SpinNumber& number, int pages);

}  // namespace px
