// File > Import Diary (190) and File > Export Diary (191) over a scratch working
// folder: the import writes the days and reports what it read, a second import
// adds nothing, a faulty file is refused in the report, an open window of a day
// written shows the imported entries as one undoable step; the export writes the
// file.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialog_test_support.h"
#include "domain/core/scratch_folder.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/day/zan_doc.h"
#include "domain/files/file_messages.h"
#include "domain/foods/personal_food_store.h"
#include "models/diary_transfer.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/dialogs/diary_transfer_dialogs.h"
#include "widgets/shell/command_table.h"
#include "widgets/shell/main_frame.h"
#include "widgets/shell/program_parts.h"

using namespace px;
using namespace px::testing;

namespace {
void put(const std::string& path, const std::string& text) { putFile(path, Bytes(text.begin(), text.end())); }

// The working folder for the length of a test.
struct InFolder {
  explicit InFolder(const QString& folder) { QDir::setCurrent(folder); }
  ~InFolder() { QDir::setCurrent(old); }
  QString old = QDir::currentPath();
};

// The items of the meal list of a view after showing meal `meal`.
QStringList mealItems(CZanView& view, int meal) {
  view.editor().showMeal(meal);  // as choosing it in the meal selector (2) does
  QStringList out;
  const auto* list = control<QListWidget>(view, 4);
  for (int k = 0; k < list->count(); ++k) out << list->item(k)->text();
  return out;
}
}  // namespace

class DiaryTransferDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void importWritesTheDaysAndTellsWhatItRead() {
    ScratchFolder dir;
    put(dir.file("summary.csv"), "Date,Meal,Calories,Protein (g)\n2026-05-01,Lunch,640.5,31\n2026-05-01,Snacks,120,\n");
    PersonalFoodStore foods(dir.file("userfood.txt"));
    DiaryImportDialog dialog(foods, dir.path());
    dialog.show();
    dialog.setFile(QString::fromStdString(dir.file("summary.csv")));
    QTest::mouseClick(control<QPushButton>(dialog, 1004), Qt::LeftButton);
    QVERIFY2(dialog.report().contains(QStringLiteral("Days written: 1")), qPrintable(dialog.report()));
    CDay day;
    QVERIFY(loadDayFile(dir.file("2026-05-01.vx4"), day).ok());
    QCOMPARE(day.meal(2).count(), 1);
    QCOMPARE(day.meal(3).count(), 1);
    QVERIFY(foods.database());
    QCOMPARE(int(foods.database()->count()), 2);  // the foods show at once

