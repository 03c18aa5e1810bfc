/*
 * Builds a grid of check boxes over PrintNutrientsModel, one for each nutrient index. Toggling a
 * box updates the model at once; confirm() has it store the selection and hands the result to
 * ModelDialog's finishConfirm().
 */
#include "widgets/view/print_nutrients_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "resources/string_table.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {
constexpr int kRows = 7;  // four columns of seven boxes

}  // namespace

PrintNutrientsDialog::PrintNutrientsDialog(SettingsStore& settings, Messenger& messenger, QWidget* parent)
    : ModelDialog(PrintNutrientsModel::kDialog, PrintNutrientsModel::kCaption, settings, messenger, parent),
      model_(settings) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(18);
  for (int i = 0; i < kNutrientCount; ++i) {
    auto* box = new QCheckBox(toQString(PrintNutrientsModel::boxText(i)), this);
    box->setObjectName(QString::number(PrintNutrientsModel::kFirstBox + i));
    box->setChecked(model_.checked(i));
    // Connected after setChecked(), so loading the stored state is not taken for a change.
    connect(box, &QCheckBox::toggled, this, [this, i](bool on) { model_.setChecked(i, on); });
    // Fills down a column before starting the next: nutrient 9 goes to row 9 % 7 = 2 of column 9 /
    // 7 = 1.
    grid->addWidget(box, i % kRows, i / kRows);
    boxes_[static_cast<std::size_t>(i)] = box;
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(staticText(PrintNutrientsModel::kHeading));
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addWidget(addOkButton(), 0, Qt::AlignRight);
  // Holds the window at the layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  boxes_[0]->setFocus();
}

void PrintNutrientsDialog::confirm() { finishConfirm(model_.confirm()); }

}  // namespace px
