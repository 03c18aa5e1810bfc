// Reading numbers typed into a spin's field.

#include <gtest/gtest.h>

#include "models/typed_number.h"

using namespace px;

namespace {

// The third number is the current value and the last two are the range, both ends included: paging
// starts from 180, 100 and 300 are taken, 99 and 301 are not.
const SpinNumber kWeight{154, 167, 180, 100, 300};
// Held in inches: 57 is 4'9" (4 * 12 + 9) and 80 is 6'8".
const SpinNumber kHeight{161, 160, 67, 57, 80, SpinNumber::Shape::kFeetInches};

// -1 can stand for a refusal because no field here has a range that goes below zero.
struct Case {
  const char* text;
  const SpinNumber* number;
  int value;  // -1: refused
};

}  // namespace

TEST(TypedNumber, TakesNumbersInRangeAndRefusesTheRest) {
  const Case cases[] = {
      {"150", &kWeight, 150},
      {" 300 ", &kWeight, 300},
      {"100", &kWeight, 100},
      {"+120", &kWeight, 120},
      {"99", &kWeight, -1},
      {"301", &kWeight, -1},
      {"-150", &kWeight, -1},
      {"", &kWeight, -1},
      {"15O", &kWeight, -1},
      {"1 50", &kWeight, -1},
      {"150.5", &kWeight, -1},
      {"5'10", &kWeight, -1},
      {"99999999999999999999", &kWeight, -1},
      {"5'10\"", &kHeight, 70},
      {"5'10", &kHeight, 70},
      {"5' 10\"", &kHeight, 70},
      {"5 10", &kHeight, 70},
      {"70", &kHeight, 70},
      {"6'", &kHeight, 72},
      {"4'9\"", &kHeight, 57},
      {"6'8\"", &kHeight, 80},
      {"4'8\"", &kHeight, -1},
      {"5'12", &kHeight, -1},
      {"6'9", &kHeight, -1},
      {"5'x", &kHeight, -1},
      {"'10", &kHeight, -1},
  };
  for (const Case& c : cases) {
    const TypedNumber typed = ReadTypedNumber(c.text, *c.number);
    if (c.value < 0) {
      EXPECT_FALSE(typed.value) << c.text;
      EXPECT_FALSE(typed.message.empty()) << c.text;
    } else {
      EXPECT_EQ(typed.value, c.value) << c.text;
      EXPECT_TRUE(typed.message.empty()) << c.text;
    }
  }
}

// Metric and laboratory units, converted to the field's own unit and rounded half
// up; a bare number stays in the field's unit, a unit the field does not take is
// refused.
TEST(TypedNumber, UnitsAreConvertedToTheFieldsOwnUnit) {
  const SpinNumber pounds{154, 167, 180, 100, 300, SpinNumber::Shape::kWhole, SpinNumber::Unit::kPounds};
  const SpinNumber cholesterol{1, 2, 200, 0, 999, SpinNumber::Shape::kWhole, SpinNumber::Unit::kCholesterol};
  const SpinNumber triglycerides{1, 2, 150, 0, 999, SpinNumber::Shape::kWhole, SpinNumber::Unit::kTriglycerides};
  const Case cases[] = {
      {"70 kg", &pounds, 154},  // 154.32
      {"70kg", &pounds, 154},
      {"70.5 KG", &pounds, 155},   // 155.43
      {"68,04 kg", &pounds, 150},  // 150.00
      {"154 lb", &pounds, 154},
      {"154 lbs", &pounds, 154},
      {"154", &pounds, 154},
      {"20 kg", &pounds, -1},  // 44 lb, below the range
      {"70 cm", &pounds, -1},
      {"kg", &pounds, -1},
      {"70 kg", &kWeight, -1},     // a field without units
      {"165 cm", &kHeight, 65},    // 64.96
      {"170.2 cm", &kHeight, 67},  // 67.01
      {"65 in", &kHeight, 65},
      {"5.2 mmol/L", &cholesterol, 201},  // 201.08
      {"5.2 mmol/l", &cholesterol, 201},
      {"3.89 mmol/L", &cholesterol, 150},  // 150.43
      {"200 mg/dl", &cholesterol, 200},
      {"1.7 mmol/L", &triglycerides, 151},  // 150.57
      {"5.2 mg", &cholesterol, -1},
  };
  for (const Case& c : cases) {
    const TypedNumber typed = ReadTypedNumber(c.text, *c.number);
    if (c.value < 0) {
      EXPECT_FALSE(typed.value) << c.text;
    } else {
      EXPECT_EQ(typed.value, c.value) << c.text;
    }
  }
  // Half up, exactly: 0.5 mmol/L of blood sugar is 9.01 mg/dl, 2.5 is 45.05 (45);
  // 0.025 kg to the pound is 0.0551 (0); 1.27 cm is exactly half an inch (1).
  EXPECT_EQ(UnitNumberIn("0.5 mmol/L", SpinNumber::Unit::kBloodSugar), 9);
  EXPECT_EQ(UnitNumberIn("6.1 mmol/L", SpinNumber::Unit::kBloodSugar), 110);  // 109.92
  EXPECT_EQ(UnitNumberIn("1.27 cm", SpinNumber::Unit::kNone, true), 1);
  EXPECT_EQ(UnitNumberIn("1.26 cm", SpinNumber::Unit::kNone, true), 0);
  EXPECT_FALSE(UnitNumberIn("110", SpinNumber::Unit::kBloodSugar));
  EXPECT_FALSE(UnitNumberIn("6.1.1 mmol/L", SpinNumber::Unit::kBloodSugar));
}

