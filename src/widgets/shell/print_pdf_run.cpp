#include "widgets/shell/print_pdf_run.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <memory>

#include <QDir>

#include "domain/base/calendar_date.h"
#include "domain/base/printable_text.h"
#include "domain/analysis/diary.h"
#include "domain/files/pdf_target.h"
#include "domain/files/settings_store.h"
#include "models/health_report.h"
#include "models/workbench.h"
#include "resources/string_table.h"
#include "widgets/shell/working_folder.h"
#include "widgets/view/analysis_printing.h"
#include "widgets/view/health_report_dialog.h"

namespace px {

namespace {

constexpr int kReportNotPdf = 99436;
constexpr int kPdfTargetNotRegular = 99439;

}  // namespace

int runPrintPdf(const StartupOptions& options) {
  const QDir start = QDir::current();
  const QString out = options.printPdf.isEmpty() ? QString() : start.absoluteFilePath(options.printPdf);
  const QString document = options.commandLine.isEmpty() ? QString() : start.absoluteFilePath(options.commandLine);
  // The working folder holds the personal food file the day's entries may name;
  // when it cannot be entered the run goes on without it.
  enterWorkingFolder(options.workdir.isEmpty() ? defaultWorkingFolder() : options.workdir);
  Workbench workbench(defaultSettingsPath(), "userfood.txt");
  return printAnalysisPdf(out, document, workbench);
}

int runHealthReportPdf(const StartupOptions& options) {
  const QDir start = QDir::current();
  auto fail = [](const std::string& text) {
    std::fprintf(stderr, "palatix: %s\n", text.c_str());
    return 2;
  };
  if (options.report.isEmpty()) return fail("--report needs the PDF file to write");
  std::optional<CalendarDate> from, to;
  if (!options.reportFrom.isNull() && !(from = CalendarDate::parse(options.reportFrom.toStdString())))
    return fail("--from needs a date (YYYY-MM-DD), not '" + printableText(options.reportFrom.toStdString()) + "'");
  if (!options.reportTo.isNull() && !(to = CalendarDate::parse(options.reportTo.toStdString())))
    return fail("--to needs a date (YYYY-MM-DD), not '" + printableText(options.reportTo.toStdString()) + "'");
  const CalendarDate last = to ? *to : CalendarDate::today();
  const DiaryRange period{from ? *from : diaryRangeFor(DiaryRangeKind::kLast30, last).from, last};
  if (period.to < period.from) return fail("the period ends before it begins");
  const QString outPath = start.absoluteFilePath(options.report);
  // The report replaces an earlier report, never a day, a tracker file or any other
  // file of the user's that a mistyped name leads to.
  switch (pdfTargetAt(outPath.toStdString())) {
    case PdfTarget::kNotPdf:
      return fail(formatText(str(kReportNotPdf), {printableText(outPath.toStdString())}));
    case PdfTarget::kNotRegular:
      return fail(formatText(str(kPdfTargetNotRegular), {printableText(outPath.toStdString())}));
    case PdfTarget::kFree:
    case PdfTarget::kEarlierPdf:
      break;
  }
  const std::string out = outPath.toStdString();
  // The dated days and the tracker files are those of the working folder.
  enterWorkingFolder(options.workdir.isEmpty() ? defaultWorkingFolder() : options.workdir);
  const std::string person = options.reportPerson.toStdString();
  if (const std::string refusal = reportPersonRefusal(".", person); !refusal.empty()) return fail(refusal);
  Workbench workbench(defaultSettingsPath(), "userfood.txt");
  return writeHealthReportPdf(out, ".", period, person, workbench);
}

}  // namespace px
