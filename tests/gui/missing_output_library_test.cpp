// Without the charts and printing library (a broken installation) the program goes
// on: a chart stays empty, the failure is told once and again whenever the user asks
// for what needs the library, and printing offers the PDF, which is written.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "domain/foods/food.h"
#include "models/analysis_graphs.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/output_plugin.h"
#include "widgets/controls/print_output.h"

using namespace px;

namespace {

// The user at the no-printer offer: takes the PDF, named as given.
class PdfChooser : public PrintPrompts {
 public:
  NoPrinterChoice noPrinter(QWidget*) override {
    ++offers;
    return NoPrinterChoice::kPdf;
  }
  QString pdfPath(QWidget*, const QString&) override { return path; }
  void error(QWidget*, const QString& text) override { errors << text; }
  int offers = 0;
  QString path;
  QStringList errors;
};

// The folder the library is looked for in: one without it.
QString& libraryFolder() {
  static QString folder;
  return folder;
}

}  // namespace

// The program's seam for the library's folders (output_plugin.h).
QStringList px::palatixOutputPluginFolders() { return {libraryFolder()}; }

class MissingOutputLibraryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(nowhere_.isValid());
    libraryFolder() = nowhere_.path();
    setOutputPluginFailureHandler([this](const QString& message) { told_ << message; });
  }

  void chartsStayEmptyAndPrintingOffersThePdf() {
    ChartControl chart;
    chart.resize(320, 280);
    playChartScript(CaloricAnalysisModel(foodAmounts(builtInFoodsOnly(), 0, 244), "food item").rightChart(), chart);
    QApplication::processEvents();
    QVERIFY(!chart.shownChart());
    QCOMPARE(told_.size(), 1);
    QVERIFY2(told_[0].contains(QStringLiteral("palatix-output.so")), qPrintable(told_[0]));
    // Drawing again tells nothing more.
    playChartScript(CaloricAnalysisModel(foodAmounts(builtInFoodsOnly(), 0, 100), "food item").rightChart(), chart);
    QApplication::processEvents();
    QCOMPARE(told_.size(), 1);

    PdfChooser prompts;
    prompts.path = nowhere_.filePath(QStringLiteral("chart.pdf"));
    setPrintPrompts(&prompts);
    printWithDialog(nullptr, chart.printout(), QStringLiteral("chart.pdf"));
    QCOMPARE(prompts.offers, 1);
    QVERIFY2(prompts.errors.isEmpty(), qPrintable(prompts.errors.join('\n')));
    QFile pdf(prompts.path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));

    // What cannot be done without the library says so each time it is asked for.
    previewPages(nullptr, chart.printout());
    QCOMPARE(told_.size(), 2);
    printSetup(nullptr);
    QCOMPARE(told_.size(), 3);
    setPrintPrompts(nullptr);
    QVERIFY(!outputPluginLoaded());
  }

 private:
  QTemporaryDir nowhere_;
  QStringList told_;
};

QTEST_MAIN(MissingOutputLibraryTest)
#include "missing_output_library_test.moc"
