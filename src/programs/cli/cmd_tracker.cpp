// palatix-cli tracker export FILE [--kind K] and tracker import CSV FILE [--kind K]:
// a tracker file as CSV on standard output, and a tracker file written from such a CSV.
// Each kind's file and CSV are those its descriptor's entry shape says: the object
// archive of whole numbers, or the lab results' text file.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "programs/cli/commands.h"
#include "programs/cli/file_messages.h"
#include "domain/files/atomic_file.h"
#include "domain/base/printable_text.h"
#include "domain/trackers/lab_results.h"
#include "domain/trackers/tracker_csv.h"
#include "domain/trackers/tracker_dates.h"
#include "domain/trackers/tracker_history.h"

namespace px::cli {

namespace {

// The largest CSV read: room for a hundred users with a full history each.
constexpr std::size_t kMaxCsvBytes = 512u * 1024 * 1024;

// The bytes read as text.
std::string_view textOf(const Bytes& bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A byte count in whole MiB, for the messages about limits.
std::string mebibytes(std::size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MiB"; }

// The lab kind's CSV columns as its header.
std::string labColumns() {
  std::string header;
  for (std::string_view column : trackerDescriptor(TrackerKind::kLab).columns)
    header += (header.empty() ? "" : ",") + std::string(column);
  return header;
}

// The trackers' names or files, joined as a list: "a|b|c|d", or "a, b, c or d".
std::string kindList(bool files, const char* between, const char* last) {
  std::string out;
  for (std::size_t i = 0; i < std::size(kTrackerDescriptors); ++i) {
    // Before the final item the separator is last, before the others between: with four trackers,
    // i = 1 and 2 add between and i = 3 adds last. Running over kTrackerDescriptors keeps the help
    // and the error texts in step with the table.
    if (i > 0) out += i + 1 == std::size(kTrackerDescriptors) ? last : between;
    out += files ? kTrackerDescriptors[i].file : kTrackerDescriptors[i].name;
  }
  return out;
}

void trackerUsage(std::ostream& out) {
  const std::string kinds = kindList(false, "|", "|");
  out << "usage: palatix-cli tracker export FILE [--kind " << kinds << "]\n"
      << "       palatix-cli tracker import CSV FILE [--kind " << kinds
      << "]\n\n"
         "export writes the histories of the tracker file FILE to standard output as CSV:\n"
         "a header \"name,entry,\" with the kind's columns, \"date\" and \"typed\", then one\n"
         "row per entry; the date (when the entry was added) and typed (a weight or blood\n"
         "sugar reading as it was typed, \"72.4 kg\", \"5.6 mmol/L\"), both from the dates\n"
         "file beside FILE, are empty where they are not known. A record without values\n"
         "is a row with entry 0. A damaged FILE exports the records read in full and\n"
         "exits with status 1.\n\n"
         "import writes FILE and its dates file from such a CSV, with or without the date\n"
         "and typed columns (\"-\" reads standard input); a typed reading gives the whole\n"
         "number where that column is empty, and must agree with it where it is not. It\n"
         "replaces them only when every row is\n"
         "right; a faulty row is reported with its line number and exits with status 2,\n"
         "leaving FILE as it was. A CSV is read up to 512 MiB; a pipe is not read by its\n"
         "name: give \"-\" and pipe it to standard input.\n\n"
         "Lab results (--kind lab, "
      << trackerDescriptor(TrackerKind::kLab).file
      << ") are one CSV row per result under the header\n"
         "\""
      << labColumns()
      << "\": when the sample was taken (YYYY-MM-DDTHH:MM),\n"
         "the test, the value as typed, its unit and the reference range's ends (either\n"
         "may be empty). import replaces the results of FILE under its lock; a damaged\n"
         "FILE is reported with its line and never replaced (status 2), and exporting\n"
         "one exports nothing (status 1).\n\n"
      << "The kind comes from the file name (" << kindList(true, ", ", ", ")
      << ") unless\n"
         "--kind is given.\n";
}

// For problems with the command line or standard input, where no file path heads the message;
// failures of a named file go through reportFileProblem instead.
int bad(const std::string& message) {
  std::cerr << "palatix-cli tracker: " << message << "\n";
  return 2;
}

// A name from the command line as a message shows it.
std::string shown(const std::string& text) { return printableText(text); }

std::string errorText(FileError e) {
  switch (e) {
    case FileError::kNotFound:
      return "not found";
    case FileError::kAccessDenied:
      return "permission denied";
    case FileError::kDiskFull:
      return "the disk is full";
    case FileError::kTooManyEntries:
      return "too large for a tracker file";
    case FileError::kBadFormat:
      return "not a tracker file";
    case FileError::kInvalidName:
      return "not a regular file";
    default:
      return "input/output error";
  }
}

// Splits off "--kind K"; the positional arguments stay in `positional`.
bool parseArgs(const Args& args, Args& positional, std::optional<TrackerKind>& kind, std::string* error) {
  // --kind may stand before, between or after the positional arguments, and the last one given
  // holds. On false, positional may already hold some arguments, so the caller must not use it.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--kind") {
      if (i + 1 >= args.size()) {
        *error = "--kind needs " + kindList(false, ", ", " or ");
        return false;
      }
      kind = trackerKindNamed(args[++i]);
      if (!kind) {
        *error = "unknown kind '" + shown(args[i]) + "' (" + kindList(false, ", ", " or ") + ")";
        return false;
      }
    } else if (args[i].size() > 2 && args[i].compare(0, 2, "--") == 0) {
      *error = "unknown option '" + shown(args[i]) + "'";
      return false;
    } else {
      // A name with a single dash, such as "-x", also lands here and is taken as a file name.
      positional.push_back(args[i]);
    }
  }
  return true;
}

// An explicit --kind wins, and the file name is consulted only without one. Once this returns
// true, kind holds a value, which is what lets runExport and runImport dereference it unchecked.
bool resolveKind(const std::string& file, std::optional<TrackerKind>& kind, std::string* error) {
  if (!kind) kind = trackerKindOfFile(file);
  if (!kind) *error = "cannot tell the kind of " + shown(file) + " from its name; give --kind";
  return kind.has_value();
}

// Reads the file `path` whole into `out`, up to `limit` bytes; false with the
// reason in `reason` when it cannot. A pipe or other special file is not opened
// (it could block, or never end); `-` is the way to read standard input.
bool readInput(const std::string& path, std::size_t limit, FileKind kind, Bytes& out, std::string* reason) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    *reason = readProblem(path, fileErrorFromErrno(errno, /*writing=*/false), kind);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *reason = readProblem(path, FileError::kInvalidName, kind);
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || S_ISCHR(st.st_mode))
      *reason +=
          "; it is not read by name: give - to read standard input instead (for example: cat a.csv | "
          "palatix-cli tracker import - wt.dat)";
    return false;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    *reason = "larger than " + mebibytes(limit) + ", the most this command reads";
    return false;
  }
  const FileStatus read = readWholeFile(path, out, limit);
  if (!read.ok()) {
    *reason = readProblem(path, read.error, kind);
    return false;
  }
  return true;
}

