/*
 * One window for two trackers, weight and blood sugar, which differ in the model they are given
 * and in a few choices made by build(). Each factory constructs the window around its model and
 * then calls build(), which creates the controls, so a window without that call has none of them.
 * The handlers of the buttons and lists call the model, and sync() carries the model's state back
 * into the controls. The model belongs to the window, while the base class works on a reference to
 * it.
 */
#include "widgets/dialogs/single_value_tracker_dialog.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "domain/trackers/tracker_strings.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {
using Model = SingleValueTrackerModel;
}  // namespace

// The returned pointer owns the window even when it has a Qt parent, which would delete it too. It
// must therefore be destroyed before the parent, or released to it.
std::unique_ptr<SingleValueTrackerDialog> SingleValueTrackerDialog::weight(Messenger& messenger, QWidget* parent,
                                                                           UnitSystem units) {
  std::unique_ptr<SingleValueTrackerDialog> d(new SingleValueTrackerDialog(
      std::make_unique<WeightTrackerModel>(messenger), tracker_sid::kWeightCaption, messenger, parent));
  d->build(true, units);
  return d;
}

std::unique_ptr<SingleValueTrackerDialog> SingleValueTrackerDialog::bloodSugar(Messenger& messenger, QWidget* parent,
                                                                               UnitSystem units) {
  std::unique_ptr<SingleValueTrackerDialog> d(new SingleValueTrackerDialog(
      std::make_unique<BloodSugarTrackerModel>(messenger), tracker_sid::kSugarCaption, messenger, parent));
  d->build(false, units);
  return d;
}

// The base class is initialised before model_, so *model and dialogId() are read while the
// argument still holds the model. The later move hands over the pointer and leaves the object in
// place, so the base's reference stays valid.
SingleValueTrackerDialog::SingleValueTrackerDialog(std::unique_ptr<SingleValueTrackerModel> model, int captionId,
                                                   Messenger& messenger, QWidget* parent)
    : TrackerDialog(*model, model->dialogId(), captionId, tracker_sid::kOk, messenger, parent),
      model_(std::move(model)) {}

void SingleValueTrackerDialog::build(bool weight, UnitSystem units) {
  Model& m = *model_;
  // Comes before the controls are made, because the unit label below is worked out from m.units().
  m.setUnits(units);
  QWidget* userGroup = userBox(weight ? tracker_sid::kUserGroup : tracker_sid::kWhenGroup);

  auto* valueGroup = new QGroupBox(qstr(weight ? tracker_sid::kWeightGroup : tracker_sid::kGlucoseGroup), this);
  auto* valueGrid = new QGridLayout(valueGroup);
  QLineEdit* value = addEdit(Model::kValueEdit);
  value->setMaximumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("000.0 mmol/L")) + 12);
  // Capturing m by reference binds to the model that model_ owns, not to a local of build(), so
  // the handlers remain valid after build() returns.
  QPushButton* add = addButton(Model::kAddValueButton, tracker_sid::kAddValue, [&m] { m.addValue(); });
  valueGrid->addWidget(add, 0, 0);
  auto* valueRow = new QHBoxLayout;
  valueRow->addWidget(value);
  // The unit a number typed alone is taken in: a weight history's own, which
  // can be chosen while it holds no reading typed with a unit, or the shown one.
  if (m.hasUnitList()) {
    unitList_ = addList(Model::kUnitList, m.unitItems(), [&m](int item) { m.chooseUnit(item); });
    valueRow->addWidget(unitList_);
  } else {
    // Without a unit list unitList_ stays null, which the tab order below and sync() both test. A
    // descriptor without a reading gives an empty label.
    valueRow->addWidget(new QLabel(
        toQString(m.descriptor().reading ? std::string(unitName(shownUnit(*m.descriptor().reading, m.units())))
                                         : std::string()),
        this));
  }
  valueGrid->addLayout(valueRow, 0, 1);
  valueGrid->addLayout(addTakenAt(), 1, 0, 1, 2);
  valueGrid->addWidget(changeEntryButton(), 2, 0);
  valueGrid->addWidget(deleteEntryButton(), 2, 1);
  valueGrid->addWidget(
      addButton(Model::kDeleteLastButton, tracker_sid::kDeleteLastEntry, [&m] { m.deleteLastEntry(); }), 3, 0);
  valueGrid->addWidget(addButton(Model::kClearAllButton, tracker_sid::kClearAll, [&m] { m.clearAll(); }), 3, 1);
  QTreeWidget* entries = addEntryList();

  auto* right = new QVBoxLayout;
  if (weight) {
    // Holds because weight() is the caller that passes true, and it supplies a WeightTrackerModel.
    // Passing true with another model would make this cast undefined.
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
  // Finds a control by its number, kept as the object name. The controls must exist by now, since
  // findChild gives null for a name it does not find.
  auto find = [this](int number) { return findChild<QWidget*>(QString::number(number)); };
  // The order of this vector is the order given to orderTabs. The unit list and the graph types
  // are added only where they were created.
  std::vector<QWidget*> recording = {find(Model::kAddValueButton), value};
  if (unitList_) recording.push_back(unitList_);
  recording.insert(recording.end(),
                   {static_cast<QWidget*>(takenAtEdit()), find(Model::kNowButton), find(Model::kChangeEntryButton),
                    find(Model::kDeleteEntryButton), find(Model::kDeleteLastButton), find(Model::kClearAllButton)});
  if (weight) recording.push_back(find(WeightTrackerModel::kGraphTypeList));
  recording.push_back(find(Model::kPrintButton));
  recording.push_back(entries);
  orderTabs(recording);
  sync();
}

void SingleValueTrackerDialog::sync() {
  TrackerDialog::sync();
  if (!unitList_) return;
  // Keeps the index set here from reaching chooseUnit as if the user had picked a unit.
  const QSignalBlocker quiet(unitList_);
  unitList_->setCurrentIndex(model_->unitChoice());
  // Needs both the model's permission and a current entry of 0 or more, so with none chosen (-1)
  // the list is greyed.
  unitList_->setEnabled(model_->enabled(Model::kUnitList) && model_->current() >= 0);
}

void SingleValueTrackerDialog::backgroundPressed(QPoint at) {
  run([this, at] {
    const std::optional<PopupMenu> menu = model_->quickAdd();
    if (!menu) return;
    const int k = runMenu(*menu, at);
    // Item 0 is a valid choice, so only a negative result means that nothing was picked.
    if (k >= 0) model_->chooseQuickAdd(k);
  });
}

}  // namespace px
