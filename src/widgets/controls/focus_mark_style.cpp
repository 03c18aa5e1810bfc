/*
 * Replaces the focus rectangle of the style it wraps and passes every other primitive through
 * unchanged.
 */
#include "widgets/controls/focus_mark_style.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QStyleOption>

namespace px {

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  if (element != PE_FrameFocusRect || !option) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), 2));
  painter->setBrush(Qt::NoBrush);
  // The two-pixel pen is centred on its path, so insetting by one keeps the whole stroke inside
  // the option's rectangle.
  painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
  painter->restore();
}

void FocusMarkStyle::install() {
  // Makes repeated calls harmless, since a second one would otherwise wrap this style in another.
  if (dynamic_cast<FocusMarkStyle*>(QApplication::style())) return;
  QApplication::setStyle(new FocusMarkStyle(QApplication::style()->name()));
}

}  // namespace px
