/*
 * Runs the state behind a tracker dialog: the collection read from the tracker file, the selected
 * user and entry, the box texts, the enabled buttons and the chart. A derived constructor calls
 * open(), which loads the file and selects the first user. Selecting a user ends in the
 * afterSelection() hook, and adding, changing or deleting an entry ends in afterEntriesChanged(),
 * where a derived tracker refreshes its display. Typed text passes through readReading() or the
 * whole number helpers before insertEntry() stores it in time order. save() compares the file's
 * stamp, keeps damaged originals aside and then writes, while recordsImage() tells whether there
 * is anything unsaved.
 */
#include "models/trackers/tracker_model.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "domain/day/document_file.h"
#include "domain/files/file_messages.h"
#include "domain/base/messenger.h"
#include "domain/trackers/tracker_csv.h"
#include "domain/trackers/tracker_dates.h"
#include "domain/nutrients/nutrient_vector.h"
#include "resources/string_table.h"
#include "domain/trackers/tracker_strings.h"

namespace px {

namespace {

constexpr int kInternalErrorText = 96211;  // "Internal application error."
// Kept copies tried before giving up on finding a free name.
constexpr int kMaxKeptCopies = 1000;

// Used for messages, so that the user sees which folder is meant. The path is tidied as text
// ("a/./b" becomes "a/b"), and when the current folder cannot be determined the path is given back
// as it came.
std::string absolutePath(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  return ec ? path : p.lexically_normal().string();
}

}  // namespace

// Stops taking digits once the value reaches the ceiling, so the largest result stays below ten
// times the ceiling and cannot overflow 64 bits. The remaining digits are still stepped over.
std::int64_t leadingInteger(std::string_view text) {
  std::size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (i < text.size() && blank(text[i])) ++i;
  bool negative = false;
  // The sign is stepped over in the same expression that tests it, so a second sign ends the
  // number: "--5" reads as 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  constexpr std::int64_t kCeiling = 1'000'000'000'000LL;  // far beyond every range
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    if (value < kCeiling) value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

// Walks over blanks, sign and digits just as leadingInteger() does, so that i ends where that
// function stopped reading and the fraction can be looked for there.
TypedWhole typedWholeNumber(std::string_view text) {
  TypedWhole t;
  std::size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (i < text.size() && blank(text[i])) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  t.value = leadingInteger(text);
  // A point or comma counts as a decimal mark only with a digit right after it; "150." and "150, "
  // are plain 150.
  if (i + 1 < text.size() && (text[i] == '.' || text[i] == ',') && text[i + 1] >= '0' && text[i + 1] <= '9') {
    // The first decimal alone decides: "149.6" gives 150 and "149.49" gives 149. The other
    // decimals matter only for whether something was rounded away.
    const bool up = text[i + 1] >= '5';
    std::size_t end = i + 1;
    bool nonZero = false;
    for (; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end) nonZero = nonZero || text[end] != '0';
    // A fraction of zeros, as in "150.0", loses nothing, so roundedFrom stays empty and no
    // rounding is reported.
    if (nonZero) {
      // Rounding moves away from zero on the side of the sign. "-0.6" has the whole part 0, which
      // carries no sign, so the typed minus is looked at to give -1 rather than 1.
      if (up) t.value += t.value < 0 || (t.value == 0 && text[start] == '-') ? -1 : 1;
      t.roundedFrom = std::string(text.substr(start, end - start));
    }
  }
  return t;
}

std::string storedRoundedText(const TypedWhole& typed) {
  return formatText(str(tracker_sid::kStoredRounded),
                    {typed.roundedFrom, wholeNumberText(static_cast<std::int32_t>(typed.value))});
}

std::string entryCountText(int n) {
  return formatText(str(n == 1 ? tracker_sid::kOneEntry : tracker_sid::kEntries), {wholeNumberText(n)});
}

// Tries a hard link first, because it needs no second copy of the data, and falls back to copying.
// The new names are built from the path given, so for a link the kept file lies beside the link
// and not beside its target.
FileStatus keepDamagedOriginal(const std::string& path, std::string* keptPath) {
  namespace fs = std::filesystem;
  // Cleared first, so that a caller finds an empty name after a failure or when there was no file
  // to keep.
  keptPath->clear();
  std::error_code ec;
  // Looks at the link itself rather than its target, so a link whose target is gone still counts
  // as present and fails at canonical() instead of passing as a missing file.
  const fs::file_status st = fs::symlink_status(path, ec);
  if (!fs::exists(st)) return FileStatus::success();
  // A link is kept by the file it points to, which is the one a save replaces.
  fs::path source = path;
  if (fs::is_symlink(st)) {
    source = fs::canonical(path, ec);
    if (ec) return FileStatus::failure(FileError::kNotFound);
  }
  if (!fs::is_regular_file(source, ec)) return FileStatus::failure(FileError::kInvalidName);
  for (int k = 1; k <= kMaxKeptCopies; ++k) {
    // The first name has no number: k = 1 gives "wt.dat.damaged", k = 2 gives "wt.dat.damaged-2".
    const std::string name = path + ".damaged" + (k == 1 ? std::string() : "-" + std::to_string(k));
    // A second name for the same bytes; it fails rather than replace an earlier copy.
    fs::create_hard_link(source, name, ec);
    if (!ec) {
      *keptPath = name;
      return FileStatus::success();
    }
    if (ec == std::errc::file_exists) continue;
    // No hard links here: a copy, which also refuses an existing name.
    std::error_code copyError;
    // The link may have failed for another reason although the name is taken, so the name is
    // checked again before copying. A dangling link under that name counts as taken too.
    if (fs::exists(fs::symlink_status(name, copyError))) continue;
    if (fs::copy_file(source, name, fs::copy_options::none, copyError)) {
      *keptPath = name;
      return FileStatus::success();
    }
    // The name can appear between the check and the copy; then the next one is tried. Other copy
    // errors end the search, and their code is passed on as a write error.
    if (copyError == std::errc::file_exists) continue;
    return FileStatus::failure(fileErrorFromErrno(copyError.value(), /*writing=*/true));
  }
  return FileStatus::failure(FileError::kInvalidName);
}

// Does not call open(): that reaches afterSelection(), which is pure virtual here and has an
// override only once a derived constructor is running.
TrackerModel::TrackerModel(TrackerKind kind, Messenger& messenger)
    : kind_(kind),
      collection_(makeTrackerCollection(kind)),
      fileName_(trackerDescriptor(kind).file),
      messenger_(messenger) {}

EntryTime TrackerModel::now() { return palatixTestClock ? palatixTestClock() : localTimeNow(); }

// Takes the earliest and latest day over the entries instead of trusting their order. Both ends
// count: entries on 24 and 26 December give 3, and two on one day give 1. One undated entry makes
// the span unknown, hence 0.
int TrackerModel::datedSpanDays() const {
  const HistoryRecord* r = currentRecord();
  if (!r || entryCount() == 0) return 0;
  const int k = valuesPerEntry();
  std::int64_t first = 0, last = 0;
  for (int q = 0; q < entryCount(); ++q) {
    // The time of an entry is read from its first value, at index q * k.
    const std::optional<EntryTime> t = r->addedAt(q * k);
    if (!t) return 0;
    const std::int64_t day = dayNumber(*t);
    if (q == 0 || day < first) first = day;
    if (q == 0 || day > last) last = day;
  }
  return static_cast<int>(last - first + 1);
}

// Changes how readings are shown and leaves the stored numbers alone. With a user selected, the
// entries hook runs so that the graph can follow the new unit.
void TrackerModel::setUnits(UnitSystem units) {
  units_ = units;
  if (current_ >= 0) afterEntriesChanged();
}

// The shown unit is handed on as the fallback for a history without a unit, so the answer for such
// a history follows setUnits() until insertEntry() fixes its unit.
Unit TrackerModel::storedUnit() const {
  const HistoryRecord* r = currentRecord();
  if (!r || !descriptor().reading) return Unit::kNone;
  return readingUnit(kind_, *r, shownUnit(*descriptor().reading, units_));
}

std::string TrackerModel::valueUnit() const {
  if (!descriptor().reading) return {};
  return std::string(unitName(shownUnit(*descriptor().reading, units_)));
}

// A tracker with a typed reading shows it through shownMeasure(), from the reading as typed where
// there is one. Other trackers join the entry's values with slashes, so 120 and 80 read "120/80",
// followed by the unit if there is one.
std::string TrackerModel::readingText(int entry) const {
  const HistoryRecord* r = currentRecord();
  const int k = valuesPerEntry();
  if (!r || entry < 0 || entry * k >= r->count()) return {};
  const int i = entry * k;
  if (const std::optional<Quantity> q = descriptor().reading)
    return shownMeasure(*q, r->value(i), storedUnit(), units_, r->typedAt(i));
  std::string out;
  // The upper bound also guards a last entry that has fewer values than valuesPerEntry().
  for (int j = i; j < std::min(r->count(), i + k); ++j) out += (j > i ? "/" : "") + wholeNumberText(r->value(j));
  if (const std::string unit = valueUnit(); !unit.empty()) out += " " + unit;
  return out;
}

std::string TrackerModel::takenCaption() { return std::string(str(tracker_sid::kTakenColumn)); }
std::string TrackerModel::readingCaption() { return std::string(str(tracker_sid::kReadingColumn)); }

std::vector<TrackerModel::EntryRow> TrackerModel::entryRows() const {
  std::vector<EntryRow> out;
  const HistoryRecord* r = currentRecord();
  if (!r) return out;
  const int k = valuesPerEntry();
  for (int q = 0; q < entryCount(); ++q) {
    const std::optional<EntryTime> t = r->addedAt(q * k);
    // Sixteen characters of the ISO text reach to the minutes, and the separator at index 10
    // becomes a blank. An undated entry is named by its place, counted from 1.
    const std::string when = t ? isoText(*t).substr(0, 16).replace(10, 1, " ") : "#" + std::to_string(q + 1);
    out.push_back({when, readingText(q), entryNote(q)});
  }
  return out;
}

// Prefers the reading as typed to the rounded number in the file, so the graph keeps decimals the
// file cannot hold. If the conversion gives nothing, the stored number is plotted unchanged.
double TrackerModel::graphValue(const HistoryRecord& record, int i) const {
  const std::optional<Quantity> q = descriptor().reading;
  if (!q) return record.value(i);
  const Unit shown = shownUnit(*q, units_);
  const Measure m = record.typedAt(i).value_or(Measure{{record.value(i), 0}, readingUnit(kind_, record, shown)});
  return valueIn(m, shown, *q).value_or(record.value(i));
}

// Keeps three units apart: the one a bare number is taken in, the one the history stores, and the
// one typed. The result carries both the whole number for the file and the measure as typed.
std::optional<TrackerModel::Reading> TrackerModel::readReading(int box) {
  const std::string text = this->text(box);
  const std::optional<Quantity> q = descriptor().reading;
  const HistoryRecord* r = currentRecord();
  if (!q || !r) return std::nullopt;
  const Unit stored = storedUnit();
  // A number alone is in the history's unit for a weight, in the shown unit for
  // a reading the file keeps in a unit of its own.
  const Unit bare = descriptor().fileUnit == Unit::kNone ? stored : shownUnit(*q, units_);
  const std::string forms = acceptedForms(*q, units_);
  const MeasureRead read = readMeasure(text, *q, bare);
  if (!read.measure) {
    std::string_view shown = text;
    while (!shown.empty() && (shown.front() == ' ' || shown.front() == '\t')) shown.remove_prefix(1);
    while (!shown.empty() && (shown.back() == ' ' || shown.back() == '\t')) shown.remove_suffix(1);
    // For a wrong unit the message names the unit alone, so the leading number is cut off: "5.6
    // kg" is reported as "kg".
    if (read.error == MeasureRead::Error::kWrongUnit) {
      std::size_t start = 0;
      while (start < shown.size() && ((shown[start] >= '0' && shown[start] <= '9') || shown[start] == '.' ||
                                      shown[start] == ',' || shown[start] == ' '))
        ++start;
      shown = shown.substr(start);
    }
    messenger_.show(formatText(str(read.error == MeasureRead::Error::kWrongUnit ? tracker_sid::kReadingWrongUnit
                                                                                : tracker_sid::kReadingUnreadable),
                               {shown, forms, unitName(bare)}));
    askFocus(box, true);
    return std::nullopt;
  }
  // A measure that cannot be converted becomes -1, which lies below the tracker's smallest value,
  // so the range message covers it too.
  const std::int64_t whole = wholeIn(*read.measure, stored, *q).value_or(-1);
  const ValueRange range = descriptor().ranges[0];
  if (whole < range.min || whole > range.max) {
    const std::string u(unitName(stored));
    messenger_.show(formatText(str(tracker_sid::kReadingOutOfRange),
                               {measureText(*read.measure), wholeNumberText(range.min) + " " + u,
                                wholeNumberText(range.max) + " " + u, forms}));
    askFocus(box, true);
    return std::nullopt;
  }
  // The cast is within bounds because the range check above has already passed.
  return Reading{static_cast<std::uint16_t>(whole), *read.measure};
}

// Has to follow each change of selectedEntry_, since the two buttons act on that index.
void TrackerModel::updateEntryButtons() { setEnabled({kChangeEntryButton, kDeleteEntryButton}, selectedEntry_ >= 0); }

// An index outside the entries clears the choice and leaves the boxes and the chosen time as they
// were.
void TrackerModel::selectEntry(int entry) {
  const HistoryRecord* r = currentRecord();
  selectedEntry_ = r && entry >= 0 && entry < entryCount() ? entry : -1;
  if (selectedEntry_ >= 0) {
    chosenTime_ = r->addedAt(selectedEntry_ * valuesPerEntry());
    // The time now shown is the entry's own and not one the user picked, so changeEntry() will
    // keep it.
    timeChosen_ = false;
    showEntryInBoxes(selectedEntry_);
  }
  updateEntryButtons();
}

// Also notes that the user touched the time. An empty time with timeChosen_ set therefore means
// "now" to changeEntry(), not "leave it".
void TrackerModel::chooseTime(std::optional<EntryTime> time) {
  chosenTime_ = time;
  timeChosen_ = true;
}

// Walks back from the end past entries dated later than the new one. With entries at 08:00, 12:00
// and 20:00, a new one at 12:00 gets index 2, after its equal. Nothing is stored when no user is
// selected, the number of values is wrong or the record is full.
int TrackerModel::insertEntry(const Entry& entry, std::optional<EntryTime> time) {
  HistoryRecord* r = currentRecord();
  const int k = valuesPerEntry();
  if (!r || static_cast<int>(entry.values.size()) != k) return -1;
  if (r->count() + k > kMaxTrackerCount) {
    // A record holds at most 65535 values; say so rather than drop the entry quietly.
    messenger_.show(str(tracker_sid::kInvalidValue));
    return -1;
  }
  // A weight history without a unit of its own takes the one its first reading
  // was stored in.
  if (descriptor().reading && descriptor().fileUnit == Unit::kNone && r->unit() == Unit::kNone)
    r->setUnit(storedUnit());
  int q = r->count() / k;
  if (time)
    while (q > 0) {
      const std::optional<EntryTime> before = r->addedAt((q - 1) * k);
      // An undated entry has no place in time, so the walk stops there and the new entry goes
      // behind it.
      if (!before || *before <= *time) break;
      --q;
    }
  // The values go in one after another at neighbouring places with the same time. The typed
  // reading belongs to the entry as a whole and is attached to its first value.
  for (int j = 0; j < k; ++j)
    (void)r->insert(q * k + j, entry.values[static_cast<std::size_t>(j)], time, j == 0 ? entry.typed : std::nullopt);
  return q;
}

bool TrackerModel::addEntryFromBoxes() {
  if (!currentRecord()) return false;
  const std::optional<Entry> entry = readEntryBoxes();
  if (!entry) return false;
  if (insertEntry(*entry, chosenTime_ ? chosenTime_ : std::optional<EntryTime>(now())) < 0) return false;
  // The new entry may have landed before the chosen one and shifted it, so the old index could now
  // name another entry.
  selectedEntry_ = -1;
  updateEntryButtons();
  afterEntriesChanged();
  return true;
}

// A change is a removal followed by an insertion, because a new time can move the entry. The boxes
// are read first, so a refused reading leaves the old entry in place.
void TrackerModel::changeEntry() {
  HistoryRecord* r = currentRecord();
  if (!r || selectedEntry_ < 0 || selectedEntry_ >= entryCount()) return;
  const std::optional<Entry> entry = readEntryBoxes();
  if (!entry) return;
  const int k = valuesPerEntry();
  // The entry keeps its time unless the user chose another.
  const std::optional<EntryTime> time = timeChosen_ ? chosenTime_.value_or(now()) : r->addedAt(selectedEntry_ * k);
  // The old time must have been fetched before this, since it goes with the removed values.
  r->removeAt(selectedEntry_ * k, k);
  // The entry stays chosen under its new index.
  selectedEntry_ = insertEntry(*entry, time);
  updateEntryButtons();
  afterEntriesChanged();
}

void TrackerModel::deleteEntry() {
  HistoryRecord* r = currentRecord();
  if (!r || selectedEntry_ < 0 || selectedEntry_ >= entryCount()) return;
  r->removeAt(selectedEntry_ * valuesPerEntry(), valuesPerEntry());
  selectedEntry_ = -1;
  // The deleted entry's time must not be carried over to the next reading, which is dated now
  // unless the user picks a time.
  chosenTime_.reset();
  timeChosen_ = false;
  updateEntryButtons();
  afterEntriesChanged();
}

// Parses into a fresh collection and swaps it in at the end, so a read error, a faulty row or a
// refusal leaves the present records untouched. The stamp and the saved image are not renewed, so
// imported records that differ from the file count as unsaved.
bool TrackerModel::importCsv(const std::string& path) {
  // A CSV of the largest tracker file the program writes is well inside this.
  constexpr std::size_t kMaxCsvBytes = 512u * 1024 * 1024;
  Bytes bytes;
  const FileStatus st = readWholeFile(path, bytes, kMaxCsvBytes);
  if (!st.ok()) {
    messenger_.show(documentOpenErrorText(st.error, path), MessageIcon::kStop);
    return false;
  }
  std::unique_ptr<TrackerCollection> read = makeTrackerCollection(kind_);
  const CsvReadResult r =
      readTrackerCsv(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), kind_, *read);
  if (!r.ok) {
    messenger_.show(formatText(str(tracker_sid::kImportFault), {path, wholeNumberText(r.line), r.message}),
                    MessageIcon::kWarning);
    return false;
  }
  if (collection_->count() > 0 &&
      messenger_.show(formatText(str(tracker_sid::kImportReplaces), {wholeNumberText(collection_->count()),
                                                                     wholeNumberText(read->count()), path, fileName_}),
                      MessageIcon::kQuestion, AnswerSet::kYesNo) != Answer::kYes)
    return false;
  collection_ = std::move(read);
  ++namesRevision_;
  // The old index belongs to the replaced collection. The buttons are set before selectUser(), so
  // the tracker's afterSelection() can still adjust them.
  current_ = -1;
  if (collection_->count() > 0) {
    setEnabled(firstUserEnables(), true);
    selectUser(0);
  } else {
    setEnabled(lastUserDisables(), false);
    selectUser(-1);
  }
  return true;
}

// Loads, reports what was wrong and then selects. A damaged or unreadable file sets damaged_,
// which makes save() ask and keep the original before replacing it.
void TrackerModel::open() {
  stamp_ = fileStampOf(fileName_);  // before the read: a change while it reads counts
  const TrackerLoadResult result = collection_->load(fileName_);
  ++namesRevision_;
  if (result.dates == DatesState::kMismatched) {
    datesMismatched_ = true;
    // A damaged tracker file cannot match its dates; its own notice says enough.
    if (!result.damaged)
      messenger_.show(formatText(str(tracker_sid::kDatesMismatched), {trackerDatesFileName(fileName_), fileName_}),
                      MessageIcon::kWarning);
  }
  if (result.damaged) {
    damaged_ = true;
    messenger_.show(trackerDamagedText(fileName_, result.recordsKept), MessageIcon::kWarning);
  } else if (!result.loaded && !result.status.ok()) {
    // There, but not readable: an empty tracker, which a save must not silently
    // put in the file's place.
    damaged_ = true;
    messenger_.show(formatText(str(tracker_sid::kUnreadable), {fileName_}), MessageIcon::kWarning);
  }
  // Taken after the load, so that even a damaged file counts as unchanged until the user edits
  // something.
  savedImage_ = recordsImage();
  if (collection_->count() > 0) selectUser(0);
}

// Joins the encoded records and the encoded dates, so a change of dates alone is noticed as well.
std::string TrackerModel::recordsImage() const {
  Bytes bytes;
  // Records the layout cannot hold differ from any file.
  if (!collection_->encode(bytes).ok()) return "\n(not writable)";
  return std::string(bytes.begin(), bytes.end()) + encodeTrackerDates(*collection_);
}

// Compares contents instead of keeping a flag: edits that lead back to the same bytes count as no
// change.
bool TrackerModel::hasUnsavedChanges() const { return recordsImage() != savedImage_; }

bool TrackerModel::mayClose() {
  if (!hasUnsavedChanges()) return true;
  switch (messenger_.show(formatText(str(sid::kSaveChangesPrompt), {absolutePath(fileName_)}), MessageIcon::kQuestion,
                          AnswerSet::kYesNoCancel)) {
    case Answer::kYes:
      return save();
    case Answer::kNo:
      return true;
    // Cancel and whatever else is not Yes or No keep the dialog open, so unsaved records are not
    // lost by accident.
    default:
      return false;
  }
}

std::vector<std::string> TrackerModel::names() const {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(collection_->count()));
  for (int i = 0; i < collection_->count(); ++i) out.push_back(collection_->record(i).name());
  return out;
}

