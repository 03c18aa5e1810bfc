/*
 * Does fixed-point arithmetic on nutrient amounts and turns the results into text, chart numbers
 * and CSV fields. Ratios, scaling and averages form their products in 128 bits and pass through
 * one rounding helper, which brings them back to 64-bit steps. Measured grams travel beside the
 * amounts: add and subtract change both together, and coverageOf later compares a nutrient's grams
 * with those of the weight. The texts that take a whole ExactNutrients ask for that coverage
 * first, so missing data does not read as a zero amount.
 */
#include "domain/nutrients/exact_nutrients.h"

#include <algorithm>
#include <limits>

#include "domain/nutrients/nutrient_catalog.h"
#include "resources/string_table.h"

namespace px {

namespace {

__extension__ typedef __int128 Wide;

// a / b rounded half away from zero; b > 0.
std::int64_t roundedQuotient(Wide a, Wide b) {
  const Wide half = b / 2;
  // Integer division drops the fraction, so half the divisor is added first. A negative value is
  // rounded as its magnitude and negated: -5 / 2 gives -((5 + 1) / 2) = -3, the mirror of 5 / 2 =
  // 3.
  const Wide q = a >= 0 ? (a + half) / b : -((-a + half) / b);
  // A quotient beyond 64 bits is held at the limit, since the narrowing cast would otherwise
  // change its value.
  if (q > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
  if (q < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(q);
}

}  // namespace

ExactAmount ExactAmount::fromRatio(std::int64_t numerator, std::int64_t denominator) {
  Wide a = static_cast<Wide>(numerator) * kScale;
  Wide b = denominator;
  // The sign moves to the numerator because roundedQuotient needs a positive divisor. Negating in
  // 128 bits also works for the smallest 64-bit value.
  if (b < 0) {
    a = -a;
    b = -b;
  }
  return ExactAmount(roundedQuotient(a, b));
}

ExactAmount scaledAmount(ExactAmount amount, std::int64_t numerator, std::int64_t denominator) {
  Wide a = static_cast<Wide>(amount.steps()) * numerator;
  Wide b = denominator;
  if (b < 0) {
    a = -a;
    b = -b;
  }
  return ExactAmount::fromSteps(roundedQuotient(a, b));
}

std::int64_t ExactAmount::roundedTo(int decimals) const {
  std::int64_t divisor = kScale;
  // Each decimal kept makes the divisor ten times smaller. For 1.25 to one decimal, 125000 steps
  // over 10000 round to 13.
  for (int d = 0; d < decimals && divisor > 1; ++d) divisor /= 10;
  return roundedQuotient(steps_, divisor);
}

ExactNutrients ExactNutrients::fromWhole(const NutrientVector& v) {
  ExactNutrients r;
  for (int i = 0; i < kNutrientCount; ++i) r[i] = ExactAmount::fromWhole(v[i]);
  // A negative weight counts as 0 grams, so it cannot make the measured grams negative.
  r.setMeasured(MeasuredNutrients::catalogue(), std::max<std::int64_t>(v[0], 0));
  return r;
}

void ExactNutrients::setMeasured(const MeasuredNutrients& marks, std::int64_t grams) {
  // This replaces earlier grams rather than adding to them; totals grow through add.
  for (int i = 0; i < kAllNutrientCount; ++i) measured_[static_cast<std::size_t>(i)] = marks.has(i) ? grams : 0;
}

ExactNutrients& ExactNutrients::add(const ExactNutrients& source) {
  for (int i = 0; i < kAllNutrientCount; ++i) {
    // Only the amount is guarded by its sign; the grams below are added regardless. subtract uses
    // the same test, so taking off an entry that was added restores the total.
    if (source[i] > ExactAmount()) (*this)[i] += source[i];
    measured_[static_cast<std::size_t>(i)] += source.measured_[static_cast<std::size_t>(i)];
  }
  return *this;
}

ExactNutrients& ExactNutrients::subtract(const ExactNutrients& source) {
  for (int i = 0; i < kAllNutrientCount; ++i) {
    if (source[i] > ExactAmount()) (*this)[i] -= source[i];
    measured_[static_cast<std::size_t>(i)] -= source.measured_[static_cast<std::size_t>(i)];
  }
  return *this;
}

ExactNutrients ExactNutrients::dividedBy(std::uint32_t n) const {
  ExactNutrients r;
  for (int i = 0; i < kAllNutrientCount; ++i) {
    r[i] = ExactAmount::fromSteps(roundedQuotient((*this)[i].steps(), n));
    // In steps, so that the share of a few grams over many days stays.
    r.measured_[static_cast<std::size_t>(i)] = measured_[static_cast<std::size_t>(i)];
  }
  return r;
}

int NutrientCoverage::percent() const {
  if (complete()) return 100;
  if (measuredGrams <= 0) return 0;
  const std::int64_t p = measuredGrams * 100 / grams;
  // 995 of 1000 g gives 99, and 1 of 1000 g gives 0, which is lifted to 1 so that it differs from
  // no data.
  return static_cast<int>(std::clamp<std::int64_t>(p, 1, 99));
}

NutrientCoverage coverageOf(const ExactNutrients& v, int nutrient) {
  NutrientCoverage c;
  // The weight's own measured grams serve as the total, so they must be set along with the others.
  c.grams = v.measuredGrams(kWeight);
  c.measuredGrams = v.measuredGrams(nutrient);
  return c;
}

NutrientVector ExactNutrients::rounded() const {
  NutrientVector r;
  for (int i = 0; i < kNutrientCount; ++i) {
    const std::int64_t w = (*this)[i].roundedWhole();
    r[i] = static_cast<std::int32_t>(std::clamp<std::int64_t>(w, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
  }
  return r;
}

namespace {

// `units` hundredths or tenths (by `places`) as "12.34" / "1.2"; units >= 0.
std::string decimalText(std::int64_t units, int places) {
  std::int64_t base = 1;
  for (int d = 0; d < places; ++d) base *= 10;
  std::string frac = std::to_string(units % base);
  // Restores the zeros to_string leaves out: 105 hundredths leave "5", padded to "05" for "1.05".
  // places must be at least 1, or the padding length would wrap around.
  frac.insert(0, static_cast<std::size_t>(places) - frac.size(), '0');
  return std::to_string(units / base) + "." + frac;
}

// The amount rounded to what is shown, in tenths when one decimal is shown.
struct Shown {
  std::int64_t value;
  bool tenths;
};

Shown shown(int nutrient, ExactAmount amount) {
  const bool wholeOnly = nutrient == 0 || nutrient == 1;  // Weight, Energy
  if (!wholeOnly) {
    const std::int64_t tenths = amount.roundedTo(1);
    // The limit is tested after rounding, so 9.96 becomes 100 tenths and shows as "10", not
    // "10.0". The whole number is then rounded from the steps again: 10.45 gives 10, whereas
    // rounding its 105 tenths would give 11.
    if (tenths < 100) return {tenths, true};
  }
  return {amount.roundedWhole(), false};
}

}  // namespace

std::string nutrientAmountText(int nutrient, ExactAmount amount) {
  if (amount.steps() < 0) return std::string(str(89000));  // "NA "
  // Only an exact zero reads "0"; a single step goes on and reads "0.0".
  if (amount.steps() == 0) return "0";
  const Shown s = shown(nutrient, amount);
  return s.tenths ? decimalText(s.value, 1) : std::to_string(s.value);
}

double shownAmount(int nutrient, ExactAmount amount) {
  const Shown s = shown(nutrient, amount);
  return s.tenths ? static_cast<double>(s.value) / 10.0 : static_cast<double>(s.value);
}

std::string csvAmountText(ExactAmount amount) {
  const std::int64_t hundredths = amount.roundedTo(2);
  if (hundredths < 0) return "-" + decimalText(-hundredths, 2);
  return decimalText(hundredths, 2);
}

std::string exactAmountText(ExactAmount amount) {
  const std::int64_t steps = amount.steps();
  // Negating as unsigned is defined even for the smallest 64-bit value, whose magnitude does not
  // fit a signed one.
  const std::uint64_t magnitude = steps < 0 ? 0 - static_cast<std::uint64_t>(steps) : static_cast<std::uint64_t>(steps);
  const auto scale = static_cast<std::uint64_t>(ExactAmount::kScale);
  std::string text = (steps < 0 ? "-" : "") + std::to_string(magnitude / scale);
  std::string frac = std::to_string(magnitude % scale);
  frac.insert(0, static_cast<std::size_t>(ExactAmount::kDecimals) - frac.size(), '0');
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return frac.empty() ? text : text + "." + frac;
}

std::optional<ExactAmount> typedExactAmount(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::int64_t whole = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    whole = whole * 10 + (text[i] - '0');
    // Checked after each digit, this leaves room both for the next multiplication by ten and for
    // the final conversion to steps.
    if (whole > std::numeric_limits<std::int64_t>::max() / (10 * ExactAmount::kScale)) return std::nullopt;
  }
  const std::size_t wholeDigits = i;
  std::int64_t frac = 0;
  int fracDigits = 0;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++fracDigits) {
      if (fracDigits == ExactAmount::kDecimals) return std::nullopt;
      frac = frac * 10 + (text[i] - '0');
    }
  }
  // Leftover characters are refused, as is a lone point, while "5." passes as 5.
  if (i != text.size() || (wholeDigits == 0 && fracDigits == 0)) return std::nullopt;
  // Fills the fraction up to five places: "6,5" has 5, which becomes 50000, and the result is
  // 650000 steps.
  for (int d = fracDigits; d < ExactAmount::kDecimals; ++d) frac *= 10;
  return ExactAmount::fromSteps(whole * ExactAmount::kScale + frac);
}

std::string_view noDataText() { return str(89001); }
std::string_view noDataShortText() { return str(89006); }

std::string measuredAmountText(int nutrient, const ExactNutrients& v) {
  if (coverageOf(v, nutrient).noData()) return std::string(noDataText());
  return nutrientAmountText(nutrient, v[nutrient]);
}

std::string csvMeasuredText(int nutrient, const ExactNutrients& v) {
  if (coverageOf(v, nutrient).noData()) return std::string();
  return csvAmountText(v[nutrient]);
}

std::string coverageShareText(const NutrientCoverage& c) {
  // Must precede the other tests, because without food the coverage counts as complete and would
  // read as 100 percent.
  if (c.grams <= 0) return std::string();
  return c.noData() ? std::string(noDataText()) : coveragePercentText(c);
}

std::string coveragePercentText(const NutrientCoverage& c) {
  return formatText(str(89005), {std::to_string(c.percent())});
}

std::string amountWithCoverageText(int nutrient, const ExactNutrients& v, std::string_view whose) {
  const NutrientCoverage c = coverageOf(v, nutrient);
  if (c.noData()) return std::string(noDataText());
  const std::string amount = nutrientAmountText(nutrient, v[nutrient]);
  const std::string unit(nutrientUnit(nutrient));
  if (c.complete()) return amount + " " + unit;
  return formatText(str(89002), {amount, unit, std::to_string(c.percent()), whose});
}

}  // namespace px
