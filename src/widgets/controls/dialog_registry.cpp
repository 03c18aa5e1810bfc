#include "widgets/controls/dialog_registry.h"

#include <stdexcept>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace px {

namespace {

// Notes the application's quit request (QCoreApplication::quit(), the session
// ending), which reaches the application object as a Quit event. A quit ends the
// modal dialog that is running; without this note a dialog that is opened again
// until confirmed would reopen at once, and the program would never end.
class QuitWatcher : public QObject {
 public:
  using QObject::QObject;
  static QuitWatcher* installed() {
    static QPointer<QuitWatcher> watcher;
    QCoreApplication* app = QCoreApplication::instance();
    if (!watcher && app) {
      watcher = new QuitWatcher(app);
      app->installEventFilter(watcher);
    }
    return watcher;
  }
  bool requested() const { return requested_; }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Quit && target == QCoreApplication::instance()) requested_ = true;
    return false;
  }

 private:
  bool requested_ = false;
};

}  // namespace

DialogRegistry::DialogRegistry() { QuitWatcher::installed(); }

void DialogRegistry::claim(int dialogId) const {
  if (runners_.count(dialogId) || dayRunners_.count(dialogId) || mealRunners_.count(dialogId))
    throw std::logic_error("dialog " + std::to_string(dialogId) + " is registered twice");
}

void DialogRegistry::add(int dialogId, Runner runner) {
  claim(dialogId);
  runners_[dialogId] = std::move(runner);
}

void DialogRegistry::addFactory(int dialogId, Factory factory) {
  add(dialogId, [this, dialogId, factory = std::move(factory)](QWidget* parent) {
    std::unique_ptr<QDialog> dialog = factory(parent);
    if (!dialog) return false;
    if (auto lead = captionLeads_.find(dialogId); lead != captionLeads_.end())
      dialog->setWindowTitle(lead->second + dialog->windowTitle());
    return dialog->exec() == QDialog::Accepted;
  });
}

void DialogRegistry::setCaptionLead(int dialogId, const QString& lead) {
  if (lead.isEmpty())
    captionLeads_.erase(dialogId);
  else
    captionLeads_[dialogId] = lead;
}

bool DialogRegistry::has(int dialogId) const { return runners_.count(dialogId) != 0; }

std::vector<int> DialogRegistry::ids() const {
  std::vector<int> out;
  for (const auto& [id, runner] : runners_) out.push_back(id);
  return out;
}

bool DialogRegistry::runDialog(int dialogId) {
  auto it = runners_.find(dialogId);
  if (it == runners_.end()) return false;
  QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
  Runner runner = it->second;  // a copy: the runner may register dialogs itself
  return runner(parent);
}

void DialogRegistry::addDayDialog(int dialogId, DayRunner runner) {
  claim(dialogId);
  dayRunners_[dialogId] = std::move(runner);
}

bool DialogRegistry::hasDayDialog(int dialogId) const { return dayRunners_.count(dialogId) != 0; }

void DialogRegistry::runDayDialog(int dialogId, QWidget* parent, const CDay& day,
                                  const ExactNutrients& dayTotals) const {
  auto it = dayRunners_.find(dialogId);
  if (it == dayRunners_.end()) return;
  DayRunner runner = it->second;  // a copy, as for runDialog()
  runner(parent, day, dayTotals);
}

void DialogRegistry::addMealDialog(int dialogId, MealRunner runner) {
  claim(dialogId);
  mealRunners_[dialogId] = std::move(runner);
}

bool DialogRegistry::hasMealDialog(int dialogId) const { return mealRunners_.count(dialogId) != 0; }

void DialogRegistry::runMealDialog(int dialogId, QWidget* parent, const CDay& day, int meal) const {
  auto it = mealRunners_.find(dialogId);
  if (it == mealRunners_.end()) return;
  MealRunner runner = it->second;
  runner(parent, day, meal);
}

bool DialogRegistry::programEnding() const {
  if (unattended_ || quitRequested_) return true;
  const QuitWatcher* watcher = QuitWatcher::installed();
  return watcher && watcher->requested();
}

void DialogRegistry::requestQuit() {
  quitRequested_ = true;
  // Once the forcing loops have ended and the event loop runs again.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

}  // namespace px
