/*
 * Chooses the default working folder and moves the process into a given one, creating it with its
 * missing parents first.
 */
#include "widgets/shell/working_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace px {

QString defaultWorkingFolder() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath() + QStringLiteral("/Documents");
  return QDir(documents).filePath(QStringLiteral("Palatix"));
}

bool enterWorkingFolder(const QString& folder) {
  // An empty path would make QDir mean the current directory, so it is refused before that.
  if (folder.isEmpty()) return false;
  QDir dir(folder);
  if (!dir.exists() && !QDir().mkpath(dir.absolutePath())) return false;
  return QDir::setCurrent(dir.absolutePath());
}

}  // namespace px
