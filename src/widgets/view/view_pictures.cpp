/*
 * Paints the button pictures into transparent square pixmaps. viewPicture() picks the drawing for
 * the requested picture, draws the simple ones itself and leaves the staircases, bars and pages to
 * helpers. Sizes are mostly fractions of the side, so one set of code serves each button size; the
 * active mark goes on last, over the picture.
 */
#include "widgets/view/view_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace px {

namespace {

const QColor kGreen(0, 160, 0);
const QColor kRed(220, 0, 0);
const QColor kBlue(0, 0, 220);
const QColor kFrame(64, 64, 64);

void drawActiveMark(QPainter& p, int side) {
  // At side 24 the mark is 4 pixels wide and starts at x = 19, which leaves a 1 pixel margin at
  // the top and right; small pictures keep at least 3 pixels.
  const int s = qMax(3, side / 5);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawRect(side - s - 1, 1, s, s);
}

void drawStaircase(QPainter& p, int side, bool ascending, bool solid, const QColor& color) {
  // Steps rising to the right (ascending) or falling (descending).
  const int steps = 4;
  // At side 24 the margin is 2.88 and each of the four steps is 4.56 wide, so the steps together
  // fill the space between the margins exactly.
  const qreal m = side * 0.12;
  const qreal w = (side - 2 * m) / steps;
  const qreal bottom = side - m;
  QPainterPath path;
  if (solid) {
    path.moveTo(m, bottom);
    path.lineTo(side - m, bottom);
    // The third corner puts the high end on the right when ascending and on the left when
    // descending.
    path.lineTo(ascending ? side - m : m, m);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
    // The steps cut into the slope, in the background colour.
    p.setBrush(Qt::white);
    for (int i = 0; i < steps; ++i) {
      const qreal h = (bottom - m) * (i + 1) / steps;
      // Step i is i + 1 quarters high in both directions. Descending counts from the right edge,
      // so the lowest step lies at the right.
      const qreal x = ascending ? m + i * w : side - m - (i + 1) * w;
      p.drawRect(QRectF(x, bottom - h - 1, w, 1.5));
    }
  } else {
    p.setPen(QPen(color, qMax(1.0, side / 12.0)));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < steps; ++i) {
      const qreal h = (bottom - m) * (i + 1) / steps;
      const qreal x = ascending ? m + i * w : side - m - (i + 1) * w;
      p.drawRect(QRectF(x, bottom - h, w, h));
    }
  }
}

void drawBars(QPainter& p, int side, bool reverse) {
  const int n = 4;
  const qreal m = side * 0.15;
  // Four bars and the three gaps between them share the width equally, so it is divided by 7. At
  // side 24 the margin is 3.6 and a bar 2.4, with bars at 3.6, 8.4, 13.2 and 18.
  const qreal w = (side - 2 * m) / (2 * n - 1);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < n; ++i) {
    // The red and green parts run 40, 85, 130, 175 from left to right, or the other way round in
    // reverse; blue stays at 200.
    const int shade = reverse ? 40 + 45 * (n - 1 - i) : 40 + 45 * i;
    p.setBrush(QColor(shade, shade, 200));
    p.drawRect(QRectF(m + 2 * i * w, m, w, side - 2 * m));
  }
}

void drawPage(QPainter& p, int side, bool large) {
  const qreal m = large ? side * 0.12 : side * 0.28;
  const QRectF page(m, m, side - 2 * m, side - 2 * m);
  p.setPen(QPen(kFrame, 1));
  p.setBrush(Qt::white);
  p.drawRect(page);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  const int lines = large ? 5 : 3;
  for (int i = 1; i <= lines; ++i) {
    // Dividing by one more than the number of lines spaces them evenly and keeps them off the
    // frame: five lines lie at sixths of the height.
    const qreal y = page.top() + page.height() * i / (lines + 1);
    p.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
  }
}

}  // namespace

QPixmap viewPicture(ViewPicture picture, int side, bool active, bool solid) {
  QPixmap pixmap(side, side);
  // A new pixmap has undefined contents, so it is cleared before painting.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  const qreal m = side * 0.12;
  const QRectF inner(m, m, side - 2 * m, side - 2 * m);
  switch (picture) {
    case ViewPicture::kFatOk:
      p.setPen(QPen(kFrame, 1));
      p.setBrush(kGreen);
      p.drawRect(inner);
      break;
    case ViewPicture::kFatWarning:
      p.setPen(QPen(kFrame, 1));
      p.setBrush(kRed);
      p.drawRect(inner);
      p.setPen(QPen(Qt::white, qMax(2.0, side / 8.0)));
      // Both ends are pulled 2 pixels inward, so that the thick white bar stays nearer the inside
      // of the red square.
      p.drawLine(inner.bottomLeft() + QPointF(2, -2), inner.topRight() + QPointF(-2, 2));
      break;
    case ViewPicture::kChart: {
      p.setPen(QPen(kFrame, 1));
      p.drawLine(QPointF(m, side - m), QPointF(side - m, side - m));
      const qreal heights[] = {0.45, 0.75, 0.3, 0.6};
      const QColor colors[] = {kBlue, kRed, kGreen, QColor(200, 160, 0)};
      // The width is split into five slots for four bars. Starting half a slot in, with bars 0.8
      // of a slot wide, the last one ends at 4.3 slots and stays inside the margin.
      const qreal w = (side - 2 * m) / 5;
      for (int i = 0; i < 4; ++i) {
        const qreal h = (side - 2 * m) * heights[i];
        p.setBrush(colors[i]);
        p.drawRect(QRectF(m + w * (i + 0.5), side - m - h, w * 0.8, h));
      }
      break;
    }
    case ViewPicture::kSortAscending:
      drawStaircase(p, side, true, solid, kBlue);
      break;
    case ViewPicture::kSortDescending:
      drawStaircase(p, side, false, solid, kRed);
      break;
    case ViewPicture::kNormalOrder:
      drawBars(p, side, false);
      break;
    case ViewPicture::kReverseOrder:
      drawBars(p, side, true);
      break;
    case ViewPicture::kGlobalSearch:
      drawPage(p, side, true);
      break;
    case ViewPicture::kLocalSearch:
      drawPage(p, side, false);
      break;
  }
  if (active) drawActiveMark(p, side);
  return pixmap;
}

}  // namespace px
