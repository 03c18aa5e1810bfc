#pragma once
// FileStatus: the outcome of reading or writing one of the program's files, with
// the cause of a failure, so that callers can name it in the user's words.

#include <string>

namespace px {

enum class FileError {
  kNone = 0,
  kBadFormat,          // the content does not follow the file's layout
  kNotFound,           // file or folder not found, bad path
  kAccessDenied,       // read-only, permission denied, opened by someone else
  kDiskFull,           // no space left on the device
  kIoError,            // too many open files, hard I/O error, other I/O errors
  kInvalidName,        // the file cannot be created for another reason, or the name stands
                       // for something that is not a regular file (folder, device, FIFO, socket)
  kFolderNotWritable,  // its folder takes no new file (no write permission there), or does
                       // not let the file be replaced (a shared folder, the file another's)
  kTooManyEntries,     // the content cannot be represented in the file's layout (too many
                       // entries or values, a count or text too long for its field)
  kNotStorable,        // a settings name or text the settings file cannot hold (a line break)
  kChanged,            // changed on disk since it was read: nothing written
  kOther,
};

struct [[nodiscard]] FileStatus {
  FileError error = FileError::kNone;
  bool ok() const { return error == FileError::kNone; }
  static FileStatus success() { return {}; }
  static FileStatus failure(FileError e) { return FileStatus{e}; }
};

// The FileError for an errno value of a failed open, read or write.
FileError fileErrorFromErrno(int err, bool writing);

}  // namespace px
