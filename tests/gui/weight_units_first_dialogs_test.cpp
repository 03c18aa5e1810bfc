// The windows that show a body weight under metric units: the field typed into and
// stepped is the kilograms, with "kg" beside it, and the pounds follow as plain text;
// under US units the pounds keep the field.

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <string_view>

#include "calc_dialog_test_support.h"
#include "dialog_test_support.h"
#include "domain/analysis/analysis_state.h"
#include "widgets/dialogs/bmi_dialog.h"
#include "widgets/dialogs/caloric_expenditure_dialog.h"
#include "widgets/dialogs/caloric_need_dialog.h"
#include "widgets/dialogs/weight_plan_dialog.h"

using namespace px;
using namespace px::testing;

namespace {

// The visible label reading `text` on the row of `field`, to its right.
QLabel* unitBeside(QWidget& window, QWidget* field, const QString& text) {
  // Both rectangles are mapped into the window's coordinates, because the field and a label may
  // have different parents and their own positions would not compare.
  const QRect f(field->mapTo(&window, QPoint(0, 0)), field->size());
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text() != text) continue;
    const QRect l(label->mapTo(&window, QPoint(0, 0)), label->size());
    // The label must start at or beyond the field's right edge and overlap it vertically; the tops
    // need not line up, so a label shorter than the field still counts as on its row.
    if (l.left() >= f.right() && l.top() < f.bottom() && l.bottom() > f.top()) return label;
  }
  return nullptr;
}

// One row per dialog under test. The two numbers are control ids for the same weight in pounds and
// in kilograms; the unit setting decides which of them is a QLineEdit and which is plain text.
struct Window {
  const char* name;
  int poundsText;
  int kilogramsText;
  // Kept per window because the spelling differs: the caloric expenditure dialog writes "lb", the
  // others "lbs.".
  const char* poundsUnit;
  // The tests declare the settings and the messenger before the dialog, so the dialog is destroyed
  // first and cannot outlive what it was given.
  std::function<std::unique_ptr<ModelDialog>(TempSettings&, RecordingMessenger&)> open;
};

}  // namespace

class WeightUnitsFirstDialogsTest : public QObject {
  Q_OBJECT

 private:
  AnalysisState state_;
  QTemporaryDir planFolder_;

  // Two of the openers capture `this` to reach state_ and planFolder_, so the returned rows must
  // not be used after the test object is gone.
  std::vector<Window> windows() {
    return {
        {"caloric need", 167, 256, "lbs.",
         [this](TempSettings& s, RecordingMessenger& m) {
           return std::make_unique<CCaloricNeedDlg>(s.store, m, state_);
         }},
        {"body mass index", 167, 256, "lbs.",
         [](TempSettings& s, RecordingMessenger& m) { return std::make_unique<CBmiDlg>(s.store, m); }},
        {"caloric expenditure", 167, 256, "lb",
         [](TempSettings& s, RecordingMessenger& m) { return std::make_unique<CCaloricExpDlg>(s.store, m); }},
        {"weight planner", 145, 256, "lbs.",
         [this](TempSettings& s, RecordingMessenger& m) {
           return std::make_unique<CWeightPlanDlg>(s.store, m, planFolder_.path().toStdString(),
                                                   s.bench.personalFoods(), [](QWidget*, const WeightPlanModel&) {});
         }},
    };
  }

