/*
 * Shows a range of diary days in four tabs: averages, list of days, trend chart and a comparison
 * of two ranges. The model holds the range and computes all rows; the dialog changes the range
 * through chooseRange() or chooseFromTo(), and both end in showRange(), which refills every view
 * except the comparison. The comparison has its own four dates and is filled only by its button.
 * In the nutrient tables and the trend combo the position is the nutrient's number, which the
 * handlers rely on. The chart class paints from a copy of the trend handed to it.
 */
#include "widgets/dialogs/diary_dialog.h"

#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "domain/base/axis_ticks.h"
#include "domain/files/atomic_file.h"
#include "domain/day/document_file.h"
#include "domain/files/file_messages.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "models/analysis_layout.h"
#include "widgets/controls/qt_strings.h"
#include "widgets/controls/top_sources_window.h"

namespace px {

namespace {

constexpr int kCaption = 97580;
constexpr int kRangeFirst = 97581;  // 97581..97585: the range choices
constexpr int kFromLabel = 97586;
constexpr int kToLabel = 97587;
constexpr int kExport = 97588;
constexpr int kTabDays = 97589;
constexpr int kTabAverages = 97590;
constexpr int kTabTrend = 97591;
constexpr int kTabCompare = 97592;
constexpr int kHeaderNutrient = 97593;
constexpr int kHeaderAverage = 97594;
constexpr int kHeaderUnit = 97595;
constexpr int kHeaderRequired = 97596;
constexpr int kHeaderPercent = 97597;
constexpr int kHeaderFirst = 97598;
constexpr int kHeaderSecond = 97599;
constexpr int kHeaderDifference = 97600;
constexpr int kCompareButton = 97601;
constexpr int kFirstRange = 97602;
constexpr int kSecondRange = 97603;
constexpr int kLegendRequirement = 97604;
constexpr int kLegendPreferred = 97605;
constexpr int kCsvFilter = 96422;
constexpr int kExportTitle = 97606;

// showRange() stores these on the items of the bar column and RequirementBarDelegate reads them
// back. Numbers from Qt::UserRole upwards do not collide with Qt's own roles.
constexpr int kPercentRole = Qt::UserRole;
constexpr int kClassRole = Qt::UserRole + 1;
constexpr int kPartialRole = Qt::UserRole + 2;  // part of the food not measured: hatched
constexpr int kBarColumn = 5;

QDate qdate(CalendarDate d) { return QDate(d.year(), d.month(), d.day()); }
// A date that fromYmd() refuses becomes a default CalendarDate, so callers need no error path.
CalendarDate calendarDate(const QDate& d) {
  return CalendarDate::fromYmd(d.year(), d.month(), d.day()).value_or(CalendarDate());
}
QColor qcolor(Rgb c) { return QColor(c.red, c.green, c.blue); }

QDateEdit* dateEdit(CalendarDate d, const QString& name, QWidget* parent) {
  auto* e = new QDateEdit(qdate(d), parent);
  e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  e->setCalendarPopup(true);
  e->setMinimumDate(QDate(1, 1, 1));
  e->setObjectName(name);
  return e;
}

// Every table has one row per nutrient, and the row index is the nutrient's number. Column 0 takes
// the spare width; callers set the modes of the other columns.
QTableWidget* table(const QStringList& headers, QWidget* parent) {
  auto* t = new QTableWidget(kAllNutrientCount, headers.size(), parent);
  t->setHorizontalHeaderLabels(headers);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
  t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  return t;
}

// Creates the item on first use and reuses it afterwards, so a refill only changes texts. Data set
// under other roles therefore stays on the item until it is overwritten.
void setCell(QTableWidget* t, int row, int column, const std::string& text, bool right = true) {
  auto* item = t->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    t->setItem(row, column, item);
  }
  item->setText(toQString(text));
  item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

// The requirement bar of an averages row: as long as the main view draws it for
// the percentage (capped at 200%), coloured by the intake class.
class RequirementBarDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The base class paints the cell first; the bar would be covered if this came later.
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant percent = index.data(kPercentRole);
    // An invalid value means the row has no bar: neither the bar nor the 100% mark is drawn.
    if (!percent.isValid()) return;
    // The bar keeps clear of the cell's edges: a cell of 100 by 20 pixels leaves 96 by 14.
    const QRect r = option.rect.adjusted(2, 3, -2, -3);
    const int width = requirementBarWidth(r.width(), percent.toInt());
    const auto intake = static_cast<IntakeClass>(index.data(kClassRole).toInt());
    // At least one pixel wide, so that 0% still shows its colour.
    const QRect bar(r.left(), r.top(), std::max(width, 1), r.height());
    painter->fillRect(bar, qcolor(intakeColor(intake)));
    if (index.data(kPartialRole).toBool()) painter->fillRect(bar, QBrush(QColor(128, 128, 128), Qt::BDiagPattern));
    painter->setPen(QColor(96, 96, 96));
    // The mark for 100% uses the same width function as the bar, so a bar at 100% ends at it. The
    // line runs over the full cell height and so stands out above and below the bar.
    const int full = requirementBarWidth(r.width(), 100);
    painter->drawLine(r.left() + full, option.rect.top(), r.left() + full, option.rect.bottom());
  }
};

}  // namespace

