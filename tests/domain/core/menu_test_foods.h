#pragma once
// A food source of the test's own for the menu generator: each food has a portion
// per calorie band, Energy and fat per 100 g, and grams per serving in each pyramid
// group, so a test decides exactly what every pick adds.

#include <array>
#include <cstdint>
#include <map>

#include "domain/menus/menu_generator.h"
#include "domain/nutrients/nutrient_catalog.h"

namespace px::testing {

struct TestFood {
  std::array<std::uint16_t, 4> portion{100, 100, 100, 100};  // grams per band
  std::int32_t energyPer100g = 0;                            // Calories
  std::int32_t fatPer100g = 0;                               // grams
  std::array<float, 6> gramsPerServing{};                    // 0: does not count
};

class TestMenuFoods : public MenuFoods {
 public:
  explicit TestMenuFoods(TestFood all = {}) : all_(all) {}
  // Food `id` gets its own values; every other food has the default ones.
  void set(FoodId id, TestFood food) { foods_[id] = food; }

  std::uint16_t menuPortion(FoodId food, int band) const override {
    return of(food).portion[static_cast<std::size_t>(band)];
  }
  NutrientVector nutrients(FoodId food, std::uint16_t grams) const override {
    const TestFood& f = of(food);
    NutrientVector v;
    v[kWeight] = grams;
    v[kEnergy] = grams * f.energyPer100g / 100;
    v[kTotalFat] = grams * f.fatPer100g / 100;
    return v;
  }
  PyramidServings servings(FoodId food, std::uint16_t grams) const override {
    PyramidServings s{};
    const TestFood& f = of(food);
    for (std::size_t g = 0; g < s.size(); ++g)
      if (f.gramsPerServing[g] != 0) s[g] = static_cast<float>(grams) / f.gramsPerServing[g];
    return s;
  }

 private:
  const TestFood& of(FoodId id) const {
    auto it = foods_.find(id);
    return it != foods_.end() ? it->second : all_;
  }
  TestFood all_;
  std::map<FoodId, TestFood> foods_;
};

}  // namespace px::testing
