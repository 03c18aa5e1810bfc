#pragma once
// Conversions between the string table's UTF-8 texts and Qt's strings.

#include <string>
#include <string_view>

#include <QString>

#include "resources/string_table.h"

namespace px {

inline QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string toStdString(const QString& text) { return text.toStdString(); }
// The text of string `id` as a QString.
inline QString qstr(int id) { return toQString(str(id)); }

}  // namespace px
