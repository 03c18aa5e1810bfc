/*
 * Builds the window that shows a desirable weight range for a height, sex and age group. The spin
 * and the radios call the model's methods, and refresh() then updates the texts those calls report
 * as changed. The radios are set from the model before their handlers are connected, so opening
 * the window does not count as a choice. Only confirm() asks the model to store the inputs.
 */
#include "widgets/dialogs/desirable_weight_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "domain/calc/calc_strings.h"
#include "widgets/controls/spin_button.h"
#include "widgets/dialogs/calc_dialog_parts.h"

namespace px {

namespace {
using Model = DesirableWeightModel;
}  // namespace

CNormalWeightDlg::CNormalWeightDlg(SettingsStore& settings, Messenger& messenger, QWidget* parent)
    : ModelDialog(Model::kDialog, calc_sid::kNormalWeightCaption, settings, messenger, parent), model_(settings) {
  setTextSource([this](int control) { return model_.controlText(control); });

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(10);

  grid->addWidget(staticText(calc_sid::kYourHeightLabel), 0, 0);
  auto* height = new QHBoxLayout;
  // The sample text stands for the widest height, so the field has room for both the feet and the
  // centimetres.
  height->addWidget(addValueText(Model::kHeightText, QStringLiteral("0'00\"   or   000 cm.")));
  SpinButton* spin = addSpin(model_.heightSpinSetup());
  height->addWidget(spin);
  height->addStretch(1);
  grid->addLayout(height, 0, 1);

  // Sex and age need a group each. Radios with the same parent otherwise exclude one another, and
  // choosing an age would clear the sex.
  auto* sexes = new QButtonGroup(this);
  grid->addWidget(staticText(calc_sid::kSexLabel), 1, 0);
  auto* sexRow = new QHBoxLayout;
  QRadioButton* male = numberedRadio(this, sexes, Model::kMaleRadio, calc_sid::kMale);
  QRadioButton* female = numberedRadio(this, sexes, Model::kFemaleRadio, calc_sid::kFemale);
  sexRow->addWidget(male);
  sexRow->addWidget(female);
  sexRow->addStretch(1);
  grid->addLayout(sexRow, 1, 1);

  auto* ages = new QButtonGroup(this);
  grid->addWidget(staticText(calc_sid::kAgeLabel), 2, 0);
  auto* ageRow = new QHBoxLayout;
  QRadioButton* young = numberedRadio(this, ages, Model::kYoungRadio, calc_sid::kAgeYoung);
  QRadioButton* older = numberedRadio(this, ages, Model::kOlderRadio, calc_sid::kAgeOlder);
  ageRow->addWidget(young);
  ageRow->addWidget(older);
  ageRow->addStretch(1);
  grid->addLayout(ageRow, 2, 1);

  grid->addWidget(staticText(calc_sid::kNormalWeightLabel), 3, 0);
  QLabel* range = addValueText(Model::kRangeText, QStringLiteral("000 - 000 lbs.    or    000 - 000 kg."));
  grid->addWidget(range, 3, 1);

  (model_.female() ? female : male)->setChecked(true);
  (model_.young() ? young : older)->setChecked(true);

  auto* ok = addOkButton();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // Locks the window to the size its contents ask for.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The radios are chained one by one between the spin and OK, following the lines of the window
  // from top to bottom.
  setTabOrder(spin, male);
  setTabOrder(male, female);
  setTabOrder(female, young);
  setTabOrder(young, older);
  setTabOrder(older, ok);

  connect(spin, &SpinButton::spinUp, this, [this] { refresh(model_.heightUp()); });
  connect(spin, &SpinButton::spinDown, this, [this] { refresh(model_.heightDown()); });
  // A press counts even on the button already checked ("Sex" then takes its value);
  // the arrow keys check a button without a press.
  auto onRadio = [this](QRadioButton* radio, RefreshedControls (Model::*choose)()) {
    // A click on an unchecked radio sends toggled(true) first and then clicked(), so the model
    // gets the same choice twice in a row. The choose methods must therefore bear being repeated.
    connect(radio, &QRadioButton::clicked, this, [this, choose] { refresh((model_.*choose)()); });
    connect(radio, &QRadioButton::toggled, this, [this, choose](bool on) {
      // The radio that loses its check also sends toggled(), with false; passing that on would
      // choose the value just left.
      if (on) refresh((model_.*choose)());
    });
  };
  onRadio(male, &Model::chooseMale);
  onRadio(female, &Model::chooseFemale);
  onRadio(young, &Model::chooseYoung);
  onRadio(older, &Model::chooseOlder);
  // Shows the texts for the stored inputs, as no handler has run yet to bring them up.
  refreshAll();
  typeNumbersOf(model_);
}

void CNormalWeightDlg::confirm() { finishConfirm(model_.confirm()); }

}  // namespace px
