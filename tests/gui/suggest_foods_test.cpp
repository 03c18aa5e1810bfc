// The suggest-foods command in the main window: from the Options menu and the
// toolbar it fills the food list with the day's suggestions, the status bar
// explains the selected one, and "I Eat" adds it like any other food.

#include <QAction>
#include <QDir>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "domain/analysis/intake_preference.h"
#include "domain/analysis/requirements.h"
#include "domain/analysis/analysis_state.h"
#include "domain/analysis/food_suggestions.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "domain/day/zan_doc.h"
#include "frame_fixture.h"
#include "shell_fakes.h"
#include "widgets/controls/command_ids.h"
#include "widgets/shell/command_table.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/main_frame.h"
#include "widgets/view/zan_view.h"
#include "models/workbench.h"

using namespace px;

class SuggestFoodsTest : public QObject, MainFrameFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void commandFillsTheFoodListWithTheDaysSuggestions();
};

void SuggestFoodsTest::init() {
  QVERIFY(openFolder());
  // A profile, the ranges the intake preference dialog proposes for it, and a
  // weight, so no dialog is forced.
  QVERIFY(settings_->writeInt("Caloric Need", "Age", 40).ok());
  QVERIFY(settings_->writeInt("Caloric Need", "Weight", 180).ok());
  QVERIFY(settings_->writeInt("Caloric Need", "Ideal Weight", 180).ok());
  QVERIFY(settings_->writeInt("Caloric Need", "Activity", 5).ok());
  QVERIFY(settings_->writeInt("Caloric Need", "Sex", 0).ok());
  const IntakeRanges ranges = RdaRanges(ComputeRequirements(40, 180, 5, kConditionMale));
  for (int i = 1; i < kNutrientCount; ++i) {
    QVERIFY(settings_->writeInt("NIP", "F" + std::to_string(i), ranges.from[i]).ok());
    QVERIFY(settings_->writeInt("NIP", "T" + std::to_string(i), ranges.to[i]).ok());
  }
  QVERIFY(settings_->writeInt("CalExp", "Current Weight", 180).ok());
  openFrame();
}

void SuggestFoodsTest::cleanup() { closeAll(); }

void SuggestFoodsTest::commandFillsTheFoodListWithTheDaysSuggestions() {
  QVERIFY(frame_->newDocument());
  CZanView* view = frame_->activeView();
  QVERIFY(QTest::qWaitFor([view] { return view->isStarted(); }));
  auto* list = view->findChild<QListWidget*>(QStringLiteral("5"));
  auto* eat = view->findChild<QPushButton*>(QStringLiteral("56"));
  QVERIFY(list && eat);

  // A glass of milk for breakfast (the first food of the first group).
  list->setCurrentRow(0);
  QTest::mouseClick(eat, Qt::LeftButton);
  QCOMPARE(view->editor().totals().day()[kWeight], ExactAmount::fromWhole(244));

  // The command is in the Options menu and on the toolbar, with a picture.
  QAction* item = frame_->action(cmd::kSuggestFoods);
  QVERIFY(item);
  QCOMPARE(item->text(), QStringLiteral("Suggest Foods for &Today's Gaps"));
  QVERIFY(frame_->menu(static_cast<int>(Menu::kOptions))->actions().contains(item));
  auto* toolbar = frame_->findChild<QToolBar*>(QStringLiteral("toolbar"));
  QAction* button = frame_->findChild<QAction*>(QStringLiteral("toolbar:%1").arg(cmd::kSuggestFoods));
  QVERIFY(toolbar && button && toolbar->actions().contains(button));
  QVERIFY(!button->icon().isNull());
  QVERIFY(button->isEnabled());

  button->trigger();
  const AnalysisState& analysis = workbench_->analysis();
  const SuggestionList expected =
      rankFoodSuggestions({view->editor().totals().day(), analysis.preferredFrom(), analysis.preferredTo()},
                          TableAndPersonalFoods(builtInFoodsOnly()), kSuggestionListSize);
  QCOMPARE(list->count(), 50);
  for (int k = 0; k < list->count(); ++k)
    QCOMPARE(list->item(k)->text().toStdString(),
             foodNameText(builtInFoodsOnly(), expected.suggestions[static_cast<std::size_t>(k)].id));
  QCOMPARE(list->currentRow(), 0);
  // The group selector above the list no longer names the group it showed before.
  auto* groups = view->findChild<QComboBox*>(QStringLiteral("3"));
  QVERIFY(groups);
  QCOMPARE(groups->currentIndex(), -1);
  QCOMPARE(groups->currentText(), QString());
  QCOMPARE(groups->placeholderText(), QStringLiteral("Suggested for today's gaps"));
  const FoodSuggestion& first = expected.suggestions[0];
  // Right after the command the status bar says which limits kept foods out (the
  // drinks with alcohol, whose range ends at 0); a selected food's text names its
  // three largest gaps, the item's tooltip all of them.
  QVERIFY(expected.leftOutBy[kAlcohol] > 0);
  QCOMPARE(frame_->messageText().toStdString(), limitLeftOutText(expected));
  list->setCurrentRow(1);
  list->setCurrentRow(0);
  QVERIFY(first.gaps.size() > 3);
  QCOMPARE(frame_->messageText().toStdString(),
           "Score " + suggestionScoreText(first.score) + ": " + suggestionExplanation(first, 3));
  QCOMPARE(list->item(0)->toolTip().toStdString(),
           "Score " + suggestionScoreText(first.score) + ": " + suggestionExplanation(first));
  QVERIFY(messenger_.shown.empty());

  // Selecting another suggestion explains that one.
  list->setCurrentRow(4);
  const FoodSuggestion& fifth = expected.suggestions[4];
  QCOMPARE(frame_->messageText().toStdString(),
           "Score " + suggestionScoreText(fifth.score) + ": " + suggestionExplanation(fifth, 3));

  // "I Eat" adds one serving of it; the list stays until the command comes again.
  QTest::mouseClick(eat, Qt::LeftButton);
  QCOMPARE(view->document().meal(0).count(), 2);
  QCOMPARE(view->document().meal(0).entry(1).food(), fifth.id);
  QCOMPARE(view->editor().totals().day()[kWeight], ExactAmount::fromWhole(244 + fifth.grams));
  QCOMPARE(list->count(), 50);
  QCOMPARE(list->item(4)->text().toStdString(), foodNameText(builtInFoodsOnly(), fifth.id));
  frame_->runCommand(cmd::kSuggestFoods);
  const SuggestionList after =
      rankFoodSuggestions({view->editor().totals().day(), analysis.preferredFrom(), analysis.preferredTo()},
                          TableAndPersonalFoods(builtInFoodsOnly()), kSuggestionListSize);
  bool changed = false;
  QCOMPARE(list->count(), static_cast<int>(after.suggestions.size()));
  for (int k = 0; k < list->count(); ++k) {
    const FoodId id = after.suggestions[static_cast<std::size_t>(k)].id;
    QCOMPARE(list->item(k)->text().toStdString(), foodNameText(builtInFoodsOnly(), id));
    changed = changed || id != expected.suggestions[static_cast<std::size_t>(k)].id;
  }
  QVERIFY(changed);

  // Choosing a group again lists it, and the selector names it.
  groups->setCurrentIndex(3);
  emit groups->activated(3);
  QCOMPARE(groups->currentIndex(), 3);
  QCOMPARE(groups->currentText().toStdString(), view->browser().selectorNames()[3]);
}

QTEST_MAIN(SuggestFoodsTest)
#include "suggest_foods_test.moc"
