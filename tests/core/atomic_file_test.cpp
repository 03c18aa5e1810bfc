/*
 * Checks how writeFileAtomically replaces a file and what readWholeFile and readFileUpTo deliver,
 * using real files in a ScratchFolder. After a write, the cases compare the bytes and often the
 * folder listing, because a failed save must leave the old content and no second file behind.
 * Failures come from injected errno values, a read-only mode, bad paths and small tmpfs mounts;
 * the two mount tests skip themselves where mounting fails.
 */
#include "core/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/scratch_folder.h"

namespace px {
namespace {

using testing::fileBytes;
using testing::putFile;
using testing::ScratchFolder;

const Bytes kOld = {'o', 'l', 'd', '\n'};

// The mask keeps the permission, set-id and sticky bits and drops the file type, so the result
// compares directly with a chmod value. A failed stat leaves the zeroed struct and yields 0.
mode_t modeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(AtomicFile, ReplacesTheFileKeepingItsMode) {
  ScratchFolder dir;
  const std::string path = dir.file("a.dat");
  ASSERT_TRUE(writeFileAtomically(path, kOld).ok());
  EXPECT_EQ(fileBytes(path), kOld);
  ::chmod(path.c_str(), 0640);
  const Bytes next(100000, 0x5A);
  ASSERT_TRUE(writeFileAtomically(path, next).ok());
  EXPECT_EQ(fileBytes(path), next);
  EXPECT_EQ(modeOf(path), 0640u);
  ASSERT_TRUE(writeFileAtomically(path, Bytes{}).ok());
  EXPECT_TRUE(fileBytes(path).empty());
  EXPECT_EQ(dir.names(), std::vector<std::string>{"a.dat"});
}

TEST(AtomicFile, ALinkStaysALink) {
  ScratchFolder dir;
  const std::string target = dir.file("real.ini"), link = dir.file("link.ini");
  putFile(target, kOld);
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  // Writing through the link must change real.ini. A plain rename onto the link's path would
  // replace the link itself, which lstat, unlike stat, reveals.
  ASSERT_TRUE(writeFileAtomically(link, std::string("new")).ok());
  struct stat st {};
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(fileBytes(target), (Bytes{'n', 'e', 'w'}));
}

TEST(AtomicFile, FailuresLeaveTheOldFileAndNoTemporaryFile) {
  ScratchFolder dir;
  const std::string path = dir.file("a.dat");
  putFile(path, kOld);
  const std::pair<int, FileError> faults[] = {
      {ENOSPC, FileError::kDiskFull}, {EDQUOT, FileError::kDiskFull}, {EIO, FileError::kIoError}};
  for (const auto& [err, expected] : faults) {
    testing::WriteFault fault(err);
    EXPECT_EQ(writeFileAtomically(path, Bytes(200000, 1)).error, expected) << err;
  }
  ::chmod(path.c_str(), 0444);  // read-only, for root as well
  EXPECT_EQ(writeFileAtomically(path, Bytes(10, 1)).error, FileError::kAccessDenied);
  EXPECT_EQ(fileBytes(path), kOld);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"a.dat"});

  // A missing parent folder counts as not found, while a folder as the target and an empty path
  // count as invalid names.
  EXPECT_EQ(writeFileAtomically(dir.file("none/a.dat"), kOld).error, FileError::kNotFound);
  EXPECT_EQ(writeFileAtomically(dir.path(), kOld).error, FileError::kInvalidName);
  EXPECT_EQ(writeFileAtomically("", kOld).error, FileError::kInvalidName);
}

TEST(AtomicFile, FullDiskOnASmallFilesystem) {
  ScratchFolder dir;
  if (!dir.mountTmpfs("64k")) GTEST_SKIP() << "cannot mount a tmpfs here";
  const std::string path = dir.file("wt.dat");
  ASSERT_TRUE(writeFileAtomically(path, kOld).ok());
  // 256 KiB is four times the size of the mount, so here the file system itself runs out of space,
  // with no injected fault.
  EXPECT_EQ(writeFileAtomically(path, Bytes(256 * 1024, 7)).error, FileError::kDiskFull);
  EXPECT_EQ(fileBytes(path), kOld);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"wt.dat"});
  // With the space back, the next save works.
  ASSERT_TRUE(writeFileAtomically(path, Bytes(1000, 7)).ok());
}

TEST(AtomicFile, ReadOnlyFolder) {
  ScratchFolder dir;
  if (!dir.mountTmpfs("64k")) GTEST_SKIP() << "cannot mount a tmpfs here";
  const std::string path = dir.file("palatix.ini");
  ASSERT_TRUE(writeFileAtomically(path, kOld).ok());
  ASSERT_TRUE(dir.remountReadOnly());
  EXPECT_EQ(writeFileAtomically(path, std::string("[x]\n")).error, FileError::kAccessDenied);
  EXPECT_EQ(writeFileAtomically(dir.file("new.vx4"), kOld).error, FileError::kAccessDenied);
  EXPECT_EQ(fileBytes(path), kOld);
}

TEST(AtomicFile, Reading) {
  ScratchFolder dir;
  const std::string path = dir.file("a.dat");
  putFile(path, Bytes(70000, 3));
  Bytes out;
  ASSERT_TRUE(readWholeFile(path, out).ok());
  EXPECT_EQ(out.size(), 70000u);
  // The same buffer is reused: 100 bytes after 70000 show that a read replaces the content instead
  // of appending.
  ASSERT_TRUE(readFileUpTo(path, 100, out).ok());
  EXPECT_EQ(out, Bytes(100, 3));
  ASSERT_TRUE(readFileUpTo("/dev/zero", 5, out).ok());  // an endless file ends at the limit
  EXPECT_EQ(out, Bytes(5, 0));
  EXPECT_EQ(readWholeFile(dir.file("missing"), out).error, FileError::kNotFound);
  // A folder is "not found" for reading, though it is an invalid name for writing. The buffer last
  // held five bytes, so its emptiness shows that a failed read clears it.
  EXPECT_EQ(readWholeFile(dir.path(), out).error, FileError::kNotFound);
  EXPECT_TRUE(out.empty());
}

TEST(AtomicFile, ErrnoMapping) {
  struct Case {
    int err;
    bool writing;
    FileError expected;
  };
  // ENOSPC appears twice: it means a full disk when writing, and a plain I/O error when reading.
  const Case cases[] = {
      {ENOENT, false, FileError::kNotFound},     {ENOTDIR, true, FileError::kNotFound},
      {ENAMETOOLONG, true, FileError::kNotFound}, {EACCES, false, FileError::kAccessDenied},
      {EROFS, true, FileError::kAccessDenied},   {ENOSPC, true, FileError::kDiskFull},
      {ENOSPC, false, FileError::kIoError},      {EMFILE, false, FileError::kIoError},
      {EIO, true, FileError::kIoError},          {EINVAL, true, FileError::kInvalidName},
  };
  for (const Case& c : cases) EXPECT_EQ(fileErrorFromErrno(c.err, c.writing), c.expected) << c.err;
}

}  // namespace
}  // namespace px
