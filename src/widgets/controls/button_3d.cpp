/*
 * Paints a bevelled push button and holds the named properties that shape it. Numbers go through
 * set() into a map that get() reads back, while the two that painting uses are also copied into
 * typed fields. The caption and the pressed state live in the QAbstractButton base. paintEvent()
 * works inwards from the edge, each draw helper returning the rectangle left for the next step.
 */
#include "widgets/controls/button_3d.h"

#include <algorithm>

#include <QPainter>

#include "widgets/controls/bevel.h"
#include "widgets/controls/control_colors.h"

namespace px {

Button3D::Button3D(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::StrongFocus); }

void Button3D::set(std::string_view property, long value) {
  props_[std::string(property)] = value;
  if (property == "BevelWidth") bevelWidth_ = static_cast<int>(std::clamp(value, 0L, 20L));
  if (property == "ForeColor") foreColor_ = static_cast<std::uint32_t>(value);
  update();
}

void Button3D::setText(std::string_view property, std::string_view text) {
  if (property == "Caption") QAbstractButton::setText(QString::fromStdString(std::string(text)));
}

long Button3D::get(std::string_view property) const {
  auto it = props_.find(property);
  // The map holds the number as it was given, so after setting BevelWidth to 50 this returns 50
  // although the edge is drawn 20 wide.
  if (it != props_.end()) return it->second;
  if (property == "BevelWidth") return bevelWidth_;
  return 0;
}

QSize Button3D::sizeHint() const {
  QSize t = fontMetrics().size(Qt::TextShowMnemonic, text());
  return QSize(std::max(32, t.width() + 4 * bevelWidth_ + 12),
               std::max(24, t.height() + 2 * bevelWidth_ + 8));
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
    ir.moveCenter(r.center() + (down ? QPoint(1, 1) : QPoint()));
    icon().paint(&painter, ir, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  }
  if (!text().isEmpty()) {
    painter.setPen(isEnabled() ? colorFromBgr(foreColor_)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(r.translated(down ? QPoint(1, 1) : QPoint()), Qt::AlignCenter | Qt::TextShowMnemonic,
                     text());
  }
  if (hasFocus()) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // drawRect() with a one-pixel pen covers one pixel more than the width and height, so -3
    // leaves the same two-pixel gap as the 2 at the top left.
    painter.drawRect(r.adjusted(2, 2, -3, -3));
  }
}

}  // namespace px
