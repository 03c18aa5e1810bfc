// The food searches while a query is typed: the food browser's search over the
// built-in foods and a personal food file of 64,893 lines, and the food library's
// over its 8,463 foods. Each keystroke searches again; the target is 10 ms a
// keystroke. The personal foods carry the library's descriptions (line k is food
// k mod 8,463), so their words are those of real food names.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "domain/foods/food_library.h"
#include "domain/foods/personal_food_store.h"
#include "models/food_browser.h"

namespace {

constexpr int kPersonalLines = 64893;

class PersonalFoodFile {
 public:
  PersonalFoodFile() {
    path_ = dir_.file("userfood.txt");
    std::ofstream out(path_, std::ios::binary);
    for (int k = 0; k < kPersonalLines; ++k) {
      std::string name = px::kLibraryFoods[k % px::kLibraryFoodCount].longDescription();
      std::erase(name, '"');
      if (name.size() > 60) name.resize(60);
      out << '"' << name << "\",100";
      for (int i = 1; i < 28; ++i) out << ',' << (k + i) % 50;
      out << ",1\r\n";
    }
  }
  const std::string& path() const { return path_; }

 private:
  px::bench::ScratchFolder dir_;
  std::string path_;
};

// Seconds per keystroke ("2.7m" is 2.7 ms), against the target of 10 ms.
void perKeystroke(benchmark::State& state, std::size_t keys) {
  state.counters["per_keystroke"] = benchmark::Counter(
      static_cast<double>(keys), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["target_ms"] = 10;
}

void browserKeystrokes(benchmark::State& state, const std::string& typed) {
  static PersonalFoodFile file;
  px::PersonalFoodStore store(file.path());
  px::FoodBrowser browser(store, nullptr);
  browser.globalSearch("warm");
  for (auto _ : state) {
    for (std::size_t n = 1; n <= typed.size(); ++n) {
      if (typed[n - 1] == ' ') continue;
      browser.globalSearch(std::string_view(typed).substr(0, n));
      benchmark::DoNotOptimize(browser.items().data());
    }
  }
  perKeystroke(state,
               static_cast<std::size_t>(std::count_if(typed.begin(), typed.end(), [](char c) { return c != ' '; })));
}

void libraryKeystrokes(benchmark::State& state, const std::string& typed) {
  px::searchLibrary("warm up");
  for (auto _ : state) {
    for (std::size_t n = 1; n <= typed.size(); ++n) {
      auto found = px::searchLibrary(std::string_view(typed).substr(0, n), -1, 500);
      benchmark::DoNotOptimize(found);
    }
  }
  perKeystroke(state, typed.size());
}

void BM_BrowserSearchChickenBreastRoasted(benchmark::State& state) {
  browserKeystrokes(state, "chicken breast roasted");
}
void BM_BrowserSearchOatmeal(benchmark::State& state) { browserKeystrokes(state, "oatmeal"); }
void BM_LibrarySearchChickenBreastRoasted(benchmark::State& state) {
  libraryKeystrokes(state, "chicken breast roasted");
}
void BM_LibrarySearchOatmeal(benchmark::State& state) { libraryKeystrokes(state, "oatmeal"); }

BENCHMARK(BM_BrowserSearchChickenBreastRoasted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserSearchOatmeal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySearchChickenBreastRoasted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySearchOatmeal)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
