/*
 * Pins down the element arithmetic of the nutrient vector, in which a negative element marks an
 * amount that is not available, and the catalog's names, units, divisors and choice of label.
 */
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/nutrients/nutrient_vector.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(NutrientVector, AddAndSubtractIgnoreNegativeSourceElements) {
  NutrientVector total;
  total[kIron] = 5;
  total[kEnergy] = 100;
  NutrientVector entry;
  // Taken as a plain number, -1 would turn 5 into 4 on adding and 5 into 6 on subtracting; the
  // total has to stay 5 both times.
  entry[kIron] = -1;
  entry[kEnergy] = 40;
  total.add(entry);
  EXPECT_EQ(total[kIron], 5);
  EXPECT_EQ(total[kEnergy], 140);
  total.subtract(entry);
  EXPECT_EQ(total[kIron], 5);
  EXPECT_EQ(total[kEnergy], 100);
}

TEST(NutrientVector, SetAllSignExtendsAndDivideTruncates) {
  NutrientVector v;
  v.setAll(-1);
  for (int i = 0; i < kNutrientCount; ++i) EXPECT_EQ(v[i], -1);
  v.clear();
  v[3] = 7;
  // -7 / 2 gives -3, towards zero; rounding down would give -4.
  v[4] = -7;
  NutrientVector half = v.dividedBy(2);
  EXPECT_EQ(half[3], 3);
  EXPECT_EQ(half[4], -3);
  EXPECT_EQ(half[0], 0);
}

TEST(NutrientVector, WholeNumberText) {
  EXPECT_EQ(wholeNumberText(-1), "NA ");
  EXPECT_EQ(wholeNumberText(0), "0");
  EXPECT_EQ(wholeNumberText(123456), "123456");
}

TEST(NutrientCatalog, NamesUnitsAndDivisors) {
  EXPECT_EQ(nutrientLongName(kWeight), "Weight");
  EXPECT_EQ(nutrientMediumName(kRiboflavin), "Riboflvn");
  EXPECT_EQ(nutrientShortName(kAlcohol), "Alc");
  EXPECT_EQ(nutrientUnit(kVitaminA), "mcg RE");
  EXPECT_EQ(nutrientShortUnit(kVitaminA), "mcg");
  EXPECT_EQ(nutrientUnit(kThiamin), "mcg");
  EXPECT_EQ(nutrientDivisor(kIron), 1000);
  EXPECT_EQ(nutrientDivisor(kEnergy), 10);
  EXPECT_EQ(nutrientDivisor(kSodium), 1);
}

TEST(NutrientCatalog, LabelFallsBackFromLongToMediumToShort) {
  // One unit per character: "Carbohydrate" just fits 12, "Carbohy" (7) fits 11, and "Car" (3) is
  // the last resort, returned although it exceeds 2.
  auto width = [](std::string_view s) { return static_cast<double>(s.size()); };
  EXPECT_EQ(nutrientLabelFor(kCarbohydrate, 12, width), "Carbohydrate");
  EXPECT_EQ(nutrientLabelFor(kCarbohydrate, 11, width), "Carbohy");
  EXPECT_EQ(nutrientLabelFor(kCarbohydrate, 2, width), "Car");
}

}  // namespace
}  // namespace px
