#include "domain/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>

namespace px {

namespace {

std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string temporaryNameFor(const std::string& path) {
  std::random_device random;
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%08llx.tmp", static_cast<unsigned long long>(random() & 0xffffffffULL));
  return folderOf(path) + "/." + fileNameOf(path) + suffix;
}

constexpr int kMaxLinkHops = 40;

// A temporary file of a save older than this was left by a save that never ended
// (the program was killed, the machine went down): no running save still uses it.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(10);

// True when `name` is one of the temporary files temporaryNameFor() makes for a
// file named `fileName`: "." fileName "." eight hex digits ".tmp".
bool isTemporaryNameOf(const std::string& name, const std::string& fileName) {
  const std::string lead = "." + fileName + ".";
  constexpr std::string_view kTail = ".tmp";
  constexpr std::size_t kDigits = 8;
  if (name.size() != lead.size() + kDigits + kTail.size()) return false;
  if (name.compare(0, lead.size(), lead) != 0 || name.compare(name.size() - kTail.size(), kTail.size(), kTail) != 0)
    return false;
  return std::all_of(name.begin() + static_cast<long>(lead.size()),
                     name.begin() + static_cast<long>(lead.size() + kDigits),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Removes what saves of `path` that never ended left behind: its own temporary
// files older than kStaleTemporaryAge. Only regular files of the saving user go.
void removeStaleTemporaries(const std::string& path) {
  const std::string folder = folderOf(path), name = fileNameOf(path);
  const auto now = std::chrono::system_clock::now();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (!isTemporaryNameOf(entry, name)) continue;
    const std::string full = folder + "/" + entry;
    struct stat st {};
    if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    const auto modified =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    if (now - modified >= kStaleTemporaryAge) ::unlink(full.c_str());
  }
}

FileStatus fail(int err, bool writing) { return FileStatus::failure(fileErrorFromErrno(err, writing)); }

void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileError fileErrorFromErrno(int err, bool writing) {
  switch (err) {
    case 0:
      return FileError::kNone;
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
      return FileError::kNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return FileError::kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return writing ? FileError::kDiskFull : FileError::kIoError;
    case EINVAL:
    case EISDIR:
      return writing ? FileError::kInvalidName : FileError::kIoError;
    default:
      return FileError::kIoError;
  }
}

namespace {

// Reads from the open file until its end, at most `limit` bytes.
int readAll(int fd, std::size_t limit, Bytes& out) {
  std::uint8_t buf[65536];
  while (out.size() < limit) {
    const std::size_t want = std::min(sizeof buf, limit - out.size());
    const ssize_t n = ::read(fd, buf, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  return 0;
}

FileStatus readRegularFile(const std::string& path, std::size_t maxBytes, bool refuseLonger, Bytes& out) {
  out.clear();
  struct stat st {};
  FileError error = FileError::kNone;
  const int fd = openRegularFile(path, st, &error);
  if (fd < 0) return FileStatus::failure(error);
  // One byte past the limit tells a file that is too long from one that just fits.
  const std::size_t limit = refuseLonger ? maxBytes + 1 : maxBytes;
  // Room for the whole file at once (and the byte that tells it grew), so that a
  // large file is not copied over and over while it is read.
  if (st.st_size > 0) out.reserve(std::min(limit, static_cast<std::size_t>(st.st_size) + 1));
  const int err = readAll(fd, limit, out);
  ::close(fd);
  if (err != 0) {
    out.clear();
    return fail(err, false);
  }
  if (refuseLonger && out.size() > maxBytes) {
    out.clear();
    out.shrink_to_fit();
    return FileStatus::failure(FileError::kIoError);
  }
  return FileStatus::success();
}

// Writes `content` at the start of the open file, through a test program's
// palatixWriteFault when it has one.
int writeAllAt(int fd, const Bytes& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const std::size_t chunk = std::min<std::size_t>(content.size() - done, 65536);
    if (palatixWriteFault) {
      if (int err = palatixWriteFault(chunk)) return err;
    }
    const ssize_t n = ::pwrite(fd, content.data() + done, chunk, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

bool permissionError(int err) { return err == EACCES || err == EPERM; }

// Where a save goes when nothing is at `path`: the missing end of a chain of
// symbolic links (so that a dangling link gets its target and stays a link), or
// `path` itself.
FileStatus missingTarget(const std::string& path, std::string& target) {
  std::string at = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0) {
      if (errno != ENOENT) return fail(errno, true);
      target = at;
      return FileStatus::success();
    }
    // Something appeared meanwhile: only a regular file may be replaced.
    if (!S_ISLNK(st.st_mode)) {
      if (!S_ISREG(st.st_mode)) return FileStatus::failure(FileError::kInvalidName);
      target = at;
      return FileStatus::success();
    }
    std::string dest(PATH_MAX, '\0');
    const ssize_t n = ::readlink(at.c_str(), dest.data(), dest.size());
    if (n < 0) return fail(errno, true);
    if (static_cast<std::size_t>(n) >= dest.size()) return fail(ENAMETOOLONG, true);
    dest.resize(static_cast<std::size_t>(n));
    at = !dest.empty() && dest.front() == '/' ? dest : folderOf(at) + "/" + dest;
  }
  return fail(ELOOP, true);
}

// The file a save of `requested` replaces or creates. Only a regular file is
// replaced; a link is followed so that it stays a link.
FileStatus saveTarget(const std::string& requested, std::string& target, bool& exists, struct stat& old) {
  exists = false;
  if (::stat(requested.c_str(), &old) != 0) {
    if (errno != ENOENT) return fail(errno, true);
    return missingTarget(requested, target);
  }
  if (!S_ISREG(old.st_mode)) return FileStatus::failure(FileError::kInvalidName);
  exists = true;
  target = requested;
  struct stat st {};
  if (::lstat(requested.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (!::realpath(requested.c_str(), resolved)) return fail(errno, true);
    target = resolved;
  }
  return FileStatus::success();
}

}  // namespace

int openRegularFile(const std::string& path, struct stat& st, FileError* error) {
  auto refuse = [error](FileError e) {
    if (error) *error = e;
    return -1;
  };
  if (path.empty()) return refuse(FileError::kNotFound);
  // Looked at before the open as well: a socket cannot be opened at all, and a
  // device is better not opened.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return refuse(FileError::kNotFound);
  // Non-blocking, so that a FIFO put in the file's place meanwhile cannot hang the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return refuse(fileErrorFromErrno(errno, false));
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse(FileError::kNotFound);
  }
  if (error) *error = FileError::kNone;
  return fd;
}

FileStatus readFileUpTo(const std::string& path, std::size_t maxBytes, Bytes& out) {
  return readRegularFile(path, maxBytes, /*refuseLonger=*/false, out);
}

FileStatus readWholeFile(const std::string& path, Bytes& out, std::size_t maxBytes) {
  return readRegularFile(path, maxBytes, /*refuseLonger=*/true, out);
}

FileStatus writeFileAtomically(const std::string& path, const std::string& content) {
  return writeFileAtomically(path, Bytes(content.begin(), content.end()));
}

FileStatus writeFileAtomically(const std::string& requestedPath, const Bytes& content) {
  if (requestedPath.empty() || requestedPath.back() == '/') return FileStatus::failure(FileError::kInvalidName);
  std::string path;
  bool exists = false;
  struct stat old {};
  if (FileStatus st = saveTarget(requestedPath, path, exists, old); !st.ok()) return st;

  // An existing file keeps its permissions and owner. A file without any write
  // permission is read-only and is not replaced, even for a user whom the system
  // would let write it.
  mode_t mode = 0666;
  if (exists) {
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return FileStatus::failure(FileError::kAccessDenied);
    if (::access(path.c_str(), W_OK) != 0) return fail(errno, true);
    mode = old.st_mode & 07777;
  }

  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    tmp = temporaryNameFor(path);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int err = errno;
    // The folder takes no new file, though the file itself may be writable: it is
    // not rewritten where it stands, since a crash then could leave it half written.
    if (permissionError(err)) return FileStatus::failure(FileError::kFolderNotWritable);
    return fail(err, true);
  }
  if (exists) {
    ::fchmod(fd, mode);
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Not permitted for an ordinary user saving someone else's file; the new
      // file is then the saver's, as a newly created one would be.
    }
  }

  auto abandon = [&](int err) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(err, true);
  };

  if (int err = writeAllAt(fd, content)) return abandon(err);
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return abandon(errno);
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return fail(err, true);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    // A folder that lets files in but not be replaced (sticky, the file another's).
    if (exists && permissionError(err)) return FileStatus::failure(FileError::kFolderNotWritable);
    return fail(err, true);
  }
  syncFolder(folderOf(path));
  removeStaleTemporaries(path);
  return FileStatus::success();
}

FileStamp fileStampOf(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileStamp{};
  return fileStampOf(st);
}

FileStamp fileStampOf(const struct stat& st) {
  FileStamp stamp;
  stamp.exists = true;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.size = static_cast<std::int64_t>(st.st_size);
  return stamp;
}

bool changedOnDiskSince(const std::string& path, const FileStamp& read) {
  const FileStamp now = fileStampOf(path);
  return now.exists && now != read;
}

}  // namespace px
