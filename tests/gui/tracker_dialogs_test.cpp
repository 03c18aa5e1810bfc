// The four tracker dialogs (141, 142, 146, 147), driven by their controls in a
// temporary folder that is the current folder while each test runs.

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

#include <cerrno>

#include "domain/files/atomic_file.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/trackers/tracker_csv.h"
#include "domain/trackers/tracker_history.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/panel_3d.h"
#include "widgets/dialogs/blood_pressure_tracker_dialog.h"
#include "widgets/dialogs/diet_tracker_dialog.h"
#include "widgets/dialogs/single_value_tracker_dialog.h"
#include "dialog_test_support.h"
#include "support/test_seams.h"

using namespace px;
using namespace px::testing;

namespace {

// A temporary folder made the current folder for one test.
struct InTempFolder {
  // Members are initialised in the order they are declared and before the constructor body runs,
  // so `old` holds the previous folder before the new one becomes current.
  QTemporaryDir dir;
  QString old = QDir::currentPath();
  InTempFolder() { QDir::setCurrent(dir.path()); }
  // The body runs before the members are destroyed, so the process has left the temporary folder
  // by the time QTemporaryDir removes it.
  ~InTempFolder() { QDir::setCurrent(old); }
  // Reads through the full path in `dir`, not through the current folder. A file that can't be
  // opened gives a marker instead of empty bytes, so a missing file can't pass for an empty one.
  QByteArray bytes(const QString& name) const {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
};

// Replaces the text of a line edit with real key events, so input limits and edit signals act as
// they do for a user. A failed QVERIFY in here leaves only this helper; the test is marked failed,
// but its next statement still runs.
void type(QWidget& dlg, int number, const QString& text) {
  auto* e = control<QLineEdit>(dlg, number);
  QVERIFY(e);
  // The first key typed replaces the selection. Without this the new text would be added to what
  // the box already holds.
  e->selectAll();
  QTest::keyClicks(e, text);
}

void press(QWidget& dlg, int number) {
  auto* b = control<QPushButton>(dlg, number);
  QVERIFY2(b, qPrintable(QStringLiteral("no button %1").arg(number)));
  // A click on a disabled button does nothing, so the state is checked first; otherwise the
  // failure would only show up later, in an unrelated comparison.
  QVERIFY2(b->isEnabled(), qPrintable(QStringLiteral("button %1 disabled").arg(number)));
  QTest::mouseClick(b, Qt::LeftButton);
}

// A missing label gives a text with its number, so the QCOMPARE in the calling test fails with a
// readable message and no null pointer is used.
QString textOf(QWidget& dlg, int number) {
  auto* l = control<QLabel>(dlg, number);
  return l ? l->text() : QStringLiteral("<no text %1>").arg(number);
}

// For labels that have no number to look up. The match is on the exact text, the first hit wins,
// and null means none, so callers check the result.
QLabel* labelWithText(QWidget& dlg, const QString& text) {
  for (QLabel* l : dlg.findChildren<QLabel*>())
    if (l->text() == text) return l;
  return nullptr;
}

// Writes a tracker file with one user and `values`.
// The window's picture in the folder PALATIX_PICTURES names, when it names one.
void picture(QWidget& w, const char* name) {
  const QString folder = qEnvironmentVariable("PALATIX_PICTURES");
  if (folder.isEmpty()) return;
  w.show();
  // Runs the event loop for a moment, so that layout and painting are done before the window is
  // grabbed.
  QTest::qWait(50);
  w.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
}

// Takes an rvalue so a temporary of a derived tracker can be passed directly, and its type decides
// what is saved. The values are appended flat to the first user: for blood pressure {120, 80, 130,
// 85} makes two readings of two values each. They carry no time. A relative file name lands in the
// current folder, so InTempFolder must exist first.
void putTracker(TrackerCollection&& t, const std::string& file, const std::string& name,
                std::initializer_list<std::uint16_t> values) {
  t.addUser(name);
  for (std::uint16_t v : values) t.record(0).append(v);
  QVERIFY(t.save(file).ok());
}

}  // namespace

// Each test starts with an InTempFolder, because the dialogs find their files by relative names
// and load them while being constructed. Being declared first, it is also destroyed last, after
// the dialogs. RecordingMessenger takes the place of message boxes: it records what was shown and
// gives the answers queued in it.
class TrackerDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Entries added here are all of one moment, whenever the tests run.
  void initTestCase() {
    // The clock is set for the whole process, not for one dialog, so one call covers all the
    // tests. The later checks of the time box count on exactly this moment.
    setTrackerClockForTesting([] { return *parseEntryTime("2026-12-25T09:00:00"); });
  }
  void cleanupTestCase() { setTrackerClockForTesting(nullptr); }

