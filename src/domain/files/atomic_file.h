#pragma once
// Whole-file reads and crash-safe whole-file writes of the user's files.
//
// Reading: only a regular file (or a link to one) is read. It is opened without
// blocking and its type checked on the open descriptor, so a FIFO, device or
// socket standing in a file's place is refused at once instead of hanging the
// program; such a name reads as kNotFound, like a folder. openRegularFile() is
// that rule, for every reader of the program's files.
//
// Writing: writeFileAtomically() writes the new content to a temporary file in
// the same folder, flushes it to disk and renames it over the old file. Whatever
// fails on the way (no folder, read-only file, full disk), the old file is left
// byte for byte as it was and the temporary file is removed. Only a regular file
// is ever replaced: a folder, device, FIFO or socket (or a link to one) is
// refused with kInvalidName and left alone. A file without any write permission
// counts as read-only for every user. A symbolic link stays a link: the file it
// points to is the one replaced, or created when the link dangles.
//
// A file the user may write in a folder they may not (so no temporary file can
// be made beside it, or it cannot be renamed over the old one) is not saved:
// kFolderNotWritable, the old file as it was. Rewriting it where it stands could
// leave it half written if the program died on the way.
//
// A successful save removes the temporary files earlier saves of the same file
// left behind when they never ended (older than ten minutes, the saver's own).
//
// fileStampOf() is the one rule for telling that a file changed on disk since it
// was read: documents and tracker files keep the stamp of what they read or wrote
// and compare it before they save.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "domain/files/file_status.h"

namespace px {

using Bytes = std::vector<std::uint8_t>;

// Most bytes readWholeFile() takes; a longer file is refused as unreadable.
inline constexpr std::size_t kMaxWholeFileBytes = 16u * 1024 * 1024;

// Opens the regular file at `path` for reading without blocking and fills `st`;
// -1 when it cannot be opened or is not a regular file, with the cause in `error`.
int openRegularFile(const std::string& path, struct stat& st, FileError* error = nullptr);

// Reads the whole file at `path` into `out`. A file longer than `maxBytes` is
// refused with kIoError and `out` left empty.
FileStatus readWholeFile(const std::string& path, Bytes& out, std::size_t maxBytes = kMaxWholeFileBytes);
// Reads at most the first `maxBytes` bytes of the file at `path` into `out`, for
// readers that never look further.
FileStatus readFileUpTo(const std::string& path, std::size_t maxBytes, Bytes& out);

FileStatus writeFileAtomically(const std::string& path, const Bytes& content);
FileStatus writeFileAtomically(const std::string& path, const std::string& content);

// What a file looked like on disk: which file it is (device and inode), its
// modification time and size; `exists` false when nothing readable stood there.
struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0, inode = 0;
  std::int64_t modifiedNs = 0, size = 0;
  bool operator==(const FileStamp&) const = default;
  bool sameFileAs(const FileStamp& other) const { return device == other.device && inode == other.inode; }
};

// The stamp of the file at `path` now (a link is followed).
FileStamp fileStampOf(const std::string& path);
// The stamp of a file from its stat(2).
FileStamp fileStampOf(const struct stat& st);
// True when a file stands at `path` now and it is not the one `read` describes:
// another program wrote or replaced it since. A file that has gone is no change
// (saving puts it back, and nothing of another program is lost).
bool changedOnDiskSince(const std::string& path, const FileStamp& read);

// A test program may define this function to stand in for a full disk or an I/O
// fault: it is called before each write(2) of new content with the number of bytes
// about to be written, and an errno value returned makes that write fail with it.
// The program defines none (the reference is then null); the seam is the linker's,
// so no part of the program holds a hook.
int palatixWriteFault(std::size_t bytes) __attribute__((weak));

}  // namespace px
