/*
 * Builds the import and the export window and ties their buttons to importDiaryFile and
 * exportDiaryFile, which do the file work. On import, the path in the edit and the state of the
 * check box go to runImport, and the text that comes back replaces the report. On export, the
 * button's handler checks the range and asks for a path, then exportTo reads the controls again,
 * writes and tells the outcome through the messenger. Both windows hold the foods by reference,
 * the export window its messenger too, so these must outlive them.
 */
#include "widgets/dialogs/diary_transfer_dialogs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "domain/base/calendar_date.h"
#include "domain/base/messenger.h"
#include "domain/day/diary_import.h"
#include "domain/files/file_messages.h"
#include "models/diary_transfer.h"
#include "resources/string_table.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

namespace transfer_sid {
inline constexpr int kImportCaption = 96431, kFileLabel = 96432, kBrowse = 96433, kSkipBad = 96434, kImport = 96435,
                     kImportFilter = 96436, kChooseFile = 96437, kClose = 96438, kExportCaption = 96441, kFrom = 96442,
                     kTo = 96443, kJson = 96444, kCsv = 96445, kExport = 96446, kJsonFilter = 96447, kWritten = 96448,
                     kRangeReversed = 96449, kCsvFilter = 96422, kShownInWindow = 96439;
}  // namespace transfer_sid

QDate qdateOf(CalendarDate d) { return QDate(d.year(), d.month(), d.day()); }
// A date that fromYmd refuses becomes today, so callers get a usable CalendarDate and need no
// failure path.
CalendarDate dateOf(const QDate& d) {
  return CalendarDate::fromYmd(d.year(), d.month(), d.day()).value_or(CalendarDate::today());
}

}  // namespace

DiaryImportDialog::DiaryImportDialog(PersonalFoodStore& foods, std::string folder, QWidget* parent)
    : QDialog(parent), foods_(foods), folder_(std::move(folder)) {
  // Object names here are control numbers written as text, so findChild can look a control up by
  // its number; renumbering one breaks such lookups.
  setObjectName(QString::number(diary_transfer::kImportDialog));
  setWindowTitle(qstr(transfer_sid::kImportCaption));
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(qstr(transfer_sid::kFileLabel), this);
  file_ = new QLineEdit(this);
  file_->setObjectName(QStringLiteral("1001"));
  file_->setMinimumWidth(360);
  label->setBuddy(file_);
  auto* browse = new QPushButton(qstr(transfer_sid::kBrowse), this);
  browse->setObjectName(QStringLiteral("1002"));
  row->addWidget(label);
  row->addWidget(file_, 1);
  row->addWidget(browse);
  layout->addLayout(row);
  skipBad_ = new QCheckBox(qstr(transfer_sid::kSkipBad), this);
  skipBad_->setObjectName(QStringLiteral("1003"));
  layout->addWidget(skipBad_);
  report_ = new QPlainTextEdit(this);
  report_->setObjectName(QStringLiteral("1005"));
  report_->setReadOnly(true);
  report_->setMinimumHeight(160);
  // Until the first run the report box tells which layouts can be read; runImport then replaces
  // this text instead of adding to it.
  report_->setPlainText(toQString(std::string("Layouts read:\n") + knownDiaryLayoutsText()));
  layout->addWidget(report_, 1);
  auto* buttons = new QDialogButtonBox(this);
  // ActionRole makes the button box emit neither accepted nor rejected, so Import needs its own
  // clicked connection below and the window stays open with the report in view.
  auto* import = buttons->addButton(qstr(transfer_sid::kImport), QDialogButtonBox::ActionRole);
  import->setObjectName(QStringLiteral("1004"));
  import->setDefault(true);
  // RejectRole makes the box emit rejected, which is connected to reject below; that one
  // connection serves Close.
  auto* close = buttons->addButton(qstr(transfer_sid::kClose), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("2"));
  layout->addWidget(buttons);
  // A cancelled file dialog returns an empty path, and the field then keeps what it held. The
  // field's present text is also where the dialog starts.
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, qstr(transfer_sid::kImportCaption), file_->text(),
                                                      qstr(transfer_sid::kImportFilter));
    if (!path.isEmpty()) file_->setText(path);
  });
  connect(import, &QPushButton::clicked, this, &DiaryImportDialog::runImport);
  connect(buttons, &QDialogButtonBox::rejected, this, &DiaryImportDialog::reject);
}

void DiaryImportDialog::setFile(const QString& path) { file_->setText(path); }

QString DiaryImportDialog::report() const { return report_->toPlainText(); }

