#pragma once
// FileLock: the lock that serialises the writes of every program using one file.
//
// The lock is an empty file of its own (by convention the file's name and
// ".lock"), whose flock(2) one program at a time holds; the holder removes it
// again on release. A waiter that then gets the lock of the removed file sees
// that the name no longer leads to it and tries again, so two programs never
// both believe they hold it. A writer takes the lock, reads the file afresh under
// it, writes, and only then releases it: what another program wrote meanwhile is
// what it starts from.

#include <chrono>
#include <string>

#include "domain/files/file_status.h"

namespace px {

class FileLock {
 public:
  // Longest wait for another program's write; a write takes milliseconds, so a
  // lock held longer belongs to a program that hangs.
  static constexpr std::chrono::milliseconds kPatience{5000};

  // The lock file at `lockPath`, not taken yet.
  explicit FileLock(std::string lockPath);
  ~FileLock();  // releases it
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock, waiting up to `patience` for another holder. kNone when it is
  // held, or when no lock file can be made at all (then the folder takes no file
  // either, and the write itself reports why); kAccessDenied when another program
  // kept it longer.
  [[nodiscard]] FileError acquire(std::chrono::milliseconds patience = kPatience);
  // Gives it up (removing the lock file); nothing when it is not held.
  void release();

  const std::string& path() const { return path_; }

 private:
  bool stillNamed() const;
  void close();

  std::string path_;
  int fd_ = -1;
};

}  // namespace px