  // Follows one user from an empty folder to a saved file: add a name, type two readings, add a
  // third by QuickAdd, change the graph, print it, then save and read the file back.
  void weightTrackerMainPath() {
    InTempFolder here;
    RecordingMessenger m;
    auto dlg = SingleValueTrackerDialog::weight(m);
    QCOMPARE(dlg->objectName(), QStringLiteral("141"));
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Weight Tracker"));
    QCOMPARE(textOf(*dlg, 1011), QString());
    for (int c : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1011, 1012, 136, 1})
      QVERIFY2(dlg->findChild<QWidget*>(QString::number(c)), qPrintable(QString::number(c)));

    // The name goes into 1010 and 1008 adds it; the new user is then the selected one in 1001, so
    // the readings typed next belong to it.
    type(*dlg, 1010, QStringLiteral("Ann"));
    press(*dlg, 1008);
    QCOMPARE(control<QComboBox>(*dlg, 1001)->currentText(), QStringLiteral("Ann"));
    QCOMPARE(control<QLineEdit>(*dlg, 1003)->text(), QString());  // empty, for the first reading
    QVERIFY(!control<QPushButton>(*dlg, 1006)->isEnabled());
    type(*dlg, 1003, QStringLiteral("150"));
    press(*dlg, 1004);
    type(*dlg, 1003, QStringLiteral("152"));
    press(*dlg, 1004);
    QCOMPARE(textOf(*dlg, 1011), QStringLiteral("2 entries"));
    QCOMPARE(dlg->chart().state().title(), "Ann's weight trend over 2 entries");
    QVERIFY(dlg->chart().shownChart());

    // QuickAdd from a click on a label of the dialog: the highest item, 152 + 3.
    PopupMenu offered;
    // Stands in for the popup menu: it keeps a copy of what was offered and picks the last item by
    // its index, here 6 of 0 to 6.
    dlg->setMenuRunner([&offered](QWidget*, const PopupMenu& menu, QPoint) {
      offered = menu;
      return static_cast<int>(menu.size()) - 1;
    });
    QLabel* hint = labelWithText(*dlg, QStringLiteral("Click for QuickAdd"));
    QVERIFY(hint);
    QTest::mouseClick(hint, Qt::LeftButton);
    // Seven items, one apart, are centred on the last reading: 152 - 3 = 149 comes first and 152 +
    // 3 = 155 last.
    QCOMPARE(offered.size(), std::size_t{7});
    QCOMPARE(offered.front().text, std::string("149"));
    // Picking an item both fills the box and records the reading; 1004 isn't pressed for it.
    QCOMPARE(control<QLineEdit>(*dlg, 1003)->text(), QStringLiteral("155"));
    QCOMPARE(textOf(*dlg, 1011), QStringLiteral("3 entries"));

    auto* types = control<QComboBox>(*dlg, 1002);
    // The position in the list is not the graph type itself: position 1 stands for type 3 together
    // with grid style 0.
    types->setCurrentIndex(1);
    QCOMPARE(dlg->chart().state().graphType(), 3);
    QCOMPARE(dlg->chart().state().gridStyle(), 0);

    // Print Graph prints the chart on the printer it is given.
    QPrinter printer;
    // PDF output goes to a file in the temporary folder, so the test needs no real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(here.dir.filePath(QStringLiteral("graph.pdf")));
    dlg->chart().setPrinter(&printer);
    press(*dlg, 136);
    // QFile::size() is 0 for a file that doesn't exist, so this one check covers both a missing
    // and an empty print.
    QVERIFY(QFile(here.dir.filePath(QStringLiteral("graph.pdf"))).size() > 0);

