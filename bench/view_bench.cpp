// The main view at work, drawing included, with the largest personal food file
// (64,893 lines, every identifier up to 65535 taken): one editing action (add a
// food, change an amount) with the redraw of the columns and bars it changed, a
// global search over the built-in and personal foods with the list filled and
// painted, the personal food list filled and painted, and a generated menu with
// the redraws of every added food.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>

#include "domain/core/food.h"
#include "models/food_browser.h"
#include "domain/core/messenger.h"
#include "domain/core/personal_food_db.h"
#include "domain/core/settings_store.h"
#include "domain/core/zan_doc.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/main_frame.h"
#include "widgets/shell/path_chooser.h"
#include "widgets/view/zan_view.h"

namespace {

using namespace px;

constexpr int kPersonalLines = 65536 - kBuiltInFoodCount;

class QuietMessenger : public Messenger {
 public:
  Answer show(std::string_view, MessageIcon, AnswerSet) override { return Answer::kOk; }
};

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
    const std::string foods = dir_.filePath("userfood.txt").toStdString();
    {
      std::ofstream out(foods, std::ios::binary);
      for (int k = 0; k < kPersonalLines; ++k) {
        out << "\"Home dish " << k << (k % 10 == 0 ? ", with milk" : "") << "\"," << 100 + k % 300;
        for (int i = 1; i <= 27; ++i) out << ',' << (k * 31 + i * 17) % 900;
        out << ',' << 1 + k % 6 << "\n";
      }
    }
    personal_ = PersonalFoodDatabase::open(foods);
    setPersonalFoodDatabase(personal_.get());
    settings_ = std::make_unique<SettingsStore>(dir_.filePath("palatix.ini").toStdString());
    settings_->writeInt("Caloric Need", "Age", 40);
    settings_->writeInt("Caloric Need", "Ideal Weight", 180);
    settings_->writeInt("Caloric Need", "Activity", 5);
    settings_->writeText("NIP", "F1", "1");
    settings_->writeInt("CalExp", "Current Weight", 180);
    settings_->writeInt("Options", "Zorbel calories", 1800);
    frame_ = std::make_unique<CMainFrame>(ShellServices{settings_.get(), &messenger_, &dialogs_, &paths_});
    frame_->resize(1100, 760);
    frame_->show();
    frame_->newDocument();
    view_ = frame_->activeView();
    while (!view_->isStarted()) QApplication::processEvents();
  }
  ~Desk() { setPersonalFoodDatabase(nullptr); }

  CMainFrame& frame() { return *frame_; }
  CZanView& view() { return *view_; }
  template <typename T>
  T* control(const char* number) {
    return view_->findChild<T*>(QString::fromLatin1(number));
  }

 private:
  QTemporaryDir dir_;
  QuietMessenger messenger_;
  NoPaths paths_;
  DialogRegistry dialogs_;
  std::unique_ptr<PersonalFoodDatabase> personal_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<CMainFrame> frame_;
  CZanView* view_ = nullptr;
};

Desk& desk() {
  static Desk instance;
  return instance;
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

void BM_GlobalSearchWithList(benchmark::State& state) {
  Desk& d = desk();
  d.frame().runCommand(cmd::kSearchFoodByName);
  auto* field = d.control<QLineEdit>("60");
  auto* search = d.control<QToolButton>("118");
  // "milk" finds built-in foods and every tenth personal food; "!milk" lists
  // nearly everything, so both ends of the list's size are measured.
  field->setText(state.range(0) == 0 ? QStringLiteral("milk") : QStringLiteral("!milk"));
  int items = 0;
  for (auto _ : state) {
    search->click();
    QApplication::processEvents();  // the list lays out and paints its items
    items = d.control<QListWidget>("5")->count();
  }
  state.counters["items"] = items;
  d.frame().runCommand(cmd::kShowFoodGroups);
}
BENCHMARK(BM_GlobalSearchWithList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GlobalSearchModelOnly(benchmark::State& state) {
  desk();
  FoodBrowser browser(nullptr);
  for (auto _ : state) {
    browser.globalSearch("milk");
    benchmark::DoNotOptimize(browser.items().size());
  }
  state.counters["items"] = static_cast<double>(browser.items().size());
}
BENCHMARK(BM_GlobalSearchModelOnly)->Unit(benchmark::kMillisecond);

void BM_PersonalFoodListWithList(benchmark::State& state) {
  Desk& d = desk();
  int items = 0;
  for (auto _ : state) {
    d.frame().runCommand(cmd::kPersonalFoodDatabase);
    QApplication::processEvents();  // the list lays out and paints its items
    items = d.control<QListWidget>("5")->count();
  }
  state.counters["items"] = items;
  d.frame().runCommand(cmd::kShowFoodGroups);
}
BENCHMARK(BM_PersonalFoodListWithList)->Unit(benchmark::kMillisecond);

void BM_PersonalFoodListModelOnly(benchmark::State& state) {
  desk();
  FoodBrowser browser(nullptr);
  for (auto _ : state) {
    browser.listPersonalFoods();
    benchmark::DoNotOptimize(browser.items().size());
  }
  state.counters["items"] = static_cast<double>(browser.items().size());
}
BENCHMARK(BM_PersonalFoodListModelOnly)->Unit(benchmark::kMillisecond);

void BM_SortPersonalListModelOnly(benchmark::State& state) {
  desk();
  FoodBrowser browser(nullptr);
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
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
