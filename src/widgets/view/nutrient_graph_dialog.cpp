/*
 * Shows one nutrient's chart and switches it when another is picked from the list. The model never
 * touches the chart: it answers opening, selecting and printing with a script of property
 * settings, and play() applies that script to the control. The caption comes from the model too,
 * so it is read again after each selection. OK runs accept(), which confirms the selection.
 */
#include "widgets/view/nutrient_graph_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/controls/chart_control.h"
#include "models/view_strings.h"
#include "widgets/controls/model_dialog.h"
#include "widgets/controls/qt_strings.h"

namespace px {

NutrientGraphDialog::NutrientGraphDialog(SettingsStore& settings,
                                         const std::array<ExactNutrients, kMealCount>& mealTotals, Messenger* messenger,
                                         QWidget* parent)
    : QDialog(parent), settings_(settings), messenger_(messenger), model_(settings, mealTotals) {
  setObjectName(QString::number(NutrientGraphModel::kDialog));
  auto* layout = new QVBoxLayout(this);
  chart_ = new ChartControl(this);
  chart_->setObjectName(QString::number(NutrientGraphModel::kChart));
  chart_->setMinimumSize(600, 380);  // room for whole meal names beside the pie
  layout->addWidget(chart_, 1);

  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  list_ = new QComboBox(this);
  list_->setObjectName(QString::number(NutrientGraphModel::kList));
  for (const std::string& name : NutrientGraphModel::listEntries()) list_->addItem(toQString(name));
  list_->setCurrentIndex(model_.selection());
  row->addWidget(list_, 1);
  auto* print = new QPushButton(qstr(vsid::kPrint), this);
  print->setObjectName(QString::number(NutrientGraphModel::kPrintButton));
  // With Print focused, Enter still presses the default button OK and does not print.
  print->setAutoDefault(false);
  row->addWidget(print);
  auto* ok = new QPushButton(qstr(vsid::kOk), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  row->addWidget(ok);

  // The opening script is played before the list is connected, so setting the first index above
  // does not play a selection as well.
  play(model_.opening());
  setWindowTitle(toQString(model_.caption()));
  connect(list_, &QComboBox::currentIndexChanged, this, [this](int k) {
    play(model_.select(k));
    setWindowTitle(toQString(model_.caption()));
  });
  connect(print, &QPushButton::clicked, this, [this] { play(NutrientGraphModel::print()); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void NutrientGraphDialog::play(const ChartScript& script) {
  // The calls are applied in the script's order. One that names a text property sets text; the
  // others set a number.
  for (const ChartCall& call : script) {
    if (call.textProperty)
      chart_->setText(*call.textProperty, call.text);
    else
      chart_->set(call.property, call.number);
  }
}

void NutrientGraphDialog::accept() {
  const FileStatus status = model_.confirm();
  // Without a messenger the result of the write goes unreported; the dialog closes either way.
  if (messenger_) reportSettingsWrite(status, settings_, *messenger_);
  QDialog::accept();
}

}  // namespace px
