// Importing a year of another tracker's diary, and the diary over what came in.
// - BM_ImportYear: a meal summary of 365 days x 4 meals (1,460 rows of 16
//   nutrients) read and written as 365 dated days and 1,460 personal foods into an
//   empty working folder, the files written and synced (target: under 2 s).
// - BM_DiaryOpensImported365: the diary window over those 365 days, its range the
//   whole year, every tab drawn and the event queue idle, the foods personal ones
//   read from userfood.txt and userfood.nutrients (target: the diary's 200 ms).

#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "domain/base/calendar_date.h"
#include "domain/day/diary_import.h"
#include "domain/day/diary_import_write.h"
#include "domain/foods/personal_food_store.h"

namespace {

const px::CalendarDate kFirstDay = *px::CalendarDate::parse("2026-01-01");

// The year as the calorie counter's nutrition summary writes it.
std::string yearOfMeals() {
  std::string csv =
      "Date,Meal,Time,Calories,Fat (g),Saturated Fat,Polyunsaturated Fat,Monounsaturated Fat,Trans Fat,"
      "Cholesterol,Sodium (mg),Potassium,Carbohydrates (g),Fiber,Sugar,Protein (g),Vitamin A,Vitamin C,Calcium,"
      "Iron,Note\n";
  const char* meals[] = {"Breakfast", "Lunch", "Dinner", "Snacks"};
  const char* times[] = {"07:30", "12:15", "19:00", "15:40"};
  for (int d = 0; d < 365; ++d) {
    const std::string date = kFirstDay.plusDays(d).isoText();
    for (int m = 0; m < 4; ++m) {
      const int k = d * 4 + m;
      csv += date + "," + meals[m] + "," + times[m] + "," + std::to_string(300 + k % 400) + "." +
             std::to_string(k % 10) + "," + std::to_string(10 + k % 30) + ".5,4.1,2.2,5.3,0," +
             std::to_string(k % 200) + "," + std::to_string(400 + k % 900) + "," + std::to_string(300 + k % 500) + "," +
             std::to_string(40 + k % 60) + ".25,6,12," + std::to_string(15 + k % 25) + ",10,25,8,15,\n";
    }
  }
  return csv;
}

// An empty working folder, its personal food file "userfood.txt".
struct Folder {
  px::bench::ScratchFolder root;
  std::string food() const { return root.file("userfood.txt"); }
};

bool importYear(const Folder& f, const std::string& csv) {
  px::PersonalFoodStore foods(f.food());
  const px::DiaryImportResult r = px::importDiary(f.root.path().string(), foods, px::readDiaryImport(csv), false);
  return r.ok && r.entries == 1460 && r.daysWritten == 365;
}

void BM_ImportYear(benchmark::State& state) {
  const std::string csv = yearOfMeals();
  double slowest = 0;
  for (auto _ : state) {
    Folder f;
    const auto start = std::chrono::steady_clock::now();
    if (!importYear(f, csv)) {
      state.SkipWithError("the year was not imported");
      break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  state.counters["slowest_ms"] = slowest * 1000.0;
}

void BM_DiaryOpensImported365(benchmark::State& state) {
  Folder f;
  px::bench::require(importYear(f, yearOfMeals()), "the imported year");
  px::bench::timeDiaryOverYear(state, f.root.path().string(), kFirstDay.plusDays(364),
                               [&f] { return std::make_unique<px::PersonalFoodStore>(f.food()); });
}

}  // namespace

BENCHMARK(BM_ImportYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DiaryOpensImported365)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) { return px::bench::runWindowBenchmarks(argc, argv); }
