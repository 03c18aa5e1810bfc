/*
 * Prints the analysis of a day and manages the printer font. Both print paths build their pages
 * with analysisPrintout(), one for an open document and a chosen route, the other for a file named
 * on the command line, without a window. The font choice reaches printer, screen and dialog
 * through a set of replaceable functions, so its logic does not depend on real devices. Problems
 * go to the messenger in the font choice and to stderr with an exit code in the command-line path.
 */
#include "widgets/view/analysis_printing.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QPageLayout>
#include <QScreen>

#include "domain/analysis/analysis_state.h"
#include "domain/day/document_file.h"
#include "domain/base/messenger.h"
#include "domain/base/printable_text.h"
#include "domain/printing/printer_font.h"
#include "domain/files/pdf_target.h"
#include "domain/files/settings_store.h"
#include "domain/day/zan_doc.h"
#include "resources/string_table.h"
#include "widgets/controls/output_plugin.h"
#include "widgets/controls/print_output.h"
#include "widgets/controls/model_dialog.h"
#include "widgets/view/printout_painter.h"
#include "widgets/controls/qt_strings.h"
#include "models/workbench.h"

namespace px {

namespace {

constexpr int kNoPrinterDefaults = 17;
constexpr int kNoPrinterContext = 16;
constexpr int kPdfNotWritten = 99425;
constexpr int kPrintPdfUsage = 99434;
constexpr int kPdfIsTheDocument = 99435;
constexpr int kPdfTargetNotPdf = 99438;
constexpr int kPdfTargetNotRegular = 99439;

// The PDF file a document's printout is offered under: its name with ".pdf".
QString pdfNameFor(const CZanDoc& document) {
  // A document without a path is named by its title. Only the last suffix is dropped: "week.1.vx4"
  // gives "week.1.pdf".
  QFileInfo info(toQString(document.path().empty() ? document.title() : document.path()));
  return info.completeBaseName() + QStringLiteral(".pdf");
}

// The Qt font the font dialog starts from: the printer font of the run, if any.
QFont currentPrinterFont(const SettingsStore& settings) {
  QFont f;
  const PrinterFontSpec spec = printerFontFromSettings(settings, 0, 0);
  if (!spec.faceName.empty()) f.setFamily(toQString(spec.faceName));
  // A weight of 0 means none was stored and becomes the normal 400; others are held within 100 to
  // 900, the range Qt accepts.
  f.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight == 0 ? 400 : spec.weight, 100, 900)));
  return f;
}

}  // namespace

// The pages are built once, before the route is chosen, so printer, preview and PDF get the same
// content.
void printAnalysis(QWidget* parent, const CZanDoc& document, Workbench& workbench, PrintRoute route) {
  const PagePainter pages =
      analysisPrintout(document, document.path(), workbench, workbench.analysis().fatWarningLevel());
  switch (route) {
    case PrintRoute::kPrinter:
      printWithDialog(parent, pages, pdfNameFor(document));
      break;
    case PrintRoute::kPreview:
      previewPages(parent, pages);
      break;
    case PrintRoute::kPdf:
      exportPdf(parent, pages, pdfNameFor(document));
      break;
  }
}

// Each function looks the output plugin up when it is called, so a missing plugin shows as "no
// printer" or "no resolution" and not as a failure here.
PrinterFontServices systemPrinterFontServices() {
  PrinterFontServices s;
  s.printerDefaults = [] {
    OutputPlugin* plugin = availableOutputPlugin();
    return plugin && plugin->hasPrinters();
  };
  s.printerResolution = []() -> std::optional<std::pair<int, int>> {
    OutputPlugin* plugin = availableOutputPlugin();
    return plugin ? plugin->printerResolution() : std::nullopt;
  };
  s.screenResolution = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The vertical resolution comes first in the pair, as the caller unpacks it; 96 stands in when
    // there is no screen.
    if (!screen) return std::make_pair(96, 96);
    return std::make_pair(static_cast<int>(screen->logicalDotsPerInchY()),
                          static_cast<int>(screen->logicalDotsPerInchX()));
  };
  s.chooseFont = [](QWidget* parent, const QFont& current) -> std::optional<QFont> {
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, current, parent);
    if (!ok) return std::nullopt;
    return f;
  };
  return s;
}

