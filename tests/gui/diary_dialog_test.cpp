// The diary window over dated days written here: its range box, its tables and
// chart, and the CSV export.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "domain/files/atomic_file.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "widgets/dialogs/diary_dialog.h"
#include "shell_fakes.h"

using namespace px;

// Drives a diary window over a temporary folder of three day files, through its child widgets and
// public methods, with callbacks in place of the file chooser and the day opener. Qt Test runs
// init before each slot, so a slot finds the same files and an empty messenger whatever ran
// earlier. dialog() then opens the window on that folder with 2026-03-08 as today. Expected
// averages are computed from day_, the day that was saved, so no food values are repeated here.
class DiaryDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void showsTheRangeAndFollowsItsChoice();
  void exportsTheRangeAsCsv();
  void aDayOfTheListOpensWithItsDate();

 private:
  std::string file(const char* name) const { return dir_->filePath(QString::fromLatin1(name)).toStdString(); }
  // The date is fixed rather than taken from the clock: the row numbers, weekdays and range texts
  // in the tests count back from it. Needs init to have made the folder.
  std::unique_ptr<DiaryDialog> dialog() {
    DiaryTargets targets;
    targets.requirements[kEnergy] = 2000;
    targets.preferredFrom[kEnergy] = 1800;
    targets.preferredTo[kEnergy] = 2200;
    return std::make_unique<DiaryDialog>(
        DiaryWindowModel(builtInFoodsOnly(), dir_->path().toStdString(), *CalendarDate::parse("2026-03-08"), targets),
        messenger_);
  }
  std::unique_ptr<QTemporaryDir> dir_;
  RecordingMessenger messenger_;
  CDay day_;
};

void DiaryDialogTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  messenger_.shown.clear();
  // One object serves all slots: without a fresh day, food 0 would be added again and the second
  // slot would save 800 g instead of 400.
  day_ = CDay();
  day_.meal(0).add(0, 400);
  QVERIFY(saveDayFile(file("2026-03-03.vx4"), day_).ok());
  QVERIFY(saveDayFile(file("2026-02-10.vx4"), day_).ok());
  // The file exists but holds no day, so it must count as damaged and not as missing.
  QVERIFY(writeFileAtomically(file("2026-03-05.vx4"), std::string("damaged")).ok());
}

void DiaryDialogTest::showsTheRangeAndFollowsItsChoice() {
  auto d = dialog();
  d->show();
  QVERIFY(QTest::qWaitForWindowExposed(d.get()));
  auto* summary = d->findChild<QLabel*>("summary");
  // Seven days ending on 2026-03-08 begin on 2026-03-02: 1 recorded + 5 missing + 1 damaged = 7.
  // The February file lies outside.
  QCOMPARE(summary->text(), QStringLiteral("7 days, 1 recorded, 5 missing (2026-03-02, 2026-03-04, 2026-03-06, "
                                           "2026-03-07, 2026-03-08), 1 damaged (2026-03-05), not counted"));
  auto* days = d->findChild<QListWidget*>("days");
  QCOMPARE(days->count(), 7);
  QCOMPARE(days->item(2)->text(), QStringLiteral("2026-03-04  Wednesday  no day recorded"));
  auto* averages = d->findChild<QTableWidget*>("averages");
  // Only the recorded day goes in. If the other six were averaged as zero, the window would show a
  // seventh of this.
  const DiaryAverage expected = DiaryAverage::of({DiaryDay{*CalendarDate::parse("2026-03-03"), DiaryDayState::kRecorded,
                                                           "", dayTotals(builtInFoodsOnly(), day_)}});
  QCOMPARE(averages->item(kEnergy, 1)->text().toStdString(), expected.text(kEnergy));
  QCOMPARE(averages->item(kEnergy, 3)->text(), QStringLiteral("2000"));
  // steps() counts in units of 1/kScale, so the 2000 is scaled to match before dividing; the
  // integer division drops any fraction of a percent.
  QCOMPARE(
      averages->item(kEnergy, 4)->text().toStdString(),
      std::to_string(dayTotals(builtInFoodsOnly(), day_)[kEnergy].steps() * 100 / (2000 * ExactAmount::kScale)) + "%");

  // The last 30 days reach the day in February; the trend has it as a run of its own.
  auto* range = d->findChild<QComboBox*>("range");
  range->setCurrentIndex(static_cast<int>(DiaryRangeChoice::kLast30));
  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test emits
  // it.
  emit range->activated(range->currentIndex());
  // Both ends count: 22 days from 7 to 28 February and 8 in March make 30.
  QCOMPARE(d->model().range().from.isoText(), std::string("2026-02-07"));
  QCOMPARE(days->count(), 30);
  QCOMPARE(d->findChild<DiaryTrendChart*>("trend")->trend().runs.size(), std::size_t{2});
  QCOMPARE(d->findChild<QDateEdit*>("from")->date(), QDate(2026, 2, 7));

  // From-to: the edits choose the range; the end before the beginning is refused.
  d->chooseFromTo(*CalendarDate::parse("2026-03-03"), *CalendarDate::parse("2026-03-03"));
  QCOMPARE(range->currentIndex(), static_cast<int>(DiaryRangeChoice::kFromTo));
  QCOMPARE(summary->text(), QStringLiteral("1 day, 1 recorded"));
  d->chooseFromTo(*CalendarDate::parse("2026-03-04"), *CalendarDate::parse("2026-03-01"));
  QCOMPARE(d->findChild<QDateEdit*>("from")->date(), QDate(2026, 3, 3));

  // Two ranges side by side.
  d->compareRanges({*CalendarDate::parse("2026-02-10"), *CalendarDate::parse("2026-02-10")},
                   {*CalendarDate::parse("2026-03-01"), *CalendarDate::parse("2026-03-04")});
  auto* comparison = d->findChild<QTableWidget*>("comparison");
  // Each range holds one recorded day with the same food, so the averages agree and their
  // difference is 0.00. The three missing days of the second range must not lower its average.
  QCOMPARE(comparison->item(kEnergy, 2)->text().toStdString(), expected.text(kEnergy));
  QCOMPARE(comparison->item(kEnergy, 4)->text(), QStringLiteral("0.00"));
}

