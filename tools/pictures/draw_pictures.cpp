// Draws the program's SVG pictures as the toolbar shows them, for screens of ratio 1
// and 2, into files of their pixels (drawnPictureData()) and a Qt resource file that
// lists them, when the program is built. The program copies these instead of
// drawing the SVG pictures at start-up; they are drawn by the same function the
// program would draw them with.
//
//   palatix-draw-pictures OUT_FOLDER WIDTHxHEIGHT PICTURE.svg... [WIDTHxHEIGHT PICTURE.svg...]...
//
// Each size is that of the pictures after it; a size ending in "@1"
// ("128x128@1") draws them for screens of ratio 1 only.

#include <cstdio>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include "widgets/controls/svg_picture.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  std::vector<int> ratios = {1, 2};
  const auto sizeOf = [&ratios](QString text) {
    ratios = {1, 2};
    if (text.endsWith(QLatin1String("@1"))) {
      ratios = {1};
      text.chop(2);
    }
    const QStringList wh = text.split(QLatin1Char('x'));
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
  };
  QSize size = sizeOf(args.value(2));
  if (args.size() < 4 || size.isEmpty()) {
    std::fprintf(stderr, "usage: palatix-draw-pictures OUT_FOLDER WIDTHxHEIGHT PICTURE.svg...\n");
    return 2;
  }
  const QString out = args[1];
  QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/\">\n");
  for (const QString& svg : args.mid(3)) {
    if (!svg.endsWith(QLatin1String(".svg"))) {
      size = sizeOf(svg);
      if (size.isEmpty()) {
        std::fprintf(stderr, "palatix-draw-pictures: %s is no size\n", qPrintable(svg));
        return 2;
      }
      continue;
    }
    for (int ratio : ratios) {
      const QImage picture = px::drawSvgPicture(svg, size, ratio);
      if (picture.isNull()) {
        std::fprintf(stderr, "palatix-draw-pictures: %s is no SVG picture\n", qPrintable(svg));
        return 1;
      }
      // The resource path without its ":/", and the file's name in the out folder.
      const QString resource = px::drawnPicturePath(svg, size, ratio).mid(2);
      const QString file = QFileInfo(resource).fileName();
      QFile kept(out + QLatin1Char('/') + file);
      const QByteArray data = px::drawnPictureData(picture);
      if (!kept.open(QIODevice::WriteOnly | QIODevice::Truncate) || kept.write(data) != data.size() || !kept.flush()) {
        std::fprintf(stderr, "palatix-draw-pictures: cannot write %s/%s\n", qPrintable(out), qPrintable(file));
        return 1;
      }
      // Kept as they are, so that the program reads them where they lie in its file.
      qrc += QStringLiteral("    <file alias=\"%1\" compression-algorithm=\"none\">%2</file>\n").arg(resource, file);
    }
  }
  qrc += QStringLiteral("  </qresource>\n</RCC>\n");
  QFile list(out + QStringLiteral("/drawn_pictures.qrc"));
  if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate) || list.write(qrc.toUtf8()) < 0 || !list.flush()) {
    std::fprintf(stderr, "palatix-draw-pictures: cannot write %s\n", qPrintable(list.fileName()));
    return 1;
  }
  return 0;
}
