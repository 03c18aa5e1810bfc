#pragma once
// What the benchmarks share: running the event loop until the program has nothing
// left to do, so that a figure covers all the work a user waits for (a long list
// lays itself out in batches after its first paint); a scratch folder under the
// temporary folder that is removed however the run ends, interrupted or killed too; a messenger that answers
// every message; the diary window timed over a year of days; and the main function
// of a benchmark of windows.

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include "domain/base/calendar_date.h"
#include "domain/base/messenger.h"
#include "models/diary_window.h"
#include "widgets/dialogs/diary_dialog.h"

extern char** environ;

namespace px::bench {

// Runs the event loop until it is idle: every posted event delivered (paints among
// them) and no timer due, the zero-time timers of a list's layout batches included.
inline void runToIdle() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  for (int quiet = 0; quiet < 2;) {
    QCoreApplication::sendPostedEvents();
    quiet = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
  }
}

// A shell beside the run that removes the scratch folders still there when the run
// ends in a way that runs no code of its own (interrupted with Ctrl+C, killed,
// crashed): it reads "+PATH" (made) and "-PATH" (removed) lines from a socket whose
// other end only this process holds, and when that end closes, removes what is left.
// It ignores the signals that end a run from the terminal, which reach it too. -1 when
// it could not be started (the folders are then removed only as the run ends itself).
inline int scratchReaper() {
  static const int socket = [] {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return -1;
    static const char kScript[] =
        "trap '' INT TERM HUP QUIT; "
        "while IFS= read -r line; do path=${line#?}; "
        "if [ \"${line%\"$path\"}\" = + ]; then set -- \"$@\" \"$path\"; "
        "else for kept do shift; [ \"$kept\" = \"$path\" ] || set -- \"$@\" \"$kept\"; done; fi; done; "
        "[ $# -eq 0 ] || rm -rf -- \"$@\"";
    const char* argv[] = {"/bin/sh", "-c", kScript, "palatix-bench-scratch", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    if (spawned != 0) {
      ::close(ends[1]);
      return -1;
    }
    return ends[1];
  }();
  return socket;
}

inline void tellScratchReaper(char sign, const std::string& path) {
  const int socket = scratchReaper();
  if (socket < 0) return;
  const std::string line = sign + path + "\n";
  (void)::send(socket, line.data(), line.size(), MSG_NOSIGNAL);  // a reaper gone leaves the run as it was
}

// The scratch folders alive in this run, so that a run that ends early removes them too.
inline std::set<std::string>& liveScratchFolders() {
  static std::set<std::string> folders;
  return folders;
}

inline void removeLiveScratchFolders() {
  for (const std::string& folder : liveScratchFolders()) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    tellScratchReaper('-', folder);
  }
  liveScratchFolders().clear();
}

// Ends the benchmarks when their set-up failed (a sample file not written, say): figures
// over a set-up that is not there would mean nothing. The scratch folders go first, as
// std::exit() runs no destructor of a local object.
inline void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
  removeLiveScratchFolders();
  std::exit(1);
}

// A folder of its own under the temporary folder ($TMPDIR, else /tmp), removed with
// everything in it when it goes out of scope or when require() ends the run, and by
// the scratch reaper when the run ends otherwise.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "palatix-bench-XXXXXX").string();
    require(::mkdtemp(pattern.data()) != nullptr, "a scratch folder");
    path_ = pattern;
    liveScratchFolders().insert(path_.string());
    tellScratchReaper('+', path_.string());
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    liveScratchFolders().erase(path_.string());
    tellScratchReaper('-', path_.string());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` in the folder (it may name a subfolder: "work/wt.dat").
  std::string file(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Answers every message with OK, so that no message box waits for a click.
class QuietMessenger : public px::Messenger {
 public:
  px::Answer show(std::string_view, px::MessageIcon, px::AnswerSet) override { return px::Answer::kOk; }
};

// Times whole runs of a program, start to exit: `args` (the program first) with the
// environment `env` and this process's PATH and LANG, its standard error discarded.
// Each run is an iteration's time, the slowest is the counter "slowest_ms"; a run
// that fails or exits with a status other than 0 ends the benchmark with an error.
inline void timeProgramRuns(benchmark::State& state, std::vector<std::string> args, std::vector<std::string> env) {
  for (char** e = environ; *e; ++e)
    if (!std::strncmp(*e, "PATH=", 5) || !std::strncmp(*e, "LANG=", 5)) env.emplace_back(*e);
  std::vector<char*> envp, argv;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError((args[0] + " failed").c_str());
      break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  posix_spawn_file_actions_destroy(&actions);
  state.counters["slowest_ms"] = slowest * 1000.0;
}

// Times the diary window over the 365 dated days of `folder` up to `last`, its range
// the whole year: from reading the days to the window shown, every tab drawn and the
// event loop idle. `openFoods()`, called inside the timing, gives what the foods of the
// days are read from (a pointer to a FoodSource, or a store that reads its files); a
// window that is not shown, or that did not read every day, ends the benchmark with an
// error. The slowest opening is the counter "slowest_ms".
template <typename OpenFoods>
void timeDiaryOverYear(benchmark::State& state, const std::string& folder, px::CalendarDate last,
                       OpenFoods&& openFoods) {
  QuietMessenger messenger;
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    {
      const auto foods = openFoods();
      px::DiaryWindowModel model(*foods, folder, last, px::DiaryTargets{});
      model.chooseFromTo(last.plusDays(-364), last);
      px::DiaryDialog dialog(std::move(model), messenger);
      dialog.show();
      if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the diary was not shown");
        break;
      }
      auto* tabs = dialog.findChild<QTabWidget*>();
      for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        tabs->currentWidget()->grab();
      }
      runToIdle();
      if (dialog.model().average().dayCount() != 365) {
        state.SkipWithError("not every day was read");
        break;
      }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  state.counters["slowest_ms"] = slowest * 1000.0;
}

// The main function of a benchmark of windows: an application offscreen around the
// benchmarks; `beforeQuit` closes what must not outlive the application.
inline int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& beforeQuit = {}) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (beforeQuit) beforeQuit();
  return 0;
}

}  // namespace px::bench
