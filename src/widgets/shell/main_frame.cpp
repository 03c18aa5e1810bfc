#include "widgets/shell/main_frame.h"

#include "models/workbench.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "domain/analysis/diary_strings.h"
#include "domain/analysis/analysis_state.h"
#include "domain/day/diary_import_write.h"
#include "domain/day/document_file.h"
#include "domain/base/messenger.h"
#include "domain/day/zan_doc.h"
#include "models/meal_editor.h"
#include "resources/string_table.h"
#include "widgets/shell/about_dialog.h"
#include "widgets/controls/command_ids.h"
#include "widgets/shell/command_table.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/controls/model_dialog.h"
#include "widgets/shell/document_type.h"
#include "widgets/shell/document_window.h"
#include "widgets/controls/print_output.h"
#include "widgets/shell/help_window.h"
#include "widgets/shell/path_chooser.h"
#include "widgets/shell/manual_picture.h"
#include "widgets/controls/qt_strings.h"
#include "widgets/controls/svg_picture.h"
#include "widgets/shell/shell_resources.h"
#include "widgets/shell/status_texts.h"

namespace px {

namespace {

constexpr int kIdleMessage = 57345;
constexpr int kContextHelpMessage = 57346;

bool isRecentFile(int id) { return id >= cmd::kRecentFile1 && id < cmd::kRecentFile1 + cmd::kRecentFileCount; }
int promptOf(int id) { return commandPrompt(id); }

std::string absolutePath(const std::string& path) {
  std::error_code ec;
  auto abs = std::filesystem::absolute(path, ec);
  return ec ? path : abs.lexically_normal().string();
}

bool samePath(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

// A file that exists but cannot be written is saved through Save As instead.
bool writableOrAbsent(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  return ::access(path.c_str(), W_OK) == 0;
}

// The recent-file item text: the file name for a document in the working
// folder, otherwise the full path; an ampersand is shown as itself.
QString recentItemText(int index, const std::string& path) {
  QFileInfo info(toQString(path));
  QString shown =
      info.absolutePath() == QDir::currentPath() ? info.fileName() : QDir::toNativeSeparators(toQString(path));
  if (shown.size() > 60) shown = shown.left(20) + QStringLiteral("...") + shown.right(37);
  shown.replace('&', QStringLiteral("&&"));
  return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

QString helpAnchorFor(int command) {
  static const char* const kMenuAnchors[kMenuCount] = {"file", "edit", "view", "tools", "options", "window", "help"};
  for (const MenuItem& item : menuItems())
    if (item.command == command) return QString::fromLatin1(kMenuAnchors[static_cast<int>(item.menu)]);
  return isRecentFile(command) ? QStringLiteral("file") : QStringLiteral("toolbar");
}

bool insideOf(QObject* object, const QWidget* ancestor) {
  for (auto* w = qobject_cast<QWidget*>(object); w; w = w->parentWidget())
    if (w == ancestor) return true;
  return false;
}

// What every window's analysis is drawn against.
struct AnalysisSnapshot {
  NutrientVector requirements, preferredFrom, preferredTo;
  std::uint16_t fatWarningLevel = 0;
  bool operator==(const AnalysisSnapshot&) const = default;
  static AnalysisSnapshot of(const AnalysisState& a) {
    return {a.requirements(), a.preferredFrom(), a.preferredTo(), a.fatWarningLevel()};
  }
};

}  // namespace

CMainFrame::CMainFrame(const ShellServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services), recent_(services.workbench->settings()) {
  initShellResources();
  setObjectName(QStringLiteral("mainframe"));
  setWindowTitle(qstr(2));
  viewContext_ =
      ViewContext{services_.workbench, &services_.workbench->settings(), services_.messenger, services_.dialogs, this};

  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("mdi"));
  mdi_->setBackground(QColor(128, 128, 128));
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this] {
    // The day "I Eat" of the Food Library eats into; kept while a dialog takes the
    // activation, given up when its window goes.
    if (CZanView* active = activeView()) services_.workbench->setActiveEditor(&active->editor());
    updateTitle();
    updateCommandStates();
    if (const CZanView* view = activeView(); view && view->isStarted()) reportDayCalories(view->dayCalories());
  });

