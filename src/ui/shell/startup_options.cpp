#include "ui/shell/startup_options.h"

namespace px {

StartupOptions parseStartupOptions(const QStringList& arguments) {
  StartupOptions o;
  QStringList rest;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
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
    } else {
      rest << a;
    }
  }
  o.commandLine = rest.join(QLatin1Char(' '));
  return o;
}

CommandLineAction commandLineAction(const QString& commandLine) {
  if (commandLine.isEmpty()) return CommandLineAction::kNewDocument;
  // The switch is a word of its own: a path that merely begins with "/e" or "-e"
  // ("/etc/day.vx4", "/export/...") is a document to open.
  const QString first = commandLine.section(QLatin1Char(' '), 0, 0);
  if (first.compare(QLatin1String("-e"), Qt::CaseInsensitive) == 0 ||
      first.compare(QLatin1String("/e"), Qt::CaseInsensitive) == 0)
    return CommandLineAction::kNothing;
  return CommandLineAction::kOpenPath;
}

}  // namespace px
