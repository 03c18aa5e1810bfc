// palatix-cli: the program's model without windows.
//
//   palatix-cli [--workdir DIR] COMMAND [ARGS...]
//   palatix-cli --help | --version

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "programs/cli/commands.h"
#include "domain/foods/food.h"
#include "domain/foods/personal_food_store.h"

namespace {

struct Command {
  const char* name;
  int (*run)(px::cli::Context&, const px::cli::Args&);
  const char* summary;
};

const Command kCommands[] = {
    {"foods", px::cli::runFoods, "print the built-in food table as CSV"},
    {"day", px::cli::runDay, "analyse a saved day (FILE.vx4)"},
    {"add", px::cli::runAdd, "add one entry to a saved day, its amount as typed (150 g, 1.5 cups, 3 oz)"},
    {"copy", px::cli::runCopy, "append a meal, or all six, of one saved day to another"},
    {"menu", px::cli::runMenu, "generate a menu and save it as a day"},
    {"requirements", px::cli::runRequirements, "print the nutrient requirements of a profile"},
    {"tracker", px::cli::runTracker, "export a tracker file as CSV, or write one from CSV"},
    {"suggest", px::cli::runSuggest, "list the foods that best fill a saved day's gaps"},
    {"calc", px::cli::runCalc, "run a calculator's dialog without its window"},
    {"diary", px::cli::runDiary, "average the dated days of a range, or list them as CSV"},
    {"library", px::cli::runLibrary, "search the USDA food library, show a food, add it to userfood.txt"},
    {"recipe", px::cli::runRecipe, "save a meal of a saved day as a personal food"},
    {"import", px::cli::runImport, "write the diary another tracker exported as dated days"},
    {"export", px::cli::runExport, "print the entries, day totals and tracker readings of a range"},
};

void usage(std::ostream& out) {
  out << "usage: palatix-cli [--workdir DIR] COMMAND [ARGS...]\n"
         "       palatix-cli --help | --version\n\n"
         "Palatix without windows: the food table, saved days, menus, requirements and the\n"
         "calculators.\n\n"
         "commands:\n";
  for (const auto& c : kCommands)
    out << "  " << c.name << std::string(14 - std::strlen(c.name), ' ') << c.summary << "\n";
  out << "\noptions:\n"
         "  --workdir DIR  the working folder (personal food file userfood.txt); default:\n"
         "                 the current folder\n"
         "  -h, --help     print this help\n"
         "  --version      print the version\n"
         "\n'palatix-cli COMMAND --help' describes a command.\n";
}

// Runs what the command line asks for; its exit status.
int dispatch(const std::vector<std::string>& args);

// A program started with its standard output closed would hand descriptor 1 to
// the next file it opens, and its printing would land in that file. The slot is
// taken at once by /dev/full, where every write fails, so that printing is seen
// to fail; true when standard output was closed.
bool holdClosedOutput() {
  if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return false;
  const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (fd >= 0 && fd != STDOUT_FILENO) {
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
  }
  return true;
}

// Whatever a command printed must have reached its standard output: the last of
// it is flushed here, and a write that failed on the way (a full disk, a closed
// or broken output) turns the exit status into a failure, with the cause on
// standard error. A closed standard output that was never written to is no fault.
int finishOutput(int status, bool outputClosed) {
  std::cout.flush();
  errno = 0;
  bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout.good();
  int err = errno;
  if (!failed) {
    errno = 0;
    if (std::fclose(stdout) != 0 && errno != EBADF) {
      failed = true;
      err = errno;
    }
  }
  if (!failed) return status;
  std::cerr << "palatix-cli: cannot write to standard output";
  if (outputClosed)
    std::cerr << ": it is closed";
  else if (err != 0)
    std::cerr << ": " << std::strerror(err);
  std::cerr << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool outputClosed = holdClosedOutput();
  return finishOutput(dispatch(std::vector<std::string>(argv + 1, argv + argc)), outputClosed);
}

namespace {

int dispatch(const std::vector<std::string>& args) {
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
  px::cli::Context context{personalFoods};

  if (at >= args.size() || args[at] == "--help" || args[at] == "-h") {
    usage(at >= args.size() ? std::cerr : std::cout);
    return at >= args.size() ? 2 : 0;
  }
  if (args[at] == "--version") {
    std::cout << "palatix-cli " << PALATIX_VERSION << "\n";
    return 0;
  }
  for (const auto& c : kCommands) {
    if (args[at] == c.name) return c.run(context, px::cli::Args(args.begin() + static_cast<long>(at) + 1, args.end()));
  }
  std::cerr << "palatix-cli: unknown command '" << args[at] << "'\n";
  usage(std::cerr);
  return 2;
}

}  // namespace
