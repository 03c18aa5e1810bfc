#pragma once
// What File > "Import Diary..." and File > "Export Diary..." do, without their
// windows: import a diary file into the working folder and tell what was read
// (the same text palatix-cli import prints), and write the export of a range to a
// file through the atomic write.

#include <string>

#include "domain/analysis/diary.h"
#include "domain/day/diary_import_write.h"
#include "domain/files/file_status.h"
#include "domain/foods/personal_food_store.h"

namespace px {

namespace diary_transfer {
inline constexpr int kImportDialog = 190;
inline constexpr int kExportDialog = 191;
inline constexpr int kImportCommand = 33141;
inline constexpr int kExportCommand = 33142;
}  // namespace diary_transfer

struct DiaryImportRun {
  bool ok = false;                // imported (possibly nothing new)
  bool written = false;           // some file was written, even where it failed on the way
  std::string text;               // the layout, the rows refused or skipped, what was written, or why not
  std::vector<ImportedDay> days;  // the day files written, in date order (also where it failed later)
};

// Imports the diary file at `file` into the dated days of `folder` and its foods
// into `foods`; a file with a faulty row is refused unless `skipBad`.
DiaryImportRun importDiaryFile(const std::string& file, const std::string& folder, PersonalFoodStore& foods,
                               bool skipBad);

// Writes the export of `range` of the days of `folder` to `file`, as CSV or JSON.
FileStatus exportDiaryFile(const std::string& file, const FoodSource& foods, const std::string& folder,
                           DiaryRange range, bool csv);

}  // namespace px
