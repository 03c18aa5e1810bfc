/*
 * Builds one tracker window for two kinds of single value, weight and blood sugar, which differ in
 * model, caption and a few controls. A static factory picks the model, constructs the dialog and
 * then calls build, which creates the controls and so must run before the dialog is used. The
 * buttons call the model directly, and a press on the background offers the model's quick-add
 * menu.
 */
#include "widgets/dialogs/single_value_tracker_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/trackers/tracker_strings.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {
using Model = SingleValueTrackerModel;
}  // namespace

std::unique_ptr<SingleValueTrackerDialog> SingleValueTrackerDialog::weight(Messenger& messenger, QWidget* parent) {
  std::unique_ptr<SingleValueTrackerDialog> d(new SingleValueTrackerDialog(
      std::make_unique<WeightTrackerModel>(messenger), tracker_sid::kWeightCaption, messenger, parent));
  d->build(true);
  return d;
}

std::unique_ptr<SingleValueTrackerDialog> SingleValueTrackerDialog::bloodSugar(Messenger& messenger,
                                                                               QWidget* parent) {
  std::unique_ptr<SingleValueTrackerDialog> d(new SingleValueTrackerDialog(
      std::make_unique<BloodSugarTrackerModel>(messenger), tracker_sid::kSugarCaption, messenger, parent));
  d->build(false);
  return d;
}

// The base is initialized before model_, so *model and dialogId() are read while the parameter
// still holds the model. The move then hands over ownership only; the model object keeps its
// address.
SingleValueTrackerDialog::SingleValueTrackerDialog(std::unique_ptr<SingleValueTrackerModel> model, int captionId,
                                                   Messenger& messenger, QWidget* parent)
    : TrackerDialog(*model, model->dialogId(), captionId, tracker_sid::kOk, messenger, parent),
      model_(std::move(model)) {}

void SingleValueTrackerDialog::build(bool weight) {
  // The button lambdas keep this reference. It names the object owned by model_, not a local, so
  // it stays valid after build returns.
  Model& m = *model_;
  QWidget* userGroup = userBox(weight ? tracker_sid::kUserGroup : tracker_sid::kWhenGroup);

  auto* valueGroup = new QGroupBox(qstr(weight ? tracker_sid::kWeightGroup : tracker_sid::kGlucoseGroup), this);
  auto* valueGrid = new QGridLayout(valueGroup);
  QLineEdit* value = addEdit(Model::kValueEdit);
  value->setMaximumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
  valueGrid->addWidget(addButton(Model::kAddValueButton, tracker_sid::kAddValue, [&m] { m.addValue(); }), 0, 0);
  valueGrid->addWidget(value, 0, 1);
  if (weight) valueGrid->addWidget(label(tracker_sid::kWeightUnit), 0, 2);
  valueGrid->addWidget(
      addButton(Model::kDeleteLastButton, tracker_sid::kDeleteLastEntry, [&m] { m.deleteLastEntry(); }), 1, 0, 1, 3);
  valueGrid->addWidget(addButton(Model::kClearAllButton, tracker_sid::kClearAll, [&m] { m.clearAll(); }), 2, 0, 1,
                       3);

  auto* right = new QVBoxLayout;
  if (weight) {
    // The cast holds because weight() calls build(true) with a WeightTrackerModel in model_; any
    // other caller passing true would have to do the same.
    auto& w = static_cast<WeightTrackerModel&>(m);
    QComboBox* types = addList(WeightTrackerModel::kGraphTypeList, WeightTrackerModel::graphTypeItems(),
                               [&w](int item) { w.chooseGraphType(item); });
    types->setCurrentIndex(w.graphTypeChoice());
    right->addWidget(types);
  }
  right->addWidget(addButton(Model::kPrintButton, tracker_sid::kPrintGraph, [&m] { m.printGraph(); }));
  right->addWidget(countText());
  right->addStretch(1);

  layOutRows(nullptr, userGroup, valueGroup, right, label(tracker_sid::kQuickAddHint));
  // Looks a widget up by its object name, the control number as text. The vector below lists the
  // controls in the order handed to orderTabs, with the graph type list, present for weight alone,
  // just before Print.
  auto find = [this](int number) { return findChild<QWidget*>(QString::number(number)); };
  std::vector<QWidget*> recording = {find(Model::kAddValueButton), value, find(Model::kDeleteLastButton),
                                     find(Model::kClearAllButton)};
  if (weight) recording.push_back(find(WeightTrackerModel::kGraphTypeList));
  recording.push_back(find(Model::kPrintButton));
  orderTabs(recording);
  sync();
}

void SingleValueTrackerDialog::backgroundPressed(QPoint at) {
  run([this, at] {
    // With no menu there is nothing to offer. A negative k means that no entry was chosen, while 0
    // is a valid choice, hence the test for k >= 0.
    const std::optional<PopupMenu> menu = model_->quickAdd();
    if (!menu) return;
    const int k = runMenu(*menu, at);
    if (k >= 0) model_->chooseQuickAdd(k);
  });
}

}  // namespace px
