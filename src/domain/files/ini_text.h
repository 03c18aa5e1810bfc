#pragma once
// IniText: the lines of an INI settings file, with lookups by section and key and
// edits that touch only the line of one key.
//
// Sections and keys are matched without regard to case (ASCII letters), after
// trimming blanks; the first matching key counts. Lines that are no section or
// key line (comments, blank lines, anything else) are kept as they are, and so
// are the file's line ends and a leading UTF-8 byte order mark. Any bytes parse;
// nothing is rejected on reading.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace px {

class IniText {
 public:
  IniText() = default;
  static IniText parse(std::string_view text);

  // The value text at section/key, trimmed of blanks, or nothing when missing.
  std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

  // Sets section/key to `value`: the key's line is replaced where it stands, or a
  // new line goes after the last key of the section, or a new section is added at
  // the end. False, with nothing changed, when the text could not be read back as
  // written: a line break anywhere, a "=" in the key, a "]" in the section name,
  // or names that are empty or start or end with a blank.
  bool set(std::string_view section, std::string_view key, std::string_view value);

  std::string render() const;

 private:
  // Index of the line of section/key, or -1; `sectionEnd` receives the index
  // after the section's last key line (-1 when there is no such section).
  long find(std::string_view section, std::string_view key, long* sectionEnd) const;

  std::vector<std::string> lines_;  // without "\n"; a "\r" of a CR LF file stays
  bool crlf_ = false;
  bool byteOrderMark_ = false;  // the text began with a UTF-8 byte order mark
};

// An integer value text as the settings store reads it: the leading decimal
// digits as an unsigned 16-bit number (wrapping), 0 when it starts with anything else.
int iniIntegerValue(std::string_view text);

}  // namespace px
