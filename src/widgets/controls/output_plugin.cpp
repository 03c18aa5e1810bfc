/*
 * Looks for the charts and printing library, calls its entry point and keeps the object it returns
 * for every later request. The outcome is remembered in the variables below, so after one failed
 * search the folders are not searched again during the run. A failure is written to standard error
 * and passed to a handler, if one has been set by then.
 */
#include "widgets/controls/output_plugin.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStringList>

#include "resources/string_table.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

constexpr const char* kLibraryName = "palatix-output";
constexpr int kOutputUnavailable = 99437;

OutputPlugin* loaded = nullptr;
bool failed = false;
QString failure;  // why it could not be loaded
std::function<void(const QString&)> failureHandler;
// The folders the library may be in, in the order they are tried.
QStringList libraryFolders() {
  // The declaration is weak, so its address is null when no definition is linked in; this tests
  // the address, not a result.
  if (palatixOutputPluginFolders) return palatixOutputPluginFolders();
  const QString program = QCoreApplication::applicationDirPath();
  return {program, QDir(program).filePath(QStringLiteral("..")),
          QDir(program).filePath(QStringLiteral("../" PALATIX_INSTALL_LIBDIR "/palatix"))};
}

OutputPlugin* load() {
  QString errors;
  for (const QString& folder : libraryFolders()) {
    const QString path = QDir(folder).filePath(QLatin1String(kLibraryName) + QStringLiteral(".so"));
    if (!QFile::exists(path)) continue;
    QLibrary library(path);
    // The plugin object's code lives in the library, which must therefore stay in memory after
    // this local QLibrary is gone.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    using Entry = OutputPlugin* (*)();
    if (auto entry = reinterpret_cast<Entry>(library.resolve("palatix_output_plugin"))) return entry();
    // A file that exists but does not load, or lacks the entry point, only adds its error here;
    // the next folder is still tried.
    errors += QStringLiteral("\n") + library.errorString();
  }
  std::fprintf(stderr, "palatix: cannot load the charts and printing library %s.so (looked in %s)%s\n", kLibraryName,
               qPrintable(libraryFolders().join(QStringLiteral(", "))), qPrintable(errors));
  failure = toQString(str(kOutputUnavailable))
                .replace(QStringLiteral("%1"), QLatin1String(kLibraryName) + QStringLiteral(".so"));
  return nullptr;
}

void tell() {
  if (failureHandler) failureHandler(failure);
}

}  // namespace

OutputPlugin* availableOutputPlugin(bool told) {
  if (loaded) return loaded;
  if (!failed) {
    loaded = load();
    failed = !loaded;
    // `failed` is set before the handler runs, so a request made from inside the handler does not
    // start another search.
    if (failed) tell();
  } else if (told) {
    tell();
  }
  return loaded;
}

OutputPlugin& outputPlugin() {
  // Reached only through a printer or a chart view the plugin made.
  return *availableOutputPlugin();
}

bool outputPluginLoaded() { return loaded != nullptr; }

void setOutputPluginFailureHandler(std::function<void(const QString& message)> handler) {
  failureHandler = std::move(handler);
}

}  // namespace px