DiaryDialog::DiaryDialog(DiaryWindowModel model, Messenger& messenger, QWidget* parent)
    : QDialog(parent), model_(std::move(model)), messenger_(messenger) {
  setWindowTitle(qstr(kCaption));
  setObjectName(QString::number(kDialog));

  auto* top = new QHBoxLayout;
  rangeBox_ = new QComboBox(this);
  rangeBox_->setObjectName(QStringLiteral("range"));
  // The position in the box is both the offset from kRangeFirst and the value of DiaryRangeChoice;
  // the strings, the enum and the casts below must keep the same order.
  for (int k = 0; k < 5; ++k) rangeBox_->addItem(qstr(kRangeFirst + k));
  rangeBox_->setCurrentIndex(static_cast<int>(model_.choice()));
  from_ = dateEdit(model_.range().from, QStringLiteral("from"), this);
  to_ = dateEdit(model_.range().to, QStringLiteral("to"), this);
  auto* exportButton = new QPushButton(qstr(kExport), this);
  exportButton->setObjectName(QStringLiteral("export"));
  top->addWidget(rangeBox_);
  top->addWidget(new QLabel(qstr(kFromLabel), this));
  top->addWidget(from_);
  top->addWidget(new QLabel(qstr(kToLabel), this));
  top->addWidget(to_);
  top->addStretch(1);
  top->addWidget(exportButton);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setWordWrap(true);

  tabs_ = new QTabWidget(this);
  tabs_->addTab(buildAverages(), qstr(kTabAverages));
  tabs_->addTab(buildDays(), qstr(kTabDays));
  tabs_->addTab(buildTrend(), qstr(kTabTrend));
  tabs_->addTab(buildCompare(), qstr(kTabCompare));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so it arrives here as rejected().
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(summary_);
  layout->addWidget(tabs_, 1);
  layout->addWidget(buttons);

  // activated is emitted only when the user picks an entry, so showRange() can set the box without
  // starting another choice.
  connect(rangeBox_, &QComboBox::activated, this,
          [this](int index) { chooseRange(static_cast<DiaryRangeChoice>(index)); });
  // Either edit sends both dates. editingFinished also comes when an edit merely loses the focus,
  // which is why chooseFromTo() first checks for a change.
  auto fromTo = [this] { chooseFromTo(calendarDate(from_->date()), calendarDate(to_->date())); };
  connect(from_, &QDateEdit::editingFinished, this, fromTo);
  connect(to_, &QDateEdit::editingFinished, this, fromTo);
  connect(exportButton, &QPushButton::clicked, this, [this] { exportCsv(); });

  resize(760, 540);
  // Must come last: it writes to the widgets that the four build methods create.
  showRange();
}

QWidget* DiaryDialog::buildDays() {
  dayList_ = new QListWidget(this);
  dayList_->setObjectName(QStringLiteral("days"));
  dayList_->setUniformItemSizes(true);
  connect(dayList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { openDay(dayList_->row(item)); });
  return dayList_;
}

// Closes the diary and opens the day in `row`. Returns false and leaves the window open when there
// is no opener or the row is outside the model's rows.
bool DiaryDialog::openDay(int row) {
  if (!opener_ || row < 0 || row >= static_cast<int>(model_.rows().size())) return false;
  // Taken out before the window closes, since the delayed call can no longer ask the model.
  const CalendarDate date = model_.rows()[static_cast<std::size_t>(row)].date;
  // The window is gone by the time the day opens: the opener is taken along.
  QTimer::singleShot(0, qApp, [open = opener_, date] { open(date); });
  // The zero timer fires from the event loop, so the dialog is closed here before open(date) runs.
  done(QDialog::Accepted);
  return true;
}