  if (!services_.dialogs->has(kAboutDialog))
    services_.dialogs->addFactory(kAboutDialog, [](QWidget* p) { return std::make_unique<AboutDialog>(p); });
  services_.dialogs->setParent(this);

  recent_.load();
  buildActions();
  buildMenus();
  buildToolbar();
  buildStatusBar();
  setAcceptDrops(true);
  qApp->installEventFilter(this);
  updateRecentFileItems();
  updateMenus();
  updateCommandStates();
}

CMainFrame::~CMainFrame() {
  qApp->removeEventFilter(this);
  // The windows go down with the frame: nothing is to follow their last signals.
  disconnect(mdi_, nullptr, this, nullptr);
  for (DocumentWindow* w : windows_) disconnect(w, nullptr, this, nullptr);
  windows_.clear();
  mdi_ = nullptr;
  if (contextHelp_) QApplication::restoreOverrideCursor();
}

// ---- Building --------------------------------------------------------------

QAction* CMainFrame::makeAction(int id, const QString& text) {
  auto* a = new QAction(text, this);
  const bool first = actions_.count(id) == 0;
  a->setObjectName(first ? QString::number(id) : QStringLiteral("toolbar:%1").arg(id));
  a->setStatusTip(qstr(promptOf(id)));
  a->setIconVisibleInMenu(false);
  connect(a, &QAction::triggered, this, [this, id] { runCommand(id); });
  if (first) actions_[id] = a;
  allActions_.emplace_back(id, a);
  return a;
}

void CMainFrame::buildActions() {
  for (const MenuItem& item : menuItems()) {
    if (item.command == 0) continue;
    if (item.command == cmd::kRecentFile1) {
      recentPlaceholder_ = new QAction(qstr(item.textId), this);
      recentPlaceholder_->setObjectName(QStringLiteral("recent-file"));
      recentPlaceholder_->setStatusTip(qstr(cmd::kRecentFile1));
      recentPlaceholder_->setEnabled(false);
      for (int i = 0; i < cmd::kRecentFileCount; ++i) makeAction(cmd::kRecentFile1 + i, QString());
      continue;
    }
    makeAction(item.command, qstr(item.textId));
  }
  for (const Accelerator& acc : accelerators()) {
    auto* a = new QAction(this);
    a->setObjectName(QStringLiteral("accel:%1:%2").arg(acc.command).arg(QString::fromLatin1(acc.keys)));
    a->setShortcut(QKeySequence(QString::fromLatin1(acc.keys), QKeySequence::PortableText));
    a->setShortcutContext(Qt::WindowShortcut);
    const int id = acc.command;
    connect(a, &QAction::triggered, this, [this, id] { runCommand(id); });
    addAction(a);
    allActions_.emplace_back(id, a);
  }
}

void CMainFrame::buildMenus() {
  for (int m = 0; m < kMenuCount; ++m) {
    QMenu* menu = menuBar()->addMenu(qstr(menuTitleId(static_cast<Menu>(m))));
    menu->setObjectName(QStringLiteral("menu%1").arg(m));
    menu->setSeparatorsCollapsible(true);
    menus_.push_back(menu);
    connect(menu, &QMenu::aboutToShow, this, [this] { updateCommandStates(); });
  }
  for (const MenuItem& item : menuItems()) {
    QMenu* menu = menus_[static_cast<std::size_t>(item.menu)];
    if (item.command == 0) {
      menuEntries_.push_back({menu->addSeparator(), item.inMenu2, false});
    } else if (item.command == cmd::kRecentFile1) {
      menu->addAction(recentPlaceholder_);
      menuEntries_.push_back({recentPlaceholder_, true, true});
      for (int i = 0; i < cmd::kRecentFileCount; ++i) {
        QAction* a = actions_.at(cmd::kRecentFile1 + i);
        menu->addAction(a);
        menuEntries_.push_back({a, true, true});
      }
    } else {
      QAction* a = actions_.at(item.command);
      menu->addAction(a);
      menuEntries_.push_back({a, item.inMenu2, false});
    }
  }
  windowMenu_ = menus_[static_cast<std::size_t>(Menu::kWindow)];
  connect(windowMenu_, &QMenu::aboutToShow, this, &CMainFrame::updateWindowMenu);
}

