/*
 * Keeps an INI text as raw lines and interprets them anew on each lookup, so that whatever is not
 * edited is rendered as it was read. parse() splits the text, find() locates a key and the place
 * for a new one, and value() and set() both build on find(). No index is kept beside the lines, so
 * an edit has nothing else to update.
 */
#include "domain/files/ini_text.h"

#include "domain/base/ascii_text.h"

namespace px {

namespace {

// The carriage return counts as blank, so the lines of a CR LF file parse like any others while
// still storing it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The section name of a "[name]" line.
bool sectionName(std::string_view line, std::string_view* name) {
  line = trim(line);
  if (line.size() < 2 || line.front() != '[') return false;
  // Whatever follows the first "]" is ignored, so "[a] note" still opens section "a".
  auto close = line.find(']');
  if (close == std::string_view::npos) return false;
  *name = trim(line.substr(1, close - 1));
  return true;
}

// The key and value of a "key=value" line; comments and other lines are none.
bool keyValue(std::string_view line, std::string_view* key, std::string_view* value) {
  std::string_view t = trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[') return false;
  auto eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  *key = trim(t.substr(0, eq));
  *value = trim(t.substr(eq + 1));
  return true;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool isCleanName(std::string_view s) { return !s.empty() && trim(s).size() == s.size() && !hasLineBreak(s); }

}  // namespace

IniText IniText::parse(std::string_view text) {
  IniText ini;
  // A byte order mark, as some editors put before UTF-8 text, is no part of the
  // first line; it is written back as it was.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    ini.byteOrderMark_ = true;
    text.remove_prefix(kByteOrderMark.size());
  }
  std::size_t start = 0;
  // A final line feed opens no further line: "a\n" gives one line. As render() ends each line with
  // a line feed, a text that lacked the last one gains it.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ini.lines_.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  // The first line alone decides the line end of lines added later; existing lines keep their own.
  ini.crlf_ = !ini.lines_.empty() && !ini.lines_.front().empty() && ini.lines_.front().back() == '\r';
  return ini;
}

// Goes through all lines even after the key is found, because sectionEnd needs the last key line.
// A section that appears twice is treated as one. For "[A]", "x=1", "", "[B]" the end of A is 2,
// so a new key goes before the blank line.
long IniText::find(std::string_view section, std::string_view key, long* sectionEnd) const {
  bool inSection = false;
  long found = -1;
  if (sectionEnd) *sectionEnd = -1;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name, k, v;
    if (sectionName(lines_[i], &name)) {
      inSection = equalsNoCase(name, section);
      // Right after the header for now, which is the place to insert when the section has no keys.
      if (inSection && sectionEnd && *sectionEnd < 0) *sectionEnd = static_cast<long>(i) + 1;
      continue;
    }
    if (!inSection || !keyValue(lines_[i], &k, &v)) continue;
    if (sectionEnd) *sectionEnd = static_cast<long>(i) + 1;
    if (found < 0 && equalsNoCase(k, key)) found = static_cast<long>(i);
  }
  return found;
}

// The view points into lines_, so it must not be used after a later set().
std::optional<std::string_view> IniText::value(std::string_view section, std::string_view key) const {
  long at = find(section, key, nullptr);
  if (at < 0) return std::nullopt;
  std::string_view k, v;
  keyValue(lines_[static_cast<std::size_t>(at)], &k, &v);
  return v;
}

bool IniText::set(std::string_view section, std::string_view key, std::string_view value) {
  if (!isCleanName(section) || section.find(']') != std::string_view::npos) return false;
  // A key starting with one of these characters would be read back as a comment or a section line.
  if (!isCleanName(key) || key.find('=') != std::string_view::npos || key.front() == ';' || key.front() == '#' ||
      key.front() == '[')
    return false;
  if (hasLineBreak(value)) return false;

  const std::string end = crlf_ ? "\r" : "";
  std::string line = std::string(key) + "=" + std::string(value) + end;
  long sectionEnd = -1;
  long at = find(section, key, &sectionEnd);
  if (at >= 0) {
    // The whole line is rebuilt, so blanks around the "=" and the old spelling of the key are not
    // kept.
    lines_[static_cast<std::size_t>(at)] = std::move(line);
  } else if (sectionEnd >= 0) {
    lines_.insert(lines_.begin() + sectionEnd, std::move(line));
  } else {
    // One blank line sets the new section apart, unless the text already ends in one or is empty.
    if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.push_back(end);
    lines_.push_back("[" + std::string(section) + "]" + end);
    lines_.push_back(std::move(line));
  }
  return true;
}

std::string IniText::render() const {
  std::string out = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
  for (const auto& l : lines_) {
    out += l;
    out += '\n';
  }
  return out;
}

int iniIntegerValue(std::string_view text) { return leadingDigits16(text); }

}  // namespace px
