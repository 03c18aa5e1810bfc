/*
 * Rejects 'requirements' with a message on standard error and returns 2.
 */
#include <iostream>

#include "cli/commands.h"

namespace px::cli {

int runRequirements(const Args&) {
  std::cerr << "palatix-cli: 'requirements' is not available yet\n";
  return 2;
}

}  // namespace px::cli
