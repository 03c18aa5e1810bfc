// palatix-cli recipe FILE.vx4 --meal MEAL --name NAME (--servings N | --cooked-grams G):
// appends a meal of a saved day to userfood.txt as one personal food, as the
// program's "Save Meal as My Food" does, and prints the new id, a tab and its line.

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

#include "domain/base/ascii_text.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/foods/personal_food_store.h"
#include "domain/day/recipe.h"
#include "programs/cli/arguments.h"
#include "programs/cli/commands.h"
#include "programs/cli/file_messages.h"

namespace px::cli {

namespace {

// The limits are written out as figures here, while the refusals in runRecipe take theirs from
// kRecipeMostServings and kRecipeMostCookedGrams, so a change to either constant needs this text
// changed with it.
void recipeUsage(std::ostream& out) {
  out << "usage: palatix-cli recipe FILE.vx4 --meal MEAL --name NAME (--servings N | --cooked-grams G)\n\n"
         "Appends one meal of a saved day to userfood.txt in the working folder as a personal\n"
         "food: one serving weighs the meal's weight (or the cooked weight) divided by the\n"
         "servings, and holds the meal's totals divided by the servings, rounded half up.\n"
         "Prints the new food's id, a tab and its line.\n\n"
         "  --meal MEAL        the meal: 1 to 6, or its name (BREAKFAST, \"SNACK - Morning\",\n"
         "                     LUNCH, \"SNACK - Afternoon\", DINNER, \"SNACK - Evening\")\n"
         "  --name NAME        the food's name; \" [1 serving]\" is added\n"
         "  --servings N       how many servings the meal makes, 1 to 32767 (default 1)\n"
         "  --cooked-grams G   the weight of the cooked dish in grams, 1 to 2147483647, when it\n"
         "                     differs from the meal's\n";
}

// Puts the command's name to refuseArgument, whose result runRecipe returns as its own exit
// status.
int bad(std::string message) { return refuseArgument("recipe", std::move(message)); }

}  // namespace

// The work runs in stages: read the arguments, load the day, compute the food, append it. The
// append comes last, so a refusal at any earlier stage leaves userfood.txt without a new line.
int runRecipe(Context& context, const Args& args) {
  // Help is recognised only as the first argument; further on, "--help" is refused as an unknown
  // option or taken as the value of the option before it.
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    recipeUsage(std::cout);
    return 0;
  }
  std::string path;
  std::optional<int> meal;
  RecipeRequest request;
  // Kept apart from request.name so that an empty name given with --name still counts as given.
  bool named = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--meal" || a == "--name" || a == "--servings" || a == "--cooked-grams") {
      if (i + 1 >= args.size()) return bad(a + " needs a value");
      // The next argument is the value whatever it looks like: "--name --servings" names the food
      // "--servings". An option given twice keeps its last value.
      const std::string& v = args[++i];
      if (a == "--meal") {
        meal = mealArgument(v);
        if (!meal) return bad("no meal '" + v + "'");
      } else if (a == "--name") {
        request.name = v;
        named = true;
      } else if (a == "--servings") {
        const auto n = wholeNumberArgument(v);
        // The range is checked on the number as parsed, before the cast to int below.
        if (!n || !recipeServingsAllowed(*n))
          return bad("--servings '" + v + "' is not a whole number from 1 to " + std::to_string(kRecipeMostServings));
        request.servings = static_cast<int>(*n);
      } else {
        const auto n = wholeNumberArgument(v);
        if (!n || !recipeCookedGramsAllowed(*n))
          return bad("--cooked-grams '" + v + "' is not a whole number of grams from 1 to " +
                     std::to_string(kRecipeMostCookedGrams));
        request.cookedGrams = static_cast<int>(*n);
      }
      continue;
    }
    // A lone "-" is refused here too, so standard input can't stand in for the day file.
    if (!a.empty() && a[0] == '-') return bad("unknown option '" + a + "'");
    if (!path.empty()) return bad("one day file only");
    path = a;
  }
  // Missing arguments are looked for only after the loop, which lets the file and the options come
  // in any order.
  if (path.empty()) return bad("no day file given (see 'palatix-cli recipe --help')");
  if (!meal) return bad("--meal is missing");
  if (!named) return bad("--name is missing");
  CDay day;
  const FileStatus st = loadDayFile(path, day);
  if (!st.ok()) return reportFileProblem(path, readProblem(path, st.error, FileKind::kSavedDay));
  const RecipeResult made = recipeFood(context.personalFoods, day.meal(*meal), request);
  if (!made.ok()) return bad(made.message);
  const PersonalFoodStore::Written w = context.personalFoods.append(made->food, {}, &made->nutrients);
  // A file that cannot be read or written is told as every command tells it.
  if (!w.ok() && w.error != FileError::kNone)
    return reportFileProblem(context.personalFoods.path(), writeProblem(context.personalFoods.path(), w.error));
  if (!w.ok()) return bad(w.message);
  // Printed only once the append has succeeded, so a script that reads an id here can rely on the
  // food having been written.
  std::cout << w->id << '\t' << w->line << '\n';
  return 0;
}

}  // namespace px::cli
