#pragma once
// The print commands of a day: File → Print, Print Preview and Export as PDF of
// the printed analysis, Choose Printer Font, and the printed analysis written to
// a PDF file from the command line.

#include <functional>
#include <optional>
#include <string>

#include <QFont>
#include <QString>

class QWidget;

namespace px {

class CZanDoc;
class Messenger;
class SettingsStore;
class Workbench;

enum class PrintRoute { kPrinter, kPreview, kPdf };

// The printed analysis of `document` by `route`: the print dialog and the job, the
// preview, or a PDF file chosen in a file dialog (named after the document).
void printAnalysis(QWidget* parent, const CZanDoc& document, Workbench& workbench, PrintRoute route);

// What Choose Printer Font asks of the system; tests give their own.
struct PrinterFontServices {
  // Whether the printer's settings can be had (there is a printer at all).
  std::function<bool()> printerDefaults;
  // The printer's pixels per inch vertically and horizontally, or nothing when
  // no device context can be made for it.
  std::function<std::optional<std::pair<int, int>>()> printerResolution;
  // The screen's pixels per inch, vertically and horizontally.
  std::function<std::pair<int, int>()> screenResolution;
  // The font dialog starting at `current`; nothing when cancelled.
  std::function<std::optional<QFont>(QWidget* parent, const QFont& current)> chooseFont;
};
// The system's printers, the screen and QFontDialog.
PrinterFontServices systemPrinterFontServices();

// Choose Printer Font: "Cannot get printer device defaults." without a printer,
// "Cannot get printer device context." when it cannot be used; else the font
// dialog, and on OK the chosen font at the printer's resolution becomes the
// printer font of the run (the workbench's) and is stored in section "Printer Font".
void choosePrinterFont(QWidget* parent, Workbench& workbench, Messenger& messenger,
                       const PrinterFontServices& services);

// palatix --print-pdf OUT FILE: the printed analysis of the day saved in
// `document` written to `out`, with the stored print selection, printer font and
// fat warning level. 0 when written; else the error text goes to standard error
// and the result is 2.
int printAnalysisPdf(const QString& out, const QString& document, Workbench& workbench);

}  // namespace px
