/*
 * Lists the regular files of one folder whose names fit a wildcard pattern. matchingFiles() walks
 * the folder without descending into subfolders and asks fileNameMatches() about each name.
 */
#include "domain/files/folder_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "domain/base/ascii_text.h"

namespace px {

bool fileNameMatches(std::string_view name, std::string_view pattern) {
  // The general matching would demand a dot, and so miss a name such as "README".
  if (pattern == "*.*") return true;
  // Greedy matching with one remembered star: linear, no recursion.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || asciiLower(pattern[p]) == asciiLower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // The last star takes one more character: "*ab" on "aab" fails at the second "a", then
      // restarts with n = 1 and matches.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> matchingFiles(const std::string& folder, std::string_view pattern) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
    // walk.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (fileNameMatches(name, pattern)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace px
