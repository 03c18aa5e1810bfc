/*
 * Checks how body weight, height, cholesterol, triglycerides and blood sugar are read from typed
 * text, converted between US and metric units, and shown again. Typed text goes through
 * readMeasure, whose result holds either a measure or an error; the measure then feeds the
 * rounding, display and storage calls. The remaining checks start from a stored whole number and
 * cover the number shown without its unit and the limits stated for a field. Expected values are
 * written as literals, so a changed conversion factor or rounding rule shows up here.
 */
#include "domain/base/measure_units.h"

#include <gtest/gtest.h>

namespace px {
namespace {

// A profile's fields as typed: what each gives in the field's own (US) unit, and
// how it is shown back in either unit system. A value shown in the unit it was
// typed in shows what was typed.
TEST(MeasureUnits, ProfileFieldsAreReadConvertedAndShownBack) {
  struct Case {
    Quantity q;
    const char* typed;
    std::int64_t us;  // the whole number in pounds, inches or mg/dL
    const char* shownUs;
    const char* shownMetric;
  };
  const Case cases[] = {
      {Quantity::kBodyWeight, "80 kg", 176, "176.4 lb", "80 kg"},
      {Quantity::kBodyWeight, "176 lb", 176, "176 lb", "79.8 kg"},
      {Quantity::kBodyWeight, "176", 176, "176 lb", "79.8 kg"},
      {Quantity::kBodyWeight, "79,8kg", 176, "175.9 lb", "79.8 kg"},
      {Quantity::kHeight, "180 cm", 71, "5'11\"", "180 cm"},
      {Quantity::kHeight, "5'11\"", 71, "5'11\"", "180 cm"},
      {Quantity::kHeight, "5' 11", 71, "5'11\"", "180 cm"},
      {Quantity::kHeight, "6'", 72, "6'0\"", "183 cm"},
      {Quantity::kHeight, "70 in", 70, "5'10\"", "178 cm"},
      {Quantity::kCholesterol, "5.17 mmol/L", 200, "200 mg/dL", "5.17 mmol/L"},
      {Quantity::kCholesterol, "200 mg/dL", 200, "200 mg/dL", "5.17 mmol/L"},
      {Quantity::kTriglycerides, "1.7 mmol/l", 151, "151 mg/dL", "1.7 mmol/L"},
      {Quantity::kBloodSugar, "5.6 mmol/L", 101, "101 mg/dL", "5.6 mmol/L"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The first unit of a quantity is the field's own US unit, and a number typed without a unit
    // is taken in it, so "176" reads as 176 lb.
    const MeasureRead r = readMeasure(c.typed, c.q, unitsOf(c.q).front());
    // Stops the test here, because the lines below dereference the optional.
    ASSERT_TRUE(r.measure);
    // Rounds to the nearest whole unit: 79.8 kg is about 175.93 lb and gives 176.
    EXPECT_EQ(wholeIn(*r.measure, unitsOf(c.q).front(), c.q), c.us);
    // Converts the typed measure, not the rounded whole number: 80 kg shows as 176.4 lb although
    // the whole number is 176.
    EXPECT_EQ(shownMeasure(c.q, *r.measure, UnitSystem::kUs), c.shownUs);
    EXPECT_EQ(shownMeasure(c.q, *r.measure, UnitSystem::kMetric), c.shownMetric);
    // What the file keeps reads back as it was written.
    EXPECT_EQ(parseMeasureText(measureText(*r.measure)), r.measure);
  }
  // Without a typed form, the whole number stored is converted.
  EXPECT_EQ(shownMeasure(Quantity::kHeight, 71, Unit::kInch, UnitSystem::kMetric), "180 cm");
  EXPECT_EQ(shownMeasure(Quantity::kBodyWeight, 180, Unit::kPound, UnitSystem::kMetric), "81.6 kg");
  EXPECT_EQ(shownMeasure(Quantity::kBodyWeight, 180, Unit::kPound, UnitSystem::kUs), "180 lb");
}

// A known unit of another quantity is kWrongUnit; text that cannot be parsed is kUnreadable, which
// here includes an unknown unit, a sign, seven decimals, 12 inches beside feet, and fractional
// feet.
TEST(MeasureUnits, RefusesWhatDoesNotFitTheField) {
  struct Case {
    Quantity q;
    const char* typed;
    // The unit given to a number typed without one. With kNone there is nothing to fall back on,
    // so a plain "72" is kWrongUnit.
    Unit bare;
    MeasureRead::Error error;
  };
  const Case cases[] = {
      {Quantity::kBloodSugar, "5.6 kg", Unit::kMgPerDl, MeasureRead::Error::kWrongUnit},
      {Quantity::kBodyWeight, "72 cm", Unit::kPound, MeasureRead::Error::kWrongUnit},
      {Quantity::kBodyWeight, "72", Unit::kNone, MeasureRead::Error::kWrongUnit},
      {Quantity::kBodyWeight, "72 stone", Unit::kPound, MeasureRead::Error::kUnreadable},
      {Quantity::kBodyWeight, "-72", Unit::kPound, MeasureRead::Error::kUnreadable},
      {Quantity::kBodyWeight, "7.2.1", Unit::kPound, MeasureRead::Error::kUnreadable},
      {Quantity::kBodyWeight, "1.0000001 kg", Unit::kPound, MeasureRead::Error::kUnreadable},
      {Quantity::kBodyWeight, "", Unit::kPound, MeasureRead::Error::kUnreadable},
      {Quantity::kHeight, "5'12\"", Unit::kInch, MeasureRead::Error::kUnreadable},
      {Quantity::kHeight, "5.5'", Unit::kInch, MeasureRead::Error::kUnreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const MeasureRead r = readMeasure(c.typed, c.q, c.bare);
    EXPECT_FALSE(r.measure);
    EXPECT_EQ(r.error, c.error);
  }
  // The stored form is stricter than typed input: it needs a point, a single space and the unit in
  // its exact case. A decimal comma is refused here though readMeasure takes "79,8kg".
  for (const char* bad : {"72.4", "72.4  kg", "72,4 kg", "72.4 KG", "kg", ""})
    EXPECT_FALSE(parseMeasureText(bad)) << bad;
  EXPECT_EQ(acceptedForms(Quantity::kBodyWeight, UnitSystem::kMetric), "72.4 kg or 159.6 lb");
}

// A field whose unit stands beside it shows the number alone, and states its
// range in the unit it shows, never wider than what it takes.
TEST(MeasureUnits, FieldNumbersAndRangesInTheShownUnit) {
  EXPECT_EQ(shownNumber(Quantity::kCholesterol, 207, Unit::kMgPerDl, UnitSystem::kMetric), "5.35");
  EXPECT_EQ(shownNumber(Quantity::kCholesterol, 207, Unit::kMgPerDl, UnitSystem::kUs), "207");
  EXPECT_EQ(shownNumber(Quantity::kCholesterol, 201, Unit::kMgPerDl, UnitSystem::kMetric), "5.2");  // 5.198
  // The digits 520 with two decimals, that is 5.20; the trailing zero is part of the value and
  // must survive display.
  const Measure typed{{520, 2}, Unit::kMmolPerL};
  EXPECT_EQ(shownNumber(Quantity::kCholesterol, 201, Unit::kMgPerDl, UnitSystem::kMetric, typed), "5.20");
  EXPECT_EQ(shownNumber(Quantity::kCholesterol, 201, Unit::kMgPerDl, UnitSystem::kUs, typed), "201");
  EXPECT_EQ(shownNumber(Quantity::kTriglycerides, 123, Unit::kMgPerDl, UnitSystem::kMetric), "1.39");
  EXPECT_EQ(shownNumber(Quantity::kHeight, 71, Unit::kInch, UnitSystem::kUs), "5'11\"");

  struct Case {
    Quantity q;
    // In the quantity's first unit, whatever unit the range is shown in.
    std::int64_t low, high;
    Unit unit;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {Quantity::kCholesterol, 1, 500, Unit::kMmolPerL, "0.03", "12.93"},   // 0.0259 and 12.930
      {Quantity::kTriglycerides, 1, 500, Unit::kMmolPerL, "0.01", "5.65"},  // 0.0113 and 5.645
      {Quantity::kCholesterol, 44, 207, Unit::kMmolPerL, "1.14", "5.35"},
      {Quantity::kBloodSugar, 30, 600, Unit::kMmolPerL, "1.7", "33.3"},
      {Quantity::kHeight, 57, 80, Unit::kCentimetre, "145", "203"},
      {Quantity::kCholesterol, 1, 500, Unit::kMgPerDl, "1", "500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + std::string(unitName(c.unit)));
    const auto range = shownRange(c.q, c.low, c.high, c.unit);
    ASSERT_TRUE(range);
    EXPECT_EQ(decimalText(range->first), c.from);
    EXPECT_EQ(decimalText(range->second), c.to);
    // Both ends stated are taken.
    EXPECT_GE(wholeIn({range->first, c.unit}, unitsOf(c.q).front(), c.q), c.low);
    // A stated end may lie slightly past the exact limit as long as it rounds back inside: 500
    // mg/dL of triglycerides is 5.645 mmol/L, stated as 5.65, which is about 500.4 and rounds to
    // 500.
    EXPECT_LE(wholeIn({range->second, c.unit}, unitsOf(c.q).front(), c.q), c.high);
  }
  // A unit that does not measure the quantity yields no range.
  EXPECT_FALSE(shownRange(Quantity::kCholesterol, 1, 500, Unit::kKilogram));
}

}  // namespace
}  // namespace px
