/*
 * Builds the window of the target heart rate calculator and ties its two spin buttons to the
 * model. A spin calls the model's up or down method and hands the result to refresh(), which
 * updates the controls concerned; a refresh of the gauge also runs showGauge(), which copies the
 * fill and colour from the model to the panel. Texts come from the model through the source set
 * first in the constructor. Nothing is computed here, and confirm() leaves the storing to the
 * model.
 */
#include "widgets/dialogs/heart_rate_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/calc/calc_strings.h"
#include "widgets/controls/panel_3d.h"
#include "widgets/controls/spin_button.h"
#include "widgets/dialogs/calc_dialog_parts.h"

namespace px {

namespace {

using Model = TargetHeartRateModel;

// The static texts, in the order they stand in the window.
enum Label : int {
  // The values run on from the first string id, so a label's place here is its offset: kPerMinute
  // is the first id + 2, kApproval2 the first + 10. A new text must be put in at the same place in
  // both lists.
  kYourAge = calc_sid::kHeartRateFirstLabel,
  kYourTarget,
  kPerMinute,
  kPer10Seconds,
  kTakePulse,
  kYourPulse,
  kYourEhr,
  kFitLine1,
  kFitLine2,
  kApproval1,
  kApproval2,
};
// Stops the build when the two lists differ in length; two labels swapped within the list would go
// unnoticed.
static_assert(kApproval2 == calc_sid::kHeartRateLastLabel);

}  // namespace

CHeartRateDlg::CHeartRateDlg(SettingsStore& settings, Messenger& messenger, QWidget* parent)
    : ModelDialog(Model::kDialog, calc_sid::kHeartRateCaption, settings, messenger, parent), model_(settings) {
  setTextSource([this](int control) { return model_.controlText(control); });
  const std::vector<SpinSetup> spins = model_.spinSetups();

  auto* age = new QHBoxLayout;
  age->addWidget(staticText(kYourAge));
  age->addWidget(addValueText(Model::kAgeText, QStringLiteral("000")));
  SpinButton* ageSpin = addSpin(spinSetupOf(spins, Model::kAgeSpin));
  age->addWidget(ageSpin);
  age->addStretch(1);

  auto* target = new QGridLayout;
  target->addWidget(staticText(kYourTarget), 0, 0, 1, 3);
  target->addWidget(staticText(kPerMinute), 1, 1);
  target->addWidget(addValueText(Model::kPerMinuteText, QStringLiteral("000 - 000")), 1, 2);
  target->addWidget(staticText(kPer10Seconds), 2, 1);
  target->addWidget(addValueText(Model::kPer10SecondsText, QStringLiteral("000 - 000")), 2, 2);
  // The heading spans columns 0 to 2 while the two lines below it start in column 1, so this empty
  // column indents them by 16 pixels. Column 3 takes the spare width and keeps the values next to
  // their labels.
  target->setColumnMinimumWidth(0, 16);
  target->setColumnStretch(3, 1);

  auto* pulse = new QGridLayout;
  pulse->addWidget(staticText(kYourPulse), 0, 0);
  pulse->addWidget(addValueText(Model::kPulseText, QStringLiteral("000")), 0, 1);
  SpinButton* pulseSpin = addSpin(spinSetupOf(spins, Model::kPulseSpin));
  pulse->addWidget(pulseSpin, 0, 2);
  pulse->setColumnMinimumWidth(3, 20);
  pulse->addWidget(staticText(kYourEhr), 0, 4);
  pulse->addWidget(addValueText(Model::kEhrText, QStringLiteral("000")), 0, 5);
  pulse->setColumnStretch(6, 1);

  gauge_ = new Panel3D(this);
  gauge_->setObjectName(QString::number(Model::kGauge));
  gauge_->set(PanelProperty::kBevelWidth, 2);
  gauge_->set(PanelProperty::kBorderWidth, 2);
  gauge_->setMinimumHeight(26);

  auto* ok = addOkButton();
  auto* bottom = new QHBoxLayout;
  auto* approval = new QVBoxLayout;
  approval->setSpacing(0);
  approval->addWidget(staticText(kApproval1));
  approval->addWidget(staticText(kApproval2));
  bottom->addLayout(approval, 1);
  bottom->addWidget(ok, 0, Qt::AlignBottom);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(age);
  layout->addSpacing(6);
  layout->addLayout(target);
  layout->addSpacing(10);
  layout->addWidget(staticText(kTakePulse));
  layout->addLayout(pulse);
  layout->addSpacing(10);
  auto* fit = new QVBoxLayout;
  fit->setSpacing(0);
  fit->addWidget(staticText(kFitLine1));
  fit->addWidget(staticText(kFitLine2));
  layout->addLayout(fit);
  layout->addWidget(gauge_);
  layout->addSpacing(10);
  layout->addLayout(bottom);
  // The window keeps the size its contents ask for, and the user can't resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(ageSpin, pulseSpin);
  setTabOrder(pulseSpin, ok);

  connect(ageSpin, &SpinButton::spinUp, this, [this] { refresh(model_.ageUp()); });
  connect(ageSpin, &SpinButton::spinDown, this, [this] { refresh(model_.ageDown()); });
  connect(pulseSpin, &SpinButton::spinUp, this, [this] { refresh(model_.pulseUp()); });
  connect(pulseSpin, &SpinButton::spinDown, this, [this] { refresh(model_.pulseDown()); });
  refreshAll();
  // The gauge's refresh hook is registered only after refreshAll(), so the first drawing is asked
  // for directly.
  showGauge();
  // An event or a typed number that moves the gauge redraws it.
  showOnRefresh(Model::kGauge, [this] { showGauge(); });
  typeNumbersOf(model_);
}

// Copies only percent and colour; it must run again after each change of the model's gauge, as the
// panel keeps its own copy.
void CHeartRateDlg::showGauge() {
  // The model sets the flood; the panel's edges are the window's own.
  gauge_->set(PanelProperty::kFloodPercent, model_.gauge().floodPercent);
  gauge_->set(PanelProperty::kFloodColor, static_cast<long>(model_.gauge().floodColor));
}

void CHeartRateDlg::confirm() { finishConfirm(model_.confirm()); }

}  // namespace px
