/*
 * Ties a window of Qt controls to a TrackerModel in one loop: an event copies the edit boxes into
 * the model, calls a model method, and sync() then writes the model's state back into the
 * controls. Boxes, value texts and most buttons are kept in maps by their number, so sync() needs
 * no code per control. While sync() runs, syncing_ keeps the signals it causes in the lists and
 * the time box from being taken for the user's choices. addEntryList() has to come before
 * layOutRows(), which places the list only if it exists. The ways of closing handled here ask the
 * model first, and it can keep the window open.
 */
#include "widgets/dialogs/tracker_dialog.h"

#include <algorithm>

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "domain/files/atomic_file.h"
#include "domain/day/document_file.h"
#include "domain/base/messenger.h"
#include "models/trackers/single_value_tracker.h"
#include "domain/trackers/tracker_csv.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_strings.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/panel_3d.h"
#include "widgets/controls/qt_strings.h"
#include "widgets/controls/screen_fit.h"

namespace px {

namespace {

// The graph's least size where the screen has room for it (its height leaves room
// for a title on two lines and point labels of three).
constexpr int kChartWidth = 520;
constexpr int kChartHeight = 300;

std::optional<std::string> askCsvPath(QWidget* parent, const std::string& suggested) {
  const QString path = QFileDialog::getSaveFileName(parent, qstr(tracker_sid::kExportTitle), toQString(suggested),
                                                    qstr(tracker_sid::kCsvFilter));
  // Qt gives an empty path when the user cancels; nullopt lets the caller stop before any file is
  // touched.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> askImportCsvPath(QWidget* parent, const std::string& suggested) {
  const QString path = QFileDialog::getOpenFileName(parent, qstr(tracker_sid::kImportTitle), toQString(suggested),
                                                    qstr(tracker_sid::kCsvFilter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

// The fields are taken as local time with no conversion. Seconds are carried along although the
// box displays only minutes.
QDateTime qtTime(const EntryTime& t) {
  return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

EntryTime entryTime(const QDateTime& t) {
  return EntryTime{t.date().year(), t.date().month(),  t.date().day(),
                   t.time().hour(), t.time().minute(), t.time().second()};
}

// Each action carries its row number as data, so the answer doesn't depend on the texts, which may
// repeat. A menu dismissed without a choice gives a null action, hence -1.
int execMenu(QWidget* parent, const PopupMenu& lines, QPoint at) {
  QMenu menu(parent);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    QAction* a = menu.addAction(toQString(lines[i].text));
    a->setData(static_cast<int>(i));
  }
  // Centred horizontally on the point clicked.
  const QPoint global = parent->mapToGlobal(at) - QPoint(menu.sizeHint().width() / 2, 0);
  QAction* chosen = menu.exec(global);
  return chosen ? chosen->data().toInt() : -1;
}

}  // namespace

// Nothing here calls a method on the model; the lambdas do so on later events. The controls
// therefore stay empty until sync() is first called.
TrackerDialog::TrackerDialog(TrackerModel& model, int dialogId, int captionId, int okTextId, Messenger& messenger,
                             QWidget* parent)
    : QDialog(parent),
      model_(model),
      messenger_(messenger),
      askPath_(askCsvPath),
      askImportPath_(askImportCsvPath),
      runMenu_(execMenu) {
  setObjectName(QString::number(dialogId));
  setWindowTitle(qstr(captionId));
  chart_ = new ChartControl(this);
  chart_->setObjectName(QString::number(TrackerModel::kChart));
  chart_->setMinimumSize(kChartWidth, kChartHeight);

  users_ = new QComboBox(this);
  users_->setObjectName(QString::number(TrackerModel::kUserList));
  users_->setMinimumContentsLength(14);
  // The width follows the 14 characters set above instead of the longest name, so a long user name
  // can't widen the window.
  users_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // sync() clears and refills this list, which moves the current index. Without the guard that
  // would call selectUser() and enter sync() again.
  connect(users_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!syncing_) run([this, index] { model_.selectUser(index); });
  });
  name_ = addEdit(TrackerModel::kNameEdit);
  name_->setMaxLength(kMaxShownNameLength);
  deleteUser_ =
      addButton(TrackerModel::kDeleteUserButton,
                dialogId == BloodSugarTrackerModel::kDialog ? tracker_sid::kDeleteTime : tracker_sid::kDeleteUser,
                [this] { model_.deleteUser(); });
  addUser_ = addButton(TrackerModel::kAddUserButton, tracker_sid::kAddUser, [this] { model_.addUser(); });
  count_ = addValueText(TrackerModel::kCountText, QStringLiteral("00000 entries"));
  // A failed save has been told by the model, and the window stays as it is.
  save_ = addButton(TrackerModel::kSaveButton, tracker_sid::kSave, [this] { (void)model_.save(); });
  // Made without addButton(), so it is not in buttons_: sync() leaves its enabled state alone, and
  // a click goes to exportCsv() without passing through run(). The import button is made the same
  // way.
  export_ = new QPushButton(qstr(tracker_sid::kExportCsv), this);
  export_->setObjectName(QStringLiteral("export"));  // no number of its own
  export_->setAutoDefault(false);
  connect(export_, &QPushButton::clicked, this, &TrackerDialog::exportCsv);
  import_ = new QPushButton(qstr(tracker_sid::kImportCsv), this);
  import_->setObjectName(QStringLiteral("import"));  // no number of its own
  import_->setAutoDefault(false);
  connect(import_, &QPushButton::clicked, this, &TrackerDialog::importCsv);
  // OK is kept out of buttons_ too, and goes to confirm() instead of run() because the model's
  // answer decides whether the window closes.
  ok_ = new QPushButton(qstr(okTextId), this);
  ok_->setObjectName(QStringLiteral("1"));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &TrackerDialog::confirm);
}

QPushButton* TrackerDialog::addButton(int control, int textId, std::function<void()> event) {
  auto* b = new QPushButton(qstr(textId), this);
  b->setObjectName(QString::number(control));
  // Push buttons in a QDialog are auto-default: one that has the focus would take Enter away from
  // the OK button.
  b->setAutoDefault(false);
  // The number must be unique among the buttons of a window. A second button with the same number
  // would replace this one in the map, and sync() would no longer enable or disable the first.
  buttons_[control] = b;
  connect(b, &QPushButton::clicked, this, [this, event = std::move(event)] { run(event); });
  return b;
}

QLineEdit* TrackerDialog::addEdit(int control) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QString::number(control));
  edits_[control] = e;
  // textEdited is sent for the user's typing but not for setText(), so this connection needs no
  // syncing_ guard.
  connect(e, &QLineEdit::textEdited, this,
          [this, control](const QString& text) { model_.setText(control, text.toStdString()); });
  return e;
}

