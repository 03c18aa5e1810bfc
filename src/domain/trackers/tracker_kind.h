#pragma once
// The trackers' facts, each said once: what tells a weight, diet, blood pressure,
// blood sugar and lab results tracker apart in its file, its CSV, its window and
// on the command line. Everything that needs one of these facts reads it from the
// tracker's descriptor.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "domain/trackers/tracker_history.h"

namespace px {

enum class TrackerKind { kWeight, kDiet, kPressure, kSugar, kLab };

// What one entry of a tracker is, and so which file, CSV and window it has.
enum class EntryShape {
  // A fixed number of whole numbers (0 to 65535) per entry, in named records:
  // the object archive file of tracker_history.h, its dates file
  // (tracker_dates.h) and the CSV of tracker_csv.h.
  kWholeNumbers,
  // A laboratory result: a test's name, a decimal value as typed, its unit and
  // the laboratory's reference range, with the time it was taken; the text file
  // and the CSV of lab_results.h.
  kLabResult,
};

// The values a tracker's window accepts for one value of an entry, bounds included.
struct ValueRange {
  std::int32_t min = 0;
  std::int32_t max = 0xFFFF;
};

struct TrackerDescriptor {
  TrackerKind kind;
  EntryShape shape;
  std::string_view name;  // on the command line (--kind): "weight", "diet", "pressure", "sugar", "lab"
  std::string_view file;  // the tracker file in the working folder
  int dialog;             // its window
  int command;            // the Tools menu command that opens the window
  // The CSV columns: for whole numbers those of an entry's values, in order
  // (valuesPerEntry of them), which stand between "name,entry" and
  // "date,typed"; for a lab result the whole row.
  std::array<std::string_view, 6> columns;
  // The rest is said only of whole-number entries.
  HistoryClass recordClass = HistoryClass::kGeneric;  // the class of the records its collection creates
  int valuesPerEntry = 0;
  // What the window accepts for each value of an entry (a diet day's values are
  // computed from a saved day, and only limited by what the file holds).
  std::array<ValueRange, 4> ranges = {};
  // What the one value of an entry measures, for the trackers whose readings are
  // typed with a unit and kept as typed beside the file; none for the others.
  std::optional<Quantity> reading = std::nullopt;
  // The unit the file keeps such readings in; kNone where each record keeps its
  // own (a weight history is in pounds or kilograms, as that person chose).
  Unit fileUnit = Unit::kNone;
  // The CSV column after the others that says what an entry's values mean (a
  // pressure's class); empty for the kinds that have none.
  std::string_view noteColumn = {};
};

inline constexpr TrackerDescriptor kTrackerDescriptors[] = {
    {.kind = TrackerKind::kWeight,
     .shape = EntryShape::kWholeNumbers,
     .name = "weight",
     .file = "wt.dat",
     .dialog = 141,
     .command = 32944,
     .columns = {"weight"},
     .recordClass = HistoryClass::kWeight,
     .valuesPerEntry = 1,
     .ranges = {{{20, 32767}}},
     .reading = Quantity::kBodyWeight},
    {.kind = TrackerKind::kDiet,
     .shape = EntryShape::kWholeNumbers,
     .name = "diet",
     .file = "dt.dat",
     .dialog = 142,
     .command = 32945,
     .columns = {"protein_kcal", "carbohydrate_kcal", "fat_kcal", "total_kcal"},
     .recordClass = HistoryClass::kDiet,
     .valuesPerEntry = 4,
     .ranges = {{{0, 0xFFFF}, {0, 0xFFFF}, {0, 0xFFFF}, {0, 0xFFFF}}}},
    {.kind = TrackerKind::kPressure,
     .shape = EntryShape::kWholeNumbers,
     .name = "pressure",
     .file = "bpt.dat",
     .dialog = 146,
     .command = 32949,
     .columns = {"systolic", "diastolic"},
     .recordClass = HistoryClass::kGeneric,
     .valuesPerEntry = 2,
     .ranges = {{{0, 250}, {0, 150}}},
     .noteColumn = "class"},
    {.kind = TrackerKind::kSugar,
     .shape = EntryShape::kWholeNumbers,
     .name = "sugar",
     .file = "bst.dat",
     .dialog = 147,
     .command = 32948,
     .columns = {"glucose"},
     .recordClass = HistoryClass::kGeneric,
     .valuesPerEntry = 1,
     .ranges = {{{30, 32767}}},
     .reading = Quantity::kBloodSugar,
     .fileUnit = Unit::kMgPerDl},
    {.kind = TrackerKind::kLab,
     .shape = EntryShape::kLabResult,
     .name = "lab",
     .file = "lab.dat",
     .dialog = 185,
     .command = 32975,
     .columns = {"date", "test", "value", "unit", "low", "high"}},
};

constexpr const TrackerDescriptor& trackerDescriptor(TrackerKind kind) {
  return kTrackerDescriptors[static_cast<int>(kind)];
}

// Every kind, in the order of the descriptors.
inline constexpr auto kTrackerKinds = [] {
  std::array<TrackerKind, std::size(kTrackerDescriptors)> kinds{};
  for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = kTrackerDescriptors[i].kind;
  return kinds;
}();

constexpr std::size_t trackerKindCount(EntryShape shape) {
  std::size_t n = 0;
  for (const TrackerDescriptor& d : kTrackerDescriptors) n += d.shape == shape ? 1 : 0;
  return n;
}

// The kinds whose entries are of shape `Shape`, in the order of the descriptors.
template <EntryShape Shape>
constexpr std::array<TrackerKind, trackerKindCount(Shape)> trackerKindsOf() {
  std::array<TrackerKind, trackerKindCount(Shape)> kinds{};
  std::size_t i = 0;
  for (const TrackerDescriptor& d : kTrackerDescriptors)
    if (d.shape == Shape) kinds[i++] = d.kind;
  return kinds;
}
// The trackers of whole-number entries: those of the object archive files.
inline constexpr auto kWholeNumberKinds = trackerKindsOf<EntryShape::kWholeNumbers>();

constexpr bool holdsWholeNumbers(TrackerKind kind) {
  return trackerDescriptor(kind).shape == EntryShape::kWholeNumbers;
}

// The kind named `name` on the command line; none for any other name.
std::optional<TrackerKind> trackerKindNamed(std::string_view name);
// The kind of the tracker file `path` by its file name ("wt.dat", "dt.dat",
// "bpt.dat", "bst.dat", "lab.dat"); none for any other name.
std::optional<TrackerKind> trackerKindOfFile(std::string_view path);
// Values that make one entry; 0 for a kind not of whole numbers.
inline int valuesPerEntry(TrackerKind kind) { return trackerDescriptor(kind).valuesPerEntry; }
// The unit the values of `record` are kept in: the file's unit, or the record's
// own; `fallback` for a record that has none yet. kNone for kinds without a
// typed reading.
Unit readingUnit(TrackerKind kind, const HistoryRecord& record, Unit fallback);
// The note column's text for the entry whose values start at `values` (the
// kind's valuesPerEntry() of them): a pressure's class; empty for other kinds.
std::string entryNote(TrackerKind kind, const std::uint16_t* values);
// An empty collection whose records are of the kind's own class, for a kind of
// whole-number entries; none for the others, which keep no such collection.
std::unique_ptr<TrackerCollection> makeTrackerCollection(TrackerKind kind);

}  // namespace px