void CMainFrame::buildToolbar() {
  toolbar_ = addToolBar(qstr(96190));
  toolbar_->setObjectName(QStringLiteral("toolbar"));
  QScreen* screen = QGuiApplication::primaryScreen();
  const bool large = screen && screen->geometry().height() > 600;
  // The pictures are 16 x 15 on every screen; only the buttons around them are
  // sized to 27 x 26 on a large screen and left at the style's size otherwise.
  toolbar_->setIconSize(QSize(16, 15));
  for (const ToolbarButton& button : toolbarButtons()) {
    if (button.command == 0) {
      auto* gap = new QWidget(toolbar_);
      gap->setFixedSize(6, 1);
      toolbar_->addWidget(gap);
      continue;
    }
    // The toolbar keeps its own actions: hiding a menu item leaves its button.
    QAction* a = makeAction(button.command, qstr(promptOf(button.command)));
    a->setIcon(svgPictureIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(button.icon)),
                              toolbar_->iconSize(), screen ? screen->devicePixelRatio() : 1.0));
    a->setToolTip(qstr(promptOf(button.command)));
    toolbar_->addAction(a);
    if (large) toolbar_->widgetForAction(a)->setFixedSize(27, 26);
  }
}

void CMainFrame::buildStatusBar() {
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("message"));
  // A long text is cut at the pane's edge rather than widening the window.
  message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  message_->setMinimumWidth(1);
  statusBar()->addWidget(message_, 1);
  for (int i = 0; i < 3; ++i) {
    auto* pane = new QLabel(this);
    pane->setObjectName(QStringLiteral("indicator%1").arg(i + 1));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(qstr(59137 + i)) + 12);
    statusBar()->addPermanentWidget(pane);
    indicators_[i] = pane;
  }
  setMessage(qstr(kIdleMessage));
  updateIndicators();
}

QMenu* CMainFrame::menu(int index) const {
  return index >= 0 && index < static_cast<int>(menus_.size()) ? menus_[static_cast<std::size_t>(index)] : nullptr;
}

QAction* CMainFrame::action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

// ---- Menus and command states ---------------------------------------------

void CMainFrame::updateMenus() {
  documentMenu_ = !windows_.empty();
  for (const MenuEntry& e : menuEntries_)
    if (!e.recent) e.action->setVisible(documentMenu_ || e.inMenu2);
  updateRecentFileItems();
  for (QMenu* menu : menus_) {
    bool any = false;
    for (QAction* a : menu->actions()) any = any || (!a->isSeparator() && a->isVisible());
    menu->menuAction()->setVisible(any);
  }
}

void CMainFrame::updateRecentFileItems() {
  const auto& paths = recent_.paths();
  recentPlaceholder_->setVisible(paths.empty());
  for (int i = 0; i < cmd::kRecentFileCount; ++i) {
    QAction* a = actions_.at(cmd::kRecentFile1 + i);
    const bool used = i < static_cast<int>(paths.size());
    a->setVisible(used);
    a->setText(used ? recentItemText(i, paths[static_cast<std::size_t>(i)]) : QString());
  }
}

void CMainFrame::updateWindowMenu() {
  for (QAction* a : windowListActions_) {
    windowMenu_->removeAction(a);
    a->deleteLater();
  }
  windowListActions_.clear();
  if (windows_.empty()) return;
  windowListActions_.push_back(windowMenu_->addSeparator());
  DocumentWindow* active = activeWindow();
  int n = 0;
  for (DocumentWindow* w : windows_) {
    QString title = toQString(w->document().title()).replace('&', QStringLiteral("&&"));
    QAction* a = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(++n).arg(title));
    a->setCheckable(true);
    a->setChecked(w == active);
    connect(a, &QAction::triggered, this, [this, w] {
      if (std::find(windows_.begin(), windows_.end(), w) != windows_.end()) mdi_->setActiveSubWindow(w);
    });
    windowListActions_.push_back(a);
  }
}

void CMainFrame::updateCommandStates() {
  for (auto& [id, a] : allActions_) a->setEnabled(isCommandEnabled(id));
  updateEditHistory();
}

