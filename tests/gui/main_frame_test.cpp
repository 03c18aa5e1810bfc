// The main frame: menus with and without a document, the document life cycle
// (new, save, save as, close, open and its errors), recent files, command routing
// and the status bar texts.

#include <cerrno>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QLineEdit>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "domain/files/atomic_file.h"
#include "domain/day/document_file.h"
#include "domain/files/settings_store.h"
#include "domain/day/zan_doc.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/help_window.h"
#include "widgets/view/zan_view.h"
#include "widgets/shell/main_frame.h"
#include "widgets/controls/qt_strings.h"
#include "frame_fixture.h"
#include "shell_fakes.h"
#include "models/workbench.h"
#include "support/test_seams.h"

using namespace px;

class MainFrameTest : public QObject, MainFrameFixture {
  Q_OBJECT

 private slots:
  // Qt Test knows init and cleanup by name and runs them around every test function, and around
  // every data row, so each starts with a new folder and frame.
  void init();
  void cleanup();
  void shortMenuWithoutDocumentFullMenuWithOne();
  void newDocumentsAreNumberedAndTitleTheFrame();
  void saveAsThroughTheChooserAddsTheExtension();
  // The _data suffix ties this slot to the test of the same name, which then runs once for each
  // row.
  void closeAsksToSaveModifiedDocuments_data();
  void closeAsksToSaveModifiedDocuments();
  void savedDocumentReopensByteForByte();
  void failedOpenShowsItsTextAndLeavesNoWindow_data();
  void failedOpenShowsItsTextAndLeavesNoWindow();
  void failedSaveKeepsTheDocumentAsItWas();
  void savingOverAFileAnotherProgramWroteAsksFirst();
  void recentFilesKeepTheLastFour();
  void recentFilesThatCannotBeStoredAreTold();
  void exitAsksForEveryDocumentAndCanBeCancelled();
  void commandsGoToTheViewFirstThenTheFrame();
  void toolsCommandsWaitForTheirDialogs();
  void acceleratorsRunTheirCommands();
  void contextHelpExplainsInsteadOfRunning();
  void droppedFilesAreOpened();
  void statusBarTexts();
  void toolbarKeepsTheFirstUsedCommandsInView();
  void todayOpensTheDayOfTheDate();
  void previousAndNextStepOverTheDatedDays();
  void aNewDatedDaySavedHereIsSavedAgainWithoutAQuestion();
  void previousAndNextNameADamagedDayAndStepOverIt();

 private:
};

// If the folder cannot be made, QVERIFY returns before a frame is opened, and Qt Test skips the
// test function.
void MainFrameTest::init() {
  QVERIFY(openFolder());
  openFrame(QSize(900, 650));
}

// Runs after a failed test too, so the frame and documents of one test do not reach the next.
void MainFrameTest::cleanup() { closeAll(); }

namespace {

// Collects the titles in menu bar order. Hidden menus keep their action in the bar, so visibility
// has to be asked of each one; the texts keep their "&" mnemonics.
QStringList visibleMenuTitles(CMainFrame& frame) {
  QStringList out;
  for (QAction* a : frame.menuBar()->actions())
    if (a->isVisible()) out << a->text();
  return out;
}

// Does the same for one menu, leaving separators out. A shortcut is part of the text, after a tab.
QStringList visibleItems(QMenu* menu) {
  QStringList out;
  for (QAction* a : menu->actions())
    if (a->isVisible() && !a->isSeparator()) out << a->text();
  return out;
}

}  // namespace

void MainFrameTest::shortMenuWithoutDocumentFullMenuWithOne() {
  QCOMPARE(visibleMenuTitles(*frame_), (QStringList{"&File", "&Tools", "&Help"}));
  QCOMPARE(visibleItems(frame_->menu(0)),
           (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Today\tCtrl+T", "Previo&us Day\tAlt+Left",
                        "N&ext Day\tAlt+Right", "&Import Diary...", "Export Diar&y...", "P&rint Setup...",
                        "&Health Report...", "Recent File", "E&xit"}));
  // Menu numbers count hidden menus too: Tools is 3, its place in the full bar, though it is the
  // second of the three titles shown here.
  QCOMPARE(visibleItems(frame_->menu(3)),
           (QStringList{"Dia&ry...", "&Weight Control Planner ...", "&Desirable weight ...", "&Body Mass Index ...",
                        "&Target Heart Rate ...", "&Weight Tracker ...", "D&iet Tracker ...", "Lab Res&ults ...",
                        "Caloric &need ...", "Caloric &expenditure ...", "Food &Library...", "&My Foods..."}));
  QVERIFY(!frame_->isCommandEnabled(cmd::kFileSave));

  CZanDoc* doc = frame_->newDocument();
  QVERIFY(doc);
  QVERIFY(frame_->showsDocumentMenu());
  QCOMPARE(visibleMenuTitles(*frame_),
           (QStringList{"&File", "&Edit", "&View", "&Tools", "&Options", "&Window", "&Help"}));
  QCOMPARE(visibleItems(frame_->menu(0)),
           (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Today\tCtrl+T", "Previo&us Day\tAlt+Left",
                        "N&ext Day\tAlt+Right", "&Close", "&Save\tCtrl+S", "Save &As...", "Export &Day as CSV...",
                        "&Import Diary...", "Export Diar&y...", "&Print...\tCtrl+P", "Print Pre&view...",
                        "Export as PD&F...", "P&rint Setup...", "&Health Report...", "Recent File", "E&xit"}));
  // Three more than the twelve items offered without a document.
  QCOMPARE(visibleItems(frame_->menu(3)).size(), 15);
  QVERIFY(frame_->isCommandEnabled(cmd::kFileSave));
  QVERIFY(frame_->action(cmd::kFileSave)->isEnabled());
  // The toolbar keeps its buttons whichever menu is shown.
  auto* saveButton = frame_->findChild<QAction*>(QStringLiteral("toolbar:%1").arg(cmd::kFileSave));
  QVERIFY(saveButton && saveButton->isVisible() && saveButton->isEnabled());

  // The new document was never modified, so it closes without a question.
  QVERIFY(frame_->closeDocument(*doc));
  QVERIFY(!frame_->showsDocumentMenu());
  QCOMPARE(visibleMenuTitles(*frame_), (QStringList{"&File", "&Tools", "&Help"}));
  // Without a document the button is only disabled; it does not disappear with the menus.
  QVERIFY(saveButton->isVisible() && !saveButton->isEnabled());
}

