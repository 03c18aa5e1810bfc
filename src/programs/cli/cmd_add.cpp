// palatix-cli add FILE.vx4 --meal MEAL --food ID --amount TEXT: adds one entry to
// a saved day, the amount read as the amount field reads it, and saves the day
// crash-safely. Prints the meal, the food's id and the grams added, tab-separated.

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

#include "domain/base/ascii_text.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/foods/food.h"
#include "domain/base/printable_text.h"
#include "domain/foods/typed_amount.h"
#include "programs/cli/arguments.h"
#include "programs/cli/commands.h"
#include "programs/cli/file_messages.h"

namespace px::cli {

namespace {

void addUsage(std::ostream& out) {
  out << "usage: palatix-cli add FILE.vx4 --meal MEAL --food ID --amount TEXT\n\n"
         "Adds one entry to the day saved in FILE.vx4 (a file that does not exist yet is\n"
         "started as an empty day) and saves it; the old file stays whole should the save\n"
         "fail. Prints the meal, the food's id and the grams added, separated by tabs.\n\n"
         "  --meal MEAL     the meal: 1 to 6, or its name as the meal selector shows it, in\n"
         "                  any case (BREAKFAST, \"SNACK - Morning\", LUNCH, \"SNACK - Afternoon\",\n"
         "                  DINNER, \"SNACK - Evening\")\n"
         "  --food ID       the food's id: 0 to 642 for the built-in foods, 643 on for the\n"
         "                  personal foods of userfood.txt ('palatix-cli foods' lists them)\n"
         "  --amount TEXT   as the amount field reads it: grams (150, 150 g), the food's own\n"
         "                  portions (1.5 cups, 2 slices, 1/2 cup), servings (x1.5, 1.5x,\n"
         "                  1.5 servings), ounces (3 oz) or pounds (0.5 lb)\n"
         "A bad amount, food or meal changes nothing: one line on standard error, exit 2.\n";
}

// Fixes the command name, so that a refusal in runAdd reads "palatix-cli add: ..." and gives exit
// status 2.
int bad(std::string message) { return refuseArgument("add", std::move(message)); }

}  // namespace

int runAdd(Context& context, const Args& args) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    addUsage(std::cout);
    return 0;
  }
  std::string path;
  std::optional<std::string> mealText, foodText, amountText;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--meal" || a == "--food" || a == "--amount") {
      if (i + 1 >= args.size()) return bad(a + " needs a value");
      (a == "--meal" ? mealText : a == "--food" ? foodText : amountText) = args[++i];
      continue;
    }
    if (!a.empty() && a[0] == '-') return bad("unknown option '" + a + "'");
    if (!path.empty()) return bad("one day file only");
    path = a;
  }
  if (path.empty()) return bad("no day file given (see 'palatix-cli add --help')");
  if (!mealText) return bad("--meal is missing");
  if (!foodText) return bad("--food is missing");
  if (!amountText) return bad("--amount is missing");

  const std::optional<int> meal = mealArgument(*mealText);
  if (!meal) return bad("no meal '" + *mealText + "': give 1 to 6 or a meal's name");
  const std::optional<long long> id = wholeNumberArgument(*foodText);
  if (!id || *id > 0xFFFF ||
      !(isBuiltInFood(static_cast<FoodId>(*id)) || isPersonalFood(context.personalFoods, static_cast<FoodId>(*id))))
    return bad("no food with the id '" + *foodText + "'");
  const FoodId food = static_cast<FoodId>(*id);
  const AmountReading amount = readTypedAmount(context.personalFoods, *amountText, food);
  if (!amount.grams) return bad(amount.refusal);

  // Another program may add to the same day at the same time: the day is read
  // and saved under its lock, so that its entries stay.
  DayFileLock lock(path);
  if (lock.acquire() != FileError::kNone) return reportFileProblem(path, busyProblem());
  CDay day;
  const FileStatus read = loadDayFile(path, day);
  // A day not saved yet starts empty; a folder or pipe in its place is no day.
  if (!read.ok() && !(read.error == FileError::kNotFound && nothingAt(path)))
    return reportFileProblem(path, readProblem(path, read.error, FileKind::kSavedDay));
  if (!read.ok()) day = CDay();
  day.meal(*meal).add(food, *amount.grams);
  const FileStatus saved = saveDayFile(path, day);
  if (!saved.ok()) return reportFileProblem(path, writeProblem(path, saved.error));
  std::cout << mealName(*meal) << '\t' << food << '\t' << *amount.grams << '\n';
  return 0;
}

}  // namespace px::cli
