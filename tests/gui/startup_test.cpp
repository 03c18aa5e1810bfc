// Start-up of the desktop program: working folder and settings place, the
// command line forms, the screen check, the splash, the hand-over from a second
// start, the status-bar equivalence text, dialog colours, message boxes and the
// About box.

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>

#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "domain/files/settings_store.h"
#include "domain/day/zan_doc.h"
#include "domain/base/calendar_date.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/dialogs/diary_dialog.h"
#include "widgets/shell/about_dialog.h"
#include "widgets/shell/command_table.h"
#include "widgets/shell/instance_link.h"
#include "widgets/shell/main_frame.h"
#include "widgets/shell/message_box_messenger.h"
#include "widgets/shell/program.h"
#include "widgets/shell/splash_window.h"
#include "widgets/shell/system_info.h"
#include "shell_fakes.h"

using namespace px;

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void startsInItsWorkingFolderWithSettingsInTheConfigFolder();
  void commandLineForms_data();
  void commandLineForms();
  void refusesScreensUnder600Pixels_data();
  void refusesScreensUnder600Pixels();
  void splashClosesAtAKeyOrAfterItsTime();
  void secondStartHandsItsDocumentToTheRunningProgram();
  void staleSocketIsReplaced();
  void fifoHandedOverDoesNotBlockTheRunningProgram();
  void socketOfAnotherUserIsNeitherToldNorObeyed();
  void fallbackSocketFolderIsTheUsersOwn();
  void caloricEquivalenceText_data();
  void caloricEquivalenceText();
  void dialogsAreWhiteWithBlueText();
  void messageBoxesCarryTheProgramTitle();
  void messageBoxOutlivesTheSplashClosingUnderIt();
  void aboutShowsTheSystemLines();
  void memoryFromMeminfo();
  void firstWindowLoadsNoChartPrintOrNetworkLibrary();
  void aDayChosenInTheDiaryOpensInTheMainWindow();

 private:
  // The work folder is only named here; start() has to create it. Single instance is off so that a
  // test cannot meet a program already running on the machine; the hand-over tests turn it on
  // again with an instance name of their own.
  StartupOptions options(const QString& commandLine = QString()) const {
    StartupOptions o;
    o.workdir = root_->filePath("work");
    o.singleInstance = false;
    o.commandLine = commandLine;
    return o;
  }

  // Stores the profile, intake preference and weight that a first document window
  // would otherwise ask for in modal dialogs, for tests that run the event loop with
  // a document open.
  void answerFirstStartDialogs() {
    // A QVERIFY that fails in a helper returns from the helper only: the test is marked as failed,
    // but its body goes on.
    QVERIFY(QDir().mkpath(root_->filePath("config/palatix")));
    // This is the path at which a Program started under init()'s configuration folder finds its
    // settings. The store is local, so it is gone before the Program opens the same file.
    SettingsStore answered(root_->filePath("config/palatix/palatix.ini").toStdString());
    QVERIFY(answered.writeInt("Caloric Need", "Age", 40).ok());
    QVERIFY(answered.writeInt("Caloric Need", "Ideal Weight", 180).ok());
    QVERIFY(answered.writeText("NIP", "F1", "2384").ok());
    QVERIFY(answered.writeInt("CalExp", "Current Weight", 180).ok());
  }

  // Held by pointer so that each test can have a new folder; resetting it deletes the whole tree.
  std::unique_ptr<QTemporaryDir> root_;
  // The folder the process stands in when a Program starts. It differs from the work folder, so a
  // test can tell against which of the two a relative path was resolved.
  QString startFolder_;
  RecordingMessenger messenger_;
  // Unlike messenger_, this is not replaced by init(), so its state carries over from one test to
  // the next.
  ScriptedPaths paths_;
};

void StartupTest::init() {
  // Qt Test calls init() before each test function and again before each data row, so every row of
  // a table starts with an empty tree.
  root_ = std::make_unique<QTemporaryDir>();
  QVERIFY(root_->isValid());
  // Must be set before a Program or defaultInstanceName() looks for its folders; it keeps the
  // tests off the user's own settings.
  qputenv("XDG_CONFIG_HOME", root_->filePath("config").toUtf8());
  startFolder_ = root_->filePath("start");
  QVERIFY(QDir().mkpath(startFolder_));
  QDir::setCurrent(startFolder_);
  messenger_ = RecordingMessenger();
}

void StartupTest::cleanup() {
  // start() has moved the process into the work folder inside the tree, so the process leaves it
  // before the folder is removed.
  QDir::setCurrent(QDir::tempPath());
  root_.reset();
}

