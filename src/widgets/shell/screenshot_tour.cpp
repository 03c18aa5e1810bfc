#include "widgets/shell/screenshot_tour.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "models/weight_plan.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/command_table.h"
#include "widgets/shell/help_window.h"
#include "widgets/shell/main_frame.h"
#include "widgets/shell/manual_picture.h"
#include "widgets/view/zan_view.h"
#include "widgets/shell/splash_window.h"

namespace px {

namespace {
// Dialogs pictured with a sample selection: the first rows of a list, each moved on
// with a button (the planner's plan of the folder's first three days).
struct SampleRows {
  int dialog;
  int list;
  int button;
  int rows;
};
constexpr SampleRows kSampleRows[] = {{WeightPlanModel::kDialog, 129, 131, 3}};

void pickSampleRows(int dialog, QWidget& window) {
  for (const SampleRows& s : kSampleRows) {
    if (s.dialog != dialog) continue;
    auto* list = window.findChild<QListWidget*>(QString::number(s.list));
    auto* button = window.findChild<QAbstractButton*>(QString::number(s.button));
    if (!list || !button) continue;
    for (int row = 0; row < std::min(s.rows, list->count()); ++row) {
      list->setCurrentRow(row);
      button->click();
    }
  }
}
}  // namespace

ScreenshotTour::ScreenshotTour(CMainFrame& frame, DialogRegistry& dialogs, SplashWindow* splash, QString folder,
                               QObject* parent)
    : QObject(parent), frame_(frame), dialogs_(dialogs), splash_(splash), folder_(std::move(folder)) {}

void ScreenshotTour::save(QWidget* widget, const QString& name) {
  QApplication::processEvents();
  const QString path = QDir(folder_).filePath(name);
  if (!widget->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void ScreenshotTour::run() {
  QDir().mkpath(folder_);
  if (splash_) {
    save(splash_, QStringLiteral("splash.png"));
    splash_->close();
  }
  if (tiled_) {
    frame_.newDocument();
    QApplication::processEvents();
    frame_.runCommand(cmd::kWindowTile);
  }
  save(&frame_, QStringLiteral("main.png"));
  // The manual's picture: the document window with its parts numbered, an entry
  // chosen so that the fat indicator and the food column show.
  if (CZanView* view = frame_.activeView(); view && !tiled_) {
    if (auto* entries = view->findChild<QListWidget*>(QStringLiteral("4")); entries && entries->count() > 0)
      entries->setCurrentRow(0);
    QApplication::processEvents();
    const QString path = QDir(folder_).filePath(QStringLiteral("main-window-parts.png"));
    if (!labelledMainView(*view).save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    if (auto* entries = view->findChild<QListWidget*>(QStringLiteral("4"))) entries->setCurrentRow(-1);
  }
  if (mainOnly_) {
    QCoreApplication::quit();
    return;
  }

  for (int m = 0; QMenu* menu = frame_.menu(m); ++m) {
    if (!menu->menuAction()->isVisible()) continue;
    menu->popup(frame_.mapToGlobal(QPoint(10, 30)));
    save(menu, QStringLiteral("menu-%1.png").arg(m));
    menu->hide();
  }

  frame_.showHelp();
  if (HelpWindow* help = frame_.helpWindow()) {
    save(help, QStringLiteral("help.png"));
    frame_.showHelp(QStringLiteral("main-window"));
    save(help, QStringLiteral("help-main-window.png"));
    help->close();
  }

  for (int id : dialogs_.ids()) {
    // The dialog runs modally: a timer inside its loop takes the picture and closes it.
    QTimer::singleShot(400, this, [this, id] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        pickSampleRows(id, *modal);
        save(modal, QStringLiteral("dialog-%1.png").arg(id));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
          dialog->reject();
        else
          modal->close();
      }
    });
    dialogs_.runDialog(id);
  }
  // Dialogs a document window opens over its day, when the day allows them: the
  // rows' dialogs that the frame does not open, but those over one meal.
  for (const CommandRow& row : commandRows()) {
    if (row.dialog == 0 || row.make || row.overMeal || !frame_.isCommandEnabled(row.command)) continue;
    QTimer::singleShot(400, this, [this, dialog = row.dialog] {
      QWidget* shown = QApplication::activePopupWidget();  // the caloric analysis pops up
      if (!shown) shown = QApplication::activeModalWidget();
      if (auto* modal = qobject_cast<QDialog*>(shown)) {
        save(modal, QStringLiteral("dialog-%1.png").arg(dialog));
        modal->reject();
      }
    });
    frame_.runCommand(row.command);
  }
  QCoreApplication::quit();
}

}  // namespace px
