/*
 * Draws a two-tone bevel or a one-colour frame as nested one-pixel rings and returns the rectangle
 * left inside them.
 */
#include "widgets/controls/bevel.h"

namespace px {

QRect drawBevel(QPainter& painter, const QRect& rect, int width, BevelKind kind) {
  const QColor light(255, 255, 255), dark(128, 128, 128);
  const QColor& topLeft = kind == BevelKind::kRaised ? light : dark;
  const QColor& bottomRight = kind == BevelKind::kRaised ? dark : light;
  QRect r = rect;
  // Each ring takes one pixel from every side, so width 2 on 20 by 10 leaves 16 by 6. The loop
  // stops early when either side is down to one pixel.
  for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, this colour takes the corners shared with the first.
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
  }
  return r;
}

QRect drawFrame(QPainter& painter, const QRect& rect, int width, const QColor& color) {
  QRect r = rect;
  for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  return r;
}

}  // namespace px
