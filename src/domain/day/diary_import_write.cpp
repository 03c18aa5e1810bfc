#include "domain/day/diary_import_write.h"

#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "domain/day/document_file.h"
#include "domain/files/atomic_file.h"
#include "domain/files/file_lock.h"
#include "domain/files/file_messages.h"
#include "domain/foods/personal_food_line.h"
#include "domain/foods/personal_food_nutrients.h"
#include "domain/foods/personal_food_sidecar.h"
#include "domain/nutrients/nutrient_catalog.h"

namespace px {

namespace {

std::string joinPath(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  return folder + (folder.back() == '/' ? "" : "/") + std::string(name);
}

// A fingerprint of an entry (FNV-1a, 64 bits) over everything the import keeps of it.
std::string fingerprintOf(const ImportedEntry& e, DiaryLayout layout, int occurrence) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](std::string_view s) {
    for (unsigned char c : s) {
      h ^= c;
      h *= 1099511628211ull;
    }
    h ^= 0xff;
    h *= 1099511628211ull;
  };
  mix(diaryLayoutName(layout));
  mix(e.date.isoText());
  mix(std::to_string(e.meal));
  mix(e.foodName);
  mix(std::to_string(e.weight.steps()));
  mix(std::to_string(e.grams));
  mix(e.food ? std::to_string(*e.food) : "-");
  for (int i = 1; i < kAllNutrientCount; ++i) mix(e.values[i] ? std::to_string(e.values[i]->steps()) : "-");
  mix(std::to_string(occurrence));
  constexpr std::string_view digits = "0123456789abcdef";
  std::string text(16, '0');
  for (int k = 15; k >= 0; --k, h >>= 4) text[static_cast<std::size_t>(k)] = digits[h & 15];
  return text;
}

std::set<std::string> recordedKeys(std::string_view text) {
  std::set<std::string> keys;
  std::size_t start = 0;
  bool first = true;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!first && !line.empty()) keys.emplace(line);
    first = false;
    start = end + 1;
  }
  return keys;
}

// The personal food of an entry and its nutrients: the stated weight, the values
// the file gives, no data for every other nutrient.
std::pair<PersonalFood, PersonalFoodNutrients> foodOf(const ImportedEntry& e) {
  PersonalFood food;
  food.numbers[0] = e.weight;
  PersonalFoodNutrients n;
  n.measured = MeasuredNutrients();
  n.measured.set(kWeight, true);
  for (int i = 1; i < kAllNutrientCount; ++i) {
    if (!e.values[i]) continue;
    n.measured.set(i, true);
    if (i < kNutrientCount)
      food.numbers[static_cast<std::size_t>(i)] = *e.values[i];
    else
      n.further[static_cast<std::size_t>(i - kNutrientCount)] = *e.values[i];
  }
  const std::string tail = e.foodName.substr(std::min(e.sourceName.size(), e.foodName.size()));
  food.name = nameFittingLine(e.sourceName, tail, food);
  if (food.name.empty()) food.name = e.foodName;
  return {food, n};
}

struct PendingDay {
  CalendarDate date;
  std::string path;
  std::unique_ptr<DayFileLock> lock;
  CDay day;
  FileStamp before;
  bool existed = false;
  bool hadEntries = false;
  std::vector<std::size_t> entries;  // indexes into the entries taken
  std::vector<std::string> keys;     // their keys in the record
};

// The personal foods there already, by their line and marks of no data as a new
// food's are keyed: a food that an import which stopped on the way added for a
// day it did not write is that same food when the import is run again, not a
// new one. The first food of a key counts.
std::unordered_map<std::string, FoodId> foodsOfLines(const PersonalFoodStore& foods) {
  std::unordered_map<std::string, FoodId> out;
  const std::string text = foods.snapshot();
  if (text.empty()) return out;
  const PersonalFoodSidecarFile marks(personalFoodSidecarPath(foods.path(), kNutrientsFileName),
                                      std::string(kNutrientsHeader));
  const std::shared_ptr<const PersonalFoodSidecar> sidecar = marks.current();
  if (sidecar->empty()) return out;
  std::size_t start = 0;
  for (int id = kBuiltInFoodCount; start < text.size() && id <= 0xFFFF; ++id) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    // A line without marks was not written by an import.
    const std::optional<std::vector<std::string>> fields = sidecar->fieldsFor(static_cast<FoodId>(id), line);
    if (!fields) continue;
    std::string key(line);
    for (const std::string& f : *fields) (key += '\t') += f;
    out.emplace(std::move(key), static_cast<FoodId>(id));
  }
  return out;
}

}  // namespace

