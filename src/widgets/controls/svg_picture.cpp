#include "widgets/controls/svg_picture.h"

#include <cmath>

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace px {

QImage drawSvgPicture(const QString& path, QSize size, qreal devicePixelRatio) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid() || size.isEmpty()) return {};
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  const QSize fitted =
      renderer.defaultSize().isEmpty() ? size : renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
  QImage picture(QSize(static_cast<int>(std::lround(fitted.width() * ratio)),
                       static_cast<int>(std::lround(fitted.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
  }
  return picture;
}

QString drawnPicturePath(const QString& path, QSize size, qreal devicePixelRatio) {
  const long ratio = std::lround(devicePixelRatio);
  if (ratio < 1 || std::abs(devicePixelRatio - static_cast<qreal>(ratio)) > 1e-9) return {};
  return QStringLiteral(":/drawn/%1-%2x%3@%4.png")
      .arg(QFileInfo(path).completeBaseName())
      .arg(size.width())
      .arg(size.height())
      .arg(ratio);
}

QIcon svgPictureIcon(const QString& path, QSize size, qreal devicePixelRatio) {
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  QPixmap picture;
  const QString drawn = drawnPicturePath(path, size, ratio);
  if (drawn.isEmpty() || !picture.load(drawn)) {
    const QImage image = drawSvgPicture(path, size, ratio);
    if (image.isNull()) return QIcon(path);
    picture = QPixmap::fromImage(image);
  }
  picture.setDevicePixelRatio(ratio);
  return QIcon(picture);
}

QIcon windowPictureIcon(const QString& path, qreal devicePixelRatio) {
  if (devicePixelRatio != 1.0) return QIcon(path);
  QIcon icon;
  for (int side : {16, 32, 64, 128}) {
    QPixmap picture;
    if (!picture.load(drawnPicturePath(path, QSize(side, side), 1.0))) return QIcon(path);
    icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace px
