/*
 * Shows the body mass index model as a window: two spins, a sex choice and a cause list feed the
 * model, and texts and a chart show its results. The constructor builds the controls with the
 * model's present state, then connects them, then fills in all the values. From then on each input
 * calls a model method and hands the result to refresh(). No calculation is done here.
 */
#include "widgets/dialogs/bmi_dialog.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "domain/calc/calc_strings.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/spin_button.h"
#include "widgets/dialogs/calc_dialog_parts.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {
using Model = BodyMassIndexModel;
}  // namespace

CBmiDlg::CBmiDlg(SettingsStore& settings, Messenger& messenger, QWidget* parent)
    : ModelDialog(Model::kDialog, calc_sid::kBmiCaption, settings, messenger, parent), model_(settings) {
  // Texts are asked of the model by control number, so the dialog keeps no copies of the values.
  setTextSource([this](int control) { return model_.controlText(control); });
  const std::vector<SpinSetup> spins = model_.spinSetups();

  // Weight and height, each with its spin and its metric value.
  auto* values = new QGridLayout;
  values->setHorizontalSpacing(8);
  QLabel* weightLabel = staticText(calc_sid::kYourWeightLabel);
  SpinButton* weightSpin = addSpin(spinSetupOf(spins, Model::kWeightSpin));
  // The spin is the label's buddy and takes the focus when the label's mnemonic is used.
  weightLabel->setBuddy(weightSpin);
  values->addWidget(weightLabel, 0, 0);
  // The weight in the user's units is typed by its spin, the other unit beside it.
  const bool kilogramsFirst = model_.weightFieldText() == Model::kKilogramText;
  // Entry 0 of both arrays is the unit the spin stands beside, entry 1 the other, so the two must
  // be ordered alike. With kilograms first they hold kg, lbs and kKilogramText, kWeightText. The
  // order is chosen once, as the window is built.
  const int units[2] = {kilogramsFirst ? calc_sid::kKgUnit : calc_sid::kLbsUnit,
                        kilogramsFirst ? calc_sid::kLbsUnit : calc_sid::kKgUnit};
  const int texts[2] = {model_.weightFieldText(), kilogramsFirst ? Model::kWeightText : Model::kKilogramText};
  values->addWidget(addValueText(texts[0], QStringLiteral("000")), 0, 1);
  values->addWidget(staticText(units[0]), 0, 2);
  values->addWidget(weightSpin, 0, 3);
  values->addWidget(staticText(calc_sid::kBmiOr), 0, 4);
  values->addWidget(addValueText(texts[1], QStringLiteral("000")), 0, 5);
  values->addWidget(staticText(units[1]), 0, 6);

  QLabel* heightLabel = staticText(calc_sid::kYourHeightShort);
  SpinButton* heightSpin = addSpin(spinSetupOf(spins, Model::kHeightSpin));
  heightLabel->setBuddy(heightSpin);
  values->addWidget(heightLabel, 1, 0);
  const bool centimetresFirst = model_.heightFieldText() == Model::kCentimetreText;
  const QString feetSample = QStringLiteral("0'00\""), centimetreSample = QStringLiteral("000 cm");
  // A height carries its unit within its text, so it spans the two columns that the weight uses
  // for number and unit.
  values->addWidget(addValueText(model_.heightFieldText(), centimetresFirst ? centimetreSample : feetSample), 1, 1, 1,
                    2);
  values->addWidget(heightSpin, 1, 3);
  values->addWidget(staticText(calc_sid::kBmiOr), 1, 4);
  values->addWidget(addValueText(centimetresFirst ? Model::kHeightText : Model::kCentimetreText,
                                 centimetresFirst ? feetSample : centimetreSample),
                    1, 5, 1, 2);
  // The empty column 7 takes the spare width and keeps the others close together.
  values->setColumnStretch(7, 1);

  auto* sexes = new QButtonGroup(this);
  auto* sexRow = new QHBoxLayout;
  sexRow->addWidget(staticText(calc_sid::kSexLabel));
  QRadioButton* male = numberedRadio(this, sexes, Model::kMaleRadio, calc_sid::kMale);
  QRadioButton* female = numberedRadio(this, sexes, Model::kFemaleRadio, calc_sid::kFemale);
  sexRow->addWidget(male);
  sexRow->addWidget(female);
  sexRow->addStretch(1);
  (model_.male() ? male : female)->setChecked(true);

  auto* index = new QHBoxLayout;
  index->addWidget(staticText(calc_sid::kYourBmiLabel));
  index->addWidget(addValueText(Model::kIndexText, QStringLiteral("000.0")));
  index->addWidget(staticText(calc_sid::kBmiOr));
  index->addWidget(addValueText(Model::kPercentText, QStringLiteral("000")));
  index->addWidget(staticText(calc_sid::kBmiPercentLabel));
  index->addStretch(1);

  cause_ = new QComboBox(this);
  cause_->setObjectName(QString::number(Model::kCauseCombo));
  // The position in the list is what chooseCause() receives, so the items must stay in the model's
  // order.
  for (const std::string& item : Model::causeItems()) cause_->addItem(toQString(item));
  // Set before the signal is connected, so showing the present cause does not count as a choice.
  cause_->setCurrentIndex(model_.cause());
  auto* ratio = new QHBoxLayout;
  ratio->addWidget(cause_);
  ratio->addWidget(staticText(calc_sid::kBmiIsLabel));
  ratio->addWidget(addValueText(Model::kRatioText, QStringLiteral("000")));
  ratio->addWidget(staticText(calc_sid::kBmiPercentSign));
  ratio->addStretch(1);

  auto* left = new QVBoxLayout;
  left->addLayout(values);
  left->addLayout(sexRow);
  left->addSpacing(8);
  left->addLayout(index);
  left->addSpacing(8);
  left->addWidget(staticText(calc_sid::kBmiEstimateLabel));
  left->addWidget(staticText(calc_sid::kBmiComparedLabel));
  left->addLayout(ratio);
  left->addStretch(1);

  chart_ = new ChartControl(this);
  chart_->setObjectName(QString::number(Model::kChart));
  chart_->setFixedSize(320, 250);
  auto* print = new QPushButton(qstr(calc_sid::kBmiPrint), this);
  print->setObjectName(QString::number(Model::kPrintButton));
  // Keeps Print from becoming the default button when it has the focus, so Enter does not print.
  print->setAutoDefault(false);
  auto* ok = addOkButton();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(print);
  buttons->addWidget(ok);
  auto* right = new QVBoxLayout;
  right->addWidget(chart_);
  right->addStretch(1);
  right->addLayout(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addSpacing(12);
  layout->addLayout(right);
  // The window follows its layout's size hint and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Each call places its second widget right after its first, so the pairs have to run in sequence
  // from weight to OK.
  setTabOrder(weightSpin, heightSpin);
  setTabOrder(heightSpin, male);
  setTabOrder(male, female);
  setTabOrder(female, cause_);
  setTabOrder(cause_, print);
  setTabOrder(print, ok);

  // A spin only reports a direction; the model works out the new number.
  connect(weightSpin, &SpinButton::spinUp, this, [this] { refresh(model_.weightUp()); });
  connect(weightSpin, &SpinButton::spinDown, this, [this] { refresh(model_.weightDown()); });
  connect(heightSpin, &SpinButton::spinUp, this, [this] { refresh(model_.heightUp()); });
  connect(heightSpin, &SpinButton::spinDown, this, [this] { refresh(model_.heightDown()); });
  // A change of sex toggles both buttons, one on and one off. Testing for on makes it reach the
  // model once. The starting choice was made before this connection and does not reach it.
  connect(male, &QRadioButton::toggled, this, [this](bool on) {
    if (on) refresh(model_.chooseMale());
  });
  connect(female, &QRadioButton::toggled, this, [this](bool on) {
    if (on) refresh(model_.chooseFemale());
  });
  connect(cause_, &QComboBox::currentIndexChanged, this, [this](int i) { refresh(model_.chooseCause(i)); });
  connect(print, &QPushButton::clicked, this, [this] {
    model_.print();
    // Nothing from print() goes to refresh(), so the chart is taken from the model again here.
    chart_->adopt(model_.chart());
  });
  refreshAll();
  // The first drawing is done by hand, since the chart is tied to refreshes only after
  // refreshAll() has run.
  chart_->adopt(model_.chart());
  // An event or a typed number that changes the chart redraws it.
  showOnRefresh(Model::kChart, [this] { chart_->adopt(model_.chart()); });
  typeNumbersOf(model_);
}

void CBmiDlg::confirm() { finishConfirm(model_.confirm()); }

}  // namespace px
