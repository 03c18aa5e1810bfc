#pragma once
// palatix-cli subcommands. Each takes the arguments after its name and returns
// the process exit status (0 success, 2 for a bad argument or unreadable file).

#include <string>
#include <vector>

namespace px::cli {

using Args = std::vector<std::string>;

int runFoods(const Args& args);
int runDay(const Args& args);
int runAdd(const Args& args);
int runMenu(const Args& args);
int runRequirements(const Args& args);
int runTracker(const Args& args);
int runSuggest(const Args& args);
int runCalc(const Args& args);
int runDiary(const Args& args);
int runLibrary(const Args& args);
int runRecipe(const Args& args);

}  // namespace px::cli
