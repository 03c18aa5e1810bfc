#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

std::string temporaryNameFor(const std::string& path) {
  static std::mt19937_64 gen{std::random_device{}()};
  std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%08llx.tmp", static_cast<unsigned long long>(gen() & 0xffffffffULL));
  return folderOf(path) + "/." + name + suffix;
}

FileStatus fail(int err, bool writing) { return FileStatus::failure(fileErrorFromErrno(err, writing)); }

}  // namespace

FileError fileErrorFromErrno(int err, bool writing) {
  switch (err) {
    case 0: return FileError::kNone;
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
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
    case ENAMETOOLONG:
    case EINVAL:
    case EISDIR:
      return writing ? FileError::kInvalidName : FileError::kIoError;
    default:
      return FileError::kIoError;
  }
}

FileStatus readWholeFile(const std::string& path, Bytes& out) {
  out.clear();
  if (path.empty()) return FileStatus::failure(FileError::kNotFound);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(errno, false);
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return FileStatus::failure(FileError::kNotFound);
  }
  std::uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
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

FileStatus writeFileAtomically(const std::string& path, const std::string& content) {
  return writeFileAtomically(path, Bytes(content.begin(), content.end()));
}

FileStatus writeFileAtomically(const std::string& path, const Bytes& content) {
  if (path.empty() || path.back() == '/') return FileStatus::failure(FileError::kInvalidName);

  // An existing file keeps its permissions; a read-only one is not replaced.
  mode_t mode = 0666;
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return FileStatus::failure(FileError::kInvalidName);
    if (::access(path.c_str(), W_OK) != 0) return fail(errno, true);
    mode = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return fail(errno, true);
  }

  const std::string tmp = temporaryNameFor(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return fail(errno, true);
  if (mode != 0666) ::fchmod(fd, mode);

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
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return abandon(errno);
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
  return FileStatus::success();
}

void setWriteFaultHookForTesting(std::function<int(std::size_t)> hook) { writeFaultHook() = std::move(hook); }

}  // namespace px
