// Linked into every test program that draws charts: a chart property no chart has
// (a misspelt name) stops the program, naming the property, so that the test that
// set it fails instead of the property being left out unseen.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "models/chart_state.h"

namespace {

const bool installed = [] {
  px::setUnknownChartPropertyHook([](std::string_view property) {
    std::fprintf(stderr, "unknown chart property \"%.*s\"\n", static_cast<int>(property.size()), property.data());
    std::abort();
  });
  return true;
}();

}  // namespace
