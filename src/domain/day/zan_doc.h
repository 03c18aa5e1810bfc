#pragma once
// CZanDoc: the diet document a window shows and edits: a day of six meals with
// its path, title, modified flag and the history of its edits.
//
// The document is modified while its history stands away from the clean mark
// (set at open and at every successful save), or after setModified(true) until
// the next save or setModified(false). Undoing back to the saved state makes the
// document unmodified again.

#include <memory>
#include <optional>
#include <string>

#include "domain/files/atomic_file.h"
#include "domain/base/calendar_date.h"
#include "domain/day/day.h"
#include "domain/day/day_history.h"
#include "domain/files/file_status.h"

namespace px {

// The numbers of a run's new documents: 1, 2, ... in turn.
class UntitledNumbers {
 public:
  int next() { return ++last_; }

 private:
  int last_ = 0;
};

class CZanDoc : public CDay {
 public:
  // A new document: six empty meals, not modified, titled "PX1", "PX2", ... in the
  // turn of `numbers`.
  explicit CZanDoc(UntitledNumbers& numbers);
  // A new document titled as the first of a run ("PX1").
  CZanDoc();
  // A document read from the file at `path`, titled after the file; it takes no
  // "PX<n>" number. Null on failure, with the cause in `status`.
  static std::unique_ptr<CZanDoc> openDocument(const std::string& path, FileStatus* status);
  // A new day meant for the file at `path` (a dated day not recorded yet): titled
  // after that file, without a path until it is first saved; it takes no "PX<n>"
  // number.
  static std::unique_ptr<CZanDoc> newDayFor(const std::string& path);

  const std::string& path() const { return path_; }
  // The file name of the path, or "PX<n>" for a document never saved.
  const std::string& title() const { return title_; }
  // The file a new day is meant for (newDayFor), empty for any other document
  // and once the document has a path.
  const std::string& intendedPath() const { return intendedPath_; }
  // The date the document's file name carries (its path, else its intended
  // path), or null.
  std::optional<CalendarDate> date() const;
  bool isModified() const { return modified_ || !history_.isClean(); }
  // True: modified until the next save, whatever the history says. False: the
  // day as it is now counts as saved (the clean mark moves here).
  void setModified(bool modified);

  // The undo and redo steps of the day.
  DayHistory& history() { return history_; }
  const DayHistory& history() const { return history_; }

  // Reads the file at `path` into the document; on failure nothing changes.
  FileStatus open(const std::string& path);
  // Writes the document to `path`; on success adopts the path and title and clears
  // the modified flag, and takes the stamp of the file it wrote, so that the file
  // counts as this document's own; on failure the document, path and flag stay as
  // they were. (The path is taken by value: it may be the document's own
  // intendedPath(), which the save clears.)
  FileStatus saveAs(std::string path);
  // Saves to the document's own path (the caller asks for one when it has none;
  // without a path this fails with kInvalidName).
  FileStatus save() { return saveAs(path_); }
  // True when the file at the document's path is no longer the one it read or last
  // saved there: another program wrote it meanwhile, and a save would replace that.
  bool fileChangedOnDisk() const { return !path_.empty() && changedOnDiskSince(path_, stamp_); }

  // Whether the document is the day of the file at `path`: its own file, or the
  // file a new dated day is meant for.
  bool isDayOf(const std::string& path) const;
  // Another writer of the day (an import) read the file at `path` as `read`, and
  // left it as `written`, holding `onDisk`. When the file it read is the one this
  // document read or last saved, or no file stood there, the file written becomes
  // the document's own: it takes the path (a new dated day) and the stamp, so the
  // next save asks nothing; the document is then unmodified exactly when it shows
  // `onDisk`, and otherwise no step of its history counts as saved. When the file
  // had changed on disk before that writer read it, nothing changes here and the
  // next save still asks. True when the file was taken.
  bool takeFileWrittenElsewhere(const std::string& path, const FileStamp& read, const FileStamp& written,
                                const CDay& onDisk);

 private:
  struct FromFileTag {};
  explicit CZanDoc(FromFileTag);
  void adoptPath(const std::string& path);

  std::string path_;
  std::string title_;
  std::string intendedPath_;
  bool modified_ = false;
  FileStamp stamp_;  // of the file at path_ as read or written last
  DayHistory history_;
};

}  // namespace px