QLabel* TrackerDialog::addValueText(int control, const QString& widthSample) {
  auto* t = new QLabel(this);
  t->setObjectName(QString::number(control));
  t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The minimum width comes from a sample as long as the longest value expected, so the layout
  // doesn't shift when the number changes.
  t->setMinimumWidth(t->fontMetrics().horizontalAdvance(widthSample) + 8);
  texts_[control] = t;
  return t;
}

Panel3D* TrackerDialog::addPanel(int control) {
  auto* p = new Panel3D(this);
  p->setObjectName(QString::number(control));
  p->setMinimumHeight(p->fontMetrics().height() + 10);
  return p;
}

QLabel* TrackerDialog::label(int textId) { return new QLabel(qstr(textId), this); }

// Calls noteCaption() at once, so unlike the constructor this needs a model that is already built.
// An empty caption means two columns, otherwise there is a third one for the note.
QTreeWidget* TrackerDialog::addEntryList() {
  entries_ = new QTreeWidget(this);
  entries_->setObjectName(QString::number(TrackerModel::kEntryList));
  const QString note = toQString(model_.noteCaption());
  entries_->setColumnCount(note.isEmpty() ? 2 : 3);
  QStringList captions = {toQString(TrackerModel::takenCaption()), toQString(TrackerModel::readingCaption())};
  if (!note.isEmpty()) captions << note;
  entries_->setHeaderLabels(captions);
  entries_->setRootIsDecorated(false);
  entries_->setUniformRowHeights(true);
  const QFontMetrics fm = entries_->fontMetrics();
  entries_->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("2026-12-25 09:20")) + 16);
  entries_->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("2026-12-25 09:20 000.0 mmol/L")) + 48);
  if (!note.isEmpty()) {
    // The class column of the blood pressure tracker.
    entries_->setColumnWidth(1, fm.horizontalAdvance(QStringLiteral("000/000 mmHg")) + 16);
    // Replaces the minimum set above, which has no room for the third column.
    entries_->setMinimumWidth(
        fm.horizontalAdvance(QStringLiteral("2026-12-25 09:20 000/000 mmHg Stage 4 hypertension")) + 64);
  }
  // The list may grow only 40 pixels past its minimum; further width in the row is left to the
  // chart.
  entries_->setMaximumWidth(entries_->minimumWidth() + 40);
  // The item is null when the list loses its current item, which reaches the model as -1, no
  // entry.
  connect(entries_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!syncing_) run([this, item] { model_.selectEntry(item ? entries_->indexOfTopLevelItem(item) : -1); });
  });
  return entries_;
}

