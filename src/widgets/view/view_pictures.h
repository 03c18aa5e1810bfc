#pragma once
// The pictures of the main view's picture buttons, drawn with QPainter at a
// given size: the fat indicator (a green square, or a red square with a diagonal
// bar when the food gets the fat warning), the small bar chart of button 113, the
// blue ascending and red descending staircase triangles of the sort buttons, the
// rows of bars of the group order buttons and the framed text pages of the search
// buttons. A button of the state in force carries a small extra square.

#include <QPixmap>

namespace px {

enum class ViewPicture {
  kFatOk,
  kFatWarning,
  kChart,
  kSortAscending,
  kSortDescending,
  kNormalOrder,
  kReverseOrder,
  kGlobalSearch,
  kLocalSearch,
};

// `side` is the square picture's side in pixels; `active` adds the mark of the
// state in force (sort and order buttons); `solid` draws the sort triangles in
// their solid form (screens at least 600 pixels high).
QPixmap viewPicture(ViewPicture picture, int side, bool active = false, bool solid = true);

}  // namespace px
