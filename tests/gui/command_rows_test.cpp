// The command rows and the dialogs registered from them: the rows agree with each
// other, a dialog number is never taken twice, and every dialog's labels with a
// mnemonic lead to a control.

#include <set>
#include <stdexcept>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTextDocument>
#include <QTimer>

#include "dialog_test_support.h"
#include "domain/day/day.h"
#include "domain/nutrients/exact_nutrients.h"
#include "resources/string_table.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/command_table.h"
#include "widgets/shell/program_parts.h"
#include "widgets/shell/shell_resources.h"

using namespace px;
using namespace px::testing;

namespace {

// Makes `folder` the current folder for one scope.
struct InFolder {
  explicit InFolder(const QString& folder) { QDir::setCurrent(folder); }
  ~InFolder() { QDir::setCurrent(old); }
  QString old = QDir::currentPath();
};

// A label's text marks a mnemonic: an ampersand not doubled.
bool hasMnemonic(const QString& text) {
  for (qsizetype k = 0; k + 1 < text.size(); ++k) {
    if (text[k] != '&') continue;
    if (text[k + 1] != '&') return true;
    ++k;
  }
  return false;
}

// The labels of `window` that show a mnemonic but lead to no control, as
// "WINDOW: TEXT".
QStringList labelsWithoutBuddy(QWidget& window) {
  QStringList faults;
  for (QLabel* label : window.findChildren<QLabel*>()) {
    const QString text = label->text();
    const bool plain =
        label->textFormat() == Qt::PlainText || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    if (plain && hasMnemonic(text) && !label->buddy())
      faults << QStringLiteral("%1: %2").arg(window.objectName(), text);
  }
  return faults;
}

}  // namespace

class CommandRowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { initShellResources(); }

  void aDialogNumberIsRegisteredOnce() {
    DialogRegistry dialogs;
    int runs = 0;
    dialogs.add(900, [&runs](QWidget*) { return ++runs > 0; });
    QVERIFY_THROWS_EXCEPTION(std::logic_error, dialogs.add(900, [](QWidget*) { return false; }));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, dialogs.addFactory(900, [](QWidget*) { return nullptr; }));
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             dialogs.addDayDialog(900, [](QWidget*, const CDay&, const ExactNutrients&) {}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, dialogs.addMealDialog(900, [](QWidget*, const CDay&, int) {}));
    dialogs.addMealDialog(901, [](QWidget*, const CDay&, int) {});
    QVERIFY_THROWS_EXCEPTION(std::logic_error, dialogs.add(901, [](QWidget*) { return false; }));
    // The first registration stands.
    QVERIFY(dialogs.runDialog(900));
    QCOMPARE(runs, 1);
    QVERIFY(!dialogs.has(901) && dialogs.hasMealDialog(901));

    // The program's own dialogs, registered a second time, are refused.
    TempSettings s;
    RecordingMessenger m;
    DialogRegistry program;
    ProgramParts parts{s.bench, m, program};
    registerProgramDialogs(parts);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, registerProgramDialogs(parts));
  }

  void theRowsAgree() {
    std::set<int> commands, dialogs;
    std::set<ToolbarPlace> places;
    for (const CommandRow& row : commandRows()) {
      const QString name = QString::number(row.command);
      QVERIFY2(row.command != 0, "a row without a command");
      QVERIFY2(commands.insert(row.command).second, qPrintable(name + " has two rows"));
      if (row.text != 0) {
        QVERIFY2(row.menu != Menu::kNoMenu, qPrintable(name + " has a menu text but no menu"));
        QVERIFY2(!str(row.text).empty(), qPrintable(name + ": no menu text"));
      }
      if (row.text != 0 || row.icon)
        QVERIFY2(!str(commandPrompt(row.command)).empty(), qPrintable(name + ": no prompt"));
      if (row.icon) {
        QVERIFY2(places.insert(row.toolbar).second, qPrintable(name + ": a toolbar place taken twice"));
        QVERIFY2(QFile::exists(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(row.icon))),
                 qPrintable(name + ": no picture " + row.icon));
      }
      const int makers = (row.make ? 1 : 0) + (row.overDay ? 1 : 0) + (row.overMeal ? 1 : 0);
      QVERIFY2(makers <= 1, qPrintable(name + ": more than one way to make its dialog"));
      if (makers > 0) QVERIFY2(row.dialog != 0, qPrintable(name + ": a dialog maker without a dialog number"));
      if (row.dialog != 0)
        QVERIFY2(dialogs.insert(row.dialog).second, qPrintable(name + ": its dialog number is another row's"));
      QCOMPARE(frameDialogFor(row.command), row.make ? row.dialog : 0);
    }
  }

  // Every dialog the program registers, run once: a label that shows a mnemonic
  // ("&Waist") leads to the control it names, or the ampersand would show as it is.
  void everyMnemonicLabelHasABuddy() {
    TempSettings s;
    InFolder files(s.dir.path());
    QVERIFY(storeNothingToAsk(s.store));
    RecordingMessenger m;
    DialogRegistry dialogs;
    ProgramParts parts{s.bench, m, dialogs};
    registerProgramDialogs(parts);

    std::set<int> seen;
    int running = 0;  // the dialog number being run
    QStringList faults;
    QTimer inspect;
    connect(&inspect, &QTimer::timeout, this, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      seen.insert(running);
      faults << labelsWithoutBuddy(*modal);
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
    });
    inspect.start(20);
    CDay day;
    day.meal(0).add(FoodId{0}, 244);
    for (const CommandRow& row : commandRows()) {
      running = row.dialog;
      if (row.make) (void)dialogs.runDialog(row.dialog);
      if (row.overDay) dialogs.runDayDialog(row.dialog, nullptr, day, dayTotals(builtInFoodsOnly(), day));
      if (row.overMeal) dialogs.runMealDialog(row.dialog, nullptr, day, 0);
    }
    inspect.stop();
    for (const CommandRow& row : commandRows())
      if (row.make || row.overDay || row.overMeal)
        QVERIFY2(seen.count(row.dialog), qPrintable(QString::number(row.dialog) + " did not open"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }
};

QTEST_MAIN(CommandRowsTest)
#include "command_rows_test.moc"
