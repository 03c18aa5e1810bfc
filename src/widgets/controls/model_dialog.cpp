#include "widgets/controls/model_dialog.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "widgets/controls/spin_button.h"
#include "widgets/controls/spin_field.h"
#include "domain/base/messenger.h"
#include "domain/files/settings_store.h"
#include "widgets/controls/qt_strings.h"

namespace px {

ModelDialog::ModelDialog(int dialogId, int captionId, SettingsStore& settings, Messenger& messenger, QWidget* parent)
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
  // Room for the sample, both frame edges and 6 spare pixels: a sample 28 pixels wide with a frame
  // of 1 gives 28 + 2 + 6 = 36.
  text->setMinimumWidth(text->fontMetrics().horizontalAdvance(widthSample) + 2 * text->frameWidth() + 6);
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
  if (setup.delay) spin->set(SpinProperty::kDelay, *setup.delay);
  if (setup.spinOrientation) spin->set(SpinProperty::kSpinOrientation, *setup.spinOrientation);
  if (setup.foreColor) spin->set(SpinProperty::kForeColor, static_cast<long>(*setup.foreColor));
  if (setup.borderThickness) spin->set(SpinProperty::kBorderThickness, *setup.borderThickness);
  if (setup.tdThickness) spin->set(SpinProperty::kTdThickness, *setup.tdThickness);
  spin->setFixedSize(spin->sizeHint());
  spins_[setup.control] = spin;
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
  // Without a text source the texts stay as they are, but the drawings below still run.
  if (textSource_) {
    for (int control : controls) {
      QLabel* text = valueText(control);
      // An event may name controls that are not value texts, such as a chart; those are left to
      // the second loop.
      if (!text) continue;
      text->setText(toQString(textSource_(control)));
      if (SpinField* field = spinField(control)) field->showValue(text->text());
    }
  }
  // Drawings run after every text is up to date, so a drawing that reads a value text finds the
  // new value.
  for (int control : controls)
    if (auto show = shows_.find(control); show != shows_.end()) show->second();
}

// A second registration for the same control replaces the first. Whatever `show` captures must
// live as long as the dialog can refresh.
void ModelDialog::showOnRefresh(int control, std::function<void()> show) { shows_[control] = std::move(show); }

void ModelDialog::refreshAll() {
  // Only the numbers of value texts are listed, so a drawing registered under another number does
  // not run here.
  RefreshedControls all;
  for (const auto& [control, text] : valueTexts_) all.push_back(control);
  refresh(all);
}

SpinField* ModelDialog::spinField(int control) const {
  auto it = fields_.find(control);
  return it == fields_.end() ? nullptr : it->second;
}

void ModelDialog::setNumberAccess(NumberSource source, NumberSink sink) {
  numberSource_ = std::move(source);
  numberSink_ = std::move(sink);
  // Fields take their place in a layout, so without one the work waits for showEvent().
  if (layout()) installSpinFields();
}

void ModelDialog::showEvent(QShowEvent* event) {
  // Runs at each showing; fields that already exist are skipped, so repeating it changes nothing.
  installSpinFields();
  QDialog::showEvent(event);
}

void ModelDialog::installSpinFields() {
  if (!numberSource_ || !numberSink_) return;
  for (const SpinNumber& number : numberSource_()) {
    QLabel* text = valueText(number.text);
    auto spin = spins_.find(number.spin);
    // A number is passed over when this dialog lacks its text or its spin, or when its field is
    // already made.
    if (!text || spin == spins_.end() || fields_.count(number.text)) continue;
    fields_[number.text] = makeSpinField(number, text, spin->second);
  }
}

SpinField* ModelDialog::makeSpinField(const SpinNumber& number, QLabel* text, SpinButton* spin) {
  const int spinControl = number.spin;
  auto read = [this, spinControl] {
    for (const SpinNumber& n : numberSource_())
      if (n.spin == spinControl) return n;
    return SpinNumber{};
  };
  auto take = [this, spinControl](int value) { refresh(numberSink_(spinControl, value)); };
  auto complain = [this](const std::string& message) { messenger_.show(message, MessageIcon::kWarning); };
  auto* field = new SpinField(spin, read, take, complain, text->parentWidget());
  // The model may be given its typed sink after the fields are made.
  field->setTypedTaker([this, spinControl, read](int value, const Measure& typed) {
    if (typedSink_)
      refresh(typedSink_(spinControl, value, typed));
    else if (value != read().value)
      refresh(numberSink_(spinControl, value));
  });
  field->setObjectName(text->objectName());
  // Wide enough for what the text shows (a height also shows its centimetres).
  field->setMinimumWidth(std::max(text->minimumWidth(), field->fontMetrics().horizontalAdvance(text->text()) + 16));
  // And no wider: a line edit would otherwise take the spare width of its row.
  field->setMaximumWidth(field->minimumWidth());
  field->showValue(text->text());
  field->setToolTip(text->toolTip());
  // The field takes the value text's place; the text stays, hidden, as the record of
  // what the model shows.
  // The layout that holds the text is its parent's (a group box has its own).
  QLayout* holder = text->parentWidget() ? text->parentWidget()->layout() : nullptr;
  QLayoutItem* replaced = holder ? holder->replaceWidget(text, field) : nullptr;
  if (replaced) {
    delete replaced;
  } else {
    field->setGeometry(text->geometry());
  }
  text->hide();
  field->show();
  // Labels that led to the spin lead to the field, and the field takes the spin's
  // place when Tab moves on (the field after the spin, then the spin after the field:
  // Qt leaves the order alone when the widget before is one that takes no focus, such
  // as the label of the first line, which left the first field last); the spin still
  // takes a click.
  for (QLabel* label : findChildren<QLabel*>())
    if (label->buddy() == spin) label->setBuddy(field);
  setTabOrder(spin, field);
  setTabOrder(field, spin);
  spin->setFocusPolicy(Qt::ClickFocus);
  return field;
}

bool reportSettingsWrite(FileStatus status, const SettingsStore& settings, Messenger& messenger) {
  if (status.ok()) return true;
  messenger.show(formatText(str(dialog_sid::kSettingsNotSaved), {settings.path()}), MessageIcon::kStop);
  return false;
}

bool ModelDialog::checkWrite(FileStatus status) { return reportSettingsWrite(status, settings_, messenger_); }

void ModelDialog::finishConfirm(FileStatus status) {
  // The outcome is not needed here, because closing does not depend on it.
  checkWrite(status);
  accept();
}

}  // namespace px
