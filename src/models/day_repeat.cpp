/*
 * Loads a saved day as a source of entries and turns a failure into a message to show. The lookup
 * by date builds the file's path and hands it to the reader by path, so both return either a day
 * or an error, beside the file's name.
 */
#include "models/day_repeat.h"

#include <filesystem>

#include "domain/day/document_file.h"
#include "domain/files/file_messages.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kNoSavedDay = 97702;      // "There is no saved day for %1 (%2)."
constexpr int kRepeatQuestion = 97704;  // "Repeat the whole of %1? ..."
constexpr int kNotADay = 97703;         // "%1 could not be read as a day: %2"

}  // namespace

SourceDay readDatedDay(const std::string& folder, CalendarDate date) {
  const std::string name = datedDayFileName(date);
  const std::string path = (std::filesystem::path(folder) / name).string();
  std::error_code ec;
  // Given an error code, exists returns false instead of throwing, so a folder that cannot be
  // queried also ends in the message for no saved day.
  if (!std::filesystem::exists(path, ec)) {
    SourceDay none;
    none.name = name;
    none.error = formatText(str(kNoSavedDay), {longDateText(date), name});
    return none;
  }
  SourceDay source = readSavedDay(path);
  source.name = name;
  return source;
}

SourceDay readSavedDay(const std::string& path) {
  SourceDay source;
  source.name = std::filesystem::path(path).filename().string();
  CDay day;
  const FileStatus read = loadDayFile(path, day);
  if (!read.ok()) {
    source.error = formatText(str(kNotADay), {source.name, documentOpenErrorText(read.error, path)});
    return source;
  }
  source.day = std::move(day);
  return source;
}

// A document dated 2026-05-02 gives 2026-05-01, whatever `today` is.
CalendarDate yesterdayOf(std::optional<CalendarDate> documentDate, CalendarDate today) {
  return (documentDate ? *documentDate : today).plusDays(-1);
}

std::string repeatQuestion(const SourceDay& source, int meal) {
  return formatText(str(kRepeatQuestion), {source.name, mealName(meal)});
}

}  // namespace px
