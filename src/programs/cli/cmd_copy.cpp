// palatix-cli copy FROM.vx4 TO.vx4 [--meal M] [--to-meal M2]: appends a meal (or
// all six) of one saved day to another, starting the second when it does not
// exist, and prints every entry added.

#include <iostream>
#include <optional>
#include <string>

#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/day/meal_copy.h"
#include "programs/cli/arguments.h"
#include "programs/cli/commands.h"
#include "programs/cli/file_messages.h"

namespace px::cli {

namespace {

void copyUsage(std::ostream& out) {
  out << "usage: palatix-cli copy FROM.vx4 TO.vx4 [--meal MEAL] [--to-meal MEAL]\n\n"
         "Appends the entries of a meal of the day saved in FROM.vx4 to the day saved in\n"
         "TO.vx4 (a file that does not exist yet is started as an empty day) and saves it;\n"
         "the old file stays whole should the save fail. Prints every entry added: the\n"
         "meal, the food's id and the grams, separated by tabs.\n\n"
         "  --meal MEAL     the meal of FROM: 1 to 6 or its name as the meal selector\n"
         "                  shows it, in any case; without it all six meals, each into the\n"
         "                  meal of the same name\n"
         "  --to-meal MEAL  the meal of TO the entries go into; without it the meal of the\n"
         "                  same name\n"
         "A FROM that cannot be read, a meal without entries or a day that would hold more\n"
         "than 32764 entries changes nothing: one line on standard error, exit 2.\n";
}

// Supplies the command's name, so the callers give only the message and return the status that
// comes back.
int bad(std::string message) { return refuseArgument("copy", std::move(message)); }

}  // namespace

// Checks every argument before it touches a file. Help is recognised only as the first argument;
// further on, --help is refused as an unknown option.
int runCopy(Context&, const Args& args) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    copyUsage(std::cout);
    return 0;
  }
  std::vector<std::string> paths;
  std::optional<std::string> mealText, toMealText;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--meal" || a == "--to-meal") {
      if (i + 1 >= args.size()) return bad(a + " needs a value");
      (a == "--meal" ? mealText : toMealText) = args[++i];
      continue;
    }
    if (!a.empty() && a[0] == '-') return bad("unknown option '" + a + "'");
    paths.push_back(a);
  }
  if (paths.size() != 2) return bad("give the day to copy from and the day to copy to (see 'palatix-cli copy --help')");
  MealCopy copy;
  // Pairs each option's text with the field it sets, so one loop reads both. An option that was
  // not given leaves the field at the default of MealCopy.
  for (auto [text, meal] : {std::pair{&mealText, &copy.fromMeal}, std::pair{&toMealText, &copy.toMeal}}) {
    if (!*text) continue;
    const std::optional<int> m = mealArgument(**text);
    if (!m) return bad("no meal '" + **text + "': give 1 to 6 or a meal's name");
    *meal = *m;
  }
  // Six meals cannot go into one, so a target meal without a source meal is refused.
  if (copy.fromMeal == kAllMeals && copy.toMeal != kAllMeals)
    return bad("--to-meal needs --meal: the six meals go into meals of their own names");
  const std::string& fromPath = paths[0];
  const std::string& toPath = paths[1];

  // Another program may write the day copied to at the same time: it is read and
  // saved under its lock, so that its entries stay.
  DayFileLock lock(toPath);
  // Taken before the day is read and held until the function returns, so the reading, the
  // appending and the saving happen under one lock.
  if (lock.acquire() != FileError::kNone) return reportFileProblem(toPath, busyProblem());
  CDay from;
  const FileStatus readFrom = loadDayFile(fromPath, from);
  if (!readFrom.ok()) return reportFileProblem(fromPath, readProblem(fromPath, readFrom.error, FileKind::kSavedDay));
  CDay to;
  const FileStatus readTo = loadDayFile(toPath, to);
  // A new day is started only when the load says "not found" and nothing is at that path. Any
  // other failure stops here, because going on would save over a file that exists but could not be
  // read.
  if (!readTo.ok() && !(readTo.error == FileError::kNotFound && nothingAt(toPath)))
    return reportFileProblem(toPath, readProblem(toPath, readTo.error, FileKind::kSavedDay));
  // Replaces whatever the failed load may have left in the object with an empty day.
  if (!readTo.ok()) to = CDay();

  const CopiedEntries entries = entriesToCopy(from, copy);
  // Names the source in a refusal: the path alone for all six meals, otherwise the meal's name, "
  // of " and the path.
  const std::string what =
      copy.fromMeal == kAllMeals ? fromPath : std::string(mealName(copy.fromMeal)) + " of " + fromPath;
  // Must come before appendEntries(), so that a refused copy changes neither the day in memory nor
  // the file.
  if (const std::string refusal = copyRefusal(to, entries, what); !refusal.empty()) return bad(refusal);
  appendEntries(to, entries);
  const FileStatus saved = saveDayFile(toPath, to);
  if (!saved.ok()) return reportFileProblem(toPath, writeProblem(toPath, saved.error));
  // Printed only once the save has succeeded, so a listed entry is one that was stored.
  for (int m = 0; m < kMealCount; ++m)
    for (const CFood& e : entries.byMeal[static_cast<std::size_t>(m)])
      std::cout << mealName(m) << '\t' << e.food() << '\t' << e.amount() << '\n';
  return 0;
}

}  // namespace px::cli