QWidget* DiaryDialog::buildAverages() {
  averages_ = table({qstr(kHeaderNutrient), qstr(kHeaderAverage), qstr(kHeaderUnit), qstr(kHeaderRequired),
                     qstr(kHeaderPercent), QString()},
                    this);
  averages_->setObjectName(QStringLiteral("averages"));
  // A nutrient's top sources over the range, on the right mouse button or the menu key.
  averages_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(averages_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // rowAt() gives -1 below the last row; the current row is then used instead. If there is none
    // either, the result is still -1 and the check below ends the handler. Row 0 gets no menu.
    const int row = averages_->rowAt(at.y());
    const int nutrient = row >= 0 ? row : averages_->currentRow();
    if (nutrient < 1 || nutrient >= kAllNutrientCount) return;
    QMenu menu(averages_);
    QAction* sources = menu.addAction(toQString(formatText(str(89012), {nutrientLongName(nutrient)})));
    // A table reports the position in its viewport's coordinates, so the viewport has to map it;
    // the table's own mapping would be off by the header. exec() returns null when the menu is
    // dismissed, which matches no action.
    if (menu.exec(averages_->viewport()->mapToGlobal(at)) == sources)
      showTopSourcesWindow(this, topSourcesTitle(nutrient), model_.topSources(nutrient));
  });
  // The table does not take ownership of a delegate set this way; making the table its parent gets
  // it deleted.
  averages_->setItemDelegateForColumn(kBarColumn, new RequirementBarDelegate(averages_));
  averages_->horizontalHeader()->setSectionResizeMode(kBarColumn, QHeaderView::Stretch);
  // Columns 1 to 4 are as wide as their contents, leaving the spare width to the name and the bar.
  for (int c = 1; c < kBarColumn; ++c)
    averages_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  return averages_;
}

QWidget* DiaryDialog::buildTrend() {
  auto* page = new QWidget(this);
  trendNutrient_ = new QComboBox(page);
  trendNutrient_->setObjectName(QStringLiteral("trendNutrient"));
  // Entries are added in the order of the nutrient numbers, so the combo's index can be passed to
  // trend() as it is.
  for (int i = 0; i < kAllNutrientCount; ++i)
    trendNutrient_->addItem(toQString(std::string(nutrientLongName(i)) + " (" + std::string(nutrientUnit(i)) + ")"));
  trendNutrient_->setCurrentIndex(kEnergy);
  chart_ = new DiaryTrendChart(page);
  chart_->setObjectName(QStringLiteral("trend"));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(trendNutrient_, 0, Qt::AlignLeft);
  layout->addWidget(chart_, 1);
  connect(trendNutrient_, &QComboBox::activated, this, [this](int i) { chooseTrendNutrient(i); });
  return page;
}

QWidget* DiaryDialog::buildCompare() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout;
  const CalendarDate today = model_.today();
  // Two adjoining spans of seven days, the later one ending today. If today is the 14th, the first
  // runs from the 1st to the 7th and the second from the 8th to the 14th.
  const CalendarDate starts[4] = {today.plusDays(-13), today.plusDays(-7), today.plusDays(-6), today};
  const char* names[4] = {"firstFrom", "firstTo", "secondFrom", "secondTo"};
  for (int k = 0; k < 4; ++k) compareEdits_[k] = dateEdit(starts[k], QString::fromLatin1(names[k]), page);
  grid->addWidget(new QLabel(qstr(kFirstRange), page), 0, 0);
  grid->addWidget(compareEdits_[0], 0, 1);
  grid->addWidget(new QLabel(qstr(kToLabel), page), 0, 2);
  grid->addWidget(compareEdits_[1], 0, 3);
  grid->addWidget(new QLabel(qstr(kSecondRange), page), 1, 0);
  grid->addWidget(compareEdits_[2], 1, 1);
  grid->addWidget(new QLabel(qstr(kToLabel), page), 1, 2);
  grid->addWidget(compareEdits_[3], 1, 3);
  auto* run = new QPushButton(qstr(kCompareButton), page);
  run->setObjectName(QStringLiteral("compare"));
  grid->addWidget(run, 0, 4, 2, 1);
  grid->setColumnStretch(5, 1);
  // The table stays empty until the button is pressed; nothing compares the starting dates by
  // itself.
  comparison_ = table(
      {qstr(kHeaderNutrient), qstr(kHeaderUnit), qstr(kHeaderFirst), qstr(kHeaderSecond), qstr(kHeaderDifference)},
      page);
  comparison_->setObjectName(QStringLiteral("comparison"));
  for (int c = 1; c < 5; ++c) comparison_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(grid);
  layout->addWidget(comparison_, 1);
  connect(run, &QPushButton::clicked, this, [this] {
    // Reads an edit by its place in compareEdits_: 0 and 1 bound the first range, 2 and 3 the
    // second.
    auto d = [this](int k) { return calendarDate(compareEdits_[k]->date()); };
    compareRanges({d(0), d(1)}, {d(2), d(3)});
  });
  return page;
}

