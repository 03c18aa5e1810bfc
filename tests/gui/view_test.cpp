// The main view inside the main frame: adding a food and changing its amount as
// the tables show it, the meal clipboard, saving and reopening, the dialogs the
// first window forces, the food browser's group order, searches and sorts, find
// highest, quick amounts, the screen colour, the layout after a resize, the
// graphs and a generated menu.

#include <fstream>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "widgets/controls/chart_control.h"
#include "domain/analysis/analysis_state.h"
#include "domain/day/day_csv.h"
#include "domain/day/document_file.h"
#include "models/meal_editor.h"
#include "models/readable_strings.h"
#include "resources/string_table.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "domain/day/zan_doc.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/main_frame.h"
#include "frame_fixture.h"
#include "shell_fakes.h"
#include "widgets/controls/caloric_analysis_dialog.h"
#include "widgets/view/mouse_option_dialog.h"
#include "widgets/view/nutrient_graph_dialog.h"
#include "widgets/shell/program_parts.h"
#include "widgets/view/food_list_delegate.h"
#include "widgets/view/zan_view.h"
#include "widgets/dialogs/food_library_dialog.h"
#include "models/workbench.h"
#include "domain/foods/food_library.h"

using namespace px;

namespace {

// The parts of a widget painted since it was installed.
class PaintRecorder : public QObject {
 public:
  QRegion painted;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class ViewTest : public QObject, MainFrameFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void addingMilkShowsItsEnergyInFoodMealAndDay();
  void everyWindowFollowsAProfileChange();
  void typedAmountIsAppliedWithEnter();
  void typedMeasuresAndVolumesOfALibraryFood();
  void aFoodEatenInTheLibraryIsDrawnInTheTables();
  void cutAndPasteMoveAMeal();
  void savedDayReopensByteForByte();
  void firstWindowForcesTheProfileDialogs();
  void groupOrderSearchesAndSorts();
  void findHighestVisitsEqualEntriesInTurn();
  void quickAmountFromTheMouse();
  void screenColorIsStoredAndPainted();
  void resizingLaysOutInTheSameProportions();
  void tabMovesThroughTheControls();
  void buttonMnemonicsWinOverTheMenuBar();
  void caloricAnalysisOfTheDay();
  void nutrientGraphOfTheMeals();
  void generatedMenuFillsTheDay();
  void mouseOptionDialogStoresBothButtons();
  void undoAndRedoFromTheMenuAndTheKeys();
  void dayIsExportedAsCsv();
  void aMealOrADayIsRepeatedFromAnotherDay();
  void aMealIsKeptAsATemplateAndInserted();
  void f6MovesBetweenThePanes();

 private:
  // A profile, an intake preference and a weight, so no dialog is forced.
  void storeProfile();
  // A new document's view, started.
  CZanView* newView();
  template <typename T>
  T* control(CZanView* view, const char* number) {
    T* w = view->findChild<T*>(QString::fromLatin1(number));
    if (!w) qFatal("no control %s", number);
    return w;
  }
  // Selects food list row `row` as a click would, then presses "I Eat".
  void eat(CZanView* view, int row);
  void chooseMeal(CZanView* view, int meal);
};

void ViewTest::init() {
  QVERIFY(openFolder());
  openFrame();
}

void ViewTest::cleanup() { closeAll(); }

void ViewTest::storeProfile() { storeReturningUser(*settings_); }

CZanView* ViewTest::newView() {
  if (!frame_->newDocument()) return nullptr;
  CZanView* view = frame_->activeView();
  if (!QTest::qWaitFor([view] { return view->isStarted(); })) return nullptr;
  return view;
}

void ViewTest::eat(CZanView* view, int row) {
  auto* list = control<QListWidget>(view, "5");
  list->setCurrentRow(row);
  QTest::mouseClick(control<QPushButton>(view, "56"), Qt::LeftButton);
}

void ViewTest::chooseMeal(CZanView* view, int meal) {
  auto* selector = control<QComboBox>(view, "2");
  selector->setCurrentIndex(meal);
  emit selector->activated(meal);
}

void ViewTest::addingMilkShowsItsEnergyInFoodMealAndDay() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  QVERIFY(messenger_.shown.empty());
  auto* foods = control<QListWidget>(view, "5");
  QCOMPARE(foods->count(), 19);
  QCOMPARE(foods->item(0)->text(), QStringLiteral("0;Milk [1 cup]"));
  QVERIFY(!frame_->isCommandEnabled(cmd::kFindHighest));
  QVERIFY(!frame_->isCommandEnabled(cmd::kEditCopy));

  // Nothing eaten: zeros, "0%" bars, no text in the alcohol bar, an empty food column.
  AnalysisContent c = view->analysisContent();
  QCOMPARE(c.values[1][kEnergy], std::string("0"));
  QCOMPARE(c.percentText[kEnergy], std::string("0%"));
  QCOMPARE(c.percentText[kAlcohol], std::string());
  QCOMPARE(c.values[0][kEnergy], std::string());

  eat(view, 0);
  c = view->analysisContent();
  // A cup of milk has 149.816 Calories.
  QCOMPARE(c.values[0][kEnergy], std::string("150"));
  QCOMPARE(c.values[1][kEnergy], std::string("150"));
  QCOMPARE(c.values[2][kEnergy], std::string("150"));
  QCOMPARE(c.values[0][kWeight], std::string("1 unit "));
  QCOMPARE(control<QLineEdit>(view, "110")->text(), QStringLiteral("244g"));
  QCOMPARE(control<QListWidget>(view, "4")->count(), 1);
  QCOMPARE(control<QListWidget>(view, "4")->currentRow(), 0);
  QVERIFY(view->document().isModified());
  QCOMPARE(view->document().meal(0).entry(0), CFood(0, 244));
  // Milk gets 50 % of its Calories from fat: the warning picture and the chart button.
  auto* fat = control<QToolButton>(view, "112");
  QVERIFY(fat->isVisible());
  QCOMPARE(fat->property("warning").toBool(), true);
  QVERIFY(control<QToolButton>(view, "113")->isVisible());
  // The requirement bar of Energy: the day's 149.816 Calories against the requirement.
  const std::int32_t need = workbench_->analysis().requirements()[kEnergy];
  QVERIFY(need > 0);
  QCOMPARE(c.percent[kEnergy], std::int64_t{14981600} * 100 / (std::int64_t{need} * 100000));
  QVERIFY(frame_->isCommandEnabled(cmd::kFindHighest));
  QVERIFY(frame_->isCommandEnabled(cmd::kEditCopy));
  QVERIFY(!frame_->isCommandEnabled(cmd::kEditPaste));
  QCOMPARE(frame_->dayCalories(), 150);
}

