// The first start can be left: a forced set-up dialog closed without OK asks
// whether to quit Palatix; "No" opens it again, "Yes" ends the program and stores
// nothing. In a program of its own, because the quit request stays noted for the
// rest of the process.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QtTest>

#include "dialog_test_support.h"
#include "domain/analysis/analysis_state.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "models/calc/caloric_need_model.h"
#include "models/readable_strings.h"
#include "resources/string_table.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/main_frame.h"
#include "shell_fakes.h"

using namespace px;
using namespace px::testing;

class FirstStartQuitTest : public QObject {
  Q_OBJECT

 private slots:
  void escapeOnTheProfileStepAsksAndQuits() {
    TempSettings settings;
    QDir::setCurrent(settings.dir.path());
    RecordingMessenger messenger;
    // The welcome message, then "No" to the first question and "Yes" to the second.
    messenger.answersToGive = {Answer::kOk, Answer::kNo, Answer::kYes};
    ScriptedPaths paths;
    DialogRegistry dialogs;
    std::vector<int> opened;
    for (int id : {103, 137, 260}) {
      dialogs.addFactory(id, [&opened, id](QWidget*) {
        opened.push_back(id);
        auto dialog = std::make_unique<QDialog>();
        // The user presses Escape.
        QTimer::singleShot(0, dialog.get(), [d = dialog.get()] { QTest::keyClick(d, Qt::Key_Escape); });
        return dialog;
      });
    }
    CMainFrame frame(ShellServices{&settings.bench, &messenger, &dialogs, &paths});
    frame.resize(1000, 700);
    frame.show();
    QTimer::singleShot(0, [&] { frame.newDocument(); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QCOMPARE(opened, (std::vector<int>{103, 103}));
    QVERIFY(dialogs.programEnding());
    const std::string question(str(readable_sid::kQuitSetUp));
    QCOMPARE(messenger.texts(), (std::vector<std::string>{messenger.texts().front(), question, question}));
    QCOMPARE(messenger.shown[1].answers, AnswerSet::kYesNo);
    QVERIFY(settings.bytes().isEmpty());
    // Until the program has ended, the day is measured against the profile dialog's
    // defaults.
    QVERIFY(settings.bench.analysis().requirements()[kEnergy] > 0);
  }
};

QTEST_MAIN(FirstStartQuitTest)
#include "first_start_quit_test.moc"
