// The target heart rate dialog (140) over a temporary settings file.

#include <QLineEdit>
#include <QPushButton>

#include "calc_dialog_test_support.h"
#include "widgets/controls/panel_3d.h"
#include "widgets/controls/spin_button.h"
#include "widgets/dialogs/heart_rate_dialog.h"

using namespace px;
using namespace px::testing;

namespace {
constexpr std::string_view kSection = "THR";
// The low byte is red, so 0x00FFFF is green plus red, which makes yellow.
constexpr long kYellow = 0x00FFFF, kGreen = 0x00FF00, kRed = 0x0000FF;  // 0x00BBGGRR
}  // namespace

// Each test builds the dialog over temporary settings, works its controls by number and reads back
// the texts, the gauge or the stored file. The figures hang together: the pulse counted over 10
// seconds times 6 is the rate per minute, and the gauge shows that rate as a percentage of 220
// minus the age, without the fraction. At age 40 and pulse 22 that is 132 of 180, or 73 %.
class HeartRateDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithItsControlsAndTexts() {
    TempSettings s;
    RecordingMessenger m;
    CHeartRateDlg dlg(s.store, m);
    QCOMPARE(dlg.objectName(), QStringLiteral("140"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Target Heart Rate"));
    // With nothing stored the dialog starts at age 40 and pulse 22. The limits per 10 seconds are
    // a sixth of those per minute with the fraction dropped: 117 / 6 = 19.5 shows as 19.
    const std::pair<int, const char*> expected[] = {
        {168, "40"}, {1000, "117 - 152"}, {229, "19 - 25"}, {228, "22"}, {227, "132"}};
    for (const auto& [number, text] : expected) QCOMPARE(shown(dlg, number), QString::fromUtf8(text));
    auto* gauge = control<Panel3D>(dlg, 226);
    QVERIFY(gauge);
    QCOMPARE(gauge->get(PanelProperty::kFloodPercent), 73L);
    QCOMPARE(gauge->get(PanelProperty::kFloodColor), kGreen);
    for (int spin : {169, 225}) QCOMPARE(control<SpinButton>(dlg, spin)->get(SpinProperty::kDelay), 80L);
    QCOMPARE(
        missingTexts(dlg, {"Your age:", "Your Target Heart Rate",
                           "per minute:", "per 10 seconds:", "Take your pulse for 10 seconds during an exercise break.",
                           "Your pulse", "Your Exercise Heart Rate (EHR)",
                           "Your heart is fit and you achieve maximum benefit from your exercise",
                           "if your EHR is from 65% to 85% of your maximum heart rate:",
                           "Please obtain your doctor's approval", "before adopting any diet or exercise program."}),
        QStringList{});
  }

  // The gauge follows the pulse through its three colours; OK stores both values.
  void spinsMoveTheGaugeAndOkStoresThem() {
    TempSettings s;
    // 20 lies just inside the green range: 120 of 180 is 66 %, so a single step down crosses the
    // 65 % border.
    QVERIFY(s.store.writeInt(kSection, "Pulse", 20).ok());
    RecordingMessenger m;
    CHeartRateDlg dlg(s.store, m);
    dlg.show();
    auto* pulse = control<SpinButton>(dlg, 225);
    auto* gauge = control<Panel3D>(dlg, 226);
    QCOMPARE(gauge->get(PanelProperty::kFloodColor), kGreen);  // 66 %
    QTest::keyClick(pulse, Qt::Key_Down);                      // 19: 63 %
    QCOMPARE(shown(dlg, 227), QStringLiteral("114"));
    QCOMPARE(gauge->get(PanelProperty::kFloodPercent), 63L);
    QCOMPARE(gauge->get(PanelProperty::kFloodColor), kYellow);
    for (int k = 0; k < 7; ++k) QTest::keyClick(pulse, Qt::Key_Up);  // 26: 86 %
    QCOMPARE(gauge->get(PanelProperty::kFloodPercent), 86L);
    QCOMPARE(gauge->get(PanelProperty::kFloodColor), kRed);
    QTest::keyClick(control<SpinButton>(dlg, 169), Qt::Key_Down);  // age 39: M 181, 86 %
    QCOMPARE(shown(dlg, 168), QStringLiteral("39"));
    QCOMPARE(shown(dlg, 1000), QStringLiteral("117 - 153"));
    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);

    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Pulse was in the file beforehand and keeps its place; Age is new and follows it. Carriage
    // returns are dropped so that the kind of line ending does not matter.
    QCOMPARE(QString::fromStdString(s.store.content()).remove('\r'), QStringLiteral("[THR]\nPulse=26\nAge=39\n"));
  }

  // A typed pulse moves the gauge as the spin does.
  void aTypedPulseMovesTheGauge() {
    TempSettings s;
    RecordingMessenger m;
    CHeartRateDlg dlg(s.store, m);
    dlg.show();
    auto* field = control<QLineEdit>(dlg, 228);
    QVERIFY(field);
    // Without the selection the typed digits would join the 22 already in the field.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("26"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(dlg.model().pulse(), std::uint16_t{26});
    QCOMPARE(control<Panel3D>(dlg, 226)->get(PanelProperty::kFloodColor), kRed);
    QCOMPARE(shown(dlg, 227), QStringLiteral("156"));
  }

  void closingOtherwiseStoresNothing_data() { addDismissalRows(); }
  void closingOtherwiseStoresNothing() {
    QFETCH(int, how);
    TempSettings s;
    RecordingMessenger m;
    CHeartRateDlg dlg(s.store, m);
    dlg.show();
    // The changed age gives the dialog something to lose; without it, an empty file would prove
    // little about the dismissal.
    QTest::keyClick(control<SpinButton>(dlg, 169), Qt::Key_Up);
    dismiss(dlg, Dismissal(how));
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(s.bytes(), QByteArray());
  }
};

QTEST_MAIN(HeartRateDialogTest)
#include "heart_rate_dialog_test.moc"
