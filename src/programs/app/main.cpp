// palatix: the desktop program.

#include <cstdio>

#include <QApplication>

#include "widgets/shell/program.h"
#include "widgets/shell/startup_options.h"

int main(int argc, char** argv) {
  // --help, --version and a refusal of the options answer before Qt is started, so
  // they need no display.
  QStringList given;
  for (int i = 1; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
  const px::StartupOptions early = px::parseStartupOptions(given);
  if (early.help) {
    std::fputs(px::startupHelpText().toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (early.version) {
    std::printf("palatix %s\n", PALATIX_VERSION);
    return 0;
  }
  // Options that cannot run are refused before Qt is started, without a display.
  if (const QString error = px::startupOptionsError(early); !error.isEmpty()) {
    std::fprintf(stderr, "palatix: %s\n", error.toLocal8Bit().constData());
    return 2;
  }

  // Writing a PDF shows no window, so it needs no display: Qt is started on its
  // offscreen platform (a -platform given on the command line still wins).
  if (!early.printPdf.isNull() || !early.report.isNull()) qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("palatix"));
  QApplication::setApplicationVersion(QStringLiteral(PALATIX_VERSION));
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  px::Program program(px::parseStartupOptions(arguments));
  if (!program.start()) return program.exitCode();
  return QApplication::exec();
}