void StartupTest::startsInItsWorkingFolderWithSettingsInTheConfigFolder() {
  Program program(options(), ProgramHooks{&messenger_, &paths_});
  QVERIFY(program.start());
  const QString work = root_->filePath("work");
  QVERIFY(QDir(work).exists());
  // start() moves the whole process from the start folder to the work folder, which is why
  // cleanup() and the relative path cases have to allow for a changed current folder.
  QCOMPARE(QDir::currentPath(), work);
  QCOMPARE(program.workingFolder(), work);
  QCOMPARE(QString::fromStdString(program.settings().path()), root_->filePath("config/palatix/palatix.ini"));
  QVERIFY(QDir(root_->filePath("config/palatix")).exists());
  QVERIFY(program.frame()->isVisible());
  QVERIFY(program.frame()->isMaximized());
  QVERIFY(messenger_.shown.empty());
  // Open and Save As start in the working folder: a new document is suggested there.
  CZanDoc* doc = program.frame()->activeDocument();
  QVERIFY(doc);
  // A fixed date keeps the suggested name the same on any day the test runs: 25 December 2026
  // gives 2026-12-25.vx4.
  program.frame()->setTodaySource([] { return *CalendarDate::fromYmd(2026, 12, 25); });
  // An empty answer stands for a cancelled file dialog: saveDocumentAs() returns false, yet the
  // suggestion it offered has been recorded by then.
  paths_.paths.push_back(std::nullopt);
  QVERIFY(!program.frame()->saveDocumentAs(*doc));
  QCOMPARE(paths_.suggestions.at(0), QDir(work).filePath("2026-12-25.vx4").toStdString());
}

void StartupTest::commandLineForms_data() {
  QTest::addColumn<QString>("commandLine");
  QTest::addColumn<QString>("opened");  // title of the one document, empty: none
  QTest::addColumn<bool>("splash");
  QTest::addColumn<QString>("message");
  // A path, found or not, means no splash; the empty line and the switch keep it. "-e day.vx4"
  // counts as the switch, so no document opens although commandLineForms() writes a day.vx4.
  QTest::newRow("empty") << ""
                         << "PX1" << true << "";
  QTest::newRow("/e") << "/e"
                      << "" << true << "";
  QTest::newRow("-E") << "-E"
                      << "" << true << "";
  QTest::newRow("-e and more") << "-e day.vx4"
                               << "" << true << "";
  // The switch is a word of its own: a path that begins with "/e" is a path.
  const QString notFound = "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";
  QTest::newRow("absolute path beginning with /e") << "/exdocs/day.vx4"
                                                   << "" << false << notFound;
  QTest::newRow("/Embedding") << "/Embedding"
                              << "" << false << notFound;
  QTest::newRow("-embedding") << "-embedding"
                              << "" << false << notFound;
  // Something other than a regular file is refused at once, not waited on.
  QTest::newRow("FIFO") << "fifo.vx4"
                        << "" << false << notFound;
  // The file lies in the start folder while start() moves to the work folder, so this row fails if
  // the path is resolved only after the move.
  QTest::newRow("path relative to the start folder") << "day.vx4"
                                                     << "day.vx4" << false << "";
  // commandLineForms() splits this into "my" and "day.vx4", as a shell would without quotes, and
  // the parser has to join them again with a blank.
  QTest::newRow("path with blanks") << "my day.vx4"
                                    << "my day.vx4" << false << "";
  QTest::newRow("missing document")
      << "gone.vx4"
      << "" << false << "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";
}

