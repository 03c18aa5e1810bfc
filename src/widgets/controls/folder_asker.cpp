/*
 * Shows the standard folder dialog, starting in the current directory when no start is given, and
 * turns the empty result of a cancelled dialog into nullopt.
 */
#include "widgets/controls/folder_asker.h"

#include <QDir>
#include <QFileDialog>

#include "widgets/controls/qt_strings.h"

namespace px {

std::optional<std::string> askFolderWithDialog(QWidget* parent, const std::string& title, const std::string& start) {
  const QString from = start.empty() ? QDir::currentPath() : toQString(start);
  const QString chosen = QFileDialog::getExistingDirectory(parent, toQString(title), from);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

}  // namespace px
