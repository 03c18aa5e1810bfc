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
        QImage kept(drawn);
        QVERIFY2(!kept.isNull(), qPrintable(drawn));
        const QImage fresh = drawSvgPicture(svg, QSize(16, 15), ratio);
        QCOMPARE(kept.convertToFormat(QImage::Format_ARGB32_Premultiplied), fresh);
        ++checked;
      }
    }
    QVERIFY(checked > 0);
    QVERIFY(!QImage(drawnPicturePath(QStringLiteral(":/icons/palatix.svg"), QSize(16, 16), 2)).isNull());
    // Sizes and ratios not drawn at build time are drawn when asked for.
    QVERIFY(drawnPicturePath(QStringLiteral(":/icons/open.svg"), QSize(16, 15), 1.5).isEmpty());
    QVERIFY(!svgPictureIcon(QStringLiteral(":/icons/open.svg"), QSize(24, 24), 1.5).isNull());
  }
};

QTEST_MAIN(DrawnPicturesTest)
#include "drawn_pictures_test.moc"
