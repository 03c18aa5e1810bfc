/*
 * Pins down the byte format of a day file and the behaviour of loading and saving it. kExample and
 * exampleDay are the same day as bytes and as an object, and most tests compare one with the other
 * or damage the bytes at a known offset. The first tests call encodeDay and decodeDay in memory;
 * later ones go through saveDayFile and loadDayFile in a scratch folder, with write errors and
 * special files in the way. A rule runs through them: a failed call leaves its target as it was,
 * be it the day, the byte buffer or the file on disk. The last tests cover totals of a saved day
 * and the error messages.
 */
#include "domain/day/document_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "domain/nutrients/nutrient_catalog.h"
#include "domain/core/scratch_folder.h"
#include "domain/core/special_files.h"
#include "domain/files/file_messages.h"

namespace px {
namespace {

using testing::fileBytes;
using testing::putFile;
using testing::ScratchFolder;

// Breakfast 244 g of food 0; lunch 52 g of food 335 and 50 g of food 46.
const Bytes kExample = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 0x43, 0x46, 0x6F, 0x6F, 0x64,
                        0x00, 0x00, 0xF4, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x80, 0x4F, 0x01, 0x34,
                        0x00, 0x01, 0x80, 0x2E, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Must stay in step with kExample. The entries of a meal are stored in the order they were added,
// so swapping the two lunch lines would change the bytes.
CDay exampleDay() {
  CDay day;
  day.meal(0).add(0, 244);
  day.meal(2).add(335, 52);
  day.meal(2).add(46, 50);
  return day;
}

// Works on its own copy, so kExample stays intact. It overwrites and never lengthens: at() throws
// if a replacement would run past the end.
Bytes with(Bytes b, std::size_t at, std::initializer_list<std::uint8_t> replacement) {
  for (std::uint8_t v : replacement) b.at(at++) = v;
  return b;
}

TEST(DocumentFile, ExampleDayIsWrittenAndReadByteForByte) {
  // The size adds up as 12 bytes for six meal counts, 9 for the class description and 6 for each
  // of the 3 entries. Numbers are stored low byte first, so 0x4F 0x01 is food 335.
  ASSERT_EQ(kExample.size(), 39u);
  Bytes out;
  ASSERT_TRUE(encodeDay(exampleDay(), out).ok());
  EXPECT_EQ(out, kExample);
  CDay back;
  ASSERT_TRUE(decodeDay(kExample, back).ok());
  EXPECT_TRUE(back == exampleDay());
}

// Each of the six meals is a two-byte count of zero. The class is not described, as there is no
// entry to need it.
TEST(DocumentFile, EmptyDayIsTwelveZeroBytes) {
  Bytes out;
  ASSERT_TRUE(encodeDay(CDay{}, out).ok());
  EXPECT_EQ(out, Bytes(12, 0));
  // Starts with entries so that the test notices if decoding adds to the old day instead of
  // replacing it.
  CDay back = exampleDay();
  ASSERT_TRUE(decodeDay(Bytes(12, 0), back).ok());
  EXPECT_TRUE(back == CDay{});
}

TEST(DocumentFile, ClassIsDescribedAtTheFirstEntryWhereverItIs) {
  CDay day;
  // An entry of 0 g is still an entry and must be written.
  day.meal(3).add(7, 0);
  day.meal(3).add(8, 1);
  // In a later meal, yet the entry only refers back to the class with 0x01 0x80: the description
  // is written once per file, not once per meal.
  day.meal(5).add(9, 2);
  Bytes out;
  ASSERT_TRUE(encodeDay(day, out).ok());
  const Bytes expected = {0,   0, 0,    0,    0, 0,  // meals 0..2
                          2,   0, 0xFF, 0xFF, 0, 0,    5,    0, 'C', 'F', 'o', 'o',
                          'd', 7, 0,    0,    0, 0x01, 0x80, 8, 0,   1,   0,  // meal 3
                          0,   0,                                             // meal 4
                          1,   0, 0x01, 0x80, 9, 0,    2,    0};              // meal 5
  EXPECT_EQ(out, expected);
}

TEST(DocumentFile, ReadsTheRepeatFormAndIgnoresTrailingBytes) {
  // Meal 0: (0, 244) as number 2, a repeat of 2, then (46, 50) as number 3;
  // meal 1: a repeat of 3. A repeat takes no number of its own.
  const Bytes bytes = {0x03, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C',  'F',  'o',  'o',  'd',  0x00,
                       0x00, 0xF4, 0x00, 0x02, 0x00, 0x01, 0x80, 0x2E, 0x00, 0x32, 0x00, 0x01, 0x00, 0x03,
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xDE, 0xAD, 0xBE};
  CDay day;
  // The three bytes after the last meal are accepted, whereas a file that is too short is
  // rejected.
  ASSERT_TRUE(decodeDay(bytes, day).ok());
  ASSERT_EQ(day.meal(0).count(), 3);
  EXPECT_EQ(day.meal(0).entry(0), CFood(0, 244));
  EXPECT_EQ(day.meal(0).entry(1), CFood(0, 244));
  EXPECT_EQ(day.meal(0).entry(2), CFood(46, 50));
  // The numbers run on through the whole file, so a meal can repeat an entry of an earlier one.
  ASSERT_EQ(day.meal(1).count(), 1);
  EXPECT_EQ(day.meal(1).entry(0), CFood(46, 50));
  // The repeated entry is a copy of its own.
  day.meal(0).entry(1).setAmount(1);
  // If both places shared one object, the change to the second entry would show here as 1 instead
  // of 244.
  EXPECT_EQ(day.meal(0).entry(0).amount(), 244);
}

TEST(DocumentFile, RejectsContentThatIsNotADay) {
  // Offsets into kExample: 2 is the first tag, 4 the schema, 8 the class name after its length, 21
  // the tag of the first lunch entry. By then number 1 is the class and 2 the breakfast entry, so
  // 0x8002 uses an entry as a class, 1 uses the class as an entry, and 4 points to something not
  // yet read.
  const std::pair<const char*, Bytes> cases[] = {
      {"first entry refers to class 1", with(Bytes(kExample), 2, {0x01, 0x80})},
      {"another class", with(Bytes(kExample), 8, {'C', 'M', 'e', 'a', 'l'})},
      {"class name in other case", with(Bytes(kExample), 8, {'c', 'f', 'o', 'o', 'd'})},
      {"schema 1", with(Bytes(kExample), 4, {0x01, 0x00})},
      {"tag 0", with(Bytes(kExample), 21, {0x00, 0x00})},
      {"tag 0x7FFF", with(Bytes(kExample), 21, {0xFF, 0x7F})},
      {"class number of an entry", with(Bytes(kExample), 21, {0x02, 0x80})},
      {"repeat of the class", with(Bytes(kExample), 21, {0x01, 0x00})},
      {"repeat of a later entry", with(Bytes(kExample), 21, {0x04, 0x00})},
      {"a count with no entries", {0x01, 0x00}},
      {"empty file", {}},
  };
  for (const auto& [what, bytes] : cases) {
    // Starts with the example day, so a decoder that cleared or filled it before finding the error
    // would be caught.
    CDay day = exampleDay();
    EXPECT_EQ(decodeDay(bytes, day).error, FileError::kBadFormat) << what;
    EXPECT_TRUE(day == exampleDay()) << what << ": a rejected file changes nothing";
  }
  // Every shorter piece of the example ends inside a meal or an entry.
  for (std::size_t n = 0; n < kExample.size(); ++n) {
    CDay day;
    EXPECT_EQ(decodeDay(Bytes(kExample.begin(), kExample.begin() + static_cast<long>(n)), day).error,
              FileError::kBadFormat)
        << n;
    EXPECT_TRUE(day == CDay{});
  }
}

TEST(DocumentFile, WritingStopsCleanlyPastTheEntryLimit) {
  CDay day;
  // Spreads the entries over the meals in turn, which shows that the limit applies to the file and
  // not to one meal.
  for (int i = 0; i < kMaxDayFileEntries; ++i) day.meal(i % kMealCount).add(static_cast<FoodId>(i), 1);
  Bytes out;
  ASSERT_TRUE(encodeDay(day, out).ok());
  // An entry takes 6 bytes: tag, food and amount. The first one adds 9 for the class: schema 2,
  // name length 2, name 5.
  EXPECT_EQ(out.size(), 12u + 9u + 6u * kMaxDayFileEntries);
  CDay back;
  ASSERT_TRUE(decodeDay(out, back).ok());
  EXPECT_TRUE(back == day);

  // One entry more than the limit, which is the smallest day that must be refused.
  day.meal(5).add(1, 1);
  // A marker byte: the refused call must neither clear the buffer nor leave part of a day in it.
  Bytes none = {0x42};
  EXPECT_EQ(encodeDay(day, none).error, FileError::kTooManyEntries);
  EXPECT_EQ(none, Bytes{0x42});

  ScratchFolder dir;
  const std::string path = dir.file("big.vx4");
  putFile(path, kExample);
  // The refusal has to come before the existing file is touched, so the old content is still there
  // afterwards.
  EXPECT_EQ(saveDayFile(path, day).error, FileError::kTooManyEntries);
  EXPECT_EQ(fileBytes(path), kExample);
  EXPECT_EQ(documentSaveErrorText(FileError::kTooManyEntries, path),
            "Unable to save " + path + ": a document holds at most 32764 entries.");
}

TEST(DocumentFile, SaveAndLoadThroughFiles) {
  ScratchFolder dir;
  const std::string path = dir.file("day.vx4");
  ASSERT_TRUE(saveDayFile(path, exampleDay()).ok());
  EXPECT_EQ(fileBytes(path), kExample);
  CDay back;
  ASSERT_TRUE(loadDayFile(path, back).ok());
  EXPECT_TRUE(back == exampleDay());
  // The document is the only name in the folder, so no helper file may remain after a save.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"day.vx4"});

  EXPECT_EQ(loadDayFile(dir.file("none.vx4"), back).error, FileError::kNotFound);
  // Saving does not create missing folders.
  EXPECT_EQ(saveDayFile(dir.file("no/such/folder.vx4"), back).error, FileError::kNotFound);
}

TEST(DocumentFile, FailedSaveLeavesTheOldFile) {
  ScratchFolder dir;
  const std::string path = dir.file("day.vx4");
  putFile(path, kExample);
  {
    // Each fault object lives only within its braces, so the two write errors are tried one after
    // the other and are gone before the file is examined.
    testing::WriteFault full(ENOSPC);
    EXPECT_EQ(saveDayFile(path, CDay{}).error, FileError::kDiskFull);
  }
  {
    testing::WriteFault broken(EIO);
    EXPECT_EQ(saveDayFile(path, CDay{}).error, FileError::kIoError);
  }
  EXPECT_EQ(fileBytes(path), kExample);
  // A failed save must also clear away whatever it had begun to write.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"day.vx4"});

  ::chmod(path.c_str(), 0444);
  // A rename over the file would need only a writable folder, so the save must respect the
  // read-only mode of the file itself.
  EXPECT_EQ(saveDayFile(path, CDay{}).error, FileError::kAccessDenied);
  EXPECT_EQ(fileBytes(path), kExample);
}

// Only regular files are read or replaced. Whatever else stands at a document's
// name is refused at once (a FIFO must not hang the open) and left as it was; a
// link is followed, and a dangling link gets its target.
TEST(DocumentFile, SpecialTargetsForOpenAndSave) {
  using testing::NodeKind;
  // Gives the expected result of an open and of a save for one kind of thing at the document's
  // name. A dangling link is the case where the two differ: there is nothing to read, but a save
  // can create the target.
  struct Case {
    const char* what;
    // Puts the thing at the given path and returns whether that worked, so a failed setup is not
    // mistaken for a wrong result.
    std::function<bool(const ScratchFolder&, const std::string&)> make;
    FileError open;
    FileError save;
    bool needsDevice = false;  // a device node in the folder
  };
  // The inner function keeps only the pointer to the target name, which is fine for the string
  // literals used here. The link is made inside the folder of the case that runs.
  auto linkTo = [](const char* target) {
    return [target](const ScratchFolder& dir, const std::string& path) {
      return ::symlink(dir.file(target).c_str(), path.c_str()) == 0;
    };
  };
  const Case cases[] = {
      {"FIFO", [](const ScratchFolder&, const std::string& p) { return testing::makeFifo(p); }, FileError::kNotFound,
       FileError::kInvalidName},
      {"character device", [](const ScratchFolder&, const std::string& p) { return testing::makeCharDevice(p); },
       FileError::kNotFound, FileError::kInvalidName, true},
      {"socket", [](const ScratchFolder&, const std::string& p) { return testing::makeSocket(p); },
       FileError::kNotFound, FileError::kInvalidName},
      {"folder", [](const ScratchFolder&, const std::string& p) { return ::mkdir(p.c_str(), 0700) == 0; },
       FileError::kNotFound, FileError::kInvalidName},
      {"link to a FIFO", linkTo("fifo"), FileError::kNotFound, FileError::kInvalidName},
      {"link to a character device", linkTo("null"), FileError::kNotFound, FileError::kInvalidName, true},
      {"dangling link", linkTo("target.vx4"), FileError::kNotFound, FileError::kNone},
      {"link to a regular file", linkTo("real.vx4"), FileError::kNone, FileError::kNone},
  };
  ::alarm(20);  // an open that blocks ends the test program instead of hanging it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, because a save that succeeds changes what is in it.
    ScratchFolder dir;
    ASSERT_TRUE(testing::makeFifo(dir.file("fifo")));
    putFile(dir.file("real.vx4"), kExample);
    // Making a device node usually needs special rights, so failure here is remembered and only
    // skips the cases that depend on it.
    const bool devices = testing::makeCharDevice(dir.file("null"));
    const std::string path = dir.file("day.vx4");
    if (c.needsDevice && !devices) continue;  // making device nodes is not permitted here
    ASSERT_TRUE(c.make(dir, path)) << "could not make the test file";
    // Taken before the save, to show later that a link is still a link with the same text and was
    // not replaced by a regular file.
    const NodeKind kind = testing::nodeKind(path);
    const std::string link = testing::linkText(path);
    // Sorted because the two listings are compared as lists, and the order of names in a folder is
    // not fixed.
    auto sortedNames = [&dir] {
      auto n = dir.names();
      std::sort(n.begin(), n.end());
      return n;
    };
    const auto names = sortedNames();

    // The open comes first, since the save may replace the content. Where the open succeeds it
    // reads kExample, which is this same day, so the next check holds either way.
    CDay day = exampleDay();
    EXPECT_EQ(loadDayFile(path, day).error, c.open);
    EXPECT_TRUE(day == exampleDay()) << "a failed open changes nothing";
    EXPECT_EQ(saveDayFile(path, CDay{}).error, c.save);

    EXPECT_EQ(testing::nodeKind(path), kind) << "the name still stands for what it did";
    EXPECT_EQ(testing::linkText(path), link);
    EXPECT_EQ(testing::nodeKind(dir.file("fifo")), NodeKind::kFifo);
    // The folder listing is not compared in this branch, because saving through the dangling link
    // rightly adds target.vx4.
    if (c.save == FileError::kNone) {
      CDay back = exampleDay();
      ASSERT_TRUE(loadDayFile(path, back).ok());
      EXPECT_TRUE(back == CDay{}) << "the link's target holds the saved day";
    } else {
      EXPECT_EQ(sortedNames(), names) << "no file was added or left behind";
      EXPECT_EQ(fileBytes(dir.file("real.vx4")), kExample);
    }
  }
  ::alarm(0);
}

TEST(DocumentFile, SavedDayTotals) {
  ScratchFolder dir;
  // Starts as a failure, so ok() below proves that the call set the status.
  FileStatus st = FileStatus::failure(FileError::kOther);
  // A day without a file counts as a day with nothing eaten: zero totals and no error. Only the
  // status tells it from the damaged file below, whose totals are zero too.
  EXPECT_EQ(savedDayTotals(builtInFoodsOnly(), dir.file("missing.vx4"), &st), ExactNutrients{});
  EXPECT_TRUE(st.ok());

  const std::string good = dir.file("good.vx4");
  putFile(good, kExample);
  EXPECT_EQ(savedDayTotals(builtInFoodsOnly(), good, &st), dayTotals(builtInFoodsOnly(), exampleDay()));
  EXPECT_TRUE(st.ok());
  // The status may be left out. The weight is simply the sum of the grams, 346.
  EXPECT_EQ(savedDayTotals(builtInFoodsOnly(), good)[kWeight], ExactAmount::fromWhole(244 + 52 + 50));

  const std::string damaged = dir.file("damaged.vx4");
  // The cut falls inside the second lunch entry. Two entries can be read before it, yet none of
  // their amounts may appear in the totals.
  putFile(damaged, Bytes(kExample.begin(), kExample.begin() + 30));
  EXPECT_EQ(savedDayTotals(builtInFoodsOnly(), damaged, &st), ExactNutrients{});
  EXPECT_EQ(st.error, FileError::kBadFormat);
}

// The texts are built from the error and the path alone, so no such file has to exist.
TEST(DocumentFile, ErrorTextsNameThePath) {
  const std::string p = "/home/ann/day.vx4";
  const std::pair<FileError, const char*> open[] = {
      {FileError::kBadFormat, "Unexpected file format."},
      {FileError::kNotFound,
       "/home/ann/day.vx4\nCannot find this file.\nPlease verify that the correct path and file name are given."},
      {FileError::kAccessDenied, "Unable to read from /home/ann/day.vx4, it is opened by someone else."},
      {FileError::kIoError, "An unexpected error occurred while reading /home/ann/day.vx4."},
      {FileError::kOther, "Failed to open document."},
  };
  for (const auto& [e, text] : open) EXPECT_EQ(documentOpenErrorText(e, p), text);
  // The same error can need other words here: a refused save may be due to a read-only file, which
  // would not stop an open.
  const std::pair<FileError, const char*> save[] = {
      {FileError::kNotFound,
       "/home/ann/day.vx4\nCannot find this file.\nPlease verify that the correct path and file name are given."},
      {FileError::kAccessDenied, "Unable to write to /home/ann/day.vx4, it is read-only or opened by someone else."},
      {FileError::kDiskFull, "Destination disk drive is full."},
      {FileError::kIoError, "An unexpected error occurred while writing /home/ann/day.vx4."},
      {FileError::kInvalidName, "Invalid filename."},
      {FileError::kFolderNotWritable,
       "Unable to save /home/ann/day.vx4, its folder cannot be written to.\n"
       "Use File Save As to save it in another folder."},
      {FileError::kOther, "Failed to save document."},
  };
  for (const auto& [e, text] : save) EXPECT_EQ(documentSaveErrorText(e, p), text);
  // The personal food file and the tracker files cannot be saved elsewhere: their
  // message names the folder and points to no Save As.
  EXPECT_EQ(fileSaveErrorText(FileError::kFolderNotWritable, "/home/ann/userfood.txt"),
            "Unable to save /home/ann/userfood.txt, its folder cannot be written to.");
}

}  // namespace
}  // namespace px