TEST(TypedNumber, MessageNamesTheRangeAsTheFieldShowsIt) {
  // A field of a body measure also names the forms with a unit it takes.
  const std::string weightMessage =
      "Please enter an integer between 100 and 300. A number with its unit is taken too, as 159.6 lb or 72.4 kg.";
  const std::string heightMessage =
      "Please enter a height between 4'9\" and 6'8\", as feet and inches (5'10\") or inches (70). A number with its "
      "unit is taken too, as 5'11\" or 180 cm.";
  SpinNumber pounds = kWeight;
  pounds.unit = SpinNumber::Unit::kPounds;
  EXPECT_EQ(ReadTypedNumber("500", kWeight).message, "Please enter an integer between 100 and 300.");
  EXPECT_EQ(ReadTypedNumber("500", pounds).message, weightMessage);
  EXPECT_EQ(ReadTypedNumber("72 mmol/L", pounds).message, weightMessage);  // a unit of another field
  EXPECT_EQ(ReadTypedNumber("7'", kHeight).message, heightMessage);
  EXPECT_EQ(ReadTypedNumber("72 kg", kHeight).message, heightMessage);
  EXPECT_FALSE(ReadTypedNumber("72 kg", kHeight).value);
  // What a unit gives, and the form it was typed in.
  const TypedNumber kg = ReadTypedNumber("80 kg", pounds);
  EXPECT_EQ(kg.value, 176);
  EXPECT_EQ(kg.typed, (Measure{{80, 0}, Unit::kKilogram}));
  EXPECT_FALSE(ReadTypedNumber("176", pounds).typed);  // a number alone is the field's own
  const TypedNumber cm = ReadTypedNumber("180 cm", kHeight);
  EXPECT_EQ(cm.value, 71);
  EXPECT_EQ(cm.typed, (Measure{{180, 0}, Unit::kCentimetre}));
}

