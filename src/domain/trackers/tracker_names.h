#pragma once
// How a tracker window shows a user's (or a time of day's) name.
//
// A tracker file keeps a name of up to 65,535 bytes, and keeps it whole. A window
// shows at most kMaxShownNameLength characters of it (in the user list, the graph
// title and the messages): a longer name is cut there and ends in "…". The name box
// takes no more than that many characters either, so a name typed in the window is
// always shown whole.

#include <string>
#include <string_view>

namespace px {

inline constexpr int kMaxShownNameLength = 1000;

// `name` whole when it has at most kMaxShownNameLength characters, otherwise its
// first kMaxShownNameLength characters followed by "…". Characters are counted
// in UTF-8; a byte that is not part of a UTF-8 sequence counts as one character.
std::string shownName(std::string_view name);

}  // namespace px
