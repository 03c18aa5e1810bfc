// An import into a day that a window shows: the window takes the entries the
// import wrote as one step of its history, keeps what it had unsaved, and takes
// the file the import wrote as its own only where it knew the file the import read.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "domain/analysis/analysis_state.h"
#include "domain/day/document_file.h"
#include "domain/day/zan_doc.h"
#include "models/diary_transfer.h"
#include "models/meal_editor.h"
#include "view_fixtures.h"

namespace px {
namespace {

using testing::MessageRecorder;
using testing::PersonalFoods;
using testing::ScratchFolder;

// Lunch and an afternoon snack on the day the window shows, dinner on the next.
constexpr const char* kDiary =
    "Date,Meal,Calories,Protein (g)\n2026-05-01,Lunch,640.5,31\n2026-05-01,Snacks,120,\n2026-05-02,Dinner,800,40\n";

class MealEditorImportTest : public ::testing::Test {
 protected:
  MealEditorImportTest() {
    std::ofstream(folder_.file("diary.csv"), std::ios::binary) << kDiary;
    saved_.meal(0).add(0, 244);
    saved_.meal(2).add(335, 52);
  }

  // Runs the import as File > Import Diary does and hands its days to the editors.
  DiaryImportRun importInto(std::initializer_list<MealEditor*> editors) {
    DiaryImportRun run = importDiaryFile(folder_.file("diary.csv"), folder_.path(), personal_.store(), false);
    EXPECT_TRUE(run.ok) << run.text;
    EXPECT_EQ(run.days.size(), 2u);
    for (const ImportedDay& day : run.days)
      for (MealEditor* editor : editors) editor->takeImportedDay(day);
    return run;
  }

  std::string dayPath() const { return folder_.file("2026-05-01.vx4"); }

