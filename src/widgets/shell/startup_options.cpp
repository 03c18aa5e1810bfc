/*
 * Turns the argument list into a StartupOptions record in one pass, then offers checks and texts
 * that work on the result. Words that match no switch are gathered into commandLine, which
 * commandLineAction() later sorts into a new document, nothing or a path. The functions keep no
 * state and use only Qt's value classes, so they can run before an application object exists.
 */
#include "widgets/shell/startup_options.h"

namespace px {

// A switch that needs a value matches only when another argument follows. As the last argument,
// "--workdir" falls through to the final branch and becomes part of the document's path. The
// following argument is taken as it is, even when it looks like a switch: "--workdir --version"
// names a folder and does not ask for the version.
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
    } else if (a == QLatin1String("--screenshot-size") && hasValue) {
      const QStringList wh = arguments[++i].split(QLatin1Char('x'));
      // Anything but two parts gives 0 for both numbers, as does a part that is not a number. The
      // range test then rejects it and the default size stays: "800x600" is accepted, while "800",
      // "800x" and "200x200" leave 1100x760.
      const int w = wh.size() == 2 ? wh[0].toInt() : 0, h = wh.size() == 2 ? wh[1].toInt() : 0;
      if (w >= 320 && h >= 240 && w <= 8192 && h <= 8192) o.screenshotSize = QSize(w, h);
    } else if (a == QLatin1String("--screenshot-tiled")) {
      o.screenshotTiled = true;
    } else if (a == QLatin1String("--screenshot-main")) {
      o.screenshotMainOnly = true;
    } else if (a == QLatin1String("--startup-probe")) {
      o.startupProbe = true;
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      o.help = true;
    } else if (a == QLatin1String("--version")) {
      o.version = true;
    } else if (a == QLatin1String("--print-pdf")) {
      // Unlike the switches above, this one is recognised without a value too. The result is then
      // a string that is not null, so later code can tell "given without a file" from "not given".
      o.printPdf = hasValue ? arguments[++i] : QLatin1String("");
    } else if (a == QLatin1String("--report")) {
      o.report = hasValue ? arguments[++i] : QLatin1String("");
    } else if (a == QLatin1String("--from") || a == QLatin1String("--to") || a == QLatin1String("--person")) {
      QString& value = a == QLatin1String("--from") ? o.reportFrom
                       : a == QLatin1String("--to") ? o.reportTo
                                                    : o.reportPerson;
      value = hasValue ? arguments[++i] : QLatin1String("");
    } else {
      // Order is kept, so an unquoted path with a blank is put together again: "my" and "day.vx4"
      // become "my day.vx4".
      rest << a;
    }
  }
  o.commandLine = rest.join(QLatin1Char(' '));
  return o;
}

QString startupOptionsError(const StartupOptions& options) {
  // The test is for null, not for empty: a bare "--report" counts as given and passes here, and a
  // bare "--from" without "--report" is still refused.
  if (options.report.isNull() &&
      (!options.reportFrom.isNull() || !options.reportTo.isNull() || !options.reportPerson.isNull()))
    return QStringLiteral("--from, --to and --person go with --report OUT.pdf");
  return {};
}

QString startupHelpText() {
  return QStringLiteral(
      "usage: palatix [OPTIONS] [FILE.vx4 | -e]\n"
      "\n"
      "Palatix, a nutrition and health workbench. Without FILE it opens a new day;\n"
      "with FILE it opens that day (or hands it to the Palatix already running);\n"
      "with -e it opens no document.\n"
      "\n"
      "options:\n"
      "  --workdir DIR          the working folder for the personal food file and the\n"
      "                         tracker files (default: Palatix in the documents folder)\n"
      "  --no-single-instance   neither hand the document to a running Palatix nor\n"
      "                         take documents from later starts\n"
      "  --instance-name NAME   the name the running Palatix listens under\n"
      "  --screenshot DIR       write pictures of the main windows to DIR, then quit\n"
      "  --screenshot-size WxH  the main window's size for those pictures (1100x760)\n"
      "  --screenshot-tiled     draw them with a second document tiled beside the first\n"
      "  --screenshot-main      draw only the main window\n"
      "  --startup-probe        print \"painted\" once the first document is drawn, then quit\n"
      "  --print-pdf OUT        write the printed analysis of FILE to the PDF file OUT and\n"
      "                         quit, showing no window (exit 2 with the error when it fails)\n"
      "  --report OUT           write the health report to the PDF file OUT and quit,\n"
      "                         showing no window; the period --from DATE --to DATE\n"
      "                         (YYYY-MM-DD; the last 30 days up to today unless given),\n"
      "                         the trackers' person --person NAME (the first unless given)\n"
      "  -h, --help             print this help and quit\n"
      "  --version              print the version and quit\n"
      "\n"
      "Qt's own options (-platform NAME, -style NAME, ...) are accepted as well. The\n"
      "settings are kept in $XDG_CONFIG_HOME/palatix/palatix.ini (~/.config when unset).\n");
}

CommandLineAction commandLineAction(const QString& commandLine) {
  if (commandLine.isEmpty()) return CommandLineAction::kNewDocument;
  // The switch is a word of its own: a path that merely begins with "/e" or "-e"
  // ("/etc/day.vx4", "/export/...") is a document to open.
  const QString first = commandLine.section(QLatin1Char(' '), 0, 0);
  // Only the first word counts, so "-e day.vx4" opens nothing and the path after it is ignored.
  if (first.compare(QLatin1String("-e"), Qt::CaseInsensitive) == 0 ||
      first.compare(QLatin1String("/e"), Qt::CaseInsensitive) == 0)
    return CommandLineAction::kNothing;
  return CommandLineAction::kOpenPath;
}

}  // namespace px