void CMainFrame::updateEditHistory() {
  // The Undo and Redo items name their step; the titles mark unsaved changes.
  const CZanView* view = activeView();
  const DayHistory* history = view ? &view->document().history() : nullptr;
  if (QAction* undo = action(cmd::kEditUndo))
    undo->setText(toQString(undoItemText(history ? history->undoKind() : std::nullopt)));
  if (QAction* redo = action(cmd::kEditRedo))
    redo->setText(toQString(redoItemText(history ? history->redoKind() : std::nullopt)));
  for (DocumentWindow* w : windows_) w->setWindowModified(w->document().isModified());
  const CZanDoc* doc = activeDocument();
  setWindowModified(doc && doc->isModified());
}

void CMainFrame::commandStatesChanged() { updateCommandStates(); }

bool CMainFrame::frameHandles(int id) const {
  switch (id) {
    case cmd::kFileNew:
    case cmd::kFileOpen:
    case cmd::kToday:
    case cmd::kPreviousDay:
    case cmd::kNextDay:
    case cmd::kFileClose:
    case cmd::kFileSave:
    case cmd::kFileSaveAs:
    case cmd::kFilePrintSetup:
    case cmd::kAppExit:
    case cmd::kWindowArrange:
    case cmd::kWindowCascade:
    case cmd::kWindowTile:
    case cmd::kHelpIndex:
    case cmd::kHelpUsing:
    case cmd::kContextHelp:
    case cmd::kHelp:
      return true;
    default:
      return isRecentFile(id) || frameDialogFor(id) != 0;
  }
}

bool CMainFrame::frameEnabled(int id) const {
  switch (id) {
    case cmd::kFileClose:
    case cmd::kFileSave:
    case cmd::kFileSaveAs:
      return activeDocument() != nullptr;
    case cmd::kWindowArrange:
    case cmd::kWindowCascade:
    case cmd::kWindowTile:
      return !windows_.empty();
    default:
      break;
  }
  if (isRecentFile(id)) return id - cmd::kRecentFile1 < static_cast<int>(recent_.paths().size());
  if (int dialog = frameDialogFor(id)) return services_.dialogs->has(dialog);
  return true;
}

bool CMainFrame::isCommandEnabled(int id) const {
  if (CZanView* view = activeView(); view && view->handles(id)) return view->isEnabled(id);
  return frameHandles(id) && frameEnabled(id);
}

void CMainFrame::runCommand(int id) {
  if (contextHelp_) {
    leaveContextHelp();
    showHelp(helpAnchorFor(id));
    return;
  }
  AnalysisState& analysis = services_.workbench->analysis();
  const AnalysisSnapshot before = AnalysisSnapshot::of(analysis);
  runGuarded(id);
  // A profile, preference or weight confirmed in the command's dialog: every window
  // shows it at once, not only the active one.
  if (analysis.requirementsChanged() || !(AnalysisSnapshot::of(analysis) == before)) followAnalysisChange();
  updateCommandStates();
}

void CMainFrame::followAnalysisChange() {
  for (DocumentWindow* w : windows_) w->view().followAnalysisChange();
  refreshCaloricEquivalence();
}

void CMainFrame::runGuarded(int id) {
  try {
    if (CZanView* view = activeView(); view && view->handles(id)) {
      if (view->isEnabled(id)) view->run(id);
      return;
    }
    if (frameHandles(id) && frameEnabled(id)) frameRun(id);
  } catch (const std::bad_alloc&) {
    services_.messenger->show(str(96212), MessageIcon::kStop);
  } catch (...) {
    services_.messenger->show(str(96210), MessageIcon::kStop);
  }
}

