/*
 * Lays out the fat warning dialog and connects it to its model. The spin button's signals step the
 * model, and what the step returns is handed to refresh() to bring the window up to date;
 * confirming passes the model's result to finishConfirm().
 */
#include "widgets/view/fat_warning_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/controls/spin_button.h"
#include "widgets/controls/spin_field.h"
#include "domain/analysis/analysis_strings.h"

namespace px {

using Model = FatWarningLevelModel;

FatWarningDialog::FatWarningDialog(SettingsStore& settings, Messenger& messenger, AnalysisState& state, QWidget* parent)
    : ModelDialog(Model::kDialog, analysis_sid::kFatWarningCaption, settings, messenger, parent),
      model_(settings, state) {
  // The base class is constructed before model_, so the model can be reached only from here on,
  // not in the call of the base constructor.
  setTextSource([this](int control) { return model_.controlText(control); });

  auto* second = new QHBoxLayout;
  second->addWidget(staticText(analysis_sid::kFatWarningFromFat));
  second->addWidget(addValueText(Model::kValueText, QStringLiteral("000")));
  second->addWidget(staticText(analysis_sid::kFatWarningPercent));
  SpinButton* spin = nullptr;
  // The pointer keeps the button of the last setup, and the layout and connections below use it
  // unchecked, so the model must give at least one setup.
  for (const SpinSetup& setup : model_.spinSetups()) spin = addSpin(setup);
  second->addWidget(spin);
  second->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(staticText(analysis_sid::kFatWarningFirstLine));
  layout->addLayout(second);
  layout->addSpacing(8);
  layout->addWidget(addOkButton(), 0, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(spin, &SpinButton::spinUp, this, [this] { refresh(model_.up()); });
  connect(spin, &SpinButton::spinDown, this, [this] { refresh(model_.down()); });
  refreshAll();
  typeNumbersOf(model_);
  // spinField() may give null; the focus then starts on the spin button.
  if (QWidget* field = spinField(Model::kValueText))
    field->setFocus();
  else
    spin->setFocus();
}

void FatWarningDialog::confirm() { finishConfirm(model_.confirm()); }

}  // namespace px
