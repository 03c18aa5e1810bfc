// My Foods grown to 10,000 lines: adding one more (the file read as it is now,
// written through the atomic write, counted again), a day of those foods analysed,
// the food browser's search over the built-in and personal foods, and the library
// search while typing, with the personal database in use.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "domain/day/day.h"
#include "domain/foods/food.h"
#include "domain/foods/food_library.h"
#include "domain/foods/personal_food_store.h"
#include "domain/day/running_totals.h"
#include "models/food_browser.h"

namespace {

constexpr int kLines = 10000;

// A folder with a userfood.txt of kLines foods in the program's own line format.
class TenThousandFoods {
 public:
  TenThousandFoods() {
    path_ = dir_.file("userfood.txt");
    write();
  }
  void write() const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    for (int k = 0; k < kLines; ++k) {
      out << "\"Carrots, raw, batch " << k << " [1 cup chopped]\"," << 100 + k % 400;
      for (int i = 1; i <= 27; ++i) out << ',' << (k * 31 + i * 17) % 3000;
      out << ",4\n";
    }
  }
  const std::string& path() const { return path_; }

 private:
  px::bench::ScratchFolder dir_;
  std::string path_;
};

px::PersonalFood oneFood() {
  px::PersonalFood f;
  f.name = "Lentil soup [1 bowl]";
  f.numbers[0] = px::ExactAmount::fromWhole(300);
  f.numbers[1] = px::ExactAmount::fromSteps(2305000);  // 23.05
  return f;
}

void BM_AddToMyFoodsOf10000(benchmark::State& state) {
  TenThousandFoods file;
  px::PersonalFoodStore store(file.path());
  int added = 0;
  for (auto _ : state) {
    if (++added % 200 == 0) {  // keep the file near 10,000 lines
      state.PauseTiming();
      file.write();
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(store.append(oneFood()));
  }
}
BENCHMARK(BM_AddToMyFoodsOf10000)->Unit(benchmark::kMillisecond);

void BM_AnalyseDayOfPersonalFoods(benchmark::State& state) {
  TenThousandFoods file;
  px::PersonalFoodStore store(file.path());
  px::CDay day;
  for (int k = 0; k < 30; ++k)
    day.meal(k % px::kMealCount).add(static_cast<px::FoodId>(px::kBuiltInFoodCount + k * 331), 150);
  px::RunningTotals totals(store);
  for (auto _ : state) {
    totals.rebuild(day);
    benchmark::DoNotOptimize(totals.day());
  }
}
BENCHMARK(BM_AnalyseDayOfPersonalFoods)->Unit(benchmark::kMillisecond);

void BM_BrowserSearchWith10000(benchmark::State& state) {
  TenThousandFoods file;
  px::PersonalFoodStore store(file.path());
  px::FoodBrowser browser(store, nullptr);
  for (auto _ : state) {
    browser.globalSearch("raw carrots");
    benchmark::DoNotOptimize(browser.items().size());
  }
  state.counters["items"] = static_cast<double>(browser.items().size());
}
BENCHMARK(BM_BrowserSearchWith10000)->Unit(benchmark::kMillisecond);

void BM_LibraryKeystrokeWith10000(benchmark::State& state) {
  TenThousandFoods file;
  px::PersonalFoodStore store(file.path());
  const std::string typed = "raw carrots";
  px::searchLibrary("warm up");
  for (auto _ : state)
    for (std::size_t n = 1; n <= typed.size(); ++n)
      benchmark::DoNotOptimize(px::searchLibrary(std::string_view(typed).substr(0, n), -1, 300));
  state.counters["per_keystroke"] = benchmark::Counter(
      static_cast<double>(typed.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LibraryKeystrokeWith10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
