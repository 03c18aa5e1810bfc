/*
 * Keeps the panel's properties in one state object and paints from the outside in: outline, raised
 * edge, gap and sunken edge each shrink the rectangle, and the flood and the text share what is
 * left. The setters store a value and ask for a repaint, and showPanel() copies a whole model
 * state through them.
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

void Panel3D::set(PanelProperty property, long value) {
  state_.set(property, value);
  // update() only schedules a paint, so the run of calls made by showPanel() ends in one repaint
  // rather than one for each property.
  update();
}

void Panel3D::setCaption(std::string_view text) {
  state_.caption = std::string(text);
  update();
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
  // On a small panel the edges can use up the whole face, leaving nothing to flood or write on.
  if (r.width() <= 0 || r.height() <= 0) return;

  const double share = state_.floodPercent / 100.0;
  const QColor flood = colorFromBgr(state_.floodColor);
  if (share > 0) {
    QRect f = r;
    switch (state_.floodType) {
      case 2:
        // QRect::right() is the last column inside, hence the + 1. For columns 0 to 199 at 25
        // percent, 199 + 1 - 50 gives a left edge of 150, so 50 columns are filled.
        f.setLeft(r.right() + 1 - static_cast<int>(std::lround(r.width() * share)));
        painter.fillRect(f, flood);
        break;
      case 3:
        f.setHeight(static_cast<int>(std::lround(r.height() * share)));
        painter.fillRect(f, flood);
        break;
      case 4:
        f.setTop(r.bottom() + 1 - static_cast<int>(std::lround(r.height() * share)));
        painter.fillRect(f, flood);
        break;
      case 5: {
        // A circle that grows from the centre until, at 100, it reaches the corners.
        const double full = std::hypot(r.width(), r.height()) / 2.0;
        // An 80 by 60 area has a diagonal of 100, so the full radius is 50 and 50 percent draws a
        // radius of 25.
        const double radius = full * share;
        QPainterPath clip;
        clip.addRect(r);
        painter.save();
        // A large circle reaches past the sides of the area; the clip keeps it off the edges
        // already drawn, and restore() lifts it before the text.
        painter.setClipPath(clip);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(flood);
        painter.drawEllipse(QRectF(r).center(), radius, radius);
        painter.restore();
        break;
      }
      // Types 0 and 1 land here, as does any number without a case of its own.
      default:
        f.setWidth(static_cast<int>(std::lround(r.width() * share)));
        painter.fillRect(f, flood);
        break;
    }
  }

  const QString text =
      state_.floodShowPct ? QStringLiteral("%1%").arg(state_.floodPercent) : QString::fromStdString(state_.caption);
  if (!text.isEmpty()) {
    painter.setPen(colorFromBgr(state_.foreColor));
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
  }
}

void showPanel(Panel3D& panel, const PanelState& state, bool withCaption) {
  for (PanelProperty property : kPanelProperties) panel.set(property, state.get(property));
  // The caption is text, which set() cannot carry. When it is left out, the panel keeps the
  // caption it had.
  if (withCaption) panel.setCaption(state.caption);
}

}  // namespace px
