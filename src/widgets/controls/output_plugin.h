#pragma once
// OutputPlugin: the program's charts and printing, in a library of their own
// (palatix-output.so) that is loaded the first time a chart is drawn or anything is
// printed. The first window shows neither, so start-up loads neither Qt Charts (nor
// the OpenGL libraries it brings) nor Qt Print Support.
//
// The library is looked for beside the program, in the folder above it (the
// benchmarks of a build live in a subfolder) and in the program's own folder of the
// installed libraries (bin/../lib/palatix). A program that cannot load it (a broken
// installation) goes on without it: charts stay empty, printing and the preview are
// refused, and a printout can still be saved as a PDF; nothing open is lost.

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "widgets/controls/print_output.h"

class QChart;
class QGraphicsView;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace px {

class ChartState;

// What a chart is drawn with beside its state: the sizes of its five kinds of text
// (title, axis titles, point labels, legend, all), in percent, and its 16 colours.
struct ChartLook {
  std::array<double, 5> fontPercent{100, 100, 100, 100, 100};
  std::array<QColor, 16> colors;
};

class OutputPlugin {
 public:
  virtual ~OutputPlugin() = default;

  // ---- Charts
  // A chart view in `parent`, hidden, drawing smoothly.
  virtual QGraphicsView* newChartView(QWidget* parent) = 0;
  // Shows in `view` a chart built from `state` for `size` pixels, in place of the one
  // shown before, which is deleted.
  virtual void showChart(QGraphicsView* view, const ChartState& state, const ChartLook& look, QSizeF size) = 0;
  // The chart `view` shows.
  virtual QChart* chartOf(const QGraphicsView* view) = 0;
  // Draws the chart of `state`, laid out at `size`, into `target`, keeping its proportions.
  virtual void renderChart(QPainter& painter, const QRectF& target, QSizeF size, const ChartState& state,
                           const ChartLook& look) = 0;

  // ---- Printing
  // The printer settings of this run (see print_output.h).
  virtual QPrinter& sharedPrinter() = 0;
  // The printer as the device pages are painted on.
  virtual QPagedPaintDevice& pagedDevice(QPrinter& printer) = 0;
  virtual bool hasDefaultPrinter() = 0;
  // Whether the system knows any printer at all.
  virtual bool hasPrinters() = 0;
  // The resolution (vertical, horizontal) of the default printer, else of the first
  // one; none without a usable printer.
  virtual std::optional<std::pair<int, int>> printerResolution() = 0;
  // The standard print dialog; true when the user chose to print.
  virtual bool confirmPrint(QPrinter& printer, QWidget* parent) = 0;
  // The print preview of `pages`, modal, titled `title`.
  virtual void preview(QPrinter& printer, const PagePainter& pages, const QString& title, QWidget* parent) = 0;
  // Sends the printer's next job to the default printer rather than a file.
  virtual void aimAtDefaultPrinter(QPrinter& printer) = 0;
  // The page set-up dialog; true when confirmed.
  virtual bool pageSetup(QPrinter& printer, QWidget* parent) = 0;
  virtual QPageLayout pageLayout(const QPrinter& printer) = 0;
};

// The plugin, loaded on first use; null when it cannot be loaded. The first failure
// is told to the failure handler, and so is every later request made by the user
// (`told` set) for what needs the plugin.
OutputPlugin* availableOutputPlugin(bool told = false);
// The plugin where it is known to be loaded (a printer or chart view it made exists).
OutputPlugin& outputPlugin();
// Whether this run has loaded it.
bool outputPluginLoaded();
// Where a failure to load the plugin is told: by default standard error only; the
// program's windows show it in a message box.
void setOutputPluginFailureHandler(std::function<void(const QString& message)> handler);
// A test program may define the folders the library is looked for in, instead of
// the program's own; the program defines none (a seam of the linker's, so the
// program holds no folders of a test's).
QStringList palatixOutputPluginFolders() __attribute__((weak));

}  // namespace px

// The plugin's one entry point.
extern "C" px::OutputPlugin* palatix_output_plugin();
