#pragma once
// SpinField: the field beside a spin button, where its number can also be typed.
//
// The field shows the number as its dialog gives it. A typed number is checked when
// the field is left or Enter is pressed: in the spin's range it goes to the dialog,
// otherwise the field shows the old value again and the user gets a short message
// that names the range. Up and Down step like the spin's arrows, Page Up and Page
// Down move by 10 within the range. Enter on a field left as it was goes on to the
// dialog (its default button).

#include <functional>
#include <string>

#include <QLineEdit>

#include "domain/base/measure_units.h"
#include "models/dialog_model.h"

namespace px {

class SpinButton;

class SpinField : public QLineEdit {
  Q_OBJECT

 public:
  using Read = std::function<SpinNumber()>;     // the number now
  using Take = std::function<void(int value)>;  // a checked number
  // A checked number typed with its unit ("80 kg"), taken even when it is the
  // number shown, so that the form it was typed in is known.
  using TakeTyped = std::function<void(int value, const Measure& typed)>;
  using Complain = std::function<void(const std::string&)>;  // a message for the user

  SpinField(SpinButton* spin, Read read, Take take, Complain complain, QWidget* parent);
  void setTypedTaker(TakeTyped takeTyped) { takeTyped_ = std::move(takeTyped); }

  SpinButton* spin() const { return spin_; }
  // Shows the dialog's text of the number; a typed text not yet checked gives way.
  void showValue(const QString& text);
  // Checks a typed text: true when it was taken or nothing was typed.
  bool commit();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void page(int pages);

  SpinButton* spin_;
  Read read_;
  Take take_;
  TakeTyped takeTyped_;
  Complain complain_;
  QString shown_;
  bool checking_ = false;
};

}  // namespace px