QLayout* TrackerDialog::addTakenAt() {
  takenAt_ = new QDateTimeEdit(this);
  takenAt_->setObjectName(QString::number(TrackerModel::kTakenAtEdit));
  takenAt_->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
  takenAt_->setCalendarPopup(true);
  // Goes to the model directly and not through run(), so sync() doesn't rewrite the box while the
  // user is still typing in it.
  connect(takenAt_, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& t) {
    if (!syncing_) model_.chooseTime(entryTime(t));
  });
  QLabel* caption = label(tracker_sid::kTakenAt);
  caption->setBuddy(takenAt_);
  auto* row = new QHBoxLayout;
  row->addWidget(caption);
  row->addWidget(takenAt_, 1);
  // nullopt drops the chosen time. As this button goes through run(), sync() then puts the model's
  // shownTime() in the box.
  row->addWidget(addButton(TrackerModel::kNowButton, tracker_sid::kNow, [this] { model_.chooseTime(std::nullopt); }));
  return row;
}

QPushButton* TrackerDialog::changeEntryButton() {
  return addButton(TrackerModel::kChangeEntryButton, tracker_sid::kChangeEntry, [this] { model_.changeEntry(); });
}

QPushButton* TrackerDialog::deleteEntryButton() {
  return addButton(TrackerModel::kDeleteEntryButton, tracker_sid::kDeleteEntry, [this] { model_.deleteEntry(); });
}

// The items go in before the signal is connected, because the first item added to an empty list
// becomes current and would run the event. The base sync() doesn't set the row of such a list, and
// has cleared syncing_ by the time it returns: an override that sets the row afterwards sets off
// the event unless it blocks the list's signals.
QComboBox* TrackerDialog::addList(int control, const std::vector<std::string>& items, std::function<void(int)> event) {
  auto* list = new QComboBox(this);
  list->setObjectName(QString::number(control));
  for (const std::string& item : items) list->addItem(toQString(item));
  connect(list, &QComboBox::currentIndexChanged, this, [this, event = std::move(event)](int index) {
    if (!syncing_) run([&event, index] { event(index); });
  });
  return list;
}

// The event runs before this returns, which is why callers may capture their locals by reference.
void TrackerDialog::run(const std::function<void()>& event) {
  // The boxes as typed, in case a change reached the model another way than by typing.
  for (const auto& [control, edit] : edits_) model_.setText(control, edit->text().toStdString());
  event();
  sync();
}

