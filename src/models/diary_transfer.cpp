/*
 * Runs a diary import or export between one file and the working folder. An import reads the whole
 * file, parses it, stores the days and foods, and gathers what happened into one text for the
 * user. An export builds its whole text first and then writes it atomically.
 */
#include "models/diary_transfer.h"

#include "domain/day/diary_import.h"
#include "domain/day/diary_import_write.h"
#include "domain/files/atomic_file.h"
#include "domain/files/file_messages.h"
#include "models/diary_export.h"

namespace px {

DiaryImportRun importDiaryFile(const std::string& file, const std::string& folder, PersonalFoodStore& foods,
                               bool skipBad) {
  DiaryImportRun run;
  Bytes bytes;
  if (const FileStatus st = readWholeFile(file, bytes); !st.ok()) {
    run.text = documentOpenErrorText(st.error, file) + "\n";
    return run;
  }
  const DiaryImportRead read =
      readDiaryImport(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (read.layout != DiaryLayout::kUnknown) run.text += "Layout: " + std::string(diaryLayoutName(read.layout)) + "\n";
  DiaryImportResult result = importDiary(folder, foods, read, skipBad);
  run.ok = result.ok;
  // Can be true although the import failed, when some entries or foods were stored before the
  // error; the summary is then shown together with the error.
  run.written = result.entries > 0 || result.foodsAdded > 0;
  if (result.ok || run.written) {
    run.text += diaryImportSummary(result);
  } else {
    for (const RowFault& f : result.skipped) run.text += "Line " + std::to_string(f.line) + ": " + f.why + "\n";
  }
  if (!result.ok) run.text += result.error + "\n";
  // Moved out last, because the summary above still reads the result.
  run.days = std::move(result.days);
  return run;
}

FileStatus exportDiaryFile(const std::string& file, const FoodSource& foods, const std::string& folder,
                           DiaryRange range, bool csv) {
  return writeFileAtomically(file, csv ? diaryExportCsv(foods, folder, range) : diaryExportJson(foods, folder, range));
}

}  // namespace px
