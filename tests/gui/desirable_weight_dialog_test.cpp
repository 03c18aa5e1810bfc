// The desirable weight dialog (101) over a temporary settings file.

#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>

#include "calc_dialog_test_support.h"
#include "widgets/controls/spin_button.h"
#include "widgets/dialogs/desirable_weight_dialog.h"

using namespace px;
using namespace px::testing;

namespace {
// The height, age and sex are stored under this section. The sex seeded in the first test sits in
// another one, "Caloric Need".
constexpr std::string_view kSection = "Recommended Weight";
}

// Settings are written before the dialog is built, because its constructor already fills the
// controls from them. The tests then work the controls and compare both the texts and the settings
// file.
class DesirableWeightDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithItsControlsAndTexts() {
    TempSettings s;
    QVERIFY(s.store.writeInt("Caloric Need", "Sex", 2).ok());  // pregnant: the male range
    RecordingMessenger m;
    CNormalWeightDlg dlg(s.store, m);

    QCOMPARE(dlg.objectName(), QStringLiteral("101"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("NORMAL WEIGHT"));
    // With no height stored, the dialog starts at 68 inches. 68 * 2.54 = 172.72 is shown as 172:
    // centimetres are cut, not rounded.
    QCOMPARE(shown(dlg, 160), QStringLiteral("5'8\"   or   172 cm."));
    QCOMPARE(shown(dlg, 167), QStringLiteral("148 - 180 lbs.    or    67 - 81 kg."));
    QVERIFY(control<QRadioButton>(dlg, 162)->isChecked());
    QVERIFY(control<QRadioButton>(dlg, 257)->isChecked());
    QCOMPARE(control<QRadioButton>(dlg, 163)->text(), QStringLiteral("&Female"));
    QCOMPARE(control<QRadioButton>(dlg, 256)->text(), QStringLiteral("19 - 34"));
    QCOMPARE(
        missingTexts(dlg, {"Your Height ( without shoes ):", "Sex:", "Age:", "Normal Weight ( without clothes ):"}),
        QStringList{});
    auto* spin = control<SpinButton>(dlg, 161);
    QVERIFY(spin);
    QCOMPARE(spin->get(SpinProperty::kDelay), 150L);
    QCOMPARE(spin->get(SpinProperty::kSpinOrientation), 1L);
    QCOMPARE(spin->get(SpinProperty::kForeColor), 0xFF00FFL);
    QCOMPARE(spin->get(SpinProperty::kBorderThickness), 1L);
    QCOMPARE(spin->get(SpinProperty::kTdThickness), 2L);
    QVERIFY(control<QPushButton>(dlg, 1)->isDefault());
  }

  void okStoresExactlyItsKeys() {
    TempSettings s;
    QVERIFY(s.store.writeInt(kSection, "Height", 63).ok());
    RecordingMessenger m;
    CNormalWeightDlg dlg(s.store, m);
    dlg.show();
    QTest::keyClick(control<SpinButton>(dlg, 161), Qt::Key_Up);  // 64 inches
    QTest::mouseClick(control<QRadioButton>(dlg, 163), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>(dlg, 256), Qt::LeftButton);
    QCOMPARE(shown(dlg, 160), QStringLiteral("5'4\"   or   162 cm."));
    QCOMPARE(shown(dlg, 167), QStringLiteral("112 - 138 lbs.    or    50 - 62 kg."));
    // Return goes to the dialog itself and so presses its default button, number 1.
    QTest::keyClick(&dlg, Qt::Key_Return);

    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The whole file is compared, so an extra key would fail too. A height set with the spin
    // button leaves no "Height as typed" behind.
    QCOMPARE(QString::fromStdString(s.store.content()).remove('\r'),
             QStringLiteral("[Recommended Weight]\nHeight=64\nAge=1\nSex=1\n"));
    QVERIFY(m.shown.empty());
  }

  // Under metric units "173 cm" typed into the height's field: the centimetres
  // first and as typed, the kilograms first, and on OK the typed form.
  void aHeightTypedInCentimetresStaysAsTyped() {
    TempSettings s;
    QVERIFY(s.store.writeText("Options", "Units", "metric").ok());
    RecordingMessenger m;
    CNormalWeightDlg dlg(s.store, m);
    dlg.show();
    QCOMPARE(shown(dlg, 167), QStringLiteral("67 - 81 kg.    or    148 - 180 lbs."));
    auto* field = control<QLineEdit>(dlg, 160);
    QVERIFY(field);
    QCOMPARE(field->text(), QStringLiteral("172 cm   or   5'8\"."));
    // A number alone is in the centimetres the field shows first.
    field->setFocus();
    field->selectAll();
    // 180 / 2.54 = 70.87, which becomes 71 inches, or 5'11": a typed height goes to the nearest
    // inch.
    QTest::keyClicks(field, QStringLiteral("180"));
    // Return inside the field takes over the typed text; the steps below need the dialog to be
    // still open.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), QStringLiteral("180 cm   or   5'11\"."));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("185 cm"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), QStringLiteral("185 cm   or   6'1\"."));
    QCOMPARE(shown(dlg, 167), QStringLiteral("76 - 93 kg.    or    169 - 206 lbs."));
    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);
    // 185 / 2.54 = 72.83 is kept as 73 whole inches. The typed text is stored beside it because
    // inches alone can lose a centimetre: 173 cm becomes 68 inches, which would read back as 172.
    QCOMPARE(s.store.readInt(kSection, "Height", -1), 73);
    QCOMPARE(s.store.readText(kSection, "Height as typed"), std::string("185 cm"));
    QVERIFY(m.shown.empty());
  }

  void closingOtherwiseStoresNothing_data() { addDismissalRows(); }
  void closingOtherwiseStoresNothing() {
    QFETCH(int, how);
    TempSettings s;
    QVERIFY(s.store.writeInt(kSection, "Height", 80).ok());
    // Taken after the seeding and before the dialog exists, so any write by the dialog shows up as
    // a difference.
    const QByteArray before = s.bytes();
    RecordingMessenger m;
    CNormalWeightDlg dlg(s.store, m);
    dlg.show();
    QTest::keyClick(control<SpinButton>(dlg, 161), Qt::Key_Up);  // at the bound: still 80
    QCOMPARE(shown(dlg, 167), QStringLiteral("199 - 243 lbs.    or    90 - 110 kg."));
    // Moves off the bound to 79, and the sex is switched as well, so there are real changes that
    // the dismissal has to drop.
    QTest::keyClick(control<SpinButton>(dlg, 161), Qt::Key_Down);
    QTest::mouseClick(control<QRadioButton>(dlg, 163), Qt::LeftButton);
    dismiss(dlg, Dismissal(how));
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(s.bytes(), before);
  }
};

QTEST_MAIN(DesirableWeightDialogTest)
#include "desirable_weight_dialog_test.moc"
