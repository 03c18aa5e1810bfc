// A day logged from the keyboard alone, through the running program: twelve foods
// in three meals, the way the program offered before (searches, the Food Library
// by way of My Foods, Tab between the controls) and the way it offers now (Repeat
// Yesterday, Recent, I Eat in the Food Library, F6 between the panes). Both ways
// must give the same day; the keystrokes each took are printed. A chord (Alt+T,
// Ctrl+Shift+Y) is one keystroke, and so is the key that answers a message box.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <set>
#include <memory>

#include "domain/base/calendar_date.h"
#include "domain/day/document_file.h"
#include "domain/foods/food.h"
#include "models/workbench.h"
#include "shell_fakes.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/main_frame.h"
#include "widgets/shell/program_parts.h"
#include "widgets/view/zan_view.h"

using namespace px;

class KeystrokesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void aDayOfTwelveFoodsTheWayBefore();
  void aDayOfTwelveFoodsTheWayNow();

 private:
  using Step = std::function<void()>;
  // Runs the steps one after the other from the event loop, so that a step that
  // opens a modal dialog has the next ones run inside it.
  void run(std::vector<Step> steps);
  // The widget a key goes to: an open menu, the focus of a modal dialog, the focus.
  QWidget* target() const;
  Step key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier);
  void type(std::vector<Step>& steps, const QString& text);
  // Tab or Shift+Tab, whichever is fewer, until `to` has the focus.
  Step tabTo(const char* control);
  // Checks that the list's first item is the food of `name` and that no food
  // matching the search comes before it in identifier order either (so that the
  // same keys reach it in both ways).
  Step expectFirst(const char* name);
  void searchAndEat(std::vector<Step>& steps, const QString& query, const char* first, bool now);
  void checkDay();

  QListWidget* foodList() const;
  CZanView* view() const { return frame_->activeView(); }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<Workbench> workbench_;
  RecordingMessenger messenger_;
  ScriptedPaths paths_;
  std::unique_ptr<DialogRegistry> dialogs_;
  std::unique_ptr<ProgramParts> parts_;  // the dialogs are made from it
  std::unique_ptr<CMainFrame> frame_;
  int keys_ = 0;
  bool done_ = false;
  std::set<std::size_t> modalSteps_;  // the steps that open a modal window
};

void KeystrokesTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  QDir::setCurrent(dir_->path());
  workbench_ = std::make_unique<Workbench>(dir_->filePath("palatix.ini").toStdString(),
                                           dir_->filePath("userfood.txt").toStdString());
  storeReturningUser(workbench_->settings());
  messenger_ = RecordingMessenger();
  dialogs_ = std::make_unique<DialogRegistry>();
  parts_ = std::make_unique<ProgramParts>(ProgramParts{*workbench_, messenger_, *dialogs_});
  registerDialogsOf(*parts_, {cmd::kFoodLibrary});
  frame_ = std::make_unique<CMainFrame>(ShellServices{workbench_.get(), &messenger_, dialogs_.get(), &paths_});
  frame_->resize(1100, 760);
  frame_->show();
  QApplication::setActiveWindow(frame_.get());

  // Yesterday: the breakfast repeated today, and the dinner whose foods are the
  // newest of Recent.
  const CalendarDate today = CalendarDate::today();
  const FoodSource& foods = builtInFoodsOnly();
  const auto serving = [&](const char* name) {
    for (int id = 0; id < kBuiltInFoodCount; ++id)
      if (foodNameText(foods, static_cast<FoodId>(id))
              .substr(foodNameText(foods, static_cast<FoodId>(id)).find(';') + 1) == name)
        return CFood(static_cast<FoodId>(id),
                     static_cast<std::uint16_t>(foodNutrients(foods, static_cast<FoodId>(id), 0)[0]));
    qFatal("no food %s", name);
  };
  CDay yesterday;
  for (const char* name :
       {"Bagel, plain [1 medium]", "Banana, raw [1 medium]", "Orange juice [1 cup]", "Coffee, brewed [1 cup]"})
    yesterday.meal(0).add(serving(name).food(), serving(name).amount());
  for (const char* name : {"Tuna, light, canned in water [3 oz]", "Pizza, cheese [1 slice]"})
    yesterday.meal(4).add(serving(name).food(), serving(name).amount());
  QVERIFY(
      saveDayFile(dir_->filePath(QString::fromStdString(datedDayFileName(today.plusDays(-1)))).toStdString(), yesterday)
          .ok());
  const std::string todayPath = dir_->filePath(QString::fromStdString(datedDayFileName(today))).toStdString();
  QVERIFY(saveDayFile(todayPath, CDay()).ok());
  QVERIFY(frame_->openDocument(todayPath));
  QVERIFY(QTest::qWaitFor([this] { return view() && view()->isStarted(); }));
  keys_ = 0;
  done_ = false;
  modalSteps_.clear();
}

