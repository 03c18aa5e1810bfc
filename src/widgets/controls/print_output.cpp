/*
 * Takes one page-painting function to the printer, the preview or a PDF file. The two print
 * commands first ask the prompts for a default printer and, without one, turn to the offer of a
 * PDF or preview; otherwise they paint on the shared printer that the output plugin owns. PDF
 * export uses Qt's own writer and needs the plugin only for the page layout, once a page set-up
 * has been confirmed. Dialogs and errors pass through printPrompts(), so a replacement set there
 * sees them all.
 */
#include "widgets/controls/print_output.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>

#include "domain/files/atomic_file.h"
#include "resources/string_table.h"
#include "widgets/controls/output_plugin.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

constexpr int kCouldNotStartPrintJob = 61702;
constexpr int kNoPrinterQuestion = 99420;
constexpr int kSaveAsPdf = 99421;
constexpr int kPreviewButton = 99422;
constexpr int kExportTitle = 99423;
constexpr int kPdfFilter = 99424;
constexpr int kPdfNotWritten = 99425;
constexpr int kPreviewTitle = 99426;
constexpr int kPdfResolution = 600;

QString text(int id) { return toQString(str(id)); }

PrintPrompts* testPrompts = nullptr;
// Becomes true at the first confirmed page set-up and stays so for the run; pdfLayout() chooses
// its source by it.
bool pageSetUp = false;

// The offer made when nothing can be printed: the PDF, the preview, or nothing.
void offerInstead(QWidget* parent, const PagePainter& pages, const QString& pdfName) {
  // With the real prompts this is also reached when the plugin could not be loaded. The PDF choice
  // still works then, while the preview choice reports the failure again and stops.
  switch (printPrompts().noPrinter(parent)) {
    case PrintPrompts::NoPrinterChoice::kPdf:
      exportPdf(parent, pages, pdfName);
      break;
    case PrintPrompts::NoPrinterChoice::kPreview:
      previewPages(parent, pages);
      break;
    case PrintPrompts::NoPrinterChoice::kCancel:
      break;
  }
}

void printOn(QWidget* parent, QPrinter& printer, const PagePainter& pages) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool printed = paintPages(outputPlugin().pagedDevice(printer), pages);
  // The wait cursor is taken off before the error box opens, otherwise it would also show over the
  // box.
  QApplication::restoreOverrideCursor();
  if (!printed) printPrompts().error(parent, text(kCouldNotStartPrintJob));
}

}  // namespace

bool paintPages(QPagedPaintDevice& device, const PagePainter& pages) {
  QPainter painter;
  // When the device cannot be painted on, `pages` is not called at all.
  if (!painter.begin(&device)) return false;
  pages(painter, device);
  // Ending the painter here completes the output before the caller goes on, and a failure at this
  // last step counts as a failed job.
  return painter.end();
}

QPageLayout defaultPdfLayout() {
  // Only the US system counts as inches; the UK imperial setting gets A4.
  const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

bool writePdf(const QString& path, const PagePainter& pages, const QPageLayout& layout) {
  // Only a regular file is replaced (never a folder, device or pipe).
  const QFileInfo target(path);
  // A path where nothing exists yet passes this check, so new files can be written.
  if (target.exists() && !target.isFile()) return false;
  // The PDF is made in memory and then saved like every file of the user's: the
  // old file stays as it was unless the whole new one is written.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer lives in a scope of its own, so it has finished with the buffer before the bytes
    // are read below.
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(layout);
    writer.setCreator(QStringLiteral("Palatix"));
    // Leaving here discards the buffer, and the file at `path` has not been touched.
    if (!paintPages(writer, pages)) return false;
  }
  const QByteArray& bytes = buffer.data();
  return writeFileAtomically(QFile::encodeName(path).toStdString(),
                             std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())))
      .ok();
}

QPrinter& sharedPrinter() { return outputPlugin().sharedPrinter(); }

QPageLayout pdfLayout() {
  // Until a page set-up is confirmed the plugin is not asked, which lets a PDF be written without
  // it. Once the flag is set the plugin must be loaded, since the set-up dialog came from it.
  if (!pageSetUp) return defaultPdfLayout();
  QPageLayout layout = outputPlugin().pageLayout(sharedPrinter());
  layout.setMargins(QMarginsF(0, 0, 0, 0));
  return layout;
}

