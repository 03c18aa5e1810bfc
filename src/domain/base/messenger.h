#pragma once
// The model's way to speak to the user without knowing any window: message boxes
// and forced dialogs go through these interfaces, which the desktop program
// implements with real dialogs and tests replace with recorders.

#include <string>
#include <string_view>

namespace px {

enum class MessageIcon { kInformation, kWarning, kStop, kQuestion };
enum class Answer { kOk, kYes, kNo, kCancel };
enum class AnswerSet { kOk, kYesNo, kYesNoCancel, kOkCancel };

class Messenger {
 public:
  virtual ~Messenger() = default;
  // A modal message box captioned with the program title; returns the answer.
  virtual Answer show(std::string_view text, MessageIcon icon = MessageIcon::kInformation,
                      AnswerSet answers = AnswerSet::kOk) = 0;
};

class DialogLauncher {
 public:
  virtual ~DialogLauncher() = default;
  // Runs the modal dialog with this number; true when the user confirmed it (OK).
  virtual bool runDialog(int dialogId) = 0;
  // True once the program has been asked to end (quit, the session closing): a
  // dialog that is opened again until confirmed stops being asked for then.
  virtual bool programEnding() const { return false; }
};

}  // namespace px
