#pragma once
// palatix-cli subcommands. Each takes the context of the run and the arguments
// after its name and returns the process exit status (0 success, 2 for a bad
// argument or unreadable file).

#include <string>
#include <vector>

#include "domain/foods/personal_food_store.h"

namespace px::cli {

using Args = std::vector<std::string>;

// What every command is given: the personal food file of the working folder.
struct Context {
  PersonalFoodStore& personalFoods;
};

int runFoods(Context& context, const Args& args);
int runDay(Context& context, const Args& args);
int runAdd(Context& context, const Args& args);
int runCopy(Context& context, const Args& args);
int runMenu(Context& context, const Args& args);
int runRequirements(Context& context, const Args& args);
int runTracker(Context& context, const Args& args);
int runSuggest(Context& context, const Args& args);
int runCalc(Context& context, const Args& args);
int runDiary(Context& context, const Args& args);
int runLibrary(Context& context, const Args& args);
int runRecipe(Context& context, const Args& args);
int runImport(Context& context, const Args& args);
int runExport(Context& context, const Args& args);

}  // namespace px::cli
