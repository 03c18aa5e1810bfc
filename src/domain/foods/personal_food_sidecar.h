#pragma once
// Files beside "userfood.txt" that hold what its lines cannot: the household
// measures of personal foods ("userfood.measures") and other extras of theirs. One
// layout serves them all, UTF-8 text:
//
//   # Palatix personal food measures 1            the file's own header line
//   643<TAB>"Carrots, raw [1 cup chopped]",128,...<TAB>128<TAB>1 cup chopped<TAB>...
//
// Each further line is one entry: the food's identifier (643 + its line), a tab,
// the exact text of that food's line in userfood.txt (without its line break), and
// the entry's fields, each after a tab. An entry applies only while that line of
// userfood.txt still reads exactly so: after a hand edit of the line, or when the
// line moved, its extras simply no longer apply, and nothing is misread. Neither
// the line nor a field holds a tab or a line break: the program writes no tab into
// userfood.txt, and a line with one (written by hand) gets no entry.
//
// Writing changes one entry and keeps every other line of the file byte for byte
// (an entry that no longer applies stays: it applies again when the line is put
// back). The writer holds the lock of the personal food files (PersonalFoodFilesLock)
// and reads the file afresh under it; the file is replaced by the atomic write,
// and a file whose first line is not the header is never overwritten.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "domain/files/atomic_file.h"
#include "domain/files/file_status.h"
#include "domain/foods/food.h"
#include "domain/foods/personal_food_store.h"

namespace px {

// The file `name` in the folder of the personal food file at `foodPath`.
std::string personalFoodSidecarPath(const std::string& foodPath, std::string_view name);

// The entries of one sidecar file's text.
class PersonalFoodSidecar {
 public:
  PersonalFoodSidecar() = default;
  // The entries of `text`; none when its first line is not `header`.
  static PersonalFoodSidecar parse(std::string_view text, std::string_view header);
  // The fields of the entry of food `id` made for the line `line`, the food's
  // line as userfood.txt holds it now; nothing when no entry applies. Of several
  // such entries the last counts.
  std::optional<std::vector<std::string>> fieldsFor(FoodId id, std::string_view line) const;
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    std::string line;
    std::vector<std::string> fields;
  };
  // Each food's entries, in file order.
  std::unordered_map<FoodId, std::vector<Entry>> entries_;
};

// A sidecar file as it reads now: read again whenever the file changed on disk.
class PersonalFoodSidecarFile {
 public:
  PersonalFoodSidecarFile(std::string path, std::string header);
  const std::string& path() const { return path_; }
  const std::string& header() const { return header_; }
  // The entries of the file now (none when it is absent, unreadable or foreign).
  std::shared_ptr<const PersonalFoodSidecar> current() const;

 private:
  std::string path_;
  std::string header_;
  mutable FileStamp stamp_;
  mutable std::shared_ptr<const PersonalFoodSidecar> read_;
};

// The text of one entry line, without its line break.
std::string personalFoodSidecarLine(FoodId id, std::string_view line, const std::vector<std::string>& fields);

// Sets the entry of food `id` for its line `line` to `fields` in the sidecar at
// `path` (made with `header` when there is none), while the caller holds the
// lock `held`: the entries of that food for that same line are replaced by the
// one new entry; no fields removes them. The file is read under the lock and
// written atomically; kBadFormat, with nothing written, when its first line is not
// `header`; kNotStorable when the line or a field holds a tab or a line break.
FileStatus writePersonalFoodSidecarEntry(const PersonalFoodFilesLock& held, const std::string& path,
                                         std::string_view header, FoodId id, std::string_view line,
                                         const std::vector<std::string>& fields);
// One entry to write: a food's identifier, its line and the entry's fields.
struct PersonalFoodSidecarEntry {
  FoodId id = 0;
  std::string line;
  std::vector<std::string> fields;
};
// writePersonalFoodSidecarEntry for each of `entries`, in one read and one write
// of the file (for many foods added at once, as an import adds them); nothing is
// written when any line or field holds a tab or a line break.
FileStatus writePersonalFoodSidecarEntries(const PersonalFoodFilesLock& held, const std::string& path,
                                           std::string_view header,
                                           const std::vector<PersonalFoodSidecarEntry>& entries);
// After the program rewrote the line of food `id` itself (from `oldLine` to
// `newLine`, holding `held`), its entries made for the old line are made for the
// new one, so that its extras stay with it. Nothing to do is success.
FileStatus rekeyPersonalFoodSidecarEntries(const PersonalFoodFilesLock& held, const std::string& path,
                                           std::string_view header, FoodId id, std::string_view oldLine,
                                           std::string_view newLine);

}  // namespace px
