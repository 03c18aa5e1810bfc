/*
 * Turns a failed read or write of a named file into the reason shown to the user. readProblem and
 * writeProblem look at the path first and fall back on the FileError when nothing odd stands
 * there; fileMessage then joins path and reason into one line, which reportFileProblem prints. No
 * state is kept between calls: the path is examined when the message is worded, after the attempt
 * itself has failed.
 */
#include "programs/cli/file_messages.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <iostream>

#include "domain/base/printable_text.h"

namespace px::cli {

namespace {

// What stands at `path` when it is there but is no regular file; empty otherwise.
std::string notRegular(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to a folder counts as a folder. A failing stat also gives an
  // empty result, which leaves the wording to the caller's error code.
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return "is a folder, not a regular file";
  if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return "is a pipe, not a regular file";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "is a device, not a regular file";
  return "is not a regular file";
}

std::string kindName(FileKind kind) {
  switch (kind) {
    case FileKind::kSavedDay:
      return "a saved day (.vx4)";
    case FileKind::kTrackerFile:
      return "a tracker file";
    case FileKind::kCsv:
      return "a CSV file";
  }
  return "the expected file";
}

}  // namespace

std::string readProblem(const std::string& path, FileError error, FileKind kind) {
  // Checked before the error code, so that a folder is named as such whatever error the attempt on
  // it gave.
  if (std::string what = notRegular(path); !what.empty()) return what;
  switch (error) {
    case FileError::kNotFound:
      return "no such file";
    case FileError::kAccessDenied:
      return "permission denied";
    case FileError::kBadFormat:
      return "unexpected file format: damaged, or not " + kindName(kind);
    case FileError::kTooManyEntries:
      return "too large for " + kindName(kind);
    case FileError::kInvalidName:
      return "is not a regular file";
    default:
      return "input/output error while reading";
  }
}

std::string writeProblem(const std::string& path, FileError error) {
  if (std::string what = notRegular(path); !what.empty()) return "cannot be written: it " + what;
  switch (error) {
    case FileError::kNotFound:
      return "cannot be written: no such folder";
    case FileError::kAccessDenied:
      return "cannot be written: permission denied";
    case FileError::kFolderNotWritable:
      return "cannot be written: its folder takes no new file";
    case FileError::kDiskFull:
      return "cannot be written: the disk is full";
    case FileError::kInvalidName:
      return "cannot be written: invalid file name";
    case FileError::kTooManyEntries:
      return "cannot be written: too many entries for its file";
    default:
      return "cannot be written: input/output error";
  }
}

std::string busyProblem() {
  return "not changed: another program is writing it and does not finish; try again in a moment";
}

bool nothingAt(const std::string& path) {
  struct stat st {};
  // Other failures, such as a parent folder that may not be searched, give false: something could
  // still be there.
  return ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

std::string fileMessage(const std::string& path, const std::string& reason) {
  std::string line = "palatix-cli: " + printableText(path) + ": " + reason;
  // Covers line breaks in the reason too, since the whole line is already joined here.
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

int reportFileProblem(const std::string& path, const std::string& reason) {
  std::cerr << fileMessage(path, reason) << "\n";
  return 2;
}

}  // namespace px::cli
