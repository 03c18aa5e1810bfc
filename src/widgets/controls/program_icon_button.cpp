/*
 * Paints the program's picture on a white, framed face with a shadow, at a fixed size taken from
 * the style once, at construction.
 */
#include "widgets/controls/program_icon_button.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>

#include "widgets/controls/svg_picture.h"

namespace px {

ProgramIconButton::ProgramIconButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(sizeHint());
}

QSize ProgramIconButton::sizeHint() const {
  // The system's large icon size (32 on most desktops).
  int icon = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
  if (icon <= 0) icon = 32;
  return QSize(2 * icon + 8, 2 * icon + 8);
}

void ProgramIconButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The face leaves kShadow pixels free at the right and bottom for the shadow. With 32-pixel
  // icons the button is 72 wide, the face 68 and the picture 62.
  QRect face = rect().adjusted(0, 0, -kShadow, -kShadow);
  painter.fillRect(face.translated(kShadow, kShadow), QColor(64, 64, 64));
  painter.fillRect(face, Qt::white);
  const QRect picture = face.adjusted(3, 3, -3, -3);
  svgPictureIcon(QStringLiteral(":/icons/palatix.svg"), picture.size(), devicePixelRatioF()).paint(&painter, picture);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(face.adjusted(0, 0, -1, -1));
}

}  // namespace px
