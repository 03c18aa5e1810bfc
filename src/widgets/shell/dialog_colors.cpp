/*
 * Recolours dialogs through one application-wide event filter, which changes each dialog's palette
 * when Qt polishes it, before it is first shown.
 */
#include "widgets/shell/dialog_colors.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPalette>

namespace px {

void DialogColors::install() {
  static DialogColors* filter = nullptr;
  if (filter) return;
  filter = new DialogColors(qApp);
  qApp->installEventFilter(filter);
}

bool DialogColors::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Polish) {
    if (auto* dialog = qobject_cast<QDialog*>(watched)) {
      QPalette p = dialog->palette();
      // Both groups are set so that the colours stay when the window loses focus; disabled text
      // keeps its usual colour.
      for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, Qt::white);
        p.setColor(group, QPalette::WindowText, Qt::blue);
      }
      p.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
      dialog->setPalette(p);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace px
