#pragma once
// TrackerModel: what the four tracker dialogs share, without any window.
//
// A tracker dialog shows one tracker file of the working folder: a list of users
// (or times of day), the values of the selected one as a graph, and buttons that
// add and remove users and entries. The model holds the collection read from the
// file, the selected user, the texts of the edit boxes and value texts, which
// buttons are enabled, and the chart the dialog draws; each event changes these and
// the window then shows them again. Messages go through the Messenger; a message
// that asks the user to correct a box also names the box that gets the focus.
//
// The file is read when the model is made and written only by save() and
// confirm(). Nothing is lost on the way:
// - a damaged file shows the records read in full, and the user is told so;
// - before a save replaces a damaged (or unreadable) file the user is asked, and
//   the old file is first kept beside it under a new name ("wt.dat.damaged",
//   "wt.dat.damaged-2", ...), which the user is told;
// - a failed save shows "Internal application error.", keeps the dialog open and
//   leaves the old file as it was;
// - before a save replaces a file another program wrote since it was read here,
//   the user is asked; No keeps the file and the dialog's records;
// - every entry added is dated (tracker_dates.h); a dates file that does not match
//   its tracker file shows the entries undated, the user is told, and the next
//   save keeps it beside under a new name ("wt.dates.damaged") before writing
//   the dates anew.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/base/measure_units.h"
#include "domain/files/atomic_file.h"
#include "domain/files/file_status.h"
#include "models/chart_state.h"
#include "models/popup_menu.h"
#include "domain/trackers/entry_time.h"
#include "domain/trackers/tracker_history.h"
#include "domain/trackers/tracker_kind.h"

namespace px {

// A test program may define this clock to date new entries; the program defines
// none and dates them with the system's local time (a seam of the linker's, so no
// part of the program holds a clock of its own).
EntryTime palatixTestClock() __attribute__((weak));

class Messenger;

// The whole number at the start of `text` as the trackers read a typed value:
// leading blanks, then at most one sign, then digits up to the first other
// character; 0 when there are no digits. Far too large numbers read as a number
// beyond every tracker's range, never wrapped.
std::int64_t leadingInteger(std::string_view text);

// A number typed into a tracker's box, where the file holds whole numbers: the
// whole number leadingInteger() reads, with a fraction after its digits ("149.6",
// "5,8") rounded half up instead of cut off.
struct TypedWhole {
  std::int64_t value = 0;
  // The number as typed when a fraction was rounded away; empty otherwise.
  std::string roundedFrom;
};
TypedWhole typedWholeNumber(std::string_view text);
// What the window says after storing a rounded number: "The tracker keeps whole
// numbers: 149.6 was stored as 150."
std::string storedRoundedText(const TypedWhole& typed);

// "n entry" / "n entries".
std::string entryCountText(int n);

class TrackerModel {
 public:
  // Control numbers the four dialogs share.
  static constexpr int kChart = 1000;
  static constexpr int kUserList = 1001;
  static constexpr int kDeleteUserButton = 1007;
  static constexpr int kAddUserButton = 1008;
  static constexpr int kNameEdit = 1010;
  static constexpr int kCountText = 1011;
  static constexpr int kSaveButton = 1012;
  static constexpr int kOkButton = 1;
  // The entries of the selected user, the time a reading is taken at, and the
  // buttons that change or delete the entry chosen in the list (the trackers of
  // measurements: weight, blood pressure, blood sugar).
  static constexpr int kEntryList = 1020;
  static constexpr int kTakenAtEdit = 1021;
  static constexpr int kChangeEntryButton = 1022;
  static constexpr int kDeleteEntryButton = 1023;
  static constexpr int kNowButton = 1024;
  // The command of the first QuickAdd menu item; item k has kQuickAddCommand + k.
  static constexpr int kQuickAddCommand = 3000;

  virtual ~TrackerModel() = default;
  TrackerModel(const TrackerModel&) = delete;
  TrackerModel& operator=(const TrackerModel&) = delete;

  virtual int dialogId() const = 0;
  TrackerKind kind() const { return kind_; }
  const TrackerDescriptor& descriptor() const { return trackerDescriptor(kind_); }
  const std::string& fileName() const { return fileName_; }
  const TrackerCollection& collection() const { return *collection_; }
  // Values that make one entry of this tracker.
  int valuesPerEntry() const { return descriptor().valuesPerEntry; }

  // The selected user's index, or -1.
  int current() const { return current_; }
  // The names for list 1001, in collection order.
  std::vector<std::string> names() const;
  // Grows whenever users are added or removed, so a window knows to refill its list.
  int namesRevision() const { return namesRevision_; }