namespace {

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

}  // namespace

// A profile confirmed from one window redraws the others at once, with the new
// percentages, and the status bar tells the active window's day.
void ViewTest::everyWindowFollowsAProfileChange() {
  storeProfile();
  CZanView* first = newView();
  QVERIFY(first);
  eat(first, 0);  // a cup of milk, 149 Calories
  CZanView* second = newView();
  QVERIFY(second && second != first);
  frame_->runCommand(cmd::kWindowTile);
  QCOMPARE(frame_->activeView(), second);
  QCOMPARE(frame_->dayCalories(), 0);
  const std::int32_t before = workbench_->analysis().requirements()[kEnergy];
  QCOMPARE(first->analysisContent().percent[kEnergy], 149 * 100 / before);

  dialogs_->add(103, [this](QWidget*) {
    verifyStored(settings_->writeInt("Caloric Need", "Weight", 120));
    verifyStored(settings_->writeInt("Caloric Need", "Ideal Weight", 120));
    verifyStored(settings_->writeInt("Caloric Need", "Activity", 2));
    workbench_->analysis().raiseRequirementsChanged();
    return true;
  });
  PaintCounter paints;
  QTest::qWait(50);
  first->installEventFilter(&paints);
  frame_->runCommand(cmd::kCaloricNeed);
  const std::int32_t need = workbench_->analysis().requirements()[kEnergy];
  QVERIFY(need < before);
  QTRY_VERIFY(paints.count > 0);
  QCOMPARE(first->analysisContent().percent[kEnergy], 149 * 100 / need);
  first->removeEventFilter(&paints);
}

// A food added from the library keeps its USDA measures: its amount is typed in
// any of them, or as a volume through its cup, and the meal list shows grams and
// the measure; a volume for a food without one is refused naming its measures.
void ViewTest::typedMeasuresAndVolumesOfALibraryFood() {
  storeProfile();
  frame_.reset();
  workbench_ = std::make_unique<Workbench>(file("palatix.ini").toStdString(), file("userfood.txt").toStdString());
  settings_ = &workbench_->settings();
  for (const auto& [ndb, measure] : {std::pair{11124u, 1}, {1256u, 0}}) {
    const LibraryFoodResult made = personalFoodFromLibrary(*libraryFoodByNdb(ndb), {measure, 0});
    QVERIFY(made.ok());
    QVERIFY(workbench_->personalFoods().append(made->food, made->measures).ok());
  }
  frame_ = std::make_unique<CMainFrame>(ShellServices{workbench_.get(), &messenger_, dialogs_.get(), &paths_});
  frame_->resize(1100, 760);
  frame_->show();
  CZanView* view = newView();
  QVERIFY(view);
  frame_->runCommand(cmd::kPersonalFoodDatabase);
  auto* foods = control<QListWidget>(view, "5");
  QCOMPARE(foods->item(0)->text(), QStringLiteral("643;Carrots, raw [1 cup grated]"));
  eat(view, 0);
  auto* meals = control<QListWidget>(view, "4");
  QCOMPARE(meals->item(0)->data(FoodListDelegate::kAmountRole).toString(), QStringLiteral("110 g \u00B7 1.0 cup"));

  auto* amount = control<QLineEdit>(view, "110");
  const struct {
    const char* typed;
    std::uint16_t grams;
    const char* shown;
  } cases[] = {{"2 cups", 220, "220 g \u00B7 2.0 cups"},
               {"1 large", 72, "72 g \u00B7 0.7 cups"},
               {"250 ml", 116, "116 g \u00B7 1.1 cups"},
               {"3 strips", 21, "21 g \u00B7 0.2 cups"}};
  for (const auto& c : cases) {
    amount->clear();
    QTest::keyClicks(amount, QString::fromUtf8(c.typed));
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(view->document().meal(0).entry(0).amount(), c.grams);
    QCOMPARE(meals->item(0)->data(FoodListDelegate::kAmountRole).toString(), QString::fromUtf8(c.shown));
  }
  QVERIFY(messenger_.shown.empty());

  // Greek yogurt has no measure by volume: the field keeps the text and says why.
  eat(view, 1);
  QCOMPARE(meals->item(1)->data(FoodListDelegate::kAmountRole).toString(),
           QStringLiteral("170 g \u00B7 1.0 container"));
  amount->clear();
  QTest::keyClicks(amount, QStringLiteral("100 ml"));
  QTest::keyClick(amount, Qt::Key_Return);
  QCOMPARE(view->document().meal(0).entry(1).amount(), std::uint16_t{170});
  QCOMPARE(messenger_.shown.size(), std::size_t{1});
  const std::string& refusal = messenger_.shown.back().text;
  QVERIFY2(refusal.rfind("\"100 ml\" is a volume, and this food has no measure by volume", 0) == 0, refusal.c_str());
  QVERIFY2(refusal.find("This food's measures: 1 container (170 g).") != std::string::npos, refusal.c_str());
  amount->clear();
  QTest::keyClicks(amount, QStringLiteral("2 containers"));
  QTest::keyClick(amount, Qt::Key_Return);
  QCOMPARE(view->document().meal(0).entry(1).amount(), std::uint16_t{340});
}

