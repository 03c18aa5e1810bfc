/*
 * Keeps a parsed copy of the settings file and reads it again when the file's modification time or
 * size differs from the last look. Each write goes through a batch: record() applies it to the
 * batch's view and lists it as an edit, and the outermost commit() hands the list to store().
 * store() repeats the edits on text read afresh under the lock and replaces the file once. While a
 * batch is open, reads come from its view and not from the file.
 */
#include "domain/files/settings_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "domain/files/atomic_file.h"
#include "domain/files/file_lock.h"

namespace px {

namespace {}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {}

SettingsStore SettingsStore::inMemory() {
  SettingsStore store{std::string()};
  store.inMemory_ = true;
  store.loaded_ = true;
  return store;
}

// The file is read before inMemory_ is set, because refresh() returns at once for a store in
// memory.
SettingsStore SettingsStore::inMemoryCopyOf(std::string path) {
  SettingsStore store{std::move(path)};
  store.refresh();
  store.inMemory_ = true;
  return store;
}

void SettingsStore::refresh() const {
  if (inMemory_) return;
  struct stat st {};
  std::int64_t stamp = -1, size = -1;
  if (::stat(path_.c_str(), &st) == 0) {
    stamp = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    size = static_cast<std::int64_t>(st.st_size);
  }
  // A missing file has stamp and size -1, so it is remembered like any other state and its later
  // appearance is noticed.
  if (loaded_ && stamp == stamp_ && size == size_) return;
  text_ = IniText();
  readStatus_ = FileStatus::success();
  if (stamp >= 0) {
    Bytes bytes;
    readStatus_ = readWholeFile(path_, bytes);
    if (readStatus_.ok()) {
      text_ = IniText::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
  }
  loaded_ = true;
  // The stamp was taken before the bytes were read. If the file changes in between, the older
  // stamp differs at the next look and the file is read again.
  stamp_ = stamp;
  size_ = size;
}

const IniText& SettingsStore::current() const {
  if (batch_) return batch_->view;
  refresh();
  return text_;
}

int SettingsStore::readInt(std::string_view section, std::string_view key, int defaultValue) const {
  auto v = current().value(section, key);
  return v ? iniIntegerValue(*v) : defaultValue;
}

int SettingsStore::readIntClamped(std::string_view section, std::string_view key, int defaultValue, int low,
                                  int high) const {
  return std::clamp(readInt(section, key, defaultValue), low, high);
}

std::string SettingsStore::readText(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  auto v = current().value(section, key);
  return std::string(v ? *v : defaultValue);
}

bool SettingsStore::hasKey(std::string_view section, std::string_view key) const {
  return current().value(section, key).has_value();
}

FileStatus SettingsStore::writeInt(std::string_view section, std::string_view key, int value) {
  return writeText(section, key, std::to_string(value));
}

// Without an open batch, the value takes the same path as a batch of one, so both share the
// refusals and the save.
FileStatus SettingsStore::writeText(std::string_view section, std::string_view key, std::string_view value) {
  if (batch_) return record(section, key, value);
  Batch one(*this);
  one.writeText(section, key, value);
  return one.commit();
}

// Needs an open batch. An edit is listed only after the view has accepted it, and the first
// refusal stays in `first`, which makes the outer commit() store nothing.
FileStatus SettingsStore::record(std::string_view section, std::string_view key, std::string_view value) {
  FileStatus st = readStatus_;
  // What could not be read must not be replaced by what little is known of it.
  if (st.ok() && !batch_->view.set(section, key, value)) st = FileStatus::failure(FileError::kNotStorable);
  if (st.ok()) batch_->edits.push_back({std::string(section), std::string(key), std::string(value)});
  if (batch_->first.ok()) batch_->first = st;
  return st;
}

FileStatus SettingsStore::store(const std::vector<Edit>& edits) {
  if (edits.empty()) return FileStatus::success();
  if (inMemory_) {
    for (const Edit& e : edits) text_.set(e.section, e.key, e.value);
    return FileStatus::success();
  }

  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // a failure shows in the save below
  }
  FileLock lock(path_ + ".lock");
  if (FileError e = lock.acquire(); e != FileError::kNone) return FileStatus::failure(e);
  // Another program may have written since this one last read: its keys stay.
  loaded_ = false;
  refresh();
  if (!readStatus_.ok()) return readStatus_;
  // The edits go into a copy, so a refused edit or failed save leaves text_ matching the file.
  IniText edited = text_;
  for (const Edit& e : edits) {
    if (!edited.set(e.section, e.key, e.value)) return FileStatus::failure(FileError::kNotStorable);
  }
  FileStatus st = writeFileAtomically(path_, edited.render());
  if (!st.ok()) return st;
  text_ = std::move(edited);
  loaded_ = false;  // take the new file's stamp while the lock is still held
  refresh();
  return st;
}

// Only the batch that finds none open becomes the outer one. It copies the file's text into the
// view; batches opened later share that view and its edits.
SettingsStore::Batch::Batch(SettingsStore& store) : store_(store) {
  if (!store_.batch_) {
    store_.refresh();
    store_.batch_ = std::make_unique<OpenBatch>();
    store_.batch_->view = store_.text_;
    outer_ = true;
  }
  ++store_.batch_->depth;
}

SettingsStore::Batch::~Batch() {
  if (!done_) {
    --store_.batch_->depth;
    if (outer_) store_.batch_.reset();
  }
}

void SettingsStore::Batch::writeInt(std::string_view section, std::string_view key, int value) {
  writeText(section, key, std::to_string(value));
}

void SettingsStore::Batch::writeText(std::string_view section, std::string_view key, std::string_view value) {
  if (done_) return;
  (void)store_.record(section, key, value);  // a refusal is kept for commit()
}

// An inner commit() returns the first refusal so far and saves nothing; its edits reach the file
// only if the outer batch commits. Later calls do nothing and report success.
FileStatus SettingsStore::Batch::commit() {
  if (done_) return FileStatus::success();
  done_ = true;
  --store_.batch_->depth;
  if (!outer_) return store_.batch_->first;
  // Moving the batch out closes it before the save, so reads return to text_ even when the save
  // fails.
  std::unique_ptr<OpenBatch> batch = std::move(store_.batch_);
  if (!batch->first.ok()) return batch->first;
  return store_.store(batch->edits);
}

std::string SettingsStore::content() const { return current().render(); }

std::string defaultSettingsPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // An empty variable counts as unset. With neither variable set, the result is
  // ./.config/palatix/palatix.ini, relative to the working directory.
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.config";
  }
  return base + "/palatix/palatix.ini";
}

// Text "01" clears the first flag and leaves the others set; characters past the last flag are
// ignored.
PrintFlags printFlagsFromText(std::string_view text) {
  PrintFlags flags;
  flags.fill(true);
  for (std::size_t i = 0; i < text.size() && i < flags.size(); ++i) flags[i] = text[i] == '1';
  return flags;
}

PrintFlags printFlagsFromSettings(const SettingsStore& settings) {
  return printFlagsFromText(readText(settings, kPrintNutrientsSetting));
}

int printedNutrientCount(const PrintFlags& flags) {
  return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

std::string printFlagsText(const PrintFlags& flags) {
  std::string s;
  for (bool f : flags) s.push_back(f ? '1' : '0');
  return s;
}

}  // namespace px
