#pragma once
// Dated tracker entries of a period, read without any window.
//
// This is how other parts of the program (the health report, the diary) read the
// weight, blood pressure and blood sugar measurements of a period: one call reads
// a tracker file and its dates file from a folder and returns, per record (a
// person, or a time of day for blood sugar), the entries added within the period
// and the latest entries whatever their dates. It never writes anything, and it
// reads the files as the tracker windows do: a damaged tracker file gives the
// records read in full, a dates file that does not match gives undated entries.
//
//   DatedTrackerEntries weights = readDatedTrackerEntries(TrackerKind::kWeight, folder, from, to);
//   for (const TrackerRecordEntries& person : weights.records)
//     for (const TrackerEntry& e : person.inPeriod) ...  // e.added, e.values
//
// Only the dates of `from` and `to` count (their times of day are ignored); both
// days belong to the period.

#include <optional>
#include <string>
#include <vector>

#include "domain/files/file_status.h"
#include "domain/trackers/entry_time.h"
#include "domain/trackers/tracker_history.h"
#include "domain/trackers/tracker_kind.h"

namespace px {

struct TrackerEntry {
  int number = 0;                     // 1, 2, 3, ... within its record
  std::optional<EntryTime> added;     // none for entries from before dates were kept
  std::vector<std::uint16_t> values;  // in the order of the descriptor's columns (a
                                      // foreign file's incomplete last entry has fewer)
  std::optional<Measure> typed;       // the reading as typed, where the tracker keeps it
};

// The entries of one record, oldest first.
std::vector<TrackerEntry> trackerEntries(const HistoryRecord& record, int valuesPerEntry);

struct TrackerRecordEntries {
  std::string name;
  Unit unit = Unit::kNone;             // its values' unit where known (readingUnit())
  int entryCount = 0;                  // all its entries
  int undatedCount = 0;                // of them, those without a date
  std::vector<TrackerEntry> inPeriod;  // dated within the period, oldest first
  std::vector<TrackerEntry> latest;    // its last entries (up to the count asked for), dated or not
};

struct DatedTrackerEntries {
  TrackerKind kind = TrackerKind::kWeight;
  bool found = false;                         // the tracker file was there and read
  bool damaged = false;                       // it was damaged: `records` holds those read in full
  DatesState dates = DatesState::kNone;       // kMismatched: every entry counts as undated
  FileStatus status;                          // why it could not be read, when it was there
  std::vector<TrackerRecordEntries> records;  // in file order
};

// Reads the tracker file of `kind` in `folder` (the current folder when empty) and
// its dates file; `latestCount` is how many of each record's last entries to give.
DatedTrackerEntries readDatedTrackerEntries(TrackerKind kind, const std::string& folder, const EntryTime& from,
                                            const EntryTime& to, int latestCount = 5);

}  // namespace px
