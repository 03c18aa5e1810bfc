#pragma once
// The main window as the shell's tests open it. MainFrameFixture: over a folder of
// its own (made the current folder, removed after the test) with the settings file
// "palatix.ini" there and no personal foods, the user stood in for by a recording
// messenger and scripted paths; a test class derives from it beside QObject, calls
// openFolder() and openFrame() in its init() (storing settings or registering
// dialogs between the two) and closeAll() in its cleanup(). ProgramFrame: the
// window with every dialog the program registers, over a test's own workbench.

#include <memory>

#include <QDir>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include "domain/files/settings_store.h"
#include "models/workbench.h"
#include "shell_fakes.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/main_frame.h"
#include "widgets/shell/program_parts.h"

namespace px {

// The main window as the program opens it, over the workbench `bench`: every dialog
// the program registers, its messages recorded, no path chooser; shown, with no
// document yet.
struct ProgramFrame {
  explicit ProgramFrame(Workbench& bench) : parts{bench, messenger, dialogs} { frame.show(); }

  RecordingMessenger messenger;
  DialogRegistry dialogs;
  ProgramParts parts;
  // Registered before the window is made, as the program does.
  bool registered = (registerProgramDialogs(parts), true);
  CMainFrame frame{ShellServices{&parts.workbench, &messenger, &dialogs, nullptr}};
};

class MainFrameFixture {
 protected:
  // The folder, the workbench over it and an empty dialog registry; false when the
  // folder could not be made.
  [[nodiscard]] bool openFolder() {
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) return false;
    QDir::setCurrent(dir_->path());
    workbench_ = std::make_unique<Workbench>(file("palatix.ini").toStdString(), "");
    settings_ = &workbench_->settings();
    dialogs_ = std::make_unique<DialogRegistry>();
    return true;
  }

  // The main window over the workbench, shown at `size`, with a messenger that has
  // recorded nothing yet.
  void openFrame(QSize size = QSize(1100, 760)) {
    messenger_ = RecordingMessenger();
    frame_ = std::make_unique<CMainFrame>(ShellServices{workbench_.get(), &messenger_, dialogs_.get(), &paths_});
    frame_->resize(size);
    frame_->show();
  }

  // Closes the window, then the workbench, then removes the folder; the paths start
  // afresh for the next test.
  void closeAll() {
    frame_.reset();
    dialogs_.reset();
    settings_ = nullptr;
    workbench_.reset();
    dir_.reset();
    paths_ = ScriptedPaths();
  }

  QString file(const QString& name) const { return dir_->filePath(name); }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<Workbench> workbench_;
  SettingsStore* settings_ = nullptr;
  RecordingMessenger messenger_;
  ScriptedPaths paths_;
  std::unique_ptr<DialogRegistry> dialogs_;
  std::unique_ptr<CMainFrame> frame_;
};

}  // namespace px