void CMainFrame::frameRun(int id) {
  CZanDoc* doc = activeDocument();
  switch (id) {
    case cmd::kFileNew:
      newDocument();
      return;
    case cmd::kToday:
      openToday();
      return;
    case cmd::kPreviousDay:
      openNeighbourDay(-1);
      return;
    case cmd::kNextDay:
      openNeighbourDay(1);
      return;
    case cmd::kFileOpen:
      if (auto path = services_.paths->openPath(this)) openDocument(*path);
      return;
    case cmd::kFileClose:
      if (doc) closeDocument(*doc);
      return;
    // A save that fails or is cancelled has told the user; the window stays open.
    case cmd::kFileSave:
      if (doc) (void)saveDocument(*doc);
      return;
    case cmd::kFileSaveAs:
      if (doc) (void)saveDocumentAs(*doc);
      return;
    case cmd::kAppExit:
      close();
      return;
    case cmd::kFilePrintSetup:
      printSetup(this);
      return;
    case cmd::kWindowCascade:
      mdi_->cascadeSubWindows();
      return;
    case cmd::kWindowTile:
      mdi_->tileSubWindows();
      return;
    case cmd::kWindowArrange:
      arrangeIcons();
      return;
    case cmd::kHelpIndex:
      showHelp();
      return;
    case cmd::kHelpUsing:
      showHelp(QStringLiteral("using-help"));
      return;
    case cmd::kHelp:
      showHelp(doc ? QStringLiteral("documents") : QString());
      return;
    case cmd::kContextHelp:
      enterContextHelp();
      return;
    default:
      break;
  }
  if (isRecentFile(id)) {
    openRecent(id - cmd::kRecentFile1);
  } else if (int dialog = frameDialogFor(id)) {
    // The Food Library's "I Eat" eats into the day of the window active now.
    if (CZanView* active = activeView()) services_.workbench->setActiveEditor(&active->editor());
    services_.dialogs->runDialog(dialog);
  }
}

void CMainFrame::arrangeIcons() {
  int x = 0;
  const int bottom = mdi_->viewport()->height();
  for (QMdiSubWindow* w : mdi_->subWindowList()) {
    if (!w->isMinimized()) continue;
    w->move(x, bottom - w->height());
    x += w->width();
  }
}

// ---- Documents --------------------------------------------------------------

std::vector<CZanDoc*> CMainFrame::documents() const {
  std::vector<CZanDoc*> out;
  for (DocumentWindow* w : windows_) out.push_back(&w->document());
  return out;
}

DocumentWindow* CMainFrame::activeWindow() const {
  if (!mdi_) return nullptr;
  auto* current = qobject_cast<DocumentWindow*>(mdi_->currentSubWindow());
  if (current && std::find(windows_.begin(), windows_.end(), current) != windows_.end()) return current;
  return windows_.empty() ? nullptr : windows_.back();
}

CZanDoc* CMainFrame::activeDocument() const {
  DocumentWindow* w = activeWindow();
  return w ? &w->document() : nullptr;
}

CZanView* CMainFrame::activeView() const {
  DocumentWindow* w = activeWindow();
  return w ? &w->view() : nullptr;
}

DocumentWindow* CMainFrame::windowOf(const CZanDoc& document) const {
  for (DocumentWindow* w : windows_)
    if (&w->document() == &document) return w;
  return nullptr;
}

CZanDoc* CMainFrame::addWindow(std::unique_ptr<CZanDoc> document) {
  const bool maximized = windows_.empty() || (activeWindow() && activeWindow()->isMaximized());
  auto* w =
      new DocumentWindow(std::move(document), viewContext_, [this](DocumentWindow& win) { return mayClose(win); });
  mdi_->addSubWindow(w);
  windows_.push_back(w);
  connect(w, &DocumentWindow::closed, this, [this, w] {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), w), windows_.end());
    if (DocumentWindow* next = activeWindow()) mdi_->setActiveSubWindow(next);
    updateMenus();
    updateTitle();
    updateCommandStates();
    emit documentsChanged();
  });
  if (maximized)
    w->showMaximized();
  else
    w->show();
  mdi_->setActiveSubWindow(w);
  updateMenus();
  updateTitle();
  updateCommandStates();
  emit documentsChanged();
  return &w->document();
}

CZanDoc* CMainFrame::newDocument() {
  std::unique_ptr<CZanDoc> doc;
  try {
    doc = std::make_unique<CZanDoc>(services_.workbench->untitledNumbers());
  } catch (const std::bad_alloc&) {
    services_.messenger->show(str(sid::kFailedToCreateDocument), MessageIcon::kWarning);
    return nullptr;
  }
  return addWindow(std::move(doc));
}

CZanDoc* CMainFrame::openDocument(const std::string& path) {
  std::string failure;
  CZanDoc* doc = openDocument(path, failure);
  if (!doc) services_.messenger->show(failure, MessageIcon::kWarning);
  return doc;
}

