/*
 * Cuts one field out of the newline-separated document type string and takes the default extension
 * for file paths from there.
 */
#include "widgets/shell/document_type.h"

#include <filesystem>

#include "domain/day/document_file.h"
#include "resources/string_table.h"

namespace px {

std::string documentTypeField(DocumentTypeField field) {
  std::string_view all = str(sid::kDocumentType);
  int wanted = static_cast<int>(field);
  for (int i = 0; i < wanted; ++i) {
    auto nl = all.find('\n');
    if (nl == std::string_view::npos) return {};
    all.remove_prefix(nl + 1);
  }
  return std::string(all.substr(0, all.find('\n')));
}

std::string withDefaultExtension(const std::string& path) {
  std::filesystem::path p(path);
  // A path ending in a slash has no file name, so it comes back unchanged.
  if (p.filename().empty() || p.has_extension()) return path;
  return path + documentTypeField(DocumentTypeField::kFilterExtension);
}

}  // namespace px
