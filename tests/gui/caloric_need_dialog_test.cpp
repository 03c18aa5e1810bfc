// The caloric need dialog (103) over a temporary settings file.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "widgets/dialogs/caloric_need_dialog.h"
#include "widgets/controls/spin_button.h"
#include "domain/analysis/analysis_state.h"
#include "dialog_test_support.h"

using namespace px;
using namespace px::testing;

namespace {
// Exercises the caloric need dialog from a stored or default profile of age, weight, activity
// level and condition to the requirements computed from it. Changes made with the spin buttons,
// the combo box or typed text must show at once in the numbered value texts. Only OK writes the
// profile to the settings and marks the requirements as changed in the AnalysisState handed to the
// dialog; Escape leaves both alone. A profile has to be stored before the dialog is constructed,
// since that is when it is read.
constexpr std::string_view kSection = "Caloric Need";

// Returns void because a failing QVERIFY leaves the function with a plain return. That return ends
// only this helper: the test is recorded as failed, but its caller runs on. The sex is the row of
// the condition combo box, so 0 is its first entry.
void storeProfile(SettingsStore& s, int age, int weight, int activity, int sex) {
  QVERIFY(s.writeInt(kSection, "Age", age).ok());
  QVERIFY(s.writeInt(kSection, "Weight", weight).ok());
  QVERIFY(s.writeInt(kSection, "Activity", activity).ok());
  QVERIFY(s.writeInt(kSection, "Sex", sex).ok());
}
}  // namespace

