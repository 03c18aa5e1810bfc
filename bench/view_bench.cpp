// The main view at work, drawing included, with the largest personal food file
// (64,893 lines, every identifier up to 65535 taken): one editing action (add a
// food, change an amount) with the redraw of the columns and bars it changed, a
// global search over the built-in and personal foods, the personal food list, and
// scrolling that list from end to end, and a generated menu with the redraws of
// every added food. A list is timed until the event loop is idle: its items are all
// laid out (in batches, after the first paint) and painted; the first paint is
// reported beside it. Each figure stands beside its target.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bench_support.h"
#include "domain/foods/food.h"
#include "models/food_browser.h"
#include "domain/base/messenger.h"
#include "domain/foods/food_library.h"
#include "domain/foods/personal_food_db.h"
#include "domain/foods/personal_food_sidecar.h"
#include "domain/files/settings_store.h"
#include "domain/base/calendar_date.h"
#include "domain/day/document_file.h"
#include "domain/day/zan_doc.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/main_frame.h"
#include "widgets/shell/path_chooser.h"
#include "widgets/view/zan_view.h"
#include "models/workbench.h"

namespace {

using namespace px;

constexpr int kPersonalLines = 65536 - kBuiltInFoodCount;

class NoPaths : public PathChooser {
 public:
  std::optional<std::string> openPath(QWidget*) override { return std::nullopt; }
  std::optional<std::string> savePath(QWidget*, const std::string&) override { return std::nullopt; }
};

// A main window with one started document view, a stored profile and a
// personal food file of kPersonalLines foods.
class Desk {
 public:
  Desk() {
    const std::string foods = dir_.file("userfood.txt");
    {
      // Names of two to six words and a number; "Curry" is in about 19,000 of them,
      // ", with milk" ends every tenth.
      static const char* const words[] = {"Soup", "Bread", "Salad", "Stew",  "Rice", "Pie",
                                          "Cake", "Bean",  "Tofu",  "Curry", "Wrap", "Bowl"};
      std::uint32_t seed = 5;
      const auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
      };
      std::ofstream out(foods, std::ios::binary);
      for (int k = 0; k < kPersonalLines; ++k) {
        out << '"';
        for (std::uint32_t w = 0, n = 2 + next(5); w < n; ++w) out << words[next(12)] << ' ';
        out << k << (k % 10 == 0 ? ", with milk" : "") << "\"," << 100 + k % 300;
        for (int i = 1; i <= 27; ++i) out << ',' << (k * 31 + i * 17) % 900;
        out << ',' << 1 + k % 6 << "\n";
      }
    }
    foodsPath_ = foods;
    workbench_ = std::make_unique<Workbench>(dir_.file("palatix.ini"), foods);
    settings_ = &workbench_->settings();
    px::bench::require(settings_->writeInt("Caloric Need", "Age", 40).ok(), "settings");
    px::bench::require(settings_->writeInt("Caloric Need", "Ideal Weight", 180).ok(), "settings");
    px::bench::require(settings_->writeInt("Caloric Need", "Activity", 5).ok(), "settings");
    px::bench::require(settings_->writeText("NIP", "F1", "1").ok(), "settings");
    px::bench::require(settings_->writeInt("CalExp", "Current Weight", 180).ok(), "settings");
    px::bench::require(settings_->writeInt("Options", "Zorbel calories", 1800).ok(), "settings");
    frame_ = std::make_unique<CMainFrame>(ShellServices{workbench_.get(), &messenger_, &dialogs_, &paths_});
    frame_->resize(1100, 760);
    frame_->show();
    frame_->newDocument();
    view_ = frame_->activeView();
    while (!view_->isStarted()) QApplication::processEvents();
  }
  CMainFrame& frame() { return *frame_; }
  PersonalFoodStore& personalFoods() { return workbench_->personalFoods(); }
  // Makes the personal food file look changed, so that the next listing reads it again.
  void touchFoodFile() {
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec += ++touches_;
    times[1] = times[0];
    ::utimensat(AT_FDCWD, foodsPath_.c_str(), times, 0);
  }
  CZanView& view() { return *view_; }
  template <typename T>
  T* control(const char* number) {
    return view_->findChild<T*>(QString::fromLatin1(number));
  }

