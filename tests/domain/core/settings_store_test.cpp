/*
 * Tests a store that keeps settings as key=value lines under bracketed sections, and the nutrient
 * print flags saved through it. The file tests put a text on disk, act through the store, then
 * compare the file's exact text, so a lost comment or a changed line end fails as surely as a
 * wrong value. Values are read again through the writing store or a second one, which shows that
 * stores on one path share their state through the file alone. Faults come from a process-wide
 * write hook that has to be cleared before later writes. Folder listings show that neither lock
 * nor temporary file stays behind.
 */
#include "domain/files/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "domain/core/scratch_folder.h"
#include "domain/core/special_files.h"
#include "support/test_seams.h"

namespace px {
namespace {

using testing::ScratchFolder;

using testing::readText;

// Writes around the store, in binary mode, so CR LF pairs and byte order marks reach the disk
// unchanged. The parent folder must already exist, since the stream does not create it.
void putText(const std::string& path, std::string_view text) {
  testing::putFile(path, Bytes(text.begin(), text.end()));
}

TEST(SettingsStore, NoFileGivesDefaultsAndTheFirstWriteCreatesIt) {
  ScratchFolder dir;
  // Neither folder above the file exists yet, so the first write has to create both.
  const std::string path = dir.file("config/palatix/palatix.ini");
  SettingsStore s(path);
  EXPECT_EQ(s.readInt("Options", "Fat Warning Percent", 30), 30);
  // A default comes back as given, even a negative one, although a stored "-1" reads as 0 (see
  // IntegerReads).
  EXPECT_EQ(s.readInt("CalExp", "Current Weight", -1), -1);
  EXPECT_EQ(s.readText("Printer Font", "FaceName", "Arial"), "Arial");
  EXPECT_FALSE(s.hasKey("Options", "Zorbel calories"));
  // Checked after the reads and before any write: looking up values must not create the file.
  EXPECT_FALSE(std::filesystem::exists(path));

  ASSERT_TRUE(s.writeInt("Caloric Need", "Age", 41).ok());
  EXPECT_EQ(readText(path), "[Caloric Need]\nAge=41\n");
  // Saved at once: another store sees it.
  EXPECT_EQ(SettingsStore(path).readInt("Caloric Need", "Age", 0), 41);
}

TEST(SettingsStore, SectionsAndKeysIgnoreCase) {
  ScratchFolder dir;
  const std::string path = dir.file("p.ini");
  putText(path, "[options]\nFAT WARNING percent = 45\n[Printer Font]\n  FaceName=Courier New  \n");
  SettingsStore s(path);
  EXPECT_EQ(s.readInt("Options", "Fat Warning Percent", 30), 45);
  EXPECT_EQ(s.readText("PRINTER FONT", "facename", "Arial"), "Courier New");
  ASSERT_TRUE(s.writeInt("OPTIONS", "Fat warning PERCENT", 50).ok());
  // The rewritten line takes the caller's spelling of the key and loses the blanks around the
  // equals sign. The section header and the untouched FaceName line stay as they were, trailing
  // blanks included.
  EXPECT_EQ(readText(path), "[options]\nFat warning PERCENT=50\n[Printer Font]\n  FaceName=Courier New  \n");
}

TEST(SettingsStore, IntegerReads) {
  // Leading digits count up to the first other character, and a sign counts as such a character,
  // giving 0. Only the low 16 bits remain: 70000 - 65536 = 4464, and 4294967297 is 2^32 + 1, which
  // leaves 1.
  const std::pair<const char*, int> cases[] = {
      {"45", 45}, {" 7", 7},  {"12abc", 12},    {"abc", 0},   {"-1", 0},       {"", 0},
      {"+5", 0},  {"007", 7}, {"65535", 65535}, {"65536", 0}, {"70000", 4464}, {"4294967297", 1},
  };
  ScratchFolder dir;
  const std::string path = dir.file("p.ini");
  for (const auto& [text, expected] : cases) {
    putText(path, std::string("[A]\nk=") + text + "\n");
    // No case expects the default 99: a key that is present but holds no number reads as 0, and
    // the default is for a missing key.
    EXPECT_EQ(SettingsStore(path).readInt("A", "k", 99), expected) << '"' << text << '"';
  }
}

TEST(SettingsStore, ClampedReads) {
  ScratchFolder dir;
  const std::string path = dir.file("p.ini");
  SettingsStore s(path);
  ASSERT_TRUE(s.writeInt("Recommended Weight", "Height", 90).ok());
  // A stored 90 is cut to the upper bound 80 and the 10 below is raised to 57, while the missing
  // key gives the default 68.
  EXPECT_EQ(s.readIntClamped("Recommended Weight", "Height", 68, 57, 80), 80);
  ASSERT_TRUE(s.writeInt("Recommended Weight", "Height", 10).ok());
  EXPECT_EQ(s.readIntClamped("Recommended Weight", "Height", 68, 57, 80), 57);
  EXPECT_EQ(s.readIntClamped("Recommended Weight", "Missing", 68, 57, 80), 68);
}

TEST(SettingsStore, WritingOneKeyKeepsEverythingElse) {
  ScratchFolder dir;
  const std::string path = dir.file("p.ini");
  // Holds what a careless rewrite would lose: comments, a line without an equals sign, a blank
  // line and a second [Options] section.
  const std::string before =
      "; written by hand\n"
      "[Options]\n"
      "Fat Warning Percent=30\n"
      "odd line without equals\n"
      "Zorbel calories=1200\n"
      "\n"
      "# another comment\n"
      "[Color]\n"
      "View HW=192\n"
      "[Options]\n"
      "Extra=1\n";
  putText(path, before);
  SettingsStore s(path);
  ASSERT_TRUE(s.writeInt("Options", "Zorbel calories", 2000).ok());          // in place
  ASSERT_TRUE(s.writeText("Color", "View LW", "49344").ok());                // after the section's last key
  ASSERT_TRUE(s.writeText("Recent File List", "File1", "/a b/c.vx4").ok());  // a new section at the end
  // View LW goes directly below View HW, ahead of the second [Options], which is not merged with
  // the first. The new section is set off by a blank line.
  EXPECT_EQ(readText(path),
            "; written by hand\n"
            "[Options]\n"
            "Fat Warning Percent=30\n"
            "odd line without equals\n"
            "Zorbel calories=2000\n"
            "\n"
            "# another comment\n"
            "[Color]\n"
            "View HW=192\n"
            "View LW=49344\n"
            "[Options]\n"
            "Extra=1\n"
            "\n"
            "[Recent File List]\n"
            "File1=/a b/c.vx4\n");
  EXPECT_EQ(s.readText("Options", "Extra"), "1");  // keys of a repeated section are found
  EXPECT_EQ(s.readInt("Options", "Zorbel calories", 0), 2000);

  // A file with CR LF line ends keeps them.
  putText(path, "[Options]\r\nA=1\r\n");
  ASSERT_TRUE(s.writeInt("Options", "B", 2).ok());
  ASSERT_TRUE(s.writeInt("Options", "A", 3).ok());
  // Both the replaced and the added line end in CR LF, following the rest of the file.
  EXPECT_EQ(readText(path), "[Options]\r\nA=3\r\nB=2\r\n");
  EXPECT_EQ(s.readInt("options", "a", 0), 3);
}

TEST(SettingsStore, SeesChangesMadeByOthers) {
  ScratchFolder dir;
  const std::string path = dir.file("p.ini");
  // Both stores are made before the file exists, so neither can answer from what it saw when it
  // was made.
  SettingsStore a(path), b(path);
  ASSERT_TRUE(a.writeInt("THR", "Age", 40).ok());
  EXPECT_EQ(b.readInt("THR", "Age", 0), 40);
  ASSERT_TRUE(b.writeInt("THR", "Pulse", 22).ok());
  ASSERT_TRUE(a.writeInt("THR", "Age", 41).ok());  // keeps b's key
  EXPECT_EQ(readText(path), "[THR]\nAge=41\nPulse=22\n");
}

TEST(SettingsStore, FailedWriteChangesNothing) {
  ScratchFolder dir;
  const std::string path = dir.file("p.ini");
  putText(path, "[BMI]\nWeight=225\n");
  SettingsStore s(path);
  {
    // The inner scope limits the fault to this one write; the hook is gone before the checks
    // below.
    testing::WriteFault full(ENOSPC);
    EXPECT_EQ(s.writeInt("BMI", "Weight", 180).error, FileError::kDiskFull);
  }
  // The same store must not go on showing the 180 that never reached the disk.
  EXPECT_EQ(s.readInt("BMI", "Weight", 0), 225);
  EXPECT_EQ(readText(path), "[BMI]\nWeight=225\n");

  // Texts that would turn into other lines, or keys that would read otherwise.
  EXPECT_EQ(s.writeText("Recent File List", "File1", "a.vx4\n[Options]\nFat Warning Percent=1").error,
            FileError::kNotStorable);
  EXPECT_EQ(s.writeText("BMI", "a=b", "1").error, FileError::kNotStorable);
  EXPECT_EQ(s.writeText("B]MI", "a", "1").error, FileError::kNotStorable);
  // Written out, this key would begin a line just as a comment does.
  EXPECT_EQ(s.writeText("BMI", "; x", "1").error, FileError::kNotStorable);
  EXPECT_EQ(s.writeText("BMI", "", "1").error, FileError::kNotStorable);
  EXPECT_EQ(readText(path), "[BMI]\nWeight=225\n");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"p.ini"});
}

