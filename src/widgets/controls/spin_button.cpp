/*
 * Turns mouse presses, a repeat timer and arrow keys into spinUp and spinDown signals; no number
 * is held here, so the receiver does the counting. A press records its arrow in pressed_, which
 * the timer's repeats and the painting both read until stop() clears it. Properties are stored
 * twice, as given for reading back and limited to a usable range for drawing and timing.
 */
#include "widgets/controls/spin_button.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "widgets/controls/bevel.h"
#include "widgets/controls/control_colors.h"

namespace px {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
  // Tab can reach the control but a click does not focus it, so pressing an arrow leaves the focus
  // where it was.
  setFocusPolicy(Qt::TabFocus);
  timer_.setSingleShot(false);
  connect(&timer_, &QTimer::timeout, this, &SpinButton::repeat);
}

void SpinButton::set(SpinProperty property, long value) {
  // The value is kept unclamped for get(). After a Delay of 0 is set, get() returns 0 while
  // delay() returns 1.
  given_[static_cast<std::size_t>(property)] = value;
  switch (property) {
    case SpinProperty::kDelay:
      // At least 1, since a timer with interval 0 would fire whenever the event loop is idle.
      delay_ = static_cast<int>(std::clamp(value, 1L, 10000L));
      break;
    case SpinProperty::kSpinOrientation:
      horizontal_ = value == 1;
      // sizeHint() depends on the orientation, so the layout has to ask for it again.
      updateGeometry();
      break;
    case SpinProperty::kForeColor:
      foreColor_ = static_cast<std::uint32_t>(value);
      break;
    case SpinProperty::kBorderThickness:
      borderThickness_ = static_cast<int>(std::clamp(value, 0L, 8L));
      break;
    case SpinProperty::kTdThickness:
      tdThickness_ = static_cast<int>(std::clamp(value, 0L, 8L));
      break;
  }
  update();
}

long SpinButton::get(SpinProperty property) const {
  if (const std::optional<long>& given = given_[static_cast<std::size_t>(property)]) return *given;
  switch (property) {
    case SpinProperty::kDelay:
      return delay_;
    case SpinProperty::kSpinOrientation:
      return horizontal_ ? 1 : 0;
    case SpinProperty::kForeColor:
      return static_cast<long>(foreColor_);
    case SpinProperty::kBorderThickness:
      return borderThickness_;
    case SpinProperty::kTdThickness:
      return tdThickness_;
  }
  return 0;
}

QSize SpinButton::sizeHint() const { return horizontal_ ? QSize(34, 18) : QSize(17, 24); }

// Splits the whole widget, border included, in two halves without overlap. The second half takes
// the odd pixel: a width of 35 gives 17 for down and 18 for up.
QRect SpinButton::arrowRect(Arrow arrow) const {
  QRect r = rect();
  if (horizontal_) {
    int half = r.width() / 2;
    return arrow == Arrow::kDown ? QRect(r.left(), r.top(), half, r.height())
                                 : QRect(r.left() + half, r.top(), r.width() - half, r.height());
  }
  int half = r.height() / 2;
  return arrow == Arrow::kUp ? QRect(r.left(), r.top(), r.width(), half)
                             : QRect(r.left(), r.top() + half, r.width(), r.height() - half);
}

SpinButton::Arrow SpinButton::arrowAt(const QPoint& pos) const {
  if (arrowRect(Arrow::kUp).contains(pos)) return Arrow::kUp;
  if (arrowRect(Arrow::kDown).contains(pos)) return Arrow::kDown;
  return Arrow::kNone;
}

void SpinButton::step(Arrow arrow) {
  if (arrow == Arrow::kUp) emit spinUp();
  if (arrow == Arrow::kDown) emit spinDown();
}

void SpinButton::repeat() {
  if (pressed_ == Arrow::kNone) {
    timer_.stop();
    return;
  }
  // The first tick comes after kFirstRepeatMs; from here on delay_ applies, so a Delay changed
  // while the arrow is held works from the next tick.
  timer_.setInterval(delay_);
  step(pressed_);
}

void SpinButton::stop() {
  pressed_ = Arrow::kNone;
  timer_.stop();
  update();
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed_ = arrowAt(event->position().toPoint());
  if (pressed_ == Arrow::kNone) return;
  update();
  // Started before the step is emitted, so that if a slot leads to stop(), the timer stays
  // stopped.
  timer_.start(kFirstRepeatMs);
  step(pressed_);
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) stop();
  QWidget::mouseReleaseEvent(event);
}

void SpinButton::focusOutEvent(QFocusEvent* event) {
  // A held arrow ends with the focus, without waiting for a release.
  stop();
  QWidget::focusOutEvent(event);
}

// Holding a key repeats through the keyboard's own auto-repeat, not the timer. Other keys go to
// the base class, which lets them pass on to the parent.
void SpinButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
      emit spinUp();
      return;
    case Qt::Key_Down:
    case Qt::Key_Left:
      emit spinDown();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void SpinButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect all = drawFrame(painter, rect(), borderThickness_, Qt::black);
  painter.fillRect(all, palette().color(QPalette::Button));
  const QColor arrowColor = colorFromBgr(foreColor_);
  for (Arrow arrow : {Arrow::kUp, Arrow::kDown}) {
    QRect r = arrowRect(arrow).intersected(all);
    // The second half gives up one pixel, leaving a line of the background between the arrows.
    if (horizontal_ && arrow == Arrow::kUp) r.setLeft(r.left() + 1);
    if (!horizontal_ && arrow == Arrow::kDown) r.setTop(r.top() + 1);
    QRect inner = drawBevel(painter, r, tdThickness_, pressed_ == arrow ? BevelKind::kSunken : BevelKind::kRaised);
    // A filled triangle pointing the arrow's way, centred in its half.
    int s = std::max(2, std::min(inner.width(), inner.height()) / 3);
    // The triangle reaches s pixels from the centre each way. An up arrow with centre (8, 6) and s
    // = 3 has its tip at (8, 3) and its base from (5, 9) to (11, 9).
    QPoint c = inner.center();
    if (pressed_ == arrow) c += QPoint(1, 1);
    QPolygon tri;
    if (horizontal_) {
      int dx = arrow == Arrow::kUp ? 1 : -1;
      tri << QPoint(c.x() + dx * s, c.y()) << QPoint(c.x() - dx * s, c.y() - s) << QPoint(c.x() - dx * s, c.y() + s);
    } else {
      int dy = arrow == Arrow::kUp ? -1 : 1;
      tri << QPoint(c.x(), c.y() + dy * s) << QPoint(c.x() - s, c.y() - dy * s) << QPoint(c.x() + s, c.y() - dy * s);
    }
    painter.setPen(arrowColor);
    painter.setBrush(arrowColor);
    painter.drawPolygon(tri);
  }
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // A pen 2 pixels wide is centred on its line, so insetting by 1 keeps the whole frame inside
    // the widget. It is drawn last, to lie over the border and arrows.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

}  // namespace px