void MainFrameTest::newDocumentsAreNumberedAndTitleTheFrame() {
  CZanDoc* first = frame_->newDocument();
  CZanDoc* second = frame_->newDocument();
  QCOMPARE(first->title(), std::string("PX1"));
  QCOMPARE(second->title(), std::string("PX2"));
  QVERIFY(!second->isModified());
  QCOMPARE(frame_->activeDocument(), second);
  // "[*]" is the modified marker: shown as "*" while the document has unsaved changes.
  QCOMPARE(frame_->windowTitle(), QStringLiteral("Palatix The Menuvia - PX2[*]"));
  QVERIFY(!frame_->isWindowModified());
  // An opened document takes no number.
  QVERIFY(writeBytes(file("lunch.vx4"), kExampleDay));
  QVERIFY(frame_->openDocument(file("lunch.vx4").toStdString()));
  QCOMPARE(frame_->newDocument()->title(), std::string("PX3"));
  // PX1, PX2, lunch.vx4 and PX3.
  QCOMPARE(frame_->documents().size(), std::size_t{4});
}

void MainFrameTest::saveAsThroughTheChooserAddsTheExtension() {
  // Pins the date, so that the suggested file name does not depend on the day the test runs.
  frame_->setTodaySource([] { return *CalendarDate::fromYmd(2026, 12, 25); });
  CZanDoc* doc = frame_->newDocument();
  doc->setModified(true);
  paths_.paths.push_back(file("monday").toStdString());
  frame_->runCommand(cmd::kFileSave);  // no path yet: Save As
  QCOMPARE(paths_.asked, 1);
  // A new day is offered today's date as its name.
  QCOMPARE(paths_.suggestions.at(0), QDir(dir_->path()).filePath("2026-12-25.vx4").toStdString());
  // The chooser answered "monday"; the frame added the extension, and path, title and file all
  // carry it.
  const QString saved = file("monday.vx4");
  // A day without entries is stored as twelve zero bytes. Other tests write these bytes directly
  // when they need an empty day.
  QCOMPARE(fileBytes(saved), QByteArray(12, '\0'));
  QCOMPARE(doc->path(), saved.toStdString());
  QCOMPARE(doc->title(), std::string("monday.vx4"));
  QVERIFY(!doc->isModified());
  QCOMPARE(frame_->windowTitle(), QStringLiteral("Palatix The Menuvia - monday.vx4[*]"));
  QVERIFY(!frame_->isWindowModified());
  QVERIFY(messenger_.shown.empty());

  // A second save goes to the same file without asking.
  doc->meal(0).add(0, 244);
  doc->setModified(true);
  frame_->runCommand(cmd::kFileSave);
  QCOMPARE(paths_.asked, 1);
  // One entry makes the file grow from 12 to 27 bytes, which shows that the second save reached
  // it.
  QCOMPARE(fileBytes(saved).size(), 17 + 10);

  // Save As with a cancelled chooser changes nothing.
  paths_.paths.push_back(std::nullopt);
  frame_->runCommand(cmd::kFileSaveAs);
  QCOMPARE(paths_.asked, 2);
  QCOMPARE(doc->path(), saved.toStdString());
}

void MainFrameTest::closeAsksToSaveModifiedDocuments_data() {
  // The answer travels as an int and is cast back in the test, because a column's type has to be
  // known to Qt's meta-type system.
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("closed");
  QTest::addColumn<bool>("saved");
  QTest::newRow("yes") << static_cast<int>(Answer::kYes) << true << true;
  QTest::newRow("no") << static_cast<int>(Answer::kNo) << true << false;
  // Cancel is the only answer that leaves the document open; No closes it and loses the changes.
  QTest::newRow("cancel") << static_cast<int>(Answer::kCancel) << false << false;
}

void MainFrameTest::closeAsksToSaveModifiedDocuments() {
  QFETCH(int, answer);
  QFETCH(bool, closed);
  QFETCH(bool, saved);
  // A saved document, then edited.
  QVERIFY(writeBytes(file("day.vx4"), QByteArray(12, '\0')));
  CZanDoc* doc = frame_->openDocument(file("day.vx4").toStdString());
  QVERIFY(doc);
  doc->meal(2).add(335, 52);
  doc->setModified(true);
  // The answer has to be waiting before the command runs, as runCommand returns only after the
  // question is settled.
  messenger_.answersToGive.push_back(static_cast<Answer>(answer));
  frame_->runCommand(cmd::kFileClose);
  QCOMPARE(messenger_.shown.size(), std::size_t{1});
  // A document with a file is named by its full path, unlike the never saved one below, which is
  // named by its title.
  QCOMPARE(messenger_.shown[0].text, "Save Changes to " + file("day.vx4").toStdString() + "?");
  QCOMPARE(messenger_.shown[0].answers, AnswerSet::kYesNoCancel);
  QCOMPARE(frame_->documents().empty(), closed);
  QCOMPARE(fileBytes(file("day.vx4")).size() != 12, saved);

  // An unmodified document closes without a question; a never saved one is named by its title.
  messenger_.shown.clear();
  // In the "cancel" row day.vx4 is still open from here on, so these checks look at the fresh
  // document and the messages, not at the number of documents.
  CZanDoc* fresh = frame_->newDocument();
  QVERIFY(frame_->closeDocument(*fresh));
  QVERIFY(messenger_.shown.empty());
  fresh = frame_->newDocument();
  fresh->setModified(true);
  messenger_.answersToGive.push_back(Answer::kNo);
  QVERIFY(frame_->closeDocument(*fresh));
  // The first fresh document took PX1. Closing it does not free the number, so the second one is
  // PX2.
  QCOMPARE(messenger_.texts(), std::vector<std::string>{"Save Changes to PX2?"});
}