void ViewTest::typedAmountIsAppliedWithEnter() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  eat(view, 0);
  auto* amount = control<QLineEdit>(view, "110");
  amount->clear();
  QTest::keyClicks(amount, "50");
  QTest::keyClick(amount, Qt::Key_Return);
  QCOMPARE(amount->text(), QStringLiteral("50g"));
  AnalysisContent c = view->analysisContent();
  QCOMPARE(c.values[0][kWeight], std::string("0.2 u."));
  QCOMPARE(c.values[2][kEnergy], std::string("31"));  // 30.7
  QCOMPARE(view->document().meal(0).entry(0).amount(), std::uint16_t{50});

  // The meal list shows the amount beside the name.
  auto* meals = control<QListWidget>(view, "4");
  QCOMPARE(meals->item(0)->data(FoodListDelegate::kAmountRole).toString(), QStringLiteral("50 g \u00B7 0.2 cups"));
  QCOMPARE(meals->item(0)->text(), QStringLiteral("0;Milk [1 cup]"));

  // Portions of the food's own word read as typed.
  amount->setText(QStringLiteral("1,5 cups"));
  QTest::mouseClick(control<QPushButton>(view, "58"), Qt::LeftButton);
  QCOMPARE(view->document().meal(0).entry(0).amount(), std::uint16_t{366});
  QCOMPARE(amount->text(), QStringLiteral("366g"));
  QCOMPARE(meals->item(0)->data(FoodListDelegate::kAmountRole).toString(), QStringLiteral("366 g \u00B7 1.5 cups"));

  // However narrow the list, the amount is whole (or its grams); where the name has
  // too little room beside it, the amount moves below the name, which keeps the
  // whole width.
  const QFontMetrics fm(meals->font());
  const QString full = QStringLiteral("366 g \u00B7 1.5 cups");
  for (int width : {1000, 300, 150, 100, 60, 10}) {
    const auto l = FoodListDelegate::amountLayout(fm, full, width);
    QVERIFY2(l.amount == full || l.amount == QStringLiteral("366 g"), qPrintable(QString::number(width)));
    QVERIFY(l.nameWidth >= 0 && l.nameWidth <= width);
    if (width >= 300) QVERIFY(!l.amountBelow);
    if (width <= 100) QVERIFY(l.amountBelow);
    if (l.amountBelow) QCOMPARE(l.nameWidth, width);
  }
  // A long name beside its amount in a narrow list is not wrapped a word a line: the
  // amount moves below it when that takes fewer lines.
  {
    const QString kept = meals->item(0)->text();
    meals->item(0)->setText(QStringLiteral("0;Coffee, instant, with chicory, prepared [6 fl oz]"));
    QStyleOptionViewItem option;
    option.initFrom(meals);
    option.rect = QRect(0, 0, 200, fm.height());
    const int height = meals->itemDelegate()->sizeHint(option, meals->model()->index(0, 0)).height();
    QVERIFY2(height < 4 * fm.lineSpacing(), qPrintable(QString::number(height)));
    meals->item(0)->setText(kept);
  }
  QCOMPARE(FoodListDelegate::amountLayout(fm, full, 10).amount, QStringLiteral("366 g"));

  // Letters only are refused with a message, and nothing changes; the text stays
  // in the field to be mended.
  amount->setText(QStringLiteral("abc"));
  QTest::mouseClick(control<QPushButton>(view, "58"), Qt::LeftButton);
  QCOMPARE(view->document().meal(0).entry(0).amount(), std::uint16_t{366});
  QCOMPARE(messenger_.shown.size(), std::size_t{1});
  QVERIFY(messenger_.shown.back().text.rfind("\"abc\" is not an amount.", 0) == 0);
  QCOMPARE(amount->text(), QStringLiteral("abc"));
  QCOMPARE(QApplication::focusWidget(), amount);

  // "Amt. OK" without a selected entry does nothing.
  chooseMeal(view, 0);  // lists the meal again, nothing selected
  QVERIFY(!control<QToolButton>(view, "112")->isVisible());
  QCOMPARE(view->analysisContent().values[0][kEnergy], std::string());
  amount->setText(QStringLiteral("75"));
  QTest::mouseClick(control<QPushButton>(view, "58"), Qt::LeftButton);
  QCOMPARE(view->document().meal(0).entry(0).amount(), std::uint16_t{366});
}

// I Eat in the Food Library changes the day from another window: the analysis under
// the lists is drawn again, not only the meal list.
void ViewTest::aFoodEatenInTheLibraryIsDrawnInTheTables() {
  storeProfile();
  frame_.reset();
  workbench_ = std::make_unique<Workbench>(file("palatix.ini").toStdString(), file("userfood.txt").toStdString());
  settings_ = &workbench_->settings();
  frame_ = std::make_unique<CMainFrame>(ShellServices{workbench_.get(), &messenger_, dialogs_.get(), &paths_});
  frame_->resize(1100, 760);
  frame_->show();
  CZanView* view = newView();
  QVERIFY(view);
  FoodLibraryDialog library(*workbench_, messenger_, frame_.get());
  library.show();
  QVERIFY(QTest::qWaitForWindowExposed(&library));
  QTest::keyClicks(library.searchField(), QStringLiteral("raw carrots"));
  PaintRecorder recorder;
  view->installEventFilter(&recorder);
  library.findChild<QPushButton*>(QStringLiteral("eat"))->click();
  QCOMPARE(view->document().meal(0).count(), 1);
  const int below = control<QListWidget>(view, "4")->geometry().bottom() + 1;
  const QRect tables(0, below, view->width(), view->height() - below);
  QVERIFY(QTest::qWaitFor([&] { return recorder.painted.intersects(tables); }, 2000));
  view->removeEventFilter(&recorder);
}

void ViewTest::cutAndPasteMoveAMeal() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  eat(view, 0);
  eat(view, 3);
  const CMeal breakfast = view->document().meal(0);
  const std::string dayEnergy = view->analysisContent().values[2][kEnergy];
  frame_->runCommand(cmd::kEditCut);
  QCOMPARE(view->document().meal(0).count(), 0);
  QCOMPARE(control<QListWidget>(view, "4")->count(), 0);
  QCOMPARE(view->analysisContent().values[2][kEnergy], std::string("0"));
  QVERIFY(!frame_->isCommandEnabled(cmd::kEditCut));
  QVERIFY(frame_->isCommandEnabled(cmd::kEditPaste));

  chooseMeal(view, 4);
  frame_->runCommand(cmd::kEditPaste);
  QVERIFY(view->document().meal(4) == breakfast);
  QCOMPARE(control<QListWidget>(view, "4")->count(), 2);
  QCOMPARE(view->analysisContent().values[1][kEnergy], dayEnergy);
  QCOMPARE(view->analysisContent().values[2][kEnergy], dayEnergy);
  QVERIFY(frame_->isCommandEnabled(cmd::kEditPaste));  // the clipboard keeps its entries

  // Another window pastes the same entries.
  CZanView* second = newView();
  QVERIFY(second && second != view);
  frame_->runCommand(cmd::kEditPaste);
  QVERIFY(second->document().meal(0) == breakfast);
  QVERIFY(messenger_.shown.empty());
}

