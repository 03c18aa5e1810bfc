/*
 * Shows the calorie level in a right-aligned line edit and keeps MenuOptionsModel in step with it.
 * Each edit by the user goes straight into the model, so confirming judges the model's text and
 * does not read the field again. The constructor builds the window around that field; confirm()
 * either finishes the dialog or sends the user back to the field.
 */
#include "widgets/view/menu_options_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/controls/program_icon_button.h"
#include "widgets/controls/qt_strings.h"

namespace px {

using Model = MenuOptionsModel;

MenuOptionsDialog::MenuOptionsDialog(SettingsStore& settings, std::int16_t& requested, Messenger& messenger,
                                     QWidget* parent)
    : ModelDialog(Model::kDialog, Model::kCaptionString, settings, messenger, parent), model_(settings, requested) {
  field_ = new QLineEdit(toQString(model_.fieldText()), this);
  field_->setObjectName(QString::number(Model::kCaloriesField));
  field_->setAlignment(Qt::AlignRight);
  // Room for six digits in the field's own font, plus 12 pixels.
  field_->setFixedWidth(field_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  // textEdited fires for the user's edits but not for setText(), so filling the field from code
  // would not reach the model.
  connect(field_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.setFieldText(toStdString(text)); });

  auto* second = new QHBoxLayout;
  second->addWidget(staticText(Model::kApproximatelyString));
  second->addWidget(field_);
  second->addWidget(staticText(Model::kCaloriesLabelString));
  second->addStretch(1);

  auto* texts = new QVBoxLayout;
  texts->addWidget(staticText(Model::kFirstLineString));
  texts->addLayout(second);
  texts->addStretch(1);

  auto* top = new QHBoxLayout;
  top->addLayout(texts, 1);
  top->addSpacing(12);
  auto* icon = new ProgramIconButton(this);
  icon->setFocusPolicy(Qt::NoFocus);
  top->addWidget(icon, 0, Qt::AlignTop);

  auto* ok = addOkButton();
  ok->setText(qstr(Model::kOkString));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // The window keeps the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  field_->setFocus();
  field_->selectAll();
}

void MenuOptionsDialog::confirm() {
  // A refused value returns before finishConfirm(), with the text selected so that typing replaces
  // it.
  const Model::Outcome outcome = model_.confirm(messenger());
  if (!outcome.accepted) {
    field_->setFocus();
    field_->selectAll();
    return;
  }
  finishConfirm(outcome.saved);
}

}  // namespace px