// Writes a day through the frame and compares it with kExampleDay, then opens that file and saves
// it again as a copy. Equal bytes both times show that neither writing nor reading loses or
// reorders anything.
void MainFrameTest::savedDocumentReopensByteForByte() {
  CZanDoc* doc = frame_->newDocument();
  doc->meal(0).add(0, 244);
  doc->meal(2).add(335, 52);
  doc->meal(2).add(46, 50);
  doc->setModified(true);
  paths_.paths.push_back(file("example.vx4").toStdString());
  // Two things are asked in one close: first whether to save, then, as there is no path yet,
  // where.
  messenger_.answersToGive.push_back(Answer::kYes);
  QVERIFY(frame_->closeDocument(*doc));  // Yes: saved through Save As, then closed
  QCOMPARE(fileBytes(file("example.vx4")), kExampleDay);
  QVERIFY(frame_->documents().empty());

  CZanDoc* again = frame_->openDocument(file("example.vx4").toStdString());
  QVERIFY(again);
  QCOMPARE(again->meal(0).count(), 1);
  // Entries keep the order they were added in: 335 was first, so 46 is entry 1.
  QCOMPARE(again->meal(2).entry(1), CFood(46, 50));
  QVERIFY(!again->isModified());
  paths_.paths.push_back(file("copy.vx4").toStdString());
  QVERIFY(frame_->saveDocumentAs(*again));
  QCOMPARE(fileBytes(file("copy.vx4")), kExampleDay);
  // Opening a document already open shows its window instead of a second one.
  QCOMPARE(frame_->openDocument(file("copy.vx4").toStdString()), again);
  QCOMPARE(frame_->documents().size(), std::size_t{1});
}

// Each row is a file content and the exact message it must cause. Only the text for a missing file
// names the path; the texts for a damaged one have no %1.
void MainFrameTest::failedOpenShowsItsTextAndLeavesNoWindow_data() {
  QTest::addColumn<QByteArray>("content");  // empty: no file at all
  QTest::addColumn<QString>("expected");    // %1 = the path
  QTest::newRow("missing")
      << QByteArray() << "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";
  QTest::newRow("first entry refers to an unknown class")
      << QByteArray::fromHex("01000180000064000000000000000000000000") << "Unexpected file format.";
  QTest::newRow("cut inside an entry") << kExampleDay.left(20) << "Unexpected file format.";
  QTest::newRow("class other than CFood")
      << QByteArray::fromHex("0100FFFF0000050043466F6F6500000100") + QByteArray(10, '\0') << "Unexpected file format.";
}

void MainFrameTest::failedOpenShowsItsTextAndLeavesNoWindow() {
  QFETCH(QByteArray, content);
  QFETCH(QString, expected);
  const QString path = file("bad.vx4");
  // An empty content means that no file is written, which makes the "missing" row.
  if (!content.isEmpty()) QVERIFY(writeBytes(path, content));
  QVERIFY(frame_->openDocument(path.toStdString()) == nullptr);
  // For a text without %1, arg() returns it unchanged and only logs a warning, so one comparison
  // serves all rows.
  QCOMPARE(messenger_.texts(), std::vector<std::string>{expected.arg(path).toStdString()});
  QVERIFY(frame_->documents().empty());
  QVERIFY(!frame_->showsDocumentMenu());
  // A file joins the recent list only when it could be opened.
  QVERIFY(frame_->recentFiles().paths().empty());
  // The failed open used up no number, and the next new document is still the first.
  QCOMPARE(frame_->newDocument()->title(), std::string("PX1"));
}

void MainFrameTest::failedSaveKeepsTheDocumentAsItWas() {
  CZanDoc* doc = frame_->newDocument();
  doc->meal(0).add(0, 100);
  doc->setModified(true);
  // The folder does not exist, so the path is accepted by the chooser but the write fails.
  const QString path = file("no-such-folder/day.vx4");
  paths_.paths.push_back(path.toStdString());
  QVERIFY(!frame_->saveDocumentAs(*doc));
  QCOMPARE(messenger_.texts(),
           std::vector<std::string>{(path + "\nCannot find this file.\nPlease verify that the correct path and "
                                            "file name are given.")
                                        .toStdString()});
  // Title, path, modified flag and recent list may change only after the write has succeeded.
  // Otherwise the document would claim a file that was never made, and closing it would lose the
  // changes without a question.
  QCOMPARE(doc->title(), std::string("PX1"));
  QVERIFY(doc->path().empty());
  QVERIFY(doc->isModified());
  QVERIFY(frame_->recentFiles().paths().empty());

  // Closing with Yes and a failing save keeps the window open.
  paths_.paths.push_back(path.toStdString());
  messenger_.answersToGive.push_back(Answer::kYes);
  // A save that fails counts like Cancel: closeDocument returns false and the changes stay in the
  // window.
  QVERIFY(!frame_->closeDocument(*doc));
  QCOMPARE(frame_->documents().size(), std::size_t{1});
}