void StartupTest::commandLineForms() {
  QFETCH(QString, commandLine);
  QFETCH(QString, opened);
  QFETCH(bool, splash);
  QFETCH(QString, message);
  QVERIFY(writeBytes(QDir(startFolder_).filePath("day.vx4"), kExampleDay));
  QVERIFY(writeBytes(QDir(startFolder_).filePath("my day.vx4"), kExampleDay));
  // Opening a FIFO for reading waits until someone opens it for writing. Nobody does here, so a
  // program that opened it before checking its type would hang this row.
  QCOMPARE(::mkfifo(QFile::encodeName(QDir(startFolder_).filePath("fifo.vx4")).constData(), 0600), 0);
  // The program's own switches are not part of the command line.
  QStringList args = {"--workdir", root_->filePath("work"), "--no-single-instance"};
  // Splitting an empty string would give one empty word, so the empty form adds no argument at
  // all.
  if (!commandLine.isEmpty()) args << commandLine.split(' ');
  StartupOptions parsed = parseStartupOptions(args);
  QCOMPARE(parsed.commandLine, commandLine);
  QVERIFY(!parsed.singleInstance);

  Program program(parsed, ProgramHooks{&messenger_, &paths_});
  QVERIFY(program.start());
  const auto docs = program.frame()->documents();
  QCOMPARE(docs.size(), opened.isEmpty() ? std::size_t{0} : std::size_t{1});
  if (!opened.isEmpty()) QCOMPARE(QString::fromStdString(docs[0]->title()), opened);
  QCOMPARE(program.splash() != nullptr, splash);
  if (message.isEmpty()) {
    QVERIFY(messenger_.shown.empty());
  } else {
    // filePath() puts the start folder before a relative name and leaves an absolute one as it is:
    // "gone.vx4" is reported with the start folder, "/exdocs/day.vx4" unchanged.
    QCOMPARE(messenger_.texts(),
             std::vector<std::string>{message.arg(QDir(startFolder_).filePath(commandLine)).toStdString()});
    QVERIFY(program.frame()->isVisible());  // the program goes on without a document
  }
}

void StartupTest::refusesScreensUnder600Pixels_data() {
  QTest::addColumn<int>("height");
  QTest::addColumn<bool>("runs");
  // 599 and 600 stand on either side of the limit: 600 itself is accepted.
  QTest::newRow("599") << 599 << false;
  QTest::newRow("600") << 600 << true;
  QTest::newRow("1080") << 1080 << true;
}

void StartupTest::refusesScreensUnder600Pixels() {
  QFETCH(int, height);
  QFETCH(bool, runs);
  // The third hook gives the screen height to check, so no real screen of that size is needed.
  // When it is refused, start() returns false before a frame exists and the exit code is 1.
  Program program(options(), ProgramHooks{&messenger_, &paths_, height});
  QCOMPARE(program.start(), runs);
  if (runs) {
    QVERIFY(program.frame());
    QVERIFY(messenger_.shown.empty());
  } else {
    QVERIFY(program.frame() == nullptr);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(messenger_.texts(),
             std::vector<std::string>{"This program requires the Super VGA (800x600 or higher) display mode!"});
  }
}

void StartupTest::splashClosesAtAKeyOrAfterItsTime() {
  answerFirstStartDialogs();
  {
    Program program(options(), ProgramHooks{&messenger_, &paths_});
    QVERIFY(program.start());
    QVERIFY(program.splash() && program.splash()->isVisible());
    QCOMPARE(program.splash()->objectName(), QStringLiteral("129"));
    QVERIFY(program.splash()->findChild<QWidget*>("130"));
    // The key goes to the main window, not to the splash, which must close all the same. The
    // second half finds the splash still up after 1500 ms, so closing within 1000 ms here is the
    // key's doing and not the timer's.
    QTest::keyClick(program.frame(), Qt::Key_A);
    QTRY_VERIFY_WITH_TIMEOUT(program.splash() == nullptr, 1000);
  }
  QElapsedTimer clock;
  // Started before the Program is built, so the time measured includes the start itself and cannot
  // come out shorter than the splash's own time.
  clock.start();
  Program program(options(), ProgramHooks{&messenger_, &paths_});
  QVERIFY(program.start());
  QVERIFY(program.splash() != nullptr);
  QTest::qWait(1500);
  QVERIFY(program.splash() != nullptr);
  QTRY_VERIFY_WITH_TIMEOUT(program.splash() == nullptr, 3000);
  // The 50 ms leave room for a timer that fires slightly early.
  QVERIFY(clock.elapsed() >= SplashWindow::kShowMs - 50);
}

