// The toolbar's pictures drawn when the program is built are there for both screen
// ratios and are the pictures the program would draw from the SVG files itself.

#include <QImage>
#include <QtTest>

#include "widgets/controls/svg_picture.h"
#include "widgets/shell/command_table.h"
#include "widgets/shell/shell_resources.h"

using namespace px;

class DrawnPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { initShellResources(); }

  void everyToolbarPictureIsDrawnAsTheProgramWouldDrawIt() {
    int checked = 0;
    for (const ToolbarButton& button : toolbarButtons()) {
      if (button.command == 0) continue;
      const QString svg = QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(button.icon));
      for (int ratio : {1, 2}) {
        const QString drawn = drawnPicturePath(svg, QSize(16, 15), ratio);
        const QImage kept = readDrawnPicture(drawn);
        QVERIFY2(!kept.isNull(), qPrintable(drawn));
        const QImage fresh = drawSvgPicture(svg, QSize(16, 15), ratio);
        QCOMPARE(kept.convertToFormat(QImage::Format_ARGB32_Premultiplied), fresh);
        ++checked;
      }
    }
    QVERIFY(checked > 0);
    // The program's picture at a document window's title, at the window system's
    // sizes and in the splash window's and About box's icon button.
    const QString program = QStringLiteral(":/icons/palatix.svg");
    for (int side : {16, 32, 64, 128, 62}) {
      for (int ratio : {1, 2}) {
        // The window picture's larger sizes are drawn for screens of ratio 1 only.
        if (ratio == 2 && side != 16 && side != 62) {
          QVERIFY(readDrawnPicture(drawnPicturePath(program, QSize(side, side), ratio)).isNull());
          continue;
        }
        const QString drawn = drawnPicturePath(program, QSize(side, side), ratio);
        const QImage kept = readDrawnPicture(drawn);
        QVERIFY2(!kept.isNull(), qPrintable(drawn));
        QCOMPARE(kept.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 drawSvgPicture(program, QSize(side, side), ratio));
      }
    }
    // Sizes and ratios not drawn at build time are drawn when asked for.
    QVERIFY(drawnPicturePath(QStringLiteral(":/icons/open.svg"), QSize(16, 15), 1.5).isEmpty());
    QVERIFY(!svgPictureIcon(QStringLiteral(":/icons/open.svg"), QSize(24, 24), 1.5).isNull());
  }

  // A drawn picture's file gives back its pixels, partly transparent ones included;
  // a damaged one gives no picture.
  void drawnPictureDataKeepsThePixels() {
    QImage picture(5, 3, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) picture.setPixel(x, y, qPremultiply(qRgba(40 * x, 90 * y, 200, 50 * x + 20 * y)));
    const QByteArray data = drawnPictureData(picture);
    QCOMPARE(drawnPictureFromData(data), picture);
    for (const QByteArray& damaged : {QByteArray(), data.left(7), data.chopped(1), data + 'x',
                                      drawnPictureData(QImage(0, 0, QImage::Format_ARGB32_Premultiplied))})
      QVERIFY(drawnPictureFromData(damaged).isNull());
  }

  // The window system takes the frame's picture at the sizes it finds in the icon, or
  // at 16, 32, 64 and 128 pixels from an SVG icon: the drawn pictures give it the same
  // sizes and the same pixels as the SVG icon engine.
  void windowPictureIsTheIconEnginesAtTheWindowSystemsSizes() {
    const QString path = QStringLiteral(":/icons/palatix.svg");
    const QIcon drawn = windowPictureIcon(path, 1.0);
    const QIcon engine(path);
    QCOMPARE(drawn.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    for (const QSize& size : drawn.availableSizes()) {
      const QImage mine = drawn.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
      const QImage theirs = engine.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(mine.size(), size);
      QVERIFY2(mine == theirs, qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }
    // A picture never drawn at those sizes, or another screen ratio: the SVG icon engine.
    QVERIFY(windowPictureIcon(QStringLiteral(":/icons/open.svg"), 1.0).availableSizes().isEmpty());
    QVERIFY(windowPictureIcon(path, 2.0).availableSizes().isEmpty());
  }
};

QTEST_MAIN(DrawnPicturesTest)
#include "drawn_pictures_test.moc"
