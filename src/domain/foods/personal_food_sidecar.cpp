/*
 * Reads and rewrites the text files that keep extras for personal foods, each entry tied to a
 * food's identifier and the exact text of its line. For reading, linesOf, entryOf and fieldsOf
 * split the text into a PersonalFoodSidecar, which PersonalFoodSidecarFile keeps until the file's
 * stamp changes. The three writing functions share one path: check that the texts can be stored,
 * read the file through readForRewrite, then pass its lines through rewrite with a function that
 * keeps, drops or alters each entry. They take the lock as a parameter, so the caller has to hold
 * it from before the read until after the write.
 */
#include "domain/foods/personal_food_sidecar.h"

#include <algorithm>
#include <unordered_map>

namespace px {

namespace {

// The lines of `text`, each without its line feed and a carriage return before it;
// an end right after a line feed starts no line.
std::vector<std::string_view> linesOf(std::string_view text) {
  // The lines are views into `text`, which has to outlive them.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t feed = text.find('\n', start);
    if (feed == std::string_view::npos) feed = text.size();
    std::string_view line = text.substr(start, feed - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = feed + 1;
  }
  return lines;
}

// Splits at each tab, so n tabs give n + 1 fields: "128<TAB>1 cup" gives two, a tab at the end
// adds an empty last field, and an empty text gives one empty field.
std::vector<std::string> fieldsOf(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = text.find('\t', start);
    fields.emplace_back(text.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// An entry line: the identifier (643..65535) in decimal, a tab, the food's line,
// and its fields each after a tab.
struct EntryLine {
  FoodId id = 0;
  // This and `fields` are views into the text that entryOf was given.
  std::string_view line;
  std::string_view fields;  // after the tab that ends the line; empty for none
  // Tells an entry that ends with its line from one with a tab after it, which has a single empty
  // field; `fields` is empty for both.
  bool hasFields = false;
};

// Gives nothing for a line that is no entry. Readers skip such a line, while rewrite copies it
// unchanged.
std::optional<EntryLine> entryOf(std::string_view text) {
  std::size_t digits = 0;
  std::uint32_t id = 0;
  // Six digits at most keep the number far from overflow; with a seventh, the tab is not found
  // where the next check wants it.
  while (digits < text.size() && digits < 6 && text[digits] >= '0' && text[digits] <= '9')
    id = id * 10 + static_cast<std::uint32_t>(text[digits++] - '0');
  if (digits == 0 || digits >= text.size() || text[digits] != '\t') return std::nullopt;
  // The range is checked on the wide number, before the cast to FoodId could cut it down to some
  // other food's identifier.
  if (id < static_cast<std::uint32_t>(kBuiltInFoodCount) || id > 65535) return std::nullopt;
  EntryLine e;
  e.id = static_cast<FoodId>(id);
  const std::string_view rest = text.substr(digits + 1);
  const std::size_t tab = rest.find('\t');
  // Without a second tab, `tab` is npos and the whole rest is the food's line.
  e.line = rest.substr(0, tab);
  if (tab != std::string_view::npos) {
    e.fields = rest.substr(tab + 1);
    e.hasFields = true;
  }
  return e;
}

// Whether `first`, a file's first line, is `header`; a byte order mark an editor
// put before it is allowed.
bool isHeader(std::string_view first, std::string_view header) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (first.substr(0, kByteOrderMark.size()) == kByteOrderMark) first.remove_prefix(kByteOrderMark.size());
  return first == header;
}

// A tab would split the text into another field, a line feed would end the entry early, and
// linesOf would drop a carriage return at the end of the line.
bool storable(std::string_view text) { return text.find_first_of("\t\r\n") == std::string_view::npos; }

std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Reads the sidecar at `path` for a rewrite: its text, or empty when it is absent.
FileStatus readForRewrite(const std::string& path, std::string_view header, std::string& text) {
  Bytes bytes;
  const FileStatus st = readWholeFile(path, bytes, kMaxPersonalFoodFileBytes);
  if (!st.ok()) {
    // Any other failure has to stop the rewrite: taken as an empty file, the sidecar would be
    // replaced by one that holds just the new entries.
    if (st.error != FileError::kNotFound) return st;
    text.clear();
    return FileStatus::success();
  }
  text = textOf(bytes);
  const std::vector<std::string_view> lines = linesOf(text);
  if (!text.empty() && (lines.empty() || !isHeader(lines.front(), header)))
    return FileStatus::failure(FileError::kBadFormat);
  return FileStatus::success();
}

// Writes the lines of `text` through `change`, which gives each entry line's
// replacement (the line itself to keep it, nothing to drop it), then `added`.
template <typename Change>
FileStatus rewrite(const std::string& path, std::string_view header, const std::string& text, Change&& change,
                   const std::vector<std::string>& added) {
  std::string out;
  std::vector<std::string_view> lines = linesOf(text);
  // An absent or empty file starts with the header, which then passes through the loop as the
  // first line.
  if (lines.empty()) lines.push_back(header);
  bool first = true;
  for (std::string_view line : lines) {
    if (first) {
      // The first line is copied as it stands, so a byte order mark before the header is kept.
      // Each line gets a line feed here, even a last one that had none, so that added entries
      // start on a line of their own.
      out.append(line).push_back('\n');
      first = false;
      continue;
    }
    const std::optional<EntryLine> e = entryOf(line);
    const std::optional<std::string> kept = e ? change(*e, line) : std::optional<std::string>(std::string(line));
    if (kept) out.append(*kept).push_back('\n');
  }
  for (const std::string& line : added) out.append(line).push_back('\n');
  // An unchanged text is not written, as when the entry set is already the last line and has the
  // same fields.
  if (out == text) return FileStatus::success();
  // Never longer than the reader takes: the entries would all be lost to it.
  if (out.size() > kMaxPersonalFoodFileBytes) return FileStatus::failure(FileError::kTooManyEntries);
  return writeFileAtomically(path, out);
}

}  // namespace

// The folder is kept with its slash: "a/userfood.txt" gives "a/" and the name. A path without a
// slash gives the bare name.
std::string personalFoodSidecarPath(const std::string& foodPath, std::string_view name) {
  const std::size_t slash = foodPath.find_last_of('/');
  return (slash == std::string::npos ? std::string() : foodPath.substr(0, slash + 1)) + std::string(name);
}

PersonalFoodSidecar PersonalFoodSidecar::parse(std::string_view text, std::string_view header) {
  PersonalFoodSidecar s;
  const std::vector<std::string_view> lines = linesOf(text);
  if (lines.empty() || !isHeader(lines.front(), header)) return s;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::optional<EntryLine> e = entryOf(lines[k]);
    if (!e) continue;
    // The line and fields are copied, so the result does not depend on `text` staying alive.
    // Entries are appended in file order, which fieldsFor relies on to find the last one.
    s.entries_[e->id].push_back(
        {std::string(e->line), e->hasFields ? fieldsOf(e->fields) : std::vector<std::string>()});
  }
  return s;
}

// An entry without fields gives an empty list, which differs from the nullopt for no entry.
std::optional<std::vector<std::string>> PersonalFoodSidecar::fieldsFor(FoodId id, std::string_view line) const {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return std::nullopt;
  for (auto e = found->second.rbegin(); e != found->second.rend(); ++e)
    if (e->line == line) return e->fields;
  return std::nullopt;
}

PersonalFoodSidecarFile::PersonalFoodSidecarFile(std::string path, std::string header)
    : path_(std::move(path)), header_(std::move(header)) {}

std::shared_ptr<const PersonalFoodSidecar> PersonalFoodSidecarFile::current() const {
  // The stamp is taken before the file is read. If the file changes in between, the older stamp is
  // kept with the newer text, and the next call sees a difference and reads again.
  const FileStamp now = fileStampOf(path_);
  if (read_ && now == stamp_) return read_;
  Bytes bytes;
  // When the file is absent or cannot be read, this stays empty and is kept as the result until
  // the stamp changes.
  auto parsed = std::make_shared<PersonalFoodSidecar>();
  if (now.exists && readWholeFile(path_, bytes, kMaxPersonalFoodFileBytes).ok())
    *parsed = PersonalFoodSidecar::parse(textOf(bytes), header_);
  stamp_ = now;
  // A caller still holding the earlier entries keeps them alive through its own pointer.
  read_ = std::move(parsed);
  return read_;
}

std::string personalFoodSidecarLine(FoodId id, std::string_view line, const std::vector<std::string>& fields) {
  std::string text = std::to_string(id) + "\t" + std::string(line);
  for (const std::string& f : fields) (text += '\t') += f;
  return text;
}

FileStatus writePersonalFoodSidecarEntry(const PersonalFoodFilesLock& /*held*/, const std::string& path,
                                         std::string_view header, FoodId id, std::string_view line,
                                         const std::vector<std::string>& fields) {
  if (!storable(line) || !std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return storable(f); }))
    return FileStatus::failure(FileError::kNotStorable);
  std::string text;
  if (const FileStatus st = readForRewrite(path, header, text); !st.ok()) return st;
  // Removing an entry from a file that is absent or empty must not create one with nothing but a
  // header.
  if (text.empty() && fields.empty()) return FileStatus::success();
  std::vector<std::string> added;
  if (!fields.empty()) added.push_back(personalFoodSidecarLine(id, line, fields));
  return rewrite(
      path, header, text,
      [&](const EntryLine& e, std::string_view whole) -> std::optional<std::string> {
        // The old entry is dropped here and the new one comes at the end. Entries of the same food
        // for another text of its line stay.
        if (e.id == id && e.line == line) return std::nullopt;
        return std::string(whole);
      },
      added);
}