void StartupTest::secondStartHandsItsDocumentToTheRunningProgram() {
  answerFirstStartDialogs();
  // The process number and the time make the name unique, so test runs side by side do not hand
  // documents to each other.
  const QString name = QStringLiteral("palatix-test-%1-%2").arg(::getpid()).arg(QDateTime::currentMSecsSinceEpoch());
  StartupOptions first = options("/e");
  first.singleInstance = true;
  first.instanceName = name;
  Program running(first, ProgramHooks{&messenger_, &paths_});
  QVERIFY(running.start());
  QVERIFY(running.instanceServer());
  QVERIFY(running.frame()->documents().empty());

  QVERIFY(writeBytes(QDir(startFolder_).filePath("handed.vx4"), kExampleDay));
  // (Both starts share this process's current folder, so the path is given whole.)
  StartupOptions second = options(QDir(startFolder_).filePath("handed.vx4"));
  second.singleInstance = true;
  second.instanceName = name;
  // The second start has its own messenger because it runs on another thread, and because the test
  // checks that it showed nothing.
  RecordingMessenger secondMessenger;
  // -1 means still running, 0 that start() returned false, 1 that it returned true. It is atomic
  // because the other thread writes it while this one polls.
  std::atomic<int> result{-1};
  // The second start runs beside the first, as another process would.
  std::thread other([&] {
    Program program(second, ProgramHooks{&secondMessenger, &paths_});
    result = program.start() ? 1 : 0;
  });
  // The polling runs this thread's event loop, which the running program needs to accept and
  // answer the connection. A bare join() here would block the side that has to reply.
  QTRY_VERIFY_WITH_TIMEOUT(result.load() != -1, 10000);
  other.join();
  QCOMPARE(result.load(), 0);  // the second start ends at once
  // The second start may end before the first has opened the document, so the count is waited for
  // and not read once.
  QTRY_COMPARE(running.frame()->documents().size(), std::size_t{1});
  QCOMPARE(running.frame()->activeDocument()->title(), std::string("handed.vx4"));
  QCOMPARE(QString::fromStdString(running.frame()->activeDocument()->path()),
           QDir(startFolder_).filePath("handed.vx4"));
  QVERIFY(secondMessenger.shown.empty());

  // With nobody listening, a second start runs on its own.
  QVERIFY(!handToRunningProgram(name + "-nobody", "/tmp/x.vx4", 500));
}