void DiaryDialogTest::exportsTheRangeAsCsv() {
  auto d = dialog();
  std::string suggested;
  // The chooser captures this by reference, so a later assignment changes what the next export is
  // told; an empty value stands for a cancelled choice.
  std::optional<std::string> answer = file("week.csv");
  d->setCsvPathChooser([&](QWidget*, const std::string& s) {
    suggested = s;
    return answer;
  });
  QVERIFY(d->exportCsv());
  QCOMPARE(suggested, file("diary 2026-03-02 to 2026-03-08.csv"));
  Bytes written;
  QVERIFY(readWholeFile(file("week.csv"), written).ok());
  QCOMPARE(std::string(written.begin(), written.end()), d->model().csv());
  QVERIFY(messenger_.shown.empty());

  // A folder in the way: the error is shown, nothing replaced.
  QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("taken.csv")));
  answer = file("taken.csv");
  QVERIFY(!d->exportCsv());
  QCOMPARE(messenger_.shown.size(), std::size_t{1});
  answer.reset();
  QVERIFY(!d->exportCsv());
  // Cancelling is no error: exportCsv returns false, but the count stays at the one message from
  // before.
  QCOMPARE(messenger_.shown.size(), std::size_t{1});
}

void DiaryDialogTest::aDayOfTheListOpensWithItsDate() {
  auto d = dialog();
  std::vector<std::string> opened;
  d->setDayOpener([&opened](CalendarDate date) { opened.push_back(date.isoText()); });
  d->show();
  QVERIFY(QTest::qWaitForWindowExposed(d.get()));
  auto* days = d->findChild<QListWidget*>("days");
  QCOMPARE(days->item(1)->text().left(10), QStringLiteral("2026-03-03"));
  emit days->itemActivated(days->item(1));
  // Polled, so the test also holds if the opener runs only once control is back in the event loop.
  QTRY_COMPARE(opened, std::vector<std::string>{"2026-03-03"});
  QCOMPARE(d->result(), int(QDialog::Accepted));
  QVERIFY(!d->isVisible());
  // A day with no file opens too (as a new day of that date); a row that is not there
  // opens nothing.
  QVERIFY(d->openDay(2));
  QVERIFY(!d->openDay(7));
  QTRY_COMPARE(opened, (std::vector<std::string>{"2026-03-03", "2026-03-04"}));

  // Enter on a day opens it, and only it: the key does not go on to the window's
  // buttons (the export).
  auto again = dialog();
  opened.clear();
  int exports = 0;
  again->setDayOpener([&opened](CalendarDate date) { opened.push_back(date.isoText()); });
  again->setCsvPathChooser([&exports](QWidget*, const std::string&) -> std::optional<std::string> {
    ++exports;
    return std::nullopt;
  });
  again->show();
  QVERIFY(QTest::qWaitForWindowExposed(again.get()));
  auto* list = again->findChild<QListWidget*>("days");
  list->setFocus();
  list->setCurrentRow(1);
  // QDialog answers an Enter its child leaves unaccepted by clicking the default button, so the
  // list has to consume the key.
  QTest::keyClick(list, Qt::Key_Return);
  QTRY_COMPARE(opened, std::vector<std::string>{"2026-03-03"});
  QCOMPARE(exports, 0);
}

QTEST_MAIN(DiaryDialogTest)
#include "diary_dialog_test.moc"
