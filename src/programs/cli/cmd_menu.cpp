// palatix-cli menu: generates a menu as the program's generator does and saves it
// as a day document.

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "programs/cli/commands.h"
#include "programs/cli/file_messages.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/foods/food.h"
#include "domain/menus/menu_generator.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/base/random.h"

namespace px::cli {

namespace {

// Generates a day's menu from a calorie level and a seed, saves it, and lists what was saved. The
// day is built in memory through an editor, then the target file is locked, checked and written.
// The listing comes last, so a run that fails to save prints no menu.
constexpr int kMinCalories = 800, kMaxCalories = 3000;

void menuUsage(std::ostream& out) {
  out << "usage: palatix-cli menu [--calories N] [--seed S] -o FILE.vx4\n"
         "\n"
         "Fills a day with a generated menu and saves it as FILE.vx4.\n"
         "  --calories N  calorie level "
      << kMinCalories << ".." << kMaxCalories
      << "; without it a random level 1400..1599\n"
         "  --seed S      seed of the random generator (0..4294967295); without it, from the clock\n"
         "  -o FILE.vx4   the document to write: a new file, or an earlier day it replaces\n"
         "Prints the day's Energy and every entry: meal, food, grams.\n";
}

// A whole decimal number in min..max, nothing else.
std::optional<std::uint64_t> numberIn(const std::string& text, std::uint64_t min, std::uint64_t max) {
  // Ten digits are just enough for the largest seed, 4294967295. The longest text allowed,
  // 9999999999, is far below the 64-bit limit, so the sum below cannot overflow before the range
  // is checked.
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

int badArgument(const std::string& message) {
  std::cerr << "palatix-cli menu: " << message << " (see 'palatix-cli menu --help')\n";
  return 2;
}

}  // namespace

int runMenu(Context& context, const Args& args) {
  std::optional<std::int16_t> calories;
  std::optional<std::uint32_t> seed;
  std::string output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      menuUsage(std::cout);
      return 0;
    }
    const bool takesValue = a == "--calories" || a == "--seed" || a == "-o";
    if (!takesValue) return badArgument("unknown argument '" + a + "'");
    if (i + 1 >= args.size()) return badArgument(a + " needs a value");
    const std::string& value = args[++i];
    if (a == "--calories") {
      // The upper limit of 3000 also makes the narrowing to 16 bits below lossless.
      auto n = numberIn(value, kMinCalories, kMaxCalories);
      if (!n) return badArgument("--calories must be a whole number from 800 to 3000, not '" + value + "'");
      calories = static_cast<std::int16_t>(*n);
    } else if (a == "--seed") {
      auto n = numberIn(value, 0, UINT32_MAX);
      if (!n) return badArgument("--seed must be a whole number from 0 to 4294967295, not '" + value + "'");
      seed = static_cast<std::uint32_t>(*n);
    } else {
      if (value.empty()) return badArgument("-o needs a file name");
      output = value;
    }
  }
  if (output.empty()) return badArgument("no output file given (-o FILE.vx4)");

  // The seed is optional rather than 0 by default, so --seed 0 is a real choice. The one used is
  // printed below in either case, so that a run seeded from the clock can be repeated with the
  // same options.
  const std::uint32_t usedSeed = seed ? *seed : startupRandomSeed();
  RandomGenerator random(usedSeed);
  CDay day;
  PlainDayEditor editor(day);
  // A level of 0 stands for none given, which cannot clash with a real one because the smallest
  // accepted is 800.
  const MenuRunResult result = GenerateMenu(editor, calories.value_or(0), random);

  // The lock is taken before the existing file is looked at, so that the check and the save both
  // happen under it.
  DayFileLock lock(output);
  if (lock.acquire() != FileError::kNone) return reportFileProblem(output, busyProblem());
  // The menu replaces nothing but an earlier day: a mistyped name that leads to a
  // tracker file or any other file of the user's leaves it as it was.
  std::error_code ec;
  // With the error code passed in, a path that does not exist gives false instead of throwing, and
  // a new file goes straight to the save.
  if (std::filesystem::is_regular_file(output, ec)) {
    CDay earlier;
    // The earlier day is loaded only to see whether it reads as a day; its contents are not used.
    // A file that fails is reported with the reason and left untouched.
    if (const FileStatus read = loadDayFile(output, earlier); !read.ok())
      return reportFileProblem(output, "is not a saved day (.vx4), so it was not replaced: " +
                                           readProblem(output, read.error, FileKind::kSavedDay));
  }
  const FileStatus saved = saveDayFile(output, day);
  if (!saved.ok()) return reportFileProblem(output, writeProblem(output, saved.error));

  std::cout << "seed " << usedSeed << ", target " << result.target << " " << nutrientUnit(kEnergy) << "\n";
  // The built-in table alone is used to total and name the foods, so personal foods play no part
  // in this listing.
  std::cout << nutrientLongName(kEnergy) << " "
            << nutrientAmountText(kEnergy, dayTotals(builtInFoodsOnly(), day)[kEnergy]) << " " << nutrientUnit(kEnergy)
            << "\n";
  // Meals are listed in their fixed order and a meal without entries prints no line.
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.meal(m);
    for (int k = 0; k < meal.count(); ++k) {
      std::cout << mealName(m) << "\t" << foodNameText(builtInFoodsOnly(), meal.entry(k).food()) << "\t"
                << meal.entry(k).amount() << "\n";
    }
  }
  return 0;
}

}  // namespace px::cli
