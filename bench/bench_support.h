#pragma once
// What the benchmarks of windows share: running the event loop until the program
// has nothing left to do, so that a figure covers all the work a user waits for (a
// long list lays itself out in batches after its first paint), and the targets the
// figures are held against.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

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

// Ends the benchmarks when their set-up failed (a sample file not written, say): figures
// over a set-up that is not there would mean nothing.
inline void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
  std::exit(1);
}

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

}  // namespace px::bench
