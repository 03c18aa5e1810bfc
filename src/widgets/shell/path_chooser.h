#pragma once
// PathChooser: how the main frame asks the user for a document path. The program
// uses the Open and Save As file dialogs; tests give paths of their own.

#include <optional>
#include <string>

class QWidget;

namespace px {

class PathChooser {
 public:
  virtual ~PathChooser() = default;
  // The document to open, or nothing when the user cancelled.
  virtual std::optional<std::string> openPath(QWidget* parent) = 0;
  // Where to save, starting from `suggested`; nothing when the user cancelled.
  virtual std::optional<std::string> savePath(QWidget* parent, const std::string& suggested) = 0;
};

// The "File Open" and "File Save As" dialogs, listing "Palatix (*.vx4)" and
// "All Files (*.*)", starting in the current folder, adding ".vx4" to a name
// typed without an extension and asking before an existing file is replaced.
class FileDialogPathChooser : public PathChooser {
 public:
  std::optional<std::string> openPath(QWidget* parent) override;
  std::optional<std::string> savePath(QWidget* parent, const std::string& suggested) override;
};

}  // namespace px
