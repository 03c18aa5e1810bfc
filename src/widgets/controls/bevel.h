#pragma once
// Drawing of the raised and sunken edges that the three-dimensional panel, the
// three-dimensional button and the spin button share.

#include <QColor>
#include <QPainter>
#include <QRect>

namespace px {

enum class BevelKind { kRaised, kSunken };

// Draws a bevel `width` pixels wide just inside `rect` and returns the rectangle
// inside it. Width 0 draws nothing.
QRect drawBevel(QPainter& painter, const QRect& rect, int width, BevelKind kind);

// Draws a frame of `width` pixels in `color` just inside `rect`; returns the inside.
QRect drawFrame(QPainter& painter, const QRect& rect, int width, const QColor& color);

}  // namespace px