void StartupTest::staleSocketIsReplaced() {
  // A socket file left behind by a program that ended without cleaning up.
  const QString path = root_->filePath("stale.sock");
  // bind() creates the socket file and close() leaves it on disk with nobody listening, which is
  // the state the server must recognise and replace.
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  QVERIFY(fd >= 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copying one byte less than the array holds keeps the final zero that the empty initialiser put
  // there.
  std::strncpy(address.sun_path, path.toUtf8().constData(), sizeof(address.sun_path) - 1);
  QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  QVERIFY(QFile::exists(path));

  InstanceServer server;
  QVERIFY(server.listen(path));
  InstanceServer rival;
  // Together with the stale case above, this shows that the server tells a live socket from a dead
  // one and does not simply remove whatever file it finds.
  QVERIFY(!rival.listen(path));  // a live program keeps its socket
  QStringList received;
  connect(&server, &InstanceServer::pathReceived, this, [&](const QString& p) { received << p; });
  std::atomic<bool> taken{false};
  std::thread client([&] { taken = handToRunningProgram(path, "/data/a b.vx4"); });
  // Waiting comes before join() because the server answers from this thread's event loop. The path
  // contains a blank to show that it arrives as one piece.
  QTRY_COMPARE(received, QStringList{"/data/a b.vx4"});
  client.join();
  QVERIFY(taken.load());
}

void StartupTest::fifoHandedOverDoesNotBlockTheRunningProgram() {
  answerFirstStartDialogs();
  const QString name =
      QStringLiteral("palatix-test-fifo-%1-%2").arg(::getpid()).arg(QDateTime::currentMSecsSinceEpoch());
  StartupOptions first = options("/e");
  first.singleInstance = true;
  first.instanceName = name;
  Program running(first, ProgramHooks{&messenger_, &paths_});
  QVERIFY(running.start());

  const QString fifo = QDir(startFolder_).filePath("fifo.vx4");
  QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QVERIFY(writeBytes(QDir(startFolder_).filePath("after.vx4"), kExampleDay));
  // The order matters: the FIFO goes first, so the second document can open only if the running
  // program got past it.
  for (const QString& path : {fifo, QDir(startFolder_).filePath("after.vx4")}) {
    StartupOptions second = options(path);
    second.singleInstance = true;
    second.instanceName = name;
    RecordingMessenger secondMessenger;
    std::atomic<int> result{-1};
    std::thread other([&] {
      Program program(second, ProgramHooks{&secondMessenger, &paths_});
      result = program.start() ? 1 : 0;
    });
    QTRY_VERIFY_WITH_TIMEOUT(result.load() != -1, 10000);
    other.join();
    QCOMPARE(result.load(), 0);
  }
  // The FIFO was refused with the open error, and the document handed over after
  // it still opened: the running program did not wait on the FIFO.
  QTRY_COMPARE(running.frame()->documents().size(), std::size_t{1});
  QCOMPARE(running.frame()->activeDocument()->title(), std::string("after.vx4"));
  // The error appears in the running program's messenger, once, since opening is its task and not
  // that of the start that handed the path over.
  QCOMPARE(messenger_.texts(),
           std::vector<std::string>{(fifo + "\nCannot find this file.\nPlease verify that the correct path "
                                            "and file name are given.")
                                        .toStdString()});
}

void StartupTest::socketOfAnotherUserIsNeitherToldNorObeyed() {
  if (::geteuid() != 0) QSKIP("needs root to listen as another user");
  constexpr uid_t kOtherUser = 65534;
  // A folder the other user may write, on a path they may pass through.
  QCOMPARE(::chmod(QFile::encodeName(root_->path()).constData(), 0755), 0);
  const QString shared = root_->filePath("shared");
  QVERIFY(QDir().mkpath(shared));
  // chmod() sets the mode exactly, while the mode of a newly made folder is cut down by the umask.
  QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
  const QString name = QDir(shared).filePath("palatix-instance");

  // The other user's process listens on the name, answers "ok" to everyone and
  // reports how many bytes it was told.
  int ready[2], stop[2], told[2];
  // One pipe for each message: ready tells the parent that the child listens, stop ends the child,
  // told brings back its byte count. They are made before the fork so that both processes hold
  // them.
  QVERIFY(::pipe(ready) == 0 && ::pipe(stop) == 0 && ::pipe(told) == 0);
  const QByteArray socketPath = QFile::encodeName(name);
  // The child keeps to system calls and leaves through _exit(), so no destructor of the test runs
  // in it; one of those would delete the temporary tree under the parent.
  const pid_t child = ::fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    // The group has to change first: once the user is no longer root, setgid() would be refused.
    if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(1);
    // A start that drops the connection at once must not end this listener.
    ::signal(SIGPIPE, SIG_IGN);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.constData(), sizeof(address.sun_path) - 1);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) ::_exit(2);
    (void)!::write(ready[1], "r", 1);
    long bytes = 0;
    for (;;) {
      pollfd waits[2] = {{fd, POLLIN, 0}, {stop[0], POLLIN, 0}};
      // The 20 second limit lets the child end by itself when a failed check makes the parent
      // return without writing to stop.
      if (::poll(waits, 2, 20000) <= 0 || waits[1].revents) break;
      const int conn = ::accept(fd, nullptr, nullptr);
      if (conn < 0) continue;
      (void)!::write(conn, "ok\n", 3);
      // The "ok" has been sent before anything is read, so a start that relied on the answer alone
      // would take the hand-over as done. What arrives is then counted until the connection closes
      // or 300 ms pass in silence.
      pollfd in{conn, POLLIN, 0};
      char buf[256];
      ssize_t n;
      while (::poll(&in, 1, 300) > 0 && (n = ::read(conn, buf, sizeof buf)) > 0) bytes += n;
      ::close(conn);
    }
    (void)!::write(told[1], &bytes, sizeof bytes);
    ::_exit(0);
  }
  char r = 0;
  // Waits until the child listens. Without this the hand-over could fail merely because nobody was
  // there yet, and the test would pass without showing anything.
  QCOMPARE(::read(ready[0], &r, 1), ssize_t{1});

  QVERIFY(!handToRunningProgram(name, "/home/ann/secret day.vx4", 1000));
  // A start that names a document stays the first instance and opens it itself.
  QVERIFY(writeBytes(QDir(startFolder_).filePath("mine.vx4"), kExampleDay));
  // The listener is still answering, so an opened document shows that this start did not give its
  // path away and end.
  StartupOptions start = options("mine.vx4");
  start.singleInstance = true;
  start.instanceName = name;
  Program program(start, ProgramHooks{&messenger_, &paths_});
  QVERIFY(program.start());
  QCOMPARE(program.frame()->documents().size(), std::size_t{1});
  QVERIFY(messenger_.shown.empty());

  (void)!::write(stop[1], "s", 1);
  // Starts at -1 so that a count which never arrived cannot pass for zero bytes.
  long bytes = -1;
  QCOMPARE(::read(told[0], &bytes, sizeof bytes), ssize_t(sizeof bytes));
  int status = 0;
  ::waitpid(child, &status, 0);
  for (int fd : {ready[0], ready[1], stop[0], stop[1], told[0], told[1]}) ::close(fd);
  QCOMPARE(bytes, 0L);  // nothing was told to the other user
}

