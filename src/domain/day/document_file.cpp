#include "domain/day/document_file.h"

#include <unordered_map>

#include "domain/files/object_archive.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr std::string_view kFoodClass = "CFood";

// The most bytes a day file can use: six counts, one class definition and
// 6 × 65,535 entries of tag, food and amount. Anything after is never read.
constexpr std::size_t kMaxDayFileBytes = 6 * 2 + (2 + 2 + kFoodClass.size()) + 6 * 65535 * 6;

// The text of a day file that holds more entries than the file format can.
constexpr int kTooManyEntriesToSave = 90018;
// The way out of a folder that takes no new file, for a document: it can be
// saved elsewhere ("Use File Save As ...").
constexpr int kUseSaveAs = 90017;

}  // namespace

FileStatus decodeDay(const Bytes& bytes, CDay& day) {
  ArchiveReader in(bytes.data(), bytes.size(), {kFoodClass});
  CDay read;
  std::unordered_map<std::uint32_t, CFood> byNumber;
  for (int m = 0; m < kMealCount; ++m) {
    std::uint16_t count = 0;
    if (!in.readU16(&count)) return FileStatus::failure(FileError::kBadFormat);
    CMeal& meal = read.meal(m);
    for (std::uint16_t k = 0; k < count; ++k) {
      ArchiveTag tag;
      if (!in.readObjectTag(&tag, /*allowRepeat=*/true)) return FileStatus::failure(FileError::kBadFormat);
      if (tag.kind == ArchiveTag::Kind::kRepeat) {
        // The number was checked to be an object read earlier, and every object
        // here is an entry.
        const CFood& earlier = byNumber.at(tag.number);
        meal.add(earlier.food(), earlier.amount());
        continue;
      }
      std::uint16_t food = 0, amount = 0;
      if (!in.readU16(&food) || !in.readU16(&amount)) return FileStatus::failure(FileError::kBadFormat);
      byNumber.emplace(tag.number, CFood(food, amount));
      meal.add(food, amount);
    }
  }
  day = std::move(read);
  return FileStatus::success();
}

FileStatus encodeDay(const CDay& day, Bytes& out) {
  if (day.entryCount() > kMaxDayFileEntries) return FileStatus::failure(FileError::kTooManyEntries);

  ArchiveWriter w;
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.meal(m);
    w.writeCount(static_cast<std::size_t>(meal.count()));
    for (int k = 0; k < meal.count(); ++k) {
      w.writeObjectTag(kFoodClass);
      w.writeU16(meal.entry(k).food());
      w.writeU16(meal.entry(k).amount());
    }
  }
  if (w.failed()) return FileStatus::failure(FileError::kTooManyEntries);
  out = w.takeBytes();
  return FileStatus::success();
}

FileStatus loadDayFile(const std::string& path, CDay& day) {
  Bytes bytes;
  FileStatus st = readFileUpTo(path, kMaxDayFileBytes, bytes);
  if (!st.ok()) return st;
  return decodeDay(bytes, day);
}

FileStatus saveDayFile(const std::string& path, const CDay& day) {
  Bytes bytes;
  FileStatus st = encodeDay(day, bytes);
  if (!st.ok()) return st;
  return writeFileAtomically(path, bytes);
}

ExactNutrients savedDayTotals(const FoodSource& foods, const std::string& path, FileStatus* status) {
  if (status) *status = FileStatus::success();
  CDay day;
  Bytes bytes;
  if (!readFileUpTo(path, kMaxDayFileBytes, bytes).ok()) return ExactNutrients{};
  FileStatus st = decodeDay(bytes, day);
  if (!st.ok()) {
    if (status) *status = st;
    return ExactNutrients{};
  }
  return dayTotals(foods, day);
}

std::string documentSaveErrorText(FileError error, const std::string& path) {
  if (error == FileError::kTooManyEntries)
    return formatText(str(kTooManyEntriesToSave), {path, std::to_string(kMaxDayFileEntries)});
  if (error == FileError::kFolderNotWritable)
    return fileSaveErrorText(error, path) + "\n" + std::string(str(kUseSaveAs));
  return fileSaveErrorText(error, path);
}

}  // namespace px
