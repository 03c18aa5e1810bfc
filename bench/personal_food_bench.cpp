// Requests to a personal food file of 100,000 lines (of which the first 64,893
// get an identifier): opening and counting it, the name and nutrients of foods
// spread over the whole file, and all foods at once, from the list kept while the
// file is unchanged and from a fresh pass after it changed.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench_support.h"
#include "domain/foods/food.h"
#include "domain/foods/personal_food_db.h"

namespace {

constexpr int kLines = 100000;

// A file of kLines foods, each with a name, a weight, 27 values and a pyramid group.
class LargeFoodFile {
 public:
  LargeFoodFile() {
    path_ = dir_.file("userfood.txt");
    std::ofstream out(path_, std::ios::binary);
    for (int k = 0; k < kLines; ++k) {
      out << "\"Home-made dish number " << k << ", with a longer name\"," << 100 + k % 400;
      for (int i = 1; i <= 27; ++i) out << ',' << (k * 31 + i * 17) % 3000;
      out << ',' << 1 + k % 6 << "\r\n";
    }
  }

  const std::string& path() const { return path_; }
  std::uintmax_t size() const { return std::filesystem::file_size(path_); }

 private:
  px::bench::ScratchFolder dir_;
  std::string path_;
};

const LargeFoodFile& largeFile() {
  static const LargeFoodFile file;
  return file;
}

// Identifiers that jump around the whole range of the file's foods.
class SpreadIds {
 public:
  explicit SpreadIds(int count) : count_(count) {}
  px::FoodId next() {
    k_ = (k_ + 7919) % count_;
    return static_cast<px::FoodId>(px::kBuiltInFoodCount + k_);
  }

 private:
  int count_;
  int k_ = 0;
};

void BM_OpenAndCount(benchmark::State& state) {
  const LargeFoodFile& file = largeFile();
  int count = 0;
  for (auto _ : state) {
    auto db = px::PersonalFoodDatabase::open(file.path());
    count = db->count();
    benchmark::DoNotOptimize(count);
  }
  state.counters["lines_counted"] = count;
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_OpenAndCount)->Unit(benchmark::kMillisecond);

template <typename Request>
void runRequests(benchmark::State& state, Request request) {
  auto db = px::PersonalFoodDatabase::open(largeFile().path());
  const px::DatabaseFoodSource foods(db.get());
  SpreadIds ids(db->count());
  for (auto _ : state) request(foods, ids.next());
  state.counters["foods"] = db->count();
}

void BM_NameRequest(benchmark::State& state) {
  runRequests(
      state, [](const px::FoodSource& foods, px::FoodId id) { benchmark::DoNotOptimize(px::foodNameText(foods, id)); });
}
BENCHMARK(BM_NameRequest)->Unit(benchmark::kMicrosecond);

void BM_NutrientRequest(benchmark::State& state) {
  runRequests(state, [](const px::FoodSource& foods, px::FoodId id) {
    benchmark::DoNotOptimize(px::foodNutrients(foods, id, 150));
  });
}
BENCHMARK(BM_NutrientRequest)->Unit(benchmark::kMicrosecond);

void BM_AllFoodsUnchanged(benchmark::State& state) {
  auto db = px::PersonalFoodDatabase::open(largeFile().path());
  std::size_t foods = db->allFoods()->size();
  for (auto _ : state) benchmark::DoNotOptimize(foods = db->allFoods()->size());
  state.counters["foods"] = static_cast<double>(foods);
}
BENCHMARK(BM_AllFoodsUnchanged)->Unit(benchmark::kMicrosecond);

void BM_AllFoodsAfterChange(benchmark::State& state) {
  auto db = px::PersonalFoodDatabase::open(largeFile().path());
  std::size_t foods = 0;
  long tick = 0;
  for (auto _ : state) {
    state.PauseTiming();
    struct timespec times[2] = {{0, UTIME_OMIT}, {1000000 + ++tick, 0}};  // the file "changed"
    ::utimensat(AT_FDCWD, largeFile().path().c_str(), times, 0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(foods = db->allFoods()->size());
  }
  state.counters["foods"] = static_cast<double>(foods);
}
BENCHMARK(BM_AllFoodsAfterChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