    dialog.runImport();
    QVERIFY2(dialog.report().contains(QStringLiteral("Entries: 0, foods added: 0")), qPrintable(dialog.report()));
  }

  void aFaultyFileIsRefusedUnlessTheGoodRowsAreWanted() {
    ScratchFolder dir;
    put(dir.file("bad.csv"), "Date,Energy (kcal)\n2026-05-01,1800\n2026-05-02,much\n");
    PersonalFoodStore foods(dir.file("userfood.txt"));
    DiaryImportDialog dialog(foods, dir.path());
    dialog.setFile(QString::fromStdString(dir.file("bad.csv")));
    dialog.runImport();
    QVERIFY2(dialog.report().contains(QStringLiteral("Line 3:")), qPrintable(dialog.report()));
    QVERIFY(!fileStampOf(dir.file("2026-05-01.vx4")).exists);
    control<QCheckBox>(dialog, 1003)->setChecked(true);
    dialog.runImport();
    QVERIFY2(dialog.report().contains(QStringLiteral("Line 3 skipped")), qPrintable(dialog.report()));
    QVERIFY(fileStampOf(dir.file("2026-05-01.vx4")).exists);
  }

  // A day open in a window, with or without unsaved changes, gets lunch and a
  // snack from the import; the next day, not open, is written as a file.
  void anOpenDayShowsTheImportAsOneStepAndSavesWithoutAQuestion() {
    for (const bool unsaved : {false, true}) {
      TempSettings settings;
      InFolder here(settings.dir.path());
      const std::string dayPath = settings.dir.filePath(QStringLiteral("2026-05-01.vx4")).toStdString();
      const std::string csv = settings.dir.filePath(QStringLiteral("diary.csv")).toStdString();
      put(csv,
          "Date,Meal,Calories,Protein (g)\n2026-05-01,Lunch,640.5,31\n2026-05-01,Snacks,120,\n"
          "2026-05-02,Dinner,800,40\n");
      CDay saved;
      saved.meal(2).add(0, 244);
      QVERIFY(saveDayFile(dayPath, saved).ok());

      storeReturningUser(settings.bench.settings());
      RecordingMessenger messenger;
      ScriptedPaths paths;
      DialogRegistry registry;
      CMainFrame frame(ShellServices{&settings.bench, &messenger, &registry, &paths});
      frame.resize(900, 650);
      frame.show();
      CZanDoc* doc = frame.openDocument(dayPath);
      QVERIFY(doc);
      CZanView& view = *frame.activeView();
      QVERIFY(QTest::qWaitFor([&view] { return view.isStarted(); }));
      if (unsaved) view.editor().addQuietly(335, 52);
      const CDay before = *doc;

      ProgramParts parts{settings.bench, messenger, registry};
      parts.takeImportedDays = [&frame](const std::vector<ImportedDay>& days) { return frame.takeImportedDays(days); };
      std::unique_ptr<QDialog> made = commandRow(diary_transfer::kImportCommand)->make(parts, &frame);
      auto* dialog = qobject_cast<DiaryImportDialog*>(made.get());
      QVERIFY(dialog);
      dialog->setFile(QString::fromStdString(csv));
      QTest::mouseClick(control<QPushButton>(*dialog, 1004), Qt::LeftButton);
      QVERIFY2(dialog->report().contains(QStringLiteral("days extended: 1")), qPrintable(dialog->report()));
      QVERIFY2(
          dialog->report().endsWith(QStringLiteral("\nThe open window of 2026-05-01.vx4 shows the imported "
                                                   "entries; Edit > Undo Import Diary there takes them out again.\n")),
          qPrintable(dialog->report()));

      // The window shows lunch's entry after those it had, and the snack.
      const QStringList lunch = mealItems(view, 2);
      QCOMPARE(lunch.size(), before.meal(2).count() + 1);
      QVERIFY2(lunch.back().contains(QStringLiteral("(imported)")), qPrintable(lunch.join('|')));
      QCOMPARE(mealItems(view, 3).size(), 1);
      QCOMPARE(doc->isModified(), unsaved);
      QCOMPARE(frame.action(cmd::kEditUndo)->text(), QStringLiteral("&Undo Import Diary\tCtrl+Z"));

      // Undo takes out exactly the imported entries; redo puts them back.
      const CDay imported = *doc;
      frame.runCommand(cmd::kEditUndo);
      QVERIFY(static_cast<const CDay&>(*doc) == before);
      QVERIFY(doc->isModified());
      frame.runCommand(cmd::kEditRedo);
      QVERIFY(static_cast<const CDay&>(*doc) == imported);
      QCOMPARE(doc->isModified(), unsaved);

      // Saving asks nothing and writes what the window shows.
      frame.runCommand(cmd::kFileSave);
      QCOMPARE(messenger.texts(), std::vector<std::string>{});
      QVERIFY(!doc->isModified());
      CDay back;
      QVERIFY(loadDayFile(dayPath, back).ok());
      QVERIFY(back == imported);

      // The next day, not open, was written as it is without a window.
      CDay next;
      QVERIFY(loadDayFile(settings.dir.filePath(QStringLiteral("2026-05-02.vx4")).toStdString(), next).ok());
      QCOMPARE(next.meal(4).count(), 1);

      // A third program writing the day afterwards is still asked about.
      CDay third;
      third.meal(0).add(12, 30);
      QVERIFY(saveDayFile(dayPath, third).ok());
      view.editor().addQuietly(46, 50);
      messenger.answersToGive.push_back(Answer::kNo);
      frame.runCommand(cmd::kFileSave);
      QCOMPARE(messenger.texts(), std::vector<std::string>{replaceChangedFileQuestion(dayPath)});
    }
  }

  void exportWritesTheChosenFile() {
    ScratchFolder dir;
    CDay day;
    day.meal(0).add(0, 150);
    QVERIFY(saveDayFile(dir.file(CalendarDate::today().isoText() + ".vx4"), day).ok());
    RecordingMessenger messenger;
    DiaryExportDialog dialog(builtInFoodsOnly(), dir.path(), messenger);
    dialog.exportTo(QString::fromStdString(dir.file("out.json")));
    QVERIFY(readText(dir.file("out.json")).starts_with("{\n  \"format\": \"palatix-diary-export\""));
    QCOMPARE(messenger.shown.size(), std::size_t(1));
    control<QRadioButton>(dialog, 1014)->setChecked(true);
    dialog.exportTo(QString::fromStdString(dir.file("out.csv")));
    QVERIFY(readText(dir.file("out.csv")).find("\r\nentry," + CalendarDate::today().isoText() + ",BREAKFAST,0,") !=
            std::string::npos);
  }
};

QTEST_MAIN(DiaryTransferDialogTest)
#include "diary_transfer_dialog_test.moc"
