/*
 * Keeps single meals as day files in one folder under the working folder. On saving, a name passes
 * templateNameRefusal, templatePath turns it into a file path, and saveTemplate writes a day there
 * that is empty but for that meal. Reading takes the same path back and yields a whole day.
 * Nothing is held between calls: templateNames rebuilds the list from the folder each time.
 */
#include "models/meal_templates.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "domain/base/ascii_text.h"
#include "domain/day/document_file.h"
#include "domain/files/file_messages.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kNameEmpty = 97760;     // "Give the template a name."
constexpr int kNameNotAName = 97761;  // "%1 cannot name a template: ..."
constexpr int kMealIsEmpty = 20058;   // "Meal is empty!"
// Counted in bytes and without the extension, so a name with multi-byte characters reaches it
// sooner.
constexpr std::size_t kLongestName = 120;
constexpr std::string_view kExtension = ".vx4";

namespace fs = std::filesystem;

}  // namespace

std::string templatesFolder(const std::string& workingFolder) {
  return (fs::path(workingFolder) / kTemplatesFolderName).string();
}

std::vector<std::string> templateNames(const std::string& workingFolder) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be opened, such as one not made yet, sets ec and gives an empty list
  // instead of an exception.
  for (fs::directory_iterator it(templatesFolder(workingFolder), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    const std::string file = it->path().filename().string();
    // The length test must come first: it keeps size() - 4 from wrapping and drops a file called
    // just ".vx4", which would give an empty name.
    if (file.size() <= kExtension.size() || !equalsNoCase(std::string_view(file).substr(file.size() - 4), kExtension))
      continue;
    names.push_back(file.substr(0, file.size() - kExtension.size()));
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return asciiLowerCase(a) < asciiLowerCase(b); });
  return names;
}

std::string templateNameRefusal(std::string_view name) {
  // Catches the empty name too, so front() and back() below have a character to read.
  if (name.find_first_not_of(" \t") == std::string_view::npos) return std::string(str(kNameEmpty));
  const bool bad = name.size() > kLongestName || name == "." || name == ".." || name.front() == '.' ||
                   name.front() == ' ' || name.back() == ' ' || name.back() == '.' ||
                   std::any_of(name.begin(), name.end(), [](char c) {
                     // Without the cast, bytes from 0x80 on could count as negative where char is
                     // signed, and accented names would be refused.
                     return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
                   });
  return bad ? formatText(str(kNameNotAName), {std::string(name)}) : std::string();
}

std::string templatePath(const std::string& workingFolder, std::string_view name) {
  // The extension is appended, not replaced, so "Lunch 1.5" becomes "Lunch 1.5.vx4" and keeps its
  // ".5".
  return (fs::path(templatesFolder(workingFolder)) / (std::string(name) + std::string(kExtension))).string();
}

bool templateExists(const std::string& workingFolder, std::string_view name) {
  std::error_code ec;
  return fs::exists(templatePath(workingFolder, name), ec);
}

std::string saveTemplate(const std::string& workingFolder, std::string_view name, const CDay& day, int meal) {
  if (const std::string refusal = templateNameRefusal(name); !refusal.empty()) return refusal;
  // The range test guards the day.meal(meal) call after it.
  if (meal < 0 || meal >= kMealCount || day.meal(meal).count() == 0) return std::string(str(kMealIsEmpty));
  const std::string folder = templatesFolder(workingFolder);
  std::error_code ec;
  // The result is ignored because it is also false when the folder already exists; only ec tells
  // of a failure.
  fs::create_directories(folder, ec);
  const std::string path = templatePath(workingFolder, name);
  if (ec) return fileSaveErrorText(FileError::kFolderNotWritable, path);
  CDay saved;
  saved.meal(meal) = day.meal(meal);
  // Held until the function returns, so it covers the whole write.
  DayFileLock lock(path);
  if (lock.acquire() != FileError::kNone) return fileSaveErrorText(FileError::kAccessDenied, path);
  const FileStatus status = saveDayFile(path, saved);
  return status.ok() ? std::string() : documentSaveErrorText(status.error, path);
}

SourceDay readTemplate(const std::string& workingFolder, std::string_view name) {
  SourceDay source = readSavedDay(templatePath(workingFolder, name));
  source.name = std::string(name);
  return source;
}

}  // namespace px
