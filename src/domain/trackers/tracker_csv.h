#pragma once
// Tracker files as CSV (RFC 4180), for a spreadsheet or a doctor, and back.
//
// The header is "name,entry," followed by the columns of the tracker's kind (its
// descriptor's: "weight"; "protein_kcal,carbohydrate_kcal,fat_kcal,total_kcal";
// "systolic,diastolic"; "glucose"), "date" and "typed", and for the blood pressure
// tracker "class", the reading's hypertension class ("High normal"; empty for an
// incomplete entry). Then one row per entry, entries numbered from 1
// within their record, records in file order. A record without values is one row
// with entry 0 and empty value columns; a last entry that a foreign file left
// incomplete has its missing columns empty. The date is when the entry was added
// (ISO 8601, local time: 2026-12-25T09:20:00), empty where that is not known. The
// typed column is the reading as it was typed ("72.4 kg", "5.6 mmol/L"), empty
// where that is not known (and always for the diet and blood pressure trackers,
// whose entries are whole numbers). Names are written as their bytes,
// quoted when they hold a comma, a quote or a line break. Lines end in CR LF.
//
// Reading the CSV back: a UTF-8 byte order mark in front is skipped; the date
// column may be there or not, and the typed column after it (files from before
// them are read as they are), and the class column after that, which is not read
// (the class follows from the values); the date
// takes YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS. A typed reading
// gives the whole-number column when that is empty (rounded half up into the
// file's unit, or the weight history's: the first row of a record that gives
// both forms tells which of pounds and kilograms the history is kept in, or else
// its first typed reading); a row whose two forms disagree is refused. Rows of one record follow each other with
// entries 1, 2, 3, ...; a row whose entry is 0 or 1 starts a new record (so two users may share a name, even next to
// each other). Any faulty row is refused with its line number and nothing is built from the CSV. Messages show the
// CSV's text with its control characters escaped.

#include <string>
#include <string_view>

#include "domain/trackers/tracker_history.h"
#include "domain/trackers/tracker_kind.h"

namespace px {

// The CSV of every record of `collection`.
std::string trackerCsv(const TrackerCollection& collection, TrackerKind kind);

struct [[nodiscard]] CsvReadResult {
  bool ok = true;
  int line = 0;         // the line the faulty row starts on (1 is the header)
  std::string message;  // what is wrong with it
};
// Fills `out` (emptied first) from `csv`. On a faulty row `out` is left empty.
CsvReadResult readTrackerCsv(std::string_view csv, TrackerKind kind, TrackerCollection& out);

}  // namespace px
