#pragma once
// PopupMenu: the lines of a pop-up menu that a model composes and a window opens.
// A line with command 0 is a title or note: it shows but choosing it does nothing.

#include <string>
#include <vector>

namespace px {

struct MenuLine {
  std::string text;
  int command = 0;
};

using PopupMenu = std::vector<MenuLine>;

}  // namespace px