 private:
  px::bench::ScratchFolder dir_;
  std::string foodsPath_;
  int touches_ = 0;
  px::bench::QuietMessenger messenger_;
  NoPaths paths_;
  DialogRegistry dialogs_;
  std::unique_ptr<Workbench> workbench_;
  SettingsStore* settings_ = nullptr;
  std::unique_ptr<CMainFrame> frame_;
  CZanView* view_ = nullptr;
};

// Made by the first benchmark that needs it and closed by main() while the
// application still runs (its windows cannot outlive the application).
std::unique_ptr<Desk>& deskSlot() {
  static std::unique_ptr<Desk> desk;
  return desk;
}

Desk& desk() {
  if (!deskSlot()) deskSlot() = std::make_unique<Desk>();
  return *deskSlot();
}

void BM_AddFoodWithRedraw(benchmark::State& state) {
  Desk& d = desk();
  d.frame().runCommand(cmd::kShowFoodGroups);
  auto* foods = d.control<QListWidget>("5");
  auto* eat = d.control<QPushButton>("56");
  auto* del = d.control<QPushButton>("57");
  auto* meal = d.control<QListWidget>("4");
  for (auto _ : state) {
    foods->setCurrentRow(0);
    eat->click();  // the entry, the totals and the redraw of the columns and bars
    state.PauseTiming();
    meal->setCurrentRow(meal->count() - 1);
    del->click();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddFoodWithRedraw)->Unit(benchmark::kMillisecond);

void BM_ChangeAmountWithRedraw(benchmark::State& state) {
  Desk& d = desk();
  d.frame().runCommand(cmd::kShowFoodGroups);
  d.control<QListWidget>("5")->setCurrentRow(0);
  d.control<QPushButton>("56")->click();
  auto* amount = d.control<QLineEdit>("110");
  auto* ok = d.control<QPushButton>("58");
  bool half = false;
  for (auto _ : state) {
    amount->setText(half ? QStringLiteral("122") : QStringLiteral("244"));
    half = !half;
    ok->click();
  }
  d.frame().runCommand(cmd::kEditClear);
}
BENCHMARK(BM_ChangeAmountWithRedraw)->Unit(benchmark::kMillisecond);

// A personal food that came from the food library: the first line of the file,
// given the nine household measures of raw carrots in "userfood.measures". Arg 0:
// adding it (its meal-list row shows grams and its measure); 1: its amount typed
// as a measure and as a volume ("2 cups", "250 ml") and applied. Each with the
// redraw of the columns and bars, until the event loop is idle.
void BM_PersonalFoodWithMeasures(benchmark::State& state) {
  Desk& d = desk();
  const PersonalFoodDatabase& db = *d.personalFoods().database();
  {
    PersonalFoodFilesLock lock(d.personalFoods().path());
    px::bench::require(lock.acquire() == FileError::kNone, "lock");
    const std::vector<FoodMeasure> measures = libraryFoodMeasures(*libraryFoodByNdb(11124));
    px::bench::require(
        writePersonalFoodSidecarEntry(lock, personalFoodSidecarPath(d.personalFoods().path(), kMeasuresFileName),
                                      kMeasuresHeader, 643, *db.lineText(643), measureFields(measures))
            .ok(),
        "measures");
  }
  px::bench::require(db.measures(643).size() == 9, "measures read");
  d.frame().runCommand(cmd::kPersonalFoodDatabase);
  px::bench::runToIdle();
  auto* foods = d.control<QListWidget>("5");
  auto* eat = d.control<QPushButton>("56");
  auto* del = d.control<QPushButton>("57");
  auto* meal = d.control<QListWidget>("4");
  auto* amount = d.control<QLineEdit>("110");
  auto* ok = d.control<QPushButton>("58");
  if (state.range(0) == 1) {
    foods->setCurrentRow(0);
    eat->click();
    px::bench::runToIdle();
  }
  bool cups = false;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      foods->setCurrentRow(0);
      eat->click();
      px::bench::runToIdle();
      state.PauseTiming();
      meal->setCurrentRow(meal->count() - 1);
      del->click();
      px::bench::runToIdle();
      state.ResumeTiming();
    } else {
      amount->setText(cups ? QStringLiteral("2 cups") : QStringLiteral("250 ml"));
      cups = !cups;
      ok->click();
      px::bench::runToIdle();
    }
  }
  const std::uint16_t grams = d.view().document().meal(0).count() ? d.view().document().meal(0).entry(0).amount() : 0;
  if (state.range(0) == 1 && grams != 256 && grams != 135) state.SkipWithError("the typed amount was not applied");
  state.counters["target_ms"] = 16;
  d.frame().runCommand(cmd::kEditClear);
  d.frame().runCommand(cmd::kShowFoodGroups);
}
BENCHMARK(BM_PersonalFoodWithMeasures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The time from a start until the first paint of a widget after it.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* widget) { widget->installEventFilter(this); }
  void start() {
    clock_.start();
    ms_ = -1;
  }
  double ms() const { return ms_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && ms_ < 0 && clock_.isValid()) ms_ = clock_.nsecsElapsed() / 1e6;
    return QObject::eventFilter(watched, event);
  }

 private:
  QElapsedTimer clock_;
  double ms_ = -1;
};

