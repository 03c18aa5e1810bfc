#include "widgets/controls/spin_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "models/typed_number.h"
#include "widgets/controls/select_on_focus.h"
#include "widgets/controls/spin_button.h"

namespace px {

SpinField::SpinField(SpinButton* spin, Read read, Take take, Complain complain, QWidget* parent)
    : QLineEdit(parent), spin_(spin), read_(std::move(read)), take_(std::move(take)), complain_(std::move(complain)) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setMaxLength(64);  // room for what the dialogs show, such as a height with its centimetres
  selectWholeOnWindowFocus(this);
}

void SpinField::showValue(const QString& text) {
  shown_ = text;
  setText(text);
  setModified(false);
}

bool SpinField::commit() {
  if (checking_ || !isModified()) return true;
  checking_ = true;
  const SpinNumber now = read_();
  const TypedNumber typed = ReadTypedNumber(text().toStdString(), now);
  // The old value is back before any message, so the message's own focus change
  // finds nothing left to check.
  showValue(shown_);
  bool taken = false;
  if (typed.value) {
    if (typed.typed && takeTyped_)
      takeTyped_(*typed.value, *typed.typed);
    else if (*typed.value != now.value)
      take_(*typed.value);
    taken = true;
  } else {
    complain_(typed.message);
    setFocus(Qt::OtherFocusReason);
    selectAll();
  }
  checking_ = false;
  return taken;
}

void SpinField::page(int pages) {
  if (!commit()) return;
  const SpinNumber now = read_();
  const int next = PagedNumber(now, pages);
  if (next != now.value) take_(next);
  selectAll();
}

void SpinField::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      if (commit()) spin_->stepUp();
      selectAll();
      return;
    case Qt::Key_Down:
      if (commit()) spin_->stepDown();
      selectAll();
      return;
    case Qt::Key_PageUp:
      page(+1);
      return;
    case Qt::Key_PageDown:
      page(-1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (isModified()) {
        commit();
        selectAll();
        return;  // Enter after typing takes the number; the dialog stays open
      }
      event->ignore();  // the default button's turn
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

void SpinField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A dialog that is closing checks nothing; the value was never taken.
  if (window()->isVisible() && event->reason() != Qt::ActiveWindowFocusReason &&
      event->reason() != Qt::PopupFocusReason)
    commit();
}

}  // namespace px
