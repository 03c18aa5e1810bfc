// The menu generator and the day's pyramid servings.
#include <benchmark/benchmark.h>

#include "domain/analysis/food_pyramid.h"
#include "domain/day/day.h"
#include "domain/menus/menu_generator.h"
#include "domain/nutrients/nutrient_catalog.h"

namespace {

// One whole generation run on an empty day.
void BM_GenerateMenu(benchmark::State& state) {
  // An argument registered below must fit in 16 bits, at most 32767, or this cast changes it.
  const auto level = static_cast<std::int16_t>(state.range(0));
  px::RandomGenerator rng(12345);
  std::int64_t entries = 0;
  for (auto _ : state) {
    // A fresh day each iteration keeps one run's entries out of the next; making it is part of the
    // time measured.
    px::CDay day;
    px::PlainDayEditor editor(day);
    const px::MenuRunResult r = px::GenerateMenu(editor, level, rng);
    benchmark::DoNotOptimize(r.energy);
    for (int m = 0; m < px::kMealCount; ++m) entries += day.meal(m).count();
  }
  // kAvgIterations divides the sum by the iterations: 600 entries over 50 runs show as 12.
  state.counters["entries/run"] = benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerateMenu)->Arg(0)->Arg(800)->Arg(1800)->Arg(3000)->Unit(benchmark::kMicrosecond);

// DayServings of a generated 3000-Calorie day.
void BM_DayServings(benchmark::State& state) {
  px::CDay day;
  px::PlainDayEditor editor(day);
  px::RandomGenerator rng(777);
  px::GenerateMenu(editor, 3000, rng);
  // The day's fat is totalled once, ahead of the loop, so the figure leaves out the cost of
  // dayTotals.
  const px::ExactAmount fat = px::dayTotals(px::builtInFoodsOnly(), day)[px::kTotalFat];
  for (auto _ : state) benchmark::DoNotOptimize(px::DayServings(px::builtInFoodsOnly(), day, fat));
}
BENCHMARK(BM_DayServings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