  // The text of an edit box or value text; empty for other numbers.
  std::string text(int control) const;
  // The user typed into edit box `control`.
  void setText(int control, std::string text);
  // Whether button `control` is enabled (every button starts enabled).
  bool enabled(int control) const;
  // The box an event asked to put the focus in (0 for none), and whether its text
  // is to be selected; reading it clears it.
  int takeFocus(bool* selectAll = nullptr);

  // Chart 1000 as the dialog has set it so far.
  const ChartState& chart() const { return chart_; }

  // The units the window shows readings in (the "Units" option); US until set.
  UnitSystem units() const { return units_; }
  void setUnits(UnitSystem units);
  // The unit the selected user's readings are kept in (the file's, or the
  // history's own, or for a history that has none yet the shown unit); kNone for
  // trackers without typed readings or with no user selected.
  Unit storedUnit() const;
  // The entries of the selected user as the window lists them, oldest first: the
  // date and time it was taken ("2026-12-25 09:20", or its number "#3" where that
  // is not known) and the reading, as typed where it was typed in the shown unit.
  struct EntryRow {
    std::string taken;
    std::string reading;
    std::string note;  // what the tracker says of the reading (a pressure's class); may be empty
  };
  std::vector<EntryRow> entryRows() const;
  // The captions of the list's two columns.
  static std::string takenCaption();
  static std::string readingCaption();
  // The caption of a third column for the entries' notes; empty where the tracker
  // has none.
  virtual std::string noteCaption() const { return {}; }
  // The reading of entry `entry` (0-based) of the selected user as shown.
  std::string readingText(int entry) const;
  // Grows whenever the entries listed may have changed.
  int entriesRevision() const { return entriesRevision_; }

  // The entry chosen in list 1020, or -1. Choosing one shows its reading in the
  // boxes and its time as the time taken; choosing a user chooses none.
  int selectedEntry() const { return selectedEntry_; }
  void selectEntry(int entry);
  // The time the next reading is taken at (box 1021): the one the user chose, or
  // none for now. Button 1024 gives now back.
  const std::optional<EntryTime>& chosenTime() const { return chosenTime_; }
  void chooseTime(std::optional<EntryTime> time);
  // What box 1021 shows: the time chosen, or now.
  EntryTime shownTime() const { return chosenTime_.value_or(now()); }
  // Button 1022: the chosen entry takes the reading in the boxes (read as Add
  // reads them) and, when the user chose one, the time in box 1021; it moves to
  // its place by time.
  void changeEntry();
  // Button 1023: removes the chosen entry.
  void deleteEntry();
  // The import button: the records of the tracker CSV at `path` (as its export
  // writes it) take the place of those shown, after the user agreed when there
  // are any; a faulty row is told with its line and changes nothing. The file is
  // written on Save, as any change. False when nothing was imported.
  bool importCsv(const std::string& path);

  // Events shared by the four dialogs.
  void selectUser(int index);  // list 1001; -1 for none
  void addUser();              // button 1008, the name typed in 1010
  void deleteUser();           // button 1007
  // Button 1012: writes the file; false when nothing was written.
  [[nodiscard]] bool save();
  // The default button: saves and tells whether the dialog may close.
  virtual bool confirm() { return save(); }
  // Whether the records or their dates differ from the file as read or last saved here.
  bool hasUnsavedChanges() const;
  // Closing by the Escape key or the close box: with changes not saved, asks "Save
  // Changes to ...?" as a document window does. Yes saves (a failed save keeps the
  // dialog open), No discards the changes, Cancel keeps the dialog open. True when
  // the dialog may close. (Its Cancel button discards without asking.)
  bool mayClose();

  // Whether the dates file beside the tracker file did not match it when read (its
  // entries are then undated); the next save keeps it aside before replacing it.
  bool datesMismatched() const { return datesMismatched_; }

  // Whether the file was found damaged (or unreadable) and not yet replaced.
  bool damaged() const { return damaged_; }
  // Where the damaged original was kept by the last save; empty when none was.
  const std::string& keptDamagedAs() const { return keptAs_; }

 protected:
  // A tracker of `kind`: its collection, file and entries as its descriptor says.
  TrackerModel(TrackerKind kind, Messenger& messenger);

  // Reads the file, tells the user when it is damaged, and selects the first user.
  // Called by each tracker's constructor once its chart is set up.
  void open();

