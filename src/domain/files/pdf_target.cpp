/*
 * Classifies what stands at a path by its file type and first five bytes, and leaves it unchanged.
 */
#include "domain/files/pdf_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

#include "domain/files/atomic_file.h"

namespace px {

PdfTarget pdfTargetAt(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return PdfTarget::kFree;
  if (!S_ISREG(st.st_mode)) return PdfTarget::kNotRegular;
  FileError error = FileError::kNone;
  const int fd = openRegularFile(path, st, &error);
  // A failed open gives neither kFree nor kEarlierPdf, so mayWritePdfAt() refuses it.
  if (fd < 0) return error == FileError::kNotFound ? PdfTarget::kNotRegular : PdfTarget::kNotPdf;
  constexpr std::string_view kMagic = "%PDF-";
  char head[5] = {};
  std::size_t got = 0;
  while (got < sizeof head) {
    const ssize_t n = ::read(fd, head + got, sizeof head - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // `got` bounds the comparison: an empty file, or one holding just "%PDF", is kNotPdf.
  return std::string_view(head, got) == kMagic ? PdfTarget::kEarlierPdf : PdfTarget::kNotPdf;
}

}  // namespace px
