// Any bytes given to the tracker file reader: it keeps only records read in full,
// says whether the file was damaged, and what it kept is written and read back
// to the same records.
#include <cstddef>
#include <cstdint>

#include "domain/trackers/tracker_history.h"

namespace {

bool sameRecords(const px::TrackerCollection& a, const px::TrackerCollection& b) {
  if (a.count() != b.count()) return false;
  for (int i = 0; i < a.count(); ++i) {
    const px::HistoryRecord& x = a.record(i);
    const px::HistoryRecord& y = b.record(i);
    if (x.recordClass() != y.recordClass() || x.name() != y.name() || x.values() != y.values()) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const px::Bytes bytes(data, data + size);
  px::CDietTracker tracker;
  px::TrackerLoadResult r = tracker.decode(bytes);
  if (!r.loaded || r.recordsKept != tracker.count()) __builtin_trap();
  if (r.damaged != (r.status.error == px::FileError::kBadFormat)) __builtin_trap();
  for (int i = 0; i < tracker.count(); ++i) (void)tracker.record(i).lastValue();

  px::Bytes again;
  if (tracker.encode(again).ok()) {
    px::CTracker back;
    px::TrackerLoadResult r2 = back.decode(again);
    if (r2.damaged || !sameRecords(tracker, back)) __builtin_trap();
  }
  return 0;
}
