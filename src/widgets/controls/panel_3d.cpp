/*
 * Keeps a panel's properties by name and paints the panel from them. set() and setText() write
 * into the shared state and ask for a repaint; paintEvent() then works from the outside in, each
 * edge handing a smaller rectangle to the next step, until flood and text share what remains.
 * showPanel() copies a whole model state through the same setters, so the same limits apply to it.
 */
#include "widgets/controls/panel_3d.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "widgets/controls/bevel.h"
#include "widgets/controls/control_colors.h"

namespace px {

Panel3D::Panel3D(QWidget* parent) : QWidget(parent) {}

void Panel3D::set(std::string_view property, long value) {
  // Limits the value before it is narrowed to int, so 5000000000 becomes 1000 instead of wrapping.
  // Colours use `value` itself, since they go far beyond this range.
  const int small = static_cast<int>(std::clamp(value, -1000L, 1000L));
  if (property == "ForeColor") {
    state_.foreColor = static_cast<std::uint32_t>(value);
  } else if (property == "FloodPercent") {
    state_.setFloodPercent(small);
  } else if (property == "FloodColor") {
    state_.floodColor = static_cast<std::uint32_t>(value);
  } else if (property == "FloodType") {
    state_.floodType = small;
  } else if (property == "FloodShowPct") {
    state_.floodShowPct = value != 0;
  } else if (property == "BevelWidth") {
    // Widths are held to 0..30, and get() returns the limited number: 45 is stored and read back
    // as 30.
    state_.bevelWidth = std::clamp(small, 0, 30);
  } else if (property == "BorderWidth") {
    state_.borderWidth = std::clamp(small, 0, 30);
  } else if (property == "Outline") {
    state_.outline = small;
  } else {
    // A property the painting does not use is still stored under its name, so that get() can
    // return it.
    others_[std::string(property)] = value;
  }
  update();
}

void Panel3D::setText(std::string_view property, std::string_view text) {
  // Other text properties are not stored.
  if (property == "Caption") state_.caption = std::string(text);
  update();
}

long Panel3D::get(std::string_view property) const {
  if (property == "ForeColor") return static_cast<long>(state_.foreColor);
  if (property == "FloodPercent") return state_.floodPercent;
  if (property == "FloodColor") return static_cast<long>(state_.floodColor);
  if (property == "FloodType") return state_.floodType;
  if (property == "FloodShowPct") return state_.floodShowPct ? 1 : 0;
  if (property == "BevelWidth") return state_.bevelWidth;
  if (property == "BorderWidth") return state_.borderWidth;
  if (property == "Outline") return state_.outline;
  auto it = others_.find(property);
  // A name that was never set reads as 0.
  return it == others_.end() ? 0 : it->second;
}

void Panel3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  painter.fillRect(r, palette().color(QPalette::Button));
  if (state_.outline) r = drawFrame(painter, r, 1, Qt::black);
  r = drawBevel(painter, r, state_.bevelWidth, BevelKind::kRaised);
  if (state_.borderWidth > 0) {
    r.adjust(state_.borderWidth, state_.borderWidth, -state_.borderWidth, -state_.borderWidth);
    r = drawBevel(painter, r, 1, BevelKind::kSunken);
  }
  // Thick edges on a small panel can use up the whole area, leaving no room for flood or text.
  if (r.width() <= 0 || r.height() <= 0) return;

  const double share = state_.floodPercent / 100.0;
  const QColor flood = colorFromBgr(state_.floodColor);
  if (share > 0) {
    QRect f = r;
    switch (state_.floodType) {
      case 2:
        // QRect::right() is the last pixel inside, hence the + 1. With left 0, width 100 and 30
        // percent, right() is 99 and the new left is 99 + 1 - 30 = 70, so pixels 70 to 99 are
        // filled.
        f.setLeft(r.right() + 1 - static_cast<int>(std::lround(r.width() * share)));
        painter.fillRect(f, flood);
        break;
      case 3:
        f.setHeight(static_cast<int>(std::lround(r.height() * share)));
        painter.fillRect(f, flood);
        break;
      case 4:
        // The same sum as for the right side, with bottom() as the last row inside.
        f.setTop(r.bottom() + 1 - static_cast<int>(std::lround(r.height() * share)));
        painter.fillRect(f, flood);
        break;
      case 5: {
        // A circle that grows from the centre until, at 100, it reaches the corners.
        const double full = std::hypot(r.width(), r.height()) / 2.0;
        // An area of 60 by 80 has a diagonal of 100 and so a full radius of 50; at 50 percent the
        // radius is 25.
        const double radius = full * share;
        QPainterPath clip;
        // A large circle reaches past the sides of the area, and without the clip it would paint
        // over the edges.
        clip.addRect(r);
        painter.save();
        painter.setClipPath(clip);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(flood);
        painter.drawEllipse(QRectF(r).center(), radius, radius);
        // Drops the clip, the smoothing and the missing pen before the text is drawn.
        painter.restore();
        break;
      }
      // Types 0 and 1 come here, and so does any number without a case of its own.
      default:
        f.setWidth(static_cast<int>(std::lround(r.width() * share)));
        painter.fillRect(f, flood);
        break;
    }
  }

  const QString text = state_.floodShowPct ? QStringLiteral("%1%").arg(state_.floodPercent)
                                           : QString::fromStdString(state_.caption);
  if (!text.isEmpty()) {
    painter.setPen(colorFromBgr(state_.foreColor));
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
  }
}

void showPanel(Panel3D& panel, const PanelState& state, bool withCaption) {
  // Each setter asks for a repaint, but Qt merges the requests into one paint event.
  panel.set("ForeColor", static_cast<long>(state.foreColor));
  panel.set("FloodPercent", state.floodPercent);
  panel.set("FloodColor", static_cast<long>(state.floodColor));
  panel.set("FloodType", state.floodType);
  panel.set("FloodShowPct", state.floodShowPct ? 1 : 0);
  panel.set("BevelWidth", state.bevelWidth);
  panel.set("BorderWidth", state.borderWidth);
  panel.set("Outline", state.outline);
  // Without the caption, the panel keeps the text it had.
  if (withCaption) panel.setText("Caption", state.caption);
}

}  // namespace px
