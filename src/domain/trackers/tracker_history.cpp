/*
 * Keeps tracker records in memory and moves them to and from their archive files. Each record
 * holds its values in one list and, only once needed, dates and typed readings in two side lists
 * with matching positions, so every change to the values has to carry the side lists along.
 * Loading decodes the archive first and then matches the dates file against the decoded records;
 * saving encodes in memory and writes the values before the dates. Both work on the pair of files
 * under one lock.
 */
#include "domain/trackers/tracker_history.h"

#include <algorithm>
#include <limits>

#include "domain/files/object_archive.h"
#include "domain/trackers/tracker_dates.h"
#include "resources/string_table.h"

namespace px {

namespace {

// In the order of HistoryClass: the names are looked up by its numbers, and decode turns a name's
// position back into the class. A new class needs its place in both.
constexpr std::string_view kClassNames[] = {"CUserWeightHistory", "CUserDietHistory", "CUserHistory"};

constexpr int kDamagedTextId = 90100;
constexpr int kReplaceDamagedTextId = 90101;

// Reads one record after its tag; null when the bytes end or break off inside it.
std::unique_ptr<HistoryRecord> readRecord(ArchiveReader& in, HistoryClass c) {
  auto record = makeHistoryRecord(c);
  std::string name;
  std::uint16_t count = 0;
  if (!in.readText(&name) || !in.readU16(&count)) return nullptr;
  record->setName(std::move(name));
  // Halving the remaining bytes avoids overflow and rounds down: 9 bytes hold 4 whole values, so a
  // count of 5 is refused before any value is appended.
  if (in.remaining() / 2 < count) return nullptr;  // cut short: no need to read on
  for (std::uint16_t i = 0; i < count; ++i) {
    std::uint16_t v = 0;
    if (!in.readU16(&v)) return nullptr;
    // Cannot be refused for lack of room, as a 16-bit count is at most kMaxTrackerCount.
    record->append(v);
  }
  return record;
}

}  // namespace

std::string_view historyClassName(HistoryClass c) { return kClassNames[static_cast<int>(c)]; }

std::unique_ptr<HistoryRecord> makeHistoryRecord(HistoryClass c) {
  switch (c) {
    case HistoryClass::kWeight:
      return std::make_unique<CUserWeightHistory>();
    case HistoryClass::kDiet:
      return std::make_unique<CUserDietHistory>();
    case HistoryClass::kGeneric:
      break;
  }
  return std::make_unique<CUserHistory>();
}

bool HistoryRecord::append(std::uint16_t value, std::optional<EntryTime> added, std::optional<Measure> typed) {
  if (values_.size() >= static_cast<std::size_t>(kMaxTrackerCount)) return false;
  values_.push_back(value);
  // The side list is started by the first date. Once it exists, an undated value gets its place
  // too, so positions keep matching. The value must be in the list already, because setAddedAt
  // checks against count().
  if (added || !added_.empty()) setAddedAt(count() - 1, added);
  if (typed || !typed_.empty()) setTypedAt(count() - 1, typed);
  return true;
}

bool HistoryRecord::insert(int i, std::uint16_t value, std::optional<EntryTime> added, std::optional<Measure> typed) {
  if (i < 0 || i > count()) return false;
  if (i == count()) return append(value, added, typed);
  if (values_.size() >= static_cast<std::size_t>(kMaxTrackerCount)) return false;
  const auto at = static_cast<std::ptrdiff_t>(i);
  values_.insert(values_.begin() + at, value);
  if (added || !added_.empty()) {
    // The values have already grown by one, so the dates are first brought to the old length and
    // then shifted like the values. Inserting a dated value at 1 into three undated ones gives:
    // undated, dated, undated, undated.
    added_.resize(values_.size() - 1, kUndated);
    added_.insert(added_.begin() + at, added ? calendarSeconds(*added) : kUndated);
  }
  if (typed || !typed_.empty()) {
    typed_.resize(values_.size() - 1);
    typed_.insert(typed_.begin() + at, typed ? *typed : Measure{});
  }
  return true;
}

void HistoryRecord::replace(int i, std::uint16_t value, std::optional<EntryTime> added, std::optional<Measure> typed) {
  if (i < 0 || i >= count()) return;
  values_[static_cast<std::size_t>(i)] = value;
  // Passing no date or no typed form erases the old one, so a changed value cannot keep the
  // reading of the value it replaced.
  setAddedAt(i, added);
  setTypedAt(i, typed);
}

void HistoryRecord::removeAt(int i, int k) {
  if (i < 0 || i >= count() || k <= 0) return;
  const auto from = static_cast<std::size_t>(i);
  // Cut to what is left from `i` on: with 5 values, removing 4 from position 3 removes 2.
  const std::size_t n = std::min(values_.size() - from, static_cast<std::size_t>(k));
  values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(from),
                values_.begin() + static_cast<std::ptrdiff_t>(from + n));
  if (added_.size() > from)
    added_.erase(added_.begin() + static_cast<std::ptrdiff_t>(from),
                 added_.begin() + static_cast<std::ptrdiff_t>(std::min(added_.size(), from + n)));
  if (typed_.size() > from)
    typed_.erase(typed_.begin() + static_cast<std::ptrdiff_t>(from),
                 typed_.begin() + static_cast<std::ptrdiff_t>(std::min(typed_.size(), from + n)));
  // Once no date is left the list is dropped, so that anyDated() says no again and later undated
  // values cost nothing; the typed readings below go the same way.
  if (std::all_of(added_.begin(), added_.end(), [](std::int64_t t) { return t == kUndated; })) added_.clear();
  if (std::all_of(typed_.begin(), typed_.end(), [](const Measure& m) { return m.unit == Unit::kNone; })) typed_.clear();
}

