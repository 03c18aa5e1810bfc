// The charts and printing library: Qt Charts and Qt Print Support behind the
// OutputPlugin interface, which the program loads when it first needs them.

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "widgets/controls/output_plugin.h"
#include "widgets/plugins/output/chart_builder.h"

namespace px {

namespace {

// Holds no data members: the shared printer is a local static, and each chart belongs to its view
// or scene, so one instance can serve all callers.
class OutputLibrary : public OutputPlugin {
 public:
  QGraphicsView* newChartView(QWidget* parent) override {
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setVisible(false);
    return view;
  }

  // The view must come from newChartView, as the cast to QChartView is unchecked. setChart gives
  // the new chart to the view and leaves the old one to the caller, so it is deleted here, after
  // the swap, when the view no longer uses it.
  void showChart(QGraphicsView* view, const ChartState& state, const ChartLook& look, QSizeF size) override {
    auto* chartView = static_cast<QChartView*>(view);
    QChart* old = chartView->chart();
    chartView->setChart(buildChart(state, look, size));
    delete old;
  }

  QChart* chartOf(const QGraphicsView* view) override { return static_cast<const QChartView*>(view)->chart(); }

  // Draws through a temporary scene, so no view is needed. The chart is laid out at `size`, then
  // scaled with its proportions kept: 400 by 300 in an 800 by 800 target comes out as 800 by 600.
  void renderChart(QPainter& painter, const QRectF& target, QSizeF size, const ChartState& state,
                   const ChartLook& look) override {
    QGraphicsScene scene;
    QChart* chart = buildChart(state, look, size);
    scene.addItem(chart);  // the scene owns and deletes it
    chart->resize(size);
    chart->setBackgroundVisible(false);
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    // The painter is the caller's, so its state is put back after the render hint and the scene
    // have changed it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
    painter.restore();
  }

  QPrinter& sharedPrinter() override {
    // Made on first use and kept for the whole run (printer objects must outlive
    // every dialog that shows them, and are never needed after the program's end).
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
  }

  QPagedPaintDevice& pagedDevice(QPrinter& printer) override { return printer; }

  bool hasDefaultPrinter() override { return !QPrinterInfo::defaultPrinter().isNull(); }

  bool hasPrinters() override { return !QPrinterInfo::availablePrinters().isEmpty(); }

  // The pair is vertical resolution first, then horizontal.
  std::optional<std::pair<int, int>> printerResolution() override {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // On an empty list value(0) yields a null info instead of failing, and the next line turns
    // that into nullopt.
    if (info.isNull()) info = QPrinterInfo::availablePrinters().value(0);
    if (info.isNull()) return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) return std::nullopt;
    return std::make_pair(printer.logicalDpiY(), printer.logicalDpiX());
  }

  // The dialog stores the user's choices in `printer`, so the printing that follows has to use the
  // same object.
  bool confirmPrint(QPrinter& printer, QWidget* parent) override {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }

  void preview(QPrinter& printer, const PagePainter& pages, const QString& title, QWidget* parent) override {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // The signal can come several times, for instance after a layout change, and each time the
    // pages are painted anew. Capturing `pages` by reference works because exec returns before the
    // caller's object goes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&pages](QPrinter* target) {
      QPainter painter;
      if (!painter.begin(target)) return;
      pages(painter, *target);
      painter.end();
    });
    dialog.exec();
  }

  void aimAtDefaultPrinter(QPrinter& printer) override {
    printer.setOutputFormat(QPrinter::NativeFormat);
    // An empty name ends printing to a file; otherwise a file name set earlier would still apply.
    printer.setOutputFileName(QString());
    printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
  }

  bool pageSetup(QPrinter& printer, QWidget* parent) override {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }

  QPageLayout pageLayout(const QPrinter& printer) override { return printer.pageLayout(); }
};

}  // namespace

}  // namespace px

// C linkage keeps the name unmangled, so it can be looked up by this exact text. The library
// object is static: callers must not delete it.
extern "C" Q_DECL_EXPORT px::OutputPlugin* palatix_output_plugin() {
  static px::OutputLibrary library;
  return &library;
}