void KeystrokesTest::cleanup() {
  if (view()) view()->document().setModified(false);
  frame_.reset();
  dialogs_.reset();
  parts_.reset();
  workbench_.reset();
  dir_.reset();
}

QListWidget* KeystrokesTest::foodList() const { return view()->findChild<QListWidget*>(QStringLiteral("5")); }

QWidget* KeystrokesTest::target() const {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  // A window closed: the main window is the active one again.
  if (!QApplication::activeModalWidget() && QApplication::activeWindow() != frame_.get())
    QApplication::setActiveWindow(frame_.get());
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (QApplication::activeWindow() != modal) QApplication::setActiveWindow(modal);
    return modal->focusWidget() ? modal->focusWidget() : modal;
  }
  return QApplication::focusWidget() ? QApplication::focusWidget() : frame_.get();
}

KeystrokesTest::Step KeystrokesTest::key(int k, Qt::KeyboardModifiers mods) {
  return [this, k, mods] {
    ++keys_;
    QWidget* t = target();
    QTest::keyClick(t, static_cast<Qt::Key>(k), mods);
  };
}

void KeystrokesTest::type(std::vector<Step>& steps, const QString& text) {
  for (QChar c : text)
    steps.push_back([this, c] {
      ++keys_;
      QTest::keyClick(target(), c.toLatin1());
    });
}

KeystrokesTest::Step KeystrokesTest::tabTo(const char* control) {
  return [this, control] {
    QWidget* to = view()->findChild<QWidget*>(QString::fromLatin1(control));
    QWidget* from = QApplication::focusWidget();
    const auto tabbable = [](QWidget* w) {
      return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    const auto distance = [&](bool forward) {
      int n = 0;
      for (QWidget* w = from; n < 100;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!tabbable(w)) continue;
        ++n;
        if (w == to) return n;
      }
      return n;
    };
    const int ahead = distance(true), back = distance(false);
    for (int k = 0; k < std::min(ahead, back) && QApplication::focusWidget() != to; ++k) {
      ++keys_;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, ahead <= back ? Qt::NoModifier : Qt::ShiftModifier);
    }
    QCOMPARE(QApplication::focusWidget(), to);
  };
}

KeystrokesTest::Step KeystrokesTest::expectFirst(const char* name) {
  return [this, name] {
    const std::vector<FoodId>& ids = view()->browser().ids();
    QVERIFY(!ids.empty());
    QCOMPARE(QString::fromStdString(itemDisplayText(view()->browser().items().front())),
             QStringLiteral("- ") + QString::fromLatin1(name));
    QCOMPARE(ids.front(), *std::min_element(ids.begin(), ids.end()));
  };
}

void KeystrokesTest::searchAndEat(std::vector<Step>& steps, const QString& query, const char* first, bool now) {
  // The search field has the focus with its text selected.
  type(steps, query);
  steps.push_back(key(Qt::Key_Return));  // the global search
  steps.push_back(expectFirst(first));
  if (now) {
    steps.push_back(key(Qt::Key_F6));  // the meal list
    steps.push_back(key(Qt::Key_F6));  // the food list
  } else {
    steps.push_back(tabTo("5"));
  }
  steps.push_back(key(Qt::Key_Return));  // eat the first
  if (now) {
    steps.push_back(key(Qt::Key_F6));  // the amount field
    steps.push_back(key(Qt::Key_F6));  // the search field, its text selected
  } else {
    steps.push_back(tabTo("60"));
  }
}

