/*
 * Lays out the blood pressure tracker and ties its buttons to the model, while the shared tracker
 * controls come from TrackerDialog. The constructor creates the controls, arranges them in groups,
 * sets the tab order and then calls sync() for the first display. After that sync() is the one
 * place here where the class panel is brought up to date from the model.
 */
#include "widgets/dialogs/blood_pressure_tracker_dialog.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTreeWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/trackers/tracker_strings.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/panel_3d.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {
using Model = BloodPressureTrackerModel;
}  // namespace

// The base class is constructed before model_, so its constructor may bind the reference it is
// given but must not use the model yet.
BloodPressureTrackerDialog::BloodPressureTrackerDialog(Messenger& messenger, QWidget* parent)
    : TrackerDialog(model_, Model::kDialog, tracker_sid::kPressureCaption, tracker_sid::kSaveAndExit, messenger,
                    parent),
      model_(messenger) {
  // The button lambdas capture this reference, which stands for the member itself, so they stay
  // valid after the constructor returns.
  Model& m = model_;
  QWidget* userGroup = userBox(tracker_sid::kUserGroup);

  auto* readingGroup = new QGroupBox(qstr(tracker_sid::kPressureGroup), this);
  auto* grid = new QGridLayout(readingGroup);
  // Wide enough for seven digits in the current font, plus 12 pixels.
  const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12;
  QLineEdit* systolic = addEdit(Model::kSystolicEdit);
  QLineEdit* diastolic = addEdit(Model::kDiastolicEdit);
  systolic->setMaximumWidth(boxWidth);
  diastolic->setMaximumWidth(boxWidth);
  QLabel* sysLabel = label(tracker_sid::kSystolicLabel);
  QLabel* diaLabel = label(tracker_sid::kDiastolicLabel);
  // With a buddy set, a mnemonic in the label moves the focus to its box.
  sysLabel->setBuddy(systolic);
  diaLabel->setBuddy(diastolic);
  grid->addWidget(sysLabel, 0, 0);
  grid->addWidget(systolic, 0, 1);
  grid->addWidget(diaLabel, 1, 0);
  grid->addWidget(diastolic, 1, 1);
  grid->addWidget(addButton(Model::kAddReadingButton, tracker_sid::kAddValue, [&m] { m.addReading(); }), 0, 2);
  grid->addWidget(addButton(Model::kDeleteLastButton, tracker_sid::kDeleteLastEntry, [&m] { m.deleteLastEntry(); }), 1,
                  2);
  grid->addWidget(addButton(Model::kClearAllButton, tracker_sid::kClearAll, [&m] { m.clearAll(); }), 2, 2);
  grid->addLayout(addTakenAt(), 3, 0, 1, 3);
  auto* entryButtons = new QHBoxLayout;
  entryButtons->addWidget(changeEntryButton());
  entryButtons->addWidget(deleteEntryButton());
  grid->addLayout(entryButtons, 4, 0, 1, 3);
  QTreeWidget* entries = addEntryList();

  panel_ = addPanel(Model::kClassPanel);
  // Sized for a long class name, so that a change of class does not have to change the column's
  // width.
  panel_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Stage 4 hypertension")) + 24);
  // From "Stage 3 hypertension" up, a line under the class that the reading calls
  // for a doctor's attention.
  QLabel* doctor = addValueText(Model::kDoctorText, QString());
  doctor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  doctor->setWordWrap(true);
  // Held to the panel's minimum width, so the message wraps beneath the panel instead of widening
  // the column; the panel's width must therefore be set first.
  doctor->setMaximumWidth(panel_->minimumWidth());
  doctor->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
  auto* right = new QVBoxLayout;
  right->addWidget(panel_);
  right->addWidget(doctor);
  right->addWidget(addButton(Model::kPrintButton, tracker_sid::kPrintGraph, [&m] { m.printGraph(); }));
  right->addWidget(countText());
  right->addStretch(1);

  layOutRows(nullptr, userGroup, readingGroup, right, nullptr);
  // Finds a control by its number used as object name, and gives null if no child has it, so the
  // controls must exist before this is called.
  auto find = [this](int number) { return findChild<QWidget*>(QString::number(number)); };
  orderTabs({systolic, diastolic, find(Model::kAddReadingButton), find(Model::kDeleteLastButton),
             find(Model::kClearAllButton), static_cast<QWidget*>(takenAtEdit()), find(Model::kNowButton),
             find(Model::kChangeEntryButton), find(Model::kDeleteEntryButton), find(Model::kPrintButton),
             static_cast<QWidget*>(entries)});
  // Comes last because sync() dereferences panel_, which is null until addPanel() has run.
  sync();
}

void BloodPressureTrackerDialog::sync() {
  TrackerDialog::sync();
  showPanel(*panel_, model_.classPanel());
}

}  // namespace px