// Reads standard input whole into `out`, up to `limit` bytes.
bool readStandardInput(std::size_t limit, std::string& out, std::string* error) {
  out.clear();
  char chunk[64 * 1024];
  std::size_t got = 0;
  // The length of a stream is not known beforehand, so each chunk of up to 64 KiB is tested before
  // it is appended, and out never grows past the limit.
  while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
    if (out.size() + got > limit) {
      *error = "standard input is larger than " + mebibytes(limit) + ", the most this command reads";
      return false;
    }
    out.append(chunk, got);
  }
  // fread returns 0 both at the end of input and on an error; without this test a broken read
  // would pass for a complete, shorter CSV.
  if (std::ferror(stdin)) {
    *error = "cannot read standard input: " + errorText(fileErrorFromErrno(errno, /*writing=*/false));
    return false;
  }
  return true;
}

// The lab results of `content` (the file `file`) as CSV on standard output; a
// damaged file exports nothing.
int exportLabResults(const std::string& file, std::string_view content) {
  std::vector<LabResult> results;
  const LabReadResult read = decodeLabResults(content, results);
  if (!read.ok) {
    std::cerr << "palatix-cli tracker: " << shown(file) << ":" << read.line << ": " << read.message << "; "
              << shown(file) << " is damaged, nothing was exported\n";
    return 1;
  }
  const std::string csv = labResultsCsv(results);
  std::fwrite(csv.data(), 1, csv.size(), stdout);
  return 0;
}

