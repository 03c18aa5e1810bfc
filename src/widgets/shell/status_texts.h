#pragma once
// Texts the main frame composes for its status bar.

#include <string>

namespace px {

// "Generating a 1800-calorie menu...", or for 0 (a random level)
// "Generating a random well-balanced menu...".
std::string menuGenerationNotice(unsigned requestedCalories);

}  // namespace px
