// The trackers with the largest files they meet in practice: 100 users with 32,767
// values each (6.5 MB). Opening a tracker dialog until the first user's graph is
// drawn (the chart rendered into a picture, as painting it on screen does),
// changing the user with the redraw, and the CSV export and import of the file
// (the import including its crash-safe write).

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <memory>

#include "domain/files/atomic_file.h"
#include "domain/base/messenger.h"
#include "domain/trackers/tracker_csv.h"
#include "domain/trackers/tracker_history.h"
#include "widgets/controls/chart_control.h"
#include "widgets/dialogs/blood_pressure_tracker_dialog.h"
#include "widgets/dialogs/single_value_tracker_dialog.h"

namespace {

using namespace px;

constexpr int kUsers = 100;
constexpr int kValues = 32767;

// A folder, made current, with "wt.dat" and "bpt.dat" of kUsers × kValues.
class Files {
 public:
  Files() {
    // Has to come before the saves below: the trackers are saved and read by bare file names,
    // which resolve against the current folder. The change holds for the whole process.
    QDir::setCurrent(QString::fromStdString(dir_.path().string()));
    CWeightTracker w;
    CTracker bp;
    for (int u = 0; u < kUsers; ++u) {
      w.addUser("User " + std::to_string(u + 1));
      bp.addUser("User " + std::to_string(u + 1));
      for (int i = 0; i < kValues; ++i) {
        // Values run from 150 to 209. As 7 and 60 share no factor, all 60 values occur before the
        // series repeats, and `u` shifts where it starts: user 0 gets 150, 157, 164, and so on.
        w.record(u).append(static_cast<std::uint16_t>(150 + (i * 7 + u) % 60));
        // Even positions hold values from 120 to 159 and odd ones from 70 to 99, so the series
        // alternates between two ranges; user 0 starts with 120, 71, 122, 73.
        bp.record(u).append(static_cast<std::uint16_t>(i % 2 == 0 ? 120 + (i + u) % 40 : 70 + (i + u) % 30));
      }
    }
    px::bench::require(w.save(std::string(trackerDescriptor(TrackerKind::kWeight).file)).ok(), "wt.dat");
    px::bench::require(bp.save(std::string(trackerDescriptor(TrackerKind::kPressure).file)).ok(), "bpt.dat");
  }

 private:
  px::bench::ScratchFolder dir_;
};

// Writes the files on the first call and keeps them until the program ends. Benchmarks call it for
// that effect, before anything that reads the files, so a run filtered to other benchmarks does
// not pay for it.
Files& files() {
  static Files f;
  return f;
}

// Handles the pending events first, so that showing and layout are done, then renders the chart at
// once through grab() instead of waiting for a paint event.
void drawChart(TrackerDialog& dlg) {
  px::bench::runToIdle();
  QPixmap picture = dlg.chart().grab();
  benchmark::DoNotOptimize(picture.width());
}

void BM_OpenWeightTrackerAndDrawFirstGraph(benchmark::State& state) {
  files();
  px::bench::QuietMessenger m;
  for (auto _ : state) {
    // Made anew and destroyed within the iteration, so both are part of the time.
    auto dlg = SingleValueTrackerDialog::weight(m);
    dlg->resize(640, 480);
    dlg->show();
    drawChart(*dlg);
  }
}
BENCHMARK(BM_OpenWeightTrackerAndDrawFirstGraph)->Unit(benchmark::kMillisecond);

void BM_OpenBloodPressureTrackerAndDrawFirstGraph(benchmark::State& state) {
  files();
  px::bench::QuietMessenger m;
  for (auto _ : state) {
    BloodPressureTrackerDialog dlg(m);
    dlg.resize(640, 480);
    dlg.show();
    drawChart(dlg);
  }
}
BENCHMARK(BM_OpenBloodPressureTrackerAndDrawFirstGraph)->Unit(benchmark::kMillisecond);

void BM_ChangeUserWithRedraw(benchmark::State& state) {
  files();
  px::bench::QuietMessenger m;
  auto dlg = SingleValueTrackerDialog::weight(m);
  dlg->resize(640, 480);
  dlg->show();
  // Draws the first graph ahead of the loop, which leaves the cost of opening out of the figure.
  drawChart(*dlg);
  auto* users = dlg->findChild<QComboBox*>(QStringLiteral("1001"));
  int next = 0;
  for (auto _ : state) {
    // Moves on before selecting, because setCurrentIndex() signals no change for the index already
    // current. After user 99 it wraps to 0.
    next = (next + 1) % kUsers;
    users->setCurrentIndex(next);
    drawChart(*dlg);
  }
}
BENCHMARK(BM_ChangeUserWithRedraw)->Unit(benchmark::kMillisecond);

void BM_ExportCsv(benchmark::State& state) {
  files();
  std::size_t size = 0;
  for (auto _ : state) {
    Bytes bytes;
    // Read and decoded again in each iteration, so the time covers the way from the file to the
    // finished text, not the formatting alone.
    px::bench::require(readWholeFile(std::string(trackerDescriptor(TrackerKind::kWeight).file), bytes).ok(),
                       "reading wt.dat");
    CWeightTracker t;
    px::bench::require(!t.decode(bytes).damaged, "decoding wt.dat");
    const std::string csv = trackerCsv(t, TrackerKind::kWeight);
    size = csv.size();
    benchmark::DoNotOptimize(csv.data());
  }
  state.counters["csv_MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

void BM_ImportCsv(benchmark::State& state) {
  files();
  CWeightTracker original;
  px::bench::require(original.load(std::string(trackerDescriptor(TrackerKind::kWeight).file)).status.ok(), "wt.dat");
  // The text is prepared once, outside the timing; the loop measures parsing it and saving the
  // result.
  const std::string csv = trackerCsv(original, TrackerKind::kWeight);
  for (auto _ : state) {
    // A fresh tracker, so that no iteration imports on top of the values of the one before.
    CWeightTracker t;
    const CsvReadResult r = readTrackerCsv(csv, TrackerKind::kWeight, t);
    // The save is tried only after a successful read. It goes to a separate name, which leaves
    // "wt.dat" as it was for the other benchmarks.
    if (!r.ok || !t.save("imported.dat").ok()) state.SkipWithError("import failed");
  }
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return px::bench::runWindowBenchmarks(argc, argv); }