    press(*dlg, 1);
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QVERIFY(m.shown.empty());
    // A fresh collection reads the file from disk, so the check covers what was written and not
    // what the dialog still holds in memory.
    CWeightTracker back;
    QVERIFY(back.load("wt.dat").loaded);
    QCOMPARE(back.record(0).values(), (std::vector<std::uint16_t>{150, 152, 155}));
  }

  // Empties all four trackers in memory and then cancels. The files must keep every byte, which
  // shows that adding and deleting users touches the disk only on a save.
  void cancelLeavesEveryTrackerFileUnchanged() {
    InTempFolder here;
    putTracker(CWeightTracker(), "wt.dat", "Ann", {150});
    putTracker(CDietTracker(), "dt.dat", "Ann", {204, 1024, 651, 2000});
    putTracker(CTracker(), "bpt.dat", "Ann", {120, 80});
    putTracker(CTracker(), "bst.dat", "Fasting", {95});
    // Taken before the dialogs are constructed, so a dialog that rewrote its file merely by
    // opening would be caught too.
    const QByteArray before[4] = {here.bytes("wt.dat"), here.bytes("dt.dat"), here.bytes("bpt.dat"),
                                  here.bytes("bst.dat")};
    RecordingMessenger m;
    std::vector<std::unique_ptr<TrackerDialog>> dialogs;
    dialogs.push_back(SingleValueTrackerDialog::weight(m));
    dialogs.push_back(std::make_unique<DietTrackerDialog>(m, builtInFoodsOnly()));
    dialogs.push_back(std::make_unique<BloodPressureTrackerDialog>(m));
    dialogs.push_back(SingleValueTrackerDialog::bloodSugar(m));
    for (auto& dlg : dialogs) {
      // In the blood sugar tracker (147) the list names times of measuring, such as Fasting, where
      // the others name people.
      QCOMPARE(control<QComboBox>(*dlg, 1001)->currentText(), dlg->objectName() == "147" ? "Fasting" : "Ann");
      type(*dlg, 1010, QStringLiteral("Zoe"));
      press(*dlg, 1008);
      // Two presses for two names, the one from the file and the one just added. The list must
      // then be empty.
      press(*dlg, 1007);
      press(*dlg, 1007);
      QCOMPARE(control<QComboBox>(*dlg, 1001)->count(), 0);
      // Calling reject() directly discards the changes without a question, unlike Escape and the
      // close box in the next test.
      dlg->reject();
    }
    QCOMPARE(here.bytes("wt.dat"), before[0]);
    QCOMPARE(here.bytes("dt.dat"), before[1]);
    QCOMPARE(here.bytes("bpt.dat"), before[2]);
    QCOMPARE(here.bytes("bst.dat"), before[3]);
    QVERIFY(m.shown.empty());
  }

  // Escape and the close box ask before readings not saved are lost; Cancel stays,
  // No discards, Yes saves. Unchanged, they close without a question.
  void escapeAndTheCloseBoxAskBeforeUnsavedReadingsAreLost() {
    InTempFolder here;
    putTracker(CWeightTracker(), "wt.dat", "Ann", {150});
    const QByteArray before = here.bytes("wt.dat");
    // The question names the file by its absolute path, although the tracker itself uses the
    // relative name.
    const std::string question =
        "Save Changes to " + QDir(here.dir.path()).absoluteFilePath("wt.dat").toStdString() + "?";
    // One messenger serves all the blocks below, so the counts of shown messages add up: none for
    // the unchanged dialog, then Cancel, No, Cancel and Yes make four.
    RecordingMessenger m;
    auto addReading = [](QWidget& dlg, const QString& value) {
      type(dlg, 1003, value);
      press(dlg, 1004);
    };
    {
      auto dlg = SingleValueTrackerDialog::weight(m);
      dlg->show();
      QTest::keyClick(dlg.get(), Qt::Key_Escape);
      QVERIFY(!dlg->isVisible());
      QVERIFY(m.shown.empty());
    }
    {
      auto dlg = SingleValueTrackerDialog::weight(m);
      dlg->show();
      addReading(*dlg, QStringLiteral("152"));
      m.answersToGive = {Answer::kCancel};
      QTest::keyClick(dlg.get(), Qt::Key_Escape);
      QVERIFY(dlg->isVisible());
      QCOMPARE(m.shown.size(), std::size_t{1});
      QCOMPARE(m.shown[0].text, question);
      QCOMPARE(m.shown[0].answers, AnswerSet::kYesNoCancel);
      // No throws the 152 away, so the next block starts again from the single reading 150.
      m.answersToGive = {Answer::kNo};
      QTest::keyClick(dlg.get(), Qt::Key_Escape);
      QVERIFY(!dlg->isVisible());
      QCOMPARE(here.bytes("wt.dat"), before);
    }
    {
      auto dlg = SingleValueTrackerDialog::weight(m);
      dlg->show();
      addReading(*dlg, QStringLiteral("153"));
      addReading(*dlg, QStringLiteral("154"));
      m.answersToGive = {Answer::kCancel};
      // close() returns false when the dialog refuses the close event, which is how Cancel keeps
      // the window open.
      QVERIFY(!dlg->close());
      QVERIFY(dlg->isVisible());
      m.answersToGive = {Answer::kYes};
      QVERIFY(dlg->close());
      QVERIFY(!dlg->isVisible());
      QCOMPARE(m.shown.size(), std::size_t{4});
      CWeightTracker back;
      QVERIFY(back.load("wt.dat").loaded);
      // Both readings added in this block are saved, and the discarded 152 hasn't come back.
      QCOMPARE(back.record(0).values(), (std::vector<std::uint16_t>{150, 153, 154}));
    }
    {
      // Saved with Save, then closed: nothing to ask.
      auto dlg = SingleValueTrackerDialog::weight(m);
      dlg->show();
      addReading(*dlg, QStringLiteral("155"));
      press(*dlg, 1012);
      QVERIFY(dlg->close());
      // Still four: once 1012 has saved the reading, closing counts as unchanged.
      QCOMPARE(m.shown.size(), std::size_t{4});
    }
  }

  // Covers one blood pressure reading, from the two boxes through its class and the chart, and
  // then what Save and Exit does when a box holds no number.
  void bloodPressureTrackerMainPath() {
    InTempFolder here;
    RecordingMessenger m;
    BloodPressureTrackerDialog dlg(m);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Blood Pressure Tracker"));
    QCOMPARE(control<QLineEdit>(dlg, 1002)->text(), QStringLiteral("0"));
    QCOMPARE(control<QPushButton>(dlg, 1)->text(), QStringLiteral("Save and E&xit"));
    type(dlg, 1010, QStringLiteral("Bob"));
    press(dlg, 1008);
    // 1002 takes the lower value and 1004 the upper one; 1005 records both as one reading, which
    // is why the label says one entry and not two.
    type(dlg, 1002, QStringLiteral("80"));
    type(dlg, 1004, QStringLiteral("120"));
    press(dlg, 1005);
    QCOMPARE(control<Panel3D>(dlg, 1003)->state().caption, std::string("Normal"));
    QCOMPARE(textOf(dlg, 1011), QStringLiteral("1 entry"));
    // One set for each of the two pressures, the upper one first: set 0 starts with 120.
    QCOMPARE(dlg.chart().state().numSets(), 2);
    QCOMPARE(dlg.chart().state().value(0, 0), 120.0f);

    // Save and Exit saves first, then refuses to close over a box that is not a number.
    type(dlg, 1002, QStringLiteral("12a"));
    press(dlg, 1);
    QVERIFY(dlg.result() != QDialog::Accepted);
    QCOMPARE(m.texts(), std::vector<std::string>{"Please enter an integer."});
    // The folder started empty, so the file can only come from this press: the reading was saved
    // although the dialog stayed open.
    QVERIFY(QFile::exists(QStringLiteral("bpt.dat")));
    type(dlg, 1002, QStringLiteral("125"));
    press(dlg, 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
  }

  // The offscreen screen is 800 x 600: every tracker window fits on it whole, its
  // graph narrower than on a larger screen where it has to be.
  void everyTrackerWindowFitsOnASmallScreen() {
    InTempFolder here;
    putTracker(CTracker(), "bpt.dat", "Ann", {128, 82});
    RecordingMessenger m;
    std::vector<std::unique_ptr<TrackerDialog>> dialogs;
    dialogs.push_back(SingleValueTrackerDialog::weight(m));
    dialogs.push_back(std::make_unique<DietTrackerDialog>(m, builtInFoodsOnly()));
    dialogs.push_back(std::make_unique<BloodPressureTrackerDialog>(m));
    dialogs.push_back(SingleValueTrackerDialog::bloodSugar(m));
    for (auto& dlg : dialogs) {
      // Guards the assumption of the test. On a wider screen the width limit below would prove
      // nothing, so the test fails here instead.
      QCOMPARE(dlg->screen()->availableGeometry().width(), 800);
      dlg->show();
      // The size is final only once the window is really shown, so the widths are read after this
      // wait.
      QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
      QVERIFY2(dlg->width() <= 800 - 16, qPrintable(dlg->objectName() + ": " + QString::number(dlg->width())));
      // Nothing is squeezed below what it needs: the layout holds at that width.
      QVERIFY(dlg->width() >= dlg->minimumSizeHint().width());
      auto* chart = dlg->findChild<ChartControl*>();
      // The graph may give up width to make the window fit, but never below 260 pixels.
      QVERIFY(chart && chart->width() >= 260);
      dlg->reject();
    }
    QVERIFY(m.shown.empty());
  }

  void dietTrackerRecordsADayAndShowsTheShares() {
    InTempFolder here;
    CDay day;
    day.meal(0).add(FoodId{0}, 300);
    // The day file must exist before the dialog is constructed, since the list of files is already
    // checked right after that.
    QVERIFY(saveDayFile("monday.vx4", day).ok());
    RecordingMessenger m;
    DietTrackerDialog dlg(m, builtInFoodsOnly());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Diet Tracker"));
    auto* files = control<QComboBox>(dlg, 1013);
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->currentText(), QStringLiteral("monday.vx4"));
    type(dlg, 1010, QStringLiteral("Ann"));
    press(dlg, 1008);
    // No day yet: no average, so the panels stay empty and the Calories say so.
    QCOMPARE(textOf(dlg, 1019), QStringLiteral("no data"));
    for (int panel : {1016, 1017, 1018}) {
      QVERIFY(!control<Panel3D>(dlg, panel)->state().floodShowPct);
      QCOMPARE(control<Panel3D>(dlg, panel)->state().floodPercent, 0);
    }
    picture(dlg, "diet-tracker-empty.png");
    // Records the day file selected in 1013 for the current user; from here on there is an average
    // to show.
    press(dlg, 1004);
    QCOMPARE(textOf(dlg, 1011), QStringLiteral("1 day"));
    QVERIFY(control<Panel3D>(dlg, 1016)->state().floodShowPct);
    picture(dlg, "diet-tracker.png");
    // The expected shares come from the dialog's own model, so these checks prove that each panel
    // shows its own share, not that the shares are computed correctly.
    const DietShares s = AverageDietShares(dlg.model().days());
    QCOMPARE(control<Panel3D>(dlg, 1016)->state().floodPercent, s.fat);
    QCOMPARE(control<Panel3D>(dlg, 1017)->state().floodPercent, s.carbohydrate);
    QCOMPARE(control<Panel3D>(dlg, 1018)->state().floodPercent, s.protein);
    QCOMPARE(textOf(dlg, 1019), QStringLiteral("%1 kcal/day").arg(s.averageEnergy));
    // Without this, a day that was read as empty would pass the comparison above with 0 kcal/day.
    QVERIFY(s.averageEnergy > 0);
    // One set each for fat, carbohydrate and protein.
    QCOMPARE(dlg.chart().state().numSets(), 3);
    QCOMPARE(dlg.chart().state().graphType(), 8);
    control<QComboBox>(dlg, 1014)->setCurrentIndex(1);
    QCOMPARE(dlg.chart().state().graphStyle(), 0);
    QVERIFY(m.shown.empty());
  }

  void dietTrackerTakesDaysFromAFolderTheUserChooses() {
    InTempFolder here;
    QDir(here.dir.path()).mkdir(QStringLiteral("days"));
    QDir(here.dir.path()).mkdir(QStringLiteral("empty"));
    CDay day;
    day.meal(0).add(FoodId{0}, 300);
    // Saved one level below the current folder. The list starts empty, which shows that subfolders
    // are not searched.
    QVERIFY(saveDayFile("days/tuesday.vx4", day).ok());
    RecordingMessenger m;
    DietTrackerDialog dlg(m, builtInFoodsOnly());
    type(dlg, 1010, QStringLiteral("Ann"));
    press(dlg, 1008);
    QCOMPARE(control<QComboBox>(dlg, 1013)->count(), 0);  // nothing listed here
    std::string answer = here.dir.filePath(QStringLiteral("days")).toStdString();
    // Replaces the folder chooser. The lambda holds `answer` by reference, so assigning a new path
    // to it later changes what the next click chooses.
    dlg.setFolderAsker([&](QWidget*, const std::string&, const std::string&) { return std::optional(answer); });
    auto* folder = dlg.findChild<QPushButton*>(QStringLiteral("folder"));
    QTest::mouseClick(folder, Qt::LeftButton);
    auto* files = control<QComboBox>(dlg, 1013);
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->currentText(), QStringLiteral("tuesday.vx4"));
    press(dlg, 1004);
    QCOMPARE(textOf(dlg, 1011), QStringLiteral("1 day"));
    // The list shows only the bare file name, so an energy above zero proves that the day was read
    // from the chosen folder and not from the current one.
    QVERIFY(dlg.model().days().front().energy > 0);
    answer = here.dir.filePath(QStringLiteral("empty")).toStdString();
    QTest::mouseClick(folder, Qt::LeftButton);
    QCOMPARE(files->count(), 0);
    // With no file to record, the button is disabled, and an empty folder brings no message.
    QVERIFY(!control<QPushButton>(dlg, 1004)->isEnabled());
    QVERIFY(m.shown.empty());
  }

  void bloodSugarTrackerQuickAddWithoutATime() {
    InTempFolder here;
    RecordingMessenger m;
    auto dlg = SingleValueTrackerDialog::bloodSugar(m);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Blood Sugar Tracker"));
    QCOMPARE(control<QPushButton>(*dlg, 1007)->text(), QStringLiteral("De&lete Above Time"));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    // A point 4 pixels from the bottom left corner belongs to the dialog itself and not to a
    // control. It depends on the height, so the window must be shown first.
    QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, QPoint(4, dlg->height() - 4));
    QCOMPARE(m.texts(), std::vector<std::string>{"Please add a time."});
    // With no time in the list, QuickAdd has nothing to add a reading to; it asks for one and puts
    // the focus in the box where its name is typed.
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(*dlg, 1010));
  }

  void failedSaveKeepsTheDialogOpenAndTheOldFile() {
    InTempFolder here;
    putTracker(CTracker(), "bst.dat", "Fasting", {95});
    const QByteArray before = here.bytes("bst.dat");
    RecordingMessenger m;
    auto dlg = SingleValueTrackerDialog::bloodSugar(m);
    // Adds a reading that is not saved yet, so the failed save has something to lose.
    type(*dlg, 1003, QStringLiteral("101"));
    press(*dlg, 1004);
    // Makes writes fail as they do on a full disk. The hook is process-wide, so it is removed
    // right after the press, before any check can leave the test early and spoil the saves of
    // later tests.
    setWriteFaultHookForTesting([](std::size_t) { return ENOSPC; });
    press(*dlg, 1);
    setWriteFaultHookForTesting(nullptr);
    QVERIFY(dlg->result() != QDialog::Accepted);
    QCOMPARE(m.shown.size(), std::size_t{1});
    QCOMPARE(m.shown[0].text, std::string("Internal application error."));
    QVERIFY(m.shown[0].icon == MessageIcon::kStop);
    QCOMPARE(here.bytes("bst.dat"), before);
    // The old reading and the new one are both still in the dialog, so the user can try to save
    // again.
    QCOMPARE(textOf(*dlg, 1011), QStringLiteral("2 entries"));
  }

  void damagedFileIsKeptBeforeItIsReplaced() {
    InTempFolder here;
    CWeightTracker t;
    t.addUser("Ann");
    t.record(0).append(150);
    t.addUser("Bob");
    t.record(1).append(200);
    Bytes b;
    QVERIFY(t.encode(b).ok());
    // Dropping the last byte cuts into the second user's record. The first user's record is still
    // whole and is the one that can be read.
    b.pop_back();
    QVERIFY(writeFileAtomically("wt.dat", b).ok());
    const QByteArray damaged = here.bytes("wt.dat");

    RecordingMessenger m;
    // Queued before the dialog is constructed, because the notice about the damage already appears
    // during loading. The other two answers are used by the save.
    m.answersToGive = {Answer::kOk, Answer::kYes, Answer::kOk};  // notice, question, where it was kept
    auto dlg = SingleValueTrackerDialog::weight(m);
    QCOMPARE(m.texts(), std::vector<std::string>{trackerDamagedText("wt.dat", 1)});
    QCOMPARE(control<QComboBox>(*dlg, 1001)->count(), 1);
    // Saving would replace the damaged file with the one user that could be read, so the dialog
    // asks first. After Yes it keeps a copy as wt.dat.damaged and then says where that copy is.
    press(*dlg, 1012);
    QCOMPARE(m.shown.size(), std::size_t{3});
    QVERIFY(m.shown[1].answers == AnswerSet::kYesNo);
    QVERIFY(QString::fromStdString(m.shown[2].text).contains(here.dir.filePath(QStringLiteral("wt.dat.damaged"))));
    // The copy holds the same bytes as the damaged file, including the part that couldn't be read.
    QCOMPARE(here.bytes("wt.dat.damaged"), damaged);
    CWeightTracker back;
    QVERIFY(!back.load("wt.dat").damaged);
    QCOMPARE(back.count(), 1);
  }

  // Memory and time stay small for the longest name a file can hold.
  void longNameIsShownCutAndKeptWhole() {
    InTempFolder here;
    // 65535 is the largest number that fits in 16 bits.
    const std::string name(65535, 'n');
    putTracker(CWeightTracker(), "wt.dat", name, {150, 152});
    const QByteArray before = here.bytes("wt.dat");
    RecordingMessenger m;
    auto dlg = SingleValueTrackerDialog::weight(m);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    QApplication::processEvents();
    // The first 1000 characters and one ellipsis, 1001 in all. The list and the chart title use
    // the same cut text.
    const QString shown = QString(1000, QLatin1Char('n')) + QChar(0x2026);
    QCOMPARE(control<QComboBox>(*dlg, 1001)->itemText(0), shown);
    QCOMPARE(QString::fromStdString(dlg->chart().state().title()),
             shown + QStringLiteral("'s weight trend over 2 entries"));
    QCOMPARE(control<QLineEdit>(*dlg, 1010)->maxLength(), 1000);
    // The file keeps the name whole.
    press(*dlg, 1012);
    // Saving without a change gives back the same bytes, so the cut applies to the display and
    // never reaches the stored name.
    QCOMPARE(here.bytes("wt.dat"), before);
    QVERIFY(m.shown.empty());
  }

  // The controls of the entries: the unit of a new weight history, the time a
  // reading is taken at, the list of entries and the buttons that change and
  // delete one, and the import button.
  void entriesAreTakenAtATimeChangedDeletedAndImported() {
    InTempFolder here;
    RecordingMessenger m;
    auto dlg = SingleValueTrackerDialog::weight(m);
    type(*dlg, 1010, QStringLiteral("Ann"));
    press(*dlg, 1008);
    QCOMPARE(control<QLineEdit>(*dlg, 1003)->text(), QString());

    auto* unit = control<QComboBox>(*dlg, 1015);
    QVERIFY(unit && unit->isEnabled());
    QCOMPARE(unit->currentText(), QStringLiteral("lb"));
    // Sets the unit of the history only. The dialog still displays in pounds, so the checks below
    // expect converted values.
    unit->setCurrentIndex(1);  // this history is kept in kilograms

    auto* taken = control<QDateTimeEdit>(*dlg, 1021);
    QVERIFY(taken);
    QCOMPARE(taken->dateTime(), QDateTime(QDate(2026, 12, 25), QTime(9, 0)));  // now
    taken->setDateTime(QDateTime(QDate(2026, 12, 20), QTime(7, 30)));
    // A number without a unit is taken in the unit of the history: 72.4 means kilograms, listed as
    // 72.4 x 2.2046 = 159.6 lb.
    type(*dlg, 1003, QStringLiteral("72.4"));
    press(*dlg, 1004);
    auto* list = control<QTreeWidget>(*dlg, 1020);
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("2026-12-20 07:30"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("159.6 lb"));
    // The numbers already stored would mean something else in another unit, so the choice is
    // locked after the first entry.
    QVERIFY(!unit->isEnabled());  // chosen once
    // values() gives whole numbers in the unit of the history, so 72.4 appears as 72; the exact
    // reading is kept beside it, as the box shows below.
    QCOMPARE(dlg->model().collection().record(0).values(), std::vector<std::uint16_t>{72});

    QVERIFY(!control<QPushButton>(*dlg, 1022)->isEnabled());
    list->setCurrentItem(list->topLevelItem(0));
    // Selecting an entry fills the box with the reading in the unit it was taken in, not with the
    // converted text of the list. Changing it therefore starts from the exact value.
    QCOMPARE(control<QLineEdit>(*dlg, 1003)->text(), QStringLiteral("72.4 kg"));
    type(*dlg, 1003, QStringLiteral("70 kg"));
    press(*dlg, 1022);
    // 70 x 2.2046 = 154.3.
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("154.3 lb"));
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("2026-12-20 07:30"));  // its time kept
    // Selected again, so that the delete doesn't depend on the selection surviving the change.
    list->setCurrentItem(list->topLevelItem(0));
    press(*dlg, 1023);
    QCOMPARE(list->topLevelItemCount(), 0);
    // 1024 sets the time box back to now, which is the fixed clock's moment.
    press(*dlg, 1024);
    QCOMPARE(taken->dateTime(), QDateTime(QDate(2026, 12, 25), QTime(9, 0)));
    QVERIFY(m.shown.empty());

    QFile csv(here.dir.filePath(QStringLiteral("in.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("name,entry,weight,date,typed\r\nBo,1,,2026-12-01T08:00:00,180 lb\r\n");
    // Closing writes out the buffered text; the import reads the file by its path and needs it
    // complete.
    csv.close();
    std::string suggested;
    // Replaces the file chooser and records the name the dialog suggests, which is the tracker
    // file's own name with the ending csv.
    dlg->setImportPathAsker([&](QWidget*, const std::string& s) -> std::optional<std::string> {
      suggested = s;
      return here.dir.filePath(QStringLiteral("in.csv")).toStdString();
    });
    m.answersToGive = {Answer::kYes};
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("import")), Qt::LeftButton);
    QCOMPARE(suggested, std::string("wt.csv"));
    QCOMPARE(control<QComboBox>(*dlg, 1001)->currentText(), QStringLiteral("Bo"));
    // The weight column of the imported row is empty, so the value and its unit come from the
    // typed column.
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("180 lb"));
  }

  // Under metric units the weight tracker lists, graphs and titles its axis in
  // kilograms, whatever the unit of the history; a new history starts in kg.
  void metricUnitsShowKilograms() {
    InTempFolder here;
    putTracker(CWeightTracker(), "wt.dat", "Ann", {176});  // a history from before units were kept
    RecordingMessenger m;
    auto dlg = SingleValueTrackerDialog::weight(m, nullptr, UnitSystem::kMetric);
    auto* list = control<QTreeWidget>(*dlg, 1020);
    // The number is not converted: read as pounds, 176 would be listed as about 79.8 kg.
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("176 kg"));  // taken in the shown unit
    QCOMPARE(dlg->chart().state().axes().valueUnit, std::string("kg"));
    QCOMPARE(control<QComboBox>(*dlg, 1015)->currentText(), QStringLiteral("kg"));
    auto sugar = SingleValueTrackerDialog::bloodSugar(m, nullptr, UnitSystem::kMetric);
    type(*sugar, 1010, QStringLiteral("Fasting"));
    press(*sugar, 1008);
    type(*sugar, 1003, QStringLiteral("5.6"));
    press(*sugar, 1004);
    // The list keeps the reading as it was typed, in mmol/L.
    QCOMPARE(control<QTreeWidget>(*sugar, 1020)->topLevelItem(0)->text(1), QStringLiteral("5.6 mmol/L"));
    // The stored whole number is in mg/dL: 5.6 x about 18 is 100.9, rounded to 101.
    QCOMPARE(sugar->model().collection().record(0).values(), std::vector<std::uint16_t>{101});
    QVERIFY(m.shown.empty());
  }

  void exportWritesTheCsvOfTheFile() {
    InTempFolder here;
    // Four values, two for each reading, so the export has two rows.
    putTracker(CTracker(), "bpt.dat", "Bob", {120, 80, 130, 85});
    RecordingMessenger m;
    BloodPressureTrackerDialog dlg(m);
    std::string suggested;
    const std::string target = here.dir.filePath(QStringLiteral("bob.csv")).toStdString();
    dlg.setExportPathAsker([&](QWidget*, const std::string& s) -> std::optional<std::string> {
      suggested = s;
      return target;
    });
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("export")), Qt::LeftButton);
    QCOMPARE(suggested, std::string("bpt.csv"));
    // Compared byte for byte, with the CRLF line ends. Entries are numbered from 1, and the date
    // and typed columns are empty because putTracker gives no time or text. Each row gets its own
    // class: 120/80 is Normal, 130/85 High normal.
    QCOMPARE(here.bytes(QStringLiteral("bob.csv")),
             QByteArray("name,entry,systolic,diastolic,date,typed,class\r\nBob,1,120,80,,,Normal\r\n"
                        "Bob,2,130,85,,,High normal\r\n"));
    QVERIFY(m.shown.empty());
  }
};

// Runs the tests one after another in a single process with one QApplication. The current folder,
// the clock and the write hook are shared between them, so a test that changes one must put it
// back.
QTEST_MAIN(TrackerDialogsTest)
#include "tracker_dialogs_test.moc"