std::string TrackerModel::text(int control) const {
  auto it = texts_.find(control);
  return it == texts_.end() ? std::string() : it->second;
}

void TrackerModel::setText(int control, std::string text) { texts_[control] = std::move(text); }

// A control without an entry in the map counts as enabled; setEnabled() is what adds entries.
bool TrackerModel::enabled(int control) const {
  auto it = enabled_.find(control);
  return it == enabled_.end() || it->second;
}

void TrackerModel::setEnabled(const std::vector<int>& controls, bool on) {
  for (int c : controls) enabled_[c] = on;
}

// Hands out a focus request once, so that a later refresh of the window does not move the focus
// again.
int TrackerModel::takeFocus(bool* selectAll) {
  if (selectAll) *selectAll = focusSelectAll_;
  const int f = focus_;
  focus_ = 0;
  focusSelectAll_ = false;
  return f;
}

HistoryRecord* TrackerModel::currentRecord() {
  return current_ >= 0 && current_ < collection_->count() ? &collection_->record(current_) : nullptr;
}

const HistoryRecord* TrackerModel::currentRecord() const {
  return current_ >= 0 && current_ < collection_->count() ? &collection_->record(current_) : nullptr;
}

// Whole entries only: with two values per entry, five values count as 2.
int TrackerModel::entryCount() const {
  const HistoryRecord* r = currentRecord();
  return r ? r->count() / valuesPerEntry() : 0;
}