// Whether every item of the list has its place (the layout batches are done).
bool laidOut(QListWidget* list) {
  return list->count() == 0 || list->visualItemRect(list->item(list->count() - 1)).height() > 0;
}

// Times `command` until the program is idle; the list's first paint and its items
// go into the counters.
template <typename Command>
void timeListToIdle(benchmark::State& state, QListWidget* list, FirstPaint& paint, Command&& command) {
  state.ResumeTiming();
  paint.start();
  command();
  px::bench::runToIdle();
  state.PauseTiming();
  if (!laidOut(list)) state.SkipWithError("the list was not laid out when the program went idle");
  // Added up here, shown as the mean over the iterations.
  benchmark::Counter& first = state.counters["first_paint_ms"];
  first.flags = benchmark::Counter::kAvgIterations;
  first.value += paint.ms();
}

void BM_GlobalSearchWithList(benchmark::State& state) {
  Desk& d = desk();
  d.frame().runCommand(cmd::kSearchFoodByName);
  auto* field = d.control<QLineEdit>("60");
  auto* search = d.control<QToolButton>("118");
  auto* list = d.control<QListWidget>("5");
  FirstPaint paint(list->viewport());
  // "Curry" finds about 19,000 personal foods; "!milk" lists nearly everything, so
  // both ends of the list's size are measured.
  field->setText(state.range(0) == 0 ? QStringLiteral("Curry") : QStringLiteral("!milk"));
  for (auto _ : state) {
    state.PauseTiming();
    d.frame().runCommand(cmd::kShowFoodGroups);
    d.frame().runCommand(cmd::kSearchFoodByName);
    field->setText(state.range(0) == 0 ? QStringLiteral("Curry") : QStringLiteral("!milk"));
    px::bench::runToIdle();
    timeListToIdle(state, list, paint, [search] { search->click(); });
    state.ResumeTiming();
  }
  state.counters["items"] = list->count();
  state.counters["target_ms"] = 100;
  d.frame().runCommand(cmd::kShowFoodGroups);
}
BENCHMARK(BM_GlobalSearchWithList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GlobalSearchModelOnly(benchmark::State& state) {
  FoodBrowser browser(desk().personalFoods(), nullptr);
  for (auto _ : state) {
    browser.globalSearch("milk");
    benchmark::DoNotOptimize(browser.items().size());
  }
  state.counters["items"] = static_cast<double>(browser.items().size());
}
BENCHMARK(BM_GlobalSearchModelOnly)->Unit(benchmark::kMillisecond);

// "Recent" (arg 0) and "Frequent" (arg 1) of the group selector over a working
// folder of 365 dated days of 15 entries each, from the choice until idle.
void BM_EatenFoodsWithList(benchmark::State& state) {
  Desk& d = desk();
  static px::bench::ScratchFolder days;
  static const bool written = [] {
    const CalendarDate today = CalendarDate::today();
    for (int k = 0; k < 365; ++k) {
      CDay day;
      for (int e = 0; e < 15; ++e) day.meal(e % kMealCount).add(static_cast<FoodId>((k * 7 + e * 13) % 643), 100);
      const std::string name = datedDayFileName(today.plusDays(-k));
      if (!saveDayFile(days.file(name), day).ok()) return false;
    }
    return true;
  }();
  px::bench::require(written, "dated days");
  const QString before = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(days.path().string()));
  auto* groups = d.control<QComboBox>("3");
  auto* list = d.control<QListWidget>("5");
  FirstPaint paint(list->viewport());
  const int entry = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    groups->setCurrentIndex(kEatenListCount);
    emit groups->activated(kEatenListCount);
    px::bench::runToIdle();
    timeListToIdle(state, list, paint, [groups, entry] {
      groups->setCurrentIndex(entry);
      emit groups->activated(entry);
    });
    state.ResumeTiming();
  }
  state.counters["items"] = list->count();
  state.counters["target_ms"] = 50;
  QDir::setCurrent(before);
}
BENCHMARK(BM_EatenFoodsWithList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg 0: the file as last read; 1: the file changed since, so it is read again.
void BM_PersonalFoodListWithList(benchmark::State& state) {
  Desk& d = desk();
  auto* list = d.control<QListWidget>("5");
  FirstPaint paint(list->viewport());
  for (auto _ : state) {
    state.PauseTiming();
    d.frame().runCommand(cmd::kShowFoodGroups);
    if (state.range(0) == 1) d.touchFoodFile();
    px::bench::runToIdle();
    timeListToIdle(state, list, paint, [&d] { d.frame().runCommand(cmd::kPersonalFoodDatabase); });
    state.ResumeTiming();
  }
  state.counters["items"] = list->count();
  state.counters["target_ms"] = 150;
  state.counters["target_first_paint_ms"] = 60;
  d.frame().runCommand(cmd::kShowFoodGroups);
}
BENCHMARK(BM_PersonalFoodListWithList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The personal food list scrolled to its end and back, and dragged through in ten
// jumps: each step until idle, the slowest of them against its target.
void BM_ScrollPersonalList(benchmark::State& state) {
  Desk& d = desk();
  d.frame().runCommand(cmd::kPersonalFoodDatabase);
  px::bench::runToIdle();
  auto* list = d.control<QListWidget>("5");
  QScrollBar* bar = list->verticalScrollBar();
  double slowest = 0;
  QElapsedTimer clock;
  const auto step = [&](auto&& move) {
    clock.start();
    move();
    px::bench::runToIdle();
    slowest = std::max(slowest, clock.nsecsElapsed() / 1e6);
  };
  for (auto _ : state) {
    step([list] { list->scrollToBottom(); });
    step([list] { list->scrollToTop(); });
    for (int k = 1; k <= 10; ++k) step([bar, k] { bar->setValue(bar->maximum() * k / 10); });
    step([list] { list->scrollToTop(); });
  }
  if (!laidOut(list)) state.SkipWithError("the list was not laid out");
  state.counters["items"] = list->count();
  state.counters["slowest_step_ms"] = slowest;
  state.counters["target_step_ms"] = 16;
  d.frame().runCommand(cmd::kShowFoodGroups);
}
BENCHMARK(BM_ScrollPersonalList)->Unit(benchmark::kMillisecond);

void BM_PersonalFoodListModelOnly(benchmark::State& state) {
  FoodBrowser browser(desk().personalFoods(), nullptr);
  for (auto _ : state) {
    browser.listPersonalFoods();
    benchmark::DoNotOptimize(browser.items().size());
  }
  state.counters["items"] = static_cast<double>(browser.items().size());
}
BENCHMARK(BM_PersonalFoodListModelOnly)->Unit(benchmark::kMillisecond);

void BM_SortPersonalListModelOnly(benchmark::State& state) {
  FoodBrowser browser(desk().personalFoods(), nullptr);
  browser.listPersonalFoods();
  bool ascending = false;
  for (auto _ : state) {
    browser.openSortMenu(ascending ? SortDirection::kAscending : SortDirection::kDescending);
    ascending = !ascending;
    browser.sortBy(1);  // Energy
    benchmark::DoNotOptimize(browser.items().size());
  }
  state.counters["items"] = static_cast<double>(browser.items().size());
}
BENCHMARK(BM_SortPersonalListModelOnly)->Unit(benchmark::kMillisecond);

void BM_MenuGenerationWithRedraws(benchmark::State& state) {
  Desk& d = desk();
  int entries = 0;
  for (auto _ : state) {
    d.frame().runCommand(cmd::kSuggestMenu);
    entries = 0;
    for (int m = 0; m < kMealCount; ++m) entries += d.view().document().meal(m).count();
  }
  state.counters["entries"] = entries;
}
BENCHMARK(BM_MenuGenerationWithRedraws)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return px::bench::runWindowBenchmarks(argc, argv, [] { deskSlot().reset(); });
}
