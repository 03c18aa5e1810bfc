/*
 * Keeps one runner per dialog number and starts it on request. addFactory() wraps a factory in
 * such a runner, so runDialog() treats both kinds alike. Adding a number again replaces its
 * earlier runner.
 */
#include "ui/shell/dialog_registry.h"

#include <QApplication>

namespace px {

void DialogRegistry::add(int dialogId, Runner runner) { runners_[dialogId] = std::move(runner); }

void DialogRegistry::addFactory(int dialogId, Factory factory) {
  add(dialogId, [this, dialogId, factory = std::move(factory)](QWidget* parent) {
    std::unique_ptr<QDialog> dialog = factory(parent);
    // False covers a factory that made no dialog as well as a dialog the user did not accept.
    if (!dialog) return false;
    // The lead is looked up at each run, so one set or cleared after registration applies the next
    // time the dialog opens.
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

}  // namespace px
