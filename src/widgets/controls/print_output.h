#pragma once
// Print output: the one road by which every printout of the program (the printed
// analysis, the printed plan, a chart) reaches a printer, the print preview or a
// PDF file.
//
// A printout is a PagePainter: a function that paints all its pages with the
// painter it is given, taking the page size and resolution from the painter's
// device and calling newPage() on the device between pages. The same function
// draws on paper, in the preview and into the PDF, so the three always agree.
//
// What the user is asked (the print dialog, the choice offered when there is no
// printer, the PDF file name) and the errors shown go through PrintPrompts, which
// tests replace.

#include <functional>

#include <QString>

class QPainter;
class QPagedPaintDevice;
class QPageLayout;
class QPrinter;
class QWidget;

namespace px {

using PagePainter = std::function<void(QPainter& painter, QPagedPaintDevice& device)>;

// Paints `pages` on `device`; false when painting on it could not begin or end.
bool paintPages(QPagedPaintDevice& device, const PagePainter& pages);

// The page layout a PDF gets when no printer was set up: A4 (Letter where the
// system measures in inches), portrait, without margins of its own.
QPageLayout defaultPdfLayout();

// Writes `pages` into the PDF file at `path` with `layout`, at 600 dots per inch.
// False when the file cannot be written.
[[nodiscard]] bool writePdf(const QString& path, const PagePainter& pages, const QPageLayout& layout);

// The printer settings of this run, shared by every print command: Print Setup
// changes them and every later printout uses them.
QPrinter& sharedPrinter();

// The user's side of printing.
class PrintPrompts {
 public:
  enum class NoPrinterChoice { kPdf, kPreview, kCancel };
  virtual ~PrintPrompts() = default;
  // Whether the system has a default printer.
  virtual bool hasDefaultPrinter();
  // The standard print dialog over `printer`; true when the user chose to print.
  virtual bool confirmPrint(QPrinter& printer, QWidget* parent);
  // Asked when there is no default printer: save as PDF, preview, or nothing.
  virtual NoPrinterChoice noPrinter(QWidget* parent);
  // The PDF file to write, starting from `suggested`; empty when cancelled.
  virtual QString pdfPath(QWidget* parent, const QString& suggested);
  // The print preview of `pages` on `printer`, modal.
  virtual void preview(QPrinter& printer, const PagePainter& pages, QWidget* parent);
  // A stop message captioned with the program title.
  virtual void error(QWidget* parent, const QString& text);
};

// The prompts in use: the real dialogs unless a test set its own.
PrintPrompts& printPrompts();
// Makes `prompts` the ones in use (not owned); null brings back the real dialogs.
void setPrintPrompts(PrintPrompts* prompts);

// Print with the print dialog (File → Print, a chart's Print button): the dialog,
// then the job; "Could not start print job." when the printer cannot be used.
// Without a default printer the user is told so and offered the PDF or the preview.
// `pdfName` is the file name the PDF choice suggests.
void printWithDialog(QWidget* parent, const PagePainter& pages, const QString& pdfName);
// Print on the default printer without a dialog (Print Plan); without a default
// printer the same offer as above.
void printOnDefaultPrinter(QWidget* parent, const PagePainter& pages, const QString& pdfName);
// The print preview of `pages` on the shared printer.
void previewPages(QWidget* parent, const PagePainter& pages);
// Asks for a PDF file name and writes `pages` there; an error when it cannot be written.
void exportPdf(QWidget* parent, const PagePainter& pages, const QString& pdfName);
// Print Setup: the page set-up dialog over the shared printer. Once confirmed, PDF
// files get its page layout too.
void printSetup(QWidget* parent);
// The page layout PDF files get now.
QPageLayout pdfLayout();

}  // namespace px
