/*
 * An event filter, owned by the box it watches and so deleted with it, selects the box's text on
 * two kinds of focus change.
 */
#include "widgets/controls/select_on_focus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace px {

namespace {

class SelectOnFocus : public QObject {
 public:
  explicit SelectOnFocus(QLineEdit* box) : QObject(box), box_(box) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ && event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::OtherFocusReason) {
        // After the box's own handling of the focus, which places the cursor.
        box_->event(event);
        box_->selectAll();
        // The box has already handled the event through the direct call, which passes no filters,
        // so true prevents a second delivery.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QLineEdit* box_;
};

}  // namespace

void selectWholeOnWindowFocus(QLineEdit* box) { box->installEventFilter(new SelectOnFocus(box)); }

}  // namespace px
