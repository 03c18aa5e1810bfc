#pragma once
// The dates file beside a tracker file: when each entry was added, and what the
// file's whole numbers cannot hold: each reading as it was typed ("72.4 kg",
// "5.6 mmol/L") and the unit each weight history is kept in.
//
// The tracker files keep their layout, which has no room for these, so they
// live in a file of their own beside them: "wt.dates" beside "wt.dat" (the
// tracker file's name with ".dat" replaced, or ".dates" added to any other name).
// It is text:
//
//   Palatix tracker dates 2
//   <number of records>
//   then per record, in file order:
//   <number of values> <FNV-1a hash of the name> <FNV-1a hash of the values> <unit>
//   where <unit> is the record's own unit ("kg", "lb") or "-" for none,
//   and runs of values that cover the record's values, oldest first:
//   <YYYY-MM-DDTHH:MM:SS> <n>   the next n values were added at that time
//   - <n>                        the next n values have no date
//   <date or -> 1 <as typed>     the next value, typed as "72.4 kg"
//
// A file of the first version ("Palatix tracker dates 1": no unit on the record
// lines, no typed readings) is read as well.
//
// Hashes are 16 hexadecimal digits; the values are hashed as their little-endian
// bytes. The dates apply only when the file matches its tracker file exactly (the
// same records, names and values): a tracker file changed by another program, or
// a dates file that is damaged, counts as not matching, and then every entry is
// undated. Nothing of the tracker file depends on its dates file.

#include <string>
#include <string_view>

#include "domain/files/file_status.h"
#include "domain/trackers/tracker_history.h"

namespace px {

// "wt.dates" for "wt.dat", "x/bpt.dates" for "x/bpt.dat", "f.dates" for "f".
std::string trackerDatesFileName(const std::string& trackerFile);

// The dates file of `collection`.
std::string encodeTrackerDates(const TrackerCollection& collection);
// Gives the records of `collection` the dates in `content` when it matches them;
// kMismatched (and nothing changed) when it does not.
DatesState applyTrackerDates(std::string_view content, TrackerCollection& collection);

// Reads the dates file beside `trackerFile` into `collection`: kNone when there is
// none, which leaves every value undated.
DatesState loadTrackerDates(const std::string& trackerFile, TrackerCollection& collection);
// Writes the dates file beside `trackerFile` through the atomic write.
FileStatus saveTrackerDates(const std::string& trackerFile, const TrackerCollection& collection);

}  // namespace px
