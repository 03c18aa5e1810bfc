/*
 * Narrows one widget's minimum width by what the window's layout needs beyond the screen, then
 * shrinks the window.
 */
#include "widgets/controls/screen_fit.h"

#include <algorithm>

#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace px {

void fitWidthToScreen(QWidget& window, QWidget& giver, int leastWidth) {
  const QScreen* screen = window.screen();
  QLayout* layout = window.layout();
  if (!screen || !layout) return;
  const int room = screen->availableGeometry().width() - kFrameAllowance;
  const int over = layout->minimumSize().width() - room;
  if (over <= 0) return;
  // On an 800-pixel screen room is 784; a layout needing 900 takes 116 from the giver.
  giver.setMinimumWidth(std::max(leastWidth, giver.minimumWidth() - over));
  layout->activate();
  window.resize(std::max(std::min(window.width(), room), window.minimumSizeHint().width()), window.height());
}

}  // namespace px
