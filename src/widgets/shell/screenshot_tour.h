#pragma once
// ScreenshotTour: the program's hidden picture mode (--screenshot DIR). It writes
// PNG pictures of the splash, the main window with its document, each menu, the
// help window and every registered dialog (dialog-<number>.png) into DIR, then
// ends the program. Dialogs registered later appear in the tour by themselves.

#include <QObject>
#include <QPointer>
#include <QString>

#include "widgets/shell/splash_window.h"

class QWidget;

namespace px {

class CMainFrame;
class DialogRegistry;

class ScreenshotTour : public QObject {
  Q_OBJECT

 public:
  ScreenshotTour(CMainFrame& frame, DialogRegistry& dialogs, SplashWindow* splash, QString folder,
                 QObject* parent = nullptr);
  void run();
  // A second document window beside the first, the two tiled, before the pictures.
  void setTiled(bool tiled) { tiled_ = tiled; }
  // Only the main window's picture.
  void setMainOnly(bool mainOnly) { mainOnly_ = mainOnly; }

 private:
  void save(QWidget* widget, const QString& name);

  CMainFrame& frame_;
  DialogRegistry& dialogs_;
  QPointer<SplashWindow> splash_;
  QString folder_;
  bool tiled_ = false;
  bool mainOnly_ = false;
};

}  // namespace px
