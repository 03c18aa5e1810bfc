#pragma once
// RecentFileList: the four most recently opened or saved documents, most recent
// first, kept as "File1".."File4" in the "Recent File List" settings section.
// Every change is written to the settings at once; add() and remove() return how
// that write went.

#include <string>
#include <vector>

#include "domain/files/file_status.h"

namespace px {

class SettingsStore;

class RecentFileList {
 public:
  static constexpr int kSize = 4;

  explicit RecentFileList(SettingsStore& settings);

  // Reads the list from the settings (empty entries are skipped).
  void load();
  const std::vector<std::string>& paths() const { return paths_; }
  // Puts `path` first; an equal entry further down is removed, the fifth drops off.
  FileStatus add(const std::string& path);
  // Removes entry `index` (a document that could not be opened any more).
  FileStatus remove(int index);

 private:
  FileStatus save();

  SettingsStore& settings_;
  std::vector<std::string> paths_;
};

}  // namespace px
