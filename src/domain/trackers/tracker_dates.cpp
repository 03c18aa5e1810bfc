/*
 * Writes and reads a text file that carries dates, typed readings and units for a tracker
 * collection. encodeTrackerDates puts hashes of each record's name and values beside its runs of
 * dates, and applyTrackerDates recomputes those hashes from the collection in memory to decide
 * whether the text belongs to it. So the collection must already hold its records and values
 * before dates are applied. Applying works in two passes: the first parses and checks everything
 * into local lists, the second changes the records. Loading and saving add only the file name and
 * the file access.
 */
#include "domain/trackers/tracker_dates.h"

#include <charconv>
#include <cstdint>

#include "domain/files/atomic_file.h"

namespace px {

namespace {

constexpr std::string_view kFirstLine = "Palatix tracker dates 2";
constexpr std::string_view kFirstLineOfVersion1 = "Palatix tracker dates 1";
// The most of a dates file that is read: a run line for every value of the
// largest tracker file the program reads is well inside it.
constexpr std::size_t kMaxDatesFileBytes = 512u * 1024 * 1024;

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

// One FNV-1a step: the byte is mixed in before the multiplication, which wraps modulo 2^64. The
// order is part of the file format, since swapping it would make every dates file already written
// count as not matching.
std::uint64_t fnv(std::uint64_t h, unsigned char byte) { return (h ^ byte) * kFnvPrime; }

std::uint64_t nameHash(std::string_view name) {
  std::uint64_t h = kFnvOffset;
  for (char c : name) h = fnv(h, static_cast<unsigned char>(c));
  return h;
}

std::uint64_t valuesHash(const std::vector<std::uint16_t>& values) {
  std::uint64_t h = kFnvOffset;
  for (std::uint16_t v : values) {
    // Low byte first by arithmetic, not by memory layout, so the hash is the same on any machine:
    // 0x0102 goes in as 02, then 01.
    h = fnv(h, static_cast<unsigned char>(v & 0xFF));
    h = fnv(h, static_cast<unsigned char>(v >> 8));
  }
  return h;
}

std::string hex16(std::uint64_t v) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s(16, '0');
  // Filled from the last digit backwards, so small numbers keep their leading zeros: 0x2A gives
  // fourteen zeros and "2a". The reader refuses a hash of any other length.
  for (int i = 15; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = kHex[v & 0xF];
  return s;
}

// Splits the content into lines; every line ends in "\n".
class Lines {
 public:
  explicit Lines(std::string_view s) : s_(s) {}
  bool next(std::string_view* line) {
    if (pos_ >= s_.size()) return false;
    const std::size_t end = s_.find('\n', pos_);
    // A last line without its line end is not handed out and the position stays put, so a file cut
    // off inside its last line is refused.
    if (end == std::string_view::npos) return false;
    *line = s_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return true;
  }
  bool atEnd() const { return pos_ >= s_.size(); }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
};

bool number(std::string_view s, std::uint64_t* out, int base = 10) {
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), *out, base);
  // The whole text must be digits: "12x" stops early and fails, and a number too large for 64 bits
  // fails through the error code.
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The two or three words of a line, split at single blanks.
std::size_t words(std::string_view line, std::string_view* out, std::size_t most) {
  std::size_t n = 0, start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == ' ') {
      // One word too many gives most + 1, so callers comparing with the exact number refuse the
      // line and `out` is never written past its end. Two blanks in a row give an empty word,
      // which also counts.
      if (n == most) return most + 1;
      out[n++] = line.substr(start, i - start);
      start = i + 1;
    }
  }
  return n;
}

}  // namespace

