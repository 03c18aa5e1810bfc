/*
 * Checks the binary tracker files byte for byte, and what a tracker holds after a good, missing,
 * damaged or special file is read. A file is a 16-bit record count and then the records, each with
 * a class tag, a name, a value count and 16-bit values, low byte first. Most tests build a tracker
 * with addUser() and append(), encode() it, compare with bytes put together by hand and decode()
 * them again. load() and save() are tried in scratch folders, where a failed save must leave the
 * old file as it was.
 */
#include "domain/trackers/tracker_history.h"
#include "domain/trackers/tracker_kind.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "domain/core/scratch_folder.h"
#include "domain/core/special_files.h"

namespace px {
namespace {

using testing::fileBytes;
using testing::putFile;
using testing::ScratchFolder;

Bytes ascii(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Lets the expected files be written as a row of fields, each in its own braces, so a layout can
// be read part by part.
Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The tag FF FF announces a class not named before in the file. A 16-bit schema of 0 and the
// 16-bit length of the name follow; the high length byte is fixed at 0, so names must stay under
// 256 characters.
Bytes classDefinition(std::string_view name) {
  return concat({{0xFF, 0xFF, 0x00, 0x00, static_cast<std::uint8_t>(name.size()), 0x00}, ascii(name)});
}

// "wt.dat" with one user "Ann" whose weights are 150 and then 148.
const Bytes kAnnWeights = concat(
    {{0x01, 0x00}, classDefinition("CUserWeightHistory"), {0x03}, ascii("Ann"), {0x02, 0x00, 0x96, 0x00, 0x94, 0x00}});

TEST(TrackerHistory, WeightFileExampleByteForByte) {
  // 2 for the record count, 6 + 18 for the class definition, 1 + 3 for the name, 2 for the value
  // count and 2 * 2 for the values make 36.
  ASSERT_EQ(kAnnWeights.size(), 36u);
  CWeightTracker t;
  ASSERT_EQ(t.addUser("Ann"), 0);
  t.record(0).append(150);
  t.record(0).append(148);
  Bytes out;
  ASSERT_TRUE(t.encode(out).ok());
  EXPECT_EQ(out, kAnnWeights);

  CWeightTracker back;
  TrackerLoadResult r = back.decode(kAnnWeights);
  EXPECT_TRUE(r.loaded);
  EXPECT_FALSE(r.damaged);
  EXPECT_EQ(r.recordsKept, 1);
  ASSERT_EQ(back.count(), 1);
  EXPECT_EQ(back.record(0).name(), "Ann");
  EXPECT_EQ(back.record(0).values(), (std::vector<std::uint16_t>{150, 148}));
  EXPECT_EQ(back.record(0).recordClass(), HistoryClass::kWeight);
}

TEST(TrackerHistory, EmptyAndMissingFiles) {
  ScratchFolder dir;
  CTracker t;
  const std::string path = dir.file("bpt.dat");
  ASSERT_TRUE(t.save(path).ok());
  // A tracker without users is still a file: the record count 0 and no class definition.
  EXPECT_EQ(fileBytes(path), (Bytes{0x00, 0x00}));
  // A user left from before shows that a load replaces what the tracker holds and does not add to
  // it.
  t.addUser("stale");
  TrackerLoadResult r = t.load(path);
  EXPECT_TRUE(r.loaded);
  EXPECT_FALSE(r.damaged);
  EXPECT_EQ(t.count(), 0);

  t.addUser("stale");
  r = t.load(dir.file("bst.dat"));
  // A missing file is no error: the status is ok and nothing is damaged, but loaded is false,
  // which tells it from an empty tracker file.
  EXPECT_FALSE(r.loaded);
  EXPECT_FALSE(r.damaged);
  EXPECT_TRUE(r.status.ok());
  EXPECT_EQ(t.count(), 0);
}

// A FIFO or an endless device in a tracker file's place is not waited on or read
// without end, and a save does not replace it.
TEST(TrackerHistory, SpecialFilesAreNeitherReadNorReplaced) {
  ScratchFolder dir;
  ASSERT_TRUE(testing::makeFifo(dir.file("wt.dat")));
  // The device is reached through a link, so the kind of the link's target has to be noticed as
  // well.
  ASSERT_EQ(::symlink("/dev/zero", dir.file("bst.dat").c_str()), 0);
  ::alarm(20);  // a read that blocks ends the test program instead of hanging it
  for (const char* name : {"wt.dat", "bst.dat"}) {
    SCOPED_TRACE(name);
    CWeightTracker t;
    t.addUser("stale");
    EXPECT_FALSE(t.load(dir.file(name)).loaded);
    EXPECT_EQ(t.count(), 0);
    t.addUser("Ann");
    // The refusal must come from the save itself, since putting a new file under this name would
    // succeed and remove the FIFO or the link.
    EXPECT_EQ(t.save(dir.file(name)).error, FileError::kInvalidName);
  }
  ::alarm(0);
  EXPECT_EQ(testing::nodeKind(dir.file("wt.dat")), testing::NodeKind::kFifo);
  EXPECT_EQ(testing::linkText(dir.file("bst.dat")), "/dev/zero");
}

TEST(TrackerHistory, OneClassDefinitionThenReferences) {
  CTracker t;
  t.addUser("Bob");
  t.addUser("Bob");  // the same name twice: two records
  t.record(0).append(120);
  t.record(0).append(80);
  Bytes out;
  ASSERT_TRUE(t.encode(out).ok());
  // The first record defines the class, which becomes number 1. The second one refers back to it
  // with the tag 0x8001, the high bit plus that number, stored as 01 80.
  const Bytes expected = concat({{0x02, 0x00},
                                 classDefinition("CUserHistory"),
                                 {0x03},
                                 ascii("Bob"),
                                 {0x02, 0x00, 120, 0x00, 80, 0x00},
                                 {0x01, 0x80, 0x03},
                                 ascii("Bob"),
                                 {0x00, 0x00}});
  EXPECT_EQ(out, expected);
  CTracker back;
  ASSERT_FALSE(back.decode(out).damaged);
  ASSERT_EQ(back.count(), 2);
  EXPECT_EQ(back.record(1).name(), "Bob");
  EXPECT_EQ(back.record(1).count(), 0);
  // An empty record gives -1, which no 16-bit value can be.
  EXPECT_EQ(back.record(1).lastValue(), -1);
  EXPECT_EQ(back.record(0).lastValue(), 80);
}

TEST(TrackerHistory, LongNamesUseTheLongLengthForm) {
  // A length below 255 takes one byte. From 255 on, the byte FF is followed by the length in 16
  // bits, so 255 itself is FF FF 00 and 1000 is FF E8 03.
  for (std::size_t length : {254u, 255u, 1000u}) {
    CWeightTracker t;
    t.addUser(std::string(length, 'z'));
    Bytes out;
    ASSERT_TRUE(t.encode(out).ok());
    // The name's length stands right after the count and the class definition, at offset 26.
    const std::size_t at = 2 + 6 + 18;  // count, class definition
    if (length < 255) {
      EXPECT_EQ(out[at], length);
    } else {
      EXPECT_EQ(Bytes(out.begin() + at, out.begin() + at + 3),
                (Bytes{0xFF, static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8)}));
    }
    CWeightTracker back;
    EXPECT_FALSE(back.decode(out).damaged);
    EXPECT_EQ(back.record(0).name(), std::string(length, 'z'));
  }
}

TEST(TrackerHistory, RecordsKeepTheClassTheyWereReadWith) {
  // A "dt.dat" whose two records carry "CUserHistory".
  const Bytes old = concat({{0x02, 0x00},
                            classDefinition("CUserHistory"),
                            {0x01, 'A', 0x04, 0x00, 1, 0, 2, 0, 3, 0, 6, 0},
                            {0x01, 0x80, 0x01, 'B', 0x00, 0x00}});
  CDietTracker t;
  TrackerLoadResult r = t.decode(old);
  ASSERT_FALSE(r.damaged);
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(t.record(0).values(), (std::vector<std::uint16_t>{1, 2, 3, 6}));
  // The record keeps the class named in the file, though this tracker gives its own new users
  // another one.
  EXPECT_EQ(t.record(1).recordClass(), HistoryClass::kGeneric);

  t.addUser("C");
  t.addUser("D");
  Bytes out;
  ASSERT_TRUE(t.encode(out).ok());
  // Class 1 and records 2, 3; the new class takes number 4 and its records 5, 6.
  const Bytes expected = concat({{0x04, 0x00},
                                 Bytes(old.begin() + 2, old.end()),
                                 classDefinition("CUserDietHistory"),
                                 {0x01, 'C', 0x00, 0x00},
                                 {0x04, 0x80, 0x01, 'D', 0x00, 0x00}});
  // Classes and records share one numbering in the order they appear, so D's tag is 0x8004. The
  // old records come out with their old bytes; only the count in front has changed.
  EXPECT_EQ(out, expected);
  CDietTracker back;
  ASSERT_FALSE(back.decode(out).damaged);
  ASSERT_EQ(back.count(), 4);
  EXPECT_EQ(back.record(0).recordClass(), HistoryClass::kGeneric);
  EXPECT_EQ(back.record(2).recordClass(), HistoryClass::kDiet);
  EXPECT_EQ(back.record(3).recordClass(), HistoryClass::kDiet);

  // Weight records are accepted in a blood sugar file too.
  CTracker sugar;
  EXPECT_FALSE(sugar.decode(kAnnWeights).damaged);
  EXPECT_EQ(sugar.record(0).recordClass(), HistoryClass::kWeight);
}

// Three records, and the offset where each one ends.
struct ThreeRecords {
  Bytes bytes;
  std::size_t ends[3];
};

// Encodes three users whose records differ in length, and works out the ends by hand so that they
// do not depend on the encoder under test.
ThreeRecords threeRecords() {
  CTracker t;
  t.addUser("Ann");
  t.record(0).append(1);
  t.addUser("Bo");
  t.addUser("Cy");
  t.record(2).append(2);
  t.record(2).append(3);
  ThreeRecords out;
  // EXPECT and not ASSERT, because ASSERT leaves with a plain return and this function has a
  // result.
  EXPECT_TRUE(t.encode(out.bytes).ok());
  // Count 2, class definition 6 + 12, length byte 1, "Ann" 3, value count 2 and one value 2: the
  // first record ends at 28. The second has a 2-byte tag, "Bo" and no values, and ends at 35.
  out.ends[0] = 2 + 18 + 1 + 3 + 2 + 2;
  out.ends[1] = out.ends[0] + 2 + 1 + 2 + 2;
  out.ends[2] = out.bytes.size();
  return out;
}

TEST(TrackerHistory, DamagedFileKeepsTheRecordsReadInFull) {
  const ThreeRecords three = threeRecords();
  ASSERT_EQ(three.ends[2], three.ends[1] + 2 + 1 + 2 + 2 + 4);
  // Tries each length short of the whole file, from 0 bytes up. The third record is thus never
  // complete, and the number kept is how many of the first two ends have been reached: 28 to 34
  // bytes keep one, 35 and more keep two.
  for (std::size_t n = 0; n < three.bytes.size(); ++n) {
    CTracker t;
    TrackerLoadResult r = t.decode(Bytes(three.bytes.begin(), three.bytes.begin() + static_cast<long>(n)));
    const int complete = (n >= three.ends[0]) + (n >= three.ends[1]);
    // Damaged still counts as loaded, even with 0 bytes, unlike a file that does not exist.
    EXPECT_TRUE(r.loaded) << n;
    EXPECT_TRUE(r.damaged) << n;
    EXPECT_EQ(r.status.error, FileError::kBadFormat) << n;
    EXPECT_EQ(r.recordsKept, complete) << n;
    // ASSERT, because the checks below index the records and must not run on a shorter list.
    ASSERT_EQ(t.count(), complete) << n;
    if (complete > 0) {
      EXPECT_EQ(t.record(0).values(), std::vector<std::uint16_t>{1});
    }
    if (complete > 1) {
      EXPECT_EQ(t.record(1).name(), "Bo");
    }
  }

  // Damage at the second record's tag: the first record stays.
  const std::pair<const char*, Bytes> tags[] = {
      {"repeat form", {0x02, 0x00}},
      {"tag 0", {0x00, 0x00}},
      {"unknown class number", {0x02, 0x80}},
      {"other class", concat({{0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00}, ascii("CFood")})},
      {"schema 1", concat({{0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00}, ascii("CUserHistory")})},
  };
  // The first record stays whole and the second one's 2-byte tag is exchanged for the bad one; the
  // rest follows unchanged. Number 2 in these tags belongs to the first record and not to a class,
  // since both are counted together.
  for (const auto& [what, tag] : tags) {
    Bytes bytes(three.bytes.begin(), three.bytes.begin() + static_cast<long>(three.ends[0]));
    bytes.insert(bytes.end(), tag.begin(), tag.end());
    bytes.insert(bytes.end(), three.bytes.begin() + static_cast<long>(three.ends[0]) + 2, three.bytes.end());
    CTracker t;
    TrackerLoadResult r = t.decode(bytes);
    EXPECT_TRUE(r.damaged) << what;
    EXPECT_EQ(r.recordsKept, 1) << what;
    EXPECT_EQ(t.count(), 1) << what;
  }

  // Bytes after the last record are not looked at.
  Bytes longer = three.bytes;
  longer.push_back(0x7F);
  CTracker t;
  EXPECT_FALSE(t.decode(longer).damaged);
  EXPECT_EQ(t.count(), 3);
}

TEST(TrackerHistory, UsersAndValueLists) {
  CTracker t;
  EXPECT_EQ(t.addUser("a"), 0);
  EXPECT_EQ(t.addUser(" b "), 1);  // names are kept as typed
  EXPECT_EQ(t.addUser("c"), 2);
  t.removeUser(1);
  // An index past the end is ignored: two users remain.
  t.removeUser(5);
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(t.record(1).name(), "c");
  // The index is a position and not a lasting number: after a removal the next user gets the freed
  // place at the end.
  EXPECT_EQ(t.addUser(" b "), 2);
  EXPECT_EQ(t.record(2).name(), " b ");

  HistoryRecord& r = t.record(0);
  for (std::uint16_t v : {120, 80, 130, 85, 65535}) r.append(v);
  // The largest 16-bit value must come back as 65535 and not turn into the -1 that means no value.
  EXPECT_EQ(r.lastValue(), 65535);
  r.removeLast(2);
  EXPECT_EQ(r.values(), (std::vector<std::uint16_t>{120, 80, 130}));
  // Asking for more than there is empties the list.
  r.removeLast(10);
  EXPECT_EQ(r.count(), 0);
  EXPECT_EQ(r.lastValue(), -1);
  r.append(1);
  r.removeAll();
  EXPECT_EQ(r.count(), 0);
}

TEST(TrackerHistory, CountsStayWithinSixteenBits) {
  CWeightTracker t;
  t.addUser("many");
  for (int i = 0; i < kMaxTrackerCount; ++i) ASSERT_TRUE(t.record(0).append(static_cast<std::uint16_t>(i)));
  // A full record refuses the value and stays as it is, so its count still fits the file's 16-bit
  // field.
  EXPECT_FALSE(t.record(0).append(1));
  EXPECT_EQ(t.record(0).count(), kMaxTrackerCount);
  Bytes out;
  ASSERT_TRUE(t.encode(out).ok());
  CWeightTracker back;
  EXPECT_FALSE(back.decode(out).damaged);
  EXPECT_EQ(back.record(0).count(), kMaxTrackerCount);

  // A file the program writes for many such users is read back whole, even where it
  // is larger than the limit of other whole-file reads.
  CWeightTracker many;
  // The values alone take 2 * kMaxTrackerCount bytes per user. The division rounds down, so one
  // user more already passes the limit, and the 2 leaves some room.
  const int users = static_cast<int>(kMaxWholeFileBytes / (2 * kMaxTrackerCount)) + 2;
  for (int u = 0; u < users; ++u) many.addUser(std::to_string(u));
  for (int u = 0; u < users; ++u)
    for (int i = 0; i < kMaxTrackerCount; ++i) many.record(u).append(static_cast<std::uint16_t>(i));
  testing::ScratchFolder dir;
  ASSERT_TRUE(many.save(dir.file("wt.dat")).ok());
  ASSERT_GT(std::filesystem::file_size(dir.file("wt.dat")), kMaxWholeFileBytes);
  const TrackerLoadResult loaded = back.load(dir.file("wt.dat"));
  EXPECT_TRUE(loaded.loaded);
  EXPECT_FALSE(loaded.damaged);
  ASSERT_EQ(back.count(), users);
  EXPECT_EQ(back.record(users - 1).count(), kMaxTrackerCount);

  // As many records as the count can say: written and read back alike.
  CWeightTracker full;
  for (int i = 0; i < kMaxTrackerCount; ++i) ASSERT_EQ(full.addUser("u"), i);
  // With the tracker full, addUser() gives -1 in place of an index, so a caller has to check
  // before using it.
  EXPECT_EQ(full.addUser("one more"), -1);
  // A value in the last record shows that reading got to the very end.
  full.record(kMaxTrackerCount - 1).append(150);
  ASSERT_TRUE(full.encode(out).ok());
  EXPECT_FALSE(back.decode(out).damaged);
  ASSERT_EQ(back.count(), kMaxTrackerCount);
  EXPECT_EQ(back.record(kMaxTrackerCount - 1).values(), std::vector<std::uint16_t>{150});

  CWeightTracker longName;
  // The long form holds a length of 16 bits, at most 65535, so a name of 65536 cannot be written
  // and encode() reports it.
  longName.addUser(std::string(65536, 'x'));
  EXPECT_EQ(longName.encode(out).error, FileError::kTooManyEntries);
}

TEST(TrackerHistory, SaveReplacesTheFileOnlyWhenComplete) {
  ScratchFolder dir;
  const std::string path = dir.file("wt.dat");
  putFile(path, kAnnWeights);
  CWeightTracker t;
  ASSERT_TRUE(t.load(path).loaded);
  t.addUser("Bea");
  {
    // Writes fail with a full disk only inside this block; the save further down needs them
    // working again.
    testing::WriteFault full(ENOSPC);
    EXPECT_EQ(t.save(path).error, FileError::kDiskFull);
  }
  EXPECT_EQ(fileBytes(path), kAnnWeights);
  // No half-written file is left beside the old one, and the tracker keeps the added user, so the
  // save can be tried again.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"wt.dat"});
  EXPECT_EQ(t.count(), 2);

  CWeightTracker tooLong;
  tooLong.addUser(std::string(70000, 'x'));
  EXPECT_EQ(tooLong.save(path).error, FileError::kTooManyEntries);
  EXPECT_EQ(fileBytes(path), kAnnWeights);

  // A bare name is taken in the current folder.
  char cwd[PATH_MAX];
  // The current folder belongs to the whole process, so it is noted here to be put back.
  ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  // The result is kept and checked only after the return to the old folder: a failing ASSERT here
  // would leave the later tests in a folder that is about to go.
  FileStatus saved = t.save(std::string(trackerDescriptor(TrackerKind::kWeight).file));
  CWeightTracker reread;
  TrackerLoadResult r = reread.load(std::string(trackerDescriptor(TrackerKind::kWeight).file));
  ASSERT_EQ(::chdir(cwd), 0);
  ASSERT_TRUE(saved.ok());
  EXPECT_TRUE(r.loaded);
  ASSERT_EQ(reread.count(), 2);
  EXPECT_EQ(reread.record(1).name(), "Bea");
}

TEST(TrackerHistory, DamagedFileTexts) {
  EXPECT_EQ(trackerDamagedText("dt.dat", 2),
            "The file dt.dat is damaged. Only the first 2 records in it could be read.");
  EXPECT_EQ(trackerReplaceDamagedText("dt.dat"),
            "Saving replaces the damaged file dt.dat with the records shown here. The damaged file is kept beside "
            "it under a new name. Save now?");
}

}  // namespace
}  // namespace px
