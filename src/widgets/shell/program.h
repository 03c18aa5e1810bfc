#pragma once
// Program: the desktop program's start-up and the objects that live as long as
// it runs (the Workbench with the settings and the personal food database, the
// dialogs, the main frame).
//
// start() runs the start-up steps in order: enter the working folder, hand a
// named document to an already running program (and end), colour the dialogs,
// make the Workbench (the settings and the personal food database) and seed its
// random generator, refuse screens under 600 pixels high, show the main window
// maximized, show the splash unless a document was named, accept documents from
// later starts, and finally act on the command line (a new document, nothing, or
// the named document).

#include <memory>

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include "widgets/shell/splash_window.h"
#include "widgets/shell/startup_options.h"

namespace px {

class CMainFrame;
class DialogRegistry;
class InstanceServer;
class Messenger;
class PathChooser;
class SettingsStore;
class Workbench;

// What tests put in place of the parts that would need a person at the screen.
struct ProgramHooks {
  Messenger* messenger = nullptr;  // null: message boxes
  PathChooser* paths = nullptr;    // null: the Open and Save As dialogs
  int screenHeight = 0;            // 0: the height of the primary screen
};

class Program {
 public:
  explicit Program(StartupOptions options, ProgramHooks hooks = {});
  ~Program();

  // False when the program is to end at once (see exitCode()).
  bool start();
  int exitCode() const { return exitCode_; }

  CMainFrame* frame() const { return frame_.get(); }
  SplashWindow* splash() const { return splash_; }
  Workbench& workbench() const { return *workbench_; }
  SettingsStore& settings() const;
  DialogRegistry& dialogs() const { return *dialogs_; }
  Messenger& messenger() const { return *messenger_; }
  const QString& workingFolder() const { return workingFolder_; }
  // The document path named on the command line, made absolute against the
  // folder the program was started in; empty when none was named.
  const QString& namedDocument() const { return namedDocument_; }
  InstanceServer* instanceServer() const { return server_; }

  static constexpr int kMinimumScreenHeight = 600;

 private:
  void enterWorkingFolder();
  void seedRandomGenerator();
  void openFromOtherStart(const QString& path);
  void startProbe();

  StartupOptions options_;
  ProgramHooks hooks_;
  QElapsedTimer sinceStart_;
  QString workingFolder_;
  QString namedDocument_;
  int exitCode_ = 0;

  std::unique_ptr<Messenger> ownMessenger_;
  std::unique_ptr<PathChooser> ownPaths_;
  Messenger* messenger_ = nullptr;
  PathChooser* paths_ = nullptr;
  std::unique_ptr<Workbench> workbench_;
  std::unique_ptr<DialogRegistry> dialogs_;
  std::unique_ptr<CMainFrame> frame_;
  QPointer<SplashWindow> splash_;
  InstanceServer* server_ = nullptr;
};

}  // namespace px