// Two programs have day.vx4 open; the other one adds milk and saves. Saving here
// asks before it replaces that, naming the file; No keeps the file and this
// window's changes, Yes saves.
void MainFrameTest::savingOverAFileAnotherProgramWroteAsksFirst() {
  const std::string path = file("day.vx4").toStdString();
  CZanDoc* doc = frame_->newDocument();
  // Saves through the document itself, not the frame, so no chooser is asked and no message can
  // appear.
  QVERIFY(doc->saveAs(path).ok());
  // A second document object on the same path plays the other program. The frame knows nothing of
  // it, so the change can only be noticed from the file.
  auto other = CZanDoc::openDocument(path, nullptr);
  QVERIFY(other);
  other->meal(0).add(1, 244);
  QVERIFY(other->save().ok());
  // The state that every refused save below must leave untouched.
  const QByteArray withMilk = fileBytes(file("day.vx4"));

  doc->meal(0).add(2, 245);
  doc->setModified(true);
  messenger_.answersToGive.push_back(Answer::kNo);
  frame_->runCommand(cmd::kFileSave);
  QCOMPARE(messenger_.texts(), std::vector<std::string>{replaceChangedFileQuestion(path)});
  QCOMPARE(messenger_.shown.at(0).answers, AnswerSet::kYesNo);
  QCOMPARE(fileBytes(file("day.vx4")), withMilk);
  QVERIFY(doc->isModified());
  // The refused save did not read the other program's entry in either: the window still holds only
  // its own food 2.
  QCOMPARE(doc->meal(0).count(), 1);

  // Closing: Yes to "Save Changes", No to replacing: the window stays.
  messenger_.answersToGive = {Answer::kYes, Answer::kNo};
  QVERIFY(!frame_->closeDocument(*doc));
  QCOMPARE(frame_->documents().size(), std::size_t{1});
  QCOMPARE(fileBytes(file("day.vx4")), withMilk);

  // The earlier No was not remembered as a decision; the file still differs, so the same question
  // comes again.
  messenger_.answersToGive.push_back(Answer::kYes);
  frame_->runCommand(cmd::kFileSave);
  QVERIFY(!doc->isModified());
  CDay back;
  QVERIFY(loadDayFile(path, back).ok());
  // Food 2 is this window's entry. The milk, food 1, has been replaced and not merged.
  QCOMPARE(back.meal(0).entry(0).food(), FoodId{2});
  messenger_.shown.clear();
  doc->setModified(true);
  frame_->runCommand(cmd::kFileSave);  // its own file now: no question
  QVERIFY(messenger_.shown.empty());
}

// Opens five files where four are kept, so a.vx4, the oldest, drops off. Then it follows the list
// through the settings, a new frame, and a file that is gone.
void MainFrameTest::recentFilesKeepTheLastFour() {
  for (const char* name : {"a.vx4", "b.vx4", "c.vx4", "d.vx4", "e.vx4"}) {
    QVERIFY(writeBytes(file(name), kExampleDay));
    QVERIFY(frame_->openDocument(file(name).toStdString()));
  }
  // Newest first: the last file opened heads the list.
  const std::vector<std::string> expected = {file("e.vx4").toStdString(), file("d.vx4").toStdString(),
                                             file("c.vx4").toStdString(), file("b.vx4").toStdString()};
  QCOMPARE(frame_->recentFiles().paths(), expected);
  // The settings count from 1, so list position 0 is stored as File1 and position 3 as File4.
  for (int i = 0; i < 4; ++i)
    QCOMPARE(settings_->readText("Recent File List", "File" + std::to_string(i + 1)), expected[i]);
  QCOMPARE(frame_->action(cmd::kRecentFile1)->text(), QStringLiteral("&1 e.vx4"));
  // The commands of the recent files have consecutive numbers, so kRecentFile1 + 3 is the fourth
  // entry.
  QCOMPARE(frame_->action(cmd::kRecentFile1 + 3)->text(), QStringLiteral("&4 b.vx4"));
  QCOMPARE(frame_->action(cmd::kRecentFile1)->statusTip(), QStringLiteral("Open this document"));

  // A new frame reads the list back; choosing an entry opens it and moves it first.
  QVERIFY(frame_->closeAllDocuments());
  // make_unique builds the new frame before the assignment destroys the old one, so the list must
  // already be in the settings by then; a frame that stored it only on destruction would fail
  // here.
  frame_ = std::make_unique<CMainFrame>(ShellServices{workbench_.get(), &messenger_, dialogs_.get(), &paths_});
  QCOMPARE(frame_->recentFiles().paths(), expected);
  // Index 2 of e, d, c, b is c.vx4. Opening it makes the order c, e, d, b.
  frame_->runCommand(cmd::kRecentFile1 + 2);
  QCOMPARE(frame_->activeDocument()->title(), std::string("c.vx4"));
  QCOMPARE(frame_->recentFiles().paths().front(), file("c.vx4").toStdString());

  // A recent document that is gone shows the error and leaves the list.
  QVERIFY(QFile::remove(file("b.vx4")));
  // b.vx4 is still fourth after the move, so this chooses the file just removed.
  frame_->runCommand(cmd::kRecentFile1 + 3);
  QCOMPARE(messenger_.shown.size(), std::size_t{1});
  QCOMPARE(frame_->recentFiles().paths().size(), std::size_t{3});
  // With three paths left, the fourth menu action has nothing to show and is hidden.
  QVERIFY(!frame_->action(cmd::kRecentFile1 + 3)->isVisible());
}

// The disk is full when an opened document joins the recent files: the document
// opens, and the user is told that the settings file could not be written.
void MainFrameTest::recentFilesThatCannotBeStoredAreTold() {
  QVERIFY(writeBytes(file("a.vx4"), kExampleDay));
  // Every write now fails with "no space left". Opening a document only reads, so the failure
  // meets just the storing of the recent list.
  setWriteFaultHookForTesting([](std::size_t) { return ENOSPC; });
  CZanDoc* opened = frame_->openDocument(file("a.vx4").toStdString());
  // The hook is taken out before the first check, because a failing QVERIFY returns at once and
  // would leave it in place for the tests that follow.
  setWriteFaultHookForTesting(nullptr);
  QVERIFY(opened);
  QCOMPARE(messenger_.texts(), std::vector<std::string>{"Your entries could not be stored: the settings file " +
                                                        settings_->path() + " cannot be written."});
}