// Works on whatever the field holds now, typed, browsed or put there by setFile, and can be run
// again: each run writes a fresh report.
void DiaryImportDialog::runImport() {
  const QString path = file_->text().trimmed();
  // The path is trimmed first, so a field of blanks counts as empty: the report asks for a file,
  // the focus returns to the field and no import starts.
  if (path.isEmpty()) {
    report_->setPlainText(qstr(transfer_sid::kChooseFile));
    file_->setFocus();
    return;
  }
  const DiaryImportRun run = importDiaryFile(path.toStdString(), folder_, foods_, skipBad_->isChecked());
  std::string text = run.text;
  // The taker is optional and is called only when the run gave at least one day. Each title it
  // returns adds one line, so two windows showing imported days give two lines after the run's own
  // text.
  if (daysTaker_ && !run.days.empty())
    for (const std::string& title : daysTaker_(run.days))
      text += formatText(str(transfer_sid::kShownInWindow), {title}) + "\n";
  report_->setPlainText(toQString(text));
}

DiaryExportDialog::DiaryExportDialog(const FoodSource& foods, std::string folder, Messenger& messenger, QWidget* parent)
    : QDialog(parent), foods_(foods), folder_(std::move(folder)), messenger_(messenger) {
  setObjectName(QString::number(diary_transfer::kExportDialog));
  setWindowTitle(qstr(transfer_sid::kExportCaption));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Today is read once, so both ends of the range rest on the same day even if midnight passes
  // while the window is built.
  const CalendarDate today = CalendarDate::today();
  // Both ends count, so 30 days means going back 29: opened on the 30th of a month, the range
  // starts on the 1st.
  from_ = new QDateEdit(qdateOf(today.plusDays(-29)), this);
  from_->setObjectName(QStringLiteral("1011"));
  to_ = new QDateEdit(qdateOf(today), this);
  to_->setObjectName(QStringLiteral("1012"));
  for (QDateEdit* e : {from_, to_}) {
    e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    e->setCalendarPopup(true);
  }
  auto* fromLabel = new QLabel(qstr(transfer_sid::kFrom), this);
  fromLabel->setBuddy(from_);
  auto* toLabel = new QLabel(qstr(transfer_sid::kTo), this);
  toLabel->setBuddy(to_);
  grid->addWidget(fromLabel, 0, 0);
  grid->addWidget(from_, 0, 1);
  grid->addWidget(toLabel, 1, 0);
  grid->addWidget(to_, 1, 1);
  layout->addLayout(grid);
  // Radio buttons with the same parent exclude each other, so checking one clears the other and
  // the code below need only ask csv_.
  json_ = new QRadioButton(qstr(transfer_sid::kJson), this);
  json_->setObjectName(QStringLiteral("1013"));
  json_->setChecked(true);
  csv_ = new QRadioButton(qstr(transfer_sid::kCsv), this);
  csv_->setObjectName(QStringLiteral("1014"));
  layout->addWidget(json_);
  layout->addWidget(csv_);
  auto* buttons = new QDialogButtonBox(this);
  auto* exportButton = buttons->addButton(qstr(transfer_sid::kExport), QDialogButtonBox::ActionRole);
  exportButton->setObjectName(QStringLiteral("1015"));
  exportButton->setDefault(true);
  auto* close = buttons->addButton(qstr(transfer_sid::kClose), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("2"));
  layout->addWidget(buttons);
  connect(exportButton, &QPushButton::clicked, this, [this] {
    // Checked before the file dialog, so nobody picks a file for a range that cannot be written.
    // Equal dates pass and give a range of one day.
    if (to_->date() < from_->date()) {
      messenger_.show(str(transfer_sid::kRangeReversed), MessageIcon::kWarning);
      return;
    }
    const bool csv = csv_->isChecked();
    // The suggested name holds both ends in ISO form and the ending of the chosen format, as in
    // diary-FROM-TO.csv.
    const QString name = QStringLiteral("diary-%1-%2.%3")
                             .arg(from_->date().toString(Qt::ISODate), to_->date().toString(Qt::ISODate),
                                  csv ? QStringLiteral("csv") : QStringLiteral("json"));
    // The filter follows the radio buttons, and so does the format: exportTo passes on csv_'s
    // state, not the ending of the path picked here.
    const QString path = QFileDialog::getSaveFileName(this, qstr(transfer_sid::kExportCaption), name,
                                                      qstr(csv ? transfer_sid::kCsvFilter : transfer_sid::kJsonFilter));
    if (!path.isEmpty()) exportTo(path);
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &DiaryExportDialog::reject);
}

void DiaryExportDialog::exportTo(const QString& path) {
  const DiaryRange range{dateOf(from_->date()), dateOf(to_->date())};
  // Repeats the button's check because exportTo is public and can be called without going through
  // the button.
  if (range.to < range.from) {
    messenger_.show(str(transfer_sid::kRangeReversed), MessageIcon::kWarning);
    return;
  }
  const std::string file = path.toStdString();
  const FileStatus st = exportDiaryFile(file, foods_, folder_, range, csv_->isChecked());
  // A failed write shows the error with the file's name and returns, so the message that the range
  // was written appears only after success.
  if (!st.ok()) {
    messenger_.show(fileSaveErrorText(st.error, file), MessageIcon::kStop);
    return;
  }
  messenger_.show(formatText(str(transfer_sid::kWritten), {range.from.isoText(), range.to.isoText(), file}));
}

}  // namespace px
