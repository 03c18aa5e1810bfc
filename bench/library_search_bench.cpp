// The food library's search while a word is typed: every keystroke searches all
// 8,463 foods (the window shows the best ones), which must stay within 16 ms.
// The first search also splits every description into words, once per run.

#include <benchmark/benchmark.h>

#include <string>

#include "domain/foods/food_library.h"

namespace {

// What the search field holds after each keystroke of `typed`.
void typeIntoSearch(benchmark::State& state, const std::string& typed, int group) {
  px::searchLibrary("warm up");  // the word lists are made once, at the first search
  for (auto _ : state) {
    for (std::size_t n = 1; n <= typed.size(); ++n) {
      auto found = px::searchLibrary(std::string_view(typed).substr(0, n), group, 500);
      benchmark::DoNotOptimize(found);
    }
  }
  // Seconds per keystroke ("7.6m" is 7.6 ms).
  state.counters["per_keystroke"] = benchmark::Counter(
      static_cast<double>(typed.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LibrarySearchKeystrokes(benchmark::State& state) { typeIntoSearch(state, "raw carrots, chopped", -1); }
void BM_LibrarySearchShortWords(benchmark::State& state) { typeIntoSearch(state, "a b c e s", -1); }
void BM_LibrarySearchInGroup(benchmark::State& state) { typeIntoSearch(state, "beef ground raw", 12); }
void BM_LibraryFirstSearch(benchmark::State& state) {
  for (auto _ : state) {
    auto found = px::searchLibrary("bananas");
    benchmark::DoNotOptimize(found);
  }
}

BENCHMARK(BM_LibrarySearchKeystrokes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySearchShortWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySearchInGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryFirstSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
