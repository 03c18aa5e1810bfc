#include "domain/day/zan_doc.h"

#include <filesystem>
#include <system_error>

#include "domain/day/document_file.h"
#include "resources/string_table.h"

namespace px {

namespace {

std::string fileNameOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The document name, the second of the newline-separated document type fields.
std::string_view documentName() {
  std::string_view fields = str(sid::kDocumentType);
  const std::size_t start = fields.find('\n');
  if (start == std::string_view::npos) return {};
  fields.remove_prefix(start + 1);
  return fields.substr(0, fields.find('\n'));
}

// "PX1", "PX2", ... for `number`; "Untitled" if the document type had no name.
std::string untitledTitle(int number) {
  const std::string_view name = documentName();
  if (name.empty()) return std::string(str(sid::kUntitled));
  return std::string(name) + std::to_string(number);
}

}  // namespace

CZanDoc::CZanDoc(UntitledNumbers& numbers) : title_(untitledTitle(numbers.next())) {}

CZanDoc::CZanDoc() : title_(untitledTitle(1)) {}

CZanDoc::CZanDoc(FromFileTag) {}

std::unique_ptr<CZanDoc> CZanDoc::newDayFor(const std::string& path) {
  std::unique_ptr<CZanDoc> doc(new CZanDoc(FromFileTag{}));
  doc->intendedPath_ = path;
  doc->title_ = fileNameOf(path);
  return doc;
}

std::optional<CalendarDate> CZanDoc::date() const { return dateOfDayPath(path_.empty() ? intendedPath_ : path_); }

std::unique_ptr<CZanDoc> CZanDoc::openDocument(const std::string& path, FileStatus* status) {
  std::unique_ptr<CZanDoc> doc(new CZanDoc(FromFileTag{}));
  FileStatus st = doc->open(path);
  if (status) *status = st;
  if (!st.ok()) return nullptr;
  return doc;
}

void CZanDoc::setModified(bool modified) {
  modified_ = modified;
  if (!modified) history_.markClean();
}

void CZanDoc::adoptPath(const std::string& path) {
  path_ = path;
  title_ = fileNameOf(path);
  intendedPath_.clear();
}

FileStatus CZanDoc::open(const std::string& path) {
  CDay day;
  // Taken before the read: a change while it reads counts as a change since.
  const FileStamp stamp = fileStampOf(path);
  FileStatus st = loadDayFile(path, day);
  if (!st.ok()) return st;
  static_cast<CDay&>(*this) = std::move(day);
  adoptPath(path);
  stamp_ = stamp;
  modified_ = false;
  history_.clear();
  return st;
}

bool CZanDoc::isDayOf(const std::string& path) const {
  const std::string& own = path_.empty() ? intendedPath_ : path_;
  if (own.empty() || path.empty()) return false;
  if (own == path) return true;
  std::error_code ec;
  return std::filesystem::equivalent(own, path, ec) && !ec;
}

bool CZanDoc::takeFileWrittenElsewhere(const std::string& path, const FileStamp& read, const FileStamp& written,
                                       const CDay& onDisk) {
  if (!isDayOf(path)) return false;
  // A file another program wrote before that writer read it holds what this
  // document never saw: taking the new file as its own would let the next save
  // replace that without a question.
  if (read.exists && (path_.empty() || stamp_ != read)) return false;
  if (path_.empty()) adoptPath(path);
  stamp_ = written;
  if (static_cast<const CDay&>(*this) == onDisk) {
    setModified(false);
  } else {
    history_.forgetCleanMark();
  }
  return true;
}

FileStatus CZanDoc::saveAs(std::string path) {
  if (path.empty()) return FileStatus::failure(FileError::kInvalidName);
  // Never between another program's reading of the day and its saving of it.
  DayFileLock lock(path);
  if (FileError e = lock.acquire(); e != FileError::kNone) return FileStatus::failure(e);
  FileStatus st = saveDayFile(path, *this);
  if (!st.ok()) return st;
  adoptPath(path);
  stamp_ = fileStampOf(path);
  setModified(false);
  return st;
}

}  // namespace px
