/*
 * Keeps an ini file as a list of text lines and reads or changes single keys in it. Lookups and
 * writes first call refresh, which reloads the lines when the file's modification time or size has
 * changed, and then findKey scans them for the entry. A write changes or adds only the lines it
 * needs, saves the whole list atomically and reloads it, so comments and unrelated lines survive.
 * Separate functions build the default path and convert print flags to and from text.
 */
#include "core/settings_store.h"

#include <sys/stat.h>

#include <cstdlib>

#include "core/atomic_file.h"

namespace px {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Folds only ASCII letters, whatever the locale; bytes from 0x80 up must match exactly.
bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The section name of a "[name]" line, or false when the line is no section line.
bool sectionName(std::string_view line, std::string_view* name) {
  line = trim(line);
  if (line.size() < 2 || line.front() != '[') return false;
  // Text after the bracket is ignored: "[ Options ] x" names the section "Options".
  auto close = line.find(']');
  if (close == std::string_view::npos) return false;
  *name = trim(line.substr(1, close - 1));
  return true;
}

// The key and value of a "key=value" line, or false for comments and other lines.
bool keyValue(std::string_view line, std::string_view* key, std::string_view* value) {
  std::string_view t = trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[') return false;
  // The first equals sign splits the line, so "a=b=c" has the value "b=c".
  auto eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  *key = trim(t.substr(0, eq));
  *value = trim(t.substr(eq + 1));
  return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {}

void SettingsStore::refresh() const {
  struct stat st {};
  // -1 stands for a file that stat cannot examine; the store then holds no lines, and that state
  // is cached too.
  std::int64_t stamp = -1, size = -1;
  if (::stat(path_.c_str(), &st) == 0) {
    stamp = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    size = static_cast<std::int64_t>(st.st_size);
  }
  if (loaded_ && stamp == stamp_ && size == size_) return;
  lines_.clear();
  Bytes bytes;
  if (stamp >= 0 && readWholeFile(path_, bytes).ok()) {
    std::string cur;
    for (std::uint8_t b : bytes) {
      if (b == '\n') {
        if (!cur.empty() && cur.back() == '\r') cur.pop_back();
        lines_.push_back(std::move(cur));
        cur.clear();
      } else {
        cur.push_back(static_cast<char>(b));
      }
    }
    // Keeps a last line that has no line feed; "a\n" gives one line, with no empty one after it.
    if (!cur.empty()) lines_.push_back(std::move(cur));
  }
  loaded_ = true;
  stamp_ = stamp;
  size_ = size;
}

// Returns the index of the first matching key, or -1. sectionEnd receives the place for a new key:
// after the section's last key line, after its header when it has no keys, or -1 when the section
// is missing. With "[A]", "x=1", "", "[B]" the place for A is 2, ahead of the blank line. The scan
// goes on after a match because a later section of the same name can still move that place.
long SettingsStore::findKey(std::string_view section, std::string_view key, long* sectionEnd) const {
  bool inSection = false;
  long found = -1;
  if (sectionEnd) *sectionEnd = -1;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name, k, v;
    if (sectionName(lines_[i], &name)) {
      inSection = equalsNoCase(name, section);
      if (inSection && sectionEnd && *sectionEnd < 0) *sectionEnd = static_cast<long>(i) + 1;
      continue;
    }
    if (!inSection) continue;
    if (keyValue(lines_[i], &k, &v)) {
      if (sectionEnd) *sectionEnd = static_cast<long>(i) + 1;
      if (found < 0 && equalsNoCase(k, key)) found = static_cast<long>(i);
    }
  }
  return found;
}

int SettingsStore::readInt(std::string_view section, std::string_view key, int defaultValue) const {
  refresh();
  long at = findKey(section, key, nullptr);
  if (at < 0) return defaultValue;
  std::string_view k, v;
  keyValue(lines_[static_cast<std::size_t>(at)], &k, &v);
  // The mask below keeps the low 16 bits, so "70000" ends as 4464. "12ab" gives 12, and text
  // without a leading digit gives 0, not defaultValue.
  std::uint32_t value = 0;
  for (char c : v) {
    if (c < '0' || c > '9') break;
    value = (value * 10 + static_cast<std::uint32_t>(c - '0')) & 0xFFFFu;
  }
  return static_cast<int>(value);
}

std::string SettingsStore::readText(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  refresh();
  long at = findKey(section, key, nullptr);
  if (at < 0) return std::string(defaultValue);
  std::string_view k, v;
  keyValue(lines_[static_cast<std::size_t>(at)], &k, &v);
  return std::string(v);
}

bool SettingsStore::hasKey(std::string_view section, std::string_view key) const {
  refresh();
  return findKey(section, key, nullptr) >= 0;
}

FileStatus SettingsStore::writeInt(std::string_view section, std::string_view key, int value) {
  return writeText(section, key, std::to_string(value));
}

FileStatus SettingsStore::writeText(std::string_view section, std::string_view key, std::string_view value) {
  refresh();
  // This copy undoes the edit when the save fails, so later reads do not see a value that was
  // never stored.
  std::vector<std::string> before = lines_;
  std::string line = std::string(key) + "=" + std::string(value);
  long sectionEnd = -1;
  long at = findKey(section, key, &sectionEnd);
  if (at >= 0) {
    lines_[static_cast<std::size_t>(at)] = line;
  } else if (sectionEnd >= 0) {
    lines_.insert(lines_.begin() + sectionEnd, line);
  } else {
    // A blank line separates the new section from what precedes it, unless there are no lines or
    // the last is already blank.
    if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(line);
  }
  FileStatus st = writeFileAtomically(path_, content());
  if (!st.ok()) {
    lines_ = std::move(before);
    return st;
  }
  loaded_ = false;  // take the new file's stamp on the next read
  refresh();
  return st;
}

std::string SettingsStore::content() const {
  std::string out;
  for (const auto& l : lines_) {
    out += l;
    out += '\n';
  }
  return out;
}

std::string defaultSettingsPath() {
  // An empty XDG_CONFIG_HOME counts as unset; so does an empty HOME, which falls back to the
  // current folder.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.config";
  }
  return base + "/palatix/palatix.ini";
}

std::array<bool, kNutrientCount> printFlagsFromText(std::string_view text) {
  std::array<bool, kNutrientCount> flags;
  flags.fill(true);
  // Flags past the end of the text stay true and surplus characters are ignored: "01" turns off
  // only the first flag.
  for (std::size_t i = 0; i < text.size() && i < flags.size(); ++i) flags[i] = text[i] == '1';
  return flags;
}

std::string printFlagsText(const std::array<bool, kNutrientCount>& flags) {
  std::string s;
  for (bool f : flags) s.push_back(f ? '1' : '0');
  return s;
}

}  // namespace px