void StartupTest::fallbackSocketFolderIsTheUsersOwn() {
  // Puts an environment variable back as it was when the test ends, however it ends.
  struct SavedVariable {
    const char* name;
    // Members are initialised in the order they are declared, so name is set by the time it is
    // read here; this member has to stay below it. A null value records that the variable was
    // unset, and the destructor then removes it instead of setting it to empty.
    QByteArray value = qgetenv(name);
    ~SavedVariable() {
      if (value.isNull())
        qunsetenv(name);
      else
        qputenv(name, value);
    }
  } savedTmp{"TMPDIR"}, savedRuntime{"XDG_RUNTIME_DIR"}, savedCache{"XDG_CACHE_HOME"};
  // QDir::tempPath() follows TMPDIR. With the runtime folder unset as well, the name has to come
  // from the folder under tmp that carries the user's number.
  qputenv("TMPDIR", root_->filePath("tmp").toUtf8());
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_CACHE_HOME", root_->filePath("cache").toUtf8());
  QVERIFY(QDir().mkpath(root_->filePath("tmp")));
  QVERIFY(QDir().mkpath(root_->filePath("elsewhere")));
  const QString own = root_->filePath(QStringLiteral("tmp/palatix-%1").arg(::getuid()));
  const QByteArray ownPath = QFile::encodeName(own);

  // The call also creates the folder, which is why its owner and mode can be checked right after
  // it.
  const QString first = defaultInstanceName();
  struct stat st {};
  QCOMPARE(first, QDir(own).filePath("palatix-instance"));
  // lstat() looks at the entry itself, where stat() would follow a link and report on its target.
  QCOMPARE(::lstat(ownPath.constData(), &st), 0);
  QCOMPARE(st.st_mode & 0777, mode_t{0700});
  QCOMPARE(st.st_uid, ::getuid());

  // Someone else took the folder's name (a link, a folder of theirs): the socket
  // goes to the user's cache folder instead.
  QVERIFY(QDir(own).removeRecursively());
  // The link's target belongs to the same user, so a check that followed the link would find
  // nothing amiss. The link itself has to be the reason for turning to the cache folder.
  QCOMPARE(::symlink(QFile::encodeName(root_->filePath("elsewhere")).constData(), ownPath.constData()), 0);
  QCOMPARE(defaultInstanceName(), root_->filePath("cache/palatix/palatix-instance"));
  // Only root can give a folder to another user, so this part is left out in ordinary runs.
  if (::geteuid() == 0) {
    QCOMPARE(::unlink(ownPath.constData()), 0);
    QCOMPARE(::mkdir(ownPath.constData(), 0777), 0);
    QCOMPARE(::chown(ownPath.constData(), 65534, 65534), 0);
    QCOMPARE(defaultInstanceName(), root_->filePath("cache/palatix/palatix-instance"));
  }
  QCOMPARE(::lstat(QFile::encodeName(root_->filePath("cache/palatix")).constData(), &st), 0);
  QCOMPARE(st.st_mode & 0777, mode_t{0700});
}

void StartupTest::caloricEquivalenceText_data() {
  QTest::addColumn<int>("weight");     // -1: none stored
  QTest::addColumn<int>("favourite");  // -1: none stored
  QTest::addColumn<QString>("expected");
  // The weight is looked at first: without it the text stays empty even though a favourite is
  // stored.
  QTest::newRow("no weight stored") << -1 << 93 << "";
  QTest::newRow("no favourite") << 180 << -1 << "Please select your favorite exercise from Caloric Expenditure Dialog.";
  QTest::newRow("sitting still") << 180 << 93 << "Caloric equivalence: 305 minutes of Sitting still";
}

void StartupTest::caloricEquivalenceText() {
  QFETCH(int, weight);
  QFETCH(int, favourite);
  QFETCH(QString, expected);
  Program program(options(), ProgramHooks{&messenger_, &paths_});
  QVERIFY(program.start());
  // Written after start(), so the text has to be worked out from the settings when the calories
  // are reported. -1 leaves the key out of the file altogether.
  if (weight >= 0) QVERIFY(program.settings().writeInt("CalExp", "Current Weight", weight).ok());
  if (favourite >= 0) QVERIFY(program.settings().writeInt("CalExp", "Favorite Activity", favourite).ok());
  program.frame()->reportDayCalories(500);
  QCOMPARE(program.frame()->messageText(), expected);
  // The calories are kept in every case, also when no text could be made from them.
  QCOMPARE(program.frame()->dayCalories(), 500);
}

