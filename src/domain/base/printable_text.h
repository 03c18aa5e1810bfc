#pragma once
// Outside text put into a message, made safe for a terminal or a message box.
//
// A name or path read from a file or the command line may hold control
// characters (an escape sequence that a terminal would act on, a line break that
// would forge a line of the message). A message shows them as "\x" and two hex
// digits of each byte instead: the C0 controls, DEL, the C1 controls (U+0080 to
// U+009F) and every byte that is not part of valid UTF-8. Everything else stays
// as it is.

#include <string>
#include <string_view>

namespace px {

std::string printableText(std::string_view text);

}  // namespace px
