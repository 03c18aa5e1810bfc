// The lock that serialises the writes of one file between programs: one holder
// at a time, a waiter that gives up after its patience, no lock file left.

#include "domain/files/file_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "domain/core/scratch_folder.h"

namespace px {
namespace {

using testing::ScratchFolder;

TEST(FileLock, OneHolderAtATimeAndNoLockFileLeft) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt.lock");
  FileLock first(path), second(path);
  ASSERT_EQ(first.acquire(), FileError::kNone);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"userfood.txt.lock"});
  // Held elsewhere: the second waits out its patience and is refused.
  EXPECT_EQ(second.acquire(std::chrono::milliseconds(30)), FileError::kAccessDenied);
  first.release();
  EXPECT_TRUE(dir.names().empty());
  EXPECT_EQ(second.acquire(std::chrono::milliseconds(0)), FileError::kNone);
  // The first, taken again, waits for the second.
  EXPECT_EQ(first.acquire(std::chrono::milliseconds(30)), FileError::kAccessDenied);
  second.release();
  EXPECT_EQ(first.acquire(std::chrono::milliseconds(0)), FileError::kNone);
}

}  // namespace
}  // namespace px
