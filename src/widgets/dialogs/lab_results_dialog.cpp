/*
 * Shows lab results as a chart and a list, with boxes for entering a new one and CSV import and
 * export. Nearly every user action goes through run(), which copies the boxes into the model,
 * performs the action on the model and calls sync() to redraw the widgets from it. The model thus
 * holds the state, and the widgets are rebuilt after each action. Export is the exception: it only
 * reads the model and writes a file. syncing_ marks the time of a redraw, so that list signals
 * raised by it are ignored.
 */
#include "widgets/dialogs/lab_results_dialog.h"

#include <algorithm>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "domain/base/messenger.h"
#include "domain/files/atomic_file.h"
#include "domain/day/document_file.h"
#include "domain/files/file_messages.h"
#include "domain/trackers/tracker_strings.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/qt_strings.h"
#include "widgets/controls/screen_fit.h"

namespace px {

namespace {

using Model = LabResultsModel;

// The graph's size where the screen has room for it; on a small screen it gives
// up width, down to kChartLeastWidth, for the list of results beside it.
constexpr int kChartWidth = 420;
constexpr int kChartHeight = 220;
// Used by showEvent() as the lower limit when the chart has to give up width.
constexpr int kChartLeastWidth = 180;

// kBoxes, kLabels and edits_ share one index: k = 1 is the value box in all three. A change of
// order must be made in both tables, and the layout below counts on the low and high boxes being 3
// and 4.
constexpr int kBoxes[5] = {Model::kTestEdit, Model::kValueEdit, Model::kUnitEdit, Model::kLowEdit, Model::kHighEdit};
constexpr int kLabels[5] = {tracker_sid::kLabTestLabel, tracker_sid::kLabValueLabel, tracker_sid::kLabUnitLabel,
                            tracker_sid::kLabLowLabel, tracker_sid::kLabHighLabel};

// Asks for a file to save or to open; a cancelled dialog gives an empty path, returned as nullopt
// so that callers can stop without a message.
std::optional<std::string> askPath(QWidget* parent, const std::string& suggested, bool save) {
  const QString path = save ? QFileDialog::getSaveFileName(parent, qstr(tracker_sid::kExportTitle),
                                                           toQString(suggested), qstr(tracker_sid::kCsvFilter))
                            : QFileDialog::getOpenFileName(parent, qstr(tracker_sid::kImportTitle),
                                                           toQString(suggested), qstr(tracker_sid::kCsvFilter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace

LabResultsDialog::LabResultsDialog(Messenger& messenger, QWidget* parent)
    : QDialog(parent), messenger_(messenger), model_(messenger) {
  setWindowTitle(qstr(tracker_sid::kLabCaption));
  setObjectName(QString::number(Model::kDialog));
  // The file dialogs are called through members, so another way of asking for a path can take
  // their place; exportCsv() and importCsv() do nothing when theirs is empty.
  askExport_ = [](QWidget* p, const std::string& s) { return askPath(p, s, true); };
  askImport_ = [](QWidget* p, const std::string& s) { return askPath(p, s, false); };

  chart_ = new ChartControl(this);
  chart_->setObjectName(QString::number(Model::kChart));
  chart_->setMinimumSize(kChartWidth, kChartHeight);

  tests_ = new QComboBox(this);
  tests_->setObjectName(QString::number(Model::kTestChoice));
  // activated is raised by the user's choice only, not by setCurrentIndex(), so sync() can refill
  // this box without starting run() again.
  connect(tests_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { run([this, index] { model_.chooseTest(index); }); });

  list_ = new QTreeWidget(this);
  list_->setObjectName(QString::number(Model::kList));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  QStringList captions;
  for (const std::string& c : Model::columnCaptions()) captions << toQString(c);
  list_->setHeaderLabels(captions);
  // Each column as wide as its widest text or its caption, so that none is cut;
  // the last one's widest text is its caption ("Outside" over "low" and "high").
  const QFontMetrics fm = list_->fontMetrics(), captionFm = list_->header()->fontMetrics();
  const QString samples[] = {QStringLiteral("2026-12-25 09:20"), QStringLiteral("LDL cholesterol"),
                             QStringLiteral("000.00 mmol/mol"), QStringLiteral("000.0 to 000.0")};
  int columns = 0;
  for (int c = 0; c < captions.size(); ++c) {
    // There are samples for the first four columns only; a later one counts as 0 here and gets the
    // width of its caption plus the 16 pixels of padding.
    const int text = c < 4 ? fm.horizontalAdvance(samples[c]) : 0;
    const int width = std::max(text, captionFm.horizontalAdvance(captions[c])) + 16;
    list_->setColumnWidth(c, width);
    columns += width;
  }
  // Room for every column whole, with the frame and a scroll bar.
  list_->setMinimumWidth(columns + 2 * list_->frameWidth() +
                         list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_));
  // sync() clears and refills the list, which changes the current item; without the flag each
  // refill would start another run(). The row number is looked up inside the event, before sync()
  // deletes the item, and no item gives -1.
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!syncing_) run([this, item] { model_.selectRow(item ? list_->indexOfTopLevelItem(item) : -1); });
  });

