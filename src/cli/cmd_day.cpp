/*
 * Prints that 'day' is unavailable and returns 2, ignoring its arguments.
 */
#include <iostream>

#include "cli/commands.h"

namespace px::cli {

int runDay(const Args&) {
  std::cerr << "palatix-cli: 'day' is not available yet\n";
  return 2;
}

}  // namespace px::cli
