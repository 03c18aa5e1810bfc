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
// be made beside it) is rewritten in place instead: its old bytes are read in
// full first and written back if any step of the save fails, so a failed save
// still leaves it as it was; only a crash in the middle of that rewrite could
// leave it damaged. A new file in such a folder gives kFolderNotWritable.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "domain/core/file_status.h"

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

// Test hook: when set, called before each write(2) of the new content with the
// number of bytes about to be written; returning an errno value makes that write
// fail with it. Lets tests stand in for a full disk or an I/O fault.
void setWriteFaultHookForTesting(std::function<int(std::size_t)> hook);

}  // namespace px
