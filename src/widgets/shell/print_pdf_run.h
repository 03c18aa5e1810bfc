#pragma once
// palatix --print-pdf OUT FILE: the printed analysis of a saved day written to a
// PDF file, without any window.

#include "widgets/shell/startup_options.h"

namespace px {

// Writes the printed analysis of the document the command line names to the file
// of --print-pdf, both taken relative to the folder the program was started in,
// with the working folder's personal food file and the stored print selection,
// printer font and fat warning level. 0 when written, else 2 after the error text
// went to standard error.
int runPrintPdf(const StartupOptions& options);

// palatix --report OUT [--from DATE] [--to DATE] [--person NAME]: the health
// report of the period written to OUT (relative to the folder the program was
// started in) from the dated days and tracker files of the working folder. 0 when
// written, else 2 after the error text went to standard error.
int runHealthReportPdf(const StartupOptions& options);

}  // namespace px
