/*
 * Answers 'menu' with an error line and returns 2.
 */
#include <iostream>

#include "cli/commands.h"

namespace px::cli {

int runMenu(const Args&) {
  std::cerr << "palatix-cli: 'menu' is not available yet\n";
  return 2;
}

}  // namespace px::cli
