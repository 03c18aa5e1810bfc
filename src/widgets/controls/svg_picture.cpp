/*
 * Produces icons from SVG files, preferring pixels already kept as a resource over drawing them
 * anew. The name built by drawnPicturePath() ties a file, size and ratio to its kept pixels, and
 * drawnPictureData() and drawnPictureFromData() write and read the same layout, so they must
 * change together. A null image means failure throughout, and the icon functions answer it by
 * falling back to the next source.
 */
#include "widgets/controls/svg_picture.h"

#include <cmath>
#include <cstring>

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QSvgRenderer>

namespace px {

QImage drawSvgPicture(const QString& path, QSize size, qreal devicePixelRatio) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid() || size.isEmpty()) return {};
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  // A picture of default size 24 x 24 fitted to 20 x 16 becomes 16 x 16, and at ratio 1.5 an image
  // of 24 x 24 pixels.
  const QSize fitted =
      renderer.defaultSize().isEmpty() ? size : renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
  QImage picture(QSize(static_cast<int>(std::lround(fitted.width() * ratio)),
                       static_cast<int>(std::lround(fitted.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, which would show wherever the picture is transparent.
  picture.fill(Qt::transparent);
  {
    // The inner block ends the painter before the image it paints on is returned.
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
  }
  return picture;
}

QString drawnPicturePath(const QString& path, QSize size, qreal devicePixelRatio) {
  const long ratio = std::lround(devicePixelRatio);
  if (ratio < 1 || std::abs(devicePixelRatio - static_cast<qreal>(ratio)) > 1e-9) return {};
  return QStringLiteral(":/drawn/%1-%2x%3@%4.argb")
      .arg(QFileInfo(path).completeBaseName())
      .arg(size.width())
      .arg(size.height())
      .arg(ratio);
}

QByteArray drawnPictureData(const QImage& picture) {
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const quint32 size[2] = {static_cast<quint32>(pixels.width()), static_cast<quint32>(pixels.height())};
  QByteArray data(reinterpret_cast<const char*>(size), sizeof size);
  // Four bytes a pixel: a 16 x 16 picture takes 8 + 16 * 64 = 1032 bytes.
  const qsizetype row = static_cast<qsizetype>(pixels.width()) * 4;
  for (int y = 0; y < pixels.height(); ++y) data.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
  return data;
}

QImage readDrawnPicture(const QString& resource) {
  if (resource.isEmpty()) return {};
  const QResource kept(resource);
  if (!kept.isValid()) return {};
  return drawnPictureFromData(kept.uncompressedData());
}

QImage drawnPictureFromData(const QByteArray& data) {
  quint32 size[2] = {0, 0};
  if (data.size() < static_cast<qsizetype>(sizeof size)) return {};
  std::memcpy(size, data.constData(), sizeof size);
  const qsizetype row = static_cast<qsizetype>(size[0]) * 4;
  // The length must match exactly, because the loop below copies row after row without further
  // checks.
  if (size[0] == 0 || size[1] == 0 || size[0] > 4096 || size[1] > 4096 ||
      data.size() != static_cast<qsizetype>(sizeof size) + row * size[1])
    return {};
  QImage picture(static_cast<int>(size[0]), static_cast<int>(size[1]), QImage::Format_ARGB32_Premultiplied);
  const char* pixels = data.constData() + sizeof size;
  for (int y = 0; y < picture.height(); ++y) std::memcpy(picture.scanLine(y), pixels + row * y, row);
  return picture;
}

QIcon svgPictureIcon(const QString& path, QSize size, qreal devicePixelRatio) {
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  QImage image = readDrawnPicture(drawnPicturePath(path, size, ratio));
  if (image.isNull()) image = drawSvgPicture(path, size, ratio);
  if (image.isNull()) return QIcon(path);
  QPixmap picture = QPixmap::fromImage(image);
  // Makes the device pixels count as the asked size in logical pixels, so the icon is not shown
  // enlarged at ratio 2.
  picture.setDevicePixelRatio(ratio);
  return QIcon(picture);
}

QIcon windowPictureIcon(const QString& path, qreal devicePixelRatio) {
  if (devicePixelRatio != 1.0) return QIcon(path);
  QIcon icon;
  for (int side : {16, 32, 64, 128}) {
    const QImage picture = readDrawnPicture(drawnPicturePath(path, QSize(side, side), 1.0));
    // One missing size drops those already added, so the icon never mixes both sources.
    if (picture.isNull()) return QIcon(path);
    icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
}

}  // namespace px