void DiaryDialog::chooseRange(DiaryRangeChoice choice) {
  model_.choose(choice);
  showRange();
}

void DiaryDialog::chooseFromTo(CalendarDate from, CalendarDate to) {
  // Leaving an edit without changing it ends here, so the model is not asked and the tabs are not
  // refilled.
  if (from == model_.range().from && to == model_.range().to) return;
  if (!model_.chooseFromTo(from, to)) {
    // The end before the beginning: the edits go back to the range shown.
    from_->setDate(qdate(model_.range().from));
    to_->setDate(qdate(model_.range().to));
    // The tabs still show the old range, so there is nothing to refill.
    return;
  }
  showRange();
}

// Serves the combo and direct callers alike. Setting the index in code does not emit activated, so
// the call does not come back here; the combo then holds the nutrient that showRange() reads.
void DiaryDialog::chooseTrendNutrient(int nutrient) {
  if (trendNutrient_->currentIndex() != nutrient) trendNutrient_->setCurrentIndex(nutrient);
  chart_->setTrend(model_.trend(nutrient), model_.range().from);
}

void DiaryDialog::compareRanges(DiaryRange first, DiaryRange second) {
  // The loop reads one row per nutrient by index, so compare() must return at least
  // kAllNutrientCount rows in that order.
  const std::vector<DiaryCompareRow> rows = model_.compare(first, second);
  for (int i = 0; i < kAllNutrientCount; ++i) {
    const DiaryCompareRow& r = rows[static_cast<std::size_t>(i)];
    setCell(comparison_, i, 0, r.name, false);
    setCell(comparison_, i, 1, r.unit, false);
    setCell(comparison_, i, 2, r.first);
    setCell(comparison_, i, 3, r.second);
    setCell(comparison_, i, 4, r.difference);
  }
}

// Returns true only when the file was written. Both a cancelled choice and a failed write give
// false, but only the failure shows a message.
bool DiaryDialog::exportCsv() {
  const std::string suggested = model_.folder() + "/" + model_.csvFileName();
  std::optional<std::string> path;
  // A chooser that has been set replaces the file dialog and gets the same suggested path.
  if (chooser_) {
    path = chooser_(this, suggested);
  } else {
    const QString chosen =
        QFileDialog::getSaveFileName(this, qstr(kExportTitle), toQString(suggested),
                                     qstr(kCsvFilter) + QStringLiteral(";;") + qstr(sid::kAllFilesFilter), nullptr,
                                     QFileDialog::DontUseNativeDialog);
    // A cancelled dialog returns an empty string, which leaves `path` unset.
    if (!chosen.isEmpty()) path = chosen.toStdString();
  }
  // Covers an unset path as well as an empty one returned by the chooser.
  if (!path || path->empty()) return false;
  const FileStatus status = writeFileAtomically(*path, model_.csv());
  if (!status.ok()) {
    messenger_.show(fileSaveErrorText(status.error, *path), MessageIcon::kWarning);
    return false;
  }
  return true;
}