void ViewTest::savedDayReopensByteForByte() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  eat(view, 0);
  chooseMeal(view, 2);
  eat(view, 5);
  control<QLineEdit>(view, "110")->setText(QStringLiteral("52"));
  QTest::mouseClick(control<QPushButton>(view, "58"), Qt::LeftButton);
  const AnalysisContent before = view->analysisContent();
  paths_.paths.push_back(file("day.vx4").toStdString());
  frame_->runCommand(cmd::kFileSave);
  const QByteArray saved = fileBytes(file("day.vx4"));
  QCOMPARE(saved.size(), 17 + 2 + 2 + 6 + 6);
  QVERIFY(!view->document().isModified());
  frame_->runCommand(cmd::kFileClose);
  QVERIFY(frame_->documents().empty());

  QVERIFY(frame_->openDocument(file("day.vx4").toStdString()));
  CZanView* reopened = frame_->activeView();
  QVERIFY(QTest::qWaitFor([reopened] { return reopened->isStarted(); }));
  QCOMPARE(reopened->analysisContent().values[2], before.values[2]);
  QCOMPARE(control<QListWidget>(reopened, "4")->count(), 1);
  paths_.paths.push_back(file("again.vx4").toStdString());
  frame_->runCommand(cmd::kFileSaveAs);
  QCOMPARE(fileBytes(file("again.vx4")), saved);
  QVERIFY(messenger_.shown.empty());
}

void ViewTest::firstWindowForcesTheProfileDialogs() {
  // Empty settings: each forced dialog is "confirmed" by storing what it stores.
  std::vector<int> opened;
  dialogs_->add(103, [&](QWidget*) {
    opened.push_back(103);
    verifyStored(settings_->writeInt("Caloric Need", "Age", 35));
    verifyStored(settings_->writeInt("Caloric Need", "Ideal Weight", 150));
    verifyStored(settings_->writeInt("Caloric Need", "Activity", 5));
    return true;
  });
  dialogs_->add(137, [&](QWidget*) {
    opened.push_back(137);
    verifyStored(settings_->writeText("NIP", "F1", "1"));
    return true;
  });
  dialogs_->add(260, [&](QWidget*) {
    opened.push_back(260);
    // The first time the user cancels: the dialog comes again.
    if (std::count(opened.begin(), opened.end(), 260) == 1) return false;
    verifyStored(settings_->writeInt("CalExp", "Current Weight", 150));
    return true;
  });
  CZanView* view = newView();
  QVERIFY(view);
  QCOMPARE(opened, (std::vector<int>{103, 137, 260, 260}));
  QVERIFY(workbench_->analysis().requirements()[kEnergy] > 0);
  // The cancel asked whether to quit; the answer was no, so the step came again.
  const std::vector<std::string> texts = messenger_.texts();
  QCOMPARE(std::count(texts.begin(), texts.end(), std::string(str(readable_sid::kQuitSetUp))), 1);
  QVERIFY(!dialogs_->programEnding());

  // A later window finds everything stored.
  QVERIFY(newView());
  QCOMPARE(opened.size(), std::size_t{4});
}

void ViewTest::groupOrderSearchesAndSorts() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  auto* groups = control<QComboBox>(view, "3");
  auto* foods = control<QListWidget>(view, "5");
  // The foods eaten lately stand above the groups; the first group is chosen.
  QCOMPARE(groups->itemText(0), QStringLiteral("Recent"));
  QCOMPARE(groups->itemText(1), QStringLiteral("Frequent"));
  QCOMPARE(groups->itemText(2), QStringLiteral("Milk, Yogurt, Cream, Milk Drink"));
  QCOMPARE(groups->currentIndex(), 2);
  QCOMPARE(control<QToolButton>(view, "116")->property("active").toBool(), true);

  frame_->runCommand(cmd::kReverseFoodGroups);
  QCOMPARE(groups->currentIndex(), 2);
  QCOMPARE(groups->itemText(2), QStringLiteral("Beverages, alcoholic"));
  QCOMPARE(foods->count(), 10);
  QVERIFY(foods->item(0)->text().startsWith(QStringLiteral("633;")));
  QCOMPARE(control<QToolButton>(view, "117")->property("active").toBool(), true);
  QTest::mouseClick(control<QToolButton>(view, "116"), Qt::LeftButton);
  QCOMPARE(groups->itemText(2), QStringLiteral("Milk, Yogurt, Cream, Milk Drink"));

  // Sort descending by Calcium; the menu opens with its titles, the list follows.
  std::vector<PopupMenu> menus;
  int choose = 0;
  view->setMenuRunner([&](const PopupMenu& menu, const QPoint&) {
    menus.push_back(menu);
    return choose;
  });
  choose = 32835 + kCalcium;
  QTest::mouseClick(control<QToolButton>(view, "115"), Qt::LeftButton);
  QCOMPARE(menus.back().front().text, std::string("Sort DESCENDING:"));
  QCOMPARE(control<QToolButton>(view, "115")->property("active").toBool(), true);
  QCOMPARE(control<QToolButton>(view, "114")->property("active").toBool(), false);
  for (int i = 1; i < foods->count(); ++i) {
    const auto food = [&](int row) { return static_cast<FoodId>(foods->item(row)->data(kFoodIdRole).toInt()); };
    QVERIFY(foods->item(i)->text().startsWith(QString::number(food(i)) + QLatin1Char(';')));
    QVERIFY(foodNutrients(builtInFoodsOnly(), food(i - 1), 100)[kCalcium] >=
            foodNutrients(builtInFoodsOnly(), food(i), 100)[kCalcium]);
  }
  // Selecting a food of the sorted list looks its value up.
  choose = 0;
  const int milk = foods->row(foods->findItems(QStringLiteral("0;Milk [1 cup]"), Qt::MatchExactly).front());
  foods->setCurrentRow(milk == 0 ? 1 : 0);
  foods->setCurrentRow(milk);
  QCOMPARE(menus.back().at(0).text, std::string("Calcium:"));
  QCOMPARE(menus.back().at(1).text, std::string("119 mg"));
  // Choosing a group ends the sorted state: no more look-ups.
  const std::size_t shown = menus.size();
  groups->setCurrentIndex(kEatenListCount + 2);
  emit groups->activated(kEatenListCount + 2);
  foods->setCurrentRow(3);
  QCOMPARE(menus.size(), shown);
  QCOMPARE(control<QToolButton>(view, "115")->property("active").toBool(), false);

  // Search mode: the prompt, a global search that finds nothing, a local one.
  frame_->runCommand(cmd::kSearchFoodByName);
  auto* field = control<QLineEdit>(view, "60");
  QVERIFY(field->isVisible() && !groups->isVisible());
  QVERIFY(control<QToolButton>(view, "118")->isVisible());
  QCOMPARE(field->text(), QStringLiteral("Enter text to be searched"));
  QCOMPARE(field->selectedText(), field->text());
  field->setText(QStringLiteral("medium"));
  QTest::keyClick(field, Qt::Key_Return);  // Enter runs the global search
  QCOMPARE(foods->count(), 0);
  QCOMPARE(messenger_.texts(), std::vector<std::string>{"No entry found!"});
  field->setText(QStringLiteral("bagel"));
  QTest::mouseClick(control<QToolButton>(view, "118"), Qt::LeftButton);
  QVERIFY(foods->count() >= 2);
  field->setText(QStringLiteral("medium"));
  QTest::mouseClick(control<QToolButton>(view, "119"), Qt::LeftButton);
  QVERIFY(foods->count() >= 1);
  for (int i = 0; i < foods->count(); ++i) QVERIFY(foods->item(i)->text().contains(QStringLiteral("medium")));

  // Back to the groups: the selector's group again.
  frame_->runCommand(cmd::kShowFoodGroups);
  QVERIFY(groups->isVisible() && !field->isVisible());
  QVERIFY(foods->item(0)->text().startsWith(QStringLiteral("45;")));
  // No personal food file in the working folder.
  frame_->runCommand(cmd::kPersonalFoodDatabase);
  QCOMPARE(messenger_.texts().back(), std::string("You don't have a personal food database!"));
}