bool PrintPrompts::hasDefaultPrinter() {
  // Asked without `told`: a first failure to load is still reported, but later print commands go
  // straight to the offer. A true result means the plugin is loaded, which the print commands rely
  // on when they call sharedPrinter().
  OutputPlugin* plugin = availableOutputPlugin();
  return plugin && plugin->hasDefaultPrinter();
}

bool PrintPrompts::confirmPrint(QPrinter& printer, QWidget* parent) {
  return outputPlugin().confirmPrint(printer, parent);
}

PrintPrompts::NoPrinterChoice PrintPrompts::noPrinter(QWidget* parent) {
  QMessageBox box(QMessageBox::Information, text(sid::kAppTitle), text(kNoPrinterQuestion), QMessageBox::NoButton,
                  parent ? parent : QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  QPushButton* pdf = box.addButton(text(kSaveAsPdf), QMessageBox::AcceptRole);
  QPushButton* preview = box.addButton(text(kPreviewButton), QMessageBox::ActionRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(pdf);
  box.exec();
  if (box.clickedButton() == pdf) return NoPrinterChoice::kPdf;
  if (box.clickedButton() == preview) return NoPrinterChoice::kPreview;
  // Cancel and closing the box both end here.
  return NoPrinterChoice::kCancel;
}

QString PrintPrompts::pdfPath(QWidget* parent, const QString& suggested) {
  QString path = QFileDialog::getSaveFileName(parent, text(kExportTitle), suggested, text(kPdfFilter));
  // Only a name without a suffix is extended: "plan" becomes "plan.pdf", while "plan.txt" stays as
  // typed.
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  return path;
}

void PrintPrompts::preview(QPrinter& printer, const PagePainter& pages, QWidget* parent) {
  outputPlugin().preview(printer, pages, text(kPreviewTitle), parent);
}

void PrintPrompts::error(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, text(sid::kAppTitle), message, QMessageBox::Ok,
                  parent ? parent : QApplication::activeWindow());
  // The message can contain a file path; as plain text, characters such as < and & appear as they
  // are.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

PrintPrompts& printPrompts() {
  static PrintPrompts real;
  // Chosen afresh at each call, so a change made by setPrintPrompts() applies from the next prompt
  // on. The replacement must outlive its use here, as only its pointer is kept.
  return testPrompts ? *testPrompts : real;
}

void setPrintPrompts(PrintPrompts* prompts) { testPrompts = prompts; }

void printWithDialog(QWidget* parent, const PagePainter& pages, const QString& pdfName) {
  // This has to come before sharedPrinter(), which dereferences the plugin without a check.
  if (!printPrompts().hasDefaultPrinter()) {
    offerInstead(parent, pages, pdfName);
    return;
  }
  QPrinter& printer = sharedPrinter();
  if (!printPrompts().confirmPrint(printer, parent)) return;
  printOn(parent, printer, pages);
}

void printOnDefaultPrinter(QWidget* parent, const PagePainter& pages, const QString& pdfName) {
  if (!printPrompts().hasDefaultPrinter()) {
    offerInstead(parent, pages, pdfName);
    return;
  }
  QPrinter& printer = sharedPrinter();
  // A printout without a dialog goes to the printer, even when an earlier print
  // dialog sent one to a file.
  outputPlugin().aimAtDefaultPrinter(printer);
  printOn(parent, printer, pages);
}

void previewPages(QWidget* parent, const PagePainter& pages) {
  // The user asked for this directly, so a missing plugin is reported every time, and returning
  // here keeps sharedPrinter() from being reached without it.
  if (!availableOutputPlugin(/*told=*/true)) return;
  printPrompts().preview(sharedPrinter(), pages, parent);
}

void exportPdf(QWidget* parent, const PagePainter& pages, const QString& pdfName) {
  const QString path = printPrompts().pdfPath(parent, pdfName);
  // An empty path means the user cancelled, which is not an error and shows no message.
  if (path.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The layout is read at export time, so the latest confirmed page set-up applies.
  bool written = writePdf(path, pages, pdfLayout());
  QApplication::restoreOverrideCursor();
  if (!written) printPrompts().error(parent, text(kPdfNotWritten).replace(QStringLiteral("%1"), path));
}

void printSetup(QWidget* parent) {
  if (!availableOutputPlugin(/*told=*/true)) return;
  // Cancelling leaves the flag alone, so an earlier confirmed set-up still counts.
  if (outputPlugin().pageSetup(sharedPrinter(), parent)) pageSetUp = true;
}

}  // namespace px