// The keys of one confirmation reach the file in one write, or none of them.
TEST(SettingsStore, BatchStoresItsKeysInOneWriteOrNone) {
  ScratchFolder dir;
  const std::string path = dir.file("p.ini");
  putText(path, "[BMI]\nWeight=225\n");
  SettingsStore s(path);
  int writes = 0;
  // Returning 0 lets the write go ahead, so this hook only counts.
  setWriteFaultHookForTesting([&writes](std::size_t) {
    ++writes;
    return 0;
  });
  {
    SettingsStore::Batch batch(s);
    batch.writeInt("BMI", "Weight", 150);
    batch.writeInt("BMI", "Height", 66);
    EXPECT_EQ(s.writeInt("THR", "Age", 40).error, FileError::kNone);  // joins the open batch
    EXPECT_EQ(s.readInt("BMI", "Weight", 0), 150);                    // seen before the commit
    EXPECT_EQ(readText(path), "[BMI]\nWeight=225\n");                 // but not yet stored
    EXPECT_TRUE(batch.commit().ok());
  }
  // Must be cleared before the test ends, because the hook holds a reference to the local counter.
  setWriteFaultHookForTesting(nullptr);
  // Three keys in two sections, one of them written through the store itself, cost a single write.
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(readText(path), "[BMI]\nWeight=150\nHeight=66\n\n[THR]\nAge=40\n");

  {  // closed without a commit: dropped
    SettingsStore::Batch batch(s);
    batch.writeInt("BMI", "Weight", 1);
  }
  EXPECT_EQ(s.readInt("BMI", "Weight", 0), 150);

  const std::string before = readText(path);
  {  // one refused key: nothing of the batch is stored
    SettingsStore::Batch batch(s);
    batch.writeInt("BMI", "Weight", 2);
    // The refusal is not checked here; commit reports it and drops the valid Weight queued before
    // it.
    batch.writeText("BMI", "a=b", "1");
    EXPECT_EQ(batch.commit().error, FileError::kNotStorable);
  }
  {  // the write fails: nothing stored, and reads show the file as it is
    SettingsStore::Batch batch(s);
    batch.writeInt("BMI", "Weight", 3);
    batch.writeInt("BMI", "Height", 70);
    // Set after the keys are queued, so the commit is what meets the fault. Declared after the
    // batch, it is also destroyed first, so the batch closes with the hook already cleared.
    testing::WriteFault full(ENOSPC);
    EXPECT_EQ(batch.commit().error, FileError::kDiskFull);
  }
  EXPECT_EQ(readText(path), before);
  EXPECT_EQ(s.readInt("BMI", "Height", 0), 66);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"p.ini"});
}