  TrackerCollection& records() { return *collection_; }
  HistoryRecord* currentRecord();
  const HistoryRecord* currentRecord() const;
  // Entries of the selected user (0 when none is selected).
  int entryCount() const;
  Messenger& messenger() const { return messenger_; }
  ChartState& chartState() { return chart_; }
  // The time a new entry is dated with: the system's local time, or a test
  // program's palatixTestClock when it defines one.
  static EntryTime now();
  // Days from the first to the last entry of the selected user, both counted, when
  // every one of its entries is dated; 0 when any is not (or there is none).
  int datedSpanDays() const;
  // The chart's data from the selected user's whole entries: "DataReset",
  // "NumPoints" (the entries) and, for more than one set, "NumSets"; then the first
  // `sets` values of each entry, one set per value (one 0 per set when there is
  // no whole entry, which the chart shows as no points). When the user has dated
  // entries, each point is labelled with its entry's date ("12-25", or
  // "2025-12-25" when the entries span more than one year), an undated one with
  // its number.
  // It also titles the chart's axes: the points as dates or entries, the values
  // with valueUnit().
  void fillChartData(int sets);
  void labelPoints();
  // A tracker that says more of a point than when it was taken (a pressure's
  // values and class) gives it here, line by line ('\n' between the lines); each
  // of its points is then labelled with its date (or number), a blank and these
  // lines, the first on the date's line.
  virtual std::string pointDetail(int entry) const { return {}; }
  // The unit of the graphed values, where the tracker knows it: the shown unit
  // of a typed reading; none by default.
  virtual std::string valueUnit() const;
  // A reading typed for the selected user, as the file keeps it and as typed.
  struct Reading {
    std::uint16_t stored = 0;
    Measure typed;
  };
  // Reads the text of edit box `box` as a reading of this tracker
  // (descriptor().reading) for the selected user; none, after telling the user
  // why and which forms are taken and putting the focus in the box, when it
  // cannot be read, has a unit of another quantity or lies beyond the range.
  std::optional<Reading> readReading(int box);
  // The value of `record` at `i` as graphed: in the shown unit for a typed reading.
  double graphValue(const HistoryRecord& record, int i) const;

  // One entry as the boxes give it.
  struct Entry {
    std::vector<std::uint16_t> values;  // valuesPerEntry() of them
    std::optional<Measure> typed;       // the reading as typed, where the tracker keeps it
  };
  // Reads the boxes as an entry; none (after telling the user why) when they do
  // not hold one. The trackers whose entries are typed override it.
  virtual std::optional<Entry> readEntryBoxes() { return std::nullopt; }
  // The note of entry `entry` (0-based) of the selected user in the list.
  virtual std::string entryNote(int entry) const { return {}; }
  // Shows entry `entry` of the selected user in the boxes.
  virtual void showEntryInBoxes(int entry) {}
  // After entries were added, changed or removed: the buttons and the graph.
  virtual void afterEntriesChanged() {}
  // Adds `entry` to the selected user at `time` (none: the end, undated): after
  // every entry dated no later, so that the entries stay in the order of their
  // times. Gives the entry's index, or -1 when the record is full (and tells so).
  int insertEntry(const Entry& entry, std::optional<EntryTime> time);
  // Adds the reading in the boxes at the chosen time (or now) as Add does.
  // False when nothing was added.
  bool addEntryFromBoxes();
  // Whether the time box was changed since an entry was chosen.
  bool timeChosen() const { return timeChosen_; }
  void updateEntryButtons();

  void setEnabled(const std::vector<int>& controls, bool on);
  void putText(int control, std::string text) { texts_[control] = std::move(text); }
  void askFocus(int control, bool selectAll = false) {
    focus_ = control;
    focusSelectAll_ = selectAll;
  }

  // What a selection change does beyond setting current().
  virtual void afterSelection() = 0;
  // The buttons a first user enables, and those the removal of the last user disables.
  virtual std::vector<int> firstUserEnables() const = 0;
  virtual std::vector<int> lastUserDisables() const = 0;

 private:
  TrackerKind kind_;
  std::unique_ptr<TrackerCollection> collection_;
  std::string fileName_;
  Messenger& messenger_;
  int current_ = -1;
  int namesRevision_ = 0;
  std::map<int, std::string> texts_;
  std::map<int, bool> enabled_;
  int focus_ = 0;
  bool focusSelectAll_ = false;
  ChartState chart_;
  bool damaged_ = false;
  std::string keptAs_;
  FileStamp stamp_;         // of the file as read or last saved
  std::string savedImage_;  // recordsImage() as read or last saved
  // The records and their dates as the file and its dates file would hold them.
  std::string recordsImage() const;
  bool datesMismatched_ = false;
  UnitSystem units_ = UnitSystem::kUs;
  int entriesRevision_ = 0;
  int selectedEntry_ = -1;
  std::optional<EntryTime> chosenTime_;
  bool timeChosen_ = false;
};

// Keeps the file at `path` under the first free name `path`.damaged,
// `path`.damaged-2, ... in the same folder, without touching the file itself and
// without replacing any earlier kept copy. Sets `keptPath` to the name used. A
// missing file needs no keeping: success with an empty `keptPath`. A file that is
// not a regular file is never copied (kInvalidName).
FileStatus keepDamagedOriginal(const std::string& path, std::string* keptPath);

}  // namespace px
