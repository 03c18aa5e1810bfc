// Start-up of the desktop program: the time from starting the process to the
// first painting of the main window's document view, the process's CPU time (user
// and system, until it has ended after that painting) and its peak memory, alone and
// against the floor (startup_floor: a bare Qt window of the same kind, started the
// same way, one after the other). Targets: at most 1.5 times the floor's time, 1.3
// times its CPU time and 1.2 times its memory. Each run starts the real program offscreen
// with a fresh working folder, a settings file holding a stored profile (a
// returning user) and the sample day (a generated 1800-Calorie menu) named on its
// command line; the program prints "painted" at its first paint and ends.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_support.h"

extern char** environ;

namespace {

struct Run {
  double seconds = 0;     // start to first paint
  double cpuSeconds = 0;  // user and system time of the whole run
  long peakKb = 0;        // maximum resident set size
  bool ok = false;
};

// The sample day, written once by the command-line program into a folder of its
// own, removed when the run ends.
const std::string& sampleDay() {
  static const px::bench::ScratchFolder folder;
  static const std::string path = [] {
    const std::string day = folder.file("sample.vx4");
    const std::string command =
        std::string(PALATIX_CLI) + " menu --calories 1800 --seed 7 -o '" + day + "' > /dev/null";
    return std::system(command.c_str()) == 0 ? day : std::string();
  }();
  return path;
}

// One start of `exe` (the program, or the floor when `floor` is set).
Run startOnce(const std::string& scratch, bool floor = false) {
  Run run;
  std::filesystem::create_directories(scratch + "/work");
  std::filesystem::create_directories(scratch + "/config/palatix");
  // A returning user: a stored profile, so that no first-start dialog is forced open.
  {
    std::ofstream ini(scratch + "/config/palatix/palatix.ini");
    ini << "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n"
           "[NIP]\nF1=1\n[CalExp]\nCurrent Weight=180\n";
  }
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + scratch + "/config",
                                  "HOME=" + scratch};
  for (char** e = environ; *e; ++e)
    if (!std::strncmp(*e, "PATH=", 5) || !std::strncmp(*e, "LANG=", 5)) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string exe = floor ? PALATIX_FLOOR : PALATIX_EXE, workdir = scratch + "/work";
  std::vector<std::string> args = {exe};
  if (!floor) args = {exe, "--workdir", workdir, "--no-single-instance", "--startup-probe", sampleDay()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  std::string seen;
  char buf[256];
  ssize_t n;
  // A program that has not painted within 30 s is stuck: end it rather than wait for ever.
  const auto deadline = start + std::chrono::seconds(30);
  while (seen.find("painted\n") == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd pfd{out[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    if ((n = read(out[0], buf, sizeof buf)) <= 0) break;
    seen.append(buf, static_cast<std::size_t>(n));
  }
  const auto painted = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(painted - start).count();
  run.peakKb = usage.ru_maxrss;
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.ok = seen.find("painted\n") != std::string::npos && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

void BM_StartToFirstPaint(benchmark::State& state) {
  const std::string scratch = std::filesystem::temp_directory_path() / ("palatix-startup-" + std::to_string(getpid()));
  long peak = 0;
  double slowest = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(scratch);
    Run run = startOnce(scratch);
    if (!run.ok) {
      state.SkipWithError("the program did not report its first paint");
      break;
    }
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKb);
    slowest = std::max(slowest, run.seconds);
  }
  std::filesystem::remove_all(scratch);
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["slowest_ms"] = slowest * 1000.0;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The program and the floor started in turn; the medians of their times and peak
// memories, and the program's against the floor's.
void BM_StartupAgainstFloor(benchmark::State& state) {
  const std::string scratch = std::filesystem::temp_directory_path() / ("palatix-floor-" + std::to_string(getpid()));
  std::vector<double> times, floorTimes, cpus, floorCpus, peaks, floorPeaks;
  for (auto _ : state) {
    std::filesystem::remove_all(scratch);
    const Run floor = startOnce(scratch, true);
    std::filesystem::remove_all(scratch);
    const Run program = startOnce(scratch);
    if (!floor.ok || !program.ok) {
      state.SkipWithError("the program or the floor did not report its first paint");
      break;
    }
    state.SetIterationTime(program.seconds);
    times.push_back(program.seconds * 1000.0);
    floorTimes.push_back(floor.seconds * 1000.0);
    cpus.push_back(program.cpuSeconds * 1000.0);
    floorCpus.push_back(floor.cpuSeconds * 1000.0);
    peaks.push_back(static_cast<double>(program.peakKb) / 1024.0);
    floorPeaks.push_back(static_cast<double>(floor.peakKb) / 1024.0);
  }
  std::filesystem::remove_all(scratch);
  state.counters["ms"] = median(times);
  state.counters["floor_ms"] = median(floorTimes);
  state.counters["cpu_ms"] = median(cpus);
  state.counters["floor_cpu_ms"] = median(floorCpus);
  state.counters["peak_MB"] = median(peaks);
  state.counters["floor_peak_MB"] = median(floorPeaks);
  state.counters["time_ratio"] = median(floorTimes) > 0 ? median(times) / median(floorTimes) : 0;
  state.counters["cpu_ratio"] = median(floorCpus) > 0 ? median(cpus) / median(floorCpus) : 0;
  state.counters["memory_ratio"] = median(floorPeaks) > 0 ? median(peaks) / median(floorPeaks) : 0;
  state.counters["target_time_ratio"] = 1.5;
  state.counters["target_cpu_ratio"] = 1.3;
  state.counters["target_memory_ratio"] = 1.2;
}
}  // namespace

BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartupAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
