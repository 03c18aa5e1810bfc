#pragma once
// The program's command line: its own switches, and what remains of it, which
// names the document to open.
//
//   --workdir DIR          the working folder (default: Palatix in the documents folder)
//   --no-single-instance   neither hand documents to a running program nor take them
//   --instance-name NAME   the local socket the running program listens on
//   --screenshot DIR       write pictures of the main windows to DIR, then quit
//   --screenshot-size WxH  the main window's size for those pictures (1100x760)
//   --screenshot-tiled     a second document beside the first, the two tiled
//   --screenshot-main      only the picture of the main window
//   --startup-probe        print "painted" once the first document is drawn, then quit
//   --help, -h             print the options (startupHelpText()) and end
//   --version              print the program's name and version and end
//   --print-pdf OUT        write the printed analysis of the named document to the
//                          PDF file OUT and quit, showing no window
//   --report OUT           write the health report to the PDF file OUT and quit,
//                          showing no window; with --from DATE, --to DATE (the
//                          last 30 days up to today unless given) and --person NAME
//
// Everything else, joined with blanks, is "the command line": empty opens a new
// document, text whose first word is "-e", "-E", "/e" or "/E" opens nothing,
// anything else (a path beginning with "/e" too) is the path of a document to open.

#include <QSize>
#include <QString>
#include <QStringList>

namespace px {

struct StartupOptions {
  QString workdir;
  bool singleInstance = true;
  QString instanceName;
  QString screenshotDir;
  QSize screenshotSize{1100, 760};
  bool screenshotTiled = false;
  bool screenshotMainOnly = false;
  bool startupProbe = false;
  bool help = false;
  bool version = false;
  QString printPdf;                            // --print-pdf OUT; null when not given
  QString report;                              // --report OUT; null when not given
  QString reportFrom, reportTo, reportPerson;  // --from DATE, --to DATE, --person NAME
  QString commandLine;
};

// `arguments` without the program's own name (and without Qt's own switches).
StartupOptions parseStartupOptions(const QStringList& arguments);

// Why the options cannot run as given, or empty when they can: the report's
// period and person without --report would be ignored without a word. Looked at
// before Qt is started, so that the refusal needs no display.
QString startupOptionsError(const StartupOptions& options);

// What `palatix --help` prints: the usage line and every switch above.
QString startupHelpText();

enum class CommandLineAction { kNewDocument, kNothing, kOpenPath };
CommandLineAction commandLineAction(const QString& commandLine);

}  // namespace px
