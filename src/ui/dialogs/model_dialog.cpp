/*
 * Supplies the common parts of dialogs whose controls are known by number. addValueText() files
 * each value label under its control number, and refresh() later fetches the text for those labels
 * from textSource_. finishConfirm() reports a failed settings write and then closes the dialog as
 * accepted.
 */
#include "ui/dialogs/model_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "ui/controls/spin_button.h"
#include "core/messenger.h"
#include "core/settings_store.h"
#include "ui/shell/qt_strings.h"

namespace px {

ModelDialog::ModelDialog(int dialogId, int captionId, SettingsStore& settings, Messenger& messenger,
                         QWidget* parent)
    : QDialog(parent), settings_(settings), messenger_(messenger) {
  setObjectName(QString::number(dialogId));
  setWindowTitle(qstr(captionId));
}

QLabel* ModelDialog::staticText(int textId) { return new QLabel(qstr(textId), this); }

QLabel* ModelDialog::addValueText(int control, const QString& widthSample) {
  auto* text = new QLabel(this);
  text->setObjectName(QString::number(control));
  text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The width covers the sample, the frame on both sides and 6 spare pixels, so a value no wider
  // than the sample fits.
  text->setMinimumWidth(text->fontMetrics().horizontalAdvance(widthSample) + 2 * text->frameWidth() + 6);
  // The dialog owns the label as its parent; the map only points to it. A second label with the
  // same control number would take over the entry, and refresh() would no longer reach the first.
  valueTexts_[control] = text;
  return text;
}

QLabel* ModelDialog::valueText(int control) const {
  auto it = valueTexts_.find(control);
  return it == valueTexts_.end() ? nullptr : it->second;
}

SpinButton* ModelDialog::addSpin(const SpinSetup& setup) {
  auto* spin = new SpinButton(this);
  spin->setObjectName(QString::number(setup.control));
  // Options absent from the setup leave the spin button's own values in place. The size hint is
  // read only after the given ones are applied.
  if (setup.delay) spin->set("Delay", *setup.delay);
  if (setup.spinOrientation) spin->set("SpinOrientation", *setup.spinOrientation);
  if (setup.foreColor) spin->set("ForeColor", static_cast<long>(*setup.foreColor));
  if (setup.borderThickness) spin->set("BorderThickness", *setup.borderThickness);
  if (setup.tdThickness) spin->set("TdThickness", *setup.tdThickness);
  spin->setFixedSize(spin->sizeHint());
  return spin;
}

QPushButton* ModelDialog::addOkButton() {
  auto* ok = new QPushButton(qstr(dialog_sid::kOk), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  return ok;
}

void ModelDialog::refresh(const RefreshedControls& controls) {
  // Without a text source the labels keep what they show. Control numbers that have no value label
  // are skipped below.
  if (!textSource_) return;
  for (int control : controls)
    if (QLabel* text = valueText(control)) text->setText(toQString(textSource_(control)));
}

void ModelDialog::refreshAll() {
  RefreshedControls all;
  for (const auto& [control, text] : valueTexts_) all.push_back(control);
  refresh(all);
}

bool ModelDialog::checkWrite(FileStatus status) {
  if (status.ok()) return true;
  messenger_.show(formatText(str(dialog_sid::kSettingsNotSaved), {settings_.path()}), MessageIcon::kStop);
  return false;
}

void ModelDialog::finishConfirm(FileStatus status) {
  checkWrite(status);
  accept();
}

}  // namespace px
