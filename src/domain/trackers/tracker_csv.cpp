/*
 * Turns tracker records into CSV text and builds them again from such text. Writing walks the
 * records in order, cuts each one's flat list of values into rows of one entry each, and adds the
 * date, the typed reading and, for a kind that has one, a note. Reading settles from the header
 * which optional columns every row must have, then checks and appends row by row, carrying the
 * current record, its last entry number and its unit from one row to the next. A fault at any
 * point empties the collection being filled.
 */
#include "domain/trackers/tracker_csv.h"

#include <charconv>
#include <cstring>
#include <deque>
#include <vector>

#include "domain/base/printable_text.h"
#include "domain/trackers/csv_rows.h"

namespace px {

namespace {

// Covers only the name, entry and value columns. The date, typed and note columns are added by the
// callers, because the reader also accepts headers that stop before them.
std::string header(TrackerKind k) {
  const TrackerDescriptor& d = trackerDescriptor(k);
  std::string h = "name,entry";
  for (int j = 0; j < d.valuesPerEntry; ++j) h += "," + std::string(d.columns[static_cast<std::size_t>(j)]);
  return h;
}

// The name as one CSV field.
std::string nameField(const std::string& name) {
  // A name without a comma, quote or line break goes out unchanged. Otherwise it is wrapped in
  // quotes and each quote inside is doubled, so Al "Bo" becomes "Al ""Bo""".
  if (name.find_first_of(",\"\r\n") == std::string::npos) return name;
  std::string f = "\"";
  for (char c : name) {
    if (c == '"') f += '"';
    f += c;
  }
  f += '"';
  return f;
}

// A whole number 0..65535 in plain digits.
bool readNumber(std::string_view s, std::uint32_t* out) {
  // Five digits at most keeps the sum far from overflowing 32 bits; 70000 still gets through here
  // and is refused by the range check below.
  if (s.empty() || s.size() > 5) return false;
  std::uint32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (v > 0xFFFF) return false;
  *out = v;
  return true;
}

// A field of the CSV quoted in a message, its control characters escaped.
std::string quoted(std::string_view s) { return "\"" + printableText(s) + "\""; }

// The columns after the values: when the entry was added, and the reading as
// typed ("72.4 kg"), each empty where that is not known.
constexpr std::string_view kDateColumn = "date";
constexpr std::string_view kTypedColumn = "typed";

// The byte order mark a spreadsheet may put in front of a UTF-8 CSV.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string trackerCsv(const TrackerCollection& collection, TrackerKind kind) {
  const int k = valuesPerEntry(kind);
  const auto perEntry = static_cast<std::size_t>(k);
  // Room for the longest rows: a name, an entry number, k values of 5 digits, a
  // date and a reading as typed.
  const std::string_view note = trackerDescriptor(kind).noteColumn;
  const std::string head = header(kind) + "," + std::string(kDateColumn) + "," + std::string(kTypedColumn) +
                           (note.empty() ? "" : "," + std::string(note)) + "\r\n";
  constexpr std::size_t kTypedRoom = 32;
  constexpr std::size_t kNoteRoom = 32;
  // Each record's room is made when it is written, so that the text never holds
  // more than one record's unused room (rather than every row's, many times the
  // rows written, for a file of millions of entries).
  std::string out;
  char* at = out.data();
  // Growing the string may move its buffer, so the write position is saved as an offset and turned
  // back into a pointer afterwards. Any other pointer into the text is invalid after this call.
  auto makeRoom = [&out, &at](std::size_t room) {
    const std::size_t used = static_cast<std::size_t>(at - out.data());
    out.resize(used + room);
    at = out.data() + used;
  };
  makeRoom(head.size());
  // Copies without checking bounds: the makeRoom call before it must have covered everything
  // written up to the next one.
  auto put = [&at](std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    at += text.size();
  };
  // to_chars writes no terminating zero and returns the end of the digits, which becomes the next
  // write position.
  auto number = [&at](unsigned v) { at = std::to_chars(at, at + 5, v).ptr; };
  put(head);
  for (int r = 0; r < collection.count(); ++r) {
    const HistoryRecord& record = collection.record(r);
    const std::string name = nameField(record.name());
    const auto& values = record.values();
    // Rounded up, so that an incomplete last entry gets its row: 5 values at 2 per entry make 3
    // rows. A record without values still takes one.
    const std::size_t rows = values.empty() ? 1 : (values.size() + perEntry - 1) / perEntry;
    // Per row: the name, a comma and 5 digits for the entry, a comma and 5 digits for each value,
    // a comma and 19 characters for the date, the typed and note columns with their commas, then
    // CR LF. A column added to the rows must be added here too.
    makeRoom(rows * (name.size() + 1 + 5 + 6 * perEntry + 20 + 1 + kTypedRoom + 1 + kNoteRoom + 2));
    if (values.empty()) {
      put(name);
      put(",0");
      // Gives k + 2 commas, for the k value columns, the date and the typed column, all empty.
      // With one value per entry the row is the name followed by ",0,,,".
      for (int j = 0; j <= k + 1; ++j) *at++ = ',';
      if (!note.empty()) *at++ = ',';
      put("\r\n");
      continue;
    }
    unsigned entry = 0;
    for (std::size_t i = 0; i < values.size(); i += perEntry) {
      put(name);
      *at++ = ',';
      number(++entry);
      for (std::size_t j = i; j < i + perEntry; ++j) {
        *at++ = ',';
        // The comma is written even when the value is missing, so an incomplete entry keeps its
        // later columns in place.
        if (j < values.size()) number(values[j]);
      }
      *at++ = ',';
      // Dates and typed readings are looked up by the index of the entry's first value, not by the
      // entry's number.
      if (const std::optional<EntryTime> added = record.addedAt(static_cast<int>(i))) put(isoText(*added));
      *at++ = ',';
      if (const std::optional<Measure> typed = record.typedAt(static_cast<int>(i))) {
        const std::string t = measureText(*typed);
        // Cut to the room reserved for it, since put would otherwise write past the row's share.
        put(std::string_view(t).substr(0, kTypedRoom));
      }
      if (!note.empty()) {
        *at++ = ',';
        // The note is worked out from a whole entry's values, so an incomplete last entry leaves
        // it empty rather than have values read past the end.
        if (i + perEntry <= values.size()) put(std::string_view(entryNote(kind, &values[i])).substr(0, kNoteRoom));
      }
      *at++ = '\r';
      *at++ = '\n';
    }
  }
  // Drops the room that the last record reserved but did not fill.
  out.resize(static_cast<std::size_t>(at - out.data()));
  return out;
}

CsvReadResult readTrackerCsv(std::string_view csv, TrackerKind kind, TrackerCollection& out) {
  out.clear();
  CsvReadResult result;
  // Every refusal returns through here, so records already built from earlier rows are discarded
  // along with the faulty one.
  auto fail = [&](int line, std::string message) {
    out.clear();
    result.ok = false;
    result.line = line;
    result.message = std::move(message);
    return result;
  };
  const int k = valuesPerEntry(kind);
  if (csv.substr(0, kByteOrderMark.size()) == kByteOrderMark) csv.remove_prefix(kByteOrderMark.size());
  CsvRows rows(csv);
  std::vector<std::string_view> fields;
  std::string error;
  bool dated = false, typedColumn = false, noteColumn = false;
  if (rows.atEnd()) return fail(1, "the header is missing; it reads " + header(kind));
  if (!rows.next(fields, &error)) return fail(rows.line(), error);
  {
    std::string got;
    for (std::size_t i = 0; i < fields.size(); ++i) got += (i ? "," : "") + std::string(fields[i]);
    const std::string withDate = header(kind) + "," + std::string(kDateColumn);
    const std::string withTyped = withDate + "," + std::string(kTypedColumn);
    const std::string_view note = trackerDescriptor(kind).noteColumn;
    // The note (a pressure's class) follows from the values; it is written for the
    // reader of the CSV and not read back.
    noteColumn = !note.empty() && got == withTyped + "," + std::string(note);
    // Each longer header implies the shorter ones: a note column means typed and date are there
    // too, and typed means date is. The column positions used below rely on this order.
    typedColumn = noteColumn || got == withTyped;
    dated = typedColumn || got == withDate;
    if (got != header(kind) && !dated)
      return fail(
          1,
          "the header is " + quoted(got) + ", not " + quoted(header(kind)) + " (with or without \"," +
              std::string(kDateColumn) + "\" or \"," + std::string(kDateColumn) + "," + std::string(kTypedColumn) +
              (note.empty() ? "" : "\" or \"," + withTyped.substr(header(kind).size() + 1) + "," + std::string(note)) +
              "\" after it)");
  }
  const std::size_t columns =
      static_cast<std::size_t>(2 + k + (dated ? 1 : 0) + (typedColumn ? 1 : 0) + (noteColumn ? 1 : 0));
  const std::size_t dateColumn = static_cast<std::size_t>(2 + k);
  const TrackerDescriptor& d = trackerDescriptor(kind);
  // The unit of the record being read, once a row tells it (see below).
  Unit recordUnit = Unit::kNone;

  // Points into `out` and is taken again after each addUser, before anything is appended through
  // it.
  HistoryRecord* record = nullptr;
  std::uint32_t lastEntry = 0;
  bool lastComplete = true;
  int lastLine = 0;
  // Holds one entry, so a kind may not have more than four values per entry.
  std::uint16_t values[4];
  while (!rows.atEnd()) {
    if (!rows.next(fields, &error)) return fail(rows.line(), error);
    const int line = rows.line();
    if (fields.size() != columns)
      return fail(line, "expected " + std::to_string(columns) + " columns, found " + std::to_string(fields.size()));
    std::uint32_t entry = 0;
    if (!readNumber(fields[1], &entry)) return fail(line, "the entry " + quoted(fields[1]) + " is not a whole number");
    int present = 0;
    for (int j = 0; j < k; ++j) {
      const std::string_view f = fields[static_cast<std::size_t>(2 + j)];
      if (f.empty()) continue;
      // Values must fill the columns from the left. With 10, empty, 5, the third column finds one
      // value present instead of two and the row is refused.
      if (present != j) return fail(line, "a value follows an empty column");
      std::uint32_t v = 0;
      if (!readNumber(f, &v)) return fail(line, "the value " + quoted(f) + " is not a whole number from 0 to 65535");
      values[present++] = static_cast<std::uint16_t>(v);
    }
    std::optional<EntryTime> added;
    if (dated && !fields[dateColumn].empty()) {
      added = parseEntryTime(fields[dateColumn]);
      if (!added)
        return fail(line, "the date " + quoted(fields[dateColumn]) +
                              " is not a date as YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS");
      if (entry == 0) return fail(line, "entry 0 stands for a record without values, but has a date");
    }
    // A new record starts with its unit unknown. This must come before the typed reading is
    // handled, which may set the unit again from this same row.
    if (entry <= 1) recordUnit = Unit::kNone;
    std::optional<Measure> typed;
    if (typedColumn && !fields[dateColumn + 1].empty()) {
      const std::string_view t = fields[dateColumn + 1];
      if (!d.reading)
        return fail(line, "the reading " + quoted(t) + " is typed, but " + std::string(d.name) +
                              " entries are whole numbers only (leave the typed column empty)");
      if (entry == 0) return fail(line, "entry 0 stands for a record without values, but has a typed reading");
      const MeasureRead read = readMeasure(t, *d.reading, Unit::kNone);
      if (!read.measure)
        return fail(line, "the typed reading " + quoted(t) + " is not a number and a unit, as " +
                              acceptedForms(*d.reading, UnitSystem::kMetric));
      typed = read.measure;
      // The whole number it is stored as: in the file's unit, or in the record's.
      // A weight history keeps its own unit; the first row that gives both forms
      // (or, failing that, the first typed reading) tells which it is.
      const std::string_view given = fields[2];
      const bool hasValue = present > 0;
      const std::uint32_t v = hasValue ? values[0] : 0;
      Unit unit = d.fileUnit != Unit::kNone ? d.fileUnit : recordUnit;
      if (unit == Unit::kNone) {
        unit = typed->unit;
        // Looks for the unit in which the typed reading rounds to the row's whole number: "72.4
        // kg" beside 160 means pounds (159.6 rounded), beside 72 kilograms. If none fits, the
        // typed unit stays and the agreement check below refuses the row.
        if (hasValue)
          for (Unit u : unitsOf(*d.reading))
            if (wholeIn(*typed, u, *d.reading) == static_cast<std::int64_t>(v)) unit = u;
      }
      const std::optional<std::int64_t> stored = wholeIn(*typed, unit, *d.reading);
      if (!stored || *stored < 0 || *stored > 0xFFFF)
        return fail(line, "the typed reading " + quoted(t) + " is beyond what a tracker file holds");
      if (hasValue && *stored != static_cast<std::int64_t>(v))
        return fail(line, "the " + std::string(d.columns[0]) + " " + quoted(given) + " does not agree with " +
                              quoted(t) + ", which is " + std::to_string(*stored) + " " + std::string(unitName(unit)));
      // An empty value column is filled from the typed reading, so the row counts as having a
      // value in the checks that follow.
      if (!hasValue) values[present++] = static_cast<std::uint16_t>(*stored);
      // Later rows of the record are now held to this unit; one whose two forms agree only in
      // another unit is refused.
      if (d.fileUnit == Unit::kNone) recordUnit = unit;
    }
    if (entry == 0 && present > 0) return fail(line, "entry 0 stands for a record without values, but has values");
    // Checked after the typed reading, which may have supplied the only value.
    if (entry > 0 && present == 0) return fail(line, "entry " + std::to_string(entry) + " has no values");
    if (entry <= 1) {
      if (out.count() >= kMaxTrackerCount) return fail(line, "more records than a tracker file can hold");
      const int index = out.addUser(std::string(fields[0]));
      record = &out.record(index);
    } else {
      const bool continues = record && lastEntry >= 1 && entry == lastEntry + 1 && record->name() == fields[0];
      if (!continues)
        return fail(line, "entry " + std::to_string(entry) + " does not follow entry " +
                              (record && record->name() == fields[0] && lastEntry >= 1 ? std::to_string(lastEntry)
                                                                                       : std::string("1")) +
                              " of " + quoted(fields[0]) + "; entries count 1, 2, 3, ...");
      // Reported at the earlier row, where the columns are empty. The check runs only when another
      // entry of the record follows, so an incomplete last entry is accepted.
      if (!lastComplete) return fail(lastLine, "an entry with empty columns is not the last of its record");
    }
    if (record->count() + present > kMaxTrackerCount)
      return fail(line, "more values than one record of a tracker file can hold");
    // The date goes with each value of the entry, the typed reading with the first alone, which is
    // the index trackerCsv asks for both.
    for (int j = 0; j < present; ++j) record->append(values[j], added, j == 0 ? typed : std::nullopt);
    if (recordUnit != Unit::kNone) record->setUnit(recordUnit);
    lastEntry = entry;
    lastComplete = present == k || entry == 0;
    lastLine = line;
  }
  return result;
}

}  // namespace px
