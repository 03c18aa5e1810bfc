#include "domain/core/zan_doc.h"

#include <gtest/gtest.h>

#include "domain/core/document_file.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

using testing::fileBytes;
using testing::putFile;
using testing::ScratchFolder;

TEST(ZanDoc, NewDocumentsAreNumberedAndOpenedOnesAreNot) {
  CZanDoc::resetTitleCounterForTesting();
  CZanDoc first;
  CZanDoc second;
  EXPECT_EQ(first.title(), "PX1");
  EXPECT_EQ(second.title(), "PX2");
  EXPECT_TRUE(first.path().empty());
  EXPECT_FALSE(first.isModified());
  EXPECT_TRUE(static_cast<const CDay&>(first) == CDay{});

  ScratchFolder dir;
  const std::string path = dir.file("monday.vx4");
  putFile(path, Bytes(12, 0));
  FileStatus st;
  auto opened = CZanDoc::openDocument(path, &st);
  ASSERT_TRUE(opened) << static_cast<int>(st.error);
  EXPECT_EQ(opened->title(), "monday.vx4");
  EXPECT_EQ(opened->path(), path);
  EXPECT_EQ(CZanDoc().title(), "PX3");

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
    testing::WriteFault full(ENOSPC);
    EXPECT_EQ(doc.save().error, FileError::kDiskFull);
  }
  EXPECT_TRUE(doc.isModified());
  EXPECT_EQ(doc.path(), path);
  EXPECT_EQ(doc.meal(1).count(), 2);
  CDay onDisk;
  ASSERT_TRUE(loadDayFile(path, onDisk).ok());
  EXPECT_EQ(onDisk.meal(1).count(), 1);

  ASSERT_TRUE(doc.save().ok());
  ASSERT_TRUE(loadDayFile(path, onDisk).ok());
  EXPECT_TRUE(onDisk == static_cast<const CDay&>(doc));
}

TEST(ZanDoc, FailedOpenChangesNothing) {
  ScratchFolder dir;
  const std::string good = dir.file("good.vx4");
  CZanDoc doc;
  doc.meal(0).add(0, 244);
  ASSERT_TRUE(doc.saveAs(good).ok());
  doc.setModified(true);

  const std::string cut = dir.file("cut.vx4");
  Bytes bytes = fileBytes(good);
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
