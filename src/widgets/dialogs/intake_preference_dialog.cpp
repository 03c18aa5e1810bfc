/*
 * Lays out a two-part grid of nutrient rows, each with a "from" box, a "to" box and an RDA button,
 * and keeps the boxes in step with the model. Typed text goes straight to the model; the other
 * way, showBoxes() writes the model's text into the boxes it is given, after an RDA press or at
 * the start. boxes_ maps control numbers to edit fields and serves both showBoxes() and confirm().
 */
#include "widgets/dialogs/intake_preference_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/analysis/analysis_strings.h"
#include "widgets/controls/select_on_focus.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

using Model = IntakePreferenceModel;

// Columns of one nutrient's row within its half of the grid.
enum RowColumn { kLabel, kFrom, kTo, kToBox, kUnit, kRda, kColumnsPerHalf };

}  // namespace

CIntakePrefDlg::CIntakePrefDlg(SettingsStore& settings, Messenger& messenger, DialogLauncher& launcher,
                               AnalysisState& state, QWidget* parent)
    : ModelDialog(Model::kDialog, analysis_sid::kIntakePreferenceCaption, settings, messenger, parent),
      model_(settings, messenger, launcher, state) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  for (int i = Model::kFirstNutrient; i <= Model::kLastNutrient; ++i) {
    const bool left = i <= Model::kLeftColumnLast;
    // Both halves count their rows from 0. The left one uses columns 0 to 5, column 6 is the gap,
    // and the right one starts at 7, so its "from" boxes stand in column 7 + 1 = 8.
    addRow(grid, left ? i - Model::kFirstNutrient : i - Model::kLeftColumnLast - 1, left ? 0 : kColumnsPerHalf + 1, i);
  }
  grid->setColumnMinimumWidth(kColumnsPerHalf, 20);  // the gap between the halves

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(staticText(analysis_sid::kIntakePreferenceHeading));
  layout->addLayout(grid);
  layout->addWidget(addOkButton(), 0, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // boxes_ is filled by addRow(), so this first display of the model's texts must follow the loop.
  RefreshedControls all;
  for (const auto& [control, edit] : boxes_) all.push_back(control);
  showBoxes(all);
}

void CIntakePrefDlg::addRow(QGridLayout* grid, int row, int column, int nutrient) {
  grid->addWidget(new QLabel(toQString(Model::rowLabel(nutrient)), this), row, column + kLabel);
  for (int control : {Model::fromBox(nutrient), Model::toBox(nutrient)}) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(control));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    selectWholeOnWindowFocus(edit);
    // textEdited fires for typing but not for setText(), so what showBoxes() writes is not sent
    // back to the model.
    connect(edit, &QLineEdit::textEdited, this,
            [this, control](const QString& text) { model_.setBoxText(control, toStdString(text)); });
    boxes_[control] = edit;
    grid->addWidget(edit, row, column + (control == Model::fromBox(nutrient) ? kFrom : kToBox));
  }
  grid->addWidget(staticText(analysis_sid::kTo), row, column + kTo);
  grid->addWidget(new QLabel(toQString(Model::unitText(nutrient)), this), row, column + kUnit);
  auto* rda = new QPushButton(qstr(analysis_sid::kRda), this);
  rda->setObjectName(QString::number(Model::rdaButton(nutrient)));
  // Keeps Enter in a box from pressing an RDA button, which could overwrite entries.
  rda->setAutoDefault(false);
  rda->setFixedWidth(rda->fontMetrics().horizontalAdvance(rda->text()) + 24);
  // pressRda() returns the boxes to show again, so the others are left untouched.
  connect(rda, &QPushButton::clicked, this, [this, nutrient] { showBoxes(model_.pressRda(nutrient)); });
  grid->addWidget(rda, row, column + kRda);
}

// Uses find() and not operator[], which would add a null entry for an unknown number.
QLineEdit* CIntakePrefDlg::box(int control) const {
  auto it = boxes_.find(control);
  return it == boxes_.end() ? nullptr : it->second;
}

void CIntakePrefDlg::showBoxes(const RefreshedControls& boxes) {
  for (int control : boxes)
    if (QLineEdit* edit = box(control)) edit->setText(toQString(model_.boxText(control)));
}

// A refused entry leaves the dialog open: the early return skips finishConfirm(), and the box the
// model names is selected whole, so that typing replaces it.
void CIntakePrefDlg::confirm() {
  const Model::ConfirmResult result = model_.confirm();
  if (!result.accepted) {
    if (QLineEdit* failed = box(result.focusBox)) {
      failed->setFocus();
      failed->selectAll();
    }
    return;
  }
  finishConfirm(result.status);
}

}  // namespace px
