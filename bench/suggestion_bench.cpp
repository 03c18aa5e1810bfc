// Ranking food suggestions over the built-in table and a personal food file of
// 64,893 lines, for an empty day and for a half-eaten one.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench_support.h"
#include "domain/analysis/intake_preference.h"
#include "domain/analysis/requirements.h"
#include "domain/day/day.h"
#include "domain/foods/food.h"
#include "domain/analysis/food_suggestions.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_db.h"

namespace {

constexpr int kPersonalLines = 64893;

// A personal food file whose line k is a variant of built-in food k mod 643: its
// serving weight and nutrients, a little changed, and a pyramid group.
class PersonalFoodFile {
 public:
  PersonalFoodFile() {
    path_ = dir_.file("userfood.txt");
    std::ofstream out(path_, std::ios::binary);
    for (int k = 0; k < kPersonalLines; ++k) {
      const auto id = static_cast<px::FoodId>(k % px::kBuiltInFoodCount);
      const px::NutrientVector v = px::foodNutrients(px::builtInFoodsOnly(), id, 0);
      out << "\"Home-made variant " << k << " of food " << id << "\"," << v[0];
      for (int i = 1; i < px::kNutrientCount; ++i) out << ',' << v[i] * (90 + k % 21) / 100;
      out << ',' << 1 + k % 6 << "\r\n";
    }
  }
  const std::string& path() const { return path_; }

 private:
  px::bench::ScratchFolder dir_;
  std::string path_;
};

px::SuggestionDay measuredDay(bool halfEaten) {
  const px::IntakeRanges ranges = px::RdaRanges(px::ComputeRequirements(40, 180, 5, px::kConditionMale));
  px::CDay day;
  if (halfEaten) {
    day.meal(0).add(0, 244);    // milk
    day.meal(0).add(46, 100);   // eggs
    day.meal(2).add(335, 104);  // bread
    day.meal(4).add(53, 0);     // beef
  }
  return {px::dayTotals(px::builtInFoodsOnly(), day), ranges.from, ranges.to};
}

const PersonalFoodFile& personalFile() {
  static const PersonalFoodFile file;
  return file;
}

void rank(benchmark::State& state, bool halfEaten, bool withPersonalFile) {
  const PersonalFoodFile& file = personalFile();
  std::unique_ptr<px::PersonalFoodDatabase> db;
  if (withPersonalFile) db = px::PersonalFoodDatabase::open(file.path());
  const px::DatabaseFoodSource foods(db.get());
  const px::SuggestionDay day = measuredDay(halfEaten);
  std::size_t listed = 0;
  for (auto _ : state) {
    const px::SuggestionList list =
        px::rankFoodSuggestions(day, px::TableAndPersonalFoods(foods), px::kSuggestionListSize);
    listed = list.suggestions.size();
    benchmark::DoNotOptimize(listed);
  }
  state.counters["foods"] = px::kBuiltInFoodCount + (db ? db->count() : 0);
  state.counters["listed"] = static_cast<double>(listed);
}

void BM_RankBuiltInOnly(benchmark::State& state) { rank(state, true, false); }
BENCHMARK(BM_RankBuiltInOnly)->Unit(benchmark::kMillisecond);

void BM_RankEmptyDay(benchmark::State& state) { rank(state, false, true); }
BENCHMARK(BM_RankEmptyDay)->Unit(benchmark::kMillisecond);

void BM_RankHalfEatenDay(benchmark::State& state) { rank(state, true, true); }
BENCHMARK(BM_RankHalfEatenDay)->Unit(benchmark::kMillisecond);

// The first ranking after the file was opened (or changed): the foods are read in
// one pass over the file as part of it.
void BM_RankHalfEatenDayFirstRead(benchmark::State& state) {
  const PersonalFoodFile& file = personalFile();
  const px::SuggestionDay day = measuredDay(true);
  for (auto _ : state) {
    state.PauseTiming();
    auto db = px::PersonalFoodDatabase::open(file.path());
    const px::DatabaseFoodSource foods(db.get());
    state.ResumeTiming();
    const px::SuggestionList list =
        px::rankFoodSuggestions(day, px::TableAndPersonalFoods(foods), px::kSuggestionListSize);
    benchmark::DoNotOptimize(list.suggestions.size());
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RankHalfEatenDayFirstRead)->Unit(benchmark::kMillisecond);

// The one pass over the file alone, for comparison with the line above.
void BM_FirstReadAlone(benchmark::State& state) {
  const PersonalFoodFile& file = personalFile();
  for (auto _ : state) {
    state.PauseTiming();
    auto db = px::PersonalFoodDatabase::open(file.path());
    state.ResumeTiming();
    benchmark::DoNotOptimize(db->allFoods()->size());
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstReadAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
