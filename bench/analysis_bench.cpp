// Running totals of a window: the cost of the edits the meal editor makes (add an
// entry, change an amount) and of rebuilding the totals of a day of 30 entries.

#include <benchmark/benchmark.h>

#include "domain/day/day.h"
#include "domain/day/running_totals.h"

namespace {

constexpr px::FoodId kFoods[] = {0, 46, 335, 593, 642};

px::CDay dayOf30Entries() {
  px::CDay day;
  for (int k = 0; k < 30; ++k) day.meal(k % px::kMealCount).add(kFoods[k % 5], static_cast<std::uint16_t>(20 + 7 * k));
  return day;
}

void BM_AddEntry(benchmark::State& state) {
  px::RunningTotals totals(px::builtInFoodsOnly());
  int k = 0;
  for (auto _ : state) {
    totals.addEntry(k % px::kMealCount, kFoods[k % 5], static_cast<std::uint16_t>(50 + k % 200));
    ++k;
    benchmark::DoNotOptimize(totals.day());
  }
}
BENCHMARK(BM_AddEntry);

void BM_ChangeAmount(benchmark::State& state) {
  px::RunningTotals totals(px::builtInFoodsOnly());
  totals.rebuild(dayOf30Entries());
  totals.selectEntry(335, 52);
  std::uint16_t grams = 52;
  for (auto _ : state) {
    grams = static_cast<std::uint16_t>(grams == 52 ? 104 : 52);
    totals.changeAmount(2, 335, grams);
    benchmark::DoNotOptimize(totals.day());
  }
}
BENCHMARK(BM_ChangeAmount);

void BM_RebuildDayOf30Entries(benchmark::State& state) {
  const px::CDay day = dayOf30Entries();
  px::RunningTotals totals(px::builtInFoodsOnly());
  for (auto _ : state) {
    totals.rebuild(day);
    benchmark::DoNotOptimize(totals.day());
  }
}
BENCHMARK(BM_RebuildDayOf30Entries);

}  // namespace

BENCHMARK_MAIN();