void ViewTest::findHighestVisitsEqualEntriesInTurn() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  eat(view, 1);  // breakfast: reduced fat milk, then milk
  eat(view, 0);
  chooseMeal(view, 4);
  eat(view, 0);  // dinner: milk
  eat(view, 2);
  view->setMenuRunner([](const PopupMenu& menu, const QPoint&) {
    return menu.front().text == "Find food highest in:" ? 32938 + kEnergy : 0;
  });
  auto* meals = control<QComboBox>(view, "2");
  auto* entries = control<QListWidget>(view, "4");
  // Milk has the most Calories of the four; it is in breakfast and dinner.
  frame_->runCommand(cmd::kFindHighest);
  QCOMPARE(meals->currentIndex(), 0);
  QCOMPARE(entries->currentRow(), 1);
  QCOMPARE(view->analysisContent().values[0][kEnergy], std::string("150"));
  QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(view, "110"));
  frame_->runCommand(cmd::kFindHighest);
  QCOMPARE(meals->currentIndex(), 4);
  QCOMPARE(entries->currentRow(), 0);
  QCOMPARE(view->editor().currentMeal(), 4);
}

void ViewTest::quickAmountFromTheMouse() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  std::vector<PopupMenu> menus;
  view->setMenuRunner([&](const PopupMenu& menu, const QPoint&) {
    menus.push_back(menu);
    return menu.size() == 8 ? 32817 : 32798;  // "3 oz." from the ounces, ".33" from the servings
  });
  const QPoint empty(view->width() / 2, view->layoutNow().foodList.bottom + 2);
  QTest::mouseClick(view, Qt::RightButton, {}, empty);  // no entry yet: nothing happens
  QCOMPARE(menus.size(), std::size_t{1});
  eat(view, 0);
  QTest::mouseClick(view, Qt::RightButton, {}, empty);
  QCOMPARE(view->document().meal(0).entry(0).amount(), std::uint16_t{85});
  QTest::mouseClick(view, Qt::LeftButton, {}, empty);
  QCOMPARE(view->document().meal(0).entry(0).amount(), std::uint16_t{80});
  QCOMPARE(control<QLineEdit>(view, "110")->text(), QStringLiteral("80g"));

  // "Off" opens nothing.
  QVERIFY(settings_->writeInt("Mouse Option", "Left", 0).ok());
  CZanView* other = newView();
  QVERIFY(other);
  other->setMenuRunner([&](const PopupMenu& menu, const QPoint&) {
    menus.push_back(menu);
    return 0;
  });
  const std::size_t before = menus.size();
  QTest::mouseClick(other, Qt::LeftButton, {}, empty);
  QCOMPARE(menus.size(), before);
}

void ViewTest::screenColorIsStoredAndPainted() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  QCOMPARE(view->grab().toImage().pixelColor(1, 1), QColor(192, 192, 192));
  view->setColorChooser([](QWidget*) { return std::optional<QColor>(QColor(0, 0, 128)); });
  frame_->runCommand(cmd::kScreenColor);
  QCOMPARE(settings_->readInt("Color", "View HW", -1), 128);
  QCOMPARE(settings_->readInt("Color", "View LW", -1), 0);
  QCOMPARE(view->grab().toImage().pixelColor(1, 1), QColor(0, 0, 128));
  // Cancelled: nothing changes.
  view->setColorChooser([](QWidget*) { return std::optional<QColor>(); });
  frame_->runCommand(cmd::kScreenColor);
  QCOMPARE(settings_->readInt("Color", "View HW", -1), 128);
}

void ViewTest::resizingLaysOutInTheSameProportions() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  const int wide = view->layoutNow().foodList.width();
  QCOMPARE(control<QListWidget>(view, "5")->geometry().width(), wide);
  frame_->resize(900, 700);
  QTRY_VERIFY(view->layoutNow().foodList.width() < wide);
  const ViewLayout l = view->layoutNow();
  QCOMPARE(control<QListWidget>(view, "5")->geometry(),
           QRect(l.foodList.left, l.foodList.top, l.foodList.width(), l.foodList.height()));
  QCOMPARE(l.foodList.right + view->fontMetrics().lineSpacing() / 2, l.eatButton.left);
  QCOMPARE(control<QPushButton>(view, "56")->geometry().left(), l.eatButton.left);
  // The tables end at the window's foot.
  QVERIFY(l.mealList.bottom < view->height() - 15 * view->fontMetrics().lineSpacing());
}

void ViewTest::tabMovesThroughTheControls() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
  QCOMPARE(QApplication::focusWidget(), control<QPushButton>(view, "56"));
  control<QComboBox>(view, "2")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), control<QListWidget>(view, "4"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), control<QPushButton>(view, "57"));
  // Enter on a food of the list eats it.
  auto* foods = control<QListWidget>(view, "5");
  foods->setFocus();
  foods->setCurrentRow(0);
  QTest::keyClick(foods, Qt::Key_Down);
  QTest::keyClick(foods, Qt::Key_Return);
  QCOMPARE(view->document().meal(0).count(), 1);
  QCOMPARE(view->document().meal(0).entry(0).food(), FoodId{1});
}

