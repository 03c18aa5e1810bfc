/*
 * Answers questions about a tracker kind from its descriptor: which kind a name or file belongs
 * to, which unit its readings have, and which collection holds its records.
 */
#include "domain/trackers/tracker_kind.h"

#include "domain/trackers/pressure_class.h"

namespace px {

std::optional<TrackerKind> trackerKindNamed(std::string_view name) {
  for (const TrackerDescriptor& d : kTrackerDescriptors)
    if (name == d.name) return d.kind;
  return std::nullopt;
}

std::optional<TrackerKind> trackerKindOfFile(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  // Only the part after the last slash counts, and it must match exactly, capitals included.
  const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const TrackerDescriptor& d : kTrackerDescriptors)
    if (base == d.file) return d.kind;
  return std::nullopt;
}

Unit readingUnit(TrackerKind kind, const HistoryRecord& record, Unit fallback) {
  const TrackerDescriptor& d = trackerDescriptor(kind);
  if (!d.reading) return Unit::kNone;
  // A unit fixed for the file wins over the record's own, and the fallback serves only records
  // whose unit is not known.
  if (d.fileUnit != Unit::kNone) return d.fileUnit;
  return record.unit() != Unit::kNone ? record.unit() : fallback;
}

std::string entryNote(TrackerKind kind, const std::uint16_t* values) {
  if (kind != TrackerKind::kPressure) return {};
  // Reads two values, so a pressure entry must supply both.
  return pressureClassText(PressureClass(values[0], values[1]));
}

std::unique_ptr<TrackerCollection> makeTrackerCollection(TrackerKind kind) {
  // Callers must expect null for such kinds.
  if (!holdsWholeNumbers(kind)) return nullptr;
  switch (trackerDescriptor(kind).recordClass) {
    case HistoryClass::kWeight:
      return std::make_unique<CWeightTracker>();
    case HistoryClass::kDiet:
      return std::make_unique<CDietTracker>();
    case HistoryClass::kGeneric:
      break;
  }
  return std::make_unique<CTracker>();
}

}  // namespace px
