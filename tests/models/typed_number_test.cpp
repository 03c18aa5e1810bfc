// Reading numbers typed into a spin's field.

#include <gtest/gtest.h>

#include "models/typed_number.h"

using namespace px;

namespace {

const SpinNumber kWeight{154, 167, 180, 100, 300};
const SpinNumber kHeight{161, 160, 67, 57, 80, SpinNumber::Shape::kFeetInches};

struct Case {
  const char* text;
  const SpinNumber* number;
  int value;  // -1: refused
};

}  // namespace

TEST(TypedNumber, TakesNumbersInRangeAndRefusesTheRest) {
  const Case cases[] = {
      {"150", &kWeight, 150},    {" 300 ", &kWeight, 300}, {"100", &kWeight, 100},   {"+120", &kWeight, 120},
      {"99", &kWeight, -1},      {"301", &kWeight, -1},    {"-150", &kWeight, -1},   {"", &kWeight, -1},
      {"15O", &kWeight, -1},     {"1 50", &kWeight, -1},   {"150.5", &kWeight, -1},  {"5'10", &kWeight, -1},
      {"99999999999999999999", &kWeight, -1},
      {"5'10\"", &kHeight, 70},  {"5'10", &kHeight, 70},   {"5' 10\"", &kHeight, 70}, {"5 10", &kHeight, 70},
      {"70", &kHeight, 70},      {"6'", &kHeight, 72},     {"4'9\"", &kHeight, 57},  {"6'8\"", &kHeight, 80},
      {"4'8\"", &kHeight, -1},   {"5'12", &kHeight, -1},   {"6'9", &kHeight, -1},    {"5'x", &kHeight, -1},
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

TEST(TypedNumber, MessageNamesTheRangeAsTheFieldShowsIt) {
  EXPECT_EQ(ReadTypedNumber("500", kWeight).message, "Please enter an integer between 100 and 300.");
  EXPECT_EQ(ReadTypedNumber("7'", kHeight).message,
            "Please enter a height between 4'9\" and 6'8\", as feet and inches (5'10\") or inches (70).");
}

TEST(TypedNumber, PagesMoveByTenAndStopAtTheBounds) {
  SpinNumber n = kWeight;
  EXPECT_EQ(PagedNumber(n, +1), 190);
  EXPECT_EQ(PagedNumber(n, -1), 170);
  n.value = 295;
  EXPECT_EQ(PagedNumber(n, +1), 300);
  n.value = 104;
  EXPECT_EQ(PagedNumber(n, -1), 100);
}
