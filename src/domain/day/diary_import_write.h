#pragma once
// Writing an imported diary (diary_import.h) into the working folder: each
// entry becomes a personal food with exactly the values the file gives (every
// other nutrient no data) and an entry of its meal in the dated day
// "YYYY-MM-DD.vx4"; a day that has entries keeps them and gets the new ones after
// them.
//
// What was imported is recorded in "imported-days.txt" beside the days (one line
// per entry taken: its date and a fingerprint of the entry), so that importing the
// same file again, or a later export that repeats those entries, adds nothing.
// The day files keep their own layout.
//
// All or nothing as far as files allow: every day, the personal food file and the
// record are locked and read first; a fault found in any of them (a damaged day,
// a day too full, a food that cannot be written) refuses the import before a byte
// is written. Each file is then replaced through the atomic write, the foods
// first, the days after them and the record last; a failure on the way stops
// there and says which files were written.

#include <string>
#include <vector>

#include "domain/day/day.h"
#include "domain/day/diary_import.h"
#include "domain/day/meal_copy.h"
#include "domain/files/atomic_file.h"
#include "domain/foods/personal_food_store.h"

namespace px {

inline constexpr std::string_view kImportRecordFileName = "imported-days.txt";
inline constexpr std::string_view kImportRecordHeader = "# Palatix imported days 1";

// A day file an import wrote: the entries it appended, by meal; the day as it
// wrote it; and the file as the import read it (`before.exists` false when there
// was none) and as it left it, both stamped under the day's lock. A window that
// shows the day takes the entries from here (MealEditor::takeImportedDay).
struct ImportedDay {
  CalendarDate date;
  std::string path;
  CopiedEntries added;
  CDay day;
  FileStamp before;
  FileStamp after;
};

struct DiaryImportResult {
  bool ok = false;
  std::string error;              // why nothing (or not everything) was written
  int daysWritten = 0;            // new day files
  int daysExtended = 0;           // days that had entries
  int entries = 0;                // entries added
  int foodsAdded = 0;             // personal foods added
  int alreadyImported = 0;        // entries left out as imported before
  std::vector<RowFault> skipped;  // rows not imported, with their lines
  std::vector<std::string> skippedColumns;
  std::vector<ImportedDay> days;  // the days written, in date order
};

// Imports what `read` holds into the dated days of `folder`, its foods into
// `foods`. A file with faulty rows is refused with them, nothing written, unless
// `skipBad`, which imports the good rows and names the others.
DiaryImportResult importDiary(const std::string& folder, PersonalFoodStore& foods, const DiaryImportRead& read,
                              bool skipBad);

// What an import did, as lines for the user: the days, entries, foods, the
// rows skipped with their lines and why, the columns skipped.
std::string diaryImportSummary(const DiaryImportResult& result);

}  // namespace px