void TrackerModel::labelPoints() {
  ChartState& c = chart_;
  c.clearLabels();
  const HistoryRecord* r = currentRecord();
  const int n = entryCount();
  // A tracker that says more of each point than its date labels every point,
  // dated or not; the others label only dated histories.
  bool detailed = false;
  // One point with something to say is enough to have the whole graph labelled.
  for (int q = 0; q < n && !detailed; ++q) detailed = !pointDetail(q).empty();
  if (!r || (!r->anyDated() && !detailed)) return;
  const int k = valuesPerEntry();
  std::vector<std::optional<EntryTime>> times;
  int firstYear = 0, lastYear = 0;
  for (int q = 0; q < n; ++q) {
    times.push_back(r->addedAt(q * k));
    if (const auto& t = times.back()) {
      // Year 0 stands for "no dated entry yet"; undated entries do not influence whether the
      // labels need the year.
      firstYear = firstYear == 0 ? t->year : std::min(firstYear, t->year);
      lastYear = std::max(lastYear, t->year);
    }
  }
  // Labels name their points, so each is made unique: a second entry of one day
  // reads "12-25 (2)".
  std::map<std::string, int> seen;
  for (int q = 0; q < n; ++q) {
    const auto& t = times[static_cast<std::size_t>(q)];
    std::string label = !t ? std::to_string(q + 1) : firstYear == lastYear ? isoDate(*t).substr(5) : isoDate(*t);
    // Repeats are counted on the bare date or number, before the detail is appended, so two
    // entries of one day stay numbered even when their details differ.
    if (const int repeat = ++seen[label]; repeat > 1) label += " (" + std::to_string(repeat) + ")";
    if (std::string detail = pointDetail(q); !detail.empty()) label += " " + detail;
    c.setText(ChartText::kLabelText, label);
  }
}

