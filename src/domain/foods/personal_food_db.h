#pragma once
// PersonalFoodDatabase: the user's own foods, one per line of "userfood.txt".
//
// The line count is fixed when the database is opened and gives the identifiers
// 643 .. 643 + count - 1; it changes only when the program itself writes the
// file (recount(), after an append: lines are only ever added at the end, so
// every identifier keeps naming the same food). Every request sees the file as it is
// now: the foods are parsed in one sequential pass over the file and kept as an
// immutable list, which is read again whenever the file's size or modification
// time changes (or the name comes to stand for another file, as when an editor
// saves by renaming). A request therefore costs one stat while the file stays as
// it is, and one pass over the whole file after it changed. A line that is gone
// (the file got shorter) is a deleted food.
//
// Lines end at a line feed; a carriage return just before it belongs to the line
// break. A last line without a line break still counts. A line is read whole,
// however long (the program writes at most kPersonalFoodLineLimit characters;
// a longer line written by hand keeps all its numbers). Only the first kPersonalFoodMaxLines lines get an identifier
// (FoodId is 16 bits); lines after them are not counted.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/foods/food.h"
#include "domain/foods/personal_food_nutrients.h"
#include "domain/foods/personal_food_measures.h"

namespace px {

// Characters of a line the program writes at most: room for a long name with its
// portion and 28 numbers with their decimals.
inline constexpr std::size_t kPersonalFoodLineLimit = 512;
// Lines that fit the identifiers 643 .. 65535.
inline constexpr int kPersonalFoodMaxLines = 65536 - kBuiltInFoodCount;

// One parsed line: the name and the 28 numbers (weight first, 0 or missing read
// as 100; every number 0..32767, as written: "6.5" is six and a half, to the
// 1/100000 an amount holds), with the pyramid group 1..6 or 0 for none.
struct PersonalFood {
  std::string name;
  std::array<ExactAmount, 28> numbers{};
  int pyramidGroup = 0;
};

// Every food of the file as it read at one moment: element k is food 643 + k.
// Never longer than the count at opening; shorter when the file has lost lines.
using PersonalFoodList = std::vector<PersonalFood>;

// The name of one line (without its line break) of the personal food file, as
// parsePersonalFoodLine reads it.
std::string personalFoodLineName(std::string_view line);
// Parses one line (without its line break) of the personal food file. Any bytes
// are accepted.
PersonalFood parsePersonalFoodLine(std::string_view line);

class PersonalFoodDatabase {
 public:
  // Opens and counts the file; null when it cannot be opened or read, or is not
  // a regular file.
  static std::unique_ptr<PersonalFoodDatabase> open(const std::string& path);
  ~PersonalFoodDatabase();  // closes the file

  PersonalFoodDatabase(const PersonalFoodDatabase&) = delete;
  PersonalFoodDatabase& operator=(const PersonalFoodDatabase&) = delete;

  // Number of lines at opening (or at the last recount).
  std::uint16_t count() const;
  // Counts the lines of the file as it is now, after the program appended to it.
  void recount();
  // The food with identifier id (643 <= id < 643 + count), as its line reads now;
  // nothing when the id is outside the range or the line is gone.
  std::optional<PersonalFood> record(FoodId id) const;
  // All foods at once, for whoever looks at every food (the searches, the list of
  // personal foods, ranking foods): the file as it reads now, from the list kept
  // since its last change or from one fresh sequential pass. The list is shared
  // and never changes; a later change of the file gives a new list and leaves the
  // one a caller holds as it was. Never null.
  std::shared_ptr<const PersonalFoodList> allFoods() const;
  // All names at once, in the same order, for whoever looks at names only (the list
  // of personal foods, the searches): kept as allFoods() is, and read without the
  // numbers when no list of whole foods is at hand. Never null.
  std::shared_ptr<const std::vector<std::string>> allNames() const;
  // Just the name of that food; nothing when record() would give nothing.
  std::optional<std::string> findName(FoodId id) const;
  // The name, or empty when there is none.
  std::string name(FoodId id) const;
  // The text of that food's line as the file holds it now (without its line
  // break); nothing when record() would give nothing.
  std::optional<std::string> lineText(FoodId id) const;
  // The household measures of that food kept in "userfood.measures" beside the
  // file, while its line still reads as when they were written; none otherwise.
  std::vector<FoodMeasure> measures(FoodId id) const;
  // The measured marks and further nutrients of that food kept in
  // "userfood.nutrients", while its line still reads as when they were written;
  // none otherwise (the 27 of its line, no data for the further ones).
  std::optional<PersonalFoodNutrients> nutrients(FoodId id) const;
  const std::string& path() const;

 private:
  struct Impl;
  explicit PersonalFoodDatabase(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace px
