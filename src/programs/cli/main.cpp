// palatix-cli: the program's model without windows.
//
//   palatix-cli [--workdir DIR] COMMAND [ARGS...]
//   palatix-cli --help | --version

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "programs/cli/commands.h"
#include "domain/core/food.h"
#include "domain/core/personal_food_store.h"

namespace {

struct Command {
  const char* name;
  int (*run)(const px::cli::Args&);
  const char* summary;
};

const Command kCommands[] = {
    {"foods", px::cli::runFoods, "print the built-in food table as CSV"},
    {"day", px::cli::runDay, "analyse a saved day (FILE.vx4)"},
    {"menu", px::cli::runMenu, "generate a menu and save it as a day"},
    {"requirements", px::cli::runRequirements, "print the nutrient requirements of a profile"},
    {"tracker", px::cli::runTracker, "export a tracker file as CSV, or write one from CSV"},
    {"suggest", px::cli::runSuggest, "list the foods that best fill a saved day's gaps"},
    {"calc", px::cli::runCalc, "run a calculator's dialog without its window"},
    {"diary", px::cli::runDiary, "average the dated days of a range, or list them as CSV"},
};

void usage(std::ostream& out) {
  out << "usage: palatix-cli [--workdir DIR] COMMAND [ARGS...]\n"
         "       palatix-cli --help | --version\n\n"
         "Palatix without windows: the food table, saved days, menus, requirements and the\n"
         "calculators.\n\n"
         "commands:\n";
  for (const auto& c : kCommands) out << "  " << c.name << std::string(14 - std::strlen(c.name), ' ') << c.summary << "\n";
  out << "\noptions:\n"
         "  --workdir DIR  the working folder (personal food file userfood.txt); default:\n"
         "                 the current folder\n"
         "  -h, --help     print this help\n"
         "  --version      print the version\n"
         "\n'palatix-cli COMMAND --help' describes a command.\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::size_t at = 0;
  if (at < args.size() && args[at] == "--workdir") {
    if (at + 1 >= args.size()) {
      std::cerr << "palatix-cli: --workdir needs a folder\n";
      return 2;
    }
    if (::chdir(args[at + 1].c_str()) != 0) {
      std::cerr << "palatix-cli: cannot use working folder " << args[at + 1] << ": " << std::strerror(errno) << "\n";
      return 2;
    }
    at += 2;
  }
  // The personal food file of the working folder, as the program opens it at start-up;
  // without one there are no personal foods. It stays open until the command ends.
  px::PersonalFoodStore personalFoods("userfood.txt");

  if (at >= args.size() || args[at] == "--help" || args[at] == "-h") {
    usage(at >= args.size() ? std::cerr : std::cout);
    return at >= args.size() ? 2 : 0;
  }
  if (args[at] == "--version") {
    std::cout << "palatix-cli " << PALATIX_VERSION << "\n";
    return 0;
  }
  for (const auto& c : kCommands) {
    if (args[at] == c.name) return c.run(px::cli::Args(args.begin() + static_cast<long>(at) + 1, args.end()));
  }
  std::cerr << "palatix-cli: unknown command '" << args[at] << "'\n";
  usage(std::cerr);
  return 2;
}
