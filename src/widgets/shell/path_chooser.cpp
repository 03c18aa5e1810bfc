/*
 * Shows one modal Qt file dialog per request and turns its outcome into a path. openPath and
 * savePath each build a dialog and set its mode, then run() adds the filters and suffix they share
 * and waits for the user. Nothing is kept between calls.
 */
#include "widgets/shell/path_chooser.h"

#include <QDir>
#include <QFileDialog>

#include "domain/day/document_file.h"
#include "widgets/shell/document_type.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

QStringList nameFilters() {
  return {toQString(documentTypeField(DocumentTypeField::kFilterName)), qstr(sid::kAllFilesFilter)};
}

// Gives the extension without its leading dot: ".vx4" becomes "vx4".
QString defaultSuffix() {
  QString ext = toQString(documentTypeField(DocumentTypeField::kFilterExtension));
  return ext.startsWith('.') ? ext.mid(1) : ext;
}

std::optional<std::string> run(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(nameFilters());
  dialog.setDefaultSuffix(defaultSuffix());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

std::optional<std::string> FileDialogPathChooser::openPath(QWidget* parent) {
  QFileDialog dialog(parent, qstr(sid::kFileOpenTitle), QDir::currentPath());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return run(dialog);
}

std::optional<std::string> FileDialogPathChooser::savePath(QWidget* parent, const std::string& suggested) {
  QFileDialog dialog(parent, qstr(sid::kFileSaveAsTitle), QDir::currentPath());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile lets the user type a name that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!suggested.empty()) dialog.selectFile(toQString(suggested));
  return run(dialog);
}

}  // namespace px