// Exit asks about all modified documents before it closes any of them, so a Cancel at the second
// question can still keep every window open, including the one just saved.
void MainFrameTest::exitAsksForEveryDocumentAndCanBeCancelled() {
  CZanDoc* first = frame_->newDocument();
  CZanDoc* second = frame_->newDocument();
  first->setModified(true);
  second->setModified(true);
  // One path is enough: only the first document gets a Yes, and it has no file yet.
  paths_.paths.push_back(file("first.vx4").toStdString());
  messenger_.answersToGive = {Answer::kYes, Answer::kCancel};
  frame_->runCommand(cmd::kAppExit);
  QCOMPARE(messenger_.texts(), (std::vector<std::string>{"Save Changes to PX1?", "Save Changes to PX2?"}));
  QVERIFY(frame_->isVisible());
  QCOMPARE(frame_->documents().size(), std::size_t{2});  // nothing closed
  QCOMPARE(first->title(), std::string("first.vx4"));    // but the first was saved

  messenger_.shown.clear();
  // The first document was saved in the first attempt and is unmodified now, so only PX2 is asked
  // about and one answer is enough.
  messenger_.answersToGive = {Answer::kNo};
  frame_->runCommand(cmd::kAppExit);
  QCOMPARE(messenger_.texts(), std::vector<std::string>{"Save Changes to PX2?"});
  QVERIFY(!frame_->isVisible());
  QVERIFY(frame_->documents().empty());
}

// A command is offered to the active view first, and its delegate may claim it; the frame carries
// out only what the view does not claim. A claim is final: a command claimed but disabled is not
// passed on to the frame.
void MainFrameTest::commandsGoToTheViewFirstThenTheFrame() {
  frame_->newDocument();
  QVERIFY(!frame_->isCommandEnabled(cmd::kEditCut));  // no one carries it out yet
  QVERIFY(!frame_->action(cmd::kEditCut)->isEnabled());
  FakeTarget target;
  // claimed lists the commands the target takes as its own, enabled those it would run now.
  // kSuggestMenu is in the first only, to test the difference.
  target.claimed = {cmd::kEditCut, cmd::kFileNew, cmd::kSuggestMenu};
  target.enabled = {cmd::kEditCut, cmd::kFileNew};
  // The view is given the address of a local object, so the document is closed by the command
  // further down, before target goes out of scope.
  frame_->activeView()->setCommandDelegate(&target);
  // The delegate changed behind the frame's back; this call makes the actions ask again, otherwise
  // Cut would stay grey.
  frame_->commandStatesChanged();
  QVERIFY(frame_->action(cmd::kEditCut)->isEnabled());
  QVERIFY(!frame_->action(cmd::kSuggestMenu)->isEnabled());
  frame_->runCommand(cmd::kFileNew);      // the view took it: no new document
  frame_->runCommand(cmd::kSuggestMenu);  // claimed but disabled: not run
  frame_->runCommand(cmd::kEditCut);
  // In the order they were run, and without kSuggestMenu.
  QCOMPARE(target.ran, (std::vector<int>{cmd::kFileNew, cmd::kEditCut}));
  QCOMPARE(frame_->documents().size(), std::size_t{1});
  QVERIFY(messenger_.shown.empty());
  // A command that fails ends with a message, and the program goes on.
  target.claimed.insert({cmd::kEditCopy, cmd::kEditPaste});
  target.enabled.insert({cmd::kEditCopy, cmd::kEditPaste});
  // The target throws while it runs these two: std::bad_alloc gets the memory message, other
  // exceptions the general one. They must not leave the frame, as Qt does not support exceptions
  // passing through its event handling.
  target.throwsOther = cmd::kEditCopy;
  target.throwsBadAlloc = cmd::kEditPaste;
  frame_->runCommand(cmd::kEditCopy);
  frame_->runCommand(cmd::kEditPaste);
  QCOMPARE(messenger_.texts(),
           (std::vector<std::string>{"Command failed.", "Insufficient memory to perform operation."}));
  frame_->runCommand(cmd::kFileClose);  // not claimed: the frame's
  QVERIFY(frame_->documents().empty());
  // With the view gone nobody claims Cut any more, and the frame does not carry it out itself.
  QVERIFY(!frame_->isCommandEnabled(cmd::kEditCut));
}

// A tools command is enabled only once a dialog is registered under the number it opens. Commands
// the frame handles itself, such as Print Setup and About, do not wait for a registration.
void MainFrameTest::toolsCommandsWaitForTheirDialogs() {
  for (int id : {cmd::kCaloricNeed, cmd::kWeightTracker, cmd::kBodyMassIndex, cmd::kMouseButtonInput})
    QVERIFY(!frame_->isCommandEnabled(id));
  QVERIFY(frame_->isCommandEnabled(cmd::kFilePrintSetup));
  QVERIFY(frame_->isCommandEnabled(cmd::kAbout));
  int runs = 0;
  dialogs_->add(103, [&runs](QWidget* parent) {
    ++runs;
    return parent != nullptr;
  });
  // Registering a dialog does not refresh the actions, so the test asks for it.
  frame_->updateCommandStates();
  QVERIFY(frame_->action(cmd::kCaloricNeed)->isEnabled());
  frame_->runCommand(cmd::kCaloricNeed);
  QCOMPARE(runs, 1);
  QVERIFY(dialogs_->runDialog(103));  // the launcher the models use opens the same dialog
  // No dialog is registered under 141, so the launcher reports false.
  QVERIFY(!dialogs_->runDialog(141));
}