void StartupTest::dialogsAreWhiteWithBlueText() {
  Program program(options("/e"), ProgramHooks{&messenger_, &paths_});
  QVERIFY(program.start());
  // A plain QDialog made after start(), so the colours must come from what the program sets for
  // all dialogs and not from one dialog class.
  QDialog dialog(program.frame());
  auto* label = new QLabel("Sex:", &dialog);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(dialog.palette().color(QPalette::Window), QColor(Qt::white));
  QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
  // The palette alone does not show what is painted, so a pixel near the lower right corner, away
  // from the label, is checked too.
  const QImage image = dialog.grab().toImage();
  QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), QColor(Qt::white));
  // The main window keeps the usual colours.
  QVERIFY(program.frame()->palette().color(QPalette::WindowText) != QColor(Qt::blue));
}

void StartupTest::messageBoxesCarryTheProgramTitle() {
  MessageBoxMessenger messenger;
  QString title, text;
  // show() does not return until the box is answered, so the answer is set up beforehand and given
  // from inside the box's own event loop.
  QTimer::singleShot(100, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    title = box->windowTitle();
    text = box->text();
    box->button(QMessageBox::Yes)->click();
  });
  QCOMPARE(messenger.show("Save Changes to PX1?", MessageIcon::kQuestion, AnswerSet::kYesNoCancel), Answer::kYes);
  QCOMPARE(title, QStringLiteral("Palatix Nutrition Series"));
  QCOMPARE(text, QStringLiteral("Save Changes to PX1?"));
  QTimer::singleShot(100, this, [] {
    if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
  });
  QCOMPARE(messenger.show("Save Changes to PX1?", MessageIcon::kQuestion, AnswerSet::kYesNoCancel), Answer::kCancel);
  // A short message still leaves the title bar room for the whole title.
  int width = 0;
  QTimer::singleShot(100, this, [&] {
    QWidget* box = QApplication::activeModalWidget();
    QVERIFY(box);
    width = box->width();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  messenger.show("No entry found!");
  QFont bold = QApplication::font();
  bold.setBold(true);
  // The title is measured in bold, with 100 pixels added for whatever else the title bar holds.
  QVERIFY(width >= QFontMetrics(bold).horizontalAdvance(QStringLiteral("Palatix Nutrition Series")) + 100);
}

// The first start's message comes while the splash is up and active; the splash
// closes (and deletes itself) on its timer or at a key while the box waits.
void StartupTest::messageBoxOutlivesTheSplashClosingUnderIt() {
  QWidget frame;
  frame.show();
  QElapsedTimer since;
  since.start();
  // The pointer turns null when the splash deletes itself, which the last line of the test waits
  // for.
  QPointer<SplashWindow> splash = new SplashWindow(since, &frame);
  splash->show();
  splash->activateWindow();
  // The splash has to be the active window when the box opens, as that is when the box could take
  // it for its parent.
  QTRY_COMPARE(QApplication::activeWindow(), splash.data());
  MessageBoxMessenger messenger;
  QWidget* owner = nullptr;
  QTimer::singleShot(100, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    owner = box->parentWidget();
    splash->close();
    // The pause leaves time for the splash to be deleted while the box is open. A box that was its
    // child would go with it, and since the box is the timer's context, the click would then never
    // come.
    QTimer::singleShot(100, box, [box] { box->button(QMessageBox::Ok)->click(); });
  });
  QCOMPARE(messenger.show("Welcome"), Answer::kOk);
  QCOMPARE(owner, &frame);
  QTRY_VERIFY(splash.isNull());
}

void StartupTest::aboutShowsTheSystemLines() {
  AboutDialog about;
  QCOMPARE(about.objectName(), QStringLiteral("100"));
  const QRegularExpression kbFree(QStringLiteral("^\\d+ KB Free$"));
  QVERIFY(kbFree.match(about.findChild<QLabel*>("system0")->text()).hasMatch());
  QCOMPARE(about.findChild<QLabel*>("system1")->text(), QStringLiteral("Present"));
  QVERIFY(kbFree.match(about.findChild<QLabel*>("system2")->text()).hasMatch());
  QStringList texts;
  for (auto* label : about.findChildren<QLabel*>()) texts << label->text();
  for (const char* line : {"Available Memory:", "Math Co-processor:", "Disk Space:"}) QVERIFY(texts.contains(line));
}

