// The diary over a year of recorded days, and the health report of 90 days.
// - BM_DiaryOpens365: the diary window over a folder of 365 dated days, its range
//   the whole year: from reading the days to the window shown, every tab drawn and
//   the event queue idle (target: under 200 ms).
// - BM_ReportProcess90: `palatix --report OUT.pdf` over 90 recorded days as a
//   whole process, from start to exit (target: under 500 ms).

#include <string>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "domain/base/calendar_date.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/trackers/tracker_history.h"

namespace {

const px::CalendarDate kLastDay = *px::CalendarDate::parse("2026-12-31");

// A folder of `days` dated days up to kLastDay, each of eighteen entries, and a
// weight and a blood pressure history.
struct Scratch {
  px::bench::ScratchFolder root;
  explicit Scratch(int days) {
    std::filesystem::create_directories(root.path() / "work");
    std::filesystem::create_directories(root.path() / "config/palatix");
    for (int d = 0; d < days; ++d) {
      px::CDay day;
      for (int meal = 0; meal < px::kMealCount; ++meal)
        for (int k = 0; k < 3; ++k) day.meal(meal).add(static_cast<px::FoodId>((d * 31 + meal * 97 + k * 53) % 643), 0);
      px::bench::require(px::saveDayFile(root.file("work/" + px::datedDayFileName(kLastDay.plusDays(-d))), day).ok(),
                         "a dated day");
    }
    px::CWeightTracker weights;
    weights.addUser("Ann");
    px::CTracker pressures;
    pressures.addUser("Ann");
    for (int k = 0; k < 90; ++k) {
      weights.record(0).append(static_cast<std::uint16_t>(170 - k / 10));
      pressures.record(0).append(static_cast<std::uint16_t>(120 + k % 20));
      pressures.record(0).append(static_cast<std::uint16_t>(80 + k % 10));
    }
    px::bench::require(weights.save(root.file("work/wt.dat")).ok(), "wt.dat");
    px::bench::require(pressures.save(root.file("work/bpt.dat")).ok(), "bpt.dat");
  }
};

void BM_DiaryOpens365(benchmark::State& state) {
  Scratch s(365);
  px::bench::timeDiaryOverYear(state, s.root.file("work"), kLastDay, [] { return &px::builtInFoodsOnly(); });
}

void BM_ReportProcess90(benchmark::State& state) {
  Scratch s(90);
  px::bench::timeProgramRuns(state,
                             {PALATIX_EXE, "--workdir", s.root.file("work"), "--report", s.root.file("report.pdf"),
                              "--from", kLastDay.plusDays(-89).isoText(), "--to", kLastDay.isoText()},
                             {"XDG_CONFIG_HOME=" + s.root.file("config"), "HOME=" + s.root.path().string()});
}

}  // namespace

BENCHMARK(BM_DiaryOpens365)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReportProcess90)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) { return px::bench::runWindowBenchmarks(argc, argv); }
