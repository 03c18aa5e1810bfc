#pragma once
// CMainFrame: the main window. It holds the document windows, builds the menus,
// accelerators, toolbar and status bar from the command tables, routes every
// command (to the active document's view first, then to itself) and carries out
// the document life cycle: new, open, save, save as, close and exit, with the
// "Save Changes to ...?" question, the open and save errors and the four recent
// documents.
//
// Menus: while no document is open only the items of the short menu are shown
// (File, Tools and Help with their first-state items); with a document, all.
// A command is enabled when the view claims it and enables it, or when the frame
// carries it out and can: the Tools commands and the mouse button option only
// once their dialog is registered, printing not at all yet.
//
// The status bar holds the message pane and the "CAP", "NUM" and "SCRL"
// indicators; the message pane shows the prompt of the highlighted command, and
// otherwise the last text set (at first "For Help, press F1").

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "domain/base/calendar_date.h"
#include "widgets/controls/frame_link.h"
#include "widgets/shell/help_window.h"
#include "widgets/shell/recent_file_list.h"
#include "widgets/view/zan_view.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace px {

class CZanDoc;
class DialogRegistry;
class DocumentWindow;
struct ImportedDay;
class Messenger;
class PathChooser;
class SettingsStore;
class Workbench;

// What the main frame works with; everything outlives the frame.
struct ShellServices {
  Workbench* workbench = nullptr;
  Messenger* messenger = nullptr;
  DialogRegistry* dialogs = nullptr;
  PathChooser* paths = nullptr;
};

class CMainFrame : public QMainWindow, public FrameLink {
  Q_OBJECT

 public:
  explicit CMainFrame(const ShellServices& services, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // ---- Documents -----------------------------------------------------------
  // A new document "PX<n>" in a new window; null (after the message) when it
  // cannot be created.
  CZanDoc* newDocument();
  // Opens the document at `path` in a new window, or activates the window that
  // already shows it. On failure shows the error and leaves nothing behind.
  CZanDoc* openDocument(const std::string& path);
  // openDocument, but a failure is not shown: its message goes to `failure`.
  CZanDoc* openDocument(const std::string& path, std::string& failure);
  // Save: to the document's path; without one, or when that file cannot be
  // written, as Save As. False when not saved (cancelled or failed, error shown).
  [[nodiscard]] bool saveDocument(CZanDoc& document);
  [[nodiscard]] bool saveDocumentAs(CZanDoc& document);
  // Closes the document's window after the save question; false when it stays.
  bool closeDocument(CZanDoc& document);
  // Asks about every modified document, then closes all; false when cancelled.
  bool closeAllDocuments();
  std::vector<CZanDoc*> documents() const;
  CZanDoc* activeDocument() const;
  CZanView* activeView() const;
  const RecentFileList& recentFiles() const { return recent_; }
  // Today (Ctrl+T): the window of today's dated day, or the saved day of that
  // name in the working folder, or a new day meant for that name.
  CZanDoc* openToday();
  // The same for the dated day of `date`.
  CZanDoc* openDatedDay(CalendarDate date);
  // Previous Day, Next Day: the nearest dated day of the working folder before
  // (after) the active document's date, or today's when it has none. It takes
  // the place of the active window when that one has no unsaved changes. False
  // (and a note in the status bar) when there is no such day.
  bool openNeighbourDay(int direction);
  // An import wrote these day files: each window of one of them shows the entries
  // imported at once, as one step of its history (MealEditor::takeImportedDay).
  // The titles of the windows that took them.
  std::vector<std::string> takeImportedDays(const std::vector<ImportedDay>& days);
  // Where today's date comes from (the calendar; tests set their own).
  void setTodaySource(std::function<CalendarDate()> today) { today_ = std::move(today); }

  // ---- Commands ------------------------------------------------------------
  void runCommand(int id);
  bool isCommandEnabled(int id) const;
  // The menu or toolbar action of command `id` (objectName = the number).
  QAction* action(int id) const;
  void updateCommandStates();
  // True while the full menu (a document is open) is shown.
  bool showsDocumentMenu() const { return documentMenu_; }
  QMenu* menu(int index) const;

  // ---- Status bar ----------------------------------------------------------
  // The text the message pane shows now.
  QString messageText() const;
  // The indicator panes 1..3 ("CAP", "NUM", "SCRL"); empty while the key is off.
  QString indicatorText(int pane) const;
  std::int32_t dayCalories() const { return dayCalories_; }
  // Where the caloric equivalence text comes from: a function of the day's
  // Calories. Until one is set the text is empty.
  using CaloricEquivalenceText = std::function<std::string(std::int32_t dayCalories)>;
  void setCaloricEquivalenceText(CaloricEquivalenceText text);
  void refreshCaloricEquivalence();
  // The requirements, ranges or weight changed: every document window redraws with
  // them, and the caloric equivalence is told again.
  void followAnalysisChange();

  // FrameLink
  void reportDayCalories(std::int32_t calories) override;
  void menuGenerationStarts(unsigned requestedCalories) override;
  void commandStatesChanged() override;
  void showStatusText(std::string_view text) override;

  // ---- Help ----------------------------------------------------------------
  void showHelp(const QString& anchor = QString());
  HelpWindow* helpWindow() const { return help_; }
  bool inContextHelpMode() const { return contextHelp_; }

 signals:
  // A document window was opened or closed.
  void documentsChanged();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildActions();
  void buildMenus();
  void buildToolbar();
  void buildStatusBar();
  QAction* makeAction(int id, const QString& text);

  bool frameHandles(int id) const;
  bool frameEnabled(int id) const;
  void frameRun(int id);
  void runGuarded(int id);

  void updateMenus();
  void updateRecentFileItems();
  void updateWindowMenu();
  void updateTitle();
  void updateEditHistory();
  QString frameTitle() const;
  void updateIndicators();
  void arrangeIcons();
  void setMessage(const QString& text);
  void enterContextHelp();
  void leaveContextHelp();

  DocumentWindow* windowOf(const CZanDoc& document) const;
  DocumentWindow* activeWindow() const;
  CZanDoc* addWindow(std::unique_ptr<CZanDoc> document);
  bool mayClose(DocumentWindow& window);
  [[nodiscard]] bool saveTo(CZanDoc& document, const std::string& path);
  void openRecent(int index);
  // A write of the recent file list failed: the user is told, as for any settings write.
  void noteRecentFilesWrite(FileStatus status);

  ShellServices services_;
  ViewContext viewContext_;
  RecentFileList recent_;
  QMdiArea* mdi_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  struct MenuEntry {
    QAction* action;
    bool inMenu2;
    bool recent;  // shown by the recent-file list, in both menus
  };
  std::map<int, QAction*> actions_;                   // the first action of each command
  std::vector<std::pair<int, QAction*>> allActions_;  // menu, toolbar and accelerator actions
  std::vector<MenuEntry> menuEntries_;
  std::vector<QMenu*> menus_;
  std::vector<DocumentWindow*> windows_;
  QAction* recentPlaceholder_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  std::vector<QAction*> windowListActions_;
  bool documentMenu_ = false;

  QLabel* message_ = nullptr;
  QLabel* indicators_[3] = {nullptr, nullptr, nullptr};
  bool locks_[3] = {false, false, false};
  QString messageTextNow_;
  std::int32_t dayCalories_ = 0;
  CaloricEquivalenceText caloricEquivalence_;

  std::function<CalendarDate()> today_ = &CalendarDate::today;
  bool settingTitle_ = false;
  bool iconSet_ = false;
  QPointer<HelpWindow> help_;
  bool contextHelp_ = false;
};

}  // namespace px