void KeystrokesTest::run(std::vector<Step> steps) {
  auto shared = std::make_shared<std::vector<Step>>(std::move(steps));
  auto next = std::make_shared<std::function<void(std::size_t)>>();
  // The step function reaches itself through a weak pointer (a strong one would
  // keep it alive for ever); the timer waiting to call it holds it meanwhile.
  std::weak_ptr<std::function<void(std::size_t)>> self = next;
  *next = [this, shared, self](std::size_t i) {
    if (i == shared->size() || QTest::currentTestFailed()) {
      done_ = true;
      return;
    }
    const auto next = self.lock();
    // A step that opens a modal window returns when the window closes: the steps
    // after it run inside the window's event loop. Every other step is done
    // before the next one starts.
    const bool opensWindow = modalSteps_.count(i) > 0;
    if (opensWindow) QTimer::singleShot(15, this, [next, i] { (*next)(i + 1); });
    (*shared)[i]();
    if (!opensWindow) QTimer::singleShot(15, this, [next, i] { (*next)(i + 1); });
  };
  QTimer::singleShot(0, this, [next] { (*next)(0); });
  QVERIFY(QTest::qWaitFor([this] { return done_; }, 60000));
}

void KeystrokesTest::checkDay() {
  const CDay& day = view()->document();
  QCOMPARE(day.meal(0).count(), 4);
  QCOMPARE(day.meal(2).count(), 4);
  QCOMPARE(day.meal(4).count(), 4);
  const auto named = [&](int meal) {
    QStringList names;
    for (int k = 0; k < day.meal(meal).count(); ++k)
      names << QString::fromStdString(foodNameText(workbench_->personalFoods(), day.meal(meal).entry(k).food()))
                   .section(QLatin1Char(';'), 1);
    names.sort();
    return names.join(QStringLiteral(" | "));
  };
  QCOMPARE(named(0), QStringLiteral("Bagel, plain [1 medium] | Banana, raw [1 medium] | Coffee, brewed [1 cup] | "
                                    "Orange juice [1 cup]"));
  QCOMPARE(named(2), QStringLiteral("Pizza, cheese [1 slice] | Quinoa, cooked [1 cup] | Salmon, Atlantic, farmed, "
                                    "baked [3 oz] | Tuna, light, canned in water [3 oz]"));
  QCOMPARE(named(4), QStringLiteral("Broccoli, raw [1 cup, chopped] | Granola, homemade [1 oz] | Milk [1 cup] | "
                                    "Yogurt, plain, lowfat [8-oz container]"));
}

void KeystrokesTest::aDayOfTwelveFoodsTheWayBefore() {
  std::vector<Step> s;
  // Breakfast: four searches.
  s.push_back(key(Qt::Key_O, Qt::AltModifier));
  s.push_back(key(Qt::Key_S));  // Search Food by Name: the field, its prompt selected
  searchAndEat(s, QStringLiteral("bagel plain"), "Bagel, plain [1 medium]", false);
  searchAndEat(s, QStringLiteral("banana raw"), "Banana, raw [1 medium]", false);
  searchAndEat(s, QStringLiteral("orange juice"), "Orange juice [1 cup]", false);
  searchAndEat(s, QStringLiteral("coffee brewed"), "Coffee, brewed [1 cup]", false);
  // Lunch: the meal selector, two steps down.
  s.push_back(tabTo("2"));
  s.push_back(key(Qt::Key_Down));
  s.push_back(key(Qt::Key_Down));
  s.push_back(tabTo("60"));
  searchAndEat(s, QStringLiteral("tuna light water"), "Tuna, light, canned in water [3 oz]", false);
  searchAndEat(s, QStringLiteral("pizza cheese"), "Pizza, cheese [1 slice]", false);
  searchAndEat(s, QStringLiteral("salmon farmed"), "Salmon, Atlantic, farmed, baked [3 oz]", false);
  // The library's quinoa: added to My Foods (its message answered), the window
  // closed, then the personal foods listed and the new one, the last, eaten.
  s.push_back(key(Qt::Key_T, Qt::AltModifier));
  modalSteps_.insert(s.size());
  s.push_back(key(Qt::Key_L));  // the Food Library
  type(s, QStringLiteral("quinoa cooked"));
  s.push_back(key(Qt::Key_A, Qt::AltModifier));
  // A mnemonic presses its button a moment later.
  s.push_back([this] { QVERIFY(QTest::qWaitFor([this] { return messenger_.shown.size() == 1; }, 3000)); });
  s.push_back(key(Qt::Key_Escape));
  s.push_back(key(Qt::Key_O, Qt::AltModifier));
  s.push_back(key(Qt::Key_P));
  s.push_back(tabTo("5"));
  s.push_back(key(Qt::Key_End));
  s.push_back(key(Qt::Key_Return));
  // Dinner.
  s.push_back(tabTo("2"));
  s.push_back(key(Qt::Key_Down));
  s.push_back(key(Qt::Key_Down));
  s.push_back(tabTo("60"));
  searchAndEat(s, QStringLiteral("broccoli raw"), "Broccoli, raw [1 cup, chopped]", false);
  searchAndEat(s, QStringLiteral("granola"), "Granola, homemade [1 oz]", false);
  searchAndEat(s, QStringLiteral("yogurt plain"), "Yogurt, plain, lowfat [8-oz container]", false);
  searchAndEat(s, QStringLiteral("milk"), "Milk [1 cup]", false);
  run(std::move(s));
  checkDay();
  const int total = keys_ + static_cast<int>(messenger_.shown.size());
  qInfo("keystrokes before: %d (%d keys, %d message boxes answered)", total, keys_, int(messenger_.shown.size()));
}

