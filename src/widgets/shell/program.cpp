/*
 * Brings the program up step by step and decides whether it keeps running. start() first settles
 * who shows messages and picks paths, then deals with the runs that end early: bad options, the
 * two PDF runs and a document handed to a running program. After that it builds the workbench, the
 * dialogs and the frame in that order, since the later ones are handed the earlier ones. Timers
 * and the instance server then call back into the frame from the event loop. The accessors that
 * return references may be used only after start() has made their objects.
 */
#include "widgets/shell/program.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QScreen>
#include <QTimer>

#include "widgets/controls/output_plugin.h"
#include "domain/day/diary_import_write.h"
#include "domain/foods/food.h"
#include "domain/base/messenger.h"
#include "widgets/shell/print_pdf_run.h"
#include "domain/base/random.h"
#include "domain/files/settings_store.h"
#include "widgets/shell/dialog_colors.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/instance_link.h"
#include "widgets/shell/main_frame.h"
#include "widgets/shell/message_box_messenger.h"
#include "widgets/shell/path_chooser.h"
#include "widgets/shell/program_parts.h"
#include "widgets/controls/qt_strings.h"
#include "widgets/shell/screenshot_tour.h"
#include "widgets/controls/focus_mark_style.h"
#include "widgets/shell/splash_window.h"
#include "widgets/shell/working_folder.h"
#include "models/workbench.h"

namespace px {

namespace {

constexpr int kScreenTooSmall = 20212;
constexpr int kWorkingFolderUnusable = 96213;
constexpr const char* kPersonalFoodFile = "userfood.txt";

// Reports the first painting of a widget once, then ends the program.
class FirstPaintProbe : public QObject {
 public:
  using QObject::QObject;

 protected:
  // done_ is set before the timer is queued, so later paint events add nothing. The filter runs
  // before the widget gets its event; the zero timer therefore puts off the report until this
  // painting has been delivered. The event itself is passed on.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, qApp, [] {
        std::printf("painted\n");
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

}  // namespace

Program::Program(StartupOptions options, ProgramHooks hooks) : options_(std::move(options)), hooks_(hooks) {
  sinceStart_.start();
}

// The frame goes before the workbench, whose address it was given. The splash may have deleted
// itself already; its QPointer is then null.
Program::~Program() {
  setOutputPluginFailureHandler(nullptr);  // it shows through this program's messenger
  if (splash_) delete splash_.data();
  frame_.reset();
  workbench_.reset();
}

SettingsStore& Program::settings() const { return workbench_->settings(); }

void Program::enterWorkingFolder() {
  const QString wanted = options_.workdir.isEmpty() ? defaultWorkingFolder() : options_.workdir;
  // Taken before the attempt: on failure it becomes the recorded folder and is named in the
  // warning beside the wanted one.
  const QString before = QDir::currentPath();
  if (px::enterWorkingFolder(wanted)) {
    workingFolder_ = QDir::currentPath();
    return;
  }
  workingFolder_ = before;
  messenger_->show(formatText(str(kWorkingFolderUnusable), {wanted.toStdString(), before.toStdString()}),
                   MessageIcon::kWarning);
}

void Program::seedRandomGenerator() { workbench_->random().seed(startupRandomSeed()); }

bool Program::start() {
  // The picture mode runs unattended: its messages go to standard error.
  if (!hooks_.messenger) {
    if (options_.screenshotDir.isEmpty())
      ownMessenger_ = std::make_unique<MessageBoxMessenger>();
    else
      ownMessenger_ = std::make_unique<StandardErrorMessenger>();
  }
  messenger_ = hooks_.messenger ? hooks_.messenger : ownMessenger_.get();
  if (!hooks_.paths) ownPaths_ = std::make_unique<FileDialogPathChooser>();
  paths_ = hooks_.paths ? hooks_.paths : ownPaths_.get();

  if (const QString error = startupOptionsError(options_); !error.isEmpty()) {
    std::fprintf(stderr, "palatix: %s\n", error.toLocal8Bit().constData());
    exitCode_ = 2;
    return false;
  }
  if (!options_.printPdf.isNull()) {
    exitCode_ = runPrintPdf(options_);
    return false;
  }
  // A report name that is empty but not null still comes here, and runHealthReportPdf refuses it
  // with an error text.
  if (!options_.report.isNull()) {
    exitCode_ = runHealthReportPdf(options_);
    return false;
  }
  // A broken installation without the charts and printing library is told in a box;
  // the program goes on with what it can do.
  setOutputPluginFailureHandler([messenger = messenger_](const QString& message) {
    messenger->show(message.toStdString(), MessageIcon::kWarning);
  });

  // A named document and the pictures' folder are taken relative to the folder the
  // program was started in.
  if (!options_.screenshotDir.isEmpty())
    options_.screenshotDir = QDir::current().absoluteFilePath(options_.screenshotDir);
  const CommandLineAction action = commandLineAction(options_.commandLine);
  // Must come before enterWorkingFolder() changes the current folder: "day.vx4" given in /home/a
  // becomes /home/a/day.vx4 and keeps that meaning.
  if (action == CommandLineAction::kOpenPath) namedDocument_ = QDir::current().absoluteFilePath(options_.commandLine);
  const QString instanceName = options_.instanceName.isEmpty() ? defaultInstanceName() : options_.instanceName;
  // Tried only for a single instance with a named document. Success ends this start with code 0
  // before a workbench or window is made.
  if (options_.singleInstance && action == CommandLineAction::kOpenPath &&
      handToRunningProgram(instanceName, namedDocument_)) {
    exitCode_ = 0;
    return false;
  }
  enterWorkingFolder();

  DialogColors::install();
  FocusMarkStyle::install();
  const std::string settingsPath = defaultSettingsPath();
  if (options_.screenshotDir.isEmpty()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(settingsPath).parent_path(), ec);
    workbench_ = std::make_unique<Workbench>(settingsPath, kPersonalFoodFile);
  } else {
    // The pictures show the user's settings but leave them as they were: what the
    // tour changes (the recent files) stays in memory.
    workbench_ = std::make_unique<Workbench>(SettingsStore::inMemoryCopyOf(settingsPath), kPersonalFoodFile);
  }
  seedRandomGenerator();
  dialogs_ = std::make_unique<DialogRegistry>();
  dialogs_->setUnattended(!options_.screenshotDir.isEmpty());
  ProgramParts parts{*workbench_, *messenger_, *dialogs_};
  // The frame does not exist yet when the dialogs are registered, so this callback and the next
  // look at frame_ at each call and do nothing while it is null.
  parts.openDatedDay = [this](CalendarDate date) {
    if (frame_) frame_->openDatedDay(date);
  };
  parts.takeImportedDays = [this](const std::vector<ImportedDay>& days) {
    return frame_ ? frame_->takeImportedDays(days) : std::vector<std::string>{};
  };
  registerProgramDialogs(parts);

