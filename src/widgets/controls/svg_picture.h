#pragma once
// Icons drawn once from the program's SVG pictures at the one size they are shown
// at, for the windows of start-up (the toolbar's buttons, a document window's
// picture): no icon engine is loaded for them and no parsed picture is kept. The
// style makes the greyed picture of a disabled button from the drawn one.

#include <QIcon>
#include <QSize>
#include <QString>

namespace px {

// The picture at `path` (a resource such as ":/icons/open.svg") drawn to fit
// `size`, its proportions kept, sharp on screens of `devicePixelRatio`.
QIcon svgPictureIcon(const QString& path, QSize size, qreal devicePixelRatio = 1.0);

}  // namespace px
