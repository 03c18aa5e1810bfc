/*
 * Chooses a path for the CSV file and writes the day's entries to it, with the chooser passed in
 * so that a caller can replace the Save dialog. The document is only read, and its path and title
 * supply the suggested name.
 */
#include "widgets/view/day_export.h"

#include <QDir>
#include <QFileDialog>

#include "domain/files/atomic_file.h"
#include "domain/day/day_csv.h"
#include "domain/day/document_file.h"
#include "domain/files/file_messages.h"
#include "domain/base/messenger.h"
#include "domain/day/zan_doc.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

constexpr int kExportTitle = 96421;
constexpr int kCsvFilter = 96422;

}  // namespace

std::optional<std::string> chooseCsvPath(QWidget* parent, const std::string& suggested) {
  QFileDialog dialog(parent, qstr(kExportTitle), QDir::currentPath());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({qstr(kCsvFilter), qstr(sid::kAllFilesFilter)});
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  if (!suggested.empty()) dialog.selectFile(toQString(suggested));
  // Accepted with no file selected counts as cancelled, which also keeps first() off an empty
  // list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

bool exportDayAsCsv(QWidget* parent, const CZanDoc& document, const FoodSource& foods, Messenger* messenger,
                    const CsvPathChooser& chooser) {
  const std::string suggested = dayCsvFileName(document.path(), document.title());
  // An empty chooser means the Save dialog above.
  const std::optional<std::string> path = chooser ? chooser(parent, suggested) : chooseCsvPath(parent, suggested);
  // An empty path is treated like a cancel: nothing is written and no message is shown.
  if (!path || path->empty()) return false;
  const FileStatus status = writeFileAtomically(*path, dayEntriesCsv(foods, document));
  if (!status.ok()) {
    // The messenger may be null; the failure is then told by the return value alone.
    if (messenger) messenger->show(fileSaveErrorText(status.error, *path), MessageIcon::kWarning);
    return false;
  }
  return true;
}

}  // namespace px
