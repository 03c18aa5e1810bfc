#pragma once
// Numbers typed into a field: the whole number a field holds, and the check a spin
// button's field makes when it is left or Enter is pressed (the number in the spin's
// range, or a short message naming the range; the caller then shows the old value).

#include <optional>
#include <string>
#include <string_view>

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
};

// Reads `text` for the spin `number`. A whole number is plain digits; a height is
// feet and inches (5'10", 5'10, 5' 10, 5 10) or inches alone (70).
TypedNumber ReadTypedNumber(std::string_view text, const SpinNumber& number);

// Page Up and Page Down: the number `pages` × 10 away from the value, held in range.
int PagedNumber(const SpinNumber& number, int pages);

}  // namespace px
