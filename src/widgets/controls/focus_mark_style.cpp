/*
 * Draws the focus rectangle itself and passes other primitives to the base style, and paints a
 * qualifying vertical scroll bar as a stack of strips. The strip path runs only when a helper has
 * checked the option, the widget and the painter's state; otherwise the base style paints straight
 * to the target. Both drawing overrides hand the painter back with its state unchanged.
 */
#include "widgets/controls/focus_mark_style.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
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
  // The two-pixel pen straddles the path, so insetting by 1 keeps the stroke inside the option's
  // rectangle: for x from 0 to 20 the sides cover 0..2 and 18..20.
  painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
  painter->restore();
}

namespace {

// The picture of a band is copied over what lies beneath it, so the band must be one
// the style paints over entirely: a scroll bar drawing its own face with its groove,
// which the style fills first, at a whole screen ratio by a plain painter.
bool drawnInBands(QStyle::ComplexControl control, const QStyleOptionComplex* option, const QPainter* painter,
                  const QStyle& style, const QWidget* widget) {
  // The cast gives null for a null or differently typed option, so the test of bar must come
  // before option is dereferenced.
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != QStyle::CC_ScrollBar || !bar || !painter || !widget || option->rect != widget->rect() ||
      bar->orientation != Qt::Vertical || !(bar->subControls & QStyle::SC_ScrollBarGroove) ||
      style.styleHint(QStyle::SH_ScrollBar_Transient, option, widget))
    return false;
  if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster || !painter->device())
    return false;
  const qreal ratio = painter->device()->devicePixelRatioF();
  return ratio >= 1 && ratio == std::floor(ratio) && option->rect.height() * ratio > FocusMarkStyle::kScrollBarBand &&
         painter->opacity() == 1.0 && painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
         painter->worldTransform().type() <= QTransform::TxTranslate;
}

}  // namespace

void FocusMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
  if (!drawnInBands(control, option, painter, *this, widget)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const int ratio = static_cast<int>(painter->device()->devicePixelRatioF());
  // Rows are logical: at ratio 2 a strip is 32 rows high, which fills 64 device rows.
  const int rows = std::max(1, kScrollBarBand / ratio);
  const QRect whole = option->rect;
  // One picture and one painter for every band.
  QImage picture(QSize(whole.width(), rows) * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  QPainter bandPainter(&picture);
  bandPainter.setRenderHints(painter->renderHints());
  for (int top = whole.top(); top <= whole.bottom(); top += rows) {
    // The last strip may be shorter: a height of 150 at ratio 1 gives 64, 64 and 22.
    const QRect band(whole.left(), top, whole.width(), std::min(rows, whole.bottom() + 1 - top));
    bandPainter.save();
    // Source mode makes the transparent fill replace the previous strip's pixels; blending it over
    // them would leave them in place.
    bandPainter.setCompositionMode(QPainter::CompositionMode_Source);
    bandPainter.fillRect(QRect(0, 0, whole.width(), rows), Qt::transparent);
    bandPainter.restore();
    bandPainter.save();
    // The whole bar is drawn each time, shifted so that this strip lands at the picture's top; the
    // picture's edges cut off the rest.
    bandPainter.translate(-band.topLeft());
    QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
    bandPainter.restore();
    painter->drawImage(band, picture, QRect(QPoint(0, 0), band.size() * ratio));
  }
}

void FocusMarkStyle::install() {
  // A repeated call must not wrap the style in another of its kind.
  if (dynamic_cast<FocusMarkStyle*>(QApplication::style())) return;
  QApplication::setStyle(new FocusMarkStyle(QApplication::style()->name()));
}

}  // namespace px