void TrackerModel::fillChartData(int sets) {
  ChartState& c = chart_;
  const HistoryRecord* r = currentRecord();
  const int n = entryCount();
  const int k = valuesPerEntry();
  // Tells the window to refill its entry list; the revision moves here because the chart is
  // refilled when the entries change.
  ++entriesRevision_;
  c.set(ChartProperty::kDataReset, 1);
  c.set(ChartProperty::kNumPoints, n);
  if (sets > 1) c.set(ChartProperty::kNumSets, sets);
  labelPoints();
  c.setAxes({valueUnit(), std::string(str(r && r->anyDated() ? tracker_sid::kDateAxis : tracker_sid::kEntryAxis))});
  // Returning here also covers the case without a selected user, where r is null; the code below
  // may use r freely.
  if (n == 0) {
    for (int i = 1; i <= sets; ++i) {
      if (sets > 1) c.set(ChartProperty::kThisSet, i);
      c.set(ChartProperty::kGraphData, 0);
    }
    return;
  }
  if (sets == 1) {
    // One set: the points in order.
    for (int q = 0; q < n; ++q) c.set(ChartProperty::kGraphData, graphValue(*r, q * k));
    return;
  }
  for (int q = 1; q <= n; ++q) {
    for (int i = 1; i <= sets; ++i) {
      c.set(ChartProperty::kThisSet, i);
      c.set(ChartProperty::kThisPoint, q);
      // Entry q starts at k * (q - 1). With three values per entry, the second entry's first two
      // sets come from values 3 and 4. These are plotted as stored, without the conversion
      // graphValue() makes for a single set.
      c.set(ChartProperty::kGraphData, r->value(k * (q - 1) + (i - 1)));
    }
  }
}