void MainFrameTest::acceleratorsRunTheirCommands() {
  // Keyboard shortcuts work only in the active window, so the frame must be on screen and
  // activated before the first key.
  QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
  frame_->activateWindow();
  QTest::keyClick(frame_.get(), Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(frame_->documents().size(), std::size_t{1});
  // Marked modified, so that Ctrl+S has something to save; without a path it goes through the
  // chooser.
  frame_->activeDocument()->setModified(true);
  paths_.paths.push_back(file("keys.vx4").toStdString());
  QTest::keyClick(frame_.get(), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(QFile::exists(file("keys.vx4")));
  // The document was saved just before, so F4 closes it without a question.
  QTest::keyClick(frame_.get(), Qt::Key_F4);
  QVERIFY(frame_->documents().empty());
  QTest::keyClick(frame_.get(), Qt::Key_O, Qt::ControlModifier);
  // Once for the Save As behind Ctrl+S and once for Ctrl+O. No path is queued for the second,
  // which counts as a cancelled chooser.
  QCOMPARE(paths_.asked, 2);
  QVERIFY(frame_->documents().empty());  // the chooser was cancelled
  QTest::keyClick(frame_.get(), Qt::Key_F1, Qt::ShiftModifier);
  QVERIFY(frame_->inContextHelpMode());
  QCOMPARE(frame_->messageText(), QStringLiteral("Select an object on which to get Help"));
  QTest::keyClick(frame_.get(), Qt::Key_Escape);
  QVERIFY(!frame_->inContextHelpMode());
}

void MainFrameTest::contextHelpExplainsInsteadOfRunning() {
  frame_->runCommand(cmd::kContextHelp);
  QVERIFY(frame_->inContextHelpMode());
  // In help mode the next command is explained and not run: no document is made, the help window
  // opens at the command's topic, and the mode ends by itself after this one command.
  frame_->runCommand(cmd::kFileNew);
  QVERIFY(!frame_->inContextHelpMode());
  QVERIFY(frame_->documents().empty());
  QVERIFY(frame_->helpWindow() && frame_->helpWindow()->isVisible());
  // The fragment is the anchor within the help page, so it shows which topic was chosen.
  QCOMPARE(frame_->helpWindow()->browser()->source().fragment(), QStringLiteral("file"));
  frame_->runCommand(cmd::kHelpUsing);
  QCOMPARE(frame_->helpWindow()->browser()->source().fragment(), QStringLiteral("using-help"));
  QVERIFY(frame_->helpWindow()->browser()->toPlainText().contains("Using Help"));

  // The window fits the screen with its title bar (the test screen is 800x600).
  HelpWindow* help = frame_->helpWindow();
  const QRect room = help->screen()->availableGeometry();
  // geometry() and the sizes leave out the window frame; 16 and 48 pixels are kept free for it.
  QVERIFY2(help->width() + 16 <= room.width() && help->height() + 48 <= room.height(),
           qPrintable(QStringLiteral("%1x%2 on %3x%4")
                          .arg(help->width())
                          .arg(help->height())
                          .arg(room.width())
                          .arg(room.height())));
  QVERIFY(room.contains(help->geometry()));
  // The search field finds a word, again from the top after the last, and says so
  // when it is nowhere.
  QLineEdit* search = help->searchField();
  QVERIFY(search);
  // Typing alone already finds the first match, without Return.
  QTest::keyClicks(search, "preferred range");
  // Lower case on both sides, because the text found may be written with capitals.
  QCOMPARE(help->browser()->textCursor().selectedText().toLower(), QStringLiteral("preferred range"));
  const int first = help->browser()->textCursor().selectionStart();
  QTest::keyClick(search, Qt::Key_Return);
  // Return goes on to the next match, so the selection must start further down and not at the same
  // place.
  QVERIFY(help->browser()->textCursor().selectionStart() > first);
  QVERIFY(!help->findNext(QStringLiteral("no such wordqq")));
  // The miss is kept as a property of the search field, where a style sheet or a test can read it.
  QCOMPARE(search->property("notFound").toBool(), true);
}

void MainFrameTest::droppedFilesAreOpened() {
  QVERIFY(writeBytes(file("one.vx4"), kExampleDay));
  QVERIFY(writeBytes(file("two.vx4"), QByteArray(12, '\0')));
  QMimeData data;
  // Two files in one drop: both are opened, in the order of the list.
  data.setUrls({QUrl::fromLocalFile(file("one.vx4")), QUrl::fromLocalFile(file("two.vx4"))});
  // A drag enters the window first; the drop goes to the window that accepted it.
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(frame_.get(), &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once and returns after the handler is done, so the events and their data
  // may live on the stack and the result can be checked on the next line.
  QCoreApplication::sendEvent(frame_.get(), &drop);
  QCOMPARE(frame_->documents().size(), std::size_t{2});
  // The file opened last is the active one.
  QCOMPARE(frame_->activeDocument()->title(), std::string("two.vx4"));
}

// At 800 pixels the commands a user needs first are on the toolbar, not behind its
// overflow button; every button says what it does.
void MainFrameTest::toolbarKeepsTheFirstUsedCommandsInView() {
  QVERIFY(frame_->newDocument());
  frame_->resize(800, 600);
  // Lets the event loop run, so that the toolbar has laid out its buttons for the new width before
  // their positions are read.
  QTest::qWait(50);
  auto* toolbar = frame_->findChild<QToolBar*>(QStringLiteral("toolbar"));
  QVERIFY(toolbar);
  for (int command : {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, cmd::kFilePrint, cmd::kSearchFoodByName,
                      cmd::kShowFoodGroups, cmd::kPersonalFoodDatabase, cmd::kSuggestFoods, cmd::kSuggestMenu,
                      cmd::kCaloricAnalysis, cmd::kNutrientAnalysis, cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste}) {
    // A command of the menus too has a button of its own; a toolbar-only one is
    // named by its number.
    QAction* button = nullptr;
    for (QAction* a : toolbar->actions())
      if (a->objectName() == QStringLiteral("toolbar:%1").arg(command) || a->objectName() == QString::number(command))
        button = a;
    QVERIFY2(button, qPrintable(QString::number(command)));
    QWidget* w = toolbar->widgetForAction(button);
    // A button that does not fit is no longer visible in the bar itself; one cut off at the edge
    // would still be visible, so its right side is compared as well.
    QVERIFY2(w && w->isVisible() && w->geometry().right() < toolbar->width(), qPrintable(QString::number(command)));
  }
  // Separators and actions without an object name are left out, as they are not command buttons.
  for (QAction* a : toolbar->actions())
    if (!a->isSeparator() && !a->objectName().isEmpty()) QVERIFY2(!a->toolTip().isEmpty(), qPrintable(a->objectName()));
  // The food list's group order and sort buttons have tooltips of their own.
  CZanView* view = frame_->activeView();
  QVERIFY(view);
  for (const char* name : {"114", "115", "116", "117"}) {
    auto* b = view->findChild<QToolButton*>(QString::fromLatin1(name));
    QVERIFY2(b && !b->toolTip().isEmpty(), name);
  }
}

void MainFrameTest::statusBarTexts() {
  QCOMPARE(frame_->messageText(), QStringLiteral("For Help, press F1"));
  QCOMPARE(frame_->action(cmd::kFileNew)->statusTip(), QStringLiteral("Create a new document"));
  QCOMPARE(frame_->action(cmd::kSuggestMenu)->statusTip(), QStringLiteral("Let Palatix suggest a menu to you."));
  QCOMPARE(frame_->indicatorText(1), QString());

  frame_->menuGenerationStarts(1800);
  QCOMPARE(frame_->messageText(), QStringLiteral("Generating a 1800-calorie menu..."));
  QCOMPARE(frame_->indicatorText(2), QStringLiteral("1800"));
  // QTRY_COMPARE keeps the event loop running until the text is empty or its time is up. A plain
  // comparison would fail, because the indicator is cleared only when the loop gets its turn.
  QTRY_COMPARE(frame_->indicatorText(2), QString());  // the key indicator again once idle
  // Zero means that no calorie number was asked for, and the message names none.
  frame_->menuGenerationStarts(0);
  QCOMPARE(frame_->messageText(), QStringLiteral("Generating a random well-balanced menu..."));

  QCOMPARE(frame_->dayCalories(), 0);
  std::vector<std::int32_t> asked;
  // The frame does not word this text itself: it passes the calories to the function and shows
  // what comes back.
  frame_->setCaloricEquivalenceText([&asked](std::int32_t kcal) {
    asked.push_back(kcal);
    return "equals " + std::to_string(kcal);
  });
  frame_->reportDayCalories(1234);
  QCOMPARE(frame_->dayCalories(), 1234);
  QCOMPARE(frame_->messageText(), QStringLiteral("equals 1234"));
  // A negative number is handed to the function unchanged, so the function has to cope with it.
  frame_->reportDayCalories(-1);
  QCOMPARE(asked, (std::vector<std::int32_t>{1234, -1}));
}

void MainFrameTest::todayOpensTheDayOfTheDate() {
  // The 25th of December 2026 is a Friday, as the window title below spells out.
  const CalendarDate today = *CalendarDate::fromYmd(2026, 12, 25);
  frame_->setTodaySource([today] { return today; });
  const std::string todayPath = file("2026-12-25.vx4").toStdString();

  // Not recorded yet: a new day meant for that name, titled with its date, saved
  // there by Save without a question.
  frame_->runCommand(cmd::kToday);
  CZanDoc* doc = frame_->activeDocument();
  QVERIFY(doc);
  // The title already carries the date's name while the path stays empty until the first save, so
  // the day is meant for a file that does not exist yet.
  QVERIFY(doc->path().empty());
  QCOMPARE(doc->title(), std::string("2026-12-25.vx4"));
  QCOMPARE(frame_->windowTitle(), QStringLiteral("Palatix The Menuvia - 2026-12-25.vx4 (Friday, 25 December 2026)[*]"));
  // A second Today finds the unsaved day by its date and makes no second window for it.
  frame_->runCommand(cmd::kToday);
  QCOMPARE(frame_->documents().size(), std::size_t{1});
  doc->meal(0).add(0, 100);
  doc->setModified(true);
  QVERIFY(frame_->saveDocument(*doc));
  // The name is fixed by the date, so Save needs no chooser here, unlike for an ordinary new
  // document.
  QCOMPARE(paths_.asked, 0);
  QCOMPARE(doc->path(), todayPath);
  QVERIFY(QFile::exists(file("2026-12-25.vx4")));

  // Recorded: Today opens the saved day.
  frame_->closeAllDocuments();
  frame_->runCommand(cmd::kToday);
  QVERIFY(frame_->activeDocument());
  QCOMPARE(frame_->activeDocument()->path(), todayPath);
  // The entry is there after the close, so the day was read from the file and not made anew.
  QCOMPARE(frame_->activeDocument()->meal(0).count(), 1);

  // Save As of a new undated day offers today's name only while no such day is saved.
  CZanDoc* fresh = frame_->newDocument();
  paths_.paths = {std::nullopt};
  QVERIFY(!frame_->saveDocumentAs(*fresh));
  // 2026-12-25.vx4 exists by now, so its name is not offered and the title is used. It is PX1: the
  // dated day took no number.
  QCOMPARE(paths_.suggestions.back(), file("PX1.vx4").toStdString());
  // One day later there is no file of that date, so the same document is now offered the date's
  // name.
  frame_->setTodaySource([] { return *CalendarDate::fromYmd(2026, 12, 26); });
  paths_.paths = {std::nullopt};
  QVERIFY(!frame_->saveDocumentAs(*fresh));
  QCOMPARE(paths_.suggestions.back(), file("2026-12-26.vx4").toStdString());
}

void MainFrameTest::previousAndNextStepOverTheDatedDays() {
  frame_->setTodaySource([] { return *CalendarDate::fromYmd(2026, 3, 10); });
  // Five files but only three days: notes.vx4 carries no date, and the 30th of February does not
  // exist.
  for (const char* name : {"2026-03-01.vx4", "2026-03-05.vx4", "2026-03-12.vx4", "notes.vx4", "2026-02-30.vx4"}) {
    QFile f(file(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(12, 0));
  }
  // The bare file name of the active document, or an empty string when there is none.
  auto activePath = [this] {
    return frame_->activeDocument() ? QFileInfo(toQString(frame_->activeDocument()->path())).fileName() : QString();
  };

  // From no document: the neighbours of today.
  QVERIFY(frame_->openNeighbourDay(-1));
  QCOMPARE(activePath(), QStringLiteral("2026-03-05.vx4"));
  // An unchanged day gives its window to the next one.
  frame_->runCommand(cmd::kPreviousDay);
  QCOMPARE(activePath(), QStringLiteral("2026-03-01.vx4"));
  QCOMPARE(frame_->documents().size(), std::size_t{1});
  // The file named 2026-02-30 would come before the 1st of March. That no earlier day is found
  // shows that it does not count as one.
  QVERIFY(!frame_->openNeighbourDay(-1));
  QCOMPARE(frame_->messageText(), QStringLiteral("No earlier dated day in the working folder."));
  QCOMPARE(activePath(), QStringLiteral("2026-03-01.vx4"));

  // A day with unsaved changes stays open beside the next.
  frame_->activeDocument()->setModified(true);
  frame_->runCommand(cmd::kNextDay);
  QCOMPARE(activePath(), QStringLiteral("2026-03-05.vx4"));
  // The 1st of March has unsaved changes and keeps its window, so the 5th needs one of its own.
  QCOMPARE(frame_->documents().size(), std::size_t{2});
  QVERIFY(frame_->openNeighbourDay(1));
  QCOMPARE(activePath(), QStringLiteral("2026-03-12.vx4"));
  QVERIFY(!frame_->openNeighbourDay(1));
  QCOMPARE(frame_->messageText(), QStringLiteral("No later dated day in the working folder."));
  // Takes back the flag set above, since closing a modified document would ask a question.
  frame_->documents().front()->setModified(false);
}

void MainFrameTest::aNewDatedDaySavedHereIsSavedAgainWithoutAQuestion() {
  frame_->setTodaySource([] { return *CalendarDate::fromYmd(2026, 12, 25); });
  frame_->runCommand(cmd::kToday);
  CZanDoc* doc = frame_->activeDocument();
  QVERIFY(doc);
  // Today, add, save, add, save, ...: every save is of the window's own file.
  for (FoodId food : {FoodId{0}, FoodId{1}, FoodId{2}}) {
    doc->meal(0).add(food, 100);
    doc->setModified(true);
    frame_->runCommand(cmd::kFileSave);
    // The description can be evaluated even when the check passes, so it tests for an empty list
    // itself; front() of an empty vector is undefined.
    QVERIFY2(messenger_.shown.empty(), messenger_.shown.empty() ? "" : messenger_.texts().front().c_str());
    QVERIFY(!doc->isModified());
    CDay back;
    // Read back into a separate day, so the count comes from the file and not from the window: 1,
    // 2, then 3 entries.
    QVERIFY(loadDayFile(file("2026-12-25.vx4").toStdString(), back).ok());
    QCOMPARE(back.meal(0).count(), doc->meal(0).count());
  }
}

void MainFrameTest::previousAndNextNameADamagedDayAndStepOverIt() {
  frame_->setTodaySource([] { return *CalendarDate::fromYmd(2026, 3, 20); });
  // The 5th and the 7th are damaged: a count of entries that are not there.
  const std::pair<const char*, QByteArray> days[] = {{"2026-03-01.vx4", QByteArray(12, 0)},
                                                     {"2026-03-05.vx4", QByteArray("\x05\x00", 2)},
                                                     {"2026-03-07.vx4", QByteArray("\x05\x00", 2)},
                                                     {"2026-03-12.vx4", QByteArray(12, 0)}};
  for (const auto& [name, bytes] : days) {
    QFile f(file(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  auto activeName = [this] {
    return frame_->activeDocument() ? QFileInfo(toQString(frame_->activeDocument()->path())).fileName() : QString();
  };
  // Seen from the 20th the nearest earlier day is the 12th, so no damaged day is touched yet.
  QVERIFY(frame_->openNeighbourDay(-1));
  QCOMPARE(activeName(), QStringLiteral("2026-03-12.vx4"));
  QVERIFY(messenger_.shown.empty());
  // Previous Day from the 12th: both damaged days are named, the 1st opens.
  frame_->runCommand(cmd::kPreviousDay);
  QCOMPARE(activeName(), QStringLiteral("2026-03-01.vx4"));
  const std::string unexpected = documentOpenErrorText(FileError::kBadFormat, "");
  // One message for the whole step, not one for each file. The days stand in the order they were
  // met going back, the 7th before the 5th, with a blank line between them.
  QCOMPARE(messenger_.texts(),
           std::vector<std::string>{file("2026-03-07.vx4").toStdString() + " could not be opened and was skipped:\n" +
                                    unexpected + "\n\n" + file("2026-03-05.vx4").toStdString() +
                                    " could not be opened and was skipped:\n" + unexpected});
  // Next Day from the 1st steps over them again to the 12th.
  messenger_.shown.clear();
  QVERIFY(frame_->openNeighbourDay(1));
  QCOMPARE(activeName(), QStringLiteral("2026-03-12.vx4"));
  // The damaged days are tried and reported again on the way forward, once more in a single
  // message.
  QCOMPARE(messenger_.shown.size(), std::size_t{1});
  // Only a damaged day before: it is named, and there is no earlier day.
  QVERIFY(QFile::remove(file("2026-03-01.vx4")));
  frame_->runCommand(cmd::kPreviousDay);
  // When nothing earlier can be opened, the current day stays in its window.
  QCOMPARE(activeName(), QStringLiteral("2026-03-12.vx4"));
  // The list was last cleared before Next Day, so this is that message and the one of this step.
  QCOMPARE(messenger_.shown.size(), std::size_t{2});
  QVERIFY(messenger_.texts().back().find("2026-03-05.vx4 could not be opened") != std::string::npos);
  QCOMPARE(frame_->messageText(), QStringLiteral("No earlier dated day in the working folder."));
}

// Supplies main() with a QApplication and runs the slots. The .moc file has to be included here
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