// Brings the widgets into line with the model's range after any change to it. The comparison is
// left alone, since it does not depend on this range.
void DiaryDialog::showRange() {
  // Typing dates may change the model's choice, so the box is set from the model each time.
  rangeBox_->setCurrentIndex(static_cast<int>(model_.choice()));
  {
    // Both edits are silent until the end of this block, so no signal goes out while one has the
    // new date and the other still the old one.
    const QSignalBlocker a(from_), b(to_);
    from_->setDate(qdate(model_.range().from));
    to_->setDate(qdate(model_.range().to));
  }
  summary_->setText(toQString(model_.summary()));

  dayList_->clear();
  // One item per model row in the same order: openDay() uses the list's row as an index into
  // rows().
  for (const DiaryListRow& d : model_.rows()) {
    // Passing the list as parent appends the item and gives it to the list, which deletes it in
    // clear().
    auto* item = new QListWidgetItem(toQString(d.text), dayList_);
    if (d.state == DiaryDayState::kMissing) item->setForeground(QColor(128, 128, 128));
    if (d.state == DiaryDayState::kDamaged) item->setForeground(QColor(192, 0, 0));
  }

  // Read by nutrient number like the comparison, so there must be at least kAllNutrientCount rows.
  const std::vector<DiaryAverageRow> rows = model_.averageRows();
  for (int i = 0; i < kAllNutrientCount; ++i) {
    const DiaryAverageRow& r = rows[static_cast<std::size_t>(i)];
    setCell(averages_, i, 0, r.name, false);
    setCell(averages_, i, 1, r.average);
    // A partly measured average says how much of the days' food it covers.
    averages_->item(i, 1)->setToolTip(r.partial && !r.measured.empty() ? toQString(formatText(str(89009), {r.measured}))
                                                                       : QString());
    setCell(averages_, i, 2, r.unit, false);
    setCell(averages_, i, 3, r.required);
    setCell(averages_, i, 4, r.percent);
    // The empty text creates the item on the first pass; item() on the next line would return null
    // without it.
    setCell(averages_, i, kBarColumn, std::string());
    QTableWidgetItem* bar = averages_->item(i, kBarColumn);
    // The invalid value has to be written too: items are reused, and a row without a bar would
    // otherwise keep the percentage of the range shown before.
    bar->setData(kPercentRole, r.hasBar ? QVariant(r.percentValue) : QVariant());
    bar->setData(kClassRole, static_cast<int>(r.intake));
    bar->setData(kPartialRole, r.partial);
  }
  // The nutrient chosen in the combo stays; only its values are fetched again for the new range.
  chart_->setTrend(model_.trend(trendNutrient_->currentIndex()), model_.range().from);
}