// A field shown in another unit than it counts in (mmol/L over mg/dL, centimetres
// over inches) reads a number alone in the unit it shows; a number with a unit as
// typed. Either way what is kept is the whole number of the field's own unit, and
// the form typed.
TEST(TypedNumber, ANumberAloneIsInTheUnitTheFieldShows) {
  using U = SpinNumber::Unit;
  const SpinNumber cholesterol{1007, 1015, 207, 1, 500, SpinNumber::Shape::kWhole, U::kCholesterol};
  SpinNumber metricCholesterol = cholesterol;
  metricCholesterol.units = UnitSystem::kMetric;
  metricCholesterol.shownIn = Unit::kMmolPerL;
  SpinNumber metricTriglycerides = metricCholesterol;
  metricTriglycerides.unit = U::kTriglycerides;
  SpinNumber metricSugar = metricCholesterol;
  metricSugar.unit = U::kBloodSugar;
  metricSugar.low = 30;
  metricSugar.high = 600;
  const SpinNumber metricHeight{
      161, 160, 67, 57, 80, SpinNumber::Shape::kFeetInches, U::kNone, UnitSystem::kMetric, Unit::kCentimetre};
  struct Typed {
    const char* text;
    const SpinNumber* number;
    int value;          // -1: refused
    const char* typed;  // the form kept; "" none
  };
  const Typed cases[] = {
      {"6", &metricCholesterol, 232, "6 mmol/L"},  // 232.02
      {"5.2", &metricCholesterol, 201, "5.2 mmol/L"},
      {"5,20", &metricCholesterol, 201, "5.20 mmol/L"},
      {" 5.2 mmol/l ", &metricCholesterol, 201, "5.2 mmol/L"},
      {"101 mg/dL", &metricCholesterol, 101, "101 mg/dL"},
      {"12.93", &metricCholesterol, 500, "12.93 mmol/L"},
      {"13", &metricCholesterol, -1, ""},  // 502.7 mg/dL
      {"0", &metricCholesterol, -1, ""},
      {"5.2 kg", &metricCholesterol, -1, ""},
      {"five", &metricCholesterol, -1, ""},
      {"-5", &metricCholesterol, -1, ""},
      {"1.7", &metricTriglycerides, 151, "1.7 mmol/L"},  // 150.57
      {"5.6", &metricSugar, 101, "5.6 mmol/L"},          // 100.89
      {"6", &metricSugar, 108, "6 mmol/L"},              // 108.10
      {"101 mg/dL", &metricSugar, 101, "101 mg/dL"},
      {"1.6", &metricSugar, -1, ""},  // 28.8 mg/dL
      {"180", &metricHeight, 71, "180 cm"},
      {"5'11\"", &metricHeight, 71, "71 in"},
      {"70 in", &metricHeight, 70, "70 in"},
      {"210", &metricHeight, -1, ""},
      // The same field under US units reads as it always did.
      {"6", &cholesterol, 6, ""},
      {"207", &cholesterol, 207, ""},
      {"5.2", &cholesterol, -1, ""},
      {"5.2 mmol/L", &cholesterol, 201, "5.2 mmol/L"},
      {"101 mg/dL", &cholesterol, 101, "101 mg/dL"},
      {"600", &cholesterol, -1, ""},
      {"five", &cholesterol, -1, ""},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.text);
    const TypedNumber typed = ReadTypedNumber(c.text, *c.number);
    if (c.value < 0) {
      EXPECT_FALSE(typed.value);
      EXPECT_FALSE(typed.message.empty());
      continue;
    }
    EXPECT_EQ(typed.value, c.value);
    EXPECT_EQ(typed.typed ? measureText(*typed.typed) : std::string(), c.typed);
  }
  // A refusal states the range in the unit shown, and names the user's forms first.
  EXPECT_EQ(ReadTypedNumber("13", metricCholesterol).message,
            "Please enter a number between 0.03 mmol/L and 12.93 mmol/L. A number with its unit is taken too, as "
            "5.17 mmol/L or 200 mg/dL.");
  EXPECT_EQ(ReadTypedNumber("210", metricHeight).message,
            "Please enter a number between 145 cm and 203 cm. A number with its unit is taken too, as 180 cm or "
            "5'11\".");
  SpinNumber metricPounds = kWeight;
  metricPounds.unit = U::kPounds;
  metricPounds.units = UnitSystem::kMetric;
  EXPECT_EQ(
      ReadTypedNumber("500", metricPounds).message,
      "Please enter an integer between 100 and 300. A number with its unit is taken too, as 72.4 kg or 159.6 lb.");
  EXPECT_EQ(ReadTypedNumber("600", cholesterol).message,
            "Please enter an integer between 1 and 500. A number with its unit is taken too, as 200 mg/dL or "
            "5.17 mmol/L.");
}

TEST(TypedNumber, PagesMoveByTenAndStopAtTheBounds) {
  SpinNumber n = kWeight;
  // Both calls start from 180, so paging returns the new number and leaves n as it was.
  EXPECT_EQ(PagedNumber(n, +1), 190);
  EXPECT_EQ(PagedNumber(n, -1), 170);
  n.value = 295;
  // 295 + 10 would be 305, so the upper bound is returned instead.
  EXPECT_EQ(PagedNumber(n, +1), 300);
  n.value = 104;
  EXPECT_EQ(PagedNumber(n, -1), 100);
}
