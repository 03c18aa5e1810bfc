#pragma once
// PersonalFoodStore: the program's one way of writing "userfood.txt", and the
// owner of the personal food database in use.
//
// Guarantees:
// - Every write holds the lock of the personal food files (PersonalFoodFilesLock)
//   from reading the file to replacing it, starts from the file's bytes as they
//   are on disk under that lock (never from an earlier picture of it) and goes
//   through the atomic write, so a failed write leaves the file as it was. Two
//   programs adding foods at the same time therefore keep each other's foods.
// - Appending adds one line at the end and keeps every earlier byte; a last line
//   without a line break gets one first. The new food's identifier is 643 plus its
//   line, counted under the lock, so it is the line the food has in the file, and
//   the identifiers saved days hold keep naming the same foods.
// - Replacing rewrites the bytes of that one line (its line break kept) and no
//   other, and only when that line still reads as it did when the caller read
//   the file: foods another program added or changed elsewhere meanwhile stay,
//   and so does the caller's edit.
// - After a write the database counts the new line at once (it is opened when
//   the write created the file), and every observer is told, so that each list
//   of personal foods shows the new food at once.
// - A store made without a path has no personal food file: it holds no foods
//   and refuses every write with one message that says so.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/files/file_lock.h"
#include "domain/files/file_status.h"
#include "domain/files/result.h"
#include "domain/foods/food.h"
#include "domain/foods/personal_food_db.h"

namespace px {

// The longest personal food file, or file kept beside it, that the program reads:
// room for a line of the longest the program writes for every identifier, and
// their extras. No write makes one longer (kTooManyEntries, nothing written), so
// that every file written is read again.
inline constexpr std::size_t kMaxPersonalFoodFileBytes = 64u * 1024 * 1024;

// The lock of the personal food files: "userfood.txt" (at `foodFilePath`) and the
// files kept beside it that belong to its foods. Every writer of any of them, in
// any program, holds it from reading what it changes to replacing it, and reads
// the files afresh once it holds it. The lock file is `foodFilePath` and ".lock".
class PersonalFoodFilesLock : public FileLock {
 public:
  explicit PersonalFoodFilesLock(const std::string& foodFilePath) : FileLock(foodFilePath + ".lock") {}
};

// Told after the personal foods changed: a food added or rewritten, or the file
// read again.
class PersonalFoodObserver {
 public:
  virtual void personalFoodsChanged() = 0;

 protected:
  ~PersonalFoodObserver() = default;
};

class PersonalFoodStore final : public FoodSource {
 public:
  // Opens the database of the file at `path` when there is one. An empty path: no
  // personal food file.
  explicit PersonalFoodStore(std::string path);
  ~PersonalFoodStore();
  PersonalFoodStore(const PersonalFoodStore&) = delete;
  PersonalFoodStore& operator=(const PersonalFoodStore&) = delete;

  const std::string& path() const { return path_; }
  bool hasFile() const { return !path_.empty(); }
  const PersonalFoodDatabase* database() const { return db_.get(); }
  const PersonalFoodDatabase* personalFoods() const override { return db_.get(); }

  // Observers are told of every change until they are removed; not owned.
  void addObserver(PersonalFoodObserver& observer);
  void removeObserver(PersonalFoodObserver& observer);
  // Counts the file's lines again (the file changed on disk) and tells the observers.
  void reload();

  struct WrittenFood {
    FoodId id = 0;
    std::string line;  // the line as written
  };
  // Not done: `error` is kChanged when the food's line changed since it was read.
  // Done: `message` says why its measures could not be kept, when they could not.
  using Written = Result<WrittenFood>;

  // Appends the line of `food`. Refuses (changing nothing) a food whose line
  // cannot be written (personalFoodLineFault), and a file that has no identifier
  // left.
  // The food's household measures, when it has any, go into "userfood.measures"
  // for the line written, under the same lock; its nutrients beyond the line, when
  // given, into "userfood.nutrients".
  [[nodiscard]] Written append(const PersonalFood& food, const std::vector<FoodMeasure>& measures = {},
                               const PersonalFoodNutrients* nutrients = nullptr);
  // Appends the lines of `foods` in one write of the file and their nutrients
  // (nutrients[k] for foods[k]) in one write of "userfood.nutrients", while the
  // caller holds `held` (the lock of this store's files, taken by the caller so
  // that it can write files of its own under it): the first food gets the `id`
  // returned, each next one the id after it. Refuses, writing nothing, a food whose
  // line cannot be written and more foods than the file has identifiers left.
  [[nodiscard]] Written appendAll(const PersonalFoodFilesLock& held, const std::vector<PersonalFood>& foods,
                                  const std::vector<PersonalFoodNutrients>& nutrients);
  // Rewrites the line of personal food `id` as the line of `food`, when that line
  // still reads as it does in `expected` (what snapshot() gave when the food was
  // read); refused as stale when it does not. The measures kept for the old line
  // stay with the food, and so do its further nutrients. `given`, when given, says
  // which of the line's 27 nutrients have data: the others are kept as no data in
  // "userfood.nutrients" (the line holds 0 for them); without it all 27 have data.
  [[nodiscard]] Written replace(FoodId id, const PersonalFood& food, const std::string& expected,
                                const MeasuredNutrients* given = nullptr);
  // The file's bytes now; empty when there is no file.
  std::string snapshot() const;

 private:
  // Takes the lock and reads the file under it into `content`; false, with the
  // reason in `w`, when either fails.
  bool lockAndRead(PersonalFoodFilesLock& lock, std::string& content, Written& w) const;
  // The same read, under a lock the caller holds already.
  bool readLocked(std::string& content, Written& w) const;
  // Why `food` cannot be written: a line the file cannot hold, or no file; empty
  // when it can.
  std::string writeRefusal(const PersonalFood& food) const;
  Written write(const std::string& content, FoodId id, std::string line);
  std::string measuresPath() const;
  std::string measuresWarning(FileError error) const;
  std::string nutrientsPath() const;
  // What the user is told when a file beside the personal food file could not be kept.
  std::string sidecarWarning(const std::string& path, FileError error) const;
  // Whether "userfood.nutrients" can take the marks of new foods: false, with the
  // reason in `w`, when something else stands there (a folder, a pipe, a file not
  // of this program, one that cannot be read); else its length now in `bytes`.
  bool nutrientsFileTakes(Written& w, std::size_t& bytes) const;
  void tellObservers();
  std::string path_;
  std::unique_ptr<PersonalFoodDatabase> db_;
  std::vector<PersonalFoodObserver*> observers_;
};

// The message for a write refused because the personal food file at `path`, or a
// file beside it, would grow past kMaxPersonalFoodFileBytes.
std::string personalFoodFileTooLongText(const std::string& path);

// The message for a food that cannot be written as a line; empty when it can.
std::string personalFoodLineFaultText(const PersonalFood& food);

}  // namespace px
