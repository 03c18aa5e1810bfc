/*
 * Defines the link-time seams on top of replaceable hooks: a setter stores a function, and the
 * matching seam calls it until it is replaced or set to null.
 */
#include "support/test_seams.h"

#include <utility>

#include "domain/files/atomic_file.h"
#include "models/trackers/tracker_model.h"

namespace px {

namespace {

// The function-local static is built on first use, whatever the initialisation order.
std::function<int(std::size_t)>& writeFault() {
  static std::function<int(std::size_t)> hook;
  return hook;
}

std::function<EntryTime()>& trackerClock() {
  static std::function<EntryTime()> clock;
  return clock;
}

}  // namespace

void setWriteFaultHookForTesting(std::function<int(std::size_t)> hook) { writeFault() = std::move(hook); }
void setTrackerClockForTesting(std::function<EntryTime()> clock) { trackerClock() = std::move(clock); }

int palatixWriteFault(std::size_t bytes) { return writeFault() ? writeFault()(bytes) : 0; }
EntryTime palatixTestClock() { return trackerClock() ? trackerClock()() : localTimeNow(); }

}  // namespace px
