#pragma once
// PersonalFoodDatabase: the user's own foods, one per line of "userfood.txt".
//
// The line count is fixed when the database is opened and gives the identifiers
// 643 .. 643 + count - 1 for the whole run. Every request sees the file as it is
// now: an index of line offsets is kept and rebuilt whenever the file's size or
// modification time changes, so a request costs one seek and one line read.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/food.h"

namespace px {

// One parsed line: the name and the 28 numbers (weight first, 0 or missing read
// as 100), with the pyramid group 1..6 or 0 for none.
struct PersonalFood {
  std::string name;
  std::array<std::int32_t, 28> numbers{};
  int pyramidGroup = 0;
};

// Parses one line (without its line break) of the personal food file.
PersonalFood parsePersonalFoodLine(std::string_view line);

class PersonalFoodDatabase {
 public:
  // Opens and counts the file; null when it cannot be opened.
  static std::unique_ptr<PersonalFoodDatabase> open(const std::string& path);
  ~PersonalFoodDatabase();

  PersonalFoodDatabase(const PersonalFoodDatabase&) = delete;
  PersonalFoodDatabase& operator=(const PersonalFoodDatabase&) = delete;

  // Number of lines at opening.
  std::uint16_t count() const;
  // The food with identifier id (643 <= id < 643 + count), as its line reads now;
  // nothing when the id is outside the range or the line is gone.
  std::optional<PersonalFood> record(FoodId id) const;
  // Just the name of that food (empty when there is none).
  std::string name(FoodId id) const;

 private:
  struct Impl;
  explicit PersonalFoodDatabase(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace px