void TrackerDialog::sync() {
  syncing_ = true;
  // The names are refilled only when the model's revision has moved. The stored revision starts at
  // -1, and the current user is set again below because refilling loses it.
  if (namesRevision_ != model_.namesRevision()) {
    namesRevision_ = model_.namesRevision();
    users_->clear();
    for (const std::string& n : model_.names()) users_->addItem(toQString(shownName(n)));
  }
  users_->setCurrentIndex(model_.current());
  for (const auto& [control, edit] : edits_) {
    const QString t = toQString(model_.text(control));
    // Equal text is left alone, since setText() would move the cursor to the end and drop the undo
    // history.
    if (edit->text() != t) edit->setText(t);
  }
  for (const auto& [control, text] : texts_) text->setText(toQString(model_.text(control)));
  for (const auto& [control, button] : buttons_) button->setEnabled(model_.enabled(control));
  if (entries_) {
    if (entriesRevision_ != model_.entriesRevision()) {
      entriesRevision_ = model_.entriesRevision();
      entries_->clear();
      QList<QTreeWidgetItem*> items;
      for (const TrackerModel::EntryRow& e : model_.entryRows())
        items.push_back(new QTreeWidgetItem({toQString(e.taken), toQString(e.reading), toQString(e.note)}));
      entries_->addTopLevelItems(items);
      // After a refill with no entry chosen, the end of the list is brought into view.
      if (!items.empty() && model_.selectedEntry() < 0) entries_->scrollToBottom();
    }
    entries_->setCurrentItem(model_.selectedEntry() >= 0 ? entries_->topLevelItem(model_.selectedEntry()) : nullptr);
  }
  // Setting the box sends dateTimeChanged. Without syncing_, merely showing a time would hand it
  // to chooseTime() as if the user had picked it.
  if (takenAt_) takenAt_->setDateTime(qtTime(model_.shownTime()));
  // The chart draws (or prints) again only when the model asked it to since the last time.
  if (model_.chart().drawCount() != shownDraws_) {
    // Several draws between two syncs lead to one adopt(): with 2 shown and a count of 5, the
    // chart is taken once and 5 is stored. As shownDraws_ starts at 0, a model that has not drawn
    // yet leaves the chart alone.
    shownDraws_ = model_.chart().drawCount();
    chart_->adopt(model_.chart());
  }
  bool selectAll = false;
  // Zero means no request. Only edit boxes can get the focus this way; a number not in edits_ has
  // no effect.
  if (const int focus = model_.takeFocus(&selectAll)) {
    if (QLineEdit* e = edits_.count(focus) ? edits_[focus] : nullptr) {
      e->setFocus();
      if (selectAll) e->selectAll();
    }
  }
  // Must be reached on every path: were it left true, the lists and the time box would ignore the
  // user.
  syncing_ = false;
}

