// The More Nutrients window: the further nutrients of a day mixing foods with and
// without measured values, every text whole in its cell, and the command that opens
// it from a document window.

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "calc_dialog_test_support.h"
#include "domain/day/zan_doc.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "frame_fixture.h"
#include "widgets/controls/command_ids.h"
#include "widgets/shell/main_frame.h"
#include "widgets/view/more_nutrients_dialog.h"
#include "models/analysis_layout.h"
#include "widgets/view/zan_view.h"

using namespace px;
using namespace px::testing;

namespace {

// Milk (vitamin D measured), tuna salad (never measured), a raw carrot (0.0).
CDay mixedDay() {
  CDay day;
  day.meal(0).add(0, 244);
  day.meal(2).add(210, 205);
  day.meal(2).add(519, 61);
  return day;
}

const MoreNutrientsRow* rowOf(const MoreNutrientsDialog& dialog, int nutrient) {
  for (const MoreNutrientsRow& r : dialog.rows())
    if (r.nutrient == nutrient) return &r;
  return nullptr;
}

}  // namespace

class MoreNutrientsTest : public QObject {
  Q_OBJECT

 private slots:
  void theDayWithItsMeasuredShareAndRequirements() {
    const CDay day = mixedDay();
    MoreNutrientsInputs in;
    in.foodShown = true;
    in.food = foodAmounts(builtInFoodsOnly(), 210, 205);
    in.meal = mealTotals(builtInFoodsOnly(), day.meal(2));
    in.day = dayTotals(builtInFoodsOnly(), day);
    in.profile = PersonProfile{40, 160, 5, kConditionMale};
    MoreNutrientsDialog dialog(in, day, builtInFoodsOnly());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("More Nutrients"));
    QCOMPARE(int(dialog.rows().size()), kFurtherNutrientCount);
    const MoreNutrientsRow* d = rowOf(dialog, kVitaminD);
    QVERIFY(d);
    QCOMPARE(QString::fromStdString(d->food), QStringLiteral("no data"));
    QCOMPARE(QString::fromStdString(d->meal), QStringLiteral("0"));
    QCOMPARE(QString::fromStdString(d->day), QStringLiteral("3.2"));
    QCOMPARE(QString::fromStdString(d->measured), QStringLiteral("59 %"));
    QCOMPARE(QString::fromStdString(d->requirement), QStringLiteral("15"));
    QCOMPARE(QString::fromStdString(d->percentText), QStringLiteral("21%"));
    QVERIFY(d->partial);
    const MoreNutrientsRow* lycopene = rowOf(dialog, kLycopene);
    QVERIFY(lycopene && !lycopene->hasRequirement && lycopene->percentText.empty());
    const MoreNutrientsRow* selenium = rowOf(dialog, kSelenium);
    QVERIFY(selenium && !selenium->partial);
    QCOMPARE(QString::fromStdString(selenium->measured), QStringLiteral("100 %"));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The table is as large as its texts need.
    auto* table = dialog.findChild<QWidget*>(QStringLiteral("nutrients"));
    QVERIFY(table);
    QVERIFY(table->width() >= table->sizeHint().width());
    QVERIFY(table->height() >= table->sizeHint().height());
    // Made as small as it goes (a small screen, a window manager): the note under
    // the table is still whole and below it, not drawn over its last rows.
    dialog.resize(1, 1);
    QTest::qWait(50);
    QLabel* note = nullptr;
    for (QLabel* l : dialog.findChildren<QLabel*>())
      if (l->text().startsWith(QStringLiteral("Totals count measured values only"))) note = l;
    QVERIFY(note);
    QVERIFY2(
        note->geometry().top() > table->geometry().bottom(),
        qPrintable(
            QStringLiteral("note at %1, table to %2").arg(note->geometry().top()).arg(table->geometry().bottom())));
    QVERIFY(note->height() >= note->heightForWidth(note->width()));
    QVERIFY(table->height() >= table->sizeHint().height());
    if (qEnvironmentVariableIsSet("PALATIX_PICTURES"))
      dialog.grab().save(qEnvironmentVariable("PALATIX_PICTURES") + "/more_nutrients.png");
  }

  // A day without food has nothing measured: no share on any row (not "100 %"),
  // no hatched bar, and the texts stay whole.
  void anEmptyDayShowsNoMeasuredShare() {
    MoreNutrientsInputs in;
    in.profile = PersonProfile{40, 160, 5, kConditionMale};
    const CDay empty;
    MoreNutrientsDialog dialog(in, empty, builtInFoodsOnly());
    QCOMPARE(int(dialog.rows().size()), kFurtherNutrientCount);
    for (const MoreNutrientsRow& r : dialog.rows()) {
      QVERIFY2(r.measured.empty(), r.name.c_str());
      QVERIFY2(!r.partial, r.name.c_str());
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (qEnvironmentVariableIsSet("PALATIX_PICTURES"))
      dialog.grab().save(qEnvironmentVariable("PALATIX_PICTURES") + "/more_nutrients_empty.png");
  }

  void theTopSourcesOfTheChosenNutrient() {
    const CDay day = mixedDay();
    QString shown;
    QTimer::singleShot(0, [&] {
      auto* modal = QApplication::activeModalWidget();
      if (!modal) return;
      shown = modal->windowTitle();
      if (auto* table = modal->findChild<QTableWidget*>()) {
        shown += "|" + table->item(0, 0)->text() + "|" + table->item(0, 1)->text() + "|" + table->item(0, 2)->text() +
                 "|" + QString::number(table->rowCount());
      }
      if (qEnvironmentVariableIsSet("PALATIX_PICTURES"))
        modal->grab().save(qEnvironmentVariable("PALATIX_PICTURES") + "/top_sources.png");
      static_cast<QDialog*>(modal)->reject();
    });
    showTopSources(nullptr, builtInFoodsOnly(), day, kVitaminK);
    // Carrot 13.2 mcg per 100 g (8.05), milk 0.3 (0.73), tuna salad no data.
    QCOMPARE(shown, QStringLiteral("Top Sources of Vit K|Carrot, raw [1 medium]|8.1 mcg|92 %|2"));
  }

  // View > More Nutrients opens over the window's day.
  void theViewCommandOpensTheWindow() {
    TempSettings s;
    QVERIFY(storeNothingToAsk(s.store));
    ProgramFrame program(s.bench);
    CMainFrame& frame = program.frame;
    QVERIFY(frame.newDocument());
    CZanView* view = frame.activeView();
    QVERIFY(QTest::qWaitFor([view] { return view->isStarted(); }));
    control<QListWidget>(*view, 5)->setCurrentRow(0);
    QTest::mouseClick(control<QPushButton>(*view, 56), Qt::LeftButton);
    QVERIFY(frame.isCommandEnabled(cmd::kMoreNutrients));
    QString water;
    QTimer::singleShot(0, &frame, [&] {
      auto* modal = dynamic_cast<MoreNutrientsDialog*>(QApplication::activeModalWidget());
      if (!modal) return;
      water = QString::fromStdString(modal->rows().front().day);
      modal->reject();
    });
    frame.runCommand(cmd::kMoreNutrients);
    QVERIFY(!water.isEmpty());
    QVERIFY(water != QStringLiteral("0"));

    // The right mouse button on a nutrient of the analysis offers its top sources,
    // and choosing them opens the window of the day's foods.
    const Rect cell = view->analysisGeometry()->cell(kNameColumn, kCalcium);
    const QPoint at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    QStringList offered;
    QString sources;
    QTimer::singleShot(50, &frame, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions()) offered << a->text();
      QTimer::singleShot(50, &frame, [&] {
        if (auto* modal = QApplication::activeModalWidget()) {
          sources = modal->windowTitle();
          if (auto* table = modal->findChild<QTableWidget*>()) sources += "|" + table->item(0, 0)->text();
          static_cast<QDialog*>(modal)->reject();
        }
      });
      menu->setActiveAction(menu->actions().first());
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &click);
    QCOMPARE(offered,
             (QStringList{QStringLiteral("&Top Sources of Calcium ..."), QStringLiteral("&More Nutrients ...")}));
    QCOMPARE(sources, QStringLiteral("Top Sources of Calcium|Milk [1 cup]"));
    frame.activeView()->document().setModified(false);
    QVERIFY(frame.closeAllDocuments());
  }
};

QTEST_MAIN(MoreNutrientsTest)
#include "more_nutrients_test.moc"
