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
// A text of 32,767 characters pasted into the field: one search of it, which must
// answer within 50 ms whatever the text holds.
std::string pastedText(bool repeated) {
  std::string text;
  for (int k = 0; text.size() < 32767; ++k) text += repeated ? "carrots raw " : "w" + std::to_string(k) + "q ";
  text.resize(32767);
  return text;
}
void searchPasted(benchmark::State& state, const std::string& text) {
  px::searchLibrary("warm up");
  for (auto _ : state) {
    auto found = px::searchLibrary(text, -1, 500);
    benchmark::DoNotOptimize(found);
  }
}
void BM_LibrarySearchPastedRepeatedWords(benchmark::State& state) { searchPasted(state, pastedText(true)); }
void BM_LibrarySearchPastedDifferentWords(benchmark::State& state) { searchPasted(state, pastedText(false)); }
void BM_LibrarySearchPastedLetters(benchmark::State& state) {
  std::string text;
  for (int k = 0; text.size() < 32767; ++k) text += std::string(1, static_cast<char>('a' + k % 26)) + " ";
  searchPasted(state, text);
}
void BM_LibraryFirstSearch(benchmark::State& state) {
  for (auto _ : state) {
    auto found = px::searchLibrary("bananas");
    benchmark::DoNotOptimize(found);
  }
}

BENCHMARK(BM_LibrarySearchKeystrokes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySearchShortWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySearchInGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySearchPastedRepeatedWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySearchPastedDifferentWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySearchPastedLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryFirstSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
