// The fat warning level dialog (116) and the menu options dialog (148) over a
// temporary settings file.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "widgets/controls/spin_button.h"
#include "domain/analysis/analysis_state.h"
#include "models/menu_options.h"
#include "dialog_test_support.h"
#include "widgets/view/fat_warning_dialog.h"
#include "widgets/view/menu_options_dialog.h"
#include "widgets/dialogs/units_dialog.h"
#include "domain/files/unit_system_setting.h"

using namespace px;
using namespace px::testing;

namespace {
constexpr std::string_view kOptions = "Options";
}

// Each test puts a value into a temporary settings file or leaves the key out, drives a dialog by
// mouse or keys, then looks at the file and at the live object the dialog was given (AnalysisState
// or the requested calories). OK has to change both, Escape neither. Button 1 is OK in these
// dialogs.
class OptionDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // The Units dialog: opens with the stored choice (US while none is), stores the
  // one chosen on OK; the weight tracker then lists in it.
  void unitsDialogStoresTheChoice() {
    TempSettings s;
    RecordingMessenger m;
    {
      // This dialog lives in a block of its own, so it is gone before the second one opens and the
      // choice can travel only through the file.
      UnitsDialog dlg(s.store, m);
      QCOMPARE(dlg.objectName(), QStringLiteral("172"));
      QCOMPARE(dlg.windowTitle(), QStringLiteral("Units"));
      auto* us = control<QRadioButton>(dlg, 1001);
      auto* metric = control<QRadioButton>(dlg, 1002);
      QVERIFY(us && metric && us->isChecked());
      QTest::mouseClick(metric, Qt::LeftButton);
      QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);
    }
    QCOMPARE(s.store.readText(kOptions, "Units"), std::string("metric"));
    // unitSystem() reads the setting the dialog has just stored, so the text "metric" and the
    // value kMetric are checked as a pair.
    QCOMPARE(unitSystem(s.store), UnitSystem::kMetric);
    UnitsDialog again(s.store, m);
    QVERIFY(control<QRadioButton>(again, 1002)->isChecked());
    QVERIFY(m.shown.empty());
  }

  void fatWarningOpensCappedAndSteps() {
    TempSettings s;
    // 150 lies above the highest level, so the dialog has to open at 99.
    QVERIFY(s.store.writeInt(kOptions, "Fat Warning Percent", 150).ok());
    RecordingMessenger m;
    AnalysisState state;
    FatWarningDialog dlg(s.store, m, state);
    QCOMPARE(dlg.objectName(), QStringLiteral("116"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("SET FAT WARNING LEVEL"));
    auto* spin = control<SpinButton>(dlg, 175);
    QVERIFY(spin);
    QCOMPARE(spin->get(SpinProperty::kDelay), 50L);
    QCOMPARE(shown(dlg, 174), QStringLiteral("99"));
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(shown(dlg, 174), QStringLiteral("99"));
    // Down leads from 99 to 98. Had the 150 been kept behind the display, the first step down
    // would not arrive there.
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(shown(dlg, 174), QStringLiteral("98"));

    // A second settings file serves the lower end: at 0 a step down stays at 0 and does not turn
    // negative.
    TempSettings zero;
    QVERIFY(zero.store.writeInt(kOptions, "Fat Warning Percent", 0).ok());
    FatWarningDialog atZero(zero.store, m, state);
    QTest::keyClick(control<SpinButton>(atZero, 175), Qt::Key_Down);
    QCOMPARE(shown(atZero, 174), QStringLiteral("0"));
  }

  void fatWarningOkStoresAndAppliesTheLevel() {
    TempSettings s;
    RecordingMessenger m;
    AnalysisState state;
    {
      FatWarningDialog dlg(s.store, m, state);
      dlg.show();
      QTest::keyClick(control<SpinButton>(dlg, 175), Qt::Key_Up);  // default 30, now 31
      // Escape has to drop the 31 just reached.
      QTest::keyClick(&dlg, Qt::Key_Escape);
    }
    // The key itself must be missing; a stored default of 30 would also count as a change.
    QVERIFY(!s.store.hasKey(kOptions, "Fat Warning Percent"));
    QCOMPARE(state.fatWarningLevel(), 30);

    // The new dialog starts from 30 again, so one step down gives 29. Had the cancelled 31
    // survived, the result would be 30.
    FatWarningDialog dlg(s.store, m, state);
    dlg.show();
    QTest::keyClick(control<SpinButton>(dlg, 175), Qt::Key_Down);
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(s.store.readInt(kOptions, "Fat Warning Percent", -1), 29);
    QCOMPARE(state.fatWarningLevel(), 29);
  }

  void menuOptionsShowsTheStoredLevelInRange() {
    TempSettings s;
    // 5000 is above the range, and the field shows the upper limit of 3000 instead.
    QVERIFY(s.store.writeInt(kOptions, "Zorbel calories", 5000).ok());
    RecordingMessenger m;
    MenuOptionsDialog dlg(s.store, s.bench.requestedMenuCalories(), m);
    QCOMPARE(dlg.objectName(), QStringLiteral("148"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("SET PALATIX OPTIONS"));
    QCOMPARE(control<QLineEdit>(dlg, 1000)->text(), QStringLiteral("3000"));
    QVERIFY(control<QPushButton>(dlg, 1)->isDefault());
  }

  void menuOptionsRefusesALevelOutOfRange() {
    TempSettings s;
    QVERIFY(s.store.writeInt(kOptions, "Zorbel calories", 1200).ok());
    // The file and the live value both start at 1200, so after the refusal either one would show a
    // change.
    s.bench.requestedMenuCalories() = 1200;
    RecordingMessenger m;
    MenuOptionsDialog dlg(s.store, s.bench.requestedMenuCalories(), m);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QLineEdit* field = control<QLineEdit>(dlg, 1000);
    // With the old text selected, the typed 500 replaces it; otherwise the digits would be added
    // to those already there.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("500"));
    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);

    // The messenger records the message instead of opening a box, so the test goes on without
    // anyone to close it.
    QCOMPARE(m.shown.size(), std::size_t{1});
    QVERIFY(dlg.isVisible());
    QCOMPARE(QApplication::focusWidget(), field);
    // The refused entry stays selected, and the typing of 1800 further down relies on that.
    QCOMPARE(field->selectedText(), QStringLiteral("500"));
    QCOMPARE(s.store.readInt(kOptions, "Zorbel calories", -1), 1200);
    QCOMPARE(s.bench.requestedMenuCalories(), 1200);

    QTest::keyClicks(field, QStringLiteral("1800"));  // replaces the selected text
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(s.store.readInt(kOptions, "Zorbel calories", -1), 1800);
    QCOMPARE(s.bench.requestedMenuCalories(), 1800);
  }

  void menuOptionsClosedOtherwiseStoresNothing() {
    TempSettings s;
    // A live value of 0 differs from the 2000 typed below, so a value taken over in spite of
    // Escape would be noticed.
    s.bench.requestedMenuCalories() = 0;
    RecordingMessenger m;
    MenuOptionsDialog dlg(s.store, s.bench.requestedMenuCalories(), m);
    dlg.show();
    QTest::keyClicks(control<QLineEdit>(dlg, 1000), QStringLiteral("2000"));
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(s.bytes().isEmpty());
    QCOMPARE(s.bench.requestedMenuCalories(), 0);
  }
};

QTEST_MAIN(OptionDialogsTest)
#include "option_dialogs_test.moc"