CZanDoc* CMainFrame::openDocument(const std::string& givenPath, std::string& failure) {
  const std::string path = absolutePath(givenPath);
  for (DocumentWindow* w : windows_) {
    if (!w->document().path().empty() && samePath(w->document().path(), path)) {
      mdi_->setActiveSubWindow(w);
      return &w->document();
    }
  }
  FileStatus status;
  std::unique_ptr<CZanDoc> doc;
  try {
    doc = CZanDoc::openDocument(path, &status);
  } catch (const std::bad_alloc&) {
    failure = str(sid::kFailedToCreateDocument);
    return nullptr;
  }
  if (!doc) {
    failure = documentOpenErrorText(status.error, path);
    return nullptr;
  }
  noteRecentFilesWrite(recent_.add(doc->path()));
  updateRecentFileItems();
  return addWindow(std::move(doc));
}

void CMainFrame::noteRecentFilesWrite(FileStatus status) {
  if (services_.messenger) reportSettingsWrite(status, services_.workbench->settings(), *services_.messenger);
}

CZanDoc* CMainFrame::openToday() { return openDatedDay(today_()); }

CZanDoc* CMainFrame::openDatedDay(CalendarDate date) {
  const std::string path = absolutePath(datedDayFileName(date));
  for (DocumentWindow* w : windows_) {
    if (w->document().path().empty() && w->document().intendedPath() == path) {
      mdi_->setActiveSubWindow(w);
      return &w->document();
    }
  }
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return openDocument(path);
  return addWindow(CZanDoc::newDayFor(path));
}

std::vector<std::string> CMainFrame::takeImportedDays(const std::vector<ImportedDay>& days) {
  std::vector<std::string> took;
  for (const ImportedDay& day : days)
    for (DocumentWindow* w : windows_)
      if (w->view().editor().takeImportedDay(day)) {
        w->retitle();
        took.push_back(w->document().title());
      }
  updateTitle();
  updateCommandStates();
  return took;
}

bool CMainFrame::openNeighbourDay(int direction) {
  DocumentWindow* from = activeWindow();
  const CalendarDate date = from && from->document().date() ? *from->document().date() : today_();
  const std::vector<DatedDay> days = datedDaysIn(QDir::currentPath().toStdString());
  auto neighbour = [&](CalendarDate of) { return direction < 0 ? previousDatedDay(days, of) : nextDatedDay(days, of); };
  // A day that cannot be opened (damaged, unreadable) is named and stepped over.
  CZanDoc* opened = nullptr;
  std::string skipped;
  for (std::optional<DatedDay> day = neighbour(date); day && !opened; day = neighbour(day->date)) {
    const std::string path = absolutePath(day->name);
    std::string failure;
    opened = openDocument(path, failure);
    if (!opened) skipped += (skipped.empty() ? "" : "\n\n") + formatText(str(dsid::kDaySkipped), {path, failure});
  }
  if (!skipped.empty()) services_.messenger->show(skipped, MessageIcon::kWarning);
  if (!opened) {
    setMessage(qstr(direction < 0 ? dsid::kNoEarlierDay : dsid::kNoLaterDay));
    return false;
  }
  // A window with nothing unsaved gives its place to the day it steps to.
  const bool replace = from && !from->document().isModified();
  if (replace && &from->document() != opened) {
    const bool maximized = from->isMaximized();
    from->close();
    if (DocumentWindow* w = windowOf(*opened); w && maximized) w->showMaximized();
  }
  return true;
}

void CMainFrame::openRecent(int index) {
  if (index < 0 || index >= static_cast<int>(recent_.paths().size())) return;
  const std::string path = recent_.paths()[static_cast<std::size_t>(index)];
  if (openDocument(path)) return;
  // A document that is gone is dropped from the list; one that merely could not
  // be read this time stays.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    noteRecentFilesWrite(recent_.remove(index));
    updateRecentFileItems();
  }
}

bool CMainFrame::saveTo(CZanDoc& document, const std::string& path) {
  // Another program wrote the document's file since it was read here: replacing it
  // would lose that, so the user decides. No keeps the file and the window's day.
  if (samePath(path, document.path()) && document.fileChangedOnDisk() &&
      services_.messenger->show(replaceChangedFileQuestion(path), MessageIcon::kQuestion, AnswerSet::kYesNo) !=
          Answer::kYes)
    return false;
  FileStatus status = document.saveAs(path);
  if (!status.ok()) {
    services_.messenger->show(documentSaveErrorText(status.error, path), MessageIcon::kWarning);
    return false;
  }
  noteRecentFilesWrite(recent_.add(document.path()));
  updateRecentFileItems();
  if (DocumentWindow* w = windowOf(document)) w->retitle();
  updateTitle();
  return true;
}

