/*
 * Produces the health report of one person over a period, either from a dialog or straight into a
 * PDF file. Both ways read the trackers' data with readHealthReport() and turn it into a page
 * painter with healthReportPrintout(); the dialog then sends the pages to the printer, the preview
 * or a PDF export. The dialog keeps no report between clicks: period() and person() read the
 * widgets afresh each time.
 */
#include "widgets/view/health_report_dialog.h"

#include "models/workbench.h"

#include <cstdio>

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/trackers/tracker_names.h"
#include "models/health_report.h"
#include "resources/string_table.h"
#include "widgets/controls/print_output.h"
#include "widgets/controls/qt_strings.h"
#include "widgets/view/printout_painter.h"

namespace px {

namespace {

constexpr int kCaption = 97650;
constexpr int kFromLabel = 97651;
constexpr int kToLabel = 97652;
constexpr int kPersonLabel = 97653;
constexpr int kPrint = 97654;
constexpr int kPreview = 97655;
constexpr int kPdf = 97656;
constexpr int kPdfName = 97657;
constexpr int kPdfNotWritten = 99425;
constexpr int kPersonChars = 32;  // the person list's width in average characters

QDate qdate(CalendarDate d) { return QDate(d.year(), d.month(), d.day()); }
// A QDate that is no valid calendar date becomes a default CalendarDate instead of an error.
CalendarDate calendarDate(const QDate& d) {
  return CalendarDate::fromYmd(d.year(), d.month(), d.day()).value_or(CalendarDate());
}

}  // namespace

// The parameter is moved into folder_, so the body must read the member, not the emptied
// parameter.
HealthReportDialog::HealthReportDialog(std::string folder, CalendarDate today, Workbench& workbench, QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), workbench_(workbench) {
  setWindowTitle(qstr(kCaption));
  setObjectName(QString::number(kDialog));
  auto makeDate = [this](CalendarDate d, const char* name) {
    auto* e = new QDateEdit(qdate(d), this);
    e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    e->setCalendarPopup(true);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };
  // The period starts out as the kLast30 range reckoned from today, with today itself as its end.
  from_ = makeDate(diaryRangeFor(DiaryRangeKind::kLast30, today).from, "from");
  to_ = makeDate(today, "to");
  person_ = new QComboBox(this);
  person_->setObjectName(QStringLiteral("person"));
  // A long name is shown cut to the list's width, whole in its tooltip, so that
  // the window keeps its size whatever the trackers hold.
  person_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  person_->setMinimumContentsLength(kPersonChars);
  // The room in pixels for a shown name: with an average character width of 7, 7 * 32 = 224, and a
  // wider name is cut with an ellipsis on the right.
  const int room = person_->fontMetrics().averageCharWidth() * kPersonChars;
  for (const std::string& name : reportPeople(folder_)) {
    const QString full = toQString(name);
    const QString shown = person_->fontMetrics().elidedText(toQString(shownName(name)), Qt::ElideRight, room);
    // The shown text may be shortened, so the full name travels as item data. person() and the
    // tooltip read that data; two long names that look alike once cut stay distinct.
    person_->addItem(shown, full);
    person_->setItemData(person_->count() - 1, full, Qt::ToolTipRole);
  }
  auto showTip = [this] { person_->setToolTip(person_->currentData().toString()); };
  connect(person_, &QComboBox::currentIndexChanged, this, showTip);
  // The first item added became current before the signal was connected, so its tooltip is set by
  // hand.
  showTip();

  auto* form = new QFormLayout;
  form->addRow(qstr(kFromLabel), from_);
  form->addRow(qstr(kToLabel), to_);
  form->addRow(qstr(kPersonLabel), person_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // This helper may capture by reference because it is used only inside the constructor. The click
  // handler in it runs later and therefore copies the route.
  auto add = [&](int text, const char* name, Route route) {
    QPushButton* b = buttons->addButton(qstr(text), QDialogButtonBox::ActionRole);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, route] { run(route); });
  };
  add(kPrint, "print", Route::kPrint);
  add(kPreview, "preview", Route::kPreview);
  add(kPdf, "pdf", Route::kPdf);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

DiaryRange HealthReportDialog::period() const {
  DiaryRange r{calendarDate(from_->date()), calendarDate(to_->date())};
  // Dates entered in reverse are put in order: from 2026-05-10 to 2026-05-02 is taken as
  // 2026-05-02 to 2026-05-10. The date fields keep what was entered.
  if (r.to < r.from) std::swap(r.from, r.to);
  return r;
}

// With no people in the list the data is invalid and the result is an empty string.
std::string HealthReportDialog::person() const { return person_->currentData().toString().toStdString(); }

void HealthReportDialog::run(Route route) {
  const DiaryRange r = period();
  // The report is read again for each click, so it follows the dates and person now chosen and the
  // data as it stands.
  const PagePainter pages = healthReportPrintout(
      readHealthReport(workbench_.personalFoods(), folder_, r, person(), workbench_.settings()), workbench_);
  // The name uses the ordered period, so the earlier date comes first even when the fields are
  // reversed.
  const QString pdfName = toQString(formatText(str(kPdfName), {r.from.isoText(), r.to.isoText()}));
  switch (route) {
    case Route::kPrint:
      printWithDialog(this, pages, pdfName);
      break;
    case Route::kPreview:
      previewPages(this, pages);
      break;
    case Route::kPdf:
      exportPdf(this, pages, pdfName);
      break;
  }
}

// Needs no window. The period is used as given, without the swap that period() makes, so the
// caller must pass from no later than to. Returns 0 when the PDF was written, or 2 after a message
// on standard error.
int writeHealthReportPdf(const std::string& out, const std::string& folder, DiaryRange period,
                         const std::string& person, Workbench& workbench) {
  const PagePainter pages = healthReportPrintout(
      readHealthReport(workbench.personalFoods(), folder, period, person, workbench.settings()), workbench);
  if (!writePdf(toQString(out), pages, pdfLayout())) {
    std::fprintf(stderr, "%s\n", formatText(str(kPdfNotWritten), {out}).c_str());
    return 2;
  }
  return 0;
}

}  // namespace px
