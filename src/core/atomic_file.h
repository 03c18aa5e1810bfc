#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// writeFileAtomically() writes the new content to a temporary file in the same
// folder, flushes it to disk and renames it over the old file. Whatever fails on
// the way (no folder, read-only file or folder, full disk), the old file is left
// byte for byte as it was and the temporary file is removed. A file without any
// write permission counts as read-only for every user. A symbolic link stays a
// link: the file it points to is the one replaced.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/file_status.h"

namespace px {

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file at `path` into `out`.
FileStatus readWholeFile(const std::string& path, Bytes& out);
// Reads at most the first `maxBytes` bytes of the file at `path` into `out`, for
// readers that never look further (and so never wait on an endless file).
FileStatus readFileUpTo(const std::string& path, std::size_t maxBytes, Bytes& out);

FileStatus writeFileAtomically(const std::string& path, const Bytes& content);
FileStatus writeFileAtomically(const std::string& path, const std::string& content);

// Test hook: when set, called before each write(2) of the temporary file with the
// number of bytes about to be written; returning an errno value makes that write
// fail with it. Lets tests stand in for a full disk or an I/O fault.
void setWriteFaultHookForTesting(std::function<int(std::size_t)> hook);

}  // namespace px