// Two programs writing at once both keep their keys: each write takes the lock
// beside the file and re-reads the file under it.
TEST(SettingsStore, WritersInTwoProcessesKeepEachOthersKeys) {
  ScratchFolder dir;
  const std::string path = dir.file("p.ini");
  constexpr int kKeys = 60;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    // The child makes its own store and leaves by _exit, which skips destructors; otherwise it
    // would delete the scratch folder while the other writer still uses it. The write stands
    // before "&& ok", so the remaining keys are still tried after a failure.
    if (children[c] == 0) {
      SettingsStore s(path);
      bool ok = true;
      for (int k = 0; k < kKeys; ++k)
        ok = s.writeInt(c == 0 ? "First" : "Second", "K" + std::to_string(k), k).ok() && ok;
      ::_exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  SettingsStore s(path);
  int kept = 0;
  // The default -1 matches no k, so a lost key adds nothing; 2 x 60 = 120 must be found.
  for (const char* section : {"First", "Second"})
    for (int k = 0; k < kKeys; ++k) kept += s.readInt(section, "K" + std::to_string(k), -1) == k;
  EXPECT_EQ(kept, 2 * kKeys);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"p.ini"});  // no lock or temporary file left
}

TEST(SettingsStore, UnreadableFileIsNotOverwritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission checks do not apply to root";
  ScratchFolder dir;
  const std::string path = dir.file("p.ini");
  putText(path, "[BMI]\nWeight=225\n");
  ::chmod(path.c_str(), 0200);  // write-only
  SettingsStore s(path);
  EXPECT_EQ(s.readInt("BMI", "Weight", 7), 7);
  // The mode would allow writing, but a store that cannot read the old text would lose Weight by
  // replacing it.
  EXPECT_EQ(s.writeInt("BMI", "Height", 66).error, FileError::kAccessDenied);
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(readText(path), "[BMI]\nWeight=225\n");
}

