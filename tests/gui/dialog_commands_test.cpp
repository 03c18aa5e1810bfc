// The menu commands open the dialogs registered with the program: each command of
// the command rows, with a document window open, runs the dialog of its number.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include "dialog_test_support.h"
#include "frame_fixture.h"
#include "widgets/controls/command_ids.h"
#include "widgets/shell/command_table.h"
#include "widgets/shell/main_frame.h"

using namespace px;
using namespace px::testing;

// Makes `folder` the current folder for one scope.
struct InFolder {
  explicit InFolder(const QString& folder) { QDir::setCurrent(folder); }
  ~InFolder() { QDir::setCurrent(old); }
  QString old = QDir::currentPath();
};

class DialogCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Every command of the rows that the main frame opens a dialog for.
  void eachCommandOpensItsDialog_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("dialog");
    for (const CommandRow& row : commandRows())
      if (row.make) QTest::newRow(qPrintable(QString::number(row.command))) << row.command << row.dialog;
  }

  // Without a document the Tools menu holds the weight and diet trackers, which
  // open their dialogs, but not the blood pressure and glucose trackers.
  void trackersWithoutADocument() {
    TempSettings s;
    InFolder trackerFiles(s.dir.path());
    ProgramFrame program(s.bench);
    CMainFrame& frame = program.frame;
    QVERIFY(frame.documents().empty());
    for (int command : {cmd::kWeightTracker, cmd::kDietTracker}) {
      QVERIFY(frame.isCommandEnabled(command));
      QString opened;
      QTimer::singleShot(0, &frame, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) opened = modal->objectName();
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
      });
      frame.runCommand(command);
      QCOMPARE(opened, QString::number(command == cmd::kWeightTracker ? 141 : 142));
    }
    for (int command : {cmd::kBloodPressureLog, cmd::kGlucoseTracker}) {
      QAction* a = frame.action(command);
      QVERIFY(a);
      QVERIFY(!a->isVisible());
    }
  }

  void eachCommandOpensItsDialog() {
    QFETCH(int, command);
    QFETCH(int, dialog);
    TempSettings s;
    InFolder trackerFiles(s.dir.path());  // the trackers read their files in the current folder
    // Everything a first document window would force the user to answer is answered.
    QVERIFY(storeNothingToAsk(s.store));
    ProgramFrame program(s.bench);
    CMainFrame& frame = program.frame;
    QVERIFY(frame.newDocument());

    QVERIFY(frame.isCommandEnabled(command));
    QString opened;
    QTimer::singleShot(0, &frame, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal) opened = modal->objectName();
      if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    });
    frame.runCommand(command);
    QCOMPARE(opened, QString::number(dialog));
    QVERIFY(frame.closeAllDocuments());
  }

  // The first document window on a first start forces the profile, the intake
  // preference and the current weight, each until confirmed with OK.
  void aFirstWindowForcesTheUnansweredDialogs() {
    TempSettings s;
    ProgramFrame program(s.bench);
    CMainFrame& frame = program.frame;

    QStringList opened;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      opened << modal->objectName();
      // The first showing of the profile is cancelled: it must come back.
      if (opened.size() == 1) {
        qobject_cast<QDialog*>(modal)->reject();
        return;
      }
      if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("1"))) ok->click();
    });
    answer.start(20);
    QVERIFY(frame.newDocument());
    QTRY_COMPARE(opened, (QStringList{"103", "103", "137", "260"}));
    QTest::qWait(100);
    QCOMPARE(opened.size(), 4);
    QVERIFY(s.store.hasKey("Caloric Need", "Ideal Weight"));
    QVERIFY(s.store.hasKey("NIP", "T27"));
    QVERIFY(s.store.hasKey("CalExp", "Current Weight"));
    answer.stop();
    QVERIFY(frame.closeAllDocuments());
  }
};

QTEST_MAIN(DialogCommandsTest)
#include "dialog_commands_test.moc"
