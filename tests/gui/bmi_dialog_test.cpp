// The body mass index dialog (113) over a temporary settings file.

#include <QComboBox>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "calc_dialog_test_support.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/spin_button.h"
#include "widgets/dialogs/bmi_dialog.h"

using namespace px;
using namespace px::testing;

namespace {
constexpr std::string_view kSection = "BMI";
}

// Drives the dialog as a user would, finding controls by their numbers. Each test has its own
// settings and messenger, so no test sees what another stored.
class BmiDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithItsControlsTextsAndChart() {
    TempSettings s;
    RecordingMessenger m;
    CBmiDlg dlg(s.store, m);
    QCOMPARE(dlg.objectName(), QStringLiteral("113"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Body Mass Index"));
    // With nothing stored the dialog starts at 225 lb and 5'6". That is 102 kg and 167 cm (167.64
    // with the fraction cut), and 102.06 kg / (1.6764 m)² gives the index 36.32.
    const std::pair<int, const char*> expected[] = {{167, "225"},   {256, "102"}, {160, "5'6\""}, {200, "167 cm"},
                                                    {173, "36.32"}, {226, "159"}, {227, "187"}};
    for (const auto& [number, text] : expected) QCOMPARE(shown(dlg, number), QString::fromUtf8(text));
    QVERIFY(control<QRadioButton>(dlg, 162)->isChecked());
    auto* causes = control<QComboBox>(dlg, 225);
    QCOMPARE(causes->count(), 6);
    QCOMPARE(causes->itemText(5), QStringLiteral("Cerebral vascular disease"));
    for (int spin : {154, 161}) {
      QCOMPARE(control<SpinButton>(dlg, spin)->get(SpinProperty::kDelay), 50L);
      QCOMPARE(control<SpinButton>(dlg, spin)->get(SpinProperty::kForeColor), 0xFF00FFL);
    }
    // The helper returns the texts it did not find, so an empty list is the pass and a failure
    // names what is absent.
    QCOMPARE(missingTexts(dlg, {"or", "% of average weight.", "Estimate mortality ratio comparing",
                                "to those of average weight in:", "is", "%."}),
             QStringList{});

    // The chart as drawn: three bars with their labels and colours (blue, dark grey, red).
    ChartControl* chart = control<ChartControl>(dlg, 138);
    // Checked first, because chart is dereferenced right below and a failing QVERIFY leaves the
    // test.
    QVERIFY(chart && chart->shownChart());
    const ChartState& c = chart->state();
    QCOMPARE(c.numPoints(), 3);
    QCOMPARE(c.labels(), (std::vector<std::string>{"Avg.", "Obese", "You"}));
    QCOMPARE((std::vector<int>{c.color(0), c.color(1), c.color(2)}), (std::vector<int>{1, 8, 4}));
    QCOMPARE(c.value(0, 0), 22.7f);
    QCOMPARE(c.value(0, 1), 26.1f);
    QCOMPARE(c.value(0, 2), dlg.model().index());
    QCOMPARE(c.drawMode(), 3);
  }

  void eventsRecomputeAndOkStoresTheFourKeys() {
    TempSettings s;
    // Stored before the dialog is made, because its opening values come from the settings.
    QVERIFY(s.store.writeInt(kSection, "Weight", 155).ok());
    QVERIFY(s.store.writeInt(kSection, "Height", 65).ok());
    RecordingMessenger m;
    CBmiDlg dlg(s.store, m);
    dlg.show();
    // One key press takes 155 to 150, a step of 5 lb, while the height below goes by one inch, 65
    // to 64.
    QTest::keyClick(control<SpinButton>(dlg, 154), Qt::Key_Down);  // 150 lb
    QTest::keyClick(control<SpinButton>(dlg, 161), Qt::Key_Down);  // 64 inches
    QTest::mouseClick(control<QRadioButton>(dlg, 163), Qt::LeftButton);
    control<QComboBox>(dlg, 225)->setCurrentIndex(3);  // diabetes
    QCOMPARE(shown(dlg, 167), QStringLiteral("150"));
    QCOMPARE(shown(dlg, 160), QStringLiteral("5'4\""));
    QCOMPARE(shown(dlg, 173), QStringLiteral("25.75"));
    // The index 25.75 is now measured against the female average 22.1, which makes 116 percent.
    QCOMPARE(shown(dlg, 226), QStringLiteral("116"));
    QCOMPARE(shown(dlg, 227), QStringLiteral("192"));
    // The female averages and the new index are in the chart.
    const ChartState& c = control<ChartControl>(dlg, 138)->state();
    QCOMPARE(c.value(0, 0), 22.1f);
    QCOMPARE(c.value(0, 1), 25.2f);
    QCOMPARE(c.value(0, 2), dlg.model().index());
    QCOMPARE(c.labels().size(), std::size_t{3});

    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Mortality is the position in the list, 3 for diabetes, and Sex is 0 for female. Carriage
    // returns are removed so that the comparison does not depend on the line ending.
    QCOMPARE(QString::fromStdString(s.store.content()).remove('\r'),
             QStringLiteral("[BMI]\nWeight=150\nHeight=64\nMortality=3\nSex=0\n"));
  }

  void printPutsTheChartOnAPage() {
    TempSettings s;
    RecordingMessenger m;
    CBmiDlg dlg(s.store, m);
    QPrinter printer;
    const QString pdf = s.dir.filePath(QStringLiteral("chart.pdf"));
    printer.setOutputFileName(pdf);
    // Must come before the click, so that the page goes to the PDF file and not to a real printer.
    control<ChartControl>(dlg, 138)->setPrinter(&printer);
    QTest::mouseClick(control<QPushButton>(dlg, 222), Qt::LeftButton);
    QCOMPARE(control<ChartControl>(dlg, 138)->state().get(ChartProperty::kPrintStyle), 1.0);
    QVERIFY(QFileInfo(pdf).size() > 1000);
    QCOMPARE(s.bytes(), QByteArray());  // printing stores nothing
  }

  // Qt Test runs the test of the same name once per row added here, and QFETCH picks up the row's
  // way of closing.
  void closingOtherwiseStoresNothing_data() { addDismissalRows(); }
  void closingOtherwiseStoresNothing() {
    QFETCH(int, how);
    TempSettings s;
    QVERIFY(s.store.writeInt(kSection, "Weight", 52).ok());
    // Taken after the weight is stored, so it is the state that a cancelled dialog has to leave
    // behind.
    const QByteArray before = s.bytes();
    RecordingMessenger m;
    CBmiDlg dlg(s.store, m);
    dlg.show();
    QTest::keyClick(control<SpinButton>(dlg, 154), Qt::Key_Down);
    // 52 - 5 = 47: the step is taken from the stored weight, with no rounding to a multiple of 5.
    QCOMPARE(shown(dlg, 167), QStringLiteral("47"));  // a stored offset is kept
    control<QComboBox>(dlg, 225)->setCurrentIndex(2);
    dismiss(dlg, Dismissal(how));
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(s.bytes(), before);
  }
};

// Supplies main() with an application object, which widgets need. The moc file is included after
// it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(BmiDialogTest)
#include "bmi_dialog_test.moc"
