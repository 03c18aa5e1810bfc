#pragma once
// The diet document type: the seven newline-separated fields of string 4.

#include <string>

namespace px {

enum class DocumentTypeField {
  kWindowTitle = 0,
  kDocumentName,     // "PX"
  kNewFileTypeName,  // "PX Document"
  kFilterName,       // "Palatix (*.vx4)"
  kFilterExtension,  // ".vx4"
  kFileTypeId,       // "PXVX"
  kFileTypeName,     // "Palatix Menuvia"
};

// The field's text; empty when string 4 has fewer fields.
std::string documentTypeField(DocumentTypeField field);

// `path` with the default extension ".vx4" added when its file name has none.
std::string withDefaultExtension(const std::string& path);

}  // namespace px
