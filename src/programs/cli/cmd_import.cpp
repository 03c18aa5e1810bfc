// palatix-cli import FILE [--skip-bad]: reads a diary another tracker exported
// and writes it as dated days of the working folder, each entry a personal food
// with the values the file gives.

#include <iostream>
#include <string>

#include "domain/day/diary_import.h"
#include "models/diary_transfer.h"
#include "programs/cli/arguments.h"
#include "programs/cli/commands.h"

namespace px::cli {

namespace {

// Takes one diary file and an optional flag from the command line and hands them to the importer
// together with the working folder and the personal foods. The importer returns a finished text
// and two flags, from which the output stream and the exit status are chosen.
void importUsage(std::ostream& out) {
  out << "usage: palatix-cli import FILE [--skip-bad]\n\n"
         "Reads the food diary FILE another tracker exported (CSV; its layout told from\n"
         "its header) and writes it as dated days (YYYY-MM-DD.vx4) of the working folder.\n"
         "Each entry, or each meal's or day's total where the file has only those,\n"
         "becomes a personal food with exactly the values the file gives (every other\n"
         "nutrient no data) and an entry of its meal. A day that has entries keeps them.\n"
         "Entries imported before are left out, so importing a file again adds nothing.\n\n"
         "  --skip-bad  import the rows that can be read and name the others (by\n"
         "              default a file with a faulty row is refused, nothing written)\n\n"
         "Exit status: 0 imported, 2 refused with nothing written, 1 a write failed on\n"
         "the way (the output says what was written).\n\n"
         "Layouts read:\n"
      << knownDiaryLayoutsText();
}

}  // namespace

int runImport(Context& context, const Args& args) {
  std::string file;
  bool skipBad = false;
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      importUsage(std::cout);
      return 0;
    }
    if (a == "--skip-bad") {
      // Position does not matter: the flag may stand before or after the file name.
      skipBad = true;
    } else if (!a.empty() && a[0] == '-') {
      // Anything that starts with a dash counts as an option, so a file of such a name has to be
      // given with a path, as in ./-diary.csv.
      return refuseArgument("import", "unknown option " + a);
    } else if (file.empty()) {
      file = a;
    } else {
      return refuseArgument("import", "one file at a time: " + a);
    }
  }
  if (file.empty()) {
    importUsage(std::cerr);
    return 2;
  }
  const DiaryImportRun run = importDiaryFile(file, ".", context.personalFoods, skipBad);
  (run.ok ? std::cout : std::cerr) << run.text;
  if (run.ok) return 0;
  // Scripts can tell the failures apart: 1 means that some days were already written, 2 that the
  // folder is as it was.
  return run.written ? 1 : 2;
}

}  // namespace px::cli