bool CMainFrame::saveDocument(CZanDoc& document) {
  // A new dated day takes its name at the first save, unless a file of that name
  // appeared meanwhile: then the user is asked where to save.
  if (document.path().empty() && !document.intendedPath().empty()) {
    std::error_code ec;
    if (!std::filesystem::exists(document.intendedPath(), ec) && !ec) return saveTo(document, document.intendedPath());
    return saveDocumentAs(document);
  }
  if (document.path().empty() || !writableOrAbsent(document.path())) return saveDocumentAs(document);
  return saveTo(document, document.path());
}

bool CMainFrame::saveDocumentAs(CZanDoc& document) {
  std::string suggested = document.path().empty() ? document.intendedPath() : document.path();
  // A new day is offered today's date as its name while no day of that date is saved.
  if (suggested.empty()) {
    const std::string today = absolutePath(datedDayFileName(today_()));
    std::error_code ec;
    if (!std::filesystem::exists(today, ec) && !ec) suggested = today;
  }
  if (suggested.empty()) {
    std::string name = document.title().empty() ? std::string(str(sid::kUntitled)) : document.title();
    suggested = absolutePath(withDefaultExtension(name));
  }
  auto chosen = services_.paths->savePath(this, suggested);
  if (!chosen || chosen->empty()) return false;
  return saveTo(document, absolutePath(withDefaultExtension(*chosen)));
}

bool CMainFrame::mayClose(DocumentWindow& window) {
  CZanDoc& doc = window.document();
  if (!doc.isModified()) return true;
  mdi_->setActiveSubWindow(&window);
  const std::string name = doc.path().empty() ? doc.title() : doc.path();
  switch (services_.messenger->show(formatText(str(sid::kSaveChangesPrompt), {name}), MessageIcon::kQuestion,
                                    AnswerSet::kYesNoCancel)) {
    case Answer::kYes:
      return saveDocument(doc);
    case Answer::kNo:
      return true;
    default:
      return false;
  }
}

bool CMainFrame::closeDocument(CZanDoc& document) {
  DocumentWindow* w = windowOf(document);
  return w && w->close();
}

bool CMainFrame::closeAllDocuments() {
  const std::vector<DocumentWindow*> all = windows_;
  for (DocumentWindow* w : all)
    if (!mayClose(*w)) return false;
  for (DocumentWindow* w : all) {
    w->skipCloseQuestion();
    w->close();
  }
  return true;
}

// ---- Title, status bar ------------------------------------------------------

QString CMainFrame::frameTitle() const {
  CZanDoc* doc = activeDocument();
  return doc ? qstr(2) + QStringLiteral(" - ") + toQString(dayWindowTitle(doc->title(), doc->date())) +
                   QStringLiteral("[*]")
             : qstr(2);
}

void CMainFrame::updateTitle() {
  const QString title = frameTitle();
  if (windowTitle() == title) return;
  settingTitle_ = true;
  setWindowTitle(title);
  settingTitle_ = false;
}

void CMainFrame::setMessage(const QString& text) {
  message_->setText(text);
  statusBar()->clearMessage();
}

QString CMainFrame::messageText() const {
  QString temporary = statusBar()->currentMessage();
  return temporary.isEmpty() ? message_->text() : temporary;
}

QString CMainFrame::indicatorText(int pane) const {
  return pane >= 1 && pane <= 3 ? indicators_[pane - 1]->text() : QString();
}

void CMainFrame::updateIndicators() {
  for (int i = 0; i < 3; ++i) indicators_[i]->setText(locks_[i] ? qstr(59137 + i) : QString());
}

void CMainFrame::setCaloricEquivalenceText(CaloricEquivalenceText text) { caloricEquivalence_ = std::move(text); }

void CMainFrame::refreshCaloricEquivalence() {
  setMessage(caloricEquivalence_ ? toQString(caloricEquivalence_(dayCalories_)) : QString());
}

void CMainFrame::reportDayCalories(std::int32_t calories) {
  dayCalories_ = calories;
  refreshCaloricEquivalence();
}