// Clears the chosen entry before the hook runs, because its index meant an entry of the previous
// user.
void TrackerModel::selectUser(int index) {
  current_ = index >= 0 && index < collection_->count() ? index : -1;
  selectedEntry_ = -1;
  updateEntryButtons();
  afterSelection();
}

// On an empty name or a failure the box keeps its text and the selection stays, so the user can
// try again.
void TrackerModel::addUser() {
  std::string name = text(kNameEdit);
  if (name.empty()) {
    messenger_.show(str(tracker_sid::kEnterNameFirst));
    askFocus(kNameEdit);
    return;
  }
  const int index = collection_->addUser(std::move(name));
  if (index < 0) {
    messenger_.show(str(kInternalErrorText), MessageIcon::kStop);
    return;
  }
  ++namesRevision_;
  current_ = index;
  // A count of 1 after adding means the list was empty, so the buttons that need a user come on
  // now.
  if (collection_->count() == 1) setEnabled(firstUserEnables(), true);
  putText(kNameEdit, std::string());
  selectUser(index);
}

// The selection falls back to the first remaining user, whichever one was removed.
void TrackerModel::deleteUser() {
  if (current_ < 0) return;
  collection_->removeUser(current_);
  ++namesRevision_;
  if (collection_->count() > 0) {
    current_ = 0;
  } else {
    current_ = -1;
    setEnabled(lastUserDisables(), false);
  }
  selectUser(current_);
}

