#pragma once
// The project's programs run as separate processes by the command-line tests:
// a shell command with its standard output and error sent to files, and what it
// printed and its exit status read back.

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "domain/core/scratch_folder.h"  // readText

namespace px::testing {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs `command` through the shell with its standard output sent to `outPath`
// and its standard error to `errPath`.
inline ProgramRun runCommand(const std::string& command, const std::string& outPath, const std::string& errPath) {
  const std::string redirected = command + " >'" + outPath + "' 2>'" + errPath + "'";
  const int raw = std::system(redirected.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readText(outPath), readText(errPath)};
}

}  // namespace px::testing