void CMainFrame::menuGenerationStarts(unsigned requestedCalories) {
  setMessage(toQString(menuGenerationNotice(requestedCalories)));
  indicators_[1]->setText(QString::number(requestedCalories));
  statusBar()->repaint();
  // The indicator shows its key again once the program is idle after the menu.
  QTimer::singleShot(0, this, [this] { updateIndicators(); });
}

void CMainFrame::showStatusText(std::string_view text) { setMessage(toQString(text)); }

// ---- Help ---------------------------------------------------------------

void CMainFrame::showHelp(const QString& anchor) {
  if (!help_) help_ = new HelpWindow(this);
  help_->showTopic(anchor);
}

void CMainFrame::enterContextHelp() {
  if (contextHelp_) return;
  contextHelp_ = true;
  QApplication::setOverrideCursor(Qt::WhatsThisCursor);
  statusBar()->showMessage(qstr(kContextHelpMessage));
}

void CMainFrame::leaveContextHelp() {
  if (!contextHelp_) return;
  contextHelp_ = false;
  QApplication::restoreOverrideCursor();
  statusBar()->clearMessage();
}

// ---- Events -------------------------------------------------------------------

bool CMainFrame::event(QEvent* e) {
  // While asking for an object to explain, the status bar keeps saying so.
  if (e->type() == QEvent::StatusTip && contextHelp_) return true;
  const bool result = QMainWindow::event(e);
  // The program's picture goes to the window system once the window is drawn: it is
  // handed over at every size the system may ask for, which the first picture need
  // not wait for.
  if (e->type() == QEvent::Paint && !iconSet_) {
    iconSet_ = true;
    QTimer::singleShot(0, this, [this] {
      setWindowIcon(windowPictureIcon(QStringLiteral(":/icons/palatix.svg"), qApp->devicePixelRatio()));
    });
  }
  // A maximized document window puts its own title into the frame's; the frame
  // keeps "Palatix The Menuvia - <document>".
  if (e->type() == QEvent::WindowTitleChange && !settingTitle_ && mdi_) updateTitle();
  return result;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (!key->isAutoRepeat() && watched->isWidgetType()) {
      int lock = key->key() == Qt::Key_CapsLock     ? 0
                 : key->key() == Qt::Key_NumLock    ? 1
                 : key->key() == Qt::Key_ScrollLock ? 2
                                                    : -1;
      if (lock >= 0 && qobject_cast<QWidget*>(watched)->window() == this) {
        locks_[lock] = !locks_[lock];
        updateIndicators();
      }
    }
    if (contextHelp_ && key->key() == Qt::Key_Escape) {
      leaveContextHelp();
      return true;
    }
  } else if (contextHelp_ && e->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
    // Toolbar buttons and menus go on to their command, which then shows its help.
    if (insideOf(watched, toolbar_) || insideOf(watched, menuBar()) || qobject_cast<QMenu*>(watched)) return false;
    leaveContextHelp();
    // A part of a main view opens the manual at that part.
    const QString part = mainViewHelpAnchor(watched, static_cast<QMouseEvent*>(e)->position().toPoint());
    showHelp(insideOf(watched, statusBar()) ? QStringLiteral("status-bar")
             : !part.isEmpty()              ? part
             : insideOf(watched, mdi_)      ? QStringLiteral("documents")
                                            : QString());
    return true;
  }
  return QMainWindow::eventFilter(watched, e);
}

void CMainFrame::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  updateCommandStates();
}

void CMainFrame::closeEvent(QCloseEvent* e) {
  if (!closeAllDocuments()) {
    e->ignore();
    return;
  }
  if (help_) help_->close();
  e->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* e) {
  if (!e->mimeData()->hasUrls()) return;
  for (const QUrl& url : e->mimeData()->urls()) {
    if (url.isLocalFile()) {
      e->acceptProposedAction();
      return;
    }
  }
}

void CMainFrame::dropEvent(QDropEvent* e) {
  const QList<QUrl> urls = e->mimeData()->urls();
  e->acceptProposedAction();
  activateWindow();
  for (const QUrl& url : urls)
    if (url.isLocalFile()) openDocument(url.toLocalFile().toStdString());
}

}  // namespace px
