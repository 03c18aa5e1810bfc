/*
 * Keeps a weight or height as typed next to the whole number stored for it, and builds the weight
 * texts. The typed form is checked against the number when read, and the text functions then
 * prefer it to a converted value.
 */
#include "models/calc/typed_measure_setting.h"

#include "domain/base/weight_units.h"

namespace px {

std::optional<Measure> storedTypedMeasure(const SettingsStore& settings, const TextSetting& key, Quantity q,
                                          int stored) {
  const std::optional<Measure> m = parseMeasureText(readText(settings, key));
  // Guards against a stale form: "80 kg" counts beside 176 pounds, but is dropped once the stored
  // pounds are 180.
  if (m && wholeIn(*m, unitsOf(q).front(), q) == stored) return m;
  return std::nullopt;
}

void writeTypedMeasure(SettingsStore::Batch& batch, const SettingsStore& settings, const TextSetting& key,
                       const std::optional<Measure>& typed) {
  // With nothing typed, an existing key is overwritten with an empty text so that the old form
  // does not linger; an absent key is not created.
  if (typed || isStored(settings, key)) batch.write(key, typed ? measureText(*typed) : std::string());
}

std::string kilogramsText(std::uint16_t pounds, const std::optional<Measure>& typed) {
  if (typed && typed->unit == Unit::kKilogram) return decimalText(typed->amount);
  // 159 pounds are about 72.1 kilograms and show as "72".
  return std::to_string(static_cast<int>(KgFromLb(pounds)));
}

std::string kilogramsShown(std::uint16_t pounds, const std::optional<Measure>& typed, UnitSystem units) {
  if (units == UnitSystem::kUs) return kilogramsText(pounds, typed);
  return shownNumber(Quantity::kBodyWeight, pounds, Unit::kPound, UnitSystem::kMetric, typed);
}

std::string weightInUsersUnits(std::uint16_t pounds, const std::optional<Measure>& typed, UnitSystem units) {
  if (units == UnitSystem::kMetric) return kilogramsShown(pounds, typed, units) + " kg";
  return std::to_string(pounds) + " lb";
}

std::string weightInBothUnits(std::uint16_t pounds, const std::optional<Measure>& typed, UnitSystem units) {
  const std::string kilograms = kilogramsShown(pounds, typed, units) + " kg";
  // Passing US units forces the pounds form. With the caller's units, a metric user would get the
  // kilograms twice.
  const std::string poundsText = weightInUsersUnits(pounds, typed, UnitSystem::kUs);
  return units == UnitSystem::kMetric ? kilograms + " (" + poundsText + ")" : poundsText + " (" + kilograms + ")";
}

}  // namespace px