FileStatus writePersonalFoodSidecarEntries(const PersonalFoodFilesLock& /*held*/, const std::string& path,
                                           std::string_view header,
                                           const std::vector<PersonalFoodSidecarEntry>& entries) {
  std::unordered_map<FoodId, std::vector<std::string_view>> replaced;
  std::vector<std::string> added;
  for (const PersonalFoodSidecarEntry& e : entries) {
    if (!storable(e.line) ||
        !std::all_of(e.fields.begin(), e.fields.end(), [](const std::string& f) { return storable(f); }))
      return FileStatus::failure(FileError::kNotStorable);
    // The line is noted even when the entry has no fields, since that is how an entry is removed.
    // The views point into `entries`, which outlives the rewrite.
    replaced[e.id].push_back(e.line);
    if (!e.fields.empty()) added.push_back(personalFoodSidecarLine(e.id, e.line, e.fields));
  }
  std::string text;
  if (const FileStatus st = readForRewrite(path, header, text); !st.ok()) return st;
  if (text.empty() && added.empty()) return FileStatus::success();
  return rewrite(
      path, header, text,
      [&](const EntryLine& e, std::string_view whole) -> std::optional<std::string> {
        const auto found = replaced.find(e.id);
        if (found != replaced.end() &&
            std::find(found->second.begin(), found->second.end(), e.line) != found->second.end())
          return std::nullopt;
        return std::string(whole);
      },
      added);
}

