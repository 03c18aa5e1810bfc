#include "widgets/controls/output_plugin.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStringList>

namespace px {

namespace {

constexpr const char* kLibraryName = "palatix-output";

OutputPlugin* loaded = nullptr;

// The folders the library may be in, in the order they are tried.
QStringList libraryFolders() {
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
    library.setLoadHints(QLibrary::PreventUnloadHint);
    using Entry = OutputPlugin* (*)();
    if (auto entry = reinterpret_cast<Entry>(library.resolve("palatix_output_plugin"))) return entry();
    errors += QStringLiteral("\n") + library.errorString();
  }
  std::fprintf(stderr, "palatix: cannot load the charts and printing library %s.so (looked in %s)%s\n", kLibraryName,
               qPrintable(libraryFolders().join(QStringLiteral(", "))), qPrintable(errors));
  std::exit(1);
}

}  // namespace

OutputPlugin& outputPlugin() {
  if (!loaded) loaded = load();
  return *loaded;
}

bool outputPluginLoaded() { return loaded != nullptr; }

}  // namespace px
