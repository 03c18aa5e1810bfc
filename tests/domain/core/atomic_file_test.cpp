#include "domain/files/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <iterator>

#include "domain/core/scratch_folder.h"
#include "domain/core/special_files.h"

namespace px {
namespace {

using testing::fileBytes;
using testing::putFile;
using testing::ScratchFolder;

const Bytes kOld = {'o', 'l', 'd', '\n'};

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

  EXPECT_EQ(writeFileAtomically(dir.file("none/a.dat"), kOld).error, FileError::kNotFound);
  EXPECT_EQ(writeFileAtomically(dir.path(), kOld).error, FileError::kInvalidName);
  EXPECT_EQ(writeFileAtomically("", kOld).error, FileError::kInvalidName);
}

TEST(AtomicFile, FullDiskOnASmallFilesystem) {
  ScratchFolder dir;
  if (!dir.mountTmpfs("64k")) GTEST_SKIP() << "cannot mount a tmpfs here";
  const std::string path = dir.file("wt.dat");
  ASSERT_TRUE(writeFileAtomically(path, kOld).ok());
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

// A file the user may write in a folder they may not: no temporary file can be
// made beside it, and it is not rewritten where it stands (a crash on the way
// would leave it half written): the save is refused and the file left as it was.
// A new file there says the same; a read-only file says that it is read-only.
TEST(AtomicFile, WritableFileInAFolderThatTakesNoNewFiles) {
  ScratchFolder dir;
  const std::string path = dir.file("day.vx4"), readOnly = dir.file("ro.vx4");
  const Bytes longOld(5000, 'o');
  putFile(path, longOld);
  putFile(readOnly, kOld);
  ::chmod(readOnly.c_str(), 0444);
  const bool root = ::geteuid() == 0;
  if (root) {
    ::chmod(dir.path().c_str(), 0755);  // the folder is root's; the files are the ordinary user's
    ::chown(path.c_str(), testing::kOrdinaryUser, testing::kOrdinaryUser);
    ::chown(readOnly.c_str(), testing::kOrdinaryUser, testing::kOrdinaryUser);
  } else {
    ::chmod(dir.path().c_str(), 0555);
  }
  auto as = [](auto step) { return testing::asOrdinaryUser([&] { return static_cast<int>(step()); }); };

  for (std::size_t size : {10u, 9000u}) {
    EXPECT_EQ(as([&] { return writeFileAtomically(path, Bytes(size, 'n')).error; }),
              static_cast<int>(FileError::kFolderNotWritable));
    EXPECT_EQ(fileBytes(path), longOld);
  }
  EXPECT_EQ(as([&] { return writeFileAtomically(dir.file("new.vx4"), kOld).error; }),
            static_cast<int>(FileError::kFolderNotWritable));
  EXPECT_EQ(as([&] { return writeFileAtomically(readOnly, Bytes(3, 'n')).error; }),
            static_cast<int>(FileError::kAccessDenied));
  EXPECT_EQ(fileBytes(readOnly), kOld);
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(dir.names().size(), 2u) << "nothing was left behind";
}

// In a shared folder (sticky, like /tmp) a writable file of another user cannot
// be renamed over: refused the same way, the file kept.
TEST(AtomicFile, WritableFileOfAnotherUserInASharedFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
  ScratchFolder dir;
  const std::string path = dir.file("shared.ini");
  putFile(path, kOld);
  ::chmod(path.c_str(), 0666);
  ::chmod(dir.path().c_str(), 01777);
  EXPECT_EQ(testing::asOrdinaryUser([&] { return static_cast<int>(writeFileAtomically(path, Bytes(3, 'n')).error); }),
            static_cast<int>(FileError::kFolderNotWritable));
  EXPECT_EQ(fileBytes(path), kOld);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"shared.ini"});
}

// A save removes what earlier saves of the same file left when they were killed:
// its own temporary files once they are old. Young ones (a save of another window
// may be under way) and files of other names stay.
TEST(AtomicFile, ASaveRemovesStaleTemporaryFilesOfItsTarget) {
  ScratchFolder dir;
  const std::string path = dir.file("wt.dat");
  auto age = [](const std::string& file, int minutes) {
    const struct timespec when[2] = {{::time(nullptr) - minutes * 60, 0}, {::time(nullptr) - minutes * 60, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), when, 0);
  };
  const char* stale[] = {".wt.dat.0badf00d.tmp", ".wt.dat.12345678.tmp"};
  const char* kept[] = {".wt.dat.9abcdef0.tmp",   // young
                        ".dt.dat.0badf00d.tmp",   // another file's
                        ".wt.dat.0badf00d.tmp~",  // not of the program's naming
                        ".wt.dat.0BADF00D.tmp",   // nor this
                        "wt.dat.0badf00d.tmp"};
  for (const char* name : stale) {
    putFile(dir.file(name), Bytes(3, 't'));
    age(dir.file(name), 11);
  }
  for (const char* name : kept) {
    putFile(dir.file(name), Bytes(3, 't'));
    if (std::string(name) != ".wt.dat.9abcdef0.tmp") age(dir.file(name), 60);
  }
  age(dir.file(".wt.dat.9abcdef0.tmp"), 2);
  {  // a failed save removes nothing
    testing::WriteFault full(ENOSPC);
    ASSERT_FALSE(writeFileAtomically(path, kOld).ok());
  }
  EXPECT_EQ(dir.names().size(), 7u);
  ASSERT_TRUE(writeFileAtomically(path, kOld).ok());
  std::vector<std::string> names = dir.names();
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  expected.push_back("wt.dat");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

TEST(AtomicFile, Reading) {
  ScratchFolder dir;
  const std::string path = dir.file("a.dat");
  putFile(path, Bytes(70000, 3));
  Bytes out;
  ASSERT_TRUE(readWholeFile(path, out).ok());
  EXPECT_EQ(out.size(), 70000u);
  ASSERT_TRUE(readFileUpTo(path, 100, out).ok());
  EXPECT_EQ(out, Bytes(100, 3));
  // Only regular files are read: an endless device is refused, not read up to the limit.
  EXPECT_EQ(readFileUpTo("/dev/zero", 5, out).error, FileError::kNotFound);
  // A whole-file read refuses a file longer than its limit; one that fits is read.
  ASSERT_TRUE(readWholeFile(path, out, 70000).ok());
  EXPECT_EQ(out.size(), 70000u);
  EXPECT_EQ(readWholeFile(path, out, 69999).error, FileError::kIoError);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(readWholeFile(dir.file("missing"), out).error, FileError::kNotFound);
  EXPECT_EQ(readWholeFile(dir.path(), out).error, FileError::kNotFound);
  EXPECT_TRUE(out.empty());
}

TEST(AtomicFile, ErrnoMapping) {
  struct Case {
    int err;
    bool writing;
    FileError expected;
  };
  const Case cases[] = {
      {ENOENT, false, FileError::kNotFound},      {ENOTDIR, true, FileError::kNotFound},
      {ENAMETOOLONG, true, FileError::kNotFound}, {EACCES, false, FileError::kAccessDenied},
      {EROFS, true, FileError::kAccessDenied},    {ENOSPC, true, FileError::kDiskFull},
      {ENOSPC, false, FileError::kIoError},       {EMFILE, false, FileError::kIoError},
      {EIO, true, FileError::kIoError},           {EINVAL, true, FileError::kInvalidName},
  };
  for (const Case& c : cases) EXPECT_EQ(fileErrorFromErrno(c.err, c.writing), c.expected) << c.err;
}

}  // namespace
}  // namespace px
