// The diary over a year of recorded days, and the health report of 90 days.
// - BM_DiaryOpens365: the diary window over a folder of 365 dated days, its range
//   the whole year: from reading the days to the window shown, every tab drawn
//   and the event queue idle (target: under 200 ms).
// - BM_ReportProcess90: `palatix --report OUT.pdf` over 90 recorded days as a
//   whole process, from start to exit (target: under 500 ms).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "domain/base/calendar_date.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/base/messenger.h"
#include "domain/trackers/tracker_history.h"
#include "models/diary_window.h"
#include "widgets/dialogs/diary_dialog.h"

namespace {

const px::CalendarDate kLastDay = *px::CalendarDate::parse("2026-12-31");

// A folder of `days` dated days up to kLastDay, each of eighteen entries, and a
// weight and a blood pressure history.
struct Scratch {
  std::filesystem::path root;
  explicit Scratch(int days) {
    root = std::filesystem::temp_directory_path() /
           ("palatix-diary-" + std::to_string(getpid()) + "-" + std::to_string(days));
    std::filesystem::create_directories(root / "work");
    std::filesystem::create_directories(root / "config/palatix");
    for (int d = 0; d < days; ++d) {
      px::CDay day;
      for (int meal = 0; meal < px::kMealCount; ++meal)
        for (int k = 0; k < 3; ++k) day.meal(meal).add(static_cast<px::FoodId>((d * 31 + meal * 97 + k * 53) % 643), 0);
      px::bench::require(
          px::saveDayFile((root / "work" / px::datedDayFileName(kLastDay.plusDays(-d))).string(), day).ok(),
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
    px::bench::require(weights.save((root / "work/wt.dat").string()).ok(), "wt.dat");
    px::bench::require(pressures.save((root / "work/bpt.dat").string()).ok(), "bpt.dat");
  }
  ~Scratch() { std::filesystem::remove_all(root); }
};

class QuietMessenger : public px::Messenger {
 public:
  px::Answer show(std::string_view, px::MessageIcon, px::AnswerSet) override { return px::Answer::kOk; }
};

void untilIdle() {
  for (int k = 0; k < 50 && QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents); ++k) {
  }
}

void BM_DiaryOpens365(benchmark::State& state) {
  Scratch s(365);
  QuietMessenger messenger;
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    {
      px::DiaryWindowModel model(px::builtInFoodsOnly(), (s.root / "work").string(), kLastDay, px::DiaryTargets{});
      model.chooseFromTo(kLastDay.plusDays(-364), kLastDay);
      px::DiaryDialog dialog(std::move(model), messenger);
      dialog.show();
      if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the diary was not shown");
        break;
      }
      auto* tabs = dialog.findChild<QTabWidget*>();
      for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        tabs->currentWidget()->grab();
      }
      untilIdle();
      if (dialog.model().average().dayCount() != 365) {
        state.SkipWithError("not every day was read");
        break;
      }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  state.counters["slowest_ms"] = slowest * 1000.0;
}

void BM_ReportProcess90(benchmark::State& state) {
  Scratch s(90);
  px::bench::timeProgramRuns(
      state,
      {PALATIX_EXE, "--workdir", (s.root / "work").string(), "--report", (s.root / "report.pdf").string(), "--from",
       kLastDay.plusDays(-89).isoText(), "--to", kLastDay.isoText()},
      {"XDG_CONFIG_HOME=" + (s.root / "config").string(), "HOME=" + s.root.string()});
}

}  // namespace

BENCHMARK(BM_DiaryOpens365)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReportProcess90)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
