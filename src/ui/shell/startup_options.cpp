/*
 * Separates the program's own options from the rest of the arguments, then decides from that rest
 * what to do at start. commandLineAction() works on the joined text that parseStartupOptions()
 * leaves in commandLine.
 */
#include "ui/shell/startup_options.h"

namespace px {

StartupOptions parseStartupOptions(const QStringList& arguments) {
  StartupOptions o;
  QStringList rest;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    // An option that needs a value but stands last is not recognised and joins the rest. Only
    // --print-pdf also counts without one.
    const bool hasValue = i + 1 < arguments.size();
    if (a == QLatin1String("--workdir") && hasValue) {
      o.workdir = arguments[++i];
    } else if (a == QLatin1String("--no-single-instance")) {
      o.singleInstance = false;
    } else if (a == QLatin1String("--instance-name") && hasValue) {
      o.instanceName = arguments[++i];
    } else if (a == QLatin1String("--screenshot") && hasValue) {
      o.screenshotDir = arguments[++i];
    } else if (a == QLatin1String("--startup-probe")) {
      o.startupProbe = true;
    } else if (a == QLatin1String("--print-pdf")) {
      o.printPdf = hasValue ? arguments[++i] : QLatin1String("");
    } else {
      rest << a;
    }
  }
  // Joining with spaces puts a path split into several arguments together again: "my" and "file"
  // become "my file".
  o.commandLine = rest.join(QLatin1Char(' '));
  return o;
}

CommandLineAction commandLineAction(const QString& commandLine) {
  if (commandLine.isEmpty()) return CommandLineAction::kNewDocument;
  if (commandLine.size() >= 2 && (commandLine[0] == QLatin1Char('-') || commandLine[0] == QLatin1Char('/')) &&
      (commandLine[1] == QLatin1Char('e') || commandLine[1] == QLatin1Char('E')))
    return CommandLineAction::kNothing;
  return CommandLineAction::kOpenPath;
}

}  // namespace px