  ScratchFolder folder_;
  PersonalFoods personal_{""};
  AnalysisState analysis_;
  CMeal clipboard_;
  MessageRecorder messages_;
  CDay saved_;  // the day on disk when the window opens it
};

TEST_F(MealEditorImportTest, TheWindowTakesTheImportAsOneStepAndKnowsTheFileWritten) {
  const struct Case {
    const char* what;
    bool newDay;                               // a dated day not saved yet (no file)
    std::function<void(MealEditor&)> unsaved;  // what the window has unsaved, if anything
    bool otherProgramWritesFirst;              // the file changes on disk before the import
    bool modifiedAfter, changedOnDiskAfter, modifiedAfterUndo;
  } cases[] = {
      {"nothing unsaved", false, nullptr, false, false, false, true},
      {"an entry unsaved", false, [](MealEditor& e) { e.addQuietly(12, 30); }, false, true, false, true},
      {"a new day", true, nullptr, false, false, false, true},
      {"a new day with an entry", true, [](MealEditor& e) { e.addQuietly(12, 30); }, false, true, false, true},
      // The other program's entry is not in the window: the save must still ask.
      // Undone, the window shows what it read.
      {"the file changed before", false, nullptr, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"2026-05-01.vx4", "2026-05-02.vx4", "imported-days.txt"})
      std::remove(folder_.file(name).c_str());
    std::unique_ptr<CZanDoc> doc;
    if (c.newDay) {
      doc = CZanDoc::newDayFor(dayPath());
    } else {
      ASSERT_TRUE(saveDayFile(dayPath(), saved_).ok());
      doc = CZanDoc::openDocument(dayPath(), nullptr);
    }
    ASSERT_TRUE(doc);
    MealEditor editor(*doc, personal_.store(), analysis_, clipboard_, &messages_);
    editor.start();
    if (c.unsaved) c.unsaved(editor);
    CDay fileBefore = c.newDay ? CDay() : saved_;
    if (c.otherProgramWritesFirst) {
      fileBefore.meal(5).add(46, 50);
      ASSERT_TRUE(saveDayFile(dayPath(), fileBefore).ok());
    }
    const CDay before = *doc;
    const std::size_t steps = doc->history().undoCount();

    importInto({&editor});
    CDay onDisk;
    ASSERT_TRUE(loadDayFile(dayPath(), onDisk).ok());
    // What the window had stays; what the import added to the file follows.
    CDay expected = before;
    for (int m = 0; m < kMealCount; ++m)
      for (int k = fileBefore.meal(m).count(); k < onDisk.meal(m).count(); ++k)
        expected.meal(m).add(onDisk.meal(m).entry(k).food(), onDisk.meal(m).entry(k).amount());
    EXPECT_EQ(static_cast<const CDay&>(*doc), expected);
    EXPECT_EQ(doc->meal(2).count(), before.meal(2).count() + 1);  // lunch
    EXPECT_EQ(doc->meal(3).count(), before.meal(3).count() + 1);  // the snack
    EXPECT_EQ(doc->history().undoCount(), steps + 1);
    EXPECT_EQ(undoItemText(doc->history().undoKind()), "&Undo Import Diary\tCtrl+Z");
    for (int m = 0; m < kMealCount; ++m)
      EXPECT_EQ(editor.totals().meal(m), mealTotals(personal_.store(), doc->meal(m)));
    EXPECT_EQ(doc->isModified(), c.modifiedAfter);
    EXPECT_EQ(doc->fileChangedOnDisk(), c.changedOnDiskAfter);
    EXPECT_EQ(doc->path(), dayPath());
    if (!c.modifiedAfter) {
      EXPECT_EQ(static_cast<const CDay&>(*doc), onDisk);
    }

    // Undo takes out exactly the imported entries; redo puts them back.
    const CDay after = *doc;
    editor.undo();
    EXPECT_EQ(static_cast<const CDay&>(*doc), before);
    EXPECT_EQ(doc->isModified(), c.modifiedAfterUndo);
    editor.redo();
    EXPECT_EQ(static_cast<const CDay&>(*doc), after);
    EXPECT_EQ(doc->isModified(), c.modifiedAfter);

    // A third program writing the file afterwards is noticed.
    if (!c.changedOnDiskAfter) {
      CDay third;
      third.meal(1).add(0, 10);
      ASSERT_TRUE(saveDayFile(dayPath(), third).ok());
      EXPECT_TRUE(doc->fileChangedOnDisk());
    }
  }
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(MealEditorImportTest, AWindowOfAnotherDayOrTooFullToTakeTheEntriesStaysAsItWas) {
  ASSERT_TRUE(saveDayFile(folder_.file("2026-04-30.vx4"), saved_).ok());
  std::unique_ptr<CZanDoc> other = CZanDoc::openDocument(folder_.file("2026-04-30.vx4"), nullptr);
  ASSERT_TRUE(saveDayFile(dayPath(), saved_).ok());
  std::unique_ptr<CZanDoc> full = CZanDoc::openDocument(dayPath(), nullptr);
  ASSERT_TRUE(other && full);
  CDay crowded;
  for (int k = 0; k < kMaxDayFileEntries - 1; ++k) crowded.meal(1).add(0, 1);
  static_cast<CDay&>(*full) = crowded;  // unsaved: two more entries do not fit
  MealEditor otherEditor(*other, personal_.store(), analysis_, clipboard_, &messages_);
  MealEditor fullEditor(*full, personal_.store(), analysis_, clipboard_, &messages_);
  otherEditor.start();
  fullEditor.start();

  importInto({&otherEditor, &fullEditor});
  EXPECT_EQ(static_cast<const CDay&>(*other), saved_);
  EXPECT_FALSE(other->history().canUndo());
  EXPECT_FALSE(other->isModified());
  EXPECT_EQ(static_cast<const CDay&>(*full), crowded);
  EXPECT_FALSE(full->history().canUndo());
  EXPECT_TRUE(full->fileChangedOnDisk());  // its save asks before it replaces the import
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_NE(messages_.texts[0].find(dayPath() + " holds the imported entries now"), std::string::npos);
  EXPECT_NE(messages_.texts[0].find("the day would hold 32765 entries"), std::string::npos) << messages_.texts[0];
}

}  // namespace
}  // namespace px
