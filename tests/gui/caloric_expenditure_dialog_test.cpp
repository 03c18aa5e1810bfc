// The caloric expenditure dialog (260) over a temporary settings file.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "widgets/dialogs/caloric_expenditure_dialog.h"
#include "widgets/controls/spin_button.h"
#include "dialog_test_support.h"

using namespace px;
using namespace px::testing;

namespace {
// Drives the caloric expenditure dialog through its numbered controls and checks both the texts it
// shows and the settings it leaves behind. Each test builds its own settings and a messenger that
// records messages, writes the starting values, and only then constructs the dialog, because the
// dialog fills its controls from the store during construction. Key presses, clicks and row
// changes then alter the weight, the duration or the activity, and the Calories and repeats are
// read back. OK stores these three values and raises the callback flag, while the favourite
// activity is stored as soon as its button or a double click asks for it.
constexpr std::string_view kSection = "CalExp";
}

class CaloricExpenditureDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Under metric units the repeats count a kilogram, and the line before them says so.
  void metricUnitsCountAKilogram() {
    // Only the unit and the weight are written, so duration and activity come from the dialog's
    // defaults. At 150 lb the pound text reads 7.8 times; a kilogram is about 2.2046 pounds, and
    // 7.8 × 2.2046 is about 17.2, shown without its decimals as 17.
    TempSettings s;
    QVERIFY(s.store.writeText("Options", "Units", "metric").ok());
    QVERIFY(s.store.writeInt(kSection, "Current Weight", 150).ok());
    RecordingMessenger m;
    CCaloricExpDlg dlg(s.store, m);
    dlg.show();
    QCOMPARE(shown(dlg, 147), QStringLiteral("17 times."));
    // The pound wording must appear on no label at all, so the loop checks each one and does not
    // stop at the first match; the flag then proves that the kilogram wording is there.
    bool found = false;
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
      QVERIFY(label->text() != QStringLiteral("pound weight loss if repeated"));
      found = found || label->text() == QStringLiteral("kilogram weight loss if repeated");
    }
    QVERIFY(found);
  }

  // The dialog is never shown here, so these checks also hold the constructor to filling in every
  // text. The Calories follow 150 × 45 × 67 / 1100 = 411.1, cut to 411, where 67 is the factor of
  // the activity in row 0.
  void opensWithStoredValuesAndControls() {
    TempSettings s;
    QVERIFY(s.store.writeInt(kSection, "Current Weight", 150).ok());
    QVERIFY(s.store.writeInt(kSection, "Duration", 45).ok());
    QVERIFY(s.store.writeInt(kSection, "Activity", 0).ok());
    RecordingMessenger m;
    CCaloricExpDlg dlg(s.store, m);

    QCOMPARE(dlg.objectName(), QStringLiteral("260"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Caloric Expenditure"));
    QCOMPARE(shown(dlg, 167), QStringLiteral("150"));
    QCOMPARE(shown(dlg, 256), QStringLiteral("68"));
    QCOMPARE(shown(dlg, 254), QStringLiteral("45"));
    QCOMPARE(shown(dlg, 255), QStringLiteral("411"));
    QCOMPARE(shown(dlg, 147), QStringLiteral("7.8 times."));

    auto* list = control<QListWidget>(dlg, 261);
    QVERIFY(list);
    // Stored activities are row numbers of this list, so its length and order matter: inserting or
    // sorting rows would make a saved number point at another activity.
    QCOMPARE(list->count(), 130);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->item(129)->text(), QStringLiteral("Writing, sitting"));
    QCOMPARE(control<QPushButton>(dlg, 253)->text(), QStringLiteral("Set Favorite Activity"));
    auto* ok = control<QPushButton>(dlg, 1);
    QVERIFY(ok && ok->isDefault());
    for (int spin : {154, 155}) {
      QVERIFY(control<SpinButton>(dlg, spin));
      QCOMPARE(control<SpinButton>(dlg, spin)->get(SpinProperty::kDelay), 50L);
    }
  }

  // A stored 200 lies outside the rows 0 to 129. The dialog falls back to the last row rather than
  // to the first or to no selection.
  void opensAtTheLastRowForAnIndexBeyondTheTable() {
    TempSettings s;
    QVERIFY(s.store.writeInt(kSection, "Activity", 200).ok());
    RecordingMessenger m;
    CCaloricExpDlg dlg(s.store, m);
    QCOMPARE(control<QListWidget>(dlg, 261)->currentRow(), 129);
  }

  // The steps build on one another: the duration is changed at 151 lb, and the activity at 151 lb
  // and 44 minutes. Results are cut, not rounded: 151 × 45 × 67 / 1100 is 413.9 and shows 413, and
  // 44 minutes give 404.7, shown as 404.
  void spinsAndListRefreshTheTexts() {
    TempSettings s;
    QVERIFY(s.store.writeInt(kSection, "Current Weight", 150).ok());
    QVERIFY(s.store.writeInt(kSection, "Duration", 45).ok());
    RecordingMessenger m;
    CCaloricExpDlg dlg(s.store, m);
    auto* weight = control<SpinButton>(dlg, 154);
    auto* duration = control<SpinButton>(dlg, 155);

    QTest::keyClick(weight, Qt::Key_Up);  // 151 lb: 151 × 45 × 67 / 1100 = 413
    QCOMPARE(shown(dlg, 167), QStringLiteral("151"));
    QCOMPARE(shown(dlg, 255), QStringLiteral("413"));
    QTest::keyClick(duration, Qt::Key_Down);  // 44 minutes: 404
    QCOMPARE(shown(dlg, 254), QStringLiteral("44"));
    QCOMPARE(shown(dlg, 255), QStringLiteral("404"));

    // "Archery" (factor 32) at 151 lb for 44 minutes: 193 Calories, 16.5 repeats.
    control<QListWidget>(dlg, 261)->setCurrentRow(2);
    QCOMPARE(shown(dlg, 255), QStringLiteral("193"));
    QCOMPARE(shown(dlg, 147), QStringLiteral("16 times."));
  }

  // Both values start on a limit, 300 lb at the top and 10 minutes at the bottom, and each key
  // pushes outward. Without the limits the fields would read 301 and 9.
  void spinsStopAtTheirBounds() {
    TempSettings s;
    QVERIFY(s.store.writeInt(kSection, "Current Weight", 300).ok());
    QVERIFY(s.store.writeInt(kSection, "Duration", 10).ok());
    RecordingMessenger m;
    CCaloricExpDlg dlg(s.store, m);
    QTest::keyClick(control<SpinButton>(dlg, 154), Qt::Key_Up);
    QTest::keyClick(control<SpinButton>(dlg, 155), Qt::Key_Down);
    QCOMPARE(shown(dlg, 167), QStringLiteral("300"));
    QCOMPARE(shown(dlg, 254), QStringLiteral("10"));
  }

  void okStoresTheValuesAndRaisesTheFlag() {
    TempSettings s;
    RecordingMessenger m;
    bool raised = false;
    CCaloricExpDlg dlg(s.store, m, [&] { raised = true; });
    dlg.show();
    // The shortcut and the focus check below need an active window, since focusWidget() reports a
    // widget only while one of the application's windows has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(&dlg, Qt::Key_W, Qt::AltModifier);  // "&Weight:" leads to the field of spin 154
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(dlg, 167));
    // The key goes to the text field, not to the spin button, so this checks that the field passes
    // arrow keys on. Nothing was stored beforehand: the 199 read back below is the default of 200
    // less one step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    control<QListWidget>(dlg, 261)->setCurrentRow(5);
    QTest::keyClick(&dlg, Qt::Key_Return);  // Enter presses the default button, OK

    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(raised);
    QCOMPARE(s.store.readInt(kSection, "Current Weight", -1), 199);
    QCOMPARE(s.store.readInt(kSection, "Duration", -1), 45);
    QCOMPARE(s.store.readInt(kSection, "Activity", -1), 5);
    QVERIFY(m.shown.empty());
  }

  void closingOtherwiseStoresNothingButTheFavourite() {
    TempSettings s;
    QVERIFY(s.store.writeInt(kSection, "Duration", 60).ok());
    // Taken after the duration is written, so the comparison covers the whole file and would
    // reveal any key added or changed by the dialog.
    const QByteArray before = s.bytes();
    RecordingMessenger m;
    {
      CCaloricExpDlg dlg(s.store, m);
      dlg.show();
      QTest::keyClick(control<SpinButton>(dlg, 155), Qt::Key_Up);
      QTest::keyClick(&dlg, Qt::Key_Escape);
      QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    // The block above has already destroyed the dialog, so its destructor is held to writing
    // nothing as well.
    QCOMPARE(s.bytes(), before);

    CCaloricExpDlg dlg(s.store, m);
    dlg.show();
    auto* list = control<QListWidget>(dlg, 261);
    list->setCurrentRow(7);
    QTest::mouseClick(control<QPushButton>(dlg, 253), Qt::LeftButton);
    QCOMPARE(s.store.readInt(kSection, "Favorite Activity", -1), 7);
    // visualItemRect() gives viewport coordinates, which is why the clicks go to the viewport and
    // not to the list itself.
    const QPoint row9 = list->visualItemRect(list->item(9)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row9);  // a double click: click, then the second
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row9);
    QCOMPARE(list->currentRow(), 9);
    QCOMPARE(s.store.readInt(kSection, "Favorite Activity", -1), 9);
    dlg.reject();
    // The favourite has changed the file, so comparing bytes no longer works; the absence of a key
    // that only OK writes shows that the rejected dialog stored nothing else.
    QVERIFY(!s.store.hasKey(kSection, "Current Weight"));
  }

  void aFailedWriteIsReported() {
    UnwritableSettings s;
    RecordingMessenger m;
    bool raised = false;
    CCaloricExpDlg dlg(s.store, m, [&] { raised = true; });
    dlg.show();
    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);
    // OK stores several values, yet the user sees a single message, which names the settings file.
    // The dialog still closes as accepted and still raises the flag, so the callback does not
    // prove that the values reached the disk.
    QCOMPARE(m.shown.size(), std::size_t{1});
    QVERIFY(m.texts()[0].find(s.store.path()) != std::string::npos);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(raised);

    // A favourite that cannot be stored is reported at once.
    CCaloricExpDlg again(s.store, m);
    QTest::mouseClick(control<QPushButton>(again, 253), Qt::LeftButton);
    QCOMPARE(m.shown.size(), std::size_t{2});
  }
};

QTEST_MAIN(CaloricExpenditureDialogTest)
#include "caloric_expenditure_dialog_test.moc"
