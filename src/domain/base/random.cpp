#include "domain/base/random.h"

#include <chrono>

namespace px {

std::uint32_t startupRandomSeed() {
  using namespace std::chrono;
  // steady_clock counts from system start on Linux (CLOCK_MONOTONIC).
  const auto uptimeMs = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  const auto calendarSeconds = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(uptimeMs) + static_cast<std::uint64_t>(calendarSeconds));
}

}  // namespace px