std::string trackerDatesFileName(const std::string& trackerFile) {
  constexpr std::string_view kDat = ".dat";
  const std::size_t slash = trackerFile.find_last_of('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  // Something must stand before the ending: "x/.dat" has only four characters after the slash, so
  // it becomes "x/.dat.dates" and not "x/.dates".
  if (trackerFile.size() - base > kDat.size() &&
      trackerFile.compare(trackerFile.size() - kDat.size(), kDat.size(), kDat) == 0)
    return trackerFile.substr(0, trackerFile.size() - kDat.size()) + ".dates";
  return trackerFile + ".dates";
}

std::string encodeTrackerDates(const TrackerCollection& collection) {
  std::string out(kFirstLine);
  out += '\n';
  out += std::to_string(collection.count()) + "\n";
  for (int r = 0; r < collection.count(); ++r) {
    const HistoryRecord& rec = collection.record(r);
    const std::string_view unit = unitName(rec.unit());
    // The name is stored only as a hash, so names with blanks or line ends cannot upset the
    // splitting into words.
    out += std::to_string(rec.count()) + " " + hex16(nameHash(rec.name())) + " " + hex16(valuesHash(rec.values())) +
           " " + (unit.empty() ? std::string("-") : std::string(unit)) + "\n";
    int i = 0;
    while (i < rec.count()) {
      const std::optional<EntryTime> t = rec.addedAt(i);
      const std::string time = t ? isoText(*t) : std::string("-");
      if (const std::optional<Measure> typed = rec.typedAt(i)) {
        out += time + " 1 " + measureText(*typed) + "\n";
        ++i;
        continue;
      }
      // Equal neighbours share one line, and two missing dates count as equal. A typed value ends
      // the run because it needs a line of its own: values dated T, T, T with the third typed give
      // "T 2", then "T 1 <typed>".
      int run = 1;
      while (i + run < rec.count() && rec.addedAt(i + run) == t && !rec.typedAt(i + run)) ++run;
      out += time + " " + std::to_string(run) + "\n";
      i += run;
    }
  }
  return out;
}

DatesState applyTrackerDates(std::string_view content, TrackerCollection& collection) {
  // Read all of it first: a mismatch found half-way must leave nothing applied.
  struct Run {
    std::optional<EntryTime> added;
    std::uint64_t count = 0;
    std::optional<Measure> typed;
  };
  std::vector<std::vector<Run>> runs;
  std::vector<Unit> units;
  Lines lines(content);
  std::string_view line;
  std::uint64_t records = 0;
  if (!lines.next(&line) || (line != kFirstLine && line != kFirstLineOfVersion1)) return DatesState::kMismatched;
  const bool version1 = line == kFirstLineOfVersion1;
  if (!lines.next(&line) || !number(line, &records) || records != static_cast<std::uint64_t>(collection.count()))
    return DatesState::kMismatched;
  runs.resize(static_cast<std::size_t>(records));
  units.resize(static_cast<std::size_t>(records), Unit::kNone);
  for (int r = 0; r < collection.count(); ++r) {
    const HistoryRecord& rec = collection.record(r);
    std::string_view w[4];
    std::uint64_t count = 0, name = 0, values = 0;
    // The first version has no unit word, so its record lines must have exactly three words; a
    // fourth is refused.
    const std::size_t fields = version1 ? 3 : 4;
    if (!lines.next(&line) || words(line, w, fields) != fields || !number(w[0], &count) || w[1].size() != 16 ||
        !number(w[1], &name, 16) || w[2].size() != 16 || !number(w[2], &values, 16))
      return DatesState::kMismatched;
    if (count != static_cast<std::uint64_t>(rec.count()) || name != nameHash(rec.name()) ||
        values != valuesHash(rec.values()))
      return DatesState::kMismatched;
    if (!version1 && w[3] != "-") {
      const Unit unit = unitNamed(w[3]);
      // The name must also come back unchanged from unitName, so only the spelling the writer uses
      // is accepted.
      if (unit == Unit::kNone || unitName(unit) != w[3]) return DatesState::kMismatched;
      units[static_cast<std::size_t>(r)] = unit;
    }
    std::uint64_t covered = 0;
    // A record without values has no run lines, so the next line read is already the next
    // record's.
    while (covered < count) {
      // "<time> <n>", or "<time> 1 <as typed>".
      Run run;
      if (!lines.next(&line)) return DatesState::kMismatched;
      const std::size_t first = line.find(' ');
      if (first == std::string_view::npos) return DatesState::kMismatched;
      const std::string_view time = line.substr(0, first);
      std::string_view rest = line.substr(first + 1);
      const std::size_t second = rest.find(' ');
      if (second != std::string_view::npos) {
        if (version1) return DatesState::kMismatched;
        run.typed = parseMeasureText(rest.substr(second + 1));
        rest = rest.substr(0, second);
        if (!run.typed || rest != "1") return DatesState::kMismatched;
      }
      // Comparing with what is left cannot wrap, as covered is below count here: with 5 values and
      // 3 covered, a run of 3 is refused because 3 > 2. Refusing 0 makes each pass move forward.
      if (!number(rest, &run.count) || run.count == 0 || run.count > count - covered) return DatesState::kMismatched;
      if (time != "-") {
        run.added = parseEntryTime(time);
        if (!run.added || time.size() != 19) return DatesState::kMismatched;
      }
      covered += run.count;
      runs[static_cast<std::size_t>(r)].push_back(std::move(run));
    }
  }
  // Anything after the last record's runs means the text belongs to something else, so it is
  // refused too.
  if (!lines.atEnd()) return DatesState::kMismatched;
  // Nothing can be refused from here on. The runs of each record add up to exactly its count, so
  // `i` stays in range, and undated runs are applied as well, to overwrite dates the record had
  // before.
  for (int r = 0; r < collection.count(); ++r) {
    HistoryRecord& rec = collection.record(r);
    rec.setUnit(units[static_cast<std::size_t>(r)]);
    int i = 0;
    for (const Run& run : runs[static_cast<std::size_t>(r)])
      for (std::uint64_t k = 0; k < run.count; ++k) {
        rec.setAddedAt(i, run.added);
        rec.setTypedAt(i++, run.typed);
      }
  }
  return DatesState::kMatched;
}

DatesState loadTrackerDates(const std::string& trackerFile, TrackerCollection& collection) {
  Bytes bytes;
  const FileStatus st = readWholeFile(trackerDatesFileName(trackerFile), bytes, kMaxDatesFileBytes);
  if (st.error == FileError::kNotFound) return DatesState::kNone;
  // A file that is there but cannot be read, or exceeds the limit, is told apart from a missing
  // one.
  if (!st.ok()) return DatesState::kMismatched;
  return applyTrackerDates(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), collection);
}

FileStatus saveTrackerDates(const std::string& trackerFile, const TrackerCollection& collection) {
  return writeFileAtomically(trackerDatesFileName(trackerFile), encodeTrackerDates(collection));
}

}  // namespace px
