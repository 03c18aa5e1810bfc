// The weight control planner (111) over a folder of saved days and a temporary
// settings file: adding and removing days, the spins, the graphs of a plan day
// (218) and Print Plan, enabled only while there is a plan.

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "calc_dialog_test_support.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "widgets/controls/button_3d.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/spin_button.h"
#include "widgets/dialogs/weight_plan_dialog.h"
#include "widgets/controls/caloric_analysis_dialog.h"

using namespace px;
using namespace px::testing;

namespace {

constexpr std::string_view kSection = "Weight Control Plan";

// A saved day of `cups` cups of milk (food 0, 244 g each) in the folder.
std::string saveMilkDay(const QTemporaryDir& dir, const char* name, int cups) {
  // Each cup is an entry of its own, so four cups become four entries of 244 g, 976 g together,
  // and eight cups make 1952 g.
  CDay day;
  for (int k = 0; k < cups; ++k) day.meal(0).add(FoodId{0}, 244);
  const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
  verifyStored(saveDayFile(path, day));
  return path;
}

// Holds two day files of different size and one file that is not a day, so a test can tell the
// days apart and see what the dialog lists. QTemporaryDir deletes the folder with this object, so
// each test declares it ahead of the dialog that reads from it.
struct PlanFolder {
  QTemporaryDir dir;
  PlanFolder() {
    saveMilkDay(dir, "a.vx4", 4);
    saveMilkDay(dir, "b.vx4", 8);
    QFile other(dir.filePath(QStringLiteral("notes.txt")));
    if (other.open(QIODevice::WriteOnly)) other.write("not a day");
  }
  std::string path() const { return dir.path().toStdString(); }
};

void select(QListWidget* list, int row) { list->setCurrentRow(row); }

}  // namespace

