// The lab results window (185), driven by its controls in a temporary folder that
// is the current folder while each test runs.

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "domain/trackers/lab_results.h"
#include "widgets/controls/chart_control.h"
#include "widgets/dialogs/lab_results_dialog.h"
#include "dialog_test_support.h"

using namespace px;
using namespace px::testing;

namespace {

// Makes a fresh temporary directory the process's current folder for as long as the object lives.
// Each test declares it before the dialog, so the lab.dat the dialog works on lies in here. Locals
// are destroyed in reverse order, so the dialog goes while the folder still exists.
struct InTempFolder {
  QTemporaryDir dir;
  // Initialised before the constructor body runs, so it holds the folder from before the switch.
  QString old = QDir::currentPath();
  InTempFolder() { QDir::setCurrent(dir.path()); }
  // The body runs before the members are destroyed, so the process has left the directory when
  // QTemporaryDir removes it.
  ~InTempFolder() { QDir::setCurrent(old); }
  // A file that cannot be opened gives a marker instead of an empty array, so a comparison tells a
  // missing file from an empty one.
  QByteArray bytes(const QString& name) const {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  void put(const QString& name, const QByteArray& content) const {
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::WriteOnly)) f.write(content);
  }
};

// Replaces a field's text through key events, as a user would. The old text is selected first, so
// the first key overwrites it; an empty text needs Delete, because keyClicks with no characters
// sends nothing.
void type(QWidget& dlg, int number, const QString& text) {
  auto* e = control<QLineEdit>(dlg, number);
  // A failing QVERIFY returns from this helper only; the test is marked failed, but its next line
  // still runs.
  QVERIFY(e);
  e->selectAll();
  if (text.isEmpty())
    QTest::keyClick(e, Qt::Key_Delete);
  else
    QTest::keyClicks(e, text);
}

}  // namespace

class LabResultsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Typed results are written to lab.dat at once, listed and graphed per test;
  // one without a unit is refused with a message and nothing is written.
  void resultsAreAddedListedGraphedAndRefused() {
    InTempFolder here;
    RecordingMessenger m;
    LabResultsDialog dlg(m);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // The focus check at the end needs an active window, since focusWidget() reports only the
    // focus of the active one.
    dlg.activateWindow();
    auto* taken = control<QDateTimeEdit>(dlg, LabResultsModel::kTakenEdit);
    QVERIFY(taken);
    taken->setDateTime(QDateTime(QDate(2026, 3, 2), QTime(8, 30)));
    type(dlg, LabResultsModel::kTestEdit, QStringLiteral("HbA1c"));
    type(dlg, LabResultsModel::kValueEdit, QStringLiteral("6.1"));
    type(dlg, LabResultsModel::kUnitEdit, QStringLiteral("%"));
    type(dlg, LabResultsModel::kLowEdit, QStringLiteral("4.0"));
    type(dlg, LabResultsModel::kHighEdit, QStringLiteral("5.6"));
    QTest::mouseClick(control<QPushButton>(dlg, LabResultsModel::kAddButton), Qt::LeftButton);
    QVERIFY(m.shown.empty());
    QCOMPARE(here.bytes(QStringLiteral("lab.dat")),
             QByteArray("Palatix lab results 1\n2026-03-02T08:30\tHbA1c\t6.1\t%\t4.0\t5.6\n"));
    auto* list = control<QTreeWidget>(dlg, LabResultsModel::kList);
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("6.1 %"));
    // 6.1 lies above the upper bound 5.6, hence "high".
    QCOMPARE(list->topLevelItem(0)->text(4), QStringLiteral("high"));

    auto* tests = control<QComboBox>(dlg, LabResultsModel::kTestChoice);
    QVERIFY(tests);
    // One recorded test gives two entries; the test itself stands at index 1, after an entry that
    // is there in any case.
    QCOMPARE(tests->count(), 2);
    tests->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it.
    emit tests->activated(1);
    auto* chart = control<ChartControl>(dlg, LabResultsModel::kChart);
    QVERIFY(chart);
    QCOMPARE(chart->state().title(), std::string("HbA1c results"));
    QCOMPARE(chart->state().numPoints(), 1);

    type(dlg, LabResultsModel::kUnitEdit, QString());
    QTest::mouseClick(control<QPushButton>(dlg, LabResultsModel::kAddButton), Qt::LeftButton);
    QCOMPARE(m.shown.size(), std::size_t{1});
    QCOMPARE(list->topLevelItemCount(), 1);
    // The refusal also puts the focus on the field that has to be filled in.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(control<QLineEdit>(dlg, LabResultsModel::kUnitEdit)));
  }

  // Export writes every result as CSV; import adds a CSV's results to the file.
  void csvGoesOutAndComesBackIn() {
    InTempFolder here;
    // The two tabs in a row are an empty low bound; the CSV below must keep it as two commas in a
    // row.
    const QByteArray file = "Palatix lab results 1\n2026-03-02T08:30\tLDL cholesterol\t131\tmg/dL\t\t115\n";
    here.put(QStringLiteral("lab.dat"), file);
    RecordingMessenger m;
    LabResultsDialog dlg(m);
    const std::string target = here.dir.filePath(QStringLiteral("out.csv")).toStdString();
    // Stands in for the file chooser. It captures target by reference, so target has to outlive
    // the click.
    dlg.setExportPathAsker([&](QWidget*, const std::string&) -> std::optional<std::string> { return target; });
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("export")), Qt::LeftButton);
    QCOMPARE(here.bytes(QStringLiteral("out.csv")),
             QByteArray("date,test,value,unit,low,high\r\n2026-03-02T08:30,LDL cholesterol,131,mg/dL,,115\r\n"));
    here.put(QStringLiteral("in.csv"), "date,test,value,unit,low,high\r\n2026-01-05,Vitamin D,42.5,nmol/L,50,\r\n");
    const std::string source = here.dir.filePath(QStringLiteral("in.csv")).toStdString();
    dlg.setImportPathAsker([&](QWidget*, const std::string&) -> std::optional<std::string> { return source; });
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("import")), Qt::LeftButton);
    QCOMPARE(control<QTreeWidget>(dlg, LabResultsModel::kList)->topLevelItemCount(), 2);
    // The date without a time is stored as 00:00, and the January result goes before the March one
    // although it was added later. mid(22) drops the header line, 21 characters and its line feed,
    // leaving the old result to compare unchanged.
    QCOMPARE(here.bytes(QStringLiteral("lab.dat")),
             QByteArray("Palatix lab results 1\n2026-01-05T00:00\tVitamin D\t42.5\tnmol/L\t50\t\n") + file.mid(22));
  }
  // On an 800 x 600 screen (the offscreen one) the window stands whole, with room
  // for a frame: every column of the list, each caption and each result's text
  // whole within its column, and the buttons inside the window.
  void theWindowStandsWholeOnASmallScreen() {
    InTempFolder here;
    here.put(QStringLiteral("lab.dat"),
             "Palatix lab results 1\n2026-03-02T08:30\tLDL cholesterol\t131.25\tmmol/mol"
             "\t100.5\t115.5\n2026-03-04T09:20\tHbA1c\t6.1\t%\t4.0\t5.6\n");
    RecordingMessenger m;
    LabResultsDialog dlg(m);
    QCOMPARE(dlg.screen()->availableGeometry().width(), 800);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Leaves 16 pixels of width and 48 of height for the frame, so the window may be at most 784 x
    // 552.
    QVERIFY2(dlg.width() <= 800 - 16 && dlg.height() <= 600 - 48,
             qPrintable(QStringLiteral("%1x%2").arg(dlg.width()).arg(dlg.height())));
    QVERIFY(dlg.width() >= dlg.minimumSizeHint().width());
    auto* list = control<QTreeWidget>(dlg, LabResultsModel::kList);
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 2);
    const QHeaderView* header = list->header();
    const QFontMetrics fm = list->fontMetrics();
    for (int c = 0; c < list->columnCount(); ++c) {
      const QString caption = list->headerItem()->text(c);
      // The column's right edge must lie within the viewport, so no sideways scrolling is needed
      // to read it.
      QVERIFY2(header->sectionPosition(c) + header->sectionSize(c) <= list->viewport()->width(), qPrintable(caption));
      // The 8 extra pixels allow for the margins around a cell's text, which horizontalAdvance
      // does not count.
      QVERIFY2(header->fontMetrics().horizontalAdvance(caption) + 8 <= header->sectionSize(c), qPrintable(caption));
      for (int r = 0; r < list->topLevelItemCount(); ++r) {
        const QString text = list->topLevelItem(r)->text(c);
        QVERIFY2(fm.horizontalAdvance(text) + 8 <= header->sectionSize(c), qPrintable(text));
      }
    }
    for (const char* name : {"import", "export", "1"}) {
      auto* button = dlg.findChild<QPushButton*>(QString::fromLatin1(name));
      QVERIFY(button);
      // mapTo turns the button's corner into dialog coordinates, which holds however deeply the
      // button is nested.
      QVERIFY2(dlg.rect().contains(QRect(button->mapTo(&dlg, QPoint(0, 0)), button->size())), name);
    }
    QVERIFY(control<ChartControl>(dlg, LabResultsModel::kChart)->width() >= 180);
  }
};

QTEST_MAIN(LabResultsDialogTest)
#include "lab_results_dialog_test.moc"
