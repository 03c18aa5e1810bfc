// palatix: the desktop program.

#include <QApplication>

#include "ui/shell/program.h"
#include "ui/shell/startup_options.h"

// QApplication is built first because it takes Qt's own options out of the arguments; when start()
// returns false, the event loop is never entered.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("palatix"));
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  px::Program program(px::parseStartupOptions(arguments));
  if (!program.start()) return program.exitCode();
  return QApplication::exec();
}
