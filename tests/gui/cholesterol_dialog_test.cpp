// The cholesterol profile dialog (102) over a temporary settings file.

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calc_dialog_test_support.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/spin_button.h"
#include "widgets/dialogs/cholesterol_dialog.h"

using namespace px;
using namespace px::testing;

namespace {

// Checks the cholesterol profile dialog: four values with their ratings, a heart disease risk, and
// a chart for each value that sets the user's bar beside three norms. Sex and age group choose the
// norms and affect the ratings, so the tests change them and compare texts and chart data
// together. Charts are compared through their ChartState, not through pixels, with the two helpers
// below flattening it into vectors. Saving writes the profile to the settings, while Escape and
// the close box must leave the file empty.
constexpr std::string_view kSection = "Cholesterol Profile";

// Reads series 0 in point order: the three norms first and the user's own value last, which is why
// the tests take back() to get the user's bar.
std::vector<float> bars(const ChartState& c) {
  std::vector<float> v;
  for (int p = 0; p < c.numPoints(); ++p) v.push_back(c.value(0, p));
  return v;
}
// Runs in the same point order as bars(), so a colour and a value at the same index belong to one
// bar.
std::vector<int> colors(const ChartState& c) {
  std::vector<int> v;
  for (int p = 0; p < c.numPoints(); ++p) v.push_back(c.color(p));
  return v;
}

}  // namespace