std::optional<Measure> HistoryRecord::typedAt(int i) const {
  // Not known can mean three things here: a position out of range, a list never started, or an
  // entry whose unit is kNone.
  if (i < 0 || static_cast<std::size_t>(i) >= typed_.size() || typed_[static_cast<std::size_t>(i)].unit == Unit::kNone)
    return std::nullopt;
  return typed_[static_cast<std::size_t>(i)];
}

void HistoryRecord::setTypedAt(int i, std::optional<Measure> typed) {
  if (i < 0 || i >= count()) return;
  // Erasing where nothing is kept must not start the list. Otherwise the list is first brought to
  // the length of the values, so the position exists.
  if (typed_.empty() && !typed) return;
  typed_.resize(values_.size());
  typed_[static_cast<std::size_t>(i)] = typed ? *typed : Measure{};
}

std::optional<EntryTime> HistoryRecord::addedAt(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= added_.size() || added_[static_cast<std::size_t>(i)] == kUndated)
    return std::nullopt;
  return fromCalendarSeconds(added_[static_cast<std::size_t>(i)]);
}

void HistoryRecord::setAddedAt(int i, std::optional<EntryTime> added) {
  if (i < 0 || i >= count()) return;
  if (added_.empty() && !added) return;
  added_.resize(values_.size(), kUndated);
  added_[static_cast<std::size_t>(i)] = added ? calendarSeconds(*added) : kUndated;
}

void HistoryRecord::removeLast(int k) {
  // This has to come before the conversion below: a negative k would turn into a huge size and
  // empty the record.
  if (k <= 0) return;
  const std::size_t n = std::min(values_.size(), static_cast<std::size_t>(k));
  values_.resize(values_.size() - n);
  if (added_.size() > values_.size()) added_.resize(values_.size());
  if (typed_.size() > values_.size()) typed_.resize(values_.size());
  if (std::all_of(added_.begin(), added_.end(), [](std::int64_t t) { return t == kUndated; })) added_.clear();
  if (std::all_of(typed_.begin(), typed_.end(), [](const Measure& m) { return m.unit == Unit::kNone; })) typed_.clear();
}

int TrackerCollection::addUser(std::string name) {
  if (count() >= kMaxTrackerCount) return -1;
  auto record = makeHistoryRecord(recordClass());
  record->setName(std::move(name));
  records_.push_back(std::move(record));
  return count() - 1;
}

void TrackerCollection::removeUser(int index) {
  if (index < 0 || index >= count()) return;
  records_.erase(records_.begin() + index);
}