FileStatus rekeyPersonalFoodSidecarEntries(const PersonalFoodFilesLock& /*held*/, const std::string& path,
                                           std::string_view header, FoodId id, std::string_view oldLine,
                                           std::string_view newLine) {
  // This return is needed: with equal lines the first test in the function below would drop the
  // very entries that are to be kept.
  if (oldLine == newLine) return FileStatus::success();
  if (!storable(newLine)) return FileStatus::failure(FileError::kNotStorable);
  std::string text;
  if (const FileStatus st = readForRewrite(path, header, text); !st.ok()) return st;
  const std::vector<std::string_view> lines = linesOf(text);
  // Without an entry for the old line the file stays as it is; otherwise the rewrite would drop
  // entries already made for the new line and put nothing in their place.
  const bool any = std::any_of(lines.begin(), lines.end(), [&](std::string_view l) {
    const std::optional<EntryLine> e = entryOf(l);
    return e && e->id == id && e->line == oldLine;
  });
  if (!any) return FileStatus::success();
  return rewrite(path, header, text,
                 [&](const EntryLine& e, std::string_view whole) -> std::optional<std::string> {
                   if (e.id == id && e.line == newLine) return std::nullopt;  // made for the new line before: replaced
                   if (e.id != id || e.line != oldLine) return std::string(whole);
                   std::string moved = std::to_string(id) + "\t" + std::string(newLine);
                   // The fields move as raw text, tabs included, without being split and joined
                   // again.
                   if (e.hasFields) (moved += '\t') += std::string(e.fields);
                   return moved;
                 },
                 {});
}

}  // namespace px