void KeystrokesTest::aDayOfTwelveFoodsTheWayNow() {
  std::vector<Step> s;
  // Breakfast: yesterday's, its meal only (No).
  messenger_.answersToGive = {Answer::kNo};
  s.push_back(key(Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier));
  // Lunch: the meal selector, two steps down.
  s.push_back(tabTo("2"));
  s.push_back(key(Qt::Key_Down));
  s.push_back(key(Qt::Key_Down));
  // Two recent foods: the group selector (the last pane), "Recent" at its top.
  s.push_back(key(Qt::Key_F6, Qt::ShiftModifier));
  s.push_back(key(Qt::Key_Home));
  s.push_back(key(Qt::Key_F6));  // the meal list
  s.push_back(key(Qt::Key_F6));  // the food list
  s.push_back(key(Qt::Key_Return));
  s.push_back(key(Qt::Key_Down));
  s.push_back(key(Qt::Key_Return));
  // The library's quinoa, eaten from the library.
  s.push_back(key(Qt::Key_T, Qt::AltModifier));
  modalSteps_.insert(s.size());
  s.push_back(key(Qt::Key_L));  // the Food Library
  type(s, QStringLiteral("quinoa cooked"));
  s.push_back(key(Qt::Key_E, Qt::AltModifier));
  // A mnemonic presses its button a moment later.
  s.push_back([this] { QVERIFY(QTest::qWaitFor([this] { return view()->document().meal(2).count() == 3; }, 3000)); });
  s.push_back(key(Qt::Key_Escape));
  // One search.
  s.push_back(key(Qt::Key_O, Qt::AltModifier));
  s.push_back(key(Qt::Key_S));
  searchAndEat(s, QStringLiteral("salmon farmed"), "Salmon, Atlantic, farmed, baked [3 oz]", true);
  // Dinner.
  s.push_back(tabTo("2"));
  s.push_back(key(Qt::Key_Down));
  s.push_back(key(Qt::Key_Down));
  s.push_back(key(Qt::Key_F6, Qt::ShiftModifier));  // the search field
  searchAndEat(s, QStringLiteral("broccoli raw"), "Broccoli, raw [1 cup, chopped]", true);
  searchAndEat(s, QStringLiteral("granola"), "Granola, homemade [1 oz]", true);
  searchAndEat(s, QStringLiteral("yogurt plain"), "Yogurt, plain, lowfat [8-oz container]", true);
  searchAndEat(s, QStringLiteral("milk"), "Milk [1 cup]", true);
  run(std::move(s));
  checkDay();
  const int total = keys_ + static_cast<int>(messenger_.shown.size());
  qInfo("keystrokes now: %d (%d keys, %d message boxes answered)", total, keys_, int(messenger_.shown.size()));
}

QTEST_MAIN(KeystrokesTest)
#include "keystrokes_test.moc"
