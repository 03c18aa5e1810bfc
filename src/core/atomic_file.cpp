/*
 * Reads files into byte vectors and replaces files so that the path names either the old content
 * or the new. A save resolves a symbolic link, checks the existing file, fills a temporary
 * neighbour, syncs and closes it, and only then renames it over the target. System errors pass
 * through one errno mapping that also depends on whether the caller was writing. The fault hook
 * and the generator for temporary names are static state shared by all saves.
 */
#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace px {

namespace {

std::function<int(std::size_t)>& writeFaultHook() {
  static std::function<int(std::size_t)> hook;
  return hook;
}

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

// The temporary file sits in the target's folder because rename works only within one file system.
// For "/a/b.ini" the result looks like "/a/.b.ini.0012ab34.tmp".
std::string temporaryNameFor(const std::string& path) {
  static std::mt19937_64 gen{std::random_device{}()};
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%08llx.tmp", static_cast<unsigned long long>(gen() & 0xffffffffULL));
  return folderOf(path) + "/." + fileNameOf(path) + suffix;
}

// The file a save replaces: the target of a symbolic link, so that the link stays.
std::string replacedFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved)) return resolved;
  return path;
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
    case 0: return FileError::kNone;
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

FileStatus readFileUpTo(const std::string& path, std::size_t maxBytes, Bytes& out) {
  out.clear();
  if (path.empty()) return FileStatus::failure(FileError::kNotFound);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(errno, false);
  struct stat st {};
  // Opening a directory read-only succeeds, so it is caught here; otherwise the first read would
  // fail with EISDIR and be reported as an I/O error.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return FileStatus::failure(FileError::kNotFound);
  }
  std::uint8_t buf[65536];
  while (out.size() < maxBytes) {
    // With maxBytes 70000 and full reads, the requests are 65536 and then 4464 bytes, so out never
    // passes the limit.
    const std::size_t want = std::min(sizeof buf, maxBytes - out.size());
    ssize_t n = ::read(fd, buf, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      out.clear();
      return fail(err, false);
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return FileStatus::success();
}

FileStatus readWholeFile(const std::string& path, Bytes& out) { return readFileUpTo(path, SIZE_MAX, out); }

FileStatus writeFileAtomically(const std::string& path, const std::string& content) {
  return writeFileAtomically(path, Bytes(content.begin(), content.end()));
}

FileStatus writeFileAtomically(const std::string& requestedPath, const Bytes& content) {
  if (requestedPath.empty() || requestedPath.back() == '/') return FileStatus::failure(FileError::kInvalidName);
  const std::string path = replacedFile(requestedPath);

  // An existing file keeps its permissions and owner. A file without any write
  // permission is read-only and is not replaced, even for a user whom the system
  // would let write it.
  mode_t mode = 0666;
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists) {
    if (S_ISDIR(old.st_mode)) return FileStatus::failure(FileError::kInvalidName);
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return FileStatus::failure(FileError::kAccessDenied);
    // The rename needs write permission only on the folder, so without this check a file the user
    // may not write could still be replaced.
    if (::access(path.c_str(), W_OK) != 0) return fail(errno, true);
    mode = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return fail(errno, true);
  }

  std::string tmp;
  int fd = -1;
  // O_EXCL makes open fail with EEXIST when the name is taken; only that case is tried again, with
  // a new name, up to eight times in all.
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    tmp = temporaryNameFor(path);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return fail(errno, true);
  // The umask may have cleared bits of the mode passed to open, so the old mode is set again.
  if (exists) {
    ::fchmod(fd, mode);
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Not permitted for an ordinary user saving someone else's file; the new
      // file is then the saver's, as a newly created one would be.
    }
  }

  // The error code arrives by value, before close and unlink can overwrite errno.
  auto abandon = [&](int err) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(err, true);
  };

  std::size_t done = 0;
  while (done < content.size()) {
    std::size_t chunk = std::min<std::size_t>(content.size() - done, 65536);
    if (auto& hook = writeFaultHook()) {
      if (int err = hook(chunk)) return abandon(err);
    }
    ssize_t n = ::write(fd, content.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  // The content must reach the disk before the rename, or a crash could leave the path naming an
  // incomplete file. EINVAL and EROFS mean the descriptor cannot be synced, which does not stop
  // the save.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return abandon(errno);
  // close can report a delayed write error. The descriptor must not be closed twice, so abandon is
  // not used from here on.
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return fail(err, true);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return fail(err, true);
  }
  // Makes the rename itself durable; a failure here is not reported, since the new file is already
  // in place.
  syncFolder(folderOf(path));
  return FileStatus::success();
}

void setWriteFaultHookForTesting(std::function<int(std::size_t)> hook) { writeFaultHook() = std::move(hook); }

}  // namespace px
