/*
 * Paints a push button from the outside in: face, black frame, bevel, then icon, caption and focus
 * mark. Pressing, releasing and clicked() come from QAbstractButton; the setters here store a
 * value and ask for a repaint.
 */
#include "widgets/controls/button_3d.h"

#include <algorithm>

#include <QPainter>

#include "widgets/controls/bevel.h"
#include "widgets/controls/control_colors.h"

namespace px {

Button3D::Button3D(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::StrongFocus); }

void Button3D::setCaption(std::string_view text) {
  QAbstractButton::setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Button3D::setForeColor(std::uint32_t bgr) {
  foreColor_ = bgr;
  update();
}

void Button3D::setBevelWidth(int width) {
  bevelWidth_ = std::clamp(width, 0, 20);
  update();
}

QSize Button3D::sizeHint() const {
  QSize t = fontMetrics().size(Qt::TextShowMnemonic, text());
  // With bevel width 2, a 50 by 16 caption gives 50 + 8 + 12 = 70 by 16 + 4 + 8 = 28; short
  // captions stop at 32 by 24.
  return QSize(std::max(32, t.width() + 4 * bevelWidth_ + 12), std::max(24, t.height() + 2 * bevelWidth_ + 8));
}

void Button3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  painter.fillRect(r, palette().color(QPalette::Button));
  r = drawFrame(painter, r, 1, Qt::black);
  const bool down = isDown();
  r = drawBevel(painter, r, bevelWidth_, down ? BevelKind::kSunken : BevelKind::kRaised);
  if (!icon().isNull()) {
    QSize s = iconSize();
    QRect ir(QPoint(0, 0), s);
    // Icon and caption both move one pixel right and down while pressed, following the sunken
    // edge.
    ir.moveCenter(r.center() + (down ? QPoint(1, 1) : QPoint()));
    icon().paint(&painter, ir, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  }
  if (!text().isEmpty()) {
    painter.setPen(isEnabled() ? colorFromBgr(foreColor_) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(r.translated(down ? QPoint(1, 1) : QPoint()), Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }
  if (hasFocus()) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, so 3
    // here matches the 2 at left and top.
    painter.drawRect(r.adjusted(2, 2, -3, -3));
  }
}

}  // namespace px
