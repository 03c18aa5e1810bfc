// The nutrient intake preference dialog (137) over a temporary settings file with a
// stored profile (the defaults: 40 years, 180 lb, level 5, male).

#include <cerrno>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "widgets/dialogs/intake_preference_dialog.h"
#include "domain/analysis/analysis_state.h"
#include "domain/files/atomic_file.h"
#include "dialog_test_support.h"
#include "support/test_seams.h"

using namespace px;
using namespace px::testing;

namespace {

constexpr std::string_view kNip = "NIP";

// A launcher that must not be needed: the profile is stored.
class NoDialogs : public DialogLauncher {
 public:
  // Records the request and returns false, so a dialog asked for by mistake shows up in `opened`
  // instead of waiting for a user.
  bool runDialog(int id) override {
    opened.push_back(id);
    return false;
  }
  std::vector<int> opened;
};

// What the dialog's constructor needs, with a profile already stored so that the ranges can be
// computed without asking for one. The settings file is therefore not empty at the start: tests
// that expect nothing to be stored compare with a copy of its bytes taken beforehand.
struct Fixture {
  TempSettings s;
  RecordingMessenger m;
  NoDialogs launcher;
  AnalysisState state;
  Fixture() {
    QVERIFY(s.store.writeInt("Caloric Need", "Age", 40).ok());
    QVERIFY(s.store.writeInt("Caloric Need", "Ideal Weight", 180).ok());
    QVERIFY(s.store.writeInt("Caloric Need", "Activity", 5).ok());
  }
};

// Replaces the box's content as a user would, key by key; without the selection the keys would be
// added to the old value.
void type(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClicks(box, text);
}

}  // namespace

// The dialog has 27 rows, and a row's number ties everything together: row i has its lower limit
// in box 1200 + i, its upper limit in box 1300 + i and its RDA button at 1400 + i, and is stored
// under F and T followed by i. The tests type into boxes, leave the dialog by OK or Escape, then
// check three places: the settings file, the messages shown and the changed flag in the analysis
// state.
class IntakePreferenceDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheRdaRangesAndEveryControl() {
    Fixture f;
    CIntakePrefDlg dlg(f.s.store, f.m, f.launcher, f.state);
    QCOMPARE(dlg.objectName(), QStringLiteral("137"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("NUTRIENT INTAKE PREFERENCE"));
    QVERIFY(f.launcher.opened.empty());
    for (int i = 1; i <= 27; ++i) {
      QVERIFY(control<QLineEdit>(dlg, 1200 + i));
      QVERIFY(control<QLineEdit>(dlg, 1300 + i));
      QCOMPARE(control<QPushButton>(dlg, 1400 + i)->text(), QStringLiteral("RDA"));
    }
    // A sample of rows, among them the first and the last. With no ranges stored, these limits
    // come from the profile alone.
    const std::tuple<int, const char*, const char*> ranges[] = {
        {1, "2384", "2913"}, {2, "58", "78"}, {5, "14", "29"}, {8, "0", "300"}, {25, "1100", "2800"}, {27, "0", "0"}};
    for (const auto& [i, from, to] : ranges) {
      QCOMPARE(control<QLineEdit>(dlg, 1200 + i)->text(), QString::fromUtf8(from));
      QCOMPARE(control<QLineEdit>(dlg, 1300 + i)->text(), QString::fromUtf8(to));
    }
  }

  void okStoresTheRangesInOrderAndRaisesTheFlag() {
    Fixture f;
    CIntakePrefDlg dlg(f.s.store, f.m, f.launcher, f.state);
    dlg.show();
    // Row 2 is typed the wrong way round, 100 to 50. Rows 4 and 5 are typed as 40 to 70 and 30 to
    // 90, so that row 5 reaches above row 4's upper limit.
    type(control<QLineEdit>(dlg, 1202), QStringLiteral("100"));
    type(control<QLineEdit>(dlg, 1302), QStringLiteral("50"));
    type(control<QLineEdit>(dlg, 1204), QStringLiteral("40"));
    type(control<QLineEdit>(dlg, 1304), QStringLiteral("70"));
    type(control<QLineEdit>(dlg, 1205), QStringLiteral("30"));
    type(control<QLineEdit>(dlg, 1305), QStringLiteral("90"));
    QTest::keyClick(control<QLineEdit>(dlg, 1305), Qt::Key_Return);  // Enter in a box presses OK

    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(f.m.shown.empty());
    // The two limits of row 2 were exchanged, the smaller one going to F2.
    QCOMPARE(f.s.store.readText(kNip, "F2"), std::string("50"));
    QCOMPARE(f.s.store.readText(kNip, "T2"), std::string("100"));
    QCOMPARE(f.s.store.readText(kNip, "F5"), std::string("30"));
    // The 90 typed for row 5 is cut to 70, the upper limit of row 4; its lower limit of 30 stays
    // as typed.
    QCOMPARE(f.s.store.readText(kNip, "T5"), std::string("70"));
    QCOMPARE(f.s.store.readText(kNip, "T27"), std::string("0"));
    QVERIFY(f.state.requirementsChanged());
    // The state's arrays are indexed by row number, so [2] is row 2 after the exchange and [1] is
    // the untouched first row.
    QCOMPARE(f.state.preferredFrom()[2], 50);
    QCOMPARE(f.state.preferredTo()[1], 2913);
  }