void StartupTest::memoryFromMeminfo() {
  // MemTotal and MemFree are there as lines that must not be picked. A missing line and one
  // without a number both give no value, not zero.
  QCOMPARE(parseMemAvailableKb("MemTotal:       16000000 kB\nMemFree:  100 kB\nMemAvailable:    12345678 kB\n"),
           std::optional<std::uint64_t>(12345678));
  QCOMPARE(parseMemAvailableKb("MemTotal: 1 kB\nMemFree: 2 kB\n"), std::optional<std::uint64_t>());
  QCOMPARE(parseMemAvailableKb("MemAvailable: none"), std::optional<std::uint64_t>());
  // 5000000000 is more than 32 bits can hold (4294967295), so a number cut to that width on the
  // way would show.
  QCOMPARE(formatUnsigned("%lu KB Free", 5000000000ULL), std::string("5000000000 KB Free"));
}

void StartupTest::firstWindowLoadsNoChartPrintOrNetworkLibrary() {
  // The real program, a returning user, drawing its first window: the dynamic
  // loader lists every library it loads.
  QDir dir(root_->path());
  QVERIFY(dir.mkpath("probe/config/palatix") && dir.mkpath("probe/work"));
  QFile ini(dir.filePath("probe/config/palatix/palatix.ini"));
  QVERIFY(ini.open(QIODevice::WriteOnly));
  ini.write(
      "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n"
      "[NIP]\nF1=1\n[CalExp]\nCurrent Weight=180\n");
  ini.close();
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", dir.filePath("probe/config"));
  // This platform plugin draws into memory, so the program can paint its window without a display.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // Makes the dynamic loader write each file it handles to standard error, which keeps that list
  // apart from the word the program prints on standard output.
  env.insert("LD_DEBUG", "files");
  run.setProcessEnvironment(env);
  run.start(PALATIX_APP, {"--workdir", dir.filePath("probe/work"), "--startup-probe"});
  QVERIFY(run.waitForFinished(60000));
  QCOMPARE(QString::fromLatin1(run.readAllStandardOutput()).trimmed(), QStringLiteral("painted"));
  const QString loaded = QString::fromLocal8Bit(run.readAllStandardError());
  // Proves that the list was really produced; with no list at all, the checks for absent libraries
  // below would pass for nothing.
  QVERIFY2(loaded.contains("file=libQt6Widgets.so"), "the loader listed the libraries it loaded");
  for (const char* library : {"libQt6Charts", "libQt6PrintSupport", "libQt6Network", "palatix-output"})
    QVERIFY2(!loaded.contains(QStringLiteral("file=") + QLatin1String(library)) &&
                 !loaded.contains(QStringLiteral("/") + QLatin1String(library)),
             library);
}

QTEST_MAIN(StartupTest)
void StartupTest::aDayChosenInTheDiaryOpensInTheMainWindow() {
  answerFirstStartDialogs();
  // The day file has to exist before the program starts, so the work folder is made here and not
  // left to start().
  QVERIFY(QDir().mkpath(root_->filePath("work")));
  const std::string today = CalendarDate::today().isoText();
  CDay day;
  day.meal(0).add(0, 250);
  QVERIFY(saveDayFile(root_->filePath("work/" + QString::fromStdString(today) + ".vx4").toStdString(), day).ok());
  // The switch starts the program without a document, so the active document found later can only
  // be the one the diary opened.
  Program program(options(QStringLiteral("-e")), ProgramHooks{&messenger_, &paths_});
  QVERIFY(program.start());
  bool chosen = false;
  // runDialog() blocks, so this runs as soon as the dialog's event loop turns. If the day could
  // not be opened, the dialog is closed so that the test fails and does not hang.
  QTimer::singleShot(0, [&chosen] {
    auto* diary = qobject_cast<DiaryDialog*>(QApplication::activeModalWidget());
    // The last row of the default range is today.
    if (diary) chosen = diary->openDay(static_cast<int>(diary->model().rows().size()) - 1);
    if (!chosen && QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
  });
  QVERIFY(program.dialogs().runDialog(DiaryDialog::kDialog));
  QVERIFY(chosen);
  // The document may open only after the dialog has closed, so it is waited for.
  QTRY_VERIFY(program.frame()->activeDocument());
  QCOMPARE(QFileInfo(QString::fromStdString(program.frame()->activeDocument()->path())).fileName(),
           QString::fromStdString(today) + ".vx4");
  // The single entry put into meal 0 above shows that the file's contents were read, not just its
  // name.
  QCOMPARE(program.frame()->activeDocument()->meal(0).count(), 1);
}

#include "startup_test.moc"
