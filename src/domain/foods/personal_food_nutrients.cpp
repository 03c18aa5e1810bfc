/*
 * Turns the measured marks and further amounts of a personal food into the text fields of a
 * sidecar entry, and such fields back into them. nutrientFields writes the marks first and then
 * one field for each further nutrient; nutrientsOfFields reads them by the same positions. Amounts
 * pass through decimalText and readDecimal as whole steps, without floating point, so no rounding
 * creeps in.
 */
#include "domain/foods/personal_food_nutrients.h"

#include <cstdint>
#include <cstdio>

namespace px {

namespace {

// Steps as a decimal with as few places as they need: 112.99, 6.0672, 0.
std::string decimalText(ExactAmount amount) {
  const std::int64_t steps = amount.steps() < 0 ? -amount.steps() : amount.steps();
  // The sign is set apart because a whole part of 0 cannot carry it: -50000 steps give "-0" here
  // and "-0.5" in the end.
  std::string text = (amount.steps() < 0 ? "-" : "") + std::to_string(steps / ExactAmount::kScale);
  std::string fraction = std::to_string(steps % ExactAmount::kScale);
  // Zeros that to_string leaves out are places too: 606720 steps leave 6720, padded to "06720" and
  // trimmed to 6.0672.
  fraction.insert(0, 5 - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? text : text + "." + fraction;
}

// A decimal of at most five places, as written by decimalText.
std::optional<ExactAmount> readDecimal(std::string_view text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::int64_t whole = 0, fraction = 0;
  int places = -1;
  for (char c : text) {
    if (c == '.' && places < 0) {
      places = 0;
    } else if (c >= '0' && c <= '9') {
      if (places < 0) {
        whole = whole * 10 + (c - '0');
      } else if (places < 5) {
        fraction = fraction * 10 + (c - '0');
        ++places;
      } else {
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  // "6.0672" leaves 672 after four places, so one more factor of ten makes the 6720 steps.
  for (int p = places < 0 ? 0 : places; p < 5; ++p) fraction *= 10;
  return ExactAmount::fromSteps(whole * ExactAmount::kScale + fraction);
}

}  // namespace

std::vector<std::string> nutrientFields(const PersonalFoodNutrients& nutrients) {
  char marks[24];
  std::snprintf(marks, sizeof marks, "M%llx", static_cast<unsigned long long>(nutrients.measured.bits()));
  std::vector<std::string> fields{marks};
  for (int k = 0; k < kFurtherNutrientCount; ++k)
    fields.push_back(nutrients.measured.has(kNutrientCount + k)
                         ? decimalText(nutrients.further[static_cast<std::size_t>(k)])
                         : std::string());
  return fields;
}

std::optional<PersonalFoodNutrients> nutrientsOfFields(const std::vector<std::string>& fields) {
  // Twelve hexadecimal digits at most are 48 bits, enough for the marks of 46 nutrients.
  if (fields.empty() || fields[0].size() < 2 || fields[0].size() > 13 || fields[0][0] != 'M') return std::nullopt;
  std::uint64_t bits = 0;
  for (std::size_t i = 1; i < fields[0].size(); ++i) {
    const char c = fields[0][i];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    bits = bits * 16 + static_cast<std::uint64_t>(digit);
  }
  PersonalFoodNutrients n;
  n.measured = MeasuredNutrients::fromBits(bits);
  for (int k = 0; k < kFurtherNutrientCount; ++k) {
    const std::size_t f = static_cast<std::size_t>(k) + 1;
    // An entry with too few fields reads as if the missing ones were empty.
    const std::optional<ExactAmount> v = f < fields.size() ? readDecimal(fields[f]) : std::nullopt;
    // A value that does not read is no data, never 0.
    if (!v)
      n.measured.set(kNutrientCount + k, false);
    else
      n.further[static_cast<std::size_t>(k)] = *v;
  }
  return n;
}

}  // namespace px