// Each test builds its own folder, settings store and messenger, so none depends on what another
// one stored or on the order they run in.
class WeightPlanDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Under metric units the projection's units read in kilograms.
  void metricUnitsLabelTheProjectionInKilograms() {
    PlanFolder folder;
    TempSettings s;
    // Written before the dialog is built, so the setting is already in the store whenever the
    // dialog reads it.
    QVERIFY(s.store.writeText("Options", "Units", "metric").ok());
    RecordingMessenger m;
    CWeightPlanDlg dlg(s.store, m, folder.path(), s.bench.personalFoods(), [](QWidget*, const WeightPlanModel&) {});
    dlg.show();
    QCOMPARE(missingTexts(dlg, {"kg per week.", "kg per month.", "kg per quarter.", "kg in"}), QStringList{});
    QVERIFY(!labelTexts(dlg).contains(QStringLiteral("lbs. per week.")));
    // The starting weight is 180 pounds, and 180 x 0.4536 = 81.65, shown as 81.6.
    QCOMPARE(shown(dlg, 256), QStringLiteral("81.6"));
    QTest::keyClick(control<SpinButton>(dlg, 154), Qt::Key_Up);
    // One step of the spin is still a pound under metric units: 181 pounds are 82.1 kg, not 82.6
    // or 81.7.
    QCOMPARE(shown(dlg, 256), QStringLiteral("82.1"));
    select(control<QListWidget>(dlg, 129), 0);
    QTest::mouseClick(control<QPushButton>(dlg, 131), Qt::LeftButton);
    QVERIFY(!shown(dlg, 148).isEmpty());
    QCOMPARE(shown(dlg, 148), QString::fromStdString(dlg.model().controlText(148)));
  }

  void addRemoveSpinsAndPrint() {
    PlanFolder folder;
    TempSettings s;
    RecordingMessenger m;
    // Gets one element for each call of the printer, so it shows both how often printing happened
    // and how long the plan was.
    std::vector<std::size_t> printed;  // plan lengths handed to the printer
    CWeightPlanDlg dlg(s.store, m, folder.path(), s.bench.personalFoods(),
                       [&](QWidget*, const WeightPlanModel& plan) { printed.push_back(plan.plan().size()); });
    dlg.show();
    QCOMPARE(dlg.objectName(), QStringLiteral("111"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Weight Control Planner"));
    auto* files = control<QListWidget>(dlg, 129);
    auto* plan = control<QListWidget>(dlg, 142);
    auto* print = control<QPushButton>(dlg, 136);
    QCOMPARE(files->count(), 2);  // the documents only
    QCOMPARE(files->item(1)->text(), QStringLiteral("b.vx4"));
    // Belongs to the starting values, weight 180 and activity level 5, which the spin steps
    // further down move to 181 and 6.
    QCOMPARE(shown(dlg, 147), QStringLiteral("2520"));
    QCOMPARE(shown(dlg, 158), QStringLiteral("0"));
    QVERIFY(!print->isEnabled());
    for (int spin : {154, 134}) QCOMPARE(control<SpinButton>(dlg, spin)->get(SpinProperty::kDelay), 100L);
    QCOMPARE(control<SpinButton>(dlg, 155)->get(SpinProperty::kDelay), 150L);

    // Add with the button, then the same day again and the other with a double click.
    select(files, 0);
    QTest::mouseClick(control<QPushButton>(dlg, 131), Qt::LeftButton);
    QVERIFY(print->isEnabled());
    // The selection in the file list is left alone, so this adds a.vx4 a second time; a plan may
    // hold the same day more than once.
    QTest::mouseClick(control<QPushButton>(dlg, 131), Qt::LeftButton);
    // visualItemRect answers in viewport coordinates, which is why the mouse events below go to
    // the viewport and not to the list itself.
    const QRect second = files->visualItemRect(files->item(1));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      second.center());  // a double click: click, then the second
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, second.center());
    // Two button clicks give a.vx4 twice, and the whole double click adds b.vx4 just once: its
    // leading single click only selects.
    QCOMPARE(plan->count(), 3);
    QCOMPARE(plan->item(2)->text(), QStringLiteral("b.vx4"));
    QCOMPARE(shown(dlg, 158), QStringLiteral("3"));
    const std::string average = dlg.model().controlText(156);
    QVERIFY(!average.empty());
    QCOMPARE(shown(dlg, 156), QString::fromStdString(average));
    // The plan holds 4, 4 and 8 cups of milk, 16 over three days or about 5.3 a day, which stays
    // below the maintenance Calories.
    QCOMPARE(shown(dlg, 159), QStringLiteral("LOSE"));

    // The weight and activity spins change the maintenance Calories and the projection.
    const QString perWeek = shown(dlg, 148);
    QTest::keyClick(control<SpinButton>(dlg, 154), Qt::Key_Up);
    QCOMPARE(shown(dlg, 145), QStringLiteral("181"));
    // Only the weight has moved so far, so the activity level passed here is still 5.
    QCOMPARE(shown(dlg, 147), QString::number(MaintenanceCalories(181, 5)));
    QTest::keyClick(control<SpinButton>(dlg, 155), Qt::Key_Up);
    QCOMPARE(shown(dlg, 146), QStringLiteral("6"));
    QCOMPARE(shown(dlg, 147), QString::number(MaintenanceCalories(181, 6)));
    // Needed beside the comparison with the model: if neither the label nor the model had reacted
    // to the spins, those two would still agree.
    QVERIFY(shown(dlg, 148) != perWeek);
    QCOMPARE(shown(dlg, 148), QString::fromStdString(dlg.model().controlText(148)));
    QTest::keyClick(control<SpinButton>(dlg, 134), Qt::Key_Down);
    QCOMPARE(shown(dlg, 152), QStringLiteral("59"));

    QTest::mouseClick(print, Qt::LeftButton);
    // Comparing the whole vector also proves that one click prints once.
    QCOMPARE(printed, std::vector<std::size_t>{3});

    // Remove: the selected entry; emptying the plan clears the projection and Print.
    for (int k = 0; k < 3; ++k) {
      // Selected anew on each pass, so the test does not rely on which row is current after a
      // removal.
      select(plan, 0);
      QTest::mouseClick(control<QPushButton>(dlg, 130), Qt::LeftButton);
    }
    QCOMPARE(plan->count(), 0);
    QCOMPARE(shown(dlg, 158), QStringLiteral("0"));
    QCOMPARE(shown(dlg, 156), QString());
    QCOMPARE(shown(dlg, 148), QString());
    QVERIFY(!print->isEnabled());
    dlg.printPlan();  // not reachable through the disabled button, and nothing either way
    QCOMPARE(printed.size(), std::size_t{1});

    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Carriage returns are dropped so that the line ending does not matter. The exact text shows
    // that the three spin values are stored and the plan's days are not.
    QCOMPARE(QString::fromStdString(s.store.content()).remove('\r'),
             QStringLiteral("[Weight Control Plan]\nCurrent Weight=181\nActivity Level=6\nDays=59\n"));
    QVERIFY(m.shown.empty());
  }

  // Days from another folder join the plan and keep their own folder.
  void daysFromAFolderTheUserChooses() {
    PlanFolder folder;
    QTemporaryDir elsewhere;
    saveMilkDay(elsewhere, "z.vx4", 2);
    TempSettings s;
    RecordingMessenger m;
    CWeightPlanDlg dlg(s.store, m, folder.path(), s.bench.personalFoods(), {});
    std::string started;
    // Answers in place of the user and records the folder the dialog proposes as a starting point.
    dlg.setFolderAsker([&](QWidget*, const std::string&, const std::string& start) -> std::optional<std::string> {
      started = start;
      return elsewhere.path().toStdString();
    });
    auto* files = control<QListWidget>(dlg, 129);
    select(files, 0);
    QTest::mouseClick(control<QPushButton>(dlg, 131), Qt::LeftButton);  // a.vx4 of the working folder
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("folder")), Qt::LeftButton);
    QCOMPARE(started, folder.path());
    // The new folder's files replace the old list; added to it, they would make three.
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QStringLiteral("z.vx4"));
    select(files, 0);
    QTest::mouseClick(control<QPushButton>(dlg, 131), Qt::LeftButton);
    QCOMPARE(control<QListWidget>(dlg, 142)->count(), 2);
    // The lists show bare file names, so only the full path tells which folder an entry came from.
    // This one must survive the change of folder.
    QCOMPARE(dlg.model().entryPath(0), folder.dir.filePath(QStringLiteral("a.vx4")).toStdString());
    QCOMPARE(dlg.model().entryPath(1), elsewhere.filePath(QStringLiteral("z.vx4")).toStdString());
    QVERIFY(m.shown.empty());
  }

  // Button 218 asks for a plan day first, then shows the graphs of the chosen one.
  void graphsOfTheSelectedPlanDay() {
    PlanFolder folder;
    TempSettings s;
    RecordingMessenger m;
    CWeightPlanDlg dlg(s.store, m, folder.path(), s.bench.personalFoods(), {});
    dlg.show();
    auto* graphs = control<Button3D>(dlg, 218);
    QVERIFY(graphs);
    QTest::mouseClick(graphs, Qt::LeftButton);
    QCOMPARE(m.texts(), std::vector<std::string>{"Please select an item in your plan first."});

    select(control<QListWidget>(dlg, 129), 1);
    QTest::mouseClick(control<QPushButton>(dlg, 131), Qt::LeftButton);
    select(control<QListWidget>(dlg, 142), 0);
    QString opened;
    std::vector<float> grams;
    // Queued before the click because the graphs window runs its own event loop and the click
    // returns only once it closes. The timer fires inside that loop, reads the chart and accepts
    // the window.
    QTimer::singleShot(0, &dlg, [&] {
      QWidget* shownNow =
          QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
      // With no such window the cast gives null, opened stays empty and the comparison after the
      // click fails.
      if (auto* chart = qobject_cast<CaloricAnalysisDialog*>(shownNow)) {
        opened = chart->objectName();
        const ChartState& left = chart->leftChart().state();
        for (int p = 0; p < left.numPoints(); ++p) grams.push_back(left.value(0, p));
        chart->accept();
      }
    });
    QTest::mouseClick(graphs, Qt::LeftButton);
    QCOMPARE(opened, QStringLiteral("120"));
    // The expected values are worked out from the saved file, apart from the dialog, then cast to
    // float because the chart's values are floats and the vectors must match exactly.
    const ExactNutrients day = savedDayTotals(builtInFoodsOnly(), folder.path() + "/b.vx4");
    std::vector<float> shown;
    for (int n : {2, 3, 4}) shown.push_back(float(shownAmount(n, day[n])));
    QCOMPARE(grams, shown);
    // Still the one message from the click without a selection; the second click added none.
    QCOMPARE(m.shown.size(), std::size_t{1});
  }

  // Without a plan printer, Print Plan says so; closing otherwise stores nothing.
  void noPrinterIsSaidAndCancelStoresNothing_data() { addDismissalRows(); }
  void noPrinterIsSaidAndCancelStoresNothing() {
    // The test runs once for each row of the data function, each row being another way to close
    // the dialog.
    QFETCH(int, how);
    PlanFolder folder;
    TempSettings s;
    RecordingMessenger m;
    CWeightPlanDlg dlg(s.store, m, folder.path(), s.bench.personalFoods(), {});
    dlg.show();
    select(control<QListWidget>(dlg, 129), 0);
    QTest::mouseClick(control<QPushButton>(dlg, 131), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(dlg, 136), Qt::LeftButton);
    QCOMPARE(m.shown.size(), std::size_t{1});
    QVERIFY(m.texts()[0].find("cannot be printed") != std::string::npos);
    // Changes a value that accepting would store, so the empty settings file below means the
    // change was really dropped.
    QTest::keyClick(control<SpinButton>(dlg, 155), Qt::Key_Up);
    dismiss(dlg, Dismissal(how));
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(s.bytes(), QByteArray());
  }
};

QTEST_MAIN(WeightPlanDialogTest)
#include "weight_plan_dialog_test.moc"
