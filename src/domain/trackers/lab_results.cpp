/*
 * Checks, compares, stores and exports lab results, holding each number as whole digits with a
 * decimal scale so that nothing is rounded. Typed input goes straight to readLabInput; rows of the
 * tab-separated file and of a CSV pass through resultOf first, which is stricter about dates and
 * blanks, and then meet the same checks. Both readers give up at the first bad row and hand back
 * no results. A change to the file loads, edits, sorts, encodes and writes it under one lock.
 */
#include "domain/trackers/lab_results.h"

#include <algorithm>

#include "domain/base/printable_text.h"
#include "domain/files/atomic_file.h"
#include "domain/files/csv_text.h"
#include "domain/files/file_lock.h"
#include "domain/trackers/csv_rows.h"
#include "domain/trackers/tracker_strings.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The decoder compares a file's first line with this text exactly, so changing it makes existing
// files unreadable.
constexpr std::string_view kFirstLine = "Palatix lab results 1";
constexpr int kMaxDecimals = 6;
constexpr int kMaxDigits = 12;  // in all, so that any two compare exactly in 64 bits

std::string_view trimmedText(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A name or a unit the file can hold: 1 to kLabTextMax bytes, no control character.
bool storableText(std::string_view s) {
  // Text that utf8Text would alter is refused rather than stored in another form than it was
  // given.
  if (s.empty() || s.size() > kLabTextMax || utf8Text(s) != s) return false;
  // Tabs and line feeds are among the characters refused, because they separate the file's fields
  // and rows. Without the cast, bytes of 0x80 and above would be negative where char is signed and
  // count as control characters.
  return std::none_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// "YYYY-MM-DDTHH:MM" (seconds are not kept).
std::string minuteText(const EntryTime& t) { return isoText(t).substr(0, 16); }

std::string optionalText(const std::optional<DecimalNumber>& n) { return n ? decimalText(*n) : std::string(); }

std::string s(int id) { return std::string(str(id)); }

// The CSV header: the lab kind's columns.
std::string csvHeader() {
  // The CSV writer and reader share this header, so a change to the columns also changes which
  // files are accepted.
  std::string header;
  for (std::string_view column : trackerDescriptor(TrackerKind::kLab).columns)
    header += (header.empty() ? "" : ",") + std::string(column);
  return header;
}

}  // namespace

// Point and comma both serve as the decimal separator: "5,5" gives digits 55 and scale 1, and
// "1,234" is 1.234. A sign or a second separator refuses the text.
std::optional<DecimalNumber> readLabNumber(std::string_view text) {
  text = trimmedText(text);
  DecimalNumber n;
  int digits = 0;
  bool point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      // Leading zeros count towards the limit too.
      if (++digits > kMaxDigits) return std::nullopt;
      n.digits = n.digits * 10 + (c - '0');
      if (point && ++n.scale > kMaxDecimals) return std::nullopt;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A separator needs a decimal after it, though not a digit before it: "5." is refused, ".5" is
  // accepted.
  if (digits == 0 || (point && n.scale == 0)) return std::nullopt;
  return n;
}

int compareDecimals(const DecimalNumber& a, const DecimalNumber& b) {
  // Both to the larger scale; at most 12 digits and 6 decimals, so no overflow.
  const int scale = std::max(a.scale, b.scale);
  // 5.5 against 5.50 becomes 550 against 550, so they are equal. The largest scaled value stays
  // below 10^18, which fits in 64 bits, as long as both numbers keep readLabNumber's limits.
  std::int64_t x = a.digits, y = b.digits;
  for (int k = a.scale; k < scale; ++k) x *= 10;
  for (int k = b.scale; k < scale; ++k) y *= 10;
  return x < y ? -1 : x > y ? 1 : 0;
}

// Both ends belong to the range, so a value equal to `low` or `high` is within it; a missing end
// sets no limit on its side.
LabFlag labFlagOf(const LabResult& r) {
  if (!r.low && !r.high) return LabFlag::kNoRange;
  if (r.low && compareDecimals(r.value, *r.low) < 0) return LabFlag::kBelow;
  if (r.high && compareDecimals(r.value, *r.high) > 0) return LabFlag::kAbove;
  return LabFlag::kWithin;
}

std::string labFlagText(LabFlag flag) {
  if (flag == LabFlag::kBelow) return s(tracker_sid::kLabLow);
  if (flag == LabFlag::kAbove) return s(tracker_sid::kLabHigh);
  return {};
}

std::string labRangeText(const LabResult& r) {
  // Both ends are tried first, since either single test below would also match such a result.
  if (r.low && r.high) return formatText(str(tracker_sid::kLabRangeBoth), {decimalText(*r.low), decimalText(*r.high)});
  if (r.high) return formatText(str(tracker_sid::kLabRangeBelow), {decimalText(*r.high)});
  if (r.low) return formatText(str(tracker_sid::kLabRangeFrom), {decimalText(*r.low)});
  return {};
}

// Fields are checked in order and the first failure decides `message`, which is left untouched on
// success.
std::optional<LabResult> readLabInput(const LabInput& in, std::string* message) {
  auto refuse = [message](std::string text) {
    *message = std::move(text);
    return std::nullopt;
  };
  LabResult r;
  r.taken = in.taken;
  // The file keeps minutes, so dropping the seconds here makes a new result equal to the one read
  // back.
  r.taken.second = 0;
  const std::string_view test = trimmedText(in.test), unit = trimmedText(in.unit);
  // storableText refuses empty text as well; testing it earlier gives a missing name its own
  // message.
  if (test.empty()) return refuse(s(tracker_sid::kLabNoTest));
  if (!storableText(test)) return refuse(formatText(str(tracker_sid::kLabBadText), {printableText(test)}));
  if (unit.empty()) return refuse(s(tracker_sid::kLabNoUnit));
  if (!storableText(unit)) return refuse(formatText(str(tracker_sid::kLabBadText), {printableText(unit)}));
  r.test = std::string(test);
  r.unit = std::string(unit);
  const std::optional<DecimalNumber> value = readLabNumber(in.value);
  if (!value) return refuse(formatText(str(tracker_sid::kLabBadNumber), {printableText(trimmedText(in.value))}));
  r.value = *value;
  // `end` points at the member of `r`, so the loop fills the range in place; a blank end stays
  // empty and leaves the range open there.
  for (auto [typed, end] : {std::pair{&in.low, &r.low}, std::pair{&in.high, &r.high}}) {
    if (trimmedText(*typed).empty()) continue;
    *end = readLabNumber(*typed);
    if (!*end) return refuse(formatText(str(tracker_sid::kLabBadNumber), {printableText(trimmedText(*typed))}));
  }
  // Equal ends are allowed.
  if (r.low && r.high && compareDecimals(*r.low, *r.high) > 0)
    return refuse(formatText(str(tracker_sid::kLabLowAboveHigh), {decimalText(*r.low), decimalText(*r.high)}));
  return r;
}

void sortLabResults(std::vector<LabResult>& results) {
  // The zero-padded text sorts as the times do for four-digit years. Results of the same minute
  // keep their order, which the stable sort guarantees.
  std::stable_sort(results.begin(), results.end(),
                   [](const LabResult& a, const LabResult& b) { return minuteText(a.taken) < minuteText(b.taken); });
}

// An absent range end is written as an empty field with its tab, so a row has six fields either
// way. Texts are written as they stand and must already have passed storableText.
std::string encodeLabResults(const std::vector<LabResult>& results) {
  std::string out(kFirstLine);
  out += '\n';
  for (const LabResult& r : results)
    out += minuteText(r.taken) + '\t' + r.test + '\t' + decimalText(r.value) + '\t' + r.unit + '\t' +
           optionalText(r.low) + '\t' + optionalText(r.high) + '\n';
  return out;
}

namespace {

// One result from its six fields, as the file or a CSV row gives them; the
// message when they make none.
std::optional<LabResult> resultOf(const std::vector<std::string_view>& fields, std::string* message) {
  if (fields.size() != 6) {
    *message = "expected 6 fields, found " + std::to_string(fields.size());
    return std::nullopt;
  }
  std::optional<EntryTime> taken = parseEntryTime(fields[0]);
  // parseEntryTime also takes seconds, which could not be kept, so that length is refused. A bare
  // date is accepted and becomes midnight.
  if (!taken || (fields[0].size() != 16 && fields[0].size() != 10)) {
    *message = "the date \"" + printableText(fields[0]) + "\" is not a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM";
    return std::nullopt;
  }
  // The fields exactly as kept: no blanks around them.
  for (std::size_t k = 1; k < 6; ++k)
    if (trimmedText(fields[k]).size() != fields[k].size()) {
      *message = "blanks around \"" + printableText(fields[k]) + "\"";
      return std::nullopt;
    }
  // The order here follows the file's columns: test, value, unit, low, high, with the date last.
  LabInput in{std::string(fields[1]), std::string(fields[2]), std::string(fields[3]),
              std::string(fields[4]), std::string(fields[5]), *taken};
  return readLabInput(in, message);
}

}  // namespace

LabReadResult decodeLabResults(std::string_view text, std::vector<LabResult>& out) {
  out.clear();
  LabReadResult result;
  // Results read before the bad line are dropped too, so a caller cannot mistake part of a file
  // for the whole.
  auto fail = [&](int line, std::string message) {
    out.clear();
    result = {false, line, std::move(message)};
    return result;
  };
  int line = 0;
  std::vector<std::string_view> fields;
  while (!text.empty()) {
    ++line;
    const std::size_t end = text.find('\n');
    // The line feed shows that the row is complete: a final "10.5" cut to "10" would otherwise
    // read as a valid but different range end.
    if (end == std::string_view::npos) return fail(line, "the last line does not end in a line feed");
    std::string_view row = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    if (line == 1) {
      if (row != kFirstLine) return fail(1, "the first line is not \"" + std::string(kFirstLine) + "\"");
      continue;
    }
    fields.clear();
    for (std::size_t at = 0;;) {
      const std::size_t tab = row.find('\t', at);
      // The last field runs to the end of the row, so five tabs give six fields even when the
      // final one is empty.
      fields.push_back(row.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
      if (tab == std::string_view::npos) break;
      at = tab + 1;
    }
    std::string message;
    const std::optional<LabResult> r = resultOf(fields, &message);
    if (!r) return fail(line, message);
    out.push_back(*r);
  }
  // An empty file (one made by hand, say) holds no results yet and loses nothing
  // when the first one is written.
  return result;
}

FileStatus loadLabResults(const std::string& path, std::vector<LabResult>& out, LabReadResult* damaged) {
  out.clear();
  if (damaged) *damaged = {};
  Bytes bytes;
  const FileStatus read = readWholeFile(path, bytes, kMaxLabFileBytes);
  // A file that does not exist yet counts as one without results, which lets changeLabResults
  // create it.
  if (read.error == FileError::kNotFound) return FileStatus::success();
  // A read error on a file over the size limit is reported as too many entries; other errors go
  // back as they came.
  if (read.error == FileError::kIoError && fileStampOf(path).size > static_cast<std::int64_t>(kMaxLabFileBytes))
    return FileStatus::failure(FileError::kTooManyEntries);
  if (!read.ok()) return read;
  const LabReadResult decoded =
      decodeLabResults(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), out);
  if (!decoded.ok) {
    if (damaged) *damaged = decoded;
    return FileStatus::failure(FileError::kBadFormat);
  }
  return FileStatus::success();
}

FileStatus changeLabResults(const std::string& path, const std::function<void(std::vector<LabResult>&)>& change,
                            std::vector<LabResult>* after, LabReadResult* damaged) {
  // The lock is held from before the read until the return, so another change made under it cannot
  // fall between this read and write and be lost.
  FileLock lock(path + ".lock");
  if (const FileError e = lock.acquire(); e != FileError::kNone) return FileStatus::failure(e);
  std::vector<LabResult> results;
  // Returning here leaves a damaged file as it is instead of replacing it with an empty list.
  if (const FileStatus read = loadLabResults(path, results, damaged); !read.ok()) return read;
  change(results);
  sortLabResults(results);
  const std::string text = encodeLabResults(results);
  // Checked before writing, because loadLabResults would refuse to read a larger file back.
  if (text.size() > kMaxLabFileBytes) return FileStatus::failure(FileError::kTooManyEntries);
  const FileStatus written = writeFileAtomically(path, text);
  // `after` is set just when the write succeeded, so it matches what the file holds.
  if (written.ok() && after) *after = std::move(results);
  return written;
}

std::string labResultsCsv(const std::vector<LabResult>& results) {
  std::string out = csvHeader() + std::string(kCsvLineBreak);
  for (const LabResult& r : results)
    out += csvRecord(
        {minuteText(r.taken), r.test, decimalText(r.value), r.unit, optionalText(r.low), optionalText(r.high)});
  return out;
}

LabReadResult readLabResultsCsv(std::string_view csv, std::vector<LabResult>& out) {
  out.clear();
  LabReadResult result;
  auto fail = [&](int line, std::string message) {
    out.clear();
    result = {false, line, std::move(message)};
    return result;
  };
  // A UTF-8 byte order mark would otherwise become part of the first column name and fail the
  // header check.
  if (csv.substr(0, 3) == "\xEF\xBB\xBF") csv.remove_prefix(3);
  CsvRows rows(csv);
  std::vector<std::string_view> fields;
  std::string error;
  const std::string expected = csvHeader();
  if (rows.atEnd()) return fail(1, "the header is missing; it reads " + expected);
  if (!rows.next(fields, &error)) return fail(rows.line(), error);
  std::string header;
  // Joining the parsed fields lets a header with quoted names match as well.
  for (std::size_t i = 0; i < fields.size(); ++i) header += (i ? "," : "") + std::string(fields[i]);
  if (header != expected) return fail(1, "the header is \"" + printableText(header) + "\", not \"" + expected + "\"");
  while (!rows.atEnd()) {
    if (!rows.next(fields, &error)) return fail(rows.line(), error);
    std::string message;
    // The fields are views that the next row replaces; the result holds its own copies of the
    // texts.
    const std::optional<LabResult> r = resultOf(fields, &message);
    if (!r) return fail(rows.line(), message);
    out.push_back(*r);
  }
  return result;
}

}  // namespace px