DiaryTrendChart::DiaryTrendChart(QWidget* parent) : QWidget(parent) {
  setMinimumSize(300, 160);
  // With this set, Qt fills the widget with the palette's Window colour before paintEvent(), so
  // the painting starts on white.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

// `first` is the date of day 0: the day numbers in the runs count from it. update() only schedules
// the repaint.
void DiaryTrendChart::setTrend(DiaryTrend trend, CalendarDate first) {
  trend_ = std::move(trend);
  first_ = first;
  update();
}

// Paints from back to front: grid and axes, the requirement lines with their legend, then the
// recorded values, so the data lies on top. Everything is worked out anew from the widget's size
// and trend_.
void DiaryTrendChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics fm = fontMetrics();
  // The left margin has room for a label of seven digits.
  const int left = fm.horizontalAdvance(QStringLiteral("0000000")) + 8;
  // Two text lines and 16 pixels are kept free in height. A widget 160 high with a font height of
  // 16 leaves 160 - 32 - 16 = 112 for the plot. The lower limit of 10 keeps the plot from turning
  // negative in a tiny widget.
  const QRect plot(left, 8, std::max(10, width() - left - 12), std::max(10, height() - fm.height() * 2 - 16));
  // Round ticks from zero over the highest value (and the requirement's lines).
  const AxisTicks ticks = roundAxisTicks(0, std::max(trend_.top, 0.0));
  // yOf() divides by this, so it has to be above zero even for a trend without values.
  const double top = ticks.high;
  const int days = std::max(trend_.dayCount, 1);
  // A single day stands in the middle, which also avoids dividing by zero. Otherwise the first day
  // lies on the left edge and the last on the right: with 7 days, day 3 is at 3/6, halfway across.
  auto xOf = [&](int k) { return days == 1 ? plot.center().x() : plot.left() + plot.width() * k / (days - 1.0); };
  // Pixels count downwards, so the value is subtracted from the bottom. With a height of 112 and a
  // top of 200, the value 50 lies 28 pixels above the bottom.
  auto yOf = [&](double v) { return plot.bottom() - plot.height() * v / top; };

  // Axes and their labels: every tick of the value axis with its grid line, the
  // first and last date.
  for (std::size_t k = 0; k < ticks.values.size(); ++k) {
    const double v = ticks.values[k];
    const int y = static_cast<int>(std::lround(yOf(v)));
    // The lowest tick gets no grid line, as the axis is drawn there.
    if (k > 0) {
      painter.setPen(QColor(224, 224, 224));
      painter.drawLine(plot.left(), y, plot.right(), y);
    }
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(plot.left() - 3, y, plot.left(), y);
    painter.drawText(QRect(0, y - fm.height() / 2, left - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(v, 'f', ticks.decimals));
  }
  painter.setPen(QColor(64, 64, 64));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  const int labelY = plot.bottom() + 4;
  painter.drawText(QRect(plot.left(), labelY, plot.width(), fm.height()), Qt::AlignLeft, toQString(first_.isoText()));
  // With one day the last date would repeat the first. Otherwise it is dayCount - 1 days on: 7
  // days from the 1st end on the 7th.
  if (trend_.dayCount > 1)
    painter.drawText(QRect(plot.left(), labelY, plot.width(), fm.height()), Qt::AlignRight,
                     toQString(first_.plusDays(trend_.dayCount - 1).isoText()));

  // The requirement and the preferred range.
  auto level = [&](double v, const QPen& pen) {
    // A level of zero or less is not drawn, nor is one above the axis, which would fall outside
    // the plot.
    if (v <= 0 || v > top) return;
    painter.setPen(pen);
    painter.drawLine(QPointF(plot.left(), yOf(v)), QPointF(plot.right(), yOf(v)));
  };
  // Nutrient 0 gets neither the level lines nor the legend.
  if (trend_.nutrient > 0) {
    const QPen preferred(QColor(0, 160, 0), 1, Qt::DashLine);
    const QPen required(QColor(220, 0, 0), 1.5);
    level(trend_.preferredFrom, preferred);
    level(trend_.preferredTo, preferred);
    // Drawn after the preferred range, so it stays visible where the levels coincide.
    level(trend_.requirement, required);
    // The legend, below the plot in the middle.
    const QString requirementText = qstr(kLegendRequirement), rangeText = qstr(kLegendPreferred);
    const int sample = fm.height() * 2;
    // The 24 is the sum of the gaps used below: 4 after the first sample, 16 between the two
    // entries and 4 after the second sample. Change them together, or the legend is no longer
    // centred.
    const int width = sample * 2 + fm.horizontalAdvance(requirementText) + fm.horizontalAdvance(rangeText) + 24;
    int x = plot.center().x() - width / 2;
    // The sample lines run at half the text height, while the texts are placed by their baseline,
    // labelY plus the ascent.
    const int y = labelY + fm.height() / 2;
    painter.setPen(required);
    painter.drawLine(x, y, x + sample, y);
    painter.setPen(QColor(64, 64, 64));
    x += sample + 4;
    painter.drawText(QPoint(x, labelY + fm.ascent()), requirementText);
    x += fm.horizontalAdvance(requirementText) + 16;
    painter.setPen(preferred);
    painter.drawLine(x, y, x + sample, y);
    painter.setPen(QColor(64, 64, 64));
    painter.drawText(QPoint(x + sample + 4, labelY + fm.ascent()), rangeText);
  }

  // The recorded days: each run of consecutive days joined, a dot on every day.
  painter.setPen(QPen(QColor(0, 0, 192), 2));
  // Each run gets a path of its own, so days without a value leave a gap in the line.
  for (const auto& run : trend_.runs) {
    QPainterPath path;
    for (std::size_t k = 0; k < run.size(); ++k) {
      const QPointF p(xOf(run[k].first), yOf(run[k].second));
      if (k == 0)
        path.moveTo(p);
      else
        path.lineTo(p);
    }
    // drawPath() fills with the current brush even when the path is open. The dots of the run
    // before left a blue one, which would fill the area under the next curve.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setBrush(QColor(0, 0, 192));
    // A run of a single day has a path without any line, so its dot is all that shows it.
    for (const auto& [k, v] : run) painter.drawEllipse(QPointF(xOf(k), yOf(v)), 2.5, 2.5);
  }
}

}  // namespace px
