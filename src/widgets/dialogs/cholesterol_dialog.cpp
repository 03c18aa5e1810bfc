/*
 * Builds the window for four blood fat measures, with the person's sex and age group, a risk text
 * and one chart per measure. A single enum value ties each measure's label, value, spin, class
 * text and chart together, so the constructor can lay them out in loops. Events call the model and
 * pass its answer to refresh(); charts are not texts, so each registers a callback that fetches
 * its data again. Initial selections are made before the signals are connected, and the charts get
 * their first data after refreshAll().
 */
#include "widgets/dialogs/cholesterol_dialog.h"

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

using Model = CholesterolProfileModel;

// The value serves as grid row, array index and offset from kLipidLabelFirst, so the enumerators
// must run from 0 without gaps, in the order of the label strings. The measure with value 2 stands
// in row 2 and takes string kLipidLabelFirst + 2.
int index(Lipid m) { return static_cast<int>(m); }

}  // namespace

CCholesterolDlg::CCholesterolDlg(SettingsStore& settings, Messenger& messenger, QWidget* parent)
    : ModelDialog(Model::kDialog, calc_sid::kCholesterolCaption, settings, messenger, parent), model_(settings) {
  setTextSource([this](int control) { return model_.controlText(control); });
  const std::vector<SpinSetup> spins = model_.spinSetups();

  // One row per measure: name, value, unit, spin, class. Values in mmol/L take
  // two decimals.
  const QString widthSample = model_.units() == UnitSystem::kMetric ? QStringLiteral("00.00") : QStringLiteral("000");
  auto* values = new QGridLayout;
  values->setHorizontalSpacing(8);
  values->setVerticalSpacing(10);
  // Kept by measure so that the tab order below can reach the spins; the loop fills every slot
  // that is used there.
  std::array<SpinButton*, kLipidCount> spinButtons{};
  for (Lipid m : kLipids) {
    const int row = index(m);
    QLabel* name = staticText(calc_sid::kLipidLabelFirst + row);
    values->addWidget(name, row, 0);
    values->addWidget(addValueText(Model::valueTextControl(m), widthSample), row, 1);
    values->addWidget(new QLabel(toQString(model_.unitText()), this), row, 2);
    SpinButton* spin = addSpin(spinSetupOf(spins, Model::spinControl(m)));
    spinButtons[static_cast<std::size_t>(row)] = spin;
    values->addWidget(spin, row, 3);
    // The sample text sets the room for the class, so the column need not change when the class
    // does.
    QLabel* klass = addValueText(Model::classTextControl(m), QStringLiteral("BORDERLINE HIGH"));
    klass->setAlignment(Qt::AlignCenter);
    values->addWidget(klass, row, 4);
    // `m` is captured by value: the loop variable is gone when the spin is used.
    connect(spin, &SpinButton::spinUp, this, [this, m] { refresh(model_.spinUp(m)); });
    connect(spin, &SpinButton::spinDown, this, [this, m] { refresh(model_.spinDown(m)); });
  }
  values->setColumnStretch(5, 1);

  // The group makes the two radios exclusive. The stored sex is checked before toggled is
  // connected further down, so this does not count as a user's choice.
  auto* sexes = new QButtonGroup(this);
  QRadioButton* male = numberedRadio(this, sexes, Model::kMaleRadio, calc_sid::kMale);
  QRadioButton* female = numberedRadio(this, sexes, Model::kFemaleRadio, calc_sid::kFemale);
  (model_.female() ? female : male)->setChecked(true);
  ageGroup_ = new QComboBox(this);
  ageGroup_->setObjectName(QString::number(Model::kAgeGroupCombo));
  for (const std::string& item : Model::ageGroupItems()) ageGroup_->addItem(toQString(item));
  // currentIndexChanged is also emitted for changes made in code, so this must stay ahead of the
  // connect() to chooseAgeGroup().
  ageGroup_->setCurrentIndex(model_.ageGroup());
  QLabel* ageLabel = staticText(calc_sid::kAgeGroupLabel);
  ageLabel->setBuddy(ageGroup_);
  auto* person = new QGridLayout;
  person->addWidget(staticText(calc_sid::kSexLabel), 0, 0);
  person->addWidget(male, 0, 1);
  person->addWidget(female, 0, 2);
  person->addWidget(ageLabel, 1, 0);
  person->addWidget(ageGroup_, 1, 1, 1, 2, Qt::AlignLeft);
  person->setColumnStretch(3, 1);

  // The risk is a value field like the others: as wide as its longest text.
  QLabel* riskText = addValueText(Model::kRiskText, QStringLiteral("Very Low (0.5 times average)"));
  riskText->setAlignment(Qt::AlignCenter);
  // With the maximum equal to the minimum the field has a fixed width, and a longer or shorter
  // risk text cannot move the layout.
  riskText->setMaximumWidth(riskText->minimumWidth());

  auto* estimate = new QPushButton(qstr(calc_sid::kEstimateLdl), this);
  estimate->setObjectName(QString::number(Model::kEstimateButton));
  // Keeps Enter from pressing this button and overwriting the LDL value; Enter belongs to Save,
  // the default button.
  estimate->setAutoDefault(false);
  auto* save = new QPushButton(qstr(calc_sid::kSave), this);
  save->setObjectName(QString::number(Model::kSaveButton));
  save->setDefault(true);

  // Beside the values: the person, the risk and the buttons.
  auto* side = new QVBoxLayout;
  side->addLayout(person);
  side->addSpacing(10);
  side->addWidget(staticText(calc_sid::kHeartRiskLabel));
  side->addWidget(riskText, 0, Qt::AlignLeft);
  side->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(estimate);
  buttons->addStretch(1);
  buttons->addWidget(save);
  side->addLayout(buttons);

  // The side keeps the room to the dialog's edge that the values keep to the
  // side, so that its long label and the Save button do not run to the edge.
  side->setContentsMargins(0, 0, values->horizontalSpacing(), 0);
  auto* top = new QHBoxLayout;
  top->addLayout(values);
  top->addSpacing(16);
  top->addLayout(side, 1);

  // The four charts side by side below, each under the name of its measure.
  auto* chartRow = new QGridLayout;
  chartRow->setVerticalSpacing(2);
  for (Lipid m : kLipids) {
    const int k = index(m);
    auto* chart = new ChartControl(this);
    chart->setObjectName(QString::number(Model::chartControl(m)));
    chart->setFixedSize(180, 150);
    // Small charts: smaller texts, so that every bar keeps its whole name.
    chart->set(ChartProperty::kFontUse, 4);
    chart->set(ChartProperty::kFontSize, 70);
    charts_[static_cast<std::size_t>(k)] = chart;
    chartRow->addWidget(staticText(calc_sid::kLipidLabelFirst + k), 0, k, Qt::AlignHCenter);
    chartRow->addWidget(chart, 1, k);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(10);
  layout->addLayout(chartRow);
  // Holds the dialog at its layout's size, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // setTabOrder() links two widgets at a time, so the loop carries the previous one along: the
  // four spins, male, female, age group, estimate, save. Without it the order would follow
  // creation. The spins are listed by index, so a further measure has to be added by hand.
  QWidget* previous = spinButtons[0];
  for (QWidget* next :
       {static_cast<QWidget*>(spinButtons[1]), static_cast<QWidget*>(spinButtons[2]),
        static_cast<QWidget*>(spinButtons[3]), static_cast<QWidget*>(male), static_cast<QWidget*>(female),
        static_cast<QWidget*>(ageGroup_), static_cast<QWidget*>(estimate), static_cast<QWidget*>(save)}) {
    setTabOrder(previous, next);
    previous = next;
  }

  // Switching the sex toggles both radios, one off and one on. Only the one turned on calls the
  // model, so a switch is handled once.
  connect(male, &QRadioButton::toggled, this, [this](bool on) {
    if (on) refresh(model_.chooseMale());
  });
  connect(female, &QRadioButton::toggled, this, [this](bool on) {
    if (on) refresh(model_.chooseFemale());
  });
  connect(ageGroup_, &QComboBox::currentIndexChanged, this,
          [this](int group) { refresh(model_.chooseAgeGroup(group)); });
  connect(estimate, &QPushButton::clicked, this, [this] { refresh(model_.estimateLdl()); });
  // Save is a plain button made here, not by addOkButton(), so it has to be connected to confirm()
  // itself.
  connect(save, &QPushButton::clicked, this, [this] { confirm(); });

  refreshAll();
  // refreshAll() has run before any chart callback is registered, so each chart is given its first
  // data here directly.
  for (Lipid m : kLipids) {
    charts_[static_cast<std::size_t>(index(m))]->adopt(model_.chart(m));
    // An event or a typed number that changes a chart redraws it.
    showOnRefresh(Model::chartControl(m),
                  [this, m] { charts_[static_cast<std::size_t>(index(m))]->adopt(model_.chart(m)); });
  }
  typeNumbersOf(model_);
}

// The model's save() does the storing; finishConfirm() gets its result and deals with the window.
void CCholesterolDlg::confirm() { finishConfirm(model_.save()); }

}  // namespace px
