#pragma once
// FolderAsker: how a window asks the user for a folder (the standard folder
// dialog), replaceable so that tests can answer in its place.

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace px {

// Asks for a folder, starting at `start`, under the title `title`; none when cancelled.
using FolderAsker =
    std::function<std::optional<std::string>(QWidget* parent, const std::string& title, const std::string& start)>;

// The standard folder dialog.
std::optional<std::string> askFolderWithDialog(QWidget* parent, const std::string& title, const std::string& start);

}  // namespace px
