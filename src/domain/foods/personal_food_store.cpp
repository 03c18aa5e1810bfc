/*
 * Adds and replaces foods in the personal food file and keeps the measures and nutrient files
 * beside it in step. A change runs through the same stages: refuse what cannot be stored, read the
 * file afresh under the lock, edit the text in memory, and let write() save it, refresh the
 * database and tell the observers. Sidecar entries follow only after that succeeds, because they
 * are tied to the line as saved; if one fails, the food stays saved and the result carries a
 * warning. A food's identifier is its line's position after the built-in foods, so lines must
 * never be reordered or joined.
 */
#include "domain/foods/personal_food_store.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "domain/files/atomic_file.h"
#include "domain/files/file_messages.h"
#include "domain/foods/library_strings.h"
#include "domain/foods/personal_food_line.h"
#include "domain/foods/personal_food_sidecar.h"
#include "resources/string_table.h"

namespace px {

namespace {

// Where each line of `text` starts and how long it is without its line break,
// by the database's rule: a last line without a line feed counts, an end right
// after a line feed starts no line.
struct LineSpan {
  // Offsets instead of views, because replace() edits the text they refer to.
  std::size_t start;
  std::size_t length;
};

// The span at index k belongs to food kBuiltInFoodCount + k, so blank lines are counted too.
// "a<CR><LF>b" gives the spans {0, 1} and {3, 1}.
std::vector<LineSpan> lineSpans(const std::string& text) {
  std::vector<LineSpan> spans;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t feed = text.find('\n', start);
    if (feed == std::string::npos) {
      spans.push_back({start, text.size() - start});
      break;
    }
    std::size_t length = feed - start;
    // The carriage return is left out of the span, so replacing a line leaves its line break in
    // place.
    if (length > 0 && text[feed - 1] == '\r') --length;
    spans.push_back({start, length});
    start = feed + 1;
  }
  return spans;
}

// The line break the file uses: a carriage return and line feed when its first
// line ends so, otherwise a line feed.
std::string lineBreakOf(const std::string& text) {
  // A text without a line feed, such as an empty file, gets a plain one.
  const std::size_t feed = text.find('\n');
  return feed != std::string::npos && feed > 0 && text[feed - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

// Gives an empty text for a food whose line can be stored; callers take emptiness as consent.
std::string personalFoodLineFaultText(const PersonalFood& food) {
  switch (personalFoodLineFault(food)) {
    case PersonalFoodFault::kNone:
      return {};
    case PersonalFoodFault::kNameHasQuote:
      return std::string(str(library_sid::kNameHasQuote));
    case PersonalFoodFault::kNameHasLineBreak:
      return std::string(str(library_sid::kNameHasLineBreak));
    case PersonalFoodFault::kLineTooLong:
      return formatText(str(library_sid::kLineTooLong),
                        {std::to_string(personalFoodLineText(food).size()), std::to_string(kPersonalFoodLineLimit)});
  }
  return {};
}

// Without a file the database stays null, and reload() or write() opens it later.
PersonalFoodStore::PersonalFoodStore(std::string path) : path_(std::move(path)) {
  if (hasFile()) db_ = PersonalFoodDatabase::open(path_);
}

PersonalFoodStore::~PersonalFoodStore() = default;

// The address is kept without ownership, so an observer has to be removed before it is destroyed.
void PersonalFoodStore::addObserver(PersonalFoodObserver& observer) { observers_.push_back(&observer); }

void PersonalFoodStore::removeObserver(PersonalFoodObserver& observer) { std::erase(observers_, &observer); }

void PersonalFoodStore::tellObservers() {
  // An observer may remove itself (or another) while being told.
  const std::vector<PersonalFoodObserver*> told = observers_;
  for (PersonalFoodObserver* o : told) {
    // The pointer is looked up in the live list before it is used, so an observer removed during
    // the round is not called. One added during the round is first told of the next change.
    if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) o->personalFoodsChanged();
  }
}

void PersonalFoodStore::reload() {
  if (!hasFile()) return;
  if (db_) {
    db_->recount();
  } else {
    db_ = PersonalFoodDatabase::open(path_);
  }
  tellObservers();
}

// An empty text can mean no file, an empty file or a failed read. Given to replace() as
// `expected`, it has no lines, so the change is refused.
std::string PersonalFoodStore::snapshot() const {
  if (!hasFile()) return {};
  Bytes bytes;
  if (!readWholeFile(path_, bytes, kMaxPersonalFoodFileBytes).ok()) return {};
  return std::string(bytes.begin(), bytes.end());
}

// The lock belongs to the caller and stays held after the return, so that no other holder can
// change the file between this read and the caller's write.
bool PersonalFoodStore::lockAndRead(PersonalFoodFilesLock& lock, std::string& content, Written& w) const {
  if (lock.acquire() != FileError::kNone) {
    w.message = formatText(str(library_sid::kFileBusy), {path_});
    return false;
  }
  return readLocked(content, w);
}

bool PersonalFoodStore::readLocked(std::string& content, Written& w) const {
  Bytes bytes;
  const FileStatus read = readWholeFile(path_, bytes, kMaxPersonalFoodFileBytes);
  // A missing file counts as empty, so a first food can create it. Any other failure has to stop
  // here, or the write would replace foods that could not be read.
  if (!read.ok() && read.error != FileError::kNotFound) {
    w.message = formatText(str(library_sid::kCannotWrite), {path_, documentOpenErrorText(read.error, path_)});
    w.error = read.error;
    return false;
  }
  content.assign(bytes.begin(), bytes.end());
  return true;
}

std::string PersonalFoodStore::writeRefusal(const PersonalFood& food) const {
  std::string why = personalFoodLineFaultText(food);
  if (why.empty() && !hasFile()) why = str(library_sid::kNoPersonalFile);
  return why;
}

PersonalFoodStore::Written PersonalFoodStore::append(const PersonalFood& food, const std::vector<FoodMeasure>& measures,
                                                     const PersonalFoodNutrients* nutrients) {
  Written w;
  w.message = writeRefusal(food);
  if (!w.message.empty()) return w;
  PersonalFoodFilesLock lock(path_);
  std::string content;
  if (!lockAndRead(lock, content, w)) return w;
  // The count of lines before the change gives the new food its identifier: with 643 built-in
  // foods and 2 lines present, it becomes 645.
  const std::size_t lines = lineSpans(content).size();
  if (lines >= static_cast<std::size_t>(kPersonalFoodMaxLines)) {
    w.message = str(library_sid::kFileFull);
    return w;
  }
  // Without its marks of no data the food would read 0 for what it does not give.
  if (std::size_t bytes = 0; nutrients && !nutrientsFileTakes(w, bytes)) return w;
  const std::string lineBreak = lineBreakOf(content);
  // Without a line break at the end of the last line, the new food would be joined to it.
  if (!content.empty() && content.back() != '\n') content += lineBreak;
  std::string line = personalFoodLineText(food);
  content += line + lineBreak;
  // The food file is written first, since the sidecar entries need the identifier and line that
  // were saved. From here on a failure adds a warning and does not undo the food.
  Written written = write(content, static_cast<FoodId>(kBuiltInFoodCount + lines), std::move(line));
  if (written.ok() && !measures.empty()) {
    const FileStatus st = writePersonalFoodSidecarEntry(lock, measuresPath(), kMeasuresHeader, written->id,
                                                        written->line, measureFields(measures));
    if (!st.ok()) written.message = measuresWarning(st.error);
  }
  if (written.ok() && nutrients) {
    const FileStatus st = writePersonalFoodSidecarEntry(lock, nutrientsPath(), kNutrientsHeader, written->id,
                                                        written->line, nutrientFields(*nutrients));
    // A warning about the measures set just before is kept rather than overwritten.
    if (!st.ok() && written.message.empty()) written.message = sidecarWarning(nutrientsPath(), st.error);
  }
  return written;
}

// Checks, before any food is written, that the nutrients file can take entries. On success `bytes`
// is its present size; on failure `w` holds the message and `bytes` is left alone.
bool PersonalFoodStore::nutrientsFileTakes(Written& w, std::size_t& bytes) const {
  const std::string path = nutrientsPath();
  Bytes side;
  const FileStatus read = readWholeFile(path, side, kMaxPersonalFoodFileBytes);
  const std::string_view text(reinterpret_cast<const char*>(side.data()), side.size());
  // Stays empty when the file can be used. An I/O error on a file larger than the limit is
  // reported as a file that is too long, which tells the user more than the bare error.
  std::string why;
  // Only a missing file is none: a folder or pipe in its place takes no marks.
  if (read.error == FileError::kNotFound && fileStampOf(path).exists)
    why = fileSaveErrorText(FileError::kInvalidName, path);
  else if (!read.ok() && read.error != FileError::kNotFound)
    why = read.error == FileError::kIoError &&
                  fileStampOf(path).size > static_cast<std::int64_t>(kMaxPersonalFoodFileBytes)
              ? personalFoodFileTooLongText(path)
              : documentOpenErrorText(read.error, path);
  else if (!text.empty() && !text.starts_with(kNutrientsHeader))
    why = str(library_sid::kNutrientsFileForeign);
  if (why.empty()) {
    // A file that is absent or empty will start with the header and its line feed, so these are
    // counted already.
    bytes = text.empty() ? kNutrientsHeader.size() + 1 : text.size();
    return true;
  }
  w.message = formatText(str(library_sid::kCannotWrite), {path, why});
  return false;
}

// Takes the caller's lock rather than its own. The foods are added with one write of the food file
// and one of the nutrients file.
PersonalFoodStore::Written PersonalFoodStore::appendAll(const PersonalFoodFilesLock& held,
                                                        const std::vector<PersonalFood>& foods,
                                                        const std::vector<PersonalFoodNutrients>& nutrients) {
  Written w;
  // All foods are checked before anything is read or written, so one that cannot be stored leaves
  // none of them added.
  for (const PersonalFood& food : foods) {
    w.message = personalFoodLineFaultText(food);
    if (!w.message.empty()) return w;
  }
  if (!hasFile()) {
    w.message = str(library_sid::kNoPersonalFile);
    return w;
  }
  std::string content;
  if (!readLocked(content, w)) return w;
  // The foods' marks of no data go into "userfood.nutrients": a file there that
  // cannot take them would leave the foods reading 0 for what they do not give.
  std::size_t sidecarBytes = 0;
  if (!nutrients.empty() && !nutrientsFileTakes(w, sidecarBytes)) return w;
  const std::size_t lines = lineSpans(content).size();
  // The limit is tested for the whole batch, so the foods go in together or not at all.
  if (lines + foods.size() > static_cast<std::size_t>(kPersonalFoodMaxLines)) {
    w.message = str(library_sid::kFileFull);
    return w;
  }
  const std::string lineBreak = lineBreakOf(content);
  if (!content.empty() && content.back() != '\n') content += lineBreak;
  std::vector<PersonalFoodSidecarEntry> entries;
  for (std::size_t k = 0; k < foods.size(); ++k) {
    std::string line = personalFoodLineText(foods[k]);
    content += line + lineBreak;
    // Nutrients belong to foods by position, and foods past the end of a shorter list get no
    // entry. With 10 lines present, the third food (k = 2) becomes 643 + 10 + 2 = 655. The line is
    // moved away here, after `content` has taken its copy.
    if (k < nutrients.size())
      entries.push_back(
          {static_cast<FoodId>(kBuiltInFoodCount + lines + k), std::move(line), nutrientFields(nutrients[k])});
  }
  // Neither file may grow past what is read of it: the foods would read 0 for
  // what they do not give.
  for (const PersonalFoodSidecarEntry& e : entries)
    sidecarBytes += personalFoodSidecarLine(e.id, e.line, e.fields).size() + 1;
  // The sum is the file's present size plus each new entry and its line feed. It is tested before
  // the food file is written, because afterwards the foods could no longer be refused.
  if (sidecarBytes > kMaxPersonalFoodFileBytes) {
    w.error = FileError::kTooManyEntries;
    w.message = personalFoodFileTooLongText(nutrientsPath());
    return w;
  }
  // The result names the first food added and leaves the line empty, since there may be several;
  // the others follow with consecutive identifiers.
  Written written = write(content, static_cast<FoodId>(kBuiltInFoodCount + lines), {});
  if (written.ok() && !entries.empty()) {
    const FileStatus st = writePersonalFoodSidecarEntries(held, nutrientsPath(), kNutrientsHeader, entries);
    if (!st.ok()) written.message = sidecarWarning(nutrientsPath(), st.error);
  }
  return written;
}

std::string personalFoodFileTooLongText(const std::string& path) {
  return formatText(str(library_sid::kFileTooLong), {path, std::to_string(kMaxPersonalFoodFileBytes / (1024 * 1024))});
}

std::string PersonalFoodStore::nutrientsPath() const { return personalFoodSidecarPath(path_, kNutrientsFileName); }

std::string PersonalFoodStore::measuresPath() const { return personalFoodSidecarPath(path_, kMeasuresFileName); }

std::string PersonalFoodStore::measuresWarning(FileError error) const { return sidecarWarning(measuresPath(), error); }

std::string PersonalFoodStore::sidecarWarning(const std::string& path, FileError error) const {
  // The path decides the wording: any path but that of the nutrients file is described as the
  // measures file.
  const bool marks = path == nutrientsPath();
  const std::string why =
      error == FileError::kBadFormat
          ? std::string(str(marks ? library_sid::kNutrientsFileForeign : library_sid::kMeasuresFileForeign))
      : error == FileError::kTooManyEntries ? personalFoodFileTooLongText(path)
                                            : fileSaveErrorText(error, path);
  return formatText(str(marks ? library_sid::kNutrientsNotKept : library_sid::kMeasuresNotKept), {path, why});
}

// `expected` is the whole file text the caller worked from, not just the food's line. The change
// goes through only if this food's line still reads the same there and on disk.
PersonalFoodStore::Written PersonalFoodStore::replace(FoodId id, const PersonalFood& food, const std::string& expected,
                                                      const MeasuredNutrients* given) {
  Written w;
  w.message = writeRefusal(food);
  if (!w.message.empty()) return w;
  PersonalFoodFilesLock lock(path_);
  std::string content;
  if (!lockAndRead(lock, content, w)) return w;
  // An identifier of a built-in food becomes SIZE_MAX, which is past any line and is refused
  // below; 645 becomes index 2.
  const std::size_t k = id >= kBuiltInFoodCount ? static_cast<std::size_t>(id - kBuiltInFoodCount) : SIZE_MAX;
  const std::vector<LineSpan> spans = lineSpans(content), read = lineSpans(expected);
  if (k >= read.size()) {
    w.message = formatText(str(library_sid::kNoSuchLine), {std::to_string(id)});
    return w;
  }
  // Only this food's line matters: lines added or changed elsewhere stay as they are.
  if (k >= spans.size() || std::string_view(content).substr(spans[k].start, spans[k].length) !=
                               std::string_view(expected).substr(read[k].start, read[k].length)) {
    w.error = FileError::kChanged;
    w.message = str(library_sid::kFileChanged);
    return w;
  }
  // Copied before the edit, because the sidecar entries are still found by the old text.
  const std::string oldLine = content.substr(spans[k].start, spans[k].length);
  std::string line = personalFoodLineText(food);
  // The spans after this one are out of date once the new line has another length, so they must
  // not be used from here on.
  content.replace(spans[k].start, spans[k].length, line);
  Written written = write(content, id, std::move(line));
  if (written.ok()) {
    const FileStatus st =
        rekeyPersonalFoodSidecarEntries(lock, measuresPath(), kMeasuresHeader, id, oldLine, written->line);
    if (!st.ok()) written.message = measuresWarning(st.error);
    // Its further nutrients stay with it; the 27 of the line are now as the user
    // gave them: measured, but for those `given` leaves without data.
    const PersonalFoodSidecarFile kept(nutrientsPath(), std::string(kNutrientsHeader));
    std::optional<PersonalFoodNutrients> n;
    // The lookup uses the old line because the nutrients entry has not been written for the new
    // one yet. Marks that do not read leave `n` empty, as if there were no entry.
    if (const auto fields = kept.current()->fieldsFor(id, oldLine)) n = nutrientsOfFields(*fields);
    // Without `given`, the line counts as complete.
    const bool lineComplete = !given || [&] {
      for (int i = 0; i < kNutrientCount; ++i)
        if (!given->has(i)) return false;
      return true;
    }();
    // A food given in full with no entry before needs none: its line says it all.
    if (!n && !lineComplete) n = PersonalFoodNutrients{};
    if (n) {
      // The loop ends at kNutrientCount, so the marks of the further nutrients stay as they were.
      // The weight is marked as measured whatever `given` says.
      for (int i = 0; i < kNutrientCount; ++i) n->measured.set(i, i == kWeight || !given || given->has(i));
      const FileStatus sn =
          writePersonalFoodSidecarEntry(lock, nutrientsPath(), kNutrientsHeader, id, written->line, nutrientFields(*n));
      if (!sn.ok() && written.message.empty()) written.message = sidecarWarning(nutrientsPath(), sn.error);
    }
  }
  return written;
}

// The one place where the food file is saved. `w.value` is set only on success; the message stays
// empty then, which leaves it free for the callers' sidecar warnings.
PersonalFoodStore::Written PersonalFoodStore::write(const std::string& content, FoodId id, std::string line) {
  Written w;
  // A longer file could not be read back, as the reads here use the same limit.
  if (content.size() > kMaxPersonalFoodFileBytes) {
    w.error = FileError::kTooManyEntries;
    w.message = personalFoodFileTooLongText(path_);
    return w;
  }
  const FileStatus st = writeFileAtomically(path_, content);
  if (!st.ok()) {
    w.message = fileSaveErrorText(st.error, path_);
    w.error = st.error;
    return w;
  }
  // The database is brought up to date before the observers are told, so that they find the new
  // foods in it.
  if (db_) {
    db_->recount();
  } else {
    db_ = PersonalFoodDatabase::open(path_);
  }
  w.value = WrittenFood{id, std::move(line)};
  tellObservers();
  return w;
}

}  // namespace px
