/*
 * Keeps the list in memory and mirrors it to numbered settings keys. add() and remove() change the
 * list first and then call save(), which stops at the first failed write. The list in memory keeps
 * the change even then.
 */
#include "widgets/shell/recent_file_list.h"

#include <algorithm>

#include "domain/files/settings_store.h"

namespace px {

namespace {
constexpr const char* kSection = "Recent File List";
std::string keyOf(int i) { return "File" + std::to_string(i + 1); }
}  // namespace

RecentFileList::RecentFileList(SettingsStore& settings) : settings_(settings) {}

void RecentFileList::load() {
  paths_.clear();
  for (int i = 0; i < kSize; ++i) {
    std::string p = settings_.readText(kSection, keyOf(i));
    if (!p.empty() && std::find(paths_.begin(), paths_.end(), p) == paths_.end()) paths_.push_back(p);
  }
}

// From A, B, C, D, adding C gives C, A, B, D, and adding E gives E, A, B, C. Adding A again
// changes nothing and skips the save.
FileStatus RecentFileList::add(const std::string& path) {
  if (path.empty()) return FileStatus::success();
  auto old = paths_;
  paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > static_cast<std::size_t>(kSize)) paths_.resize(kSize);
  return paths_ != old ? save() : FileStatus::success();
}

FileStatus RecentFileList::remove(int index) {
  if (index < 0 || index >= static_cast<int>(paths_.size())) return FileStatus::success();
  paths_.erase(paths_.begin() + index);
  return save();
}

FileStatus RecentFileList::save() {
  for (int i = 0; i < kSize; ++i) {
    // Slots past the end are written empty, so that a removed entry does not return at the next
    // load.
    std::string value = i < static_cast<int>(paths_.size()) ? paths_[static_cast<std::size_t>(i)] : std::string();
    if (settings_.readText(kSection, keyOf(i)) == value) continue;
    if (FileStatus status = settings_.writeText(kSection, keyOf(i), value); !status.ok()) return status;
  }
  return FileStatus::success();
}

}  // namespace px
