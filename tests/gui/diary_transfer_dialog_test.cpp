// File > Import Diary (190) and File > Export Diary (191) over a scratch working
// folder: the import writes the days and reports what it read, a second import
// adds nothing, a faulty file is refused in the report; the export writes the file.

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialog_test_support.h"
#include "domain/core/scratch_folder.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/foods/personal_food_store.h"
#include "widgets/dialogs/diary_transfer_dialogs.h"

using namespace px;
using namespace px::testing;

namespace {
void put(const std::string& path, const std::string& text) { putFile(path, Bytes(text.begin(), text.end())); }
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
