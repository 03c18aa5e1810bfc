#pragma once
// The labelled picture of the main window in the manual: a real picture of a
// document window with a numbered mark on each of its parts. The manual's chapter
// "The main window" explains the parts under the same numbers, each at the anchor
// that context help (Shift+F1, then a click) opens for that part.

#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

class QObject;

namespace px {

class CZanView;

// One numbered part of the main window: the control it marks (its number as
// objectName) or, for parts drawn by the view itself, an empty name.
struct ManualPart {
  int number;
  const char* control;  // objectName of the control, or "" for an area of the view
  const char* anchor;   // the manual's anchor for the part
};
const std::vector<ManualPart>& manualParts();

// The view's picture with the numbered marks drawn on it.
QImage labelledMainView(CZanView& view);

// The manual's anchor for a click on `clicked` at `pos` (in its own coordinates)
// while asking for context help: the part of the main window clicked, or "" when
// the click was not on a main view.
QString mainViewHelpAnchor(QObject* clicked, const QPoint& pos);

}  // namespace px
