// The mouse button option dialog (145) over a temporary settings file.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "models/meal_editor.h"
#include "dialog_test_support.h"
#include "widgets/view/mouse_option_dialog.h"

using namespace px;
using namespace px::testing;

namespace {
constexpr std::string_view kSection = "Mouse Option";
}

// Every slot builds its own settings file, messenger and dialog, so the tests share no state and
// may run in any order. Controls are fetched by number: 1012 is the list for the left button, 1013
// the one for the right, 1 the default button.
class MouseOptionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheStoredChoices() {
    TempSettings s;
    RecordingMessenger m;
    // No key has been written to the settings yet, so the indexes 1 and 2 checked below are the
    // ones a user without stored choices gets.
    MouseOptionDialog defaults(s.store, s.bench.mouseOptions(), m);
    QCOMPARE(defaults.objectName(), QStringLiteral("145"));
    QCOMPARE(defaults.windowTitle(), QStringLiteral("Set Mouse Button Option"));
    auto* left = control<QComboBox>(defaults, 1012);
    auto* right = control<QComboBox>(defaults, 1013);
    // A failed QVERIFY returns from the slot, so the null pointers are never dereferenced below.
    QVERIFY(left && right);
    QCOMPARE(left->count(), 4);
    QCOMPARE(left->itemText(1), QStringLiteral("Serving portion"));
    QCOMPARE(right->itemText(3), QStringLiteral("Gram"));
    QCOMPARE(left->currentIndex(), 1);
    QCOMPARE(right->currentIndex(), 2);
    QVERIFY(control<QPushButton>(defaults, 1)->isDefault());

    // The keys hold the list index itself. 3 and 0 differ from the unset choices 1 and 2, so a
    // dialog that ignored the file would fail here.
    QVERIFY(s.store.writeInt(kSection, "Left", 3).ok());
    QVERIFY(s.store.writeInt(kSection, "Right", 0).ok());
    MouseOptionDialog stored(s.store, s.bench.mouseOptions(), m);
    QCOMPARE(control<QComboBox>(stored, 1012)->currentIndex(), 3);
    QCOMPARE(control<QComboBox>(stored, 1013)->currentIndex(), 0);
  }

  void mnemonicsLeadToTheLists() {
    TempSettings s;
    RecordingMessenger m;
    MouseOptionDialog dlg(s.store, s.bench.mouseOptions(), m);
    dlg.show();
    // focusWidget() is null while no window of the program is active, so the focus checks have to
    // wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // The right list goes first: the focus then has to move away and come back, which shows that
    // both mnemonics work.
    QTest::keyClick(&dlg, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), control<QComboBox>(dlg, 1013));
    QTest::keyClick(&dlg, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), control<QComboBox>(dlg, 1012));
  }

  void okStoresBothAndPutsThemInForce() {
    TempSettings s;
    RecordingMessenger m;
    // The dialog keeps a reference to this object and writes the confirmed choice through it, so
    // it has to outlive the dialog.
    MouseOptions inUse;
    MouseOptionDialog dlg(s.store, inUse, m);
    dlg.show();
    control<QComboBox>(dlg, 1012)->setCurrentIndex(0);
    control<QComboBox>(dlg, 1013)->setCurrentIndex(3);
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // -1 is the fallback for a missing key and no valid list index, so it cannot pass for a stored
    // choice.
    QCOMPARE(s.store.readInt(kSection, "Left", -1), 0);
    QCOMPARE(s.store.readInt(kSection, "Right", -1), 3);
    QCOMPARE(inUse.left, 0);
    QCOMPARE(inUse.right, 3);
    QVERIFY(m.shown.empty());
  }

  // The settings file cannot be written: the user is told, and the dialog still
  // closes as confirmed.
  void okTellsWhenTheSettingsCannotBeWritten() {
    UnwritableSettings s;
    RecordingMessenger m;
    MouseOptions inUse;
    MouseOptionDialog dlg(s.store, inUse, m);
    dlg.show();
    control<QComboBox>(dlg, 1012)->setCurrentIndex(3);
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(m.texts(), std::vector<std::string>{"Your entries could not be stored: the settings file " +
                                                 s.store.path() + " cannot be written."});
    QCOMPARE(m.shown[0].icon, MessageIcon::kStop);
  }

  void closingOtherwiseChangesNothing() {
    TempSettings s;
    RecordingMessenger m;
    MouseOptions inUse;
    MouseOptionDialog dlg(s.store, inUse, m);
    dlg.show();
    control<QComboBox>(dlg, 1012)->setCurrentIndex(2);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // Not even default values may be written on Escape: the file stays empty, although index 2 had
    // been picked.
    QVERIFY(s.bytes().isEmpty());
    QCOMPARE(inUse.left, MouseOptions{}.left);
  }
};

QTEST_MAIN(MouseOptionDialogTest)
#include "mouse_option_dialog_test.moc"