DiaryImportResult importDiary(const std::string& folder, PersonalFoodStore& foods, const DiaryImportRead& read,
                              bool skipBad) {
  DiaryImportResult r;
  r.skippedColumns = read.skippedColumns;
  r.skipped = read.faults;
  if (!read.error.empty()) {
    r.error = read.error;
    return r;
  }
  if (!read.faults.empty() && !skipBad) {
    r.error = std::to_string(read.faults.size()) + (read.faults.size() == 1 ? " row" : " rows") +
              " cannot be read, so nothing was imported (--skip-bad imports the good rows).";
    return r;
  }

  // What was imported before, under the record's lock for the whole import.
  const std::string recordPath = joinPath(folder, kImportRecordFileName);
  FileLock recordLock(recordPath + ".lock");
  if (recordLock.acquire() != FileError::kNone) {
    r.error = "Another program is importing into " + recordPath + "; nothing was imported.";
    return r;
  }
  Bytes recordBytes;
  const FileStatus recordRead = readWholeFile(recordPath, recordBytes);
  // Only a missing record is no record: a folder or pipe in its place could not
  // take the record after the days were written.
  if (recordRead.error == FileError::kNotFound && fileStampOf(recordPath).exists) {
    r.error = recordPath + " is not a regular file; nothing was imported.";
    return r;
  }
  if (!recordRead.ok() && recordRead.error != FileError::kNotFound) {
    r.error = documentOpenErrorText(recordRead.error, recordPath) + " Nothing was imported.";
    return r;
  }
  std::string record(recordBytes.begin(), recordBytes.end());
  if (!record.empty() && !record.starts_with(kImportRecordHeader)) {
    r.error = recordPath + " is not a record of imported days; nothing was imported.";
    return r;
  }
  const std::set<std::string> before = recordedKeys(record);

  // The entries not imported before, by day.
  std::map<std::string, int> occurrences;
  std::vector<const ImportedEntry*> taken;
  std::map<CalendarDate, PendingDay> days;
  for (const ImportedEntry& e : read.entries) {
    const std::string base = fingerprintOf(e, read.layout, 0);
    const int n = occurrences[base]++;
    const std::string key = e.date.isoText() + "\t" + (n == 0 ? base : fingerprintOf(e, read.layout, n));
    if (before.count(key)) {
      ++r.alreadyImported;
      continue;
    }
    PendingDay& d = days[e.date];
    d.date = e.date;
    d.keys.push_back(key);
    d.entries.push_back(taken.size());
    taken.push_back(&e);
  }
  if (taken.empty()) {
    r.ok = true;
    return r;
  }

  // Every day, locked and read.
  for (auto& [date, d] : days) {
    d.path = joinPath(folder, date.isoText() + ".vx4");
    d.lock = std::make_unique<DayFileLock>(d.path);
    if (d.lock->acquire() != FileError::kNone) {
      r.error = "Another program is writing " + d.path + "; nothing was imported.";
      return r;
    }
    // Stamped before the read: a change while it reads counts as a change since.
    d.before = fileStampOf(d.path);
    d.existed = d.before.exists;
    if (d.existed) {
      const FileStatus st = loadDayFile(d.path, d.day);
      if (!st.ok()) {
        r.error = documentOpenErrorText(st.error, d.path) + " Nothing was imported.";
        return r;
      }
      d.hadEntries = d.day.entryCount() > 0;
    }
    if (d.day.entryCount() + static_cast<int>(d.entries.size()) > kMaxDayFileEntries) {
      r.error = documentSaveErrorText(FileError::kTooManyEntries, d.path) + " Nothing was imported.";
      return r;
    }
  }

  // The foods: one personal food for each different food of the entries.
  PersonalFoodFilesLock foodLock(foods.path());
  if (foods.hasFile() && foodLock.acquire() != FileError::kNone) {
    r.error = "Another program is writing " + foods.path() + "; nothing was imported.";
    return r;
  }
  const std::unordered_map<std::string, FoodId> existing = foodsOfLines(foods);
  std::vector<PersonalFood> newFoods;
  std::vector<PersonalFoodNutrients> newNutrients;
  std::unordered_map<std::string, std::size_t> foodOfLine;  // line and marks -> index in newFoods
  std::vector<std::ptrdiff_t> foodIndex(taken.size(), -1);  // -1: the entry names its own food
  std::vector<FoodId> ownFood(taken.size(), 0);
  for (std::size_t k = 0; k < taken.size(); ++k) {
    const ImportedEntry& e = *taken[k];
    if (e.food) {
      // An entry of this program's own export names its food: a built-in food, or
      // the personal food of that name where it still stands.
      if (isBuiltInFood(*e.food)) {
        ownFood[k] = *e.food;
        continue;
      }
      if (const PersonalFoodDatabase* db = foods.database()) {
        if (const std::optional<std::string> name = db->findName(*e.food); name && *name == e.sourceName) {
          ownFood[k] = *e.food;
          continue;
        }
      }
    }
    auto [food, nutrients] = foodOf(e);
    std::string key = personalFoodLineText(food);
    for (const std::string& f : nutrientFields(nutrients)) (key += '\t') += f;
    if (const auto there = existing.find(key); there != existing.end()) {
      ownFood[k] = there->second;
      continue;
    }
    const auto [it, added] = foodOfLine.emplace(std::move(key), newFoods.size());
    if (added) {
      newFoods.push_back(std::move(food));
      newNutrients.push_back(nutrients);
    }
    foodIndex[k] = static_cast<std::ptrdiff_t>(it->second);
  }
  FoodId firstFood = 0;
  if (!newFoods.empty()) {
    const PersonalFoodStore::Written w = foods.appendAll(foodLock, newFoods, newNutrients);
    if (!w.ok()) {
      r.error = w.message + " Nothing was imported.";
      return r;
    }
    firstFood = w->id;
    r.foodsAdded = static_cast<int>(newFoods.size());
    if (!w.message.empty()) {
      r.error = w.message + " The foods were added; no day was written.";
      return r;
    }
  }
  foodLock.release();

  // The record of what was imported: before, and the entries of each day written.
  if (record.empty()) record = std::string(kImportRecordHeader) + "\n";
  if (record.back() != '\n') record += '\n';

  // The days, each after its entries as they were.
  for (auto& [date, d] : days) {
    ImportedDay written{date, d.path, {}, {}, d.before, {}};
    for (std::size_t k : d.entries) {
      const ImportedEntry& e = *taken[k];
      const FoodId id = foodIndex[k] >= 0 ? static_cast<FoodId>(firstFood + foodIndex[k]) : ownFood[k];
      d.day.meal(e.meal).add(id, e.grams);
      written.added.byMeal[static_cast<std::size_t>(e.meal)].emplace_back(id, e.grams);
    }
    const FileStatus st = saveDayFile(d.path, d.day);
    if (!st.ok()) {
      r.error = documentSaveErrorText(st.error, d.path) + " The days before " + d.path +
                " were written; it and the days after it were not.";
      // The days written are recorded, so that importing the file again adds only
      // the entries of the others.
      if (r.entries > 0) {
        const FileStatus kept = writeFileAtomically(recordPath, record);
        r.error += kept.ok() ? " Importing the file again adds only the entries not written."
                             : " " + fileSaveErrorText(kept.error, recordPath) +
                                   " Importing the file again would add the days written again.";
      }
      return r;
    }
    for (const std::string& key : d.keys) record += key + "\n";
    // Stamped while the lock still keeps every other writer out.
    written.after = fileStampOf(d.path);
    written.day = d.day;
    d.lock->release();
    (d.hadEntries ? r.daysExtended : r.daysWritten) += 1;
    r.entries += static_cast<int>(d.entries.size());
    r.days.push_back(std::move(written));
  }

  const FileStatus st = writeFileAtomically(recordPath, record);
  if (!st.ok()) {
    r.error = fileSaveErrorText(st.error, recordPath) +
              " The days were written, but importing the file again would add its entries again.";
    return r;
  }
  r.ok = true;
  return r;
}

std::string diaryImportSummary(const DiaryImportResult& r) {
  std::string text;
  text +=
      "Days written: " + std::to_string(r.daysWritten) + ", days extended: " + std::to_string(r.daysExtended) + "\n";
  text += "Entries: " + std::to_string(r.entries) + ", foods added: " + std::to_string(r.foodsAdded) + "\n";
  if (r.alreadyImported > 0) text += "Imported before, left out: " + std::to_string(r.alreadyImported) + " entries\n";
  for (const RowFault& f : r.skipped) text += "Line " + std::to_string(f.line) + " skipped: " + f.why + "\n";
  for (const std::string& c : r.skippedColumns) text += "Column skipped: " + c + "\n";
  return text;
}

}  // namespace px