// The printer is asked before the dialog opens, so the user does not pick a font that could not be
// converted. Cancelling leaves both the font in use and the settings as they were.
void choosePrinterFont(QWidget* parent, Workbench& workbench, Messenger& messenger,
                       const PrinterFontServices& services) {
  SettingsStore& settings = workbench.settings();
  if (!services.printerDefaults()) {
    messenger.show(str(kNoPrinterDefaults), MessageIcon::kStop);
    return;
  }
  const auto printer = services.printerResolution();
  if (!printer) {
    messenger.show(str(kNoPrinterContext), MessageIcon::kStop);
    return;
  }
  const auto [screenDpiY, screenDpiX] = services.screenResolution();
  const auto chosen = services.chooseFont(parent, currentPrinterFont(settings));
  if (!chosen) return;
  // The font's height and width on the screen, in pixels of the printer.
  const QFontInfo info(*chosen);
  // A Qt font carries its size in points or in pixels, and the other one reads -1. A pixel size is
  // used directly; 12 points at 96 dpi give 12 * 96 / 72 = 16 pixels.
  const double points = chosen->pointSizeF() > 0 ? chosen->pointSizeF() : info.pointSizeF();
  const int screenHeight =
      chosen->pixelSize() > 0 ? chosen->pixelSize() : static_cast<int>(points * screenDpiY / 72.0 + 0.5);
  PrinterFontSpec font;
  font.height = screenToPrinter(screenHeight, printer->first, screenDpiY);
  font.width = 0;
  font.weight = chosen->weight();
  font.italic = chosen->italic();
  font.pitchAndFamily = chosen->fixedPitch() ? 0x31 : 0x22;
  if (chosen->styleHint() == QFont::Serif) font.pitchAndFamily = 0x12;
  font.faceName = chosen->family().toStdString();
  font.dpiY = printer->first;
  // The font takes effect before it is stored, so a failed write costs only the saved setting and
  // brings up a message.
  workbench.printerFont().choose(font);
  if (FileStatus s = storePrinterFont(settings, font); !s.ok())
    messenger.show(formatText(str(dialog_sid::kSettingsNotSaved), {settings.path()}), MessageIcon::kStop);
}

// Returns 0 when the PDF is written and 2 for every failure, with one line on stderr. All checks
// of the target come before the document is opened, so a refused name leaves the file there
// untouched.
int printAnalysisPdf(const QString& out, const QString& document, Workbench& workbench) {
  auto fail = [](const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return 2;
  };
  if (out.isEmpty() || document.isEmpty()) return fail(std::string(str(kPrintPdfUsage)));
  // The PDF never replaces the day it shows, whatever name (a link, another path)
  // leads to that file.
  std::error_code same;
  // With an error code given, a target that does not exist yet compares as different instead of
  // throwing.
  if (std::filesystem::equivalent(out.toStdString(), document.toStdString(), same))
    return fail(formatText(str(kPdfIsTheDocument), {out.toStdString()}));
  // Nor any other file but an earlier PDF: a mistyped name leading to another day
  // or a tracker file leaves it as it is.
  switch (pdfTargetAt(out.toStdString())) {
    case PdfTarget::kNotPdf:
      return fail(formatText(str(kPdfTargetNotPdf), {printableText(out.toStdString())}));
    case PdfTarget::kNotRegular:
      return fail(formatText(str(kPdfTargetNotRegular), {printableText(out.toStdString())}));
    case PdfTarget::kFree:
    case PdfTarget::kEarlierPdf:
      break;
  }
  FileStatus status;
  std::unique_ptr<CZanDoc> doc = CZanDoc::openDocument(document.toStdString(), &status);
  if (!doc) return fail(documentOpenErrorText(status.error, document.toStdString()));
  // Has to run before the pages are built, because the level is handed to them just below.
  workbench.analysis().loadFatWarningLevel(workbench.settings());
  const PagePainter pages = analysisPrintout(*doc, doc->path(), workbench, workbench.analysis().fatWarningLevel());
  if (!writePdf(out, pages, pdfLayout())) return fail(formatText(str(kPdfNotWritten), {out.toStdString()}));
  return 0;
}

}  // namespace px