// Replaces the lab results of `file` with those of the CSV `csv` (read from
// `csvPath`): every row is checked first, and the file is changed under its lock,
// read afresh there, so a damaged file is found and kept as it is.
int importLabResults(const std::string& csvPath, std::string_view csv, const std::string& file) {
  std::vector<LabResult> imported;
  const LabReadResult parsed = readLabResultsCsv(csv, imported);
  if (!parsed.ok) {
    // The reader's messages are sentences: the file's fate follows as one more.
    const bool sentence = !parsed.message.empty() && parsed.message.back() == '.';
    std::cerr << "palatix-cli tracker: " << shown(csvPath) << ":" << parsed.line << ": " << parsed.message
              << (sentence ? " " : "; ") << shown(file) << " was not changed" << (sentence ? "." : "") << "\n";
    return 2;
  }
  LabReadResult damaged;
  const FileStatus written = changeLabResults(
      file, [&imported](std::vector<LabResult>& results) { results = imported; }, nullptr, &damaged);
  if (!damaged.ok) {
    std::cerr << "palatix-cli tracker: " << shown(file) << ":" << damaged.line << ": " << damaged.message << "; "
              << shown(file) << " is damaged and was not changed\n";
    return 2;
  }
  if (!written.ok()) return reportFileProblem(file, writeProblem(file, written.error) + "; it was not changed");
  return 0;
}

int runExport(const Args& positional, std::optional<TrackerKind> kind) {
  if (positional.size() != 1) return bad("export takes one FILE (see 'palatix-cli tracker --help')");
  const std::string& file = positional[0];
  std::string error;
  if (!resolveKind(file, kind, &error)) return bad(error);
  // The file and its dates file are read as a pair, never between another
  // program's writes of the two.
  TrackerFileLock lock(file);
  if (holdsWholeNumbers(*kind)) (void)lock.acquire();
  Bytes bytes;
  if (!readInput(file, kMaxTrackerFileBytes, FileKind::kTrackerFile, bytes, &error))
    return reportFileProblem(file, error);
  if (trackerDescriptor(*kind).shape == EntryShape::kLabResult) return exportLabResults(file, textOf(bytes));
  auto collection = makeTrackerCollection(*kind);
  const TrackerLoadResult loaded = collection->decode(bytes);
  if (loadTrackerDates(file, *collection) == DatesState::kMismatched)
    std::cerr << "palatix-cli tracker: " << shown(trackerDatesFileName(file)) << " does not match " << shown(file)
              << "; its entries are exported without dates\n";
  const std::string csv = trackerCsv(*collection, *kind);
  std::fwrite(csv.data(), 1, csv.size(), stdout);
  if (loaded.damaged) {
    std::cerr << "palatix-cli tracker: " << shown(file) << " is damaged; the " << loaded.recordsKept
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
  // Read once and looked at where it lies, never copied: a CSV may be hundreds of MiB.
  std::string piped;
  Bytes named;
  if (csvPath == "-") {
    if (!readStandardInput(kMaxCsvBytes, piped, &error)) return bad(error + "; " + shown(file) + " was not changed");
  } else if (!readInput(csvPath, kMaxCsvBytes, FileKind::kCsv, named, &error)) {
    return reportFileProblem(csvPath, error + "; " + shown(file) + " was not changed");
  }
  const std::string_view csv = csvPath == "-" ? std::string_view(piped) : textOf(named);
  if (trackerDescriptor(*kind).shape == EntryShape::kLabResult) return importLabResults(csvPath, csv, file);
  auto collection = makeTrackerCollection(*kind);
  const CsvReadResult parsed = readTrackerCsv(csv, *kind, *collection);
  if (!parsed.ok) {
    // The reader's messages are sentences: the file's fate follows as one more.
    const bool sentence = !parsed.message.empty() && parsed.message.back() == '.';
    std::cerr << "palatix-cli tracker: " << shown(csvPath) << ":" << parsed.line << ": " << parsed.message
              << (sentence ? " " : "; ") << shown(file) << " was not changed" << (sentence ? "." : "") << "\n";
    return 2;
  }
  bool written = false;
  const FileStatus saved = collection->save(file, &written);
  if (!saved.ok() && written) {
    // The measurements are in; only their dates could not be kept.
    const std::string dates = trackerDatesFileName(file);
    std::cerr << fileMessage(dates, writeProblem(dates, saved.error)) << "; " << shown(file)
              << " was written, its entries without dates\n";
    return 1;
  }
  if (!saved.ok()) return reportFileProblem(file, writeProblem(file, saved.error) + "; it was not changed");
  return 0;
}

}  // namespace

int runTracker(Context& context, const Args& args) {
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
  return bad("unknown action '" + shown(args[0]) + "' (export or import)");
}

}  // namespace px::cli
