#include "widgets/shell/shell_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void registerPalatixResources() {
  Q_INIT_RESOURCE(palatix);
  Q_INIT_RESOURCE(drawn_pictures);
}

namespace px {

void initShellResources() {
  static const bool registered = (registerPalatixResources(), true);
  (void)registered;
}

}  // namespace px
