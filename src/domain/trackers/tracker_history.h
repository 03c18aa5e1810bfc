#pragma once
// The trackers' histories and their files.
//
// A history record is a name (a person, or a time of day for blood sugar) and an
// ordered list of unsigned 16-bit values, oldest first. A tracker collection owns
// its records in the order they were added, which is also their order in the
// file. The four files ("wt.dat", "dt.dat", "bpt.dat", "bst.dat") are object
// archives: a 16-bit record count, then per record a class tag (with the class
// definition at a class's first use), the name, a 16-bit value count and the
// values. Records of any of the three record classes are read from any file and
// keep their class when written back.
//
// Loading never leaves an empty or duplicated record: when the file is damaged,
// the records read in full before the damage are kept and the result says so.
// Saving replaces the file only once the new content is completely on disk.
//
// A tracker file and its dates file are one pair: a save writes both under the
// pair's lock (TrackerFileLock) and a load reads both under it, so that no
// program pairs the measurements of one save with the dates of another.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/base/measure_units.h"
#include "domain/files/atomic_file.h"
#include "domain/files/file_lock.h"
#include "domain/files/file_status.h"
#include "domain/trackers/entry_time.h"

namespace px {

// Each tracker's file name and values per entry are in its descriptor (tracker_kind.h).

// Most records a collection, and most values a record, can hold (16-bit counts).
// The reader, the writer, the CSV import and the windows all keep to it.
inline constexpr int kMaxTrackerCount = 0xFFFF;

// The record classes, in the order of their names below.
enum class HistoryClass { kWeight, kDiet, kGeneric };
// "CUserWeightHistory", "CUserDietHistory" or "CUserHistory".
std::string_view historyClassName(HistoryClass c);

// One person's (or time of day's) measurements.
class HistoryRecord {
 public:
  virtual ~HistoryRecord() = default;
  virtual HistoryClass recordClass() const = 0;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  int count() const { return static_cast<int>(values_.size()); }
  std::uint16_t value(int i) const { return values_.at(static_cast<std::size_t>(i)); }
  const std::vector<std::uint16_t>& values() const { return values_; }
  // Appends a value added at `added` (none: not known) and typed as `typed`
  // (none: not known); false (and nothing changes) when the record already holds
  // kMaxTrackerCount values.
  bool append(std::uint16_t value, std::optional<EntryTime> added = std::nullopt,
              std::optional<Measure> typed = std::nullopt);
  // Inserts a value before position `i` (0..count()); false when the record is full.
  bool insert(int i, std::uint16_t value, std::optional<EntryTime> added, std::optional<Measure> typed);
  // Replaces the value at `i`, its date and its typed form.
  void replace(int i, std::uint16_t value, std::optional<EntryTime> added, std::optional<Measure> typed);
  // Removes the `k` values from `i` on (those of one entry), with their dates.
  void removeAt(int i, int k);
  // The value at `i` as it was typed (number and unit), where that is known: the
  // file keeps whole numbers, its dates file the reading as typed.
  std::optional<Measure> typedAt(int i) const;
  void setTypedAt(int i, std::optional<Measure> typed);
  bool anyTyped() const { return !typed_.empty(); }
  // The unit of the record's values where the tracker leaves it to each record
  // (a weight history is kept in pounds or in kilograms); kNone while not known.
  Unit unit() const { return unit_; }
  void setUnit(Unit unit) { unit_ = unit; }
  // When the value at `i` was added; none when that is not known (values from
  // before dates were kept, or with a dates file that did not match).
  std::optional<EntryTime> addedAt(int i) const;
  void setAddedAt(int i, std::optional<EntryTime> added);
  // Whether any value has a date.
  bool anyDated() const { return !added_.empty(); }
  // Removes the last k values (all of them when there are fewer).
  void removeLast(int k);
  void removeAll() {
    values_.clear();
    added_.clear();
    typed_.clear();
  }
  // The last value, or -1 when there is none.
  std::int32_t lastValue() const { return values_.empty() ? -1 : values_.back(); }

