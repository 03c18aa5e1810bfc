#include "models/menu_options.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/messenger.h"
#include "core/nutrient_vector.h"
#include "core/settings_store.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr const char* kSection = "Options";
constexpr const char* kKey = "Zorbel calories";
constexpr int kDefaultCalories = 0;

constexpr int kNotAnInteger = 95015;  // "Please enter an integer."
constexpr int kOutOfRange = 95016;    // "Please enter an integer between %1 and %2."

std::int16_t gRequested = 0;

// The whole number a field holds: blanks around it, an optional sign, digits.
// Values beyond the int range saturate (they are out of range either way).
std::optional<long long> wholeNumberIn(const std::string& text) {
  std::size_t i = 0, end = text.size();
  while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == end) return std::nullopt;
  long long value = 0;
  for (; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 40);
  }
  return negative ? -value : value;
}

}  // namespace

std::int16_t requestedMenuCalories() { return gRequested; }
void setRequestedMenuCalories(std::int16_t calories) { gRequested = calories; }

void loadRequestedMenuCalories(const SettingsStore& settings) {
  gRequested = static_cast<std::int16_t>(settings.readInt(kSection, kKey, kDefaultCalories));
}

MenuOptionsModel::MenuOptionsModel(SettingsStore& settings) : settings_(settings) {
  const int stored = settings_.readInt(kSection, kKey, kDefaultCalories);
  field_ = wholeNumberText(std::clamp(stored, kMinCalories, kMaxCalories));
}

MenuOptionsModel::Outcome MenuOptionsModel::confirm(Messenger& messenger) {
  const std::optional<long long> value = wholeNumberIn(field_);
  if (!value) {
    messenger.show(str(kNotAnInteger), MessageIcon::kWarning);
    return {};
  }
  if (*value < kMinCalories || *value > kMaxCalories) {
    messenger.show(
        formatText(str(kOutOfRange), {wholeNumberText(kMinCalories), wholeNumberText(kMaxCalories)}),
        MessageIcon::kWarning);
    return {};
  }
  const auto calories = static_cast<int>(*value);
  Outcome outcome;
  outcome.accepted = true;
  outcome.saved = settings_.writeInt(kSection, kKey, calories);
  setRequestedMenuCalories(static_cast<std::int16_t>(calories));
  return outcome;
}

}  // namespace px
