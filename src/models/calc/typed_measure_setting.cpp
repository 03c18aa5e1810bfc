#include "models/calc/typed_measure_setting.h"

#include "domain/base/weight_units.h"

namespace px {

std::optional<Measure> storedTypedMeasure(const SettingsStore& settings, const TextSetting& key, Quantity q,
                                          int stored) {
  const std::optional<Measure> m = parseMeasureText(readText(settings, key));
  if (m && wholeIn(*m, unitsOf(q).front(), q) == stored) return m;
  return std::nullopt;
}

void writeTypedMeasure(SettingsStore::Batch& batch, const SettingsStore& settings, const TextSetting& key,
                       const std::optional<Measure>& typed) {
  if (typed || isStored(settings, key)) batch.write(key, typed ? measureText(*typed) : std::string());
}

std::string kilogramsText(std::uint16_t pounds, const std::optional<Measure>& typed) {
  if (typed && typed->unit == Unit::kKilogram) return decimalText(typed->amount);
  return std::to_string(static_cast<int>(KgFromLb(pounds)));
}

}  // namespace px
