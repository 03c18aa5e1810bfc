#pragma once
// Lab results: the laboratory values a person gets from their doctor (HbA1c, LDL
// cholesterol, vitamin D, ...), each with its unit, the laboratory's reference
// range and the date the sample was taken; kept in "lab.dat" in the working
// folder, beside the tracker files.
//
// Unlike the four trackers, whose files hold whole numbers of one kind, a lab
// result has a name and a unit of its own and a value with decimals kept as
// typed ("5.70" stays 5.70), so "lab.dat" is a text file of the program's own:
//
//   Palatix lab results 1
//   2026-03-02T08:30<TAB>HbA1c<TAB>6.1<TAB>%<TAB>4.0<TAB>5.6
//   2026-03-02T08:30<TAB>LDL cholesterol<TAB>131<TAB>mg/dL<TAB><TAB>115
//
// The first line names the format and its version. Then one line per result, in
// the order of their dates (results of one moment in the order they were added):
// when the sample was taken (YYYY-MM-DDTHH:MM), the test's name, the value, its
// unit, and the low and high end of the reference range, each of the two empty
// where the laboratory gives none ("< 115" has only a high end). Fields are
// separated by one tab, lines end in LF (a CR before it is taken too), the file
// ends with its last line's LF. Names and units are UTF-8 text of 1 to 100 bytes
// without tabs, line breaks or other control characters; values are digits (at
// most twelve) with at most one decimal point and at most six decimals, never
// negative. A low end
// above the high end, a field missing or one too many, or any other line makes
// the file damaged; the line is named in the message and nothing is read.
//
// Every change is written through the atomic write under the file's lock
// ("lab.dat.lock"): the file is read afresh under the lock, the change applied
// to what it holds, and the whole written, so results another program added
// meanwhile are kept.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/base/measure_units.h"
#include "domain/files/file_status.h"
#include "domain/trackers/entry_time.h"
#include "domain/trackers/tracker_kind.h"

namespace px {

// The file, its command-line name, its window and its CSV columns are those of
// the tracker descriptor of TrackerKind::kLab (tracker_kind.h).
inline constexpr std::size_t kLabTextMax = 100;  // bytes of a name or a unit

struct LabResult {
  EntryTime taken;                         // seconds are not kept
  std::string test;                        // "HbA1c"
  DecimalNumber value;                     // as typed
  std::string unit;                        // "%", "mg/dL", "nmol/L"
  std::optional<DecimalNumber> low, high;  // the reference range; either end may be missing
  bool operator==(const LabResult&) const = default;
};

// Where a value stands against its reference range.
enum class LabFlag { kNoRange, kWithin, kBelow, kAbove };
LabFlag labFlagOf(const LabResult& result);
// "low" / "high" for a value outside its range; empty otherwise.
std::string labFlagText(LabFlag flag);
// "4.0 to 5.6", "below 115", "from 30"; empty without a range.
std::string labRangeText(const LabResult& result);

// A decimal number as typed: digits with at most one decimal point (or comma) and
// at most six decimals, blanks around it allowed; none for any other text.
std::optional<DecimalNumber> readLabNumber(std::string_view text);
// Compares two decimals by value (5.6 == 5.60); -1, 0 or 1.
int compareDecimals(const DecimalNumber& a, const DecimalNumber& b);

// A result as the window's boxes give it. Gives the result, or none with
// `message` saying why it cannot be kept: no name, no unit, a name or unit too
// long or with a tab or line break, a value or range end that is no number, a
// low end above the high end.
struct LabInput {
  std::string test, value, unit, low, high;
  EntryTime taken;
};
std::optional<LabResult> readLabInput(const LabInput& input, std::string* message);

// Sorts by date, keeping the order of results of one moment.
void sortLabResults(std::vector<LabResult>& results);

// The file's text, and back. A faulty line leaves `out` empty.
std::string encodeLabResults(const std::vector<LabResult>& results);
struct [[nodiscard]] LabReadResult {
  bool ok = true;
  int line = 0;         // the faulty line (1 is the first)
  std::string message;  // what is wrong with it
};
LabReadResult decodeLabResults(std::string_view text, std::vector<LabResult>& out);

// The longest "lab.dat" read. No change writes a longer one (kTooManyEntries), so
// that every file written can be read again.
inline constexpr std::size_t kMaxLabFileBytes = 16u * 1024 * 1024;

// Reads `path`: a missing or empty file is no results and no fault; `damaged` tells a file
// that is there but not of this format (with the line), and `out` is then empty. A
// file longer than kMaxLabFileBytes is not read (kTooManyEntries).
FileStatus loadLabResults(const std::string& path, std::vector<LabResult>& out, LabReadResult* damaged);
// Under the file's lock: reads `path` afresh, applies `change` to its results and
// writes them, sorted. A damaged file is not replaced (kBadFormat, `damaged`
// says why), and results that would make the file longer than kMaxLabFileBytes
// are not written (kTooManyEntries). `after` receives what the file holds now.
FileStatus changeLabResults(const std::string& path, const std::function<void(std::vector<LabResult>&)>& change,
                            std::vector<LabResult>* after, LabReadResult* damaged);

// The results as CSV (RFC 4180, CR LF): the header of the kind's columns
// ("date,test,value,unit,low,high"), then one row per result,
// the date as YYYY-MM-DDTHH:MM. Reading it back takes the same columns (a UTF-8
// byte order mark in front skipped, a date without its time taken as midnight);
// every row is checked as the window checks a result, and a faulty one is
// refused with its line and nothing read.
std::string labResultsCsv(const std::vector<LabResult>& results);
LabReadResult readLabResultsCsv(std::string_view csv, std::vector<LabResult>& out);

}  // namespace px