void TrackerDialog::orderTabs(const std::vector<QWidget*>& recording) {
  std::vector<QWidget*> order = {users_, deleteUser_, name_, addUser_};
  order.insert(order.end(), recording.begin(), recording.end());
  order.insert(order.end(), {import_, export_, save_, ok_});
  // Links each widget to the one before it. With two recording controls the order holds 4 + 2 + 4
  // = 10 widgets, joined by 9 calls.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

int TrackerDialog::runMenu(const PopupMenu& menu, QPoint at) { return runMenu_ ? runMenu_(this, menu, at) : -1; }

void TrackerDialog::mousePressEvent(QMouseEvent* event) {
  // The position is in the dialog's own coordinates, the ones execMenu() maps to the screen.
  if (event->button() == Qt::LeftButton) backgroundPressed(event->position().toPoint());
  QDialog::mousePressEvent(event);
}

void TrackerDialog::showEvent(QShowEvent* event) {
  fitWidthToScreen(*this, *chart_, kChartWidth / 2);
  QDialog::showEvent(event);
}

void TrackerDialog::keyPressEvent(QKeyEvent* event) {
  // QDialog's own handling of Escape calls reject() straight away, so the key is caught here to
  // let mayClose() ask first.
  if (event->matches(QKeySequence::Cancel)) {
    const bool close = model_.mayClose();
    sync();
    if (close) reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TrackerDialog::closeEvent(QCloseEvent* event) {
  const bool close = model_.mayClose();
  // Shown again even when closing was refused, as mayClose() may have changed the model, for
  // instance by saving.
  sync();
  if (!close) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Does the work of run() but keeps the model's answer. The window is synced before it closes, so
// one that stays open shows the state confirm() left.
void TrackerDialog::confirm() {
  for (const auto& [control, edit] : edits_) model_.setText(control, edit->text().toStdString());
  const bool close = model_.confirm();
  sync();
  if (close) accept();
}

void TrackerDialog::exportCsv() {
  const TrackerKind kind = model_.kind();
  if (!askPath_) return;
  std::string suggested = model_.fileName();
  // Swaps the extension: "a.b.dat" gives "a.b.csv". With no dot, rfind() returns npos, the whole
  // name is kept and "a" gives "a.csv".
  suggested = suggested.substr(0, suggested.rfind('.')) + ".csv";
  const std::optional<std::string> path = askPath_(this, suggested);
  if (!path) return;
  const FileStatus st = writeFileAtomically(*path, trackerCsv(model_.collection(), kind));
  if (!st.ok()) messenger_.show(documentSaveErrorText(st.error, *path), MessageIcon::kStop);
}

void TrackerDialog::importCsv() {
  if (!askImportPath_) return;
  // Suggests the same name as exportCsv(), so a file exported under the suggested name is the one
  // offered.
  std::string suggested = model_.fileName();
  suggested = suggested.substr(0, suggested.rfind('.')) + ".csv";
  const std::optional<std::string> path = askImportPath_(this, suggested);
  if (!path) return;
  run([this, &path] { (void)model_.importCsv(*path); });  // a refusal was told by the model
}

// The controls were created as children of the dialog; adding them to the box's grid makes the box
// their parent.
QWidget* TrackerDialog::userBox(int captionId) {
  auto* box = new QGroupBox(qstr(captionId), this);
  auto* grid = new QGridLayout(box);
  grid->addWidget(userList(), 0, 0, 1, 2);
  grid->addWidget(deleteUserButton(), 1, 0, 1, 2);
  grid->addWidget(nameEdit(), 2, 0);
  grid->addWidget(addUserButton(), 2, 1);
  return box;
}

void TrackerDialog::layOutRows(QLayout* above, QWidget* users, QWidget* recording, QLayout* side, QWidget* leading) {
  auto* controls = new QHBoxLayout;
  controls->addWidget(users, 3);
  // The stretch factors 3, 3 and 2 share the width: of 800 pixels about 300, 300 and 200, as far
  // as the minimum sizes allow.
  controls->addWidget(recording, 3);
  controls->addLayout(side, 2);

  auto* buttons = new QHBoxLayout;
  if (leading) buttons->addWidget(leading);
  buttons->addStretch(1);
  buttons->addWidget(importButton());
  buttons->addWidget(exportButton());
  buttons->addWidget(saveButton());
  buttons->addWidget(okButton());

  // Installs the dialog's layout. A widget takes only one, so this is called once per window,
  // after its controls exist.
  auto* layout = new QVBoxLayout(this);
  if (entries_) {
    auto* top = new QHBoxLayout;
    top->addWidget(&chart(), 1);
    top->addWidget(entries_);
    layout->addLayout(top, 1);
  } else {
    layout->addWidget(&chart(), 1);
  }
  if (above) layout->addLayout(above);
  layout->addLayout(controls);
  layout->addLayout(buttons);
}

}  // namespace px