// Dialog values are addressed by number throughout: 1015 to 1018 hold TC, LDL, HDL and TRI, 1011
// to 1014 their ratings in the same order, and 1000 to 1002 are the charts of the first three.
class CholesterolDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // An empty store gives the male norms of the third age group, and the opening TC of 207 equals
  // the middle norm of that group, so two bars of its chart are equally high.
  void opensWithTheNormsAndFourCharts() {
    TempSettings s;
    RecordingMessenger m;
    CCholesterolDlg dlg(s.store, m);
    QCOMPARE(dlg.objectName(), QStringLiteral("102"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Cholesterol Profile"));
    const std::pair<int, const char*> expected[] = {
        {1015, "207"},    {1011, "BORDERLINE HIGH"}, {1016, "138"}, {1012, "BORDERLINE HIGH"},
        {1017, "44"},     {1013, "BORDERLINE LOW"},  {1018, "123"}, {1014, "DESIRABLE"},
        {1019, "Average"}};
    for (const auto& [number, text] : expected) QCOMPARE(shown(dlg, number), QString::fromUtf8(text));
    QVERIFY(control<QRadioButton>(dlg, 162)->isChecked());
    auto* ages = control<QComboBox>(dlg, 1004);
    QCOMPARE(ages->count(), 5);
    QCOMPARE(ages->currentIndex(), 2);
    QCOMPARE(ages->itemText(4), QStringLiteral("60+"));
    QCOMPARE(control<QPushButton>(dlg, 1)->text(), QStringLiteral("&Save"));
    QCOMPARE(control<QPushButton>(dlg, 1005)->text(), QStringLiteral("&Estimate my LDL"));
    for (int spin = 1007; spin <= 1010; ++spin) QCOMPARE(control<SpinButton>(dlg, spin)->get(SpinProperty::kDelay), 5L);
    QCOMPARE(missingTexts(dlg, {"mg/dl", "Heart Disease Risk (based on ratio of Total Chol. to HDL):"}), QStringList{});

    // TC: the male norms of "40 - 49" and the user's value; HDL's colours reversed.
    const ChartState& tc = control<ChartControl>(dlg, 1000)->state();
    // The dialog has not been shown at this point, so its charts must be built during construction
    // and not on the first paint.
    QVERIFY(control<ChartControl>(dlg, 1000)->shownChart());
    QCOMPARE(tc.labels(), (std::vector<std::string>{"Bot", "Mid", "Top", "You"}));
    QCOMPARE(bars(tc), (std::vector<float>{185, 207, 231, 207}));
    QCOMPARE(colors(tc), (std::vector<int>{2, 8, 12, 1}));
    QCOMPARE(colors(control<ChartControl>(dlg, 1002)->state()), (std::vector<int>{12, 8, 2, 1}));
  }

  void riskFieldAndItsLabelKeepTheirMargins() {
    TempSettings s;
    RecordingMessenger m;
    CCholesterolDlg dlg(s.store, m);
    dlg.show();
    // Widths and positions are final only once the layout has run for a visible window; measured
    // earlier, they would be default geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QLabel* risk = control<QLabel>(dlg, 1019);
    QLabel* label = nullptr;
    // This label is looked up by the start of its text, so rewording it in the dialog makes the
    // search fail at the check below.
    for (QLabel* l : dlg.findChildren<QLabel*>())
      if (l->text().startsWith(QStringLiteral("Heart Disease Risk"))) label = l;
    QVERIFY(label);
    auto* save = control<QPushButton>(dlg, 1);
    // The risk is as wide as its longest text, like the other value fields, not
    // stretched to the dialog's edge.
    QCOMPARE(risk->width(), risk->minimumWidth());
    QVERIFY(risk->geometry().right() < save->geometry().right());
    // The side's label and button keep to the right edge the dialog's margin and
    // the gap between the values' columns (8 pixels), so the long label does not
    // run up to the edge.
    const int margin = dlg.layout()->contentsMargins().right() + 8;
    // QRect::right() is left + width - 1, hence the + 1: a widget at 10 with a width of 100
    // reports 109, while its edge lies at 110.
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(save)})
      QVERIFY2(dlg.width() - (w->geometry().right() + 1) >= margin, qPrintable(w->objectName()));
  }

  // One session runs from the estimate to the saved file, and each step relies on the one before.
  // The estimate is taken while TRI is still 123, and TRI then goes to 124 for the file.
  void eventsRedrawAndSaveStoresTheSixKeysInOrder() {
    TempSettings s;
    RecordingMessenger m;
    CCholesterolDlg dlg(s.store, m);
    dlg.show();
    QTest::mouseClick(control<QPushButton>(dlg, 1005), Qt::LeftButton);  // 207 - 44 - 22
    QCOMPARE(shown(dlg, 1016), QStringLiteral("141"));
    QCOMPARE(bars(control<ChartControl>(dlg, 1001)->state()).back(), 141.0f);
    QTest::keyClick(control<SpinButton>(dlg, 1010), Qt::Key_Up);  // TRI 124
    QCOMPARE(shown(dlg, 1018), QStringLiteral("124"));
    QTest::mouseClick(control<QRadioButton>(dlg, 163), Qt::LeftButton);
    control<QComboBox>(dlg, 1004)->setCurrentIndex(0);   // "20 - 29": TC counts 20 more
    QCOMPARE(shown(dlg, 1012), QStringLiteral("HIGH"));  // LDL 141 counts as 161
    // The bar of the user stays at 207: the 20 added for the youngest group counts for the rating
    // and is not drawn. The three norms before it have changed with sex and age group.
    QCOMPARE(bars(control<ChartControl>(dlg, 1000)->state()), (std::vector<float>{152, 172, 192, 207}));
    // TC and HDL are still 207 and 44, a ratio of 4.7 as at the opening, where the risk read
    // "Average"; the higher risk comes from the change of sex alone.
    QCOMPARE(shown(dlg, 1019), QStringLiteral("Moderate (2 times average)"));  // female, r = 47

    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Compares the whole file, so an additional key or another order fails too. Carriage returns
    // are removed first so that the line ending used does not matter.
    QCOMPARE(QString::fromStdString(s.store.content()).remove('\r'),
             QStringLiteral("[Cholesterol Profile]\nSex=1\nAge Group=0\nTC=207\nLDL=141\nHDL=44\nTRI=124\n"));
  }

  // Under metric units the values and charts are in mmol/L, a number typed alone
  // is read in mmol/L, and what is stored is the whole mg/dl beside the form typed.
  void metricUnitsShowAndReadMillimoles() {
    TempSettings s;
    QVERIFY(s.store.writeText("Options", "Units", "metric").ok());
    RecordingMessenger m;
    CCholesterolDlg dlg(s.store, m);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // A mmol/L of cholesterol is about 38.67 mg/dl: 207 / 38.67 = 5.353, shown with two decimals.
    QCOMPARE(shown(dlg, 1015), QStringLiteral("5.35"));
    QCOMPARE(missingTexts(dlg, {"mmol/L"}), QStringList{});
    // missingTexts() returns what no label shows, so getting "mg/dl" back proves that the old unit
    // is gone from every label.
    QVERIFY(missingTexts(dlg, {"mg/dl"}) == QStringList{"mg/dl"});
    QCOMPARE(control<ChartControl>(dlg, 1000)->state().axes().valueUnit, std::string("mmol/L"));

    auto* field = control<QLineEdit>(dlg, 1015);
    QVERIFY(field);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("5.2"));
    QTest::keyClick(field, Qt::Key_Return);
    // 5.2 × 38.67 is 201.1, kept as 201 mg/dl. Converting 201 back would give 5.198, yet the field
    // goes on showing the text as typed.
    QCOMPARE(field->text(), QStringLiteral("5.2"));
    QCOMPARE(shown(dlg, 1011), QStringLiteral("BORDERLINE HIGH"));  // 201 mg/dl
    QCOMPARE(bars(control<ChartControl>(dlg, 1000)->state()).back(), 5.2f);
    // Too high for the field: refused in mmol/L, the value kept.
    field->selectAll();
    // 13 mmol/L is about 503 mg/dl, just over the limit of 12.93, which is 500 mg/dl. The refusal
    // puts the previous 5.2 back into the field.
    QTest::keyClicks(field, QStringLiteral("13"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(m.shown.size(), std::size_t{1});
    QVERIFY(m.shown[0].text.find("between 0.03 mmol/L and 12.93 mmol/L") != std::string::npos);
    QCOMPARE(field->text(), QStringLiteral("5.2"));

    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(s.store.readInt(kSection, "TC", -1), 201);
    // Only "5.2" was typed; the unit is added on saving, so the stored text can be read correctly
    // if the unit setting changes later.
    QCOMPARE(s.store.readText(kSection, "TC as typed"), std::string("5.2 mmol/L"));
    // LDL was not touched and is stored as its whole mg/dl, although the dialog showed it in
    // mmol/L.
    QCOMPARE(s.store.readInt(kSection, "LDL", -1), 138);
  }

  // Qt Test pairs this function with the test by its _data suffix and runs the test once per row,
  // each time with a new store and dialog. The enum travels as an int and is cast back before
  // dismiss() is called.
  void closingOtherwiseStoresNothing_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Escape") << int(Dismissal::kEscape);
    QTest::newRow("close box") << int(Dismissal::kCloseBox);
  }
  void closingOtherwiseStoresNothing() {
    QFETCH(int, how);
    TempSettings s;
    RecordingMessenger m;
    CCholesterolDlg dlg(s.store, m);
    dlg.show();
    // TC and LDL are both changed before closing, so a dialog that saved on its way out would
    // leave keys in the file.
    QTest::keyClick(control<SpinButton>(dlg, 1007), Qt::Key_Down);
    QTest::mouseClick(control<QPushButton>(dlg, 1005), Qt::LeftButton);
    dismiss(dlg, Dismissal(how));
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // Nothing was written before the dialog opened, so the file must still be empty, without even
    // a section heading.
    QCOMPARE(s.bytes(), QByteArray());
  }
};

QTEST_MAIN(CholesterolDialogTest)
#include "cholesterol_dialog_test.moc"
