/*
 * Holds an exclusive flock(2) on a file known by its path. acquire() opens or creates the file,
 * polls for the lock and then checks that the path still leads to the inode it locked; fd_ is -1
 * while nothing is held.
 */
#include "domain/files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace px {

FileLock::FileLock(std::string lockPath) : path_(std::move(lockPath)) {}

FileLock::~FileLock() { release(); }

FileError FileLock::acquire(std::chrono::milliseconds patience) {
  if (fd_ >= 0) return FileError::kNone;
  // Set once, so starting over with a new lock file does not extend the wait.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (true) {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd_ < 0) return FileError::kNone;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        close();
        return FileError::kNone;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        close();
        return FileError::kAccessDenied;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (stillNamed()) return FileError::kNone;
    close();  // taken over a lock file its holder had removed: try the new one
  }
}

// The name is removed before the descriptor is closed, because after closing, the unlink could
// take away a file another program had just locked.
void FileLock::release() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());
  close();
}

bool FileLock::stillNamed() const {
  struct stat held {
  }, named{};
  return ::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

void FileLock::close() {
  ::close(fd_);
  fd_ = -1;
}

}  // namespace px