  auto* group = new QGroupBox(qstr(tracker_sid::kLabGroup), this);
  auto* grid = new QGridLayout(group);
  for (int k = 0; k < 5; ++k) {
    edits_[k] = new QLineEdit(this);
    edits_[k]->setObjectName(QString::number(kBoxes[k]));
    auto* label = new QLabel(qstr(kLabels[k]), this);
    label->setBuddy(edits_[k]);
    // The first three boxes get a row each, spanning columns 1 to 3. The last two share row 3: k =
    // 3 puts its label in column 0 and its box in 1, k = 4 in columns 2 and 3.
    const int row = k < 3 ? k : 3, column = k < 3 ? 0 : (k - 3) * 2;
    if (k < 3) {
      grid->addWidget(label, row, 0);
      grid->addWidget(edits_[k], row, 1, 1, 3);
    } else {
      grid->addWidget(label, row, column);
      grid->addWidget(edits_[k], row, column + 1);
    }
  }
  taken_ = new QDateTimeEdit(this);
  taken_->setObjectName(QString::number(Model::kTakenEdit));
  taken_->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
  taken_->setCalendarPopup(true);
  auto* takenLabel = new QLabel(qstr(tracker_sid::kTakenAt), this);
  takenLabel->setBuddy(taken_);
  grid->addWidget(takenLabel, 4, 0);
  grid->addWidget(taken_, 4, 1, 1, 3);
  add_ = new QPushButton(qstr(tracker_sid::kAddValue), this);
  add_->setObjectName(QString::number(Model::kAddButton));
  delete_ = new QPushButton(qstr(tracker_sid::kDeleteEntry), this);
  delete_->setObjectName(QString::number(Model::kDeleteButton));
  // Keeps Enter in a box from adding or deleting a result; Close is made the default button
  // further down.
  for (QPushButton* b : {add_, delete_}) b->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add_);
  buttons->addWidget(delete_);
  grid->addLayout(buttons, 5, 0, 1, 4);
  connect(add_, &QPushButton::clicked, this, [this] { run([this] { (void)model_.add(); }); });
  connect(delete_, &QPushButton::clicked, this, [this] { run([this] { (void)model_.deleteSelected(); }); });

  import_ = new QPushButton(qstr(tracker_sid::kImportCsv), this);
  import_->setObjectName(QStringLiteral("import"));
  export_ = new QPushButton(qstr(tracker_sid::kExportCsv), this);
  export_->setObjectName(QStringLiteral("export"));
  auto* close = new QPushButton(qstr(tracker_sid::kLabClose), this);
  close->setObjectName(QStringLiteral("1"));
  close->setDefault(true);
  for (QPushButton* b : {import_, export_}) b->setAutoDefault(false);
  connect(import_, &QPushButton::clicked, this, &LabResultsDialog::importCsv);
  connect(export_, &QPushButton::clicked, this, &LabResultsDialog::exportCsv);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  // The graph beside the list of results, the boxes of a new result under both:
  // so the window stands whole on a screen of 800 x 600.
  auto* right = new QVBoxLayout;
  right->addWidget(tests_);
  right->addWidget(list_, 1);
  auto* graphs = new QHBoxLayout;
  graphs->addWidget(chart_, 1);
  graphs->addLayout(right, 1);
  auto* top = new QVBoxLayout;
  top->addLayout(graphs, 1);
  top->addWidget(group);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(import_);
  bottom->addWidget(export_);
  bottom->addWidget(close);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(bottom);
  // The tab order follows the entry of a result: the five boxes, the time, the two buttons, and
  // only then the test choice and the list, though these were created earlier.
  setTabOrder(edits_[0], edits_[1]);
  for (int k = 1; k < 5; ++k) setTabOrder(edits_[k - 1], edits_[k]);
  setTabOrder(edits_[4], taken_);
  setTabOrder(taken_, add_);
  setTabOrder(add_, delete_);
  setTabOrder(delete_, tests_);
  setTabOrder(tests_, list_);
  // The first fill needs every widget above, and also sets which buttons are enabled.
  sync();
}