 private:
  std::string name_;
  std::vector<std::uint16_t> values_;
  // The calendar seconds at which each value was added (kUndated when not known);
  // empty while no value has a date, so undated histories cost nothing more.
  static constexpr std::int64_t kUndated = INT64_MIN;
  std::vector<std::int64_t> added_;
  // The readings as typed (unit kNone where not known); empty while none is known.
  std::vector<Measure> typed_;
  Unit unit_ = Unit::kNone;
};

class CUserWeightHistory : public HistoryRecord {
 public:
  HistoryClass recordClass() const override { return HistoryClass::kWeight; }
};
class CUserDietHistory : public HistoryRecord {
 public:
  HistoryClass recordClass() const override { return HistoryClass::kDiet; }
};
class CUserHistory : public HistoryRecord {
 public:
  HistoryClass recordClass() const override { return HistoryClass::kGeneric; }
};

std::unique_ptr<HistoryRecord> makeHistoryRecord(HistoryClass c);

// What loading a tracker file found.
// The most of a tracker file that is read: a record holds up to 65,535 values of
// two bytes, so the general limit of whole-file reads would refuse a file of a
// few hundred long histories that the program itself wrote.
inline constexpr std::size_t kMaxTrackerFileBytes = 256u * 1024 * 1024;

// What became of the dates file beside a tracker file on loading.
enum class DatesState {
  kNone,        // there is none: every entry is undated
  kMatched,     // it matches the tracker file, and its dates were taken
  kMismatched,  // it does not match (or cannot be read): every entry is undated
};

// The lock of the tracker file at `trackerFile` and of its dates file; the lock
// file is the tracker file's name and ".lock".
class TrackerFileLock : public FileLock {
 public:
  explicit TrackerFileLock(const std::string& trackerFile) : FileLock(trackerFile + ".lock") {}
};

struct [[nodiscard]] TrackerLoadResult {
  // The file was there and was read (in full, or up to damage).
  bool loaded = false;
  // Its content stopped following the layout before the last record.
  bool damaged = false;
  // Records now in the collection: all of them, or those read in full before the damage.
  int recordsKept = 0;
  // kNone; kBadFormat for a damaged file; the reading error when the file was
  // there but could not be read (then nothing was loaded).
  FileStatus status;
  // The dates file beside it (see tracker_dates.h).
  DatesState dates = DatesState::kNone;
};

// A tracker's records. Removing a record destroys it.
class TrackerCollection {
 public:
  virtual ~TrackerCollection() = default;
  // The class of the records that addUser creates.
  virtual HistoryClass recordClass() const = 0;

  int count() const { return static_cast<int>(records_.size()); }
  HistoryRecord& record(int index) { return *records_.at(static_cast<std::size_t>(index)); }
  const HistoryRecord& record(int index) const { return *records_.at(static_cast<std::size_t>(index)); }

  // Appends a record of recordClass() with `name` and no values and returns its
  // index; -1 (and nothing changes) when the collection holds kMaxTrackerCount records.
  int addUser(std::string name);
  // Removes and destroys the record at `index`; an index outside the collection changes nothing.
  void removeUser(int index);
  void clear() { records_.clear(); }

  // Replaces the records with those of the file `fileName` (a bare name is taken
  // in the current folder) and their dates with those of its dates file, both
  // read under the pair's lock. A missing or unreadable file leaves the
  // collection empty and is not loaded.
  TrackerLoadResult load(const std::string& fileName);
  // Writes the records to `fileName`, then their dates to its dates file, each
  // through the atomic write; on failure the old file stays as it was. More
  // records, values or name characters than the layout can count give
  // kTooManyEntries. `written`, when given, tells whether `fileName` itself was
  // written, so that a failure of the dates file alone can be told as such.
  // Both are written under the pair's lock; kAccessDenied when another program
  // keeps it too long.
  FileStatus save(const std::string& fileName, bool* written = nullptr) const;
  // The same while the caller holds `held`, the lock of `fileName`'s pair (taken
  // to look at the file on disk before it is replaced).
  FileStatus save(const TrackerFileLock& held, const std::string& fileName, bool* written = nullptr) const;

  // The same from and to bytes.
  TrackerLoadResult decode(const Bytes& bytes);
  FileStatus encode(Bytes& out) const;

 private:
  std::vector<std::unique_ptr<HistoryRecord>> records_;
};

class CWeightTracker : public TrackerCollection {
 public:
  HistoryClass recordClass() const override { return HistoryClass::kWeight; }
};
class CDietTracker : public TrackerCollection {
 public:
  HistoryClass recordClass() const override { return HistoryClass::kDiet; }
};
// The blood pressure and blood sugar trackers.
class CTracker : public TrackerCollection {
 public:
  HistoryClass recordClass() const override { return HistoryClass::kGeneric; }
};

// Texts for a damaged tracker file: the notice on opening, and the question
// before a save replaces it.
std::string trackerDamagedText(const std::string& fileName, int recordsKept);
std::string trackerReplaceDamagedText(const std::string& fileName);

}  // namespace px