TrackerLoadResult TrackerCollection::decode(const Bytes& bytes) {
  records_.clear();
  TrackerLoadResult result;
  // Stays true for damaged content as well; callers have to look at `damaged` to learn that
  // records may be missing.
  result.loaded = true;
  // The names are given in enum order, which is what makes the cast of tag.classIndex below valid.
  ArchiveReader in(bytes.data(), bytes.size(), {kClassNames[0], kClassNames[1], kClassNames[2]});
  std::uint16_t n = 0;
  bool intact = in.readU16(&n);
  for (std::uint16_t i = 0; intact && i < n; ++i) {
    ArchiveTag tag;
    if (!in.readObjectTag(&tag, /*allowRepeat=*/false)) {
      intact = false;
      break;
    }
    auto record = readRecord(in, static_cast<HistoryClass>(tag.classIndex));
    if (!record) {
      intact = false;
      break;
    }
    // Reached only by a record read in full, so one that breaks off is dropped whole, and the
    // records before it stay.
    records_.push_back(std::move(record));
  }
  result.damaged = !intact;
  if (result.damaged) result.status = FileStatus::failure(FileError::kBadFormat);
  result.recordsKept = count();
  return result;
}

FileStatus TrackerCollection::encode(Bytes& out) const {
  // Records are never referred back to, so they number past the archive's usual
  // highest: the 16-bit record count is the only limit.
  ArchiveWriter w(std::numeric_limits<std::uint32_t>::max());
  // Write errors are not checked one by one; the writer is asked once at the end. `out` is
  // assigned only after that, so a failure leaves the caller's bytes as they were.
  w.writeCount(records_.size());
  for (const auto& r : records_) {
    w.writeObjectTag(historyClassName(r->recordClass()));
    w.writeText(r->name());
    w.writeCount(r->values().size());
    for (std::uint16_t v : r->values()) w.writeU16(v);
  }
  if (w.failed()) return FileStatus::failure(FileError::kTooManyEntries);
  out = w.takeBytes();
  return FileStatus::success();
}

TrackerLoadResult TrackerCollection::load(const std::string& fileName) {
  records_.clear();
  // Read as a pair: never between another program's writes of the two files. A
  // lock kept too long by a program that hangs does not stop the read; a pair it
  // left unmatched then reads as such.
  TrackerFileLock lock(fileName);
  (void)lock.acquire();
  Bytes bytes;
  FileStatus st = readWholeFile(fileName, bytes, kMaxTrackerFileBytes);
  if (!st.ok()) {
    TrackerLoadResult result;
    // A missing file is no error: the status stays as it was made and only `loaded` being false
    // tells of it.
    if (st.error != FileError::kNotFound) result.status = st;
    return result;
  }
  TrackerLoadResult result = decode(bytes);
  // Must follow decode, since the dates are checked against the decoded records. If damage left 3
  // of 5 records, a dates file for 5 does not match and all 3 stay undated.
  result.dates = loadTrackerDates(fileName, *this);
  return result;
}

FileStatus TrackerCollection::save(const std::string& fileName, bool* written) const {
  if (written) *written = false;
  TrackerFileLock lock(fileName);
  // Unlike load, a save gives up without the lock, before either file is touched.
  if (const FileError e = lock.acquire(); e != FileError::kNone) return FileStatus::failure(e);
  return save(lock, fileName, written);
}

// The lock is not looked at; the parameter makes the caller show one. It must belong to this very
// file name, which is not checked here.
FileStatus TrackerCollection::save(const TrackerFileLock&, const std::string& fileName, bool* written) const {
  if (written) *written = false;
  Bytes bytes;
  FileStatus st = encode(bytes);
  if (!st.ok()) return st;
  // The measurements first: should the dates fail to be written, the old dates
  // file no longer matches and the entries read back undated, but none is lost.
  st = writeFileAtomically(fileName, bytes);
  if (!st.ok()) return st;
  // Set before the dates are written, so a failure returned from the next line still leaves it
  // true.
  if (written) *written = true;
  return saveTrackerDates(fileName, *this);
}

std::string trackerDamagedText(const std::string& fileName, int recordsKept) {
  return formatText(str(kDamagedTextId), {fileName, std::to_string(recordsKept)});
}

std::string trackerReplaceDamagedText(const std::string& fileName) {
  return formatText(str(kReplaceDamagedTextId), {fileName});
}

}  // namespace px