// "I &Eat" shares Alt+E with the "&Edit" menu: inside the view the button wins,
// from whichever control has the focus, and at the first press.
void ViewTest::buttonMnemonicsWinOverTheMenuBar() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
  control<QListWidget>(view, "5")->setCurrentRow(2);
  for (const char* focus : {"56", "2", "4", "5", "110"}) {
    view->findChild<QWidget*>(QString::fromLatin1(focus))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QVERIFY2(!QApplication::activePopupWidget(), focus);
  }
  QCOMPARE(view->document().meal(0).count(), 5);
  QCOMPARE(view->document().meal(0).entry(4).food(), FoodId{2});
  // Alt+D deletes the entry shown; Alt+K applies the typed amount.
  auto* entries = control<QListWidget>(view, "4");
  entries->setCurrentRow(0);
  QTest::keyClick(entries, Qt::Key_D, Qt::AltModifier);
  QCOMPARE(view->document().meal(0).count(), 4);
  entries->setCurrentRow(-1);
  entries->setCurrentRow(0);
  auto* amount = control<QLineEdit>(view, "110");
  amount->setText(QStringLiteral("60"));
  QTest::keyClick(amount, Qt::Key_K, Qt::AltModifier);
  QCOMPARE(view->document().meal(0).entry(0).amount(), std::uint16_t{60});
  // Letters without a button of the view still reach the menu bar.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

void ViewTest::caloricAnalysisOfTheDay() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  eat(view, 0);
  QString title;
  float fat = -1;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CaloricAnalysisDialog*>(QApplication::activeModalWidget());
    if (!dialog)
      dialog = QApplication::activePopupWidget()
                   ? qobject_cast<CaloricAnalysisDialog*>(QApplication::activePopupWidget())
                   : nullptr;
    if (!dialog) return;
    title = QString::fromStdString(dialog->leftChart().state().title());
    fat = dialog->rightChart().state().value(0, 2);
    QTest::keyClick(dialog, Qt::Key_X);  // any character key closes it
  });
  frame_->runCommand(cmd::kCaloricAnalysis);
  QCOMPARE(title, QStringLiteral("Nutrients from current day"));
  QCOMPARE(fat, 50.0f);
  // Button 113: the current entry.
  QTimer::singleShot(0, [&] {
    QWidget* w =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    auto* dialog = qobject_cast<CaloricAnalysisDialog*>(w);
    if (!dialog) return;
    title = QString::fromStdString(dialog->leftChart().state().title());
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
  });
  QTest::mouseClick(control<QToolButton>(view, "113"), Qt::LeftButton);
  QCOMPARE(title, QStringLiteral("Nutrients from food item"));
}

void ViewTest::nutrientGraphOfTheMeals() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  chooseMeal(view, 2);
  eat(view, 0);
  float lunch = -1;
  QString title;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<NutrientGraphDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* list = dialog->findChild<QComboBox*>(QStringLiteral("182"));
    list->setCurrentIndex(kProtein);
    title = QString::fromStdString(dialog->chart().state().title());
    lunch = dialog->chart().state().value(0, 2);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
  });
  frame_->runCommand(cmd::kNutrientAnalysis);
  QCOMPARE(title, QStringLiteral("Protein Percentage from Each Meal"));
  QCOMPARE(lunch, 8.0f);
  QCOMPARE(settings_->readInt("Vexilo", "Nutrient", -1), int(kProtein));
}

void ViewTest::generatedMenuFillsTheDay() {
  storeProfile();
  QVERIFY(settings_->writeInt("Options", "Zorbel calories", 1800).ok());
  CZanView* view = newView();
  QVERIFY(view);
  eat(view, 0);
  frame_->runCommand(cmd::kSuggestMenu);
  // The generator aims by its own whole-number sums; the day column shows the exact total.
  const std::int32_t aimed = menuDayTotals(view->document())[kEnergy];
  QVERIFY2(aimed >= 1790 && aimed <= 1819, std::to_string(aimed).c_str());
  const std::int64_t energy = std::stoll(view->analysisContent().values[2][kEnergy]);
  QCOMPARE(control<QComboBox>(view, "2")->currentIndex(), 0);
  QCOMPARE(control<QListWidget>(view, "4")->count(), view->document().meal(0).count());
  QCOMPARE(dayTotals(builtInFoodsOnly(), view->document())[kEnergy].roundedWhole(), energy);
  QVERIFY(view->document().isModified());
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void ViewTest::mouseOptionDialogStoresBothButtons() {
  ProgramParts parts{*workbench_, messenger_, *dialogs_};
  registerDialogsOf(parts, {cmd::kMouseButtonInput});
  frame_->updateCommandStates();
  QVERIFY(frame_->isCommandEnabled(cmd::kMouseButtonInput));
  QString caption;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<MouseOptionDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    caption = dialog->windowTitle();
    QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("1012"))->currentText(), QStringLiteral("Serving portion"));
    QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("1013"))->currentText(), QStringLiteral("Ounce"));
    dialog->findChild<QComboBox*>(QStringLiteral("1012"))->setCurrentIndex(kMouseGram);
    dialog->findChild<QComboBox*>(QStringLiteral("1013"))->setCurrentIndex(kMouseOff);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
  });
  frame_->runCommand(cmd::kMouseButtonInput);
  QCOMPARE(caption, QStringLiteral("Set Mouse Button Option"));
  QCOMPARE(settings_->readInt("Mouse Option", "Left", -1), int(kMouseGram));
  QCOMPARE(settings_->readInt("Mouse Option", "Right", -1), int(kMouseOff));
  QCOMPARE(workbench_->mouseOptions().left, int(kMouseGram));
  // Closed another way: nothing changes.
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<MouseOptionDialog*>(QApplication::activeModalWidget())) {
      dialog->findChild<QComboBox*>(QStringLiteral("1012"))->setCurrentIndex(kMouseOunce);
      dialog->reject();
    }
  });
  frame_->runCommand(cmd::kMouseButtonInput);
  QCOMPARE(settings_->readInt("Mouse Option", "Left", -1), int(kMouseGram));
  QCOMPARE(workbench_->mouseOptions().left, int(kMouseGram));
}

