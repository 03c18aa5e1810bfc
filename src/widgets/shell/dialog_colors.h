#pragma once
// The program's dialogs are drawn with a white background and blue text (the
// texts of labels, check boxes, radio buttons and group boxes; edit fields and
// push buttons keep their usual colours). Message boxes are dialogs too.

#include <QObject>

namespace px {

class DialogColors : public QObject {
  Q_OBJECT

 public:
  // Colours every dialog of the application from now on; call once at start-up.
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};

}  // namespace px
