// Printing a full day: six meals of ten entries, all 28 nutrients.
// - BM_PrintPdfProcess: `palatix --print-pdf OUT FILE` as a whole process, from
//   start to exit (target: under 300 ms); reports the pages written.
// - BM_PreviewOpens: the print preview of that day, from making the dialog to
//   its first pages drawn on screen (target: under 300 ms).
// - BM_LayoutAndPdf: the layout and the PDF in memory alone, in process.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <QApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/files/settings_store.h"
#include "widgets/controls/print_output.h"
#include "widgets/view/printout_painter.h"
#include "models/workbench.h"

namespace {

// Six meals of ten entries, foods spread over the table, some with long names.
px::CDay fullDay() {
  px::CDay day;
  // The step of 53 gives the ten entries of a meal ten different foods, since 9 * 53 = 477 stays
  // below 643. The modulo keeps the identifier in range: the last entry of the last meal is 5 * 97
  // + 9 * 53 = 962, which wraps to 319.
  for (int meal = 0; meal < px::kMealCount; ++meal)
    for (int k = 0; k < 10; ++k) day.meal(meal).add(static_cast<px::FoodId>((meal * 97 + k * 53) % 643), 0);
  return day;
}

struct Scratch {
  px::bench::ScratchFolder folder;
  // Bound to the path of `folder`, so it has to stay declared after it: members are initialised in
  // the order of declaration.
  const std::filesystem::path& root = folder.path();
  Scratch() {
    std::filesystem::create_directories(root / "work");
    std::filesystem::create_directories(root / "config/palatix");
    px::bench::require(px::saveDayFile((root / "work/full.vx4").string(), fullDay()).ok(), "full.vx4");
  }
};

// Counts the page objects by searching the raw bytes of the PDF, so it relies on their
// dictionaries being stored uncompressed. The `[^s]` leaves out the page tree: "/Type /Page"
// before a line end counts, "/Type /Pages" does not. A file that cannot be opened reads as empty
// and gives 0.
int pagesOf(const std::string& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(
      std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

void BM_PrintPdfProcess(benchmark::State& state) {
  Scratch s;
  const std::string out = (s.root / "full.pdf").string();
  px::bench::timeProgramRuns(
      state,
      {PALATIX_EXE, "--workdir", (s.root / "work").string(), "--print-pdf", out, (s.root / "work/full.vx4").string()},
      {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + (s.root / "config").string(), "HOME=" + s.root.string()});
  // Counted after the timed runs, which share one output path, so this is the result of the last
  // of them.
  state.counters["pages"] = pagesOf(out);
}

void BM_PreviewOpens(benchmark::State& state) {
  Scratch s;
  const px::CDay day = fullDay();
  px::Workbench workbench((s.root / "config/palatix/palatix.ini").string(), "");
  // Built before the loop, so that preparing the printout stays out of the measured time.
  const px::PagePainter pages = px::analysisPrintout(day, "/home/me/full.vx4", workbench, 30);
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    int drawn = 0;
    {
      QPrintPreviewDialog dialog(&px::sharedPrinter());
      // Connected before show(), so that the first request to paint is not missed. `drawn` lives
      // outside the block and therefore outlasts the dialog whose handler writes to it.
      QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* printer) {
        QPainter painter(printer);
        pages(painter, *printer);
        ++drawn;
      });
      dialog.resize(900, 700);
      dialog.show();
      if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the preview was not shown");
        break;
      }
      px::bench::runToIdle();
    }
    // Read after the block has closed, so the figure includes destroying the dialog.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A window can be exposed without any page having been painted; its time would look good and
    // mean nothing.
    if (drawn == 0) {
      state.SkipWithError("the preview drew no pages");
      break;
    }
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  state.counters["slowest_ms"] = slowest * 1000.0;
}

void BM_LayoutAndPdf(benchmark::State& state) {
  Scratch s;
  const px::CDay day = fullDay();
  px::Workbench workbench((s.root / "config/palatix/palatix.ini").string(), "");
  const px::PagePainter pages = px::analysisPrintout(day, "/home/me/full.vx4", workbench, 30);
  const QString out = QString::fromStdString((s.root / "inproc.pdf").string());
  for (auto _ : state) benchmark::DoNotOptimize(px::writePdf(out, pages, px::defaultPdfLayout()));
  state.counters["pages"] = pagesOf(out.toStdString());
}

}  // namespace

BENCHMARK(BM_PrintPdfProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
// With manual time the library takes the value given to SetIterationTime(), so an iteration that
// completes has to set it.
BENCHMARK(BM_PreviewOpens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LayoutAndPdf)->Unit(benchmark::kMillisecond);

// BENCHMARK_MAIN() would not create the QApplication that the preview dialog needs.
int main(int argc, char** argv) { return px::bench::runWindowBenchmarks(argc, argv); }
