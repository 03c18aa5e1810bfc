#pragma once
// Fitting a window to a small screen (800 x 600): a window wider than its screen
// lets one part of it, usually its graph, give up width, down to a least width,
// so that the lists and buttons beside it stay on the screen whole.

class QWidget;

namespace px {

// The room a window frame takes around a window that has not been shown yet.
inline constexpr int kFrameAllowance = 16;

// Called as `window` is shown: when its layout needs more width than its screen
// has (less a frame), `giver` gives up the difference, but keeps at least
// `leastWidth`, and the window is made as narrow as its layout then allows.
void fitWidthToScreen(QWidget& window, QWidget& giver, int leastWidth);

}  // namespace px
