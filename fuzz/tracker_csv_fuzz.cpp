// Any text given to the tracker CSV reader, as each kind of whole-number entries: it either
// refuses with a line number and builds nothing, or builds records whose CSV
// reads back to the same records.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "domain/trackers/tracker_csv.h"

namespace {

bool sameRecords(const px::TrackerCollection& a, const px::TrackerCollection& b) {
  if (a.count() != b.count()) return false;
  for (int i = 0; i < a.count(); ++i)
    if (a.record(i).name() != b.record(i).name() || a.record(i).values() != b.record(i).values()) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  for (px::TrackerKind kind : px::kWholeNumberKinds) {
    auto read = px::makeTrackerCollection(kind);
    const px::CsvReadResult r = px::readTrackerCsv(csv, kind, *read);
    if (!r.ok) {
      if (r.line < 1 || r.message.empty() || read->count() != 0) __builtin_trap();
      continue;
    }
    const std::string again = px::trackerCsv(*read, kind);
    auto back = px::makeTrackerCollection(kind);
    if (!px::readTrackerCsv(again, kind, *back).ok || !sameRecords(*read, *back)) __builtin_trap();
  }
  return 0;
}
