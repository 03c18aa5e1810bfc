#pragma once
// What the test programs put in place of the system through the program's link-time
// seams (palatixWriteFault in atomic_file.h, palatixTestClock in tracker_model.h):
// a write fault and a clock, each set for as long as a test needs it.

#include <cstddef>
#include <functional>

#include "domain/trackers/entry_time.h"

namespace px {

// Called before each write(2) of new file content with its size; an errno value
// makes that write fail. Null: every write goes to the disk.
void setWriteFaultHookForTesting(std::function<int(std::size_t)> hook);

// The time new tracker entries are dated with. Null: the system's local time.
void setTrackerClockForTesting(std::function<EntryTime()> clock);

}  // namespace px
