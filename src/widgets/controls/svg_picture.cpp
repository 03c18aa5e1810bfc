#include "widgets/controls/svg_picture.h"

#include <cmath>

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace px {

QIcon svgPictureIcon(const QString& path, QSize size, qreal devicePixelRatio) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid() || size.isEmpty()) return QIcon(path);
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  QSize fitted = renderer.defaultSize().isEmpty() ? size : renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
  QPixmap picture(QSize(static_cast<int>(std::lround(fitted.width() * ratio)),
                        static_cast<int>(std::lround(fitted.height() * ratio))));
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
  }
  picture.setDevicePixelRatio(ratio);
  return QIcon(picture);
}

}  // namespace px
