// palatix-cli requirements [--age A --weight LB --activity L --condition C]: the
// requirement vector of a profile. Options left out come from the profile of the
// settings file, or from the caloric need dialog's defaults when none is stored.

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "models/calc/caloric_need_model.h"
#include "models/calc/typed_measure_setting.h"
#include "domain/files/unit_system_setting.h"
#include "programs/cli/commands.h"
#include "domain/analysis/analysis_strings.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px::cli {

namespace {

// The ranges and defaults are spelled out in this text, whereas the ones enforced come from
// kOptions and the settings code; they have to be kept in step by hand.
void requirementsUsage(std::ostream& out) {
  out << "usage: palatix-cli requirements [--age A] [--weight LB] [--activity L] [--condition C]\n\n"
         "Prints the daily nutrient requirements of a profile. Options left out are taken\n"
         "from the profile in the settings file, or from the caloric need dialog's defaults\n"
         "(age 40, 180 lb, activity 5, male) when none is stored.\n\n"
         "  --age A        years, 20 to 65\n"
         "  --weight LB    ideal weight in pounds, 100 to 300\n"
         "  --activity L   activity level, 1 (sedentary) to 10 (strenuous)\n"
         "  --condition C  0 male, 1 female, 2 pregnant, 3 lactating (1st 6 months),\n"
         "                 4 lactating (2nd 6 months)\n";
}

// Ties an option's name to the profile field it sets and to its inclusive bounds. The member
// pointer lets one loop parse every option and another merge them, without a branch for each.
struct Option {
  const char* name;
  std::uint16_t PersonProfile::*field;
  int low;
  int high;
};

// A row's position here is also its index in isGiven in runRequirements, so a new option needs
// only a new row.
constexpr Option kOptions[] = {
    {"--age", &PersonProfile::age, CaloricNeedModel::kAgeMin, CaloricNeedModel::kAgeMax},
    {"--weight", &PersonProfile::idealWeight, CaloricNeedModel::kWeightMin, CaloricNeedModel::kWeightMax},
    {"--activity", &PersonProfile::activity, CaloricNeedModel::kActivityMin, CaloricNeedModel::kActivityMax},
    {"--condition", &PersonProfile::condition, 0, kConditionCount - 1},
};

// The whole text must be a number: "40x" stops before the end and gives nothing, as do an empty
// text, a leading blank or plus sign, and a value too large for int. A minus sign is accepted, so
// the caller's range check has to turn negatives away.
std::optional<int> wholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

int runRequirements(Context& context, const Args& args) {
  // Values from the command line wait here until the stored profile is known. The flags are needed
  // because no value can mean "left out": 0 is a valid condition, male.
  PersonProfile given;
  bool isGiven[std::size(kOptions)] = {};
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--help" || a == "-h") {
      requirementsUsage(std::cout);
      return 0;
    }
    const Option* option = nullptr;
    std::size_t index = 0;
    // The assignment inside the subscript records the row's index along with its address; option
    // stays null when no name matches.
    for (std::size_t o = 0; o < std::size(kOptions); ++o)
      if (a == kOptions[o].name) option = &kOptions[index = o];
    if (!option) {
      std::cerr << "palatix-cli requirements: unknown argument '" << a << "'\n";
      return 2;
    }
    if (k + 1 >= args.size()) {
      std::cerr << "palatix-cli requirements: " << a << " needs a value\n";
      return 2;
    }
    const std::string& text = args[++k];
    const std::optional<int> value = wholeNumber(text);
    // This check must come before the cast to 16 bits below, which would turn -1 into 65535.
    if (!value || *value < option->low || *value > option->high) {
      std::cerr << "palatix-cli requirements: " << a << " must be a whole number from " << option->low << " to "
                << option->high << ", not '" << text << "'\n";
      return 2;
    }
    given.*(option->field) = static_cast<std::uint16_t>(*value);
    isGiven[index] = true;
  }

  const SettingsStore settings(defaultSettingsPath());
  const std::optional<PersonProfile> stored = StoredProfile(settings);
  PersonProfile profile = stored ? *stored : CaloricNeedDialogProfile(settings);
  // Only the options given replace fields of the profile: with "--age 30" alone, weight, activity
  // and condition stay as stored or as the dialog's defaults.
  for (std::size_t o = 0; o < std::size(kOptions); ++o)
    if (isGiven[o]) profile.*(kOptions[o].field) = given.*(kOptions[o].field);

  const NutrientVector r = ComputeRequirements(profile);
  // A weight typed in kilograms in the profile shows them as typed.
  const std::optional<Measure> typed =
      storedTypedMeasure(settings, caloric_need::kWeightAsTyped, Quantity::kBodyWeight, profile.idealWeight);
  // The condition is capped before it picks a string, because a profile from the settings has not
  // passed the range check made on the options. The cap touches only the name shown, not the
  // requirements already computed.
  std::cout << "Profile: age " << profile.age << ", ideal weight "
            << weightInBothUnits(profile.idealWeight, typed, unitSystem(settings)) << ", activity " << profile.activity
            << ", " << str(analysis_sid::kConditionFirst + std::min<int>(profile.condition, kConditionCount - 1))
            << "\n";
  // std::left stays in force until changed, so std::right is set again after each name; otherwise
  // the amounts, and the indexes of later rows, would be padded on the wrong side. The widths
  // apply to one item each and are repeated.
  for (int i = 0; i < kNutrientCount; ++i) {
    std::cout << std::setw(2) << i << "  " << std::left << std::setw(15) << nutrientLongName(i) << std::right
              << std::setw(6) << wholeNumberText(r[i]) << ' ' << nutrientUnit(i) << "\n";
  }
  return 0;
}

}  // namespace px::cli
