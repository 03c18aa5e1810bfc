#pragma once
// Icons drawn from the program's SVG pictures at the one size they are shown at,
// for the windows of start-up (the toolbar's buttons, a document window's picture,
// the program's picture in the splash window and the frame's window picture):
// no icon engine is loaded for them and no parsed picture is kept. The toolbar's
// pictures are drawn when the program is built, at the toolbar's size on screens of
// ratio 1 and 2, and kept as resources of their pixels (tools/pictures); other sizes and ratios
// are drawn when asked for. The style makes the greyed picture of a disabled button
// from the drawn one.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

namespace px {

// The picture at `path` (a resource such as ":/icons/open.svg") drawn to fit
// `size`, its proportions kept, sharp on screens of `devicePixelRatio`.
QIcon svgPictureIcon(const QString& path, QSize size, qreal devicePixelRatio = 1.0);

// The same picture as an image of the device pixels (without its ratio); null when
// the file is no SVG picture or the size is empty.
QImage drawSvgPicture(const QString& path, QSize size, qreal devicePixelRatio);

// The picture at `path` as a window's picture: on screens of ratio 1, the sizes the
// window system takes it in (16, 32, 64 and 128 pixels square) are the pictures drawn
// at build time, so that no SVG picture is drawn for them; on other screens, or for a
// picture not drawn at those sizes, the SVG icon engine's.
QIcon windowPictureIcon(const QString& path, qreal devicePixelRatio);

// Where the picture of the SVG file `path` drawn at build time for `size` and
// `devicePixelRatio` is kept: ":/drawn/NAME-WxH@R.argb" for ":/icons/NAME.svg" (or
// any path ending in NAME.svg); empty for a ratio that is no whole number.
QString drawnPicturePath(const QString& path, QSize size, qreal devicePixelRatio);

// A drawn picture's file holds its pixels as they are in memory, so that start-up
// copies them instead of decoding an image file: its width and height in pixels
// (two 32-bit numbers), then each row's premultiplied ARGB pixels (32 bits each), all
// in the byte order of the machine that builds and runs the program.
QByteArray drawnPictureData(const QImage& picture);
// The picture of such data; null when the data is damaged (too short or too long for
// the size it gives, or of no size).
QImage drawnPictureFromData(const QByteArray& data);
// The picture kept at `resource` (a drawnPicturePath()); null when there is none or
// it is damaged.
QImage readDrawnPicture(const QString& resource);

}  // namespace px
