#pragma once
// The project's programs run as separate processes by the command-line tests:
// a shell command with its standard output and error sent to files, and what it
// printed and its exit status read back.

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace px::testing {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// The whole file at `path`; empty when there is none.
inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `command` through the shell with its standard output sent to `outPath`
// and its standard error to `errPath`.
inline ProgramRun runCommand(const std::string& command, const std::string& outPath, const std::string& errPath) {
  const std::string redirected = command + " >'" + outPath + "' 2>'" + errPath + "'";
  const int raw = std::system(redirected.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readText(outPath), readText(errPath)};
}

}  // namespace px::testing
