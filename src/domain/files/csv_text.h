#pragma once
// CSV text as RFC 4180 writes it, for files that spreadsheets open: fields are
// separated by commas; a field holding a comma, a double quote, a carriage
// return or a line feed is put in double quotes, with each double quote inside
// doubled. Text is UTF-8: text that is not valid UTF-8 (a personal food file
// written in a one-byte code page) is read as Latin-1 and written as UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace px {

// The line break of a record.
inline constexpr std::string_view kCsvLineBreak = "\r\n";

// `text` as valid UTF-8: as it is when it is valid, else each byte as Latin-1.
std::string utf8Text(std::string_view text);
// One field, quoted when it needs to be (the text is taken as it is).
std::string csvField(std::string_view text);
// One record: the fields (quoted as needed and made UTF-8), commas between them,
// ending in kCsvLineBreak.
std::string csvRecord(const std::vector<std::string>& fields);

}  // namespace px
