#pragma once
// The printouts of the program drawn with Qt: a PrintMeasure over a paint device
// and the printer font, the replay of laid-out pages on a QPainter, and the
// PagePainters of the printed analysis and the printed plan.
//
// Each PagePainter lays its pages out when it is run, against the device it
// paints on, so the printer, the preview and a PDF file each get pages measured
// for themselves. The print selection and the printer font are read when the
// printout is run, as every print job does.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QFont>
#include <QFontMetrics>

#include "domain/printing/print_page.h"
#include "domain/printing/printer_font.h"
#include "models/health_report.h"
#include "widgets/controls/print_output.h"

class QPaintDevice;
class QPainter;

namespace px {

class Workbench;

class CDay;
class SettingsStore;
struct PlanPrintout;

// A Qt font for the printer font `face` in the variant `font`, whose full height
// on `device` is font.height pixels.
QFont printerQFont(const PrinterFontSpec& face, const PrintFont& font, QPaintDevice* device);

class QtPrintMeasure : public PrintMeasure {
 public:
  QtPrintMeasure(const PrinterFontSpec& face, QPaintDevice* device) : face_(face), device_(device) {}
  int textWidth(const PrintFont& font, std::string_view text) override;
  int wrappedHeight(const PrintFont& font, std::string_view text, int width) override;
  int lineHeight(const PrintFont& font) override;
  int externalLeading(const PrintFont& font) override;
  // The font and metrics of a variant, made once.
  const QFont& font(const PrintFont& font);
  const QFontMetrics& metrics(const PrintFont& font);

 private:
  struct Made {
    QFont font;
    QFontMetrics metrics;
  };
  const Made& made(const PrintFont& font);
  PrinterFontSpec face_;
  QPaintDevice* device_;
  std::map<std::tuple<int, int, bool, int>, Made> made_;
};

// The page's measures and its standard font (12 points of the system's font).
PageMetrics pageMetricsOf(QPaintDevice& device);

// Draws `pages` with `painter` on `device`, a new page before each but the first.
void replayPages(const std::vector<PrintedPage>& pages, QPainter& painter, QPagedPaintDevice& device,
                 QtPrintMeasure& measure);

// The printed analysis of `day` (saved at `path`, empty for none) over the foods of
// the workbench, with its stored print selection and the printer font of the run;
// `day` and `workbench` must outlive the printout.
PagePainter analysisPrintout(const CDay& day, std::string path, Workbench& workbench, std::uint16_t fatWarningLevel);
// The health report (its text in the printer font of the run).
PagePainter healthReportPrintout(HealthReport report, Workbench& workbench);
// The printed plan of `plan` (its selection and font are filled in when it runs).
PagePainter planPrintout(const PlanPrintout& plan, Workbench& workbench);

}  // namespace px
