/*
 * Ignores its arguments, reports 'foods' as unavailable and returns 2.
 */
#include <iostream>

#include "cli/commands.h"

namespace px::cli {

int runFoods(const Args&) {
  std::cerr << "palatix-cli: 'foods' is not available yet\n";
  return 2;
}

}  // namespace px::cli
