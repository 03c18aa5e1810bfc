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

class MouseOptionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheStoredChoices() {
    TempSettings s;
    MouseOptionDialog defaults(s.store);
    QCOMPARE(defaults.objectName(), QStringLiteral("145"));
    QCOMPARE(defaults.windowTitle(), QStringLiteral("Set Mouse Button Option"));
    auto* left = control<QComboBox>(defaults, 1012);
    auto* right = control<QComboBox>(defaults, 1013);
    QVERIFY(left && right);
    QCOMPARE(left->count(), 4);
    QCOMPARE(left->itemText(1), QStringLiteral("Serving portion"));
    QCOMPARE(right->itemText(3), QStringLiteral("Gram"));
    QCOMPARE(left->currentIndex(), 1);
    QCOMPARE(right->currentIndex(), 2);
    QVERIFY(control<QPushButton>(defaults, 1)->isDefault());

    s.store.writeInt(kSection, "Left", 3);
    s.store.writeInt(kSection, "Right", 0);
    MouseOptionDialog stored(s.store);
    QCOMPARE(control<QComboBox>(stored, 1012)->currentIndex(), 3);
    QCOMPARE(control<QComboBox>(stored, 1013)->currentIndex(), 0);
  }

  void mnemonicsLeadToTheLists() {
    TempSettings s;
    MouseOptionDialog dlg(s.store);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(&dlg, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), control<QComboBox>(dlg, 1013));
    QTest::keyClick(&dlg, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), control<QComboBox>(dlg, 1012));
  }

  void okStoresBothAndPutsThemInForce() {
    TempSettings s;
    mouseOptions() = MouseOptions{};
    MouseOptionDialog dlg(s.store);
    dlg.show();
    control<QComboBox>(dlg, 1012)->setCurrentIndex(0);
    control<QComboBox>(dlg, 1013)->setCurrentIndex(3);
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(s.store.readInt(kSection, "Left", -1), 0);
    QCOMPARE(s.store.readInt(kSection, "Right", -1), 3);
    QCOMPARE(mouseOptions().left, 0);
    QCOMPARE(mouseOptions().right, 3);
  }

  void closingOtherwiseChangesNothing() {
    TempSettings s;
    mouseOptions() = MouseOptions{};
    MouseOptionDialog dlg(s.store);
    dlg.show();
    control<QComboBox>(dlg, 1012)->setCurrentIndex(2);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(s.bytes().isEmpty());
    QCOMPARE(mouseOptions().left, MouseOptions{}.left);
  }
};

QTEST_MAIN(MouseOptionDialogTest)
#include "mouse_option_dialog_test.moc"
