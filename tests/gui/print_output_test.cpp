// The road of a printout to the printer, the preview and a PDF file, taken by a
// chart's "DrawMode" 5 as by every print command.

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QTimer>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include "print_fakes.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/print_output.h"

using namespace px;

namespace {

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void fillBarChart(ChartControl& chart) {
  chart.set(ChartProperty::kGraphType, 3);
  chart.set(ChartProperty::kNumPoints, 3);
  for (double v : {20.0, 45.0, 35.0}) chart.set(ChartProperty::kGraphData, v);
  chart.setText(ChartText::kGraphTitle, "Caloric split");
  chart.set(ChartProperty::kDrawMode, 3);
}

}  // namespace

class PrintOutputTest : public QObject {
  Q_OBJECT

 private slots:
  void chartPrintsThroughThePrintDialog();
  void withoutAPrinterTheChartIsOfferedAsPdfOrPreview();
  void aPrinterThatCannotStartIsReported();
  void pdfIsWrittenWholeOrNotAtAll();
  void previewShowsThePagesOfThePrintout();
  void pageSetupChosenOnceServesThePdf();
};

void PrintOutputTest::chartPrintsThroughThePrintDialog() {
  QTemporaryDir dir;
  FakePrintPrompts prompts;
  prompts.printerThere = true;
  ChartControl chart;
  fillBarChart(chart);

  chart.set(ChartProperty::kPrintStyle, 1);
  chart.set(ChartProperty::kDrawMode, 5);  // the user cancels the print dialog
  QCOMPARE(prompts.calls, QStringList{"print dialog"});

  prompts.printTo = dir.filePath("printed.pdf");
  chart.set(ChartProperty::kDrawMode, 5);
  QVERIFY(bytesOf(prompts.printTo).startsWith("%PDF"));
  QVERIFY(prompts.errors.isEmpty());
}

void PrintOutputTest::withoutAPrinterTheChartIsOfferedAsPdfOrPreview() {
  QTemporaryDir dir;
  FakePrintPrompts prompts;
  ChartControl chart;
  fillBarChart(chart);

  chart.set(ChartProperty::kDrawMode, 5);  // offered, and declined
  QCOMPARE(prompts.calls, QStringList{"no printer"});
  QVERIFY(QDir(dir.path()).isEmpty());

  prompts.calls.clear();
  prompts.choice = PrintPrompts::NoPrinterChoice::kPdf;
  prompts.pdfTo = dir.filePath("chart.pdf");
  chart.set(ChartProperty::kDrawMode, 5);
  QCOMPARE(prompts.calls, (QStringList{"no printer", "pdf path chart.pdf"}));
  const QByteArray pdf = bytesOf(prompts.pdfTo);
  QVERIFY(pdf.startsWith("%PDF"));
  QVERIFY(pdf.size() > 1000);  // the chart was drawn, not an empty page

  prompts.calls.clear();
  prompts.choice = PrintPrompts::NoPrinterChoice::kPreview;
  prompts.previewTo = dir.filePath("preview.pdf");
  chart.set(ChartProperty::kDrawMode, 5);
  QCOMPARE(prompts.calls, (QStringList{"no printer", "preview"}));
  QVERIFY(bytesOf(prompts.previewTo).size() > 1000);
  QVERIFY(prompts.errors.isEmpty());
}

void PrintOutputTest::aPrinterThatCannotStartIsReported() {
  QTemporaryDir dir;
  FakePrintPrompts prompts;
  prompts.printerThere = true;
  prompts.printTo = dir.filePath("no such folder/printed.pdf");
  ChartControl chart;
  fillBarChart(chart);
  chart.set(ChartProperty::kDrawMode, 5);
  QCOMPARE(prompts.errors, QStringList{"Could not start print job."});
}

void PrintOutputTest::pdfIsWrittenWholeOrNotAtAll() {
  QTemporaryDir dir;
  const PagePainter twoPages = [](QPainter& painter, QPagedPaintDevice& device) {
    painter.drawText(100, 100, QStringLiteral("first"));
    device.newPage();
    painter.drawText(100, 100, QStringLiteral("second"));
  };
  const QString path = dir.filePath("out.pdf");
  QVERIFY(writePdf(path, twoPages, defaultPdfLayout()));
  QVERIFY(bytesOf(path).startsWith("%PDF"));

  // A folder in the way is not replaced; an old file stays when the new one
  // cannot be saved.
  QVERIFY(QDir(dir.path()).mkdir("folder.pdf"));
  QVERIFY(!writePdf(dir.filePath("folder.pdf"), twoPages, defaultPdfLayout()));
  QVERIFY(QFileInfo(dir.filePath("folder.pdf")).isDir());
  QVERIFY(!writePdf(dir.filePath("missing/out.pdf"), twoPages, defaultPdfLayout()));

  // The export command reports what it could not write.
  FakePrintPrompts prompts;
  prompts.pdfTo = dir.filePath("folder.pdf");
  exportPdf(nullptr, twoPages, QStringLiteral("day.pdf"));
  QCOMPARE(prompts.errors.size(), 1);
  QVERIFY(prompts.errors[0].contains("folder.pdf"));
}

void PrintOutputTest::previewShowsThePagesOfThePrintout() {
  // The real preview dialog, closed as soon as it is up.
  int painted = 0;
  int pagesSeen = 0;
  const PagePainter twoPages = [&](QPainter& painter, QPagedPaintDevice& device) {
    ++painted;
    painter.drawText(100, 100, QStringLiteral("first"));
    device.newPage();
    painter.drawText(100, 100, QStringLiteral("second"));
  };
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (auto* widget = dialog ? dialog->findChild<QPrintPreviewWidget*>() : nullptr) pagesSeen = widget->pageCount();
    if (dialog) dialog->reject();
  });
  previewPages(nullptr, twoPages);
  QVERIFY(painted >= 1);
  QCOMPARE(pagesSeen, 2);
}

void PrintOutputTest::pageSetupChosenOnceServesThePdf() {
  // Print Setup opens over the shared printer even without a printer; once it is
  // confirmed (here with landscape paper), PDF files take its paper.
  QVERIFY(pdfLayout().orientation() == QPageLayout::Portrait);
  bool shown = false;
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      shown = true;
      if (auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"))) landscape->click();
      dialog->accept();
    }
  });
  printSetup(nullptr);
  QVERIFY(shown);
  QCOMPARE(pdfLayout().orientation(), QPageLayout::Landscape);
  sharedPrinter().setPageOrientation(QPageLayout::Portrait);
}

QTEST_MAIN(PrintOutputTest)
#include "print_output_test.moc"
