// The Food Library (150) and My Foods (151) windows: typing finds foods at once,
// Add to My Foods and the food form write userfood.txt, Delete offers renaming.
// With PALATIX_PICTURES set to a folder, the windows are also drawn there.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <iterator>

#include "domain/core/scratch_folder.h"
#include "domain/foods/personal_food_store.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "shell_fakes.h"
#include "widgets/dialogs/food_library_dialog.h"
#include "widgets/dialogs/my_foods_dialog.h"
#include "widgets/dialogs/recipe_dialog.h"

using namespace px;

namespace {

using testing::readText;

// Exercises the food library, personal food and recipe windows against a real userfood.txt,
// checking what the widgets show, what the messenger was told and what the file holds. The windows
// are not run modally: the tests call their methods and click their buttons directly, and the food
// form is handed to a runForm callback that fills it in. Changes pass through the
// PersonalFoodStore a window is given, which is how two windows stay in step. The picture helper
// returns at once without a folder; otherwise it shows the window and waits briefly before
// grabbing it.
void picture(QWidget& w, const char* name) {
  const QString folder = qEnvironmentVariable("PALATIX_PICTURES");
  if (folder.isEmpty()) return;
  w.show();
  QTest::qWait(50);
  w.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
}

}  // namespace

// Each slot makes its own folder, store and messenger, so the first food added where no file
// exists yet is number 643. Store and messenger are declared before the windows that are given
// them, and so outlive them.
class FoodWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void libraryFindsAsYouTypeAndAddsToMyFoods() {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("userfood.txt")).toStdString();
    PersonalFoodStore store(path);
    RecordingMessenger m;
    FoodLibraryDialog dlg(store, m);
    dlg.resize(800, 560);
    QCOMPARE(dlg.objectName(), QStringLiteral("150"));
    QTest::keyClicks(dlg.searchField(), QStringLiteral("raw carrots"));
    auto* list = dlg.findChild<QListWidget*>(QStringLiteral("foods"));
    // Word order and case do not matter, and the best match is selected at once, so the nutrient
    // table fills without a click.
    QCOMPARE(list->item(0)->text(), QStringLiteral("Carrots, raw"));
    QCOMPARE(list->currentRow(), 0);
    auto* table = dlg.findChild<QTableWidget*>(QStringLiteral("nutrients"));
    QCOMPARE(table->rowCount(), 45);  // the 27 of the analysis, then the further 18
    QCOMPARE(table->item(44, 0)->text(), QStringLiteral("Vit K, mcg"));
    QCOMPARE(table->item(44, 1)->text(), QStringLiteral("13.2"));
    QCOMPARE(table->columnCount(), 11);  // the names, per 100 g and the 9 measures
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("1 cup chopped (128 g)"));
    // Scaled from 41 per 100 g: 41 x 1.28 = 52.48, shown as 52.5.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("52.5"));
    picture(dlg, "food-library.png");

    auto* portion = dlg.findChild<QComboBox*>(QStringLiteral("portion"));
    auto* grams = dlg.findChild<QLineEdit*>(QStringLiteral("grams"));
    QVERIFY(!grams->isEnabled());
    // The last choice is the one for a typed weight, and selecting it enables the grams box.
    portion->setCurrentIndex(portion->count() - 1);
    QVERIFY(grams->isEnabled());
    QTest::keyClicks(grams, QStringLiteral("250"));
    dlg.findChild<QPushButton*>(QStringLiteral("add"))->click();
    QCOMPARE(m.texts().back(), std::string("Added to My Foods as food 643: Carrots, raw [250 g]"));
    // rfind with position 0 tests how the text begins. The values are written for the whole
    // portion, not per 100 g: 41 x 2.5 = 102.5.
    QVERIFY(readText(path).rfind("\"Carrots, raw [250 g]\",250,102.5,2.325,23.95,", 0) == 0);

    // The group filter keeps the words.
    auto* group = dlg.findChild<QComboBox*>(QStringLiteral("group"));
    group->setCurrentIndex(group->findText(QStringLiteral("Baby Foods")));
    // The search still holds "raw carrots", so a food lacking one of the words is listed when the
    // group has none with both.
    QVERIFY(list->count() > 0);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Babyfood, carrots, toddler"));  // no baby food is raw
  }

  void myFoodsFormAppendsEditsAndOffersRenamingForDelete() {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("userfood.txt")).toStdString();
    // The unnamed stream is destroyed at the end of this statement, so the line is in the file
    // before the store is made.
    std::ofstream(path, std::ios::binary) << "\"Apple\",150,80\n";
    PersonalFoodStore store(path);
    RecordingMessenger m;
    MyFoodsDialog dlg(store, m);
    QCOMPARE(dlg.objectName(), QStringLiteral("151"));
    QCOMPARE(dlg.list()->count(), 1);
    QCOMPARE(dlg.list()->item(0)->text(), QStringLiteral("643  Apple"));

    // New: a refused field keeps the form open with the message; then saved.
    int runs = 0;
    // Stands in for running the form modally, which would block the test. 40000 is above 32,767,
    // so the first accept() must leave the form unaccepted; the callback then corrects the box and
    // accepts again.
    dlg.runForm = [&](FoodFormDialog& form) {
      ++runs;
      form.nameField()->setText(QStringLiteral("Lentil soup"));
      form.findChild<QLineEdit*>(QStringLiteral("portion"))->setText(QStringLiteral("1 bowl"));
      form.findChild<QLineEdit*>(QStringLiteral("grams"))->setText(QStringLiteral("300"));
      form.valueField(1)->setText(QStringLiteral("40000"));
      picture(form, "food-form.png");
      form.accept();
      if (form.result() == QDialog::Accepted) return int(QDialog::Accepted);
      // The boxes take decimals, with a point or a comma.
      form.valueField(1)->clear();
      // Typed key by key because setText bypasses a line edit's validator, and the test is about
      // what a user can type.
      QTest::keyClicks(form.valueField(1), QStringLiteral("230.5"));
      QTest::keyClicks(form.valueField(2), QStringLiteral("6,5"));
      form.accept();
      return form.result();
    };
    dlg.newFood();
    // Refusal and correction happened in one form; newFood did not open a second.
    QCOMPARE(runs, 1);
    QCOMPARE(m.texts().at(0), std::string("Energy: \"40000\" is not a number from 0 to 32,767 (such as 12, 6.5 or 6,5; "
                                          "at most five decimals)."));
    // The leading line break shows that the food follows Apple's line. The typed 6,5 is stored as
    // 6.5, since commas separate the fields, and the empty carbohydrate box is written as 0.
    QVERIFY(readText(path).find("\n\"Lentil soup [1 bowl]\",300,230.5,6.5,0,") != std::string::npos);
    QCOMPARE(dlg.list()->count(), 2);
    QCOMPARE(dlg.list()->item(1)->text(), QStringLiteral("644  Lentil soup [1 bowl]"));
    // editFood below opens the selected food, so it relies on the new one being current.
    QCOMPARE(dlg.list()->currentRow(), 1);
    picture(dlg, "my-foods.png");

    // The boxes left empty are no data for the soup: opened again they are empty,
    // not 0, and the form says what an empty box means.
    QStringList boxes;
    QString hint;
    // This callback only looks: it returns Rejected, so the food stays as it was.
    dlg.runForm = [&](FoodFormDialog& form) {
      for (int i : {1, 2, 3, 22}) boxes << form.valueField(i)->text();
      for (QLabel* l : form.findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("The values are for"))) hint = l->text();
      picture(form, "food-form-edit.png");
      return int(QDialog::Rejected);
    };
    dlg.editFood();
    QCOMPARE(boxes, (QStringList{QStringLiteral("230.5"), QStringLiteral("6.5"), QString(), QString()}));
    QVERIFY2(hint.contains(QStringLiteral("no data, not as 0")), qPrintable(hint));
    // The line in the file has 0 for carbohydrate, so that figure alone cannot tell an empty box
    // from a measured 0.
    QCOMPARE(foodMeasured(store, 644).has(kCarbohydrate), false);
    QCOMPARE(foodMeasured(store, 644).has(kProtein), true);

    // Delete explains and, on Yes, opens the form to rename.
    dlg.list()->setCurrentRow(0);
    // Queued beforehand, because the question is asked and answered while deleteFood is running.
    m.answersToGive.push_back(Answer::kYes);
    QString shownEnergy;
    dlg.runForm = [&](FoodFormDialog& form) {
      shownEnergy = form.valueField(1)->text();
      form.nameField()->setText(QStringLiteral("Red apple"));
      form.accept();
      return form.result();
    };
    dlg.deleteFood();
    QCOMPARE(shownEnergy, QStringLiteral("80"));
    QVERIFY(m.texts().back().rfind("A food of your own cannot be deleted", 0) == 0);
    // The renamed food keeps its number and its place; the count of 2 below shows that no entry
    // was added or removed.
    QCOMPARE(dlg.list()->item(0)->text(), QStringLiteral("643  Red apple"));
    QVERIFY(readText(path).rfind("\"Red apple\",150,80,", 0) == 0);
    QCOMPARE(dlg.list()->count(), 2);
  }

  // An open My Foods window lists what the Food Library adds, at once: the first
  // add makes the file, the second shows as a second line.
  void myFoodsFollowsTheLibrary() {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("userfood.txt")).toStdString();
    PersonalFoodStore store(path);
    RecordingMessenger m;
    MyFoodsDialog myFoods(store, m);
    FoodLibraryDialog library(store, m);
    QCOMPARE(myFoods.list()->count(), 0);
    // isVisibleTo, because this window is never shown and isVisible would be false either way.
    QVERIFY(myFoods.findChild<QLabel*>(QStringLiteral("empty"))->isVisibleTo(&myFoods));
    QTest::keyClicks(library.searchField(), QStringLiteral("raw carrots"));
    auto* add = library.findChild<QPushButton*>(QStringLiteral("add"));
    add->click();
    QCOMPARE(myFoods.list()->count(), 1);
    QVERIFY(!myFoods.findChild<QLabel*>(QStringLiteral("empty"))->isVisibleTo(&myFoods));
    add->click();
    // The same food and portion added again make a second entry; duplicates are not merged.
    QCOMPARE(myFoods.list()->count(), 2);
    QCOMPARE(myFoods.list()->item(1)->text(), QStringLiteral("644  Carrots, raw [1 cup chopped]"));
  }

  void recipeSavesTheMealAsOneServing() {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("userfood.txt")).toStdString();
    PersonalFoodStore store(path);
    RecordingMessenger m;
    CMeal meal;
    meal.add(0, 244);   // milk
    meal.add(335, 26);  // bread
    RecipeDialog dlg(meal, 2, store, m);
    QCOMPARE(dlg.objectName(), QStringLiteral("152"));
    auto* serving = dlg.findChild<QLabel*>(QStringLiteral("serving"));
    QCOMPARE(serving->text(), QStringLiteral("One serving: 270 g, 216 Calories."));
    dlg.servingsField()->setText(QStringLiteral("2"));
    // Halved from the unrounded total: the 107.863 written below is shown as 108, and twice that,
    // 215.726, as 216.
    QCOMPARE(serving->text(), QStringLiteral("One serving: 135 g, 108 Calories."));
    dlg.servingsField()->setText(QStringLiteral("0"));
    // A count that cannot be divided by replaces the figures with the allowed range; a valid 2 is
    // put back before accept().
    QCOMPARE(serving->text(), QStringLiteral("Servings: give a whole number from 1 to 32,767."));
    dlg.servingsField()->setText(QStringLiteral("2"));
    picture(dlg, "recipe.png");
    // No name: refused, nothing written; named: appended.
    dlg.accept();
    QCOMPARE(m.texts().back(), std::string("Name: give the food a name."));
    QCOMPARE(readText(path), std::string());
    dlg.nameField()->setText(QStringLiteral("Milk toast"));
    // The refused accept() left the window usable, so the same one succeeds once it has a name.
    dlg.accept();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(m.texts().back(), std::string("Added to My Foods as food 643: Milk toast [1 serving]"));
    QVERIFY(readText(path).rfind("\"Milk toast [1 serving]\",135,107.863,", 0) == 0);
  }
};

QTEST_MAIN(FoodWindowsTest)
#include "food_windows_test.moc"
