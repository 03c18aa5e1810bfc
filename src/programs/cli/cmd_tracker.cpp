// palatix-cli tracker export FILE [--kind K] and tracker import CSV FILE [--kind K]:
// a tracker file as CSV on standard output, and a tracker file written from such a CSV.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "programs/cli/commands.h"
#include "domain/core/atomic_file.h"
#include "domain/trackers/tracker_csv.h"
#include "domain/trackers/tracker_history.h"

namespace px::cli {

namespace {

// The largest CSV read: room for a hundred users with a full history each.
constexpr std::size_t kMaxCsvBytes = 512u * 1024 * 1024;

void trackerUsage(std::ostream& out) {
  out << "usage: palatix-cli tracker export FILE [--kind weight|diet|pressure|sugar]\n"
         "       palatix-cli tracker import CSV FILE [--kind weight|diet|pressure|sugar]\n\n"
         "export writes the histories of the tracker file FILE to standard output as CSV:\n"
         "a header \"name,entry,\" and the kind's columns, then one row per entry. A record\n"
         "without values is a row with entry 0. A damaged FILE exports the records read\n"
         "in full and exits with status 1.\n\n"
         "import writes FILE from such a CSV (\"-\" reads standard input), replacing it only\n"
         "when every row is right; a faulty row is reported with its line number and\n"
         "exits with status 2, leaving FILE as it was.\n\n"
         "The kind comes from the file name (wt.dat, dt.dat, bpt.dat, bst.dat) unless\n"
         "--kind is given.\n";
}

int bad(const std::string& message) {
  std::cerr << "palatix-cli tracker: " << message << "\n";
  return 2;
}

std::string errorText(FileError e) {
  switch (e) {
    case FileError::kNotFound: return "not found";
    case FileError::kAccessDenied: return "permission denied";
    case FileError::kDiskFull: return "the disk is full";
    case FileError::kTooManyEntries: return "too large for a tracker file";
    case FileError::kBadFormat: return "not a tracker file";
    case FileError::kInvalidName: return "not a regular file";
    default: return "input/output error";
  }
}

// Splits off "--kind K"; the positional arguments stay in `positional`.
bool parseArgs(const Args& args, Args& positional, std::optional<TrackerKind>& kind, std::string* error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--kind") {
      if (i + 1 >= args.size()) {
        *error = "--kind needs weight, diet, pressure or sugar";
        return false;
      }
      kind = trackerKindNamed(args[++i]);
      if (!kind) {
        *error = "unknown kind '" + args[i] + "' (weight, diet, pressure or sugar)";
        return false;
      }
    } else if (args[i].size() > 2 && args[i].compare(0, 2, "--") == 0) {
      *error = "unknown option '" + args[i] + "'";
      return false;
    } else {
      positional.push_back(args[i]);
    }
  }
  return true;
}

bool resolveKind(const std::string& file, std::optional<TrackerKind>& kind, std::string* error) {
  if (!kind) kind = trackerKindOfFile(file);
  if (!kind) *error = "cannot tell the kind of " + file + " from its name; give --kind";
  return kind.has_value();
}

int runExport(const Args& positional, std::optional<TrackerKind> kind) {
  if (positional.size() != 1) return bad("export takes one FILE (see 'palatix-cli tracker --help')");
  const std::string& file = positional[0];
  std::string error;
  if (!resolveKind(file, kind, &error)) return bad(error);
  Bytes bytes;
  const FileStatus read = readWholeFile(file, bytes, kMaxTrackerFileBytes);
  if (!read.ok()) return bad("cannot read " + file + ": " + errorText(read.error));
  auto collection = makeTrackerCollection(*kind);
  const TrackerLoadResult loaded = collection->decode(bytes);
  const std::string csv = trackerCsv(*collection, *kind);
  std::fwrite(csv.data(), 1, csv.size(), stdout);
  if (loaded.damaged) {
    std::cerr << "palatix-cli tracker: " << file << " is damaged; the " << loaded.recordsKept
              << " records read in full were exported\n";
    return 1;
  }
  return 0;
}

int runImport(const Args& positional, std::optional<TrackerKind> kind) {
  if (positional.size() != 2) return bad("import takes CSV and FILE (see 'palatix-cli tracker --help')");
  const std::string& csvPath = positional[0];
  const std::string& file = positional[1];
  std::string error;
  if (!resolveKind(file, kind, &error)) return bad(error);
  std::string input;
  Bytes bytes;
  std::string_view csv;
  if (csvPath == "-") {
    input.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    csv = input;
  } else {
    const FileStatus read = readWholeFile(csvPath, bytes, kMaxCsvBytes);
    if (!read.ok()) return bad("cannot read " + csvPath + ": " + errorText(read.error));
    csv = std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  auto collection = makeTrackerCollection(*kind);
  const CsvReadResult parsed = readTrackerCsv(csv, *kind, *collection);
  if (!parsed.ok) {
    std::cerr << "palatix-cli tracker: " << csvPath << ":" << parsed.line << ": " << parsed.message << "; "
              << file << " was not changed\n";
    return 2;
  }
  const FileStatus saved = collection->save(file);
  if (!saved.ok()) return bad("cannot write " + file + ": " + errorText(saved.error) + "; it was not changed");
  return 0;
}

}  // namespace

int runTracker(const Args& args) {
  if (args.empty()) {
    trackerUsage(std::cerr);
    return 2;
  }
  if (std::find(args.begin(), args.end(), "--help") != args.end() || args[0] == "-h") {
    trackerUsage(std::cout);
    return 0;
  }
  Args positional;
  std::optional<TrackerKind> kind;
  std::string error;
  if (!parseArgs(Args(args.begin() + 1, args.end()), positional, kind, &error)) return bad(error);
  if (args[0] == "export") return runExport(positional, kind);
  if (args[0] == "import") return runImport(positional, kind);
  return bad("unknown action '" + args[0] + "' (export or import)");
}

}  // namespace px::cli
