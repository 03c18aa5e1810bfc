#pragma once
// How palatix-cli tells that a file named on its command line could not be used:
// one line on standard error, "palatix-cli: PATH: reason", the path shown with
// its control characters escaped. Every command that reads or writes a named
// file words its failures here, so that they all read alike.

#include <string>

#include "domain/files/file_status.h"

namespace px::cli {

// What the file is expected to be, for the reason of a file that is not one.
enum class FileKind {
  kSavedDay,     // a ".vx4" day
  kTrackerFile,  // a tracker's ".dat" file
  kCsv,          // a CSV text
};

// Why `path` could not be read, the attempt having failed with `error`: what
// stands at the path when it is no regular file (a folder, a pipe, a device),
// else the cause of the error.
std::string readProblem(const std::string& path, FileError error, FileKind kind);
// Why `path` could not be written.
std::string writeProblem(const std::string& path, FileError error);
// Why a file was not written when another program kept its lock too long.
std::string busyProblem();

// Whether nothing is at `path` (no file, folder or pipe; a link is followed, so
// that a link to a file not made yet counts as nothing).
bool nothingAt(const std::string& path);

// "palatix-cli: PATH: reason", without a line break.
std::string fileMessage(const std::string& path, const std::string& reason);
// Prints fileMessage on standard error; the exit status of a failed command, 2.
int reportFileProblem(const std::string& path, const std::string& reason);

}  // namespace px::cli