// Asks first and writes last. A refusal returns before the collection is written, and the stamp
// and saved image stay as they were, so the same question comes again at the next save.
bool TrackerModel::save() {
  // The look at the file on disk and the write are one step under the file's
  // lock, so that another program's save cannot come between them; the lock is
  // not kept while the user is asked.
  TrackerFileLock lock(fileName_);
  if (const FileError e = lock.acquire(); e != FileError::kNone) {
    messenger_.show(fileSaveErrorText(e, absolutePath(fileName_)), MessageIcon::kStop);
    return false;
  }
  if (changedOnDiskSince(fileName_, stamp_)) {
    lock.release();
    if (messenger_.show(replaceChangedFileQuestion(absolutePath(fileName_)), MessageIcon::kQuestion,
                        AnswerSet::kYesNo) != Answer::kYes)
      return false;
    // The lock was given up for the question and has to be held again, since collection_->save()
    // takes it as its proof of access.
    if (const FileError e = lock.acquire(); e != FileError::kNone) {
      messenger_.show(fileSaveErrorText(e, absolutePath(fileName_)), MessageIcon::kStop);
      return false;
    }
  }
  if (damaged_) {
    const Answer a = messenger_.show(trackerReplaceDamagedText(fileName_), MessageIcon::kQuestion, AnswerSet::kYesNo);
    if (a != Answer::kYes) return false;
    std::string kept;
    // The original must have its second name before the write below replaces it; if that fails,
    // the save is given up with damaged_ still set.
    if (!keepDamagedOriginal(fileName_, &kept).ok()) {
      messenger_.show(str(kInternalErrorText), MessageIcon::kStop);
      return false;
    }
    damaged_ = false;
    keptAs_ = kept;
    if (!kept.empty()) messenger_.show(formatText(str(tracker_sid::kDamagedKeptAs), {absolutePath(kept)}));
  }
  if (datesMismatched_) {
    // The user was told on opening; the dates file is kept as a damaged file is.
    std::string kept;
    if (!keepDamagedOriginal(trackerDatesFileName(fileName_), &kept).ok()) {
      messenger_.show(str(kInternalErrorText), MessageIcon::kStop);
      return false;
    }
    datesMismatched_ = false;
  }
  bool written = false;
  if (!collection_->save(lock, fileName_, &written).ok()) {
    // With the measurements written and only their dates lost, the file on disk is
    // this window's own: the next save must not take it for another program's.
    if (written) stamp_ = fileStampOf(fileName_);
    messenger_.show(str(kInternalErrorText), MessageIcon::kStop);
    return false;
  }
  // Renewed together after a full success: the stamp lets the next save recognise this file as its
  // own, and the image makes hasUnsavedChanges() false again.
  stamp_ = fileStampOf(fileName_);
  savedImage_ = recordsImage();
  return true;
}

}  // namespace px
