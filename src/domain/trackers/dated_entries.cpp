/*
 * Reads one tracker file and sorts what it holds by date. Each record's flat row of readings is
 * first grouped into entries, and from that one list come both the entries of the period and the
 * latest ones. A kind without a collection gives an empty result with `found` false; a file that
 * did not load passes its status on.
 */
#include "domain/trackers/dated_entries.h"

#include <algorithm>
#include <filesystem>

#include "domain/trackers/tracker_dates.h"

namespace px {

std::vector<TrackerEntry> trackerEntries(const HistoryRecord& record, int valuesPerEntry) {
  std::vector<TrackerEntry> out;
  // At least 1, since a step of 0 would keep the loop from advancing and divide by zero in the
  // entry number.
  const int k = std::max(1, valuesPerEntry);
  for (int i = 0; i < record.count(); i += k) {
    TrackerEntry e;
    e.number = i / k + 1;
    // An entry takes its date and typed reading from its first value: with k = 3, entry 2 starts
    // at index 3.
    e.added = record.addedAt(i);
    e.typed = record.typedAt(i);
    for (int j = i; j < std::min(record.count(), i + k); ++j) e.values.push_back(record.value(j));
    out.push_back(std::move(e));
  }
  return out;
}

DatedTrackerEntries readDatedTrackerEntries(TrackerKind kind, const std::string& folder, const EntryTime& from,
                                            const EntryTime& to, int latestCount) {
  const TrackerDescriptor& d = trackerDescriptor(kind);
  const std::string file =
      folder.empty() ? std::string(d.file) : (std::filesystem::path(folder) / std::string(d.file)).string();
  DatedTrackerEntries out;
  out.kind = kind;
  auto collection = makeTrackerCollection(kind);
  if (!collection) return out;  // not a file of whole-number entries
  const TrackerLoadResult loaded = collection->load(file);
  out.found = loaded.loaded;
  out.damaged = loaded.damaged;
  out.dates = loaded.dates;
  if (!loaded.loaded) out.status = loaded.status;
  const std::int64_t first = dayNumber(from), last = dayNumber(to);
  for (int r = 0; r < collection->count(); ++r) {
    const HistoryRecord& record = collection->record(r);
    TrackerRecordEntries entries;
    entries.name = record.name();
    entries.unit = readingUnit(kind, record, Unit::kNone);
    std::vector<TrackerEntry> all = trackerEntries(record, d.valuesPerEntry);
    entries.entryCount = static_cast<int>(all.size());
    for (const TrackerEntry& e : all) {
      // An undated entry is counted and kept out of the period, but can still be among the latest.
      if (!e.added) {
        ++entries.undatedCount;
        continue;
      }
      const std::int64_t day = dayNumber(*e.added);
      if (day >= first && day <= last) entries.inPeriod.push_back(e);
    }
    // Entries come in the order they were added; an imported file may have dated
    // them otherwise.
    std::stable_sort(entries.inPeriod.begin(), entries.inPeriod.end(),
                     [](const TrackerEntry& a, const TrackerEntry& b) { return *a.added < *b.added; });
    const std::size_t keep = static_cast<std::size_t>(std::max(0, latestCount));
    // With 8 entries and 5 wanted, start is 3; a negative count keeps none.
    const std::size_t start = all.size() > keep ? all.size() - keep : 0;
    // Moving empties the entries of `all`, so this has to follow the loop that copies the dated
    // ones.
    entries.latest.assign(std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(start)),
                          std::make_move_iterator(all.end()));
    out.records.push_back(std::move(entries));
  }
  return out;
}

}  // namespace px