void ViewTest::undoAndRedoFromTheMenuAndTheKeys() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
  QAction* undo = frame_->action(cmd::kEditUndo);
  QAction* redo = frame_->action(cmd::kEditRedo);
  QCOMPARE(undo->text(), QStringLiteral("&Undo\tCtrl+Z"));
  QVERIFY(!undo->isEnabled() && !redo->isEnabled());
  QVERIFY(!frame_->isWindowModified());
  QCOMPARE(undo->statusTip(), QStringLiteral("Undo the last change to the day"));

  eat(view, 0);
  eat(view, 3);
  const AnalysisContent twoFoods = view->analysisContent();
  auto* entries = control<QListWidget>(view, "4");
  entries->setCurrentRow(0);
  QCOMPARE(undo->text(), QStringLiteral("&Undo Add Food\tCtrl+Z"));
  QVERIFY(frame_->isWindowModified());

  // The Delete key on the meal entries list deletes the entry, as one step.
  entries->setFocus();
  QTest::keyClick(entries, Qt::Key_Delete);
  QCOMPARE(view->document().meal(0).count(), 1);
  QCOMPARE(undo->text(), QStringLiteral("&Undo Delete Food\tCtrl+Z"));

  // Ctrl+Z gives the entry back, selected as it was; Ctrl+Y deletes it again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(view->document().meal(0).count(), 2);
  QCOMPARE(entries->currentRow(), 0);
  QCOMPARE(redo->text(), QStringLiteral("&Redo Delete Food\tCtrl+Y"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(view->document().meal(0).count(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace, Qt::AltModifier);
  QCOMPARE(view->document().meal(0).count(), 2);

  // Undone back to the empty new day: unmodified, so closing asks nothing.
  frame_->runCommand(cmd::kEditUndo);
  frame_->runCommand(cmd::kEditUndo);
  QVERIFY(!view->document().isModified());
  QVERIFY(!frame_->isWindowModified());
  QVERIFY(!undo->isEnabled());
  QCOMPARE(view->analysisContent().values[2][kEnergy], std::string("0"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  frame_->runCommand(cmd::kEditRedo);
  QCOMPARE(view->analysisContent().values, twoFoods.values);
  frame_->runCommand(cmd::kEditUndo);
  frame_->runCommand(cmd::kEditUndo);
  QVERIFY(frame_->closeDocument(view->document()));
  QVERIFY(messenger_.shown.empty());
}

void ViewTest::dayIsExportedAsCsv() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  eat(view, 1);  // "Milk, reduced fat, 2%": a name with commas
  std::vector<std::string> suggestions;
  std::optional<std::string> answer = file("monday").toStdString() + ".csv";
  view->setCsvPathChooser([&](QWidget*, const std::string& suggested) {
    suggestions.push_back(suggested);
    return answer;
  });
  QVERIFY(frame_->isCommandEnabled(cmd::kExportDayCsv));
  QCOMPARE(frame_->action(cmd::kExportDayCsv)->text(), QStringLiteral("Export &Day as CSV..."));
  frame_->runCommand(cmd::kExportDayCsv);
  QCOMPARE(suggestions, std::vector<std::string>{"PX1.csv"});
  QFile written(file("monday.csv"));
  QVERIFY(written.open(QIODevice::ReadOnly));
  QCOMPARE(written.readAll().toStdString(), dayEntriesCsv(builtInFoodsOnly(), view->document()));
  QVERIFY(view->document().isModified());  // an export is no save

  // A folder in the way: the save error, nothing replaced.
  QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("taken.csv")));
  answer = file("taken.csv").toStdString();
  frame_->runCommand(cmd::kExportDayCsv);
  QCOMPARE(messenger_.shown.size(), std::size_t{1});
  QVERIFY(QFileInfo(file("taken.csv")).isDir());
  // Cancelled: nothing written, nothing said.
  answer.reset();
  frame_->runCommand(cmd::kExportDayCsv);
  QCOMPARE(messenger_.shown.size(), std::size_t{1});

  // The File and Edit menus keep one mnemonic per item.
  for (int m : {0, 1}) {
    QSet<QChar> letters;
    for (QAction* a : frame_->menu(m)->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      const QString text = a->text().section(QLatin1Char('\t'), 0, 0);
      const int amp = text.indexOf(QLatin1Char('&'));
      if (amp < 0 || amp + 1 >= text.size()) continue;
      const QChar letter = text.at(amp + 1).toLower();
      QVERIFY2(!letters.contains(letter), qPrintable(text));
      letters.insert(letter);
    }
  }
  // The Tools menu's newer items have letters of their own (its older ones share
  // W and B as they always did).
  QHash<QChar, int> toolLetters;
  QHash<QString, QChar> letterOf;
  for (QAction* a : frame_->menu(3)->actions()) {
    const QString text = a->text().section(QLatin1Char('\t'), 0, 0);
    const int amp = text.indexOf(QLatin1Char('&'));
    if (a->isSeparator() || amp < 0 || amp + 1 >= text.size()) continue;
    const QChar letter = text.at(amp + 1).toLower();
    ++toolLetters[letter];
    letterOf[QString(text).remove(QLatin1Char('&'))] = letter;
  }
  for (const char* item : {"Diary...", "Food Library...", "My Foods..."}) {
    QVERIFY2(letterOf.contains(QLatin1String(item)), item);
    QVERIFY2(toolLetters[letterOf[QLatin1String(item)]] == 1, item);
  }
}

QTEST_MAIN(ViewTest)
#include "view_test.moc"

void ViewTest::aMealOrADayIsRepeatedFromAnotherDay() {
  storeProfile();
  CDay yesterday;
  yesterday.meal(0).add(0, 244);
  yesterday.meal(0).add(335, 26);
  yesterday.meal(4).add(53, 85);
  QVERIFY(saveDayFile(file("2026-05-02.vx4").toStdString(), yesterday).ok());
  QVERIFY(saveDayFile(file("2026-05-03.vx4").toStdString(), CDay()).ok());
  QVERIFY(frame_->openDocument(file("2026-05-03.vx4").toStdString()));
  CZanView* view = frame_->activeView();
  QVERIFY(QTest::qWaitFor([view] { return view->isStarted(); }));
  QCOMPARE(frame_->action(cmd::kRepeatYesterday)->text(), QStringLiteral("Repeat &Yesterday\tCtrl+Shift+Y"));
  QVERIFY(frame_->isCommandEnabled(cmd::kRepeatYesterday));

  // Repeat Yesterday, only the current meal (No): yesterday's breakfast, one step.
  messenger_.answersToGive = {Answer::kNo};
  frame_->runCommand(cmd::kRepeatYesterday);
  QCOMPARE(messenger_.shown.size(), std::size_t{1});
  QCOMPARE(messenger_.shown[0].answers, AnswerSet::kYesNoCancel);
  QVERIFY(messenger_.shown[0].text.find("2026-05-02.vx4") != std::string::npos);
  QCOMPARE(view->document().meal(0), yesterday.meal(0));
  QCOMPARE(control<QListWidget>(view, "4")->count(), 2);
  QCOMPARE(view->document().meal(4).count(), 0);
  QCOMPARE(view->analysisContent().values[2][kEnergy], view->analysisContent().values[1][kEnergy]);
  frame_->runCommand(cmd::kEditUndo);
  QCOMPARE(view->document().meal(0).count(), 0);
  QVERIFY(!view->document().isModified());

  // The whole day (Yes), then cancelled: nothing.
  messenger_.answersToGive = {Answer::kYes, Answer::kCancel};
  frame_->runCommand(cmd::kRepeatYesterday);
  QCOMPARE(static_cast<const CDay&>(view->document()), yesterday);
  frame_->runCommand(cmd::kRepeatYesterday);
  QCOMPARE(static_cast<const CDay&>(view->document()), yesterday);
  frame_->runCommand(cmd::kEditUndo);

  // Copy Meal From: the dinner of a date into the current meal (lunch), after asking.
  chooseMeal(view, 2);
  std::vector<std::string> suggested;
  std::optional<MealSourceChoice> answer = MealSourceChoice{"2026-05-02", {4, 2}};
  view->setMealSourceChooser([&](QWidget*, const MealSourceChoice& s) {
    suggested.push_back(s.day + " " + std::to_string(s.copy.fromMeal) + " " + std::to_string(s.copy.toMeal));
    return answer;
  });
  messenger_.shown.clear();
  frame_->runCommand(cmd::kCopyMealFrom);
  QCOMPARE(suggested, std::vector<std::string>{"2026-05-02 2 2"});  // yesterday, the current meal
  QCOMPARE(view->document().meal(2), yesterday.meal(4));
  QVERIFY(messenger_.shown.empty());

  // A date without a saved day, a damaged day, an empty meal: a message, nothing changed.
  std::ofstream(file("2026-04-01.vx4").toStdString(), std::ios::binary) << "damaged";
  const CDay before = view->document();
  for (const MealSourceChoice& bad : {MealSourceChoice{"2026-04-30", {}}, MealSourceChoice{"2026-04-01", {}},
                                      MealSourceChoice{"2026-05-02", {1, 1}}, MealSourceChoice{"no such", {}}}) {
    answer = bad;
    messenger_.shown.clear();
    frame_->runCommand(cmd::kCopyMealFrom);
    QCOMPARE(messenger_.shown.size(), std::size_t{1});
    QCOMPARE(static_cast<const CDay&>(view->document()), before);
  }
  QVERIFY(messenger_.shown[0].text.find("\"no such\"") != std::string::npos);
  // A saved day named by its path, all meals.
  answer = MealSourceChoice{file("2026-05-02.vx4").toStdString(), {}};
  frame_->runCommand(cmd::kCopyMealFrom);
  QCOMPARE(view->document().meal(0), yesterday.meal(0));
  view->document().setModified(false);
}

void ViewTest::aMealIsKeptAsATemplateAndInserted() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  eat(view, 0);  // milk
  eat(view, 1);
  std::optional<std::string> name = "Breakfast";
  std::optional<std::string> chosen;
  std::vector<std::string> offered;
  view->setTemplateAskers([&](QWidget*) { return name; },
                          [&](QWidget*, const std::vector<std::string>& names) {
                            offered = names;
                            return chosen;
                          });
  QCOMPARE(frame_->action(cmd::kSaveMealTemplate)->text(), QStringLiteral("Sa&ve Meal as Template..."));
  frame_->runCommand(cmd::kSaveMealTemplate);
  QVERIFY(messenger_.shown.empty());
  QVERIFY(QFileInfo(file("Templates/Breakfast.vx4")).isFile());
  const CMeal breakfast = view->document().meal(0);

  // Into dinner, after what it holds; one step.
  chooseMeal(view, 4);
  eat(view, 2);
  chosen = "Breakfast";
  frame_->runCommand(cmd::kInsertTemplate);
  QCOMPARE(offered, std::vector<std::string>{"Breakfast"});
  QCOMPARE(view->document().meal(4).count(), 3);
  QCOMPARE(view->document().meal(4).entry(1), breakfast.entry(0));
  QCOMPARE(view->document().meal(4).entry(2), breakfast.entry(1));
  QCOMPARE(control<QListWidget>(view, "4")->count(), 3);
  frame_->runCommand(cmd::kEditUndo);
  QCOMPARE(view->document().meal(4).count(), 1);

  // A damaged template: its message, nothing changed.
  std::ofstream(file("Templates/Broken.vx4").toStdString(), std::ios::binary) << "damaged";
  chosen = "Broken";
  const CDay before = view->document();
  frame_->runCommand(cmd::kInsertTemplate);
  QCOMPARE(messenger_.shown.size(), std::size_t{1});
  QVERIFY(messenger_.shown[0].text.find("Broken.vx4") != std::string::npos);
  QCOMPARE(static_cast<const CDay&>(view->document()), before);
  // A name that is no file name, and replacing a template only when the user says so.
  messenger_.shown.clear();
  name = "../outside";
  frame_->runCommand(cmd::kSaveMealTemplate);
  QCOMPARE(messenger_.shown.size(), std::size_t{1});
  QVERIFY(!QFileInfo::exists(file("outside.vx4")));
  name = "Breakfast";
  messenger_.answersToGive = {Answer::kNo};
  frame_->runCommand(cmd::kSaveMealTemplate);  // dinner would replace it: No
  chosen = "Breakfast";
  frame_->runCommand(cmd::kInsertTemplate);
  QCOMPARE(view->document().meal(4).entry(1), breakfast.entry(0));
  view->document().setModified(false);
}

void ViewTest::f6MovesBetweenThePanes() {
  storeProfile();
  CZanView* view = newView();
  QVERIFY(view);
  QWidget* meals = control<QListWidget>(view, "4");
  QWidget* foods = control<QListWidget>(view, "5");
  QWidget* amount = control<QLineEdit>(view, "110");
  QWidget* groups = control<QComboBox>(view, "3");
  QWidget* search = control<QLineEdit>(view, "60");
  meals->setFocus();
  QVERIFY(QTest::qWaitFor([&] { return meals->hasFocus(); }));
  const auto press = [&](Qt::KeyboardModifiers mods) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, mods);
  };
  for (QWidget* next : {foods, amount, groups, meals}) {
    press(Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  press(Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), groups);
  // In search mode the search field takes the group selector's turn.
  frame_->runCommand(cmd::kSearchFoodByName);
  meals->setFocus();
  for (QWidget* next : {foods, amount, search}) {
    press(Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), next);
  }
}
