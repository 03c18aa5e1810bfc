#pragma once
// PersonalFoodStore: the program's one way of writing "userfood.txt", and the
// owner of the personal food database in use.
//
// Guarantees:
// - Every write starts from the file's bytes as they are on disk at that moment
//   (never from an earlier picture of it) and goes through the atomic write, so
//   a failed write leaves the file as it was.
// - Appending adds one line at the end and keeps every earlier byte; a last line
//   without a line break gets one first. The new food's identifier is 643 plus its
//   line, so the identifiers saved days hold keep naming the same foods.
// - Replacing rewrites the bytes of that one line (its line break kept) and no
//   other, and only when the file still holds the bytes the caller read.
// - After a write the database in use counts the new line at once (it is opened
//   when the write created the file), so the new food is usable everywhere.

#include <memory>
#include <optional>
#include <string>

#include "domain/foods/food.h"
#include "domain/files/file_status.h"
#include "domain/foods/personal_food_db.h"

namespace px {

class PersonalFoodStore {
 public:
  // Opens the database of the file at `path` when there is one and makes it the
  // database in use (and this the store in use); both are cleared on destruction.
  explicit PersonalFoodStore(std::string path);
  ~PersonalFoodStore();
  PersonalFoodStore(const PersonalFoodStore&) = delete;
  PersonalFoodStore& operator=(const PersonalFoodStore&) = delete;

  // The store in use; null when none was made.
  static PersonalFoodStore* current();

  const std::string& path() const { return path_; }
  const PersonalFoodDatabase* database() const { return db_.get(); }

  struct Written {
    bool ok = false;
    FoodId id = 0;
    std::string line;   // the line as written
    std::string error;  // the message, when not ok
    std::string warning;  // written, but its measures could not be kept: why
    bool stale = false; // not written because the file changed since it was read
  };

  // Appends the line of `food`. Refuses (changing nothing) a food whose line
  // cannot be written (personalFoodLineFault), and a file that has no identifier
  // left.
  // The food's household measures, when it has any, go into "userfood.measures"
  // for the line written.
  Written append(const PersonalFood& food, const std::vector<FoodMeasure>& measures = {});
  // Rewrites the line of personal food `id` as the line of `food`, when the file
  // still reads `expected` (what snapshot() gave when the food was read).
  // The measures kept for the old line stay with the food.
  Written replace(FoodId id, const PersonalFood& food, const std::string& expected);
  // The file's bytes now; empty when there is no file.
  std::string snapshot() const;

 private:
  Written write(const std::string& content, FoodId id, std::string line);
  std::string measuresPath() const;
  std::string measuresWarning(FileError error) const;
  std::string path_;
  std::unique_ptr<PersonalFoodDatabase> db_;
};

// The message for a food that cannot be written as a line; empty when it can.
std::string personalFoodLineFaultText(const PersonalFood& food);

}  // namespace px