// What stands at the settings file's name and is no readable settings file is
// read at once as "no values" (never waited on, never read without end) and is
// never replaced.
TEST(SettingsStore, NoRegularFileOrOneTooLongReadsAsUnreadable) {
  ScratchFolder dir;
  // Opening a FIFO to read normally waits for a writer, and /dev/zero has no end.
  ASSERT_TRUE(testing::makeFifo(dir.file("fifo.ini")));
  ASSERT_EQ(::symlink("/dev/zero", dir.file("zero.ini").c_str()), 0);
  {
    const std::string big = dir.file("big.ini");
    putText(big, "[BMI]\nWeight=190\n");
    // Extends the file to one byte over the limit. Its start is still a valid Weight=190, so
    // reading 225 below shows that the file is refused whole, not read in part.
    ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(kMaxWholeFileBytes) + 1), 0);
  }
  ::alarm(20);  // a read that blocks ends the test program instead of hanging it
  for (const char* name : {"fifo.ini", "zero.ini", "big.ini"}) {
    SCOPED_TRACE(name);
    const std::string path = dir.file(name);
    // Links are not followed here, so zero.ini must remain a link, not become a regular file.
    const testing::NodeKind kind = testing::nodeKind(path);
    SettingsStore s(path);
    EXPECT_EQ(s.readInt("BMI", "Weight", 225), 225);
    EXPECT_FALSE(s.writeInt("BMI", "Weight", 180).ok());
    EXPECT_EQ(testing::nodeKind(path), kind);
  }
  ::alarm(0);
  EXPECT_EQ(testing::linkText(dir.file("zero.ini")), "/dev/zero");
  struct stat st {};
  ASSERT_EQ(::stat(dir.file("big.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_size, static_cast<off_t>(kMaxWholeFileBytes) + 1);
  EXPECT_EQ(dir.names().size(), 3u);
}

// A file that an editor saved with a UTF-8 byte order mark keeps its first
// section, and keeps the mark when a value is written.
TEST(SettingsStore, ByteOrderMarkBeforeTheFirstSection) {
  ScratchFolder dir;
  const std::string path = dir.file("p.ini");
  // The mark stands before the bracket, so a parser that did not skip it would miss the section
  // header.
  putText(path, "\xEF\xBB\xBF[Caloric Need]\nAge=33\n");
  SettingsStore s(path);
  EXPECT_EQ(s.readInt("Caloric Need", "Age", 0), 33);
  ASSERT_TRUE(s.writeInt("Caloric Need", "Sex", 1).ok());
  EXPECT_EQ(readText(path), "\xEF\xBB\xBF[Caloric Need]\nAge=33\nSex=1\n");
  EXPECT_EQ(SettingsStore(path).readInt("Caloric Need", "Sex", 0), 1);
}

TEST(SettingsStore, PrintFlags) {
  // Characters set the flags in order and flags beyond the text stay on: "0101" turns off two of
  // 28, leaving 26.
  PrintFlags f = printFlagsFromText("0101");
  EXPECT_FALSE(f[0]);
  EXPECT_TRUE(f[1]);
  EXPECT_FALSE(f[2]);
  for (int i = 3; i < kNutrientCount; ++i) EXPECT_TRUE(f[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(printedNutrientCount(f), 26);

  EXPECT_EQ(printedNutrientCount(printFlagsFromText("")), 28);
  PrintFlags ten = printFlagsFromText("0000000000");
  EXPECT_EQ(printedNutrientCount(ten), 18);
  EXPECT_TRUE(ten[10]);
  EXPECT_EQ(printedNutrientCount(printFlagsFromText("2x1")), 26);  // only "1" prints
  // The text written back spells out all 28 flags, however short the text they came from.
  EXPECT_EQ(printFlagsText(f), "0101111111111111111111111111");

  ScratchFolder dir;
  SettingsStore s(dir.file("p.ini"));
  // With no key stored, all nutrients print, the same as for an empty text.
  EXPECT_EQ(printedNutrientCount(printFlagsFromSettings(s)), 28);
  ASSERT_TRUE(s.writeText("Options", "Print nutrients", "0101").ok());
  EXPECT_EQ(printFlagsFromSettings(s), f);
}

}  // namespace
}  // namespace px

namespace px {
namespace {

TEST(SettingsStore, InMemoryStoreKeepsItsWritesAndHasNoFile) {
  SettingsStore store = SettingsStore::inMemory();
  EXPECT_EQ(store.path(), "");
  EXPECT_EQ(store.readInt("BMI", "Weight", 225), 225);
  EXPECT_TRUE(store.writeInt("BMI", "Weight", 150).ok());
  // Joins the existing [BMI] section despite the case, while the new key keeps the spelling given
  // here.
  EXPECT_TRUE(store.writeText("bmi", "sex", "0").ok());
  EXPECT_EQ(store.readInt("bmi", "WEIGHT", 225), 150);
  EXPECT_TRUE(store.hasKey("BMI", "Sex"));
  // Keys are checked even though no file is involved.
  EXPECT_FALSE(store.writeText("BMI", "Bad\nKey", "1").ok());
  EXPECT_EQ(store.content(), "[BMI]\nWeight=150\nsex=0\n");
}

}  // namespace
}  // namespace px
