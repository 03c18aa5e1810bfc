// The calculator windows: each dialog made, shown and painted in full (its charts
// and panels included), and one spin step with the repaint of the whole window
// that follows it. Each runs until the event loop is idle, and the window is then
// painted in full by grabbing it into a picture.

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QApplication>
#include <QPixmap>
#include <functional>
#include <memory>

#include "models/calc/food_pyramid_model.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/base/messenger.h"
#include "domain/files/settings_store.h"
#include "widgets/controls/spin_button.h"
#include "widgets/dialogs/bmi_dialog.h"
#include "widgets/dialogs/cholesterol_dialog.h"
#include "widgets/dialogs/desirable_weight_dialog.h"
#include "widgets/dialogs/heart_rate_dialog.h"
#include "widgets/dialogs/pyramid_dialog.h"
#include "widgets/dialogs/weight_plan_dialog.h"

namespace {

using namespace px;

struct Bench {
  px::bench::ScratchFolder dir;
  SettingsStore settings{dir.file("palatix.ini")};
  px::bench::QuietMessenger messenger;
  CDay day;
  Bench() {
    // A day of twelve entries over the six meals, and three saved days for the planner.
    const FoodId foods[] = {0, 12, 40, 77, 120, 160, 200, 260, 310, 400, 500, 600};
    int k = 0;
    for (FoodId food : foods) day.meal(k++ % kMealCount).add(food, 150);
    for (const char* name : {"a.vx4", "b.vx4", "c.vx4"})
      px::bench::require(saveDayFile(dir.file(name), day).ok(), name);
  }
};

Bench& bench() {
  static Bench b;
  return b;
}

using Maker = std::function<std::unique_ptr<ModelDialog>()>;

Maker maker(int dialog) {
  Bench& b = bench();
  switch (dialog) {
    case 101:
      return [&b] { return std::make_unique<CNormalWeightDlg>(b.settings, b.messenger); };
    case 113:
      return [&b] { return std::make_unique<CBmiDlg>(b.settings, b.messenger); };
    case 140:
      return [&b] { return std::make_unique<CHeartRateDlg>(b.settings, b.messenger); };
    case 102:
      return [&b] { return std::make_unique<CCholesterolDlg>(b.settings, b.messenger); };
    case 138:
      return [&b] {
        return std::make_unique<CPyramidDlg>(
            PyramidDialogModel(builtInFoodsOnly(), b.day, dayTotals(builtInFoodsOnly(), b.day)), b.settings,
            b.messenger);
      };
    case 111:
      return [&b] {
        return std::make_unique<CWeightPlanDlg>(b.settings, b.messenger, b.dir.path().string(), builtInFoodsOnly(),
                                                PlanPrinter{});
      };
  }
  return {};
}

void paint(QWidget& window) {
  px::bench::runToIdle();
  benchmark::DoNotOptimize(window.grab());
}

void BM_OpenAndPaint(benchmark::State& state) {
  const Maker make = maker(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::unique_ptr<ModelDialog> dialog = make();
    dialog->show();
    paint(*dialog);
    dialog->hide();
  }
}
BENCHMARK(BM_OpenAndPaint)->Arg(101)->Arg(113)->Arg(140)->Arg(102)->Arg(138)->Arg(111)->Unit(benchmark::kMillisecond);

// One step of a spin (alternately up and down, so the value stays inside its range)
// and the repaint of the window.
void BM_SpinStepAndRepaint(benchmark::State& state) {
  const int dialogId = static_cast<int>(state.range(0));
  const int spinId = static_cast<int>(state.range(1));
  std::unique_ptr<ModelDialog> dialog = maker(dialogId)();
  dialog->show();
  paint(*dialog);
  auto* spin = dialog->findChild<SpinButton*>(QString::number(spinId));
  if (!spin) {
    state.SkipWithError("no such spin");
    return;
  }
  bool up = true;
  for (auto _ : state) {
    if (up)
      emit spin->spinUp();
    else
      emit spin->spinDown();
    up = !up;
    paint(*dialog);
  }
}
BENCHMARK(BM_SpinStepAndRepaint)
    ->Args({101, 161})
    ->Args({113, 154})
    ->Args({140, 225})
    ->Args({102, 1007})
    ->Args({111, 154})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return px::bench::runWindowBenchmarks(argc, argv); }
