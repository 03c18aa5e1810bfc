#pragma once
// The documents of a folder, as the planner and the diet tracker list them: the
// names of its ordinary files that match a wildcard pattern.

#include <string>
#include <string_view>
#include <vector>

namespace px {

// Whether a file name matches a wildcard pattern ("*" any run, "?" one
// character), letters compared without regard to case; "*.*" matches every name.
bool fileNameMatches(std::string_view name, std::string_view pattern);
// Names of the ordinary files of `folder` matching `pattern`, sorted; empty
// when the folder cannot be read.
std::vector<std::string> matchingFiles(const std::string& folder, std::string_view pattern);

}  // namespace px
