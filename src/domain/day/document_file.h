#pragma once
// The ".vx4" day file: the six meals as an object archive (little-endian 16-bit
// counts, class tag 0xFFFF with "CFood" at the first entry, 0x8001 after it).

#include <string>

#include "domain/files/atomic_file.h"
#include "domain/day/day.h"
#include "domain/files/file_lock.h"
#include "domain/files/file_messages.h"
#include "domain/files/file_status.h"

namespace px {

// Ids of the document texts that the windows use.
namespace sid {
inline constexpr int kDocumentType = 4;      // the seven document type fields
inline constexpr int kDocumentWildcard = 6;  // "*.vx4"
inline constexpr int kFailedToCreateDocument = 90010;
inline constexpr int kSaveChangesPrompt = 90011;  // "Save Changes to %1?"
inline constexpr int kFileOpenTitle = 90012;
inline constexpr int kFileSaveAsTitle = 90013;
inline constexpr int kAllFilesFilter = 90014;
inline constexpr int kUntitled = 90015;
}  // namespace sid

// Most entries a file can hold (the archive numbers objects in 15 bits).
inline constexpr int kMaxDayFileEntries = 32764;

// Decodes a day from file bytes into `day` (replaced only on success).
// Bad tags, unknown classes, a wrong schema, unknown numbers or a short file give
// kBadFormat. Bytes after the sixth meal are ignored.
FileStatus decodeDay(const Bytes& bytes, CDay& day);
// Encodes `day`; more than kMaxDayFileEntries entries gives kTooManyEntries.
FileStatus encodeDay(const CDay& day, Bytes& out);

FileStatus loadDayFile(const std::string& path, CDay& day);
// The lock of the day file at `dayPath` (its name and ".lock"). Every program
// that writes a day holds it while it writes, and one that changes the day on
// disk (adds an entry to it) holds it from reading the day to saving it, so that
// what another program saved meanwhile is kept.
class DayFileLock : public FileLock {
 public:
  explicit DayFileLock(const std::string& dayPath) : FileLock(dayPath + ".lock") {}
};
// Writes crash-safely: a failed save leaves the old file as it was.
FileStatus saveDayFile(const std::string& path, const CDay& day);

// The message for a failed save of the day file `path` (the file messages, and the
// day file's own limit of entries).
std::string documentSaveErrorText(FileError error, const std::string& path);

}  // namespace px