  // A height from the hooks wins over the screen. With neither, it stays 0 and the start is
  // refused; 600 passes and 599 does not.
  int height = hooks_.screenHeight;
  if (height == 0 && QGuiApplication::primaryScreen()) height = QGuiApplication::primaryScreen()->geometry().height();
  if (height < kMinimumScreenHeight) {
    messenger_->show(str(kScreenTooSmall), MessageIcon::kStop);
    exitCode_ = 1;
    return false;
  }
  frame_ = std::make_unique<CMainFrame>(ShellServices{workbench_.get(), messenger_, dialogs_.get(), paths_});
  connectFrameTexts(parts, *frame_);

  if (options_.screenshotDir.isEmpty()) {
    frame_->showMaximized();
  } else {
    frame_->resize(options_.screenshotSize);  // the pictures' size, whatever the screen
    frame_->show();
  }

  if (action != CommandLineAction::kOpenPath && !frame_->isMinimized()) {
    splash_ = new SplashWindow(sinceStart_, frame_.get());
    splash_->show();
    // Centres the splash on the frame: with the frame's centre at (960, 540) and a splash of 400
    // by 300, whose own centre is (199, 149), the top left corner lands at (761, 391).
    splash_->move(frame_->geometry().center() - splash_->rect().center());
  }

  if (options_.singleInstance) {
    server_ = new InstanceServer(frame_.get());
    // The frame is the context object, so the connection ends with it.
    QObject::connect(server_, &InstanceServer::pathReceived, frame_.get(),
                     [this](const QString& path) { openFromOtherStart(path); });
    server_->listen(instanceName);
  }

  switch (action) {
    case CommandLineAction::kNewDocument:
      frame_->newDocument();
      break;
    case CommandLineAction::kOpenPath:
      frame_->openDocument(namedDocument_.toStdString());
      break;
    case CommandLineAction::kNothing:
      break;
  }
  // Comes after the switch, so that the probe can watch the view of a document just opened or
  // created.
  if (options_.startupProbe) startProbe();

  if (!options_.screenshotDir.isEmpty()) {
    auto* tour = new ScreenshotTour(*frame_, *dialogs_, splash_, options_.screenshotDir, frame_.get());
    tour->setTiled(options_.screenshotTiled);
    tour->setMainOnly(options_.screenshotMainOnly);
    QTimer::singleShot(300, tour, &ScreenshotTour::run);
  }
  return true;
}

// Tries again every 250 ms while a dialog is open. The path is copied into the timer, and a retry
// still waiting is dropped when the frame, its context object, is destroyed.
void Program::openFromOtherStart(const QString& path) {
  // Not in the middle of a modal dialog: the document waits until it is closed.
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(250, frame_.get(), [this, path] { openFromOtherStart(path); });
    return;
  }
  if (frame_->isMinimized()) frame_->showMaximized();
  frame_->raise();
  frame_->activateWindow();
  frame_->openDocument(path.toStdString());
}

void Program::startProbe() {
  // The first painting of the document view ends the run (of the frame when
  // there is no document).
  auto* probe = new FirstPaintProbe(frame_.get());
  if (CZanView* view = frame_->activeView())
    view->installEventFilter(probe);
  else
    frame_->installEventFilter(probe);
}

}  // namespace px
