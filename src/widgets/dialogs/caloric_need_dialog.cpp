#include "widgets/dialogs/caloric_need_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/controls/spin_button.h"
#include "domain/analysis/analysis_strings.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

using Model = CaloricNeedModel;

// A spin's setup from its model, or one that sets nothing.
SpinSetup setupFor(const std::vector<SpinSetup>& setups, int control) {
  for (const auto& s : setups)
    if (s.control == control) return s;
  // The fallback still carries the control number that was asked for, so the spin is not left
  // without one. It is returned by value, so the caller's vector may be a temporary.
  SpinSetup plain;
  plain.control = control;
  return plain;
}

// The results stand in two columns: elements 1..14 and 15..27.
constexpr int kResultsPerColumn = 14;

}  // namespace

CCaloricNeedDlg::CCaloricNeedDlg(SettingsStore& settings, Messenger& messenger, AnalysisState& state, QWidget* parent)
    : ModelDialog(Model::kDialog, analysis_sid::kCaloricNeedCaption, settings, messenger, parent),
      model_(settings, state) {
  setTextSource([this](int control) { return model_.controlText(control); });

  auto* top = new QHBoxLayout;
  top->addLayout(buildProfile(model_.spinSetups()));
  top->addSpacing(16);
  top->addLayout(buildResults(), 1);

  auto* ok = addOkButton();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(ok, 0, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  refreshAll();
  typeNumbersOf(model_);
}

QLayout* CCaloricNeedDlg::buildProfile(const std::vector<SpinSetup>& spins) {
  auto* grid = new QGridLayout;
  int row = 0;
  // One profile line: label, value text, unit, spin; a spin's events go to the model.
  // A long label stands on a line of its own above its value.
  auto addLine = [&](int labelId, int text, int unitId, int spinControl, RefreshedControls (Model::*up)(),
                     RefreshedControls (Model::*down)(), bool labelAbove = false) {
    auto* label = staticText(labelId);
    if (labelAbove)
      grid->addWidget(label, row++, 0, 1, 5);
    else
      grid->addWidget(label, row, 0);
    grid->addWidget(addValueText(text), row, 1);
    if (unitId) grid->addWidget(staticText(unitId), row, 2);
    SpinButton* spin = addSpin(setupFor(spins, spinControl));
    grid->addWidget(spin, row, 3);
    connect(spin, &SpinButton::spinUp, this, [this, up] { refresh((model_.*up)()); });
    connect(spin, &SpinButton::spinDown, this, [this, down] { refresh((model_.*down)()); });
    ++row;
    return spin;
  };
  addLine(analysis_sid::kAgeLabel, Model::kAgeText, analysis_sid::kYears, Model::kAgeSpin, &Model::ageUp,
          &Model::ageDown);
  // The weight in the user's units stands by its spin and is typed there (it takes
  // the other unit too, "70 kg" or "154 lb"); the other unit stands under it and
  // follows it: plain text, not a field.
  const bool kilogramsFirst = model_.weightFieldText() == Model::kKilogramsText;
  const int fieldUnit = kilogramsFirst ? analysis_sid::kKilograms : analysis_sid::kPounds;
  const int otherText = kilogramsFirst ? Model::kPoundsText : Model::kKilogramsText;
  const int otherUnit = kilogramsFirst ? analysis_sid::kPounds : analysis_sid::kKilograms;
  addLine(analysis_sid::kIdealWeightLabel, model_.weightFieldText(), fieldUnit, Model::kWeightSpin, &Model::weightUp,
          &Model::weightDown);
  QLabel* other = addValueText(otherText);
  other->setFrameStyle(QFrame::NoFrame);
  grid->addWidget(other, row, 1);
  grid->addWidget(staticText(otherUnit), row, 2);
  ++row;
  grid->setRowMinimumHeight(row++, 6);
  addLine(analysis_sid::kActivityLabel, Model::kActivityText, 0, Model::kActivitySpin, &Model::activityUp,
          &Model::activityDown, true);
  grid->setRowMinimumHeight(row++, 6);

  grid->addWidget(staticText(analysis_sid::kConditionLabel), row++, 0, 1, 5);
  condition_ = new QComboBox(this);
  condition_->setObjectName(QString::number(Model::kConditionCombo));
  for (const std::string& item : Model::conditionItems()) condition_->addItem(toQString(item));
  condition_->setCurrentIndex(model_.conditionIndex());
  grid->addWidget(condition_, row++, 0, 1, 5);
  connect(condition_, &QComboBox::currentIndexChanged, this,
          [this](int index) { refresh(model_.selectCondition(index)); });

  grid->setColumnStretch(4, 1);  // spare width goes beyond the spins
  grid->setRowStretch(row, 1);
  return grid;
}

QLayout* CCaloricNeedDlg::buildResults() {
  auto* box = new QVBoxLayout;
  box->addWidget(staticText(analysis_sid::kRequirementsHeading));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  int k = 0;
  for (const Model::ResultRow& result : Model::resultRows()) {
    // Each half uses a label, a value and a unit column, with column 3 as the gap between them.
    // Result 13 lands in row 13 of the left half, and result 14 in row 0 from column 4 on.
    const int column = (k / kResultsPerColumn) * 4;
    const int row = k % kResultsPerColumn;
    grid->addWidget(staticText(result.label), row, column);
    grid->addWidget(addValueText(result.control, QStringLiteral("00000")), row, column + 1);
    grid->addWidget(new QLabel(toQString(nutrientUnit(result.element)), this), row, column + 2);
    ++k;
  }
  grid->setColumnMinimumWidth(3, 18);  // the gap between the two columns
  box->addLayout(grid);
  box->addStretch(1);
  return box;
}

void CCaloricNeedDlg::confirm() { finishConfirm(model_.confirm()); }

}  // namespace px
