/*
 * Offers two radio buttons, preset from the model's current choice, and on OK hands the checked
 * one to the model to be stored. The constructor does all the setup; accept() then chooses,
 * confirms, reports the outcome and closes, in that order. Cancel goes to reject(), which leaves
 * the model's choice as it was.
 */
#include "widgets/dialogs/units_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "widgets/controls/model_dialog.h"
#include "widgets/controls/qt_strings.h"

namespace px {

UnitsDialog::UnitsDialog(SettingsStore& settings, Messenger& messenger, QWidget* parent)
    : QDialog(parent), settings_(settings), messenger_(messenger), model_(settings) {
  setObjectName(QString::number(UnitsOptionModel::kDialog));
  setWindowTitle(toQString(UnitsOptionModel::caption()));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(toQString(UnitsOptionModel::explanation()), this));
  // Both radio buttons have the dialog as parent, so Qt treats them as one exclusive group and
  // checking one clears the other.
  us_ = new QRadioButton(toQString(UnitsOptionModel::choiceText(UnitSystem::kUs)), this);
  us_->setObjectName(QString::number(UnitsOptionModel::kUsRadio));
  metric_ = new QRadioButton(toQString(UnitsOptionModel::choiceText(UnitSystem::kMetric)), this);
  metric_->setObjectName(QString::number(UnitsOptionModel::kMetricRadio));
  (model_.choice() == UnitSystem::kMetric ? metric_ : us_)->setChecked(true);
  layout->addWidget(us_);
  layout->addWidget(metric_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(qstr(dialog_sid::kOk));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
  connect(buttons, &QDialogButtonBox::accepted, this, &UnitsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &UnitsDialog::reject);
  layout->addWidget(buttons);
}

void UnitsDialog::accept() {
  // One of the two is checked from the start, so testing one is enough. choose() has to precede
  // confirm().
  model_.choose(metric_->isChecked() ? UnitSystem::kMetric : UnitSystem::kUs);
  // A failed write is told; the dialog closes as the other option dialogs do.
  reportSettingsWrite(model_.confirm(), settings_, messenger_);
  QDialog::accept();
}

}  // namespace px
