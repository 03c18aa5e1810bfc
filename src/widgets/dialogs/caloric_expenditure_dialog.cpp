/*
 * Builds the window in which a user picks an activity, a weight and a duration and reads the
 * calories spent. The constructor does the whole setup: it creates the widgets under the model's
 * control numbers, arranges them, shows the first values and only then connects the signals. After
 * that each spin or list event calls one model method and passes the result to refresh(), so the
 * window computes nothing itself. Storing a favourite goes through checkWrite() instead, and OK
 * ends in confirm().
 */
#include "widgets/dialogs/caloric_expenditure_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/controls/spin_button.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

using Model = CaloricExpenditureModel;

// Returns a reference into `setups`, so the vector must outlive the result; the constructor keeps
// it in the local `spins` and does not pass a temporary.
const SpinSetup& setupOf(const std::vector<SpinSetup>& setups, int control) {
  for (const auto& s : setups)
    if (s.control == control) return s;
  // Static, because a reference to it is returned when no entry has the number.
  static const SpinSetup none;
  return none;
}

}  // namespace

CCaloricExpDlg::CCaloricExpDlg(SettingsStore& settings, Messenger& messenger,
                               std::function<void()> raiseRequirementsChanged, QWidget* parent)
    : ModelDialog(Model::kDialog, expenditure_sid::kCalExpTitle, settings, messenger, parent),
      model_(settings),
      raiseRequirementsChanged_(std::move(raiseRequirementsChanged)) {
  // Set ahead of every staticText(), addValueText() and refreshAll() call below, so the texts have
  // their source from the start.
  setTextSource([this](int control) { return model_.controlText(control); });

  // The activities, one row per table row, in table order.
  auto* activityLabel = staticText(dialog_sid::kActivityLabel);
  activities_ = new QListWidget(this);
  activities_->setObjectName(QString::number(Model::kActivityList));
  for (int i = 0; i < kActivityCount; ++i) activities_->addItem(toQString(activityName(i)));
  // The size hints are measured from the items, so these two lines must follow the loop that adds
  // them. The list is kept at least 14 rows high.
  activities_->setMinimumWidth(activities_->sizeHintForColumn(0) + 30);
  activities_->setMinimumHeight(activities_->sizeHintForRow(0) * 14);
  activityLabel->setBuddy(activities_);
  auto* favorite = new QPushButton(qstr(expenditure_sid::kSetFavoriteActivity), this);
  favorite->setObjectName(QString::number(Model::kFavoriteButton));
  // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
  // this one and store a favourite.
  favorite->setAutoDefault(false);

  const std::vector<SpinSetup> spins = model_.spinSetups();
  auto* values = new QGridLayout;
  auto* weightLabel = staticText(dialog_sid::kWeightLabel);
  auto* weightSpin = addSpin(setupOf(spins, Model::kWeightSpin));
  weightLabel->setBuddy(weightSpin);
  values->addWidget(weightLabel, 0, 0);
  // The weight in the user's units is typed by its spin (it takes the other unit
  // too, "70 kg" or "154 lb"); the other unit follows it: plain text, not a field.
  const bool kilogramsFirst = model_.weightFieldText() == Model::kKilogramsText;
  // Columns 1 and 2 hold the typed unit, columns 4 and 5 the other. With weightFieldText() equal
  // to kKilogramsText the row reads kilograms, spin, pounds; otherwise pounds, spin, kilograms.
  values->addWidget(addValueText(model_.weightFieldText()), 0, 1);
  values->addWidget(staticText(kilogramsFirst ? dialog_sid::kKilograms : dialog_sid::kPounds), 0, 2);
  values->addWidget(weightSpin, 0, 3);
  QLabel* other = addValueText(kilogramsFirst ? Model::kPoundsText : Model::kKilogramsText);
  other->setFrameStyle(QFrame::NoFrame);
  values->addWidget(other, 0, 4);
  values->addWidget(staticText(kilogramsFirst ? dialog_sid::kPounds : dialog_sid::kKilograms), 0, 5);

  auto* durationLabel = staticText(dialog_sid::kDurationLabel);
  auto* durationSpin = addSpin(setupOf(spins, Model::kDurationSpin));
  durationLabel->setBuddy(durationSpin);
  values->addWidget(durationLabel, 1, 0);
  values->addWidget(addValueText(Model::kDurationText), 1, 1);
  values->addWidget(staticText(dialog_sid::kMinutes), 1, 2);
  values->addWidget(durationSpin, 1, 3);
  // Column 6 holds no widget: it takes the spare width, so columns 0 to 5 stay close together.
  values->setColumnStretch(6, 1);

  auto* calories = new QHBoxLayout;
  calories->addWidget(staticText(expenditure_sid::kCaloriesExpended));
  calories->addWidget(addValueText(Model::kCaloriesText, QStringLiteral("00000")));
  calories->addStretch(1);

  auto* repeats = new QVBoxLayout;
  repeats->setSpacing(2);
  repeats->addWidget(staticText(expenditure_sid::kRepeatLine1));
  repeats->addWidget(staticText(expenditure_sid::kRepeatLine2));
  auto* lastLine = new QHBoxLayout;
  // This text is read once, here. The label gets no control number, so later refreshes do not
  // reach it.
  lastLine->addWidget(new QLabel(toQString(model_.lossLineText()), this));
  QLabel* times = addValueText(Model::kRepeatsText, QStringLiteral("0000 times."));
  times->setFrameStyle(QFrame::NoFrame);
  times->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lastLine->addWidget(times);
  lastLine->addStretch(1);
  repeats->addLayout(lastLine);

  auto* ok = addOkButton();
  auto* right = new QVBoxLayout;
  right->addLayout(values);
  right->addSpacing(14);
  right->addLayout(calories);
  right->addSpacing(14);
  right->addLayout(repeats);
  right->addStretch(1);
  right->addWidget(ok, 0, Qt::AlignRight);

  auto* left = new QVBoxLayout;
  left->addWidget(activityLabel);
  left->addWidget(activities_, 1);
  left->addWidget(favorite);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addSpacing(12);
  layout->addLayout(right, 1);

  // Tab order: list, favourite, weight, duration, OK (the order of creation above
  // puts the spins first, so it is set here).
  setTabOrder(activities_, favorite);
  setTabOrder(favorite, weightSpin);
  setTabOrder(weightSpin, durationSpin);
  setTabOrder(durationSpin, ok);

  // The stored activity is selected before currentRowChanged is connected, so opening the window
  // does not call selectActivity().
  activities_->setCurrentRow(model_.activity());
  refreshAll();

  connect(weightSpin, &SpinButton::spinUp, this, [this] { refresh(model_.weightUp()); });
  connect(weightSpin, &SpinButton::spinDown, this, [this] { refresh(model_.weightDown()); });
  connect(durationSpin, &SpinButton::spinUp, this, [this] { refresh(model_.durationUp()); });
  connect(durationSpin, &SpinButton::spinDown, this, [this] { refresh(model_.durationDown()); });
  connect(activities_, &QListWidget::currentRowChanged, this, [this](int row) { refresh(model_.selectActivity(row)); });
  // A double click has already selected its row through currentRowChanged; this adds the model's
  // double-click action, whose result is a write to check, not a set of texts to refresh.
  connect(activities_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { checkWrite(model_.doubleClickActivity(activities_->row(item))); });
  connect(favorite, &QPushButton::clicked, this, [this] { checkWrite(model_.setFavoriteActivity()); });
  typeNumbersOf(model_);
}

// The callback goes to the model along with the confirmation. It may be empty, as it is by
// default.
void CCaloricExpDlg::confirm() { finishConfirm(model_.confirm(raiseRequirementsChanged_)); }

}  // namespace px