// The width is fitted before the base class handles the event, on every showing of the window.
void LabResultsDialog::showEvent(QShowEvent* event) {
  fitWidthToScreen(*this, *chart_, kChartLeastWidth);
  QDialog::showEvent(event);
}

// Carries out one user action. The boxes must reach the model first: sync() writes the model's
// texts back into them, so anything typed since the last action would otherwise be lost, even on a
// mere click in the list.
void LabResultsDialog::run(const std::function<void()>& event) {
  for (int k = 0; k < 5; ++k) model_.setText(kBoxes[k], edits_[k]->text().toStdString());
  const QDateTime t = taken_->dateTime();
  // The field shows no seconds, so the entry time is given 0 for them.
  model_.setTaken(EntryTime{t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), 0});
  event();
  sync();
}

// Redraws the widgets from the model. Call it after every change of the model; run() does so by
// itself.
void LabResultsDialog::sync() {
  syncing_ = true;
  tests_->clear();
  for (const std::string& t : model_.testChoices()) tests_->addItem(toQString(t));
  tests_->setCurrentIndex(model_.chosenTest());
  list_->clear();
  QList<QTreeWidgetItem*> items;
  for (const Model::Row& r : model_.rows())
    items.push_back(new QTreeWidgetItem(
        {toQString(r.taken), toQString(r.test), toQString(r.value), toQString(r.range), toQString(r.flag)}));
  list_->addTopLevelItems(items);
  // A negative row means no selection, and the freshly filled list is then left without a row set
  // here.
  if (model_.selectedRow() >= 0) list_->setCurrentItem(list_->topLevelItem(model_.selectedRow()));
  for (int k = 0; k < 5; ++k) {
    const QString text = toQString(model_.text(kBoxes[k]));
    // Equal text is left alone, since setText() would move the cursor to the end and drop the undo
    // history of the box.
    if (edits_[k]->text() != text) edits_[k]->setText(text);
  }
  const EntryTime& t = model_.taken();
  taken_->setDateTime(QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute)));
  add_->setEnabled(model_.enabled(Model::kAddButton));
  delete_->setEnabled(model_.enabled(Model::kDeleteButton));
  // Import has no state of its own in the model and follows that of the add button.
  import_->setEnabled(model_.enabled(Model::kAddButton));
  // The chart is adopted only when the model has drawn it anew. With 4 draws shown and a count of
  // 4 nothing happens; a count of 5 is remembered and the chart taken over.
  if (model_.chart().drawCount() != shownDraws_) {
    shownDraws_ = model_.chart().drawCount();
    chart_->adopt(model_.chart());
  }
  // 0 means that no box is to get the focus. A number that is not in kBoxes matches nothing and
  // leaves the focus alone.
  if (const int focus = model_.takeFocus()) {
    for (int k = 0; k < 5; ++k)
      if (kBoxes[k] == focus) {
        edits_[k]->setFocus();
        edits_[k]->selectAll();
      }
  }
  // The flag must stay set down to here, past every change of the list; left set for good, it
  // would make the list deaf to the user's clicks.
  syncing_ = false;
}

// Works without run(), so text still standing in the boxes is not passed to the model first.
// Cancelling ends it silently, and only a failed write is reported.
void LabResultsDialog::exportCsv() {
  if (!askExport_) return;
  const std::optional<std::string> path = askExport_(this, "lab.csv");
  if (!path) return;
  const FileStatus st = writeFileAtomically(*path, model_.exportCsv());
  if (!st.ok()) messenger_.show(documentSaveErrorText(st.error, *path), MessageIcon::kStop);
}

void LabResultsDialog::importCsv() {
  if (!askImport_) return;
  const std::optional<std::string> path = askImport_(this, "lab.csv");
  if (!path) return;
  // The import changes the model's results, so it goes through run() to have list, choices and
  // chart redrawn. Capturing the path by reference is enough, as run() calls the function before
  // it returns.
  run([this, &path] { (void)model_.importCsv(*path); });  // a refusal was told by the model
}

}  // namespace px
