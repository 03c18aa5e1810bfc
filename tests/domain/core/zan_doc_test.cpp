/*
 * Checks how a CZanDoc keeps its path, title and modified flag in step with its file, and what it
 * holds on to when an open or a save fails. The cases write real files in a ScratchFolder and read
 * them back, so the disk is compared as well as the document.
 */
#include "domain/day/zan_doc.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "domain/day/document_file.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

using testing::fileBytes;
using testing::putFile;
using testing::ScratchFolder;

TEST(ZanDoc, NewDocumentsAreNumberedAndOpenedOnesAreNot) {
  UntitledNumbers numbers;
  CZanDoc first(numbers);
  CZanDoc second(numbers);
  EXPECT_EQ(first.title(), "PX1");
  EXPECT_EQ(second.title(), "PX2");
  EXPECT_TRUE(first.path().empty());
  EXPECT_FALSE(first.isModified());
  EXPECT_TRUE(static_cast<const CDay&>(first) == CDay{});

  ScratchFolder dir;
  const std::string path = dir.file("monday.vx4");
  // Twelve zero bytes are a file the reader accepts, so a valid day is made here without saving a
  // document first.
  putFile(path, Bytes(12, 0));
  FileStatus st;
  auto opened = CZanDoc::openDocument(path, &st);
  ASSERT_TRUE(opened) << static_cast<int>(st.error);
  EXPECT_EQ(opened->title(), "monday.vx4");
  EXPECT_EQ(opened->path(), path);
  // PX3 and not PX4: the document opened in between took no number.
  EXPECT_EQ(CZanDoc(numbers).title(), "PX3");

  EXPECT_FALSE(CZanDoc::openDocument(dir.file("missing.vx4"), &st));
  EXPECT_EQ(st.error, FileError::kNotFound);
}

TEST(ZanDoc, SaveAsAdoptsThePathOnlyOnSuccess) {
  ScratchFolder dir;
  CZanDoc doc;
  const std::string untitled = doc.title();
  doc.meal(1).add(46, 50);
  doc.setModified(true);
  EXPECT_EQ(doc.save().error, FileError::kInvalidName);  // no path yet

  const std::string bad = dir.file("missing/folder/day.vx4");
  // The folder does not exist, so nothing can be written. If the path were adopted all the same, a
  // later save() would go to a place that never worked.
  EXPECT_EQ(doc.saveAs(bad).error, FileError::kNotFound);
  EXPECT_EQ(doc.title(), untitled);
  EXPECT_TRUE(doc.path().empty());
  EXPECT_TRUE(doc.isModified());

  const std::string path = dir.file("tuesday.vx4");
  ASSERT_TRUE(doc.saveAs(path).ok());
  EXPECT_EQ(doc.path(), path);
  EXPECT_EQ(doc.title(), "tuesday.vx4");
  EXPECT_FALSE(doc.isModified());

  doc.meal(1).add(0, 0);
  doc.setModified(true);
  {
    // The fault ends with this block, so the save further down goes through.
    testing::WriteFault full(ENOSPC);
    EXPECT_EQ(doc.save().error, FileError::kDiskFull);
  }
  EXPECT_TRUE(doc.isModified());
  EXPECT_EQ(doc.path(), path);
  EXPECT_EQ(doc.meal(1).count(), 2);
  // Memory holds two entries and the disk still one: a failed save must leave the older file
  // whole.
  CDay onDisk;
  ASSERT_TRUE(loadDayFile(path, onDisk).ok());
  EXPECT_EQ(onDisk.meal(1).count(), 1);

  ASSERT_TRUE(doc.save().ok());
  ASSERT_TRUE(loadDayFile(path, onDisk).ok());
  EXPECT_TRUE(onDisk == static_cast<const CDay&>(doc));
}

// Two windows on one file: each sees when the other saved over what it read. The
// stamp notices a replace (another file now) and a write in place of the same size.
TEST(ZanDoc, NoticesWhenAnotherProgramWroteItsFile) {
  ScratchFolder dir;
  const std::string path = dir.file("day.vx4");
  putFile(path, Bytes(12, 0));
  auto mine = CZanDoc::openDocument(path, nullptr);
  auto theirs = CZanDoc::openDocument(path, nullptr);
  ASSERT_TRUE(mine && theirs);
  EXPECT_FALSE(mine->fileChangedOnDisk());
  EXPECT_FALSE(CZanDoc().fileChangedOnDisk());  // no file yet

  theirs->meal(0).add(1, 100);
  ASSERT_TRUE(theirs->save().ok());
  EXPECT_TRUE(mine->fileChangedOnDisk());
  EXPECT_FALSE(theirs->fileChangedOnDisk());
  ASSERT_TRUE(mine->open(path).ok());  // read again: the same as on disk
  EXPECT_FALSE(mine->fileChangedOnDisk());

  // Rewritten where it stands, same size, a moment later.
  const Bytes same = fileBytes(path);
  // The access time is left alone and the modification time moved five seconds ahead, so the
  // rewrite shows even where file times are too coarse to tell two quick writes apart.
  const struct timespec later[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 5, 0}};
  putFile(path, same);
  ::utimensat(AT_FDCWD, path.c_str(), later, 0);
  EXPECT_TRUE(mine->fileChangedOnDisk());
  // save() does not refuse a file that has changed but writes over it, so a caller that wants to
  // warn must ask fileChangedOnDisk() first.
  ASSERT_TRUE(mine->save().ok());
  EXPECT_FALSE(mine->fileChangedOnDisk());
  ::unlink(path.c_str());
  EXPECT_FALSE(mine->fileChangedOnDisk()) << "a file that has gone loses nothing when saved again";
}

TEST(ZanDoc, ANewDatedDaySavedUnderItsNameIsItsOwnVersion) {
  ScratchFolder dir;
  auto day = CZanDoc::newDayFor(dir.file("2026-12-25.vx4"));
  day->meal(0).add(0, 100);
  // Saved under the name it was meant for, given as the document's own text.
  ASSERT_TRUE(day->saveAs(day->intendedPath()).ok());
  EXPECT_EQ(day->path(), dir.file("2026-12-25.vx4"));
  EXPECT_FALSE(day->fileChangedOnDisk());
  day->meal(0).add(1, 100);
  ASSERT_TRUE(day->save().ok());
  EXPECT_FALSE(day->fileChangedOnDisk());
}

TEST(ZanDoc, FailedOpenChangesNothing) {
  ScratchFolder dir;
  const std::string good = dir.file("good.vx4");
  CZanDoc doc;
  doc.meal(0).add(0, 244);
  ASSERT_TRUE(doc.saveAs(good).ok());
  // Set without a real change, so that the check after the failed open can tell a kept flag from a
  // cleared one.
  doc.setModified(true);

  const std::string cut = dir.file("cut.vx4");
  Bytes bytes = fileBytes(good);
  // One byte short of a good file: it must be refused as a whole, not read as far as it goes.
  bytes.pop_back();
  putFile(cut, bytes);
  EXPECT_EQ(doc.open(cut).error, FileError::kBadFormat);
  EXPECT_EQ(doc.path(), good);
  EXPECT_TRUE(doc.isModified());
  EXPECT_EQ(doc.meal(0).count(), 1);

  ASSERT_TRUE(doc.open(good).ok());
  EXPECT_FALSE(doc.isModified());
  EXPECT_EQ(doc.meal(0).entry(0), CFood(0, 244));
}

}  // namespace
}  // namespace px
