// palatix-cli export --from DATE --to DATE [--json | --csv]: every entry of the
// dated days of the range with its food, grams, measure and nutrients, the day
// totals and the tracker readings of the range, on standard output.

#include <iostream>
#include <optional>
#include <string>

#include "domain/base/calendar_date.h"
#include "models/diary_export.h"
#include "programs/cli/arguments.h"
#include "programs/cli/commands.h"

namespace px::cli {

namespace {

// Writes the diary entries of a closed range of dates to standard output as JSON or CSV. The
// arguments are read into two optional dates and a format flag, and the range is built only once
// both dates are there and in order. Reading the days and shaping the text is left to the export
// functions, which get the personal foods and the working folder.
void exportUsage(std::ostream& out) {
  out << "usage: palatix-cli export --from DATE --to DATE [--json | --csv]\n\n"
         "Prints every entry of the dated days (YYYY-MM-DD.vx4) of the working folder\n"
         "from DATE to DATE (both YYYY-MM-DD and counted) with its food, grams, measure\n"
         "and all nutrients (a nutrient without data is null or an empty field, never 0),\n"
         "each day's totals, and the tracker readings and lab results of the range with\n"
         "their dates.\n\n"
         "  --json  as JSON, the schema \"palatix-diary-export\" version 2 (the default)\n"
         "  --csv   as CSV: one record per entry, day total, tracker reading and lab\n"
         "          result; its entries import again (palatix-cli import) as the\n"
         "          same days\n";
}

}  // namespace

int runExport(Context& context, const Args& args) {
  std::optional<CalendarDate> from, to;
  bool csv = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--help" || a == "-h") {
      exportUsage(std::cout);
      return 0;
    }
    if (a == "--json" || a == "--csv") {
      // Either format option sets the flag afresh, so the last one given wins, and JSON is what
      // remains when neither is given.
      csv = a == "--csv";
    } else if (a == "--from" || a == "--to") {
      if (k + 1 >= args.size()) return refuseArgument("export", a + " needs a date (YYYY-MM-DD)");
      const std::optional<CalendarDate> d = CalendarDate::parse(args[++k]);
      if (!d) return refuseArgument("export", "not a date (YYYY-MM-DD): " + args[k]);
      (a == "--from" ? from : to) = d;
    } else {
      return refuseArgument("export", "unknown argument " + a);
    }
  }
  // There is no default range here: one date without the other prints the usage to the error
  // stream and ends with status 2.
  if (!from || !to) {
    exportUsage(std::cerr);
    return 2;
  }
  // Only an end before the start is refused, so the same date twice exports that single day.
  if (*to < *from) return refuseArgument("export", "--to " + to->isoText() + " is before --from " + from->isoText());
  const DiaryRange range{*from, *to};
  std::cout << (csv ? diaryExportCsv(context.personalFoods, ".", range)
                    : diaryExportJson(context.personalFoods, ".", range));
  return 0;
}

}  // namespace px::cli
