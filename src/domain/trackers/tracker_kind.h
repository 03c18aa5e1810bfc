#pragma once
// The four trackers' facts, each said once: what tells a weight, diet, blood
// pressure and blood sugar tracker apart in its file, its CSV, its window and on
// the command line. Everything that needs one of these facts reads it from the
// tracker's descriptor.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "domain/trackers/tracker_history.h"

namespace px {

enum class TrackerKind { kWeight, kDiet, kPressure, kSugar };
inline constexpr std::array<TrackerKind, 4> kTrackerKinds = {TrackerKind::kWeight, TrackerKind::kDiet,
                                                             TrackerKind::kPressure, TrackerKind::kSugar};

// The values a tracker's window accepts for one value of an entry, bounds included.
struct ValueRange {
  std::int32_t min = 0;
  std::int32_t max = 0xFFFF;
};

struct TrackerDescriptor {
  TrackerKind kind;
  std::string_view name;     // on the command line (--kind): "weight", "diet", "pressure", "sugar"
  std::string_view file;     // the tracker file in the working folder
  HistoryClass recordClass;  // the class of the records its collection creates
  int valuesPerEntry;
  // The CSV columns of an entry's values, in order (valuesPerEntry of them).
  std::array<std::string_view, 4> columns;
  // What the window accepts for each value of an entry (a diet day's values are
  // computed from a saved day, and only limited by what the file holds).
  std::array<ValueRange, 4> ranges;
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
    {TrackerKind::kWeight,
     "weight",
     "wt.dat",
     HistoryClass::kWeight,
     1,
     {"weight"},
     {{{20, 32767}}},
     Quantity::kBodyWeight,
     Unit::kNone},
    {TrackerKind::kDiet,
     "diet",
     "dt.dat",
     HistoryClass::kDiet,
     4,
     {"protein_kcal", "carbohydrate_kcal", "fat_kcal", "total_kcal"},
     {{{0, 0xFFFF}, {0, 0xFFFF}, {0, 0xFFFF}, {0, 0xFFFF}}}},
    {TrackerKind::kPressure,
     "pressure",
     "bpt.dat",
     HistoryClass::kGeneric,
     2,
     {"systolic", "diastolic"},
     {{{0, 250}, {0, 150}}},
     std::nullopt,
     Unit::kNone,
     "class"},
    {TrackerKind::kSugar,
     "sugar",
     "bst.dat",
     HistoryClass::kGeneric,
     1,
     {"glucose"},
     {{{30, 32767}}},
     Quantity::kBloodSugar,
     Unit::kMgPerDl},
};

constexpr const TrackerDescriptor& trackerDescriptor(TrackerKind kind) {
  return kTrackerDescriptors[static_cast<int>(kind)];
}

// The kind named `name` on the command line; none for any other name.
std::optional<TrackerKind> trackerKindNamed(std::string_view name);
// The kind of the tracker file `path` by its file name ("wt.dat", "dt.dat",
// "bpt.dat", "bst.dat"); none for any other name.
std::optional<TrackerKind> trackerKindOfFile(std::string_view path);
inline int valuesPerEntry(TrackerKind kind) { return trackerDescriptor(kind).valuesPerEntry; }
// The unit the values of `record` are kept in: the file's unit, or the record's
// own; `fallback` for a record that has none yet. kNone for kinds without a
// typed reading.
Unit readingUnit(TrackerKind kind, const HistoryRecord& record, Unit fallback);
// The note column's text for the entry whose values start at `values` (the
// kind's valuesPerEntry() of them): a pressure's class; empty for other kinds.
std::string entryNote(TrackerKind kind, const std::uint16_t* values);
// An empty collection whose records are of the kind's own class.
std::unique_ptr<TrackerCollection> makeTrackerCollection(TrackerKind kind);

}  // namespace px
