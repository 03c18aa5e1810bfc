#pragma once
// MessageBoxMessenger: the Messenger of the desktop program. Each message is a
// modal message box over the active window, captioned "Palatix Nutrition Series".

#include "domain/core/messenger.h"

namespace px {

class MessageBoxMessenger : public Messenger {
 public:
  Answer show(std::string_view text, MessageIcon icon = MessageIcon::kInformation,
              AnswerSet answers = AnswerSet::kOk) override;
};

}  // namespace px
