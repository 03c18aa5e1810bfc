#pragma once
// MessageBoxMessenger: the Messenger of the desktop program. Each message is a
// modal message box over the active window, captioned "Palatix Nutrition Series".
// The box never belongs to the splash window, which closes (and deletes itself)
// on its own timer or at any key, possibly while the box is still open.
//
// StandardErrorMessenger: the Messenger of the picture mode, where nobody is there
// to answer: each message is written to standard error as one line and answered at
// once with the mildest answer its box would offer.

#include "domain/base/messenger.h"

namespace px {

class MessageBoxMessenger : public Messenger {
 public:
  Answer show(std::string_view text, MessageIcon icon = MessageIcon::kInformation,
              AnswerSet answers = AnswerSet::kOk) override;
};

class StandardErrorMessenger : public Messenger {
 public:
  Answer show(std::string_view text, MessageIcon icon = MessageIcon::kInformation,
              AnswerSet answers = AnswerSet::kOk) override;
};

// The answer of a box closed with Escape or its close box: Cancel where it is
// offered, else No, else OK.
Answer mildestAnswer(AnswerSet answers);

}  // namespace px