  // Typed at once into the window just opened: the first box's value is replaced,
  // not run on from ("2000" after "2384" gave 23842000).
  void typingAtOnceReplacesTheFirstValue() {
    Fixture f;
    CIntakePrefDlg dlg(f.s.store, f.m, f.launcher, f.state);
    dlg.show();
    dlg.activateWindow();
    // Qt reports no focus widget until the window is active, so the check of the focus has to wait
    // for it.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto* energy = control<QLineEdit>(dlg, 1201);
    QCOMPARE(QApplication::focusWidget(), energy);
    // Sent without type(), whose own selection would hide whether the dialog had selected the
    // value itself.
    QTest::keyClicks(energy, QStringLiteral("2000"));
    QCOMPARE(energy->text(), QStringLiteral("2000"));
    QTest::keyClick(energy, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(f.s.store.readText(kNip, "F1"), std::string("2000"));
  }

  // The disk fills up half-way through the OK: a file of the profile and the first
  // few ranges would still fit, the file with all 54 ranges no longer does. None
  // of the ranges is stored, and the user is told.
  void aDiskFullHalfWayThroughTheOkStoresNothing() {
    Fixture f;
    const QByteArray before = f.s.bytes();
    constexpr std::size_t kRoom = 200;  // bytes a settings file may have on this disk
    // The profile alone has to fit, or the refused write would say nothing about the ranges.
    QVERIFY(std::size_t(before.size()) < kRoom);
    // The hook gets the size of the file to be written and returns an error number, or 0 to let
    // the write go on: 200 bytes pass, 201 fail with ENOSPC.
    setWriteFaultHookForTesting([](std::size_t bytes) { return bytes > kRoom ? ENOSPC : 0; });
    CIntakePrefDlg dlg(f.s.store, f.m, f.launcher, f.state);
    dlg.show();
    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);
    // Removed before the checks, because a failing check leaves the function at once and the hook
    // would stay on for the tests after it.
    setWriteFaultHookForTesting(nullptr);

    // The failed write does not keep the dialog open: it closes as accepted, and the message is
    // what tells the user.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(f.s.bytes(), before);
    // The store itself must not hold the ranges either, not only the file.
    QVERIFY(!f.s.store.hasKey(kNip, "F1"));
    QCOMPARE(f.m.texts(), std::vector<std::string>{"Your entries could not be stored: the settings file " + f.s.path +
                                                   " cannot be written."});
  }

  void aBadEntryIsReportedAndKeepsTheFocus_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    // The smallest number above the limit, as -1 is the largest below it; text that is no number
    // gets a message without the range.
    QTest::newRow("too large") << "10000"
                               << "Please enter an integer between 0 and 9999.";
    QTest::newRow("negative") << "-1"
                              << "Please enter an integer between 0 and 9999.";
    QTest::newRow("not a number") << "12a"
                                  << "Please enter an integer.";
  }

  void aBadEntryIsReportedAndKeepsTheFocus() {
    QFETCH(QString, entry);
    QFETCH(QString, message);
    Fixture f;
    const QByteArray before = f.s.bytes();
    CIntakePrefDlg dlg(f.s.store, f.m, f.launcher, f.state);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QLineEdit* bad = control<QLineEdit>(dlg, 1317);
    type(bad, entry);
    // Moves the focus away first, so that finding it in the bad box later shows that the dialog
    // put it back there.
    control<QLineEdit>(dlg, 1201)->setFocus();
    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);

    QCOMPARE(f.m.texts(), std::vector<std::string>{message.toStdString()});
    QVERIFY(dlg.isVisible());
    QCOMPARE(QApplication::focusWidget(), bad);
    // The whole entry is selected, so the next key typed replaces it.
    QCOMPARE(bad->selectedText(), entry);
    QCOMPARE(f.s.bytes(), before);
    QVERIFY(!f.state.requirementsChanged());
  }

  void rdaButtonResetsItsRowAndShowsTheHeldValues() {
    Fixture f;
    // Differs from the computed 2384 to 2913, so the check after opening shows that a stored range
    // goes before the RDA.
    QVERIFY(f.s.store.writeText(kNip, "F1", "1000").ok());
    QVERIFY(f.s.store.writeText(kNip, "T1", "2000").ok());
    CIntakePrefDlg dlg(f.s.store, f.m, f.launcher, f.state);
    QCOMPARE(control<QLineEdit>(dlg, 1201)->text(), QStringLiteral("1000"));
    // Typed but never confirmed: pressing the button of row 1 also brings row 3 back to the value
    // the dialog holds, 331.
    type(control<QLineEdit>(dlg, 1203), QStringLiteral("7"));
    QTest::mouseClick(control<QPushButton>(dlg, 1401), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(dlg, 1201)->text(), QStringLiteral("2384"));
    QCOMPARE(control<QLineEdit>(dlg, 1301)->text(), QStringLiteral("2913"));
    QCOMPARE(control<QLineEdit>(dlg, 1203)->text(), QStringLiteral("331"));  // typed text replaced
  }

  void closingOtherwiseStoresNothing() {
    Fixture f;
    const QByteArray before = f.s.bytes();
    CIntakePrefDlg dlg(f.s.store, f.m, f.launcher, f.state);
    dlg.show();
    // A valid entry that OK would have stored, so the unchanged file is due to Escape.
    type(control<QLineEdit>(dlg, 1201), QStringLiteral("1500"));
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(f.s.bytes(), before);
    QVERIFY(!f.state.requirementsChanged());
  }
};

QTEST_MAIN(IntakePreferenceDialogTest)
#include "intake_preference_dialog_test.moc"