 private slots:
  void metricUnitsPutTheKilogramsInTheField() {
    for (const Window& w : windows()) {
      TempSettings s;
      QVERIFY(s.store.writeText("Options", "Units", "metric").ok());
      QVERIFY(s.store.writeInt("Caloric Need", "Weight", 150).ok());
      // The same 150 goes under both keys, so the expected 68 and 150 hold whichever of the two
      // weights a window opens with.
      QVERIFY(s.store.writeInt("Caloric Need", "Ideal Weight", 150).ok());
      RecordingMessenger m;
      std::unique_ptr<ModelDialog> dlg = w.open(s, m);
      dlg->show();
      QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
      auto* field = control<QLineEdit>(*dlg, w.kilogramsText);
      QVERIFY2(field, w.name);
      // The lookup is by type as well as id: the pounds are still there, but a QLineEdit with
      // their id must not be.
      QVERIFY2(!control<QLineEdit>(*dlg, w.poundsText), w.name);
      QVERIFY2(unitBeside(*dlg, field, QStringLiteral("kg")), w.name);
      QVERIFY2(unitBeside(*dlg, dlg->valueText(w.poundsText), QString::fromUtf8(w.poundsUnit)), w.name);
      QCOMPARE(shown(*dlg, w.kilogramsText), QStringLiteral("68"));  // 150 lb: 68.04 kg
      QCOMPARE(shown(*dlg, w.poundsText), QStringLiteral("150"));
      // A number typed alone is kilograms, shown back as typed.
      field->setFocus();
      field->selectAll();
      // Backspace deletes the selected text, so the digits go into an empty field without a unit,
      // and Return then commits them.
      QTest::keyClick(field, Qt::Key_Backspace);
      QTest::keyClicks(field, QStringLiteral("72.4"));
      QTest::keyClick(field, Qt::Key_Return);
      QCOMPARE(shown(*dlg, w.kilogramsText), QStringLiteral("72.4"));
      // 72.4 kg / 0.45359 = 159.6 lb, shown as 160, while the kilograms keep the decimal that was
      // typed.
      QCOMPARE(shown(*dlg, w.poundsText), QStringLiteral("160"));
      QVERIFY2(m.shown.empty(), w.name);
    }
  }

  // The body mass index's height likewise: centimetres in the field under metric.
  void metricUnitsPutTheCentimetresInTheHeightField() {
    for (const char* units : {"metric", "US"}) {
      const bool metric = std::string_view(units) == "metric";
      TempSettings s;
      QVERIFY(s.store.writeText("Options", "Units", units).ok());
      RecordingMessenger m;
      CBmiDlg dlg(s.store, m);
      dlg.show();
      // Control 200 holds the centimetres and 160 the feet and inches; the setting swaps which one
      // is the field.
      auto* field = control<QLineEdit>(dlg, metric ? 200 : 160);
      QVERIFY2(field, units);
      QVERIFY2(!control<QLineEdit>(dlg, metric ? 160 : 200), units);
      // The US pass ends here, since the values below belong to the centimetre field.
      if (!metric) continue;
      // No height was stored, so 168 cm is what the dialog opens with on its own.
      QCOMPARE(shown(dlg, 200), QStringLiteral("168 cm"));
      field->setFocus();
      field->selectAll();
      QTest::keyClick(field, Qt::Key_Backspace);
      QTest::keyClicks(field, QStringLiteral("180"));
      QTest::keyClick(field, Qt::Key_Return);
      QCOMPARE(shown(dlg, 200), QStringLiteral("180 cm"));
      // 180 / 2.54 = 70.87 inches, rounded to 71, which is 5 feet 11.
      QCOMPARE(shown(dlg, 160), QStringLiteral("5'11\""));
      QVERIFY(m.shown.empty());
    }
  }

  // The reverse of the metric case. No weight is stored, because only the kind of control behind
  // each id is checked, not its text.
  void usUnitsKeepThePoundsInTheField() {
    for (const Window& w : windows()) {
      TempSettings s;
      QVERIFY(s.store.writeText("Options", "Units", "US").ok());
      RecordingMessenger m;
      std::unique_ptr<ModelDialog> dlg = w.open(s, m);
      dlg->show();
      QVERIFY2(control<QLineEdit>(*dlg, w.poundsText), w.name);
      QVERIFY2(!control<QLineEdit>(*dlg, w.kilogramsText), w.name);
    }
  }
};

QTEST_MAIN(WeightUnitsFirstDialogsTest)
#include "weight_units_first_dialogs_test.moc"