// Qt Test calls the private slots one by one, and each makes its own store, messenger and
// AnalysisState, so a flag raised in one test cannot leak into another.
class CaloricNeedDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // With an empty store the dialog starts from 40 years, 180 lb and activity level 5. The
  // kilograms are cut, not rounded: 180 / 2.2046 is 81.6 and shows 81.
  void opensWithTheDefaultsAndEveryControl() {
    TempSettings s;
    RecordingMessenger m;
    AnalysisState state;
    CCaloricNeedDlg dlg(s.store, m, state);

    QCOMPARE(dlg.objectName(), QStringLiteral("103"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("CALORIC NEED and NUTRIENT REQUIREMENTS"));
    const std::pair<int, const char*> expected[] = {
        {168, "40"}, {167, "180"}, {256, "81"}, {146, "5"},   {800, "2649"}, {301, "65"},   {302, "331"}, {303, "88"},
        {901, "29"}, {902, "29"},  {903, "29"}, {904, "300"}, {906, "1000"}, {922, "2500"}, {923, "0"}};
    for (const auto& [number, text] : expected) QCOMPARE(shown(dlg, number), QString::fromUtf8(text));
    // The table above checks the texts of a few of these numbers; this loop requires a value text
    // for each from 901 to 922 and prints the number that lacks one.
    for (int number = 901; number <= 922; ++number)
      QVERIFY2(dlg.valueText(number), qPrintable(QString::number(number)));
    for (int spin : {169, 154, 155}) QVERIFY(control<SpinButton>(dlg, spin));
    QCOMPARE(control<SpinButton>(dlg, 154)->get(SpinProperty::kDelay), 100L);

    auto* combo = control<QComboBox>(dlg, 1012);
    QVERIFY(combo);
    QCOMPARE(combo->count(), 5);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->itemText(3), QStringLiteral("Lactating - 1st 6 months"));
    QVERIFY(control<QPushButton>(dlg, 1)->isDefault());
  }

  // Every expected value depends on the steps before it. Level 4 raises 2016 to 2149, one pound
  // less gives 2135, and the pregnant condition adds its 300 to that, giving 2435. Reordering the
  // steps changes the numbers.
  void spinsAndConditionRefreshTheResults() {
    TempSettings s;
    storeProfile(s.store, 30, 150, 3, 0);
    RecordingMessenger m;
    AnalysisState state;
    CCaloricNeedDlg dlg(s.store, m, state);
    QCOMPARE(shown(dlg, 800), QStringLiteral("2016"));
    QCOMPARE(shown(dlg, 301), QStringLiteral("54"));

    QTest::keyClick(control<SpinButton>(dlg, 155), Qt::Key_Up);  // level 4
    QCOMPARE(shown(dlg, 146), QStringLiteral("4"));
    QCOMPARE(shown(dlg, 800), QStringLiteral("2149"));
    QTest::keyClick(control<SpinButton>(dlg, 154), Qt::Key_Down);  // 149 lb
    QCOMPARE(shown(dlg, 167), QStringLiteral("149"));
    QCOMPARE(shown(dlg, 800), QStringLiteral("2135"));

    control<QComboBox>(dlg, 1012)->setCurrentIndex(2);  // pregnant: 300 more, protein 60, RDA row 10
    QCOMPARE(shown(dlg, 800), QStringLiteral("2435"));
    QCOMPARE(shown(dlg, 301), QStringLiteral("60"));
    QCOMPARE(shown(dlg, 918), QStringLiteral("30"));  // iron (element 22) of the pregnant row
  }

  // Age and level start at their lowest values and the weight at its highest, and each key pushes
  // outward, so all three texts must stay as stored.
  void spinsStopAtTheirBounds() {
    TempSettings s;
    storeProfile(s.store, 20, 300, 1, 1);
    RecordingMessenger m;
    AnalysisState state;
    CCaloricNeedDlg dlg(s.store, m, state);
    QTest::keyClick(control<SpinButton>(dlg, 169), Qt::Key_Down);
    QTest::keyClick(control<SpinButton>(dlg, 154), Qt::Key_Up);
    QTest::keyClick(control<SpinButton>(dlg, 155), Qt::Key_Down);
    QCOMPARE(shown(dlg, 168), QStringLiteral("20"));
    QCOMPARE(shown(dlg, 167), QStringLiteral("300"));
    QCOMPARE(shown(dlg, 146), QStringLiteral("1"));
  }

  void okStoresTheProfileAndRaisesTheFlag() {
    TempSettings s;
    RecordingMessenger m;
    AnalysisState state;
    CCaloricNeedDlg dlg(s.store, m, state);
    dlg.show();
    // One step from the default age of 40 gives the 41 read back below; weight and level are left
    // alone and are stored with their defaults.
    QTest::keyClick(control<SpinButton>(dlg, 169), Qt::Key_Up);
    control<QComboBox>(dlg, 1012)->setCurrentIndex(1);
    QTest::keyClick(&dlg, Qt::Key_Return);

    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(state.requirementsChanged());
    QCOMPARE(s.store.readInt(kSection, "Age", -1), 41);
    QCOMPARE(s.store.readInt(kSection, "Weight", -1), 180);
    // The dialog also writes the weight under this second key, so a change to how the weight is
    // stored has to keep both in step.
    QCOMPARE(s.store.readInt(kSection, "Ideal Weight", -1), 180);
    QCOMPARE(s.store.readInt(kSection, "Activity", -1), 5);
    QCOMPARE(s.store.readInt(kSection, "Sex", -1), 1);
  }

  // "80 kg" typed into the weight's field: the pounds it gives, the kilograms as
  // typed, and on OK the typed form and (at the first profile) metric units.
  void aWeightTypedInKilogramsStaysAsTyped() {
    TempSettings s;
    RecordingMessenger m;
    AnalysisState state;
    CCaloricNeedDlg dlg(s.store, m, state);
    dlg.show();
    auto* field = control<QLineEdit>(dlg, 167);
    QVERIFY(field);
    field->setFocus();
    field->selectAll();
    // The field already holds the weight in pounds; it is emptied first so that the typed text
    // does not join the old digits.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("80 kg"));
    QTest::keyClick(field, Qt::Key_Return);
    // 80 × 2.2046 is 176.4, cut to 176 pounds. Converting 176 back gives 79.8, which would be cut
    // to 79, so the 80 below shows that the kilograms are kept as typed and not derived again from
    // the pounds.
    QCOMPARE(shown(dlg, 167), QStringLiteral("176"));
    QCOMPARE(shown(dlg, 256), QStringLiteral("80"));
    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);
    QCOMPARE(s.store.readText(kSection, "Weight as typed"), std::string("80 kg"));
    QCOMPARE(s.store.readText("Options", "Units"), std::string("metric"));
    QVERIFY(m.shown.empty());
  }

  void closingOtherwiseStoresNothing() {
    TempSettings s;
    storeProfile(s.store, 50, 160, 2, 0);
    // Taken after the profile is stored; the age is then moved to 51 before Escape, so there is a
    // real change that could have been written.
    const QByteArray before = s.bytes();
    RecordingMessenger m;
    AnalysisState state;
    CCaloricNeedDlg dlg(s.store, m, state);
    dlg.show();
    QTest::keyClick(control<SpinButton>(dlg, 169), Qt::Key_Up);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(s.bytes(), before);
    QVERIFY(!state.requirementsChanged());
  }
};

QTEST_MAIN(CaloricNeedDialogTest)
#include "caloric_need_dialog_test.moc"
