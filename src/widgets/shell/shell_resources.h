#pragma once
// The shell's compiled-in resources (icons, help) live in a static library, so
// they are registered explicitly before first use.

namespace px {

// Registers the icons and the manual; safe to call any number of times.
void initShellResources();

}  // namespace px
