#pragma once
// Word wrapping of a list item's text, from the width of each character alone.
//
// The lists measure and draw an item with the same lines, so an item is exactly as
// high as the text it shows, and measuring needs no text layout: it adds up the
// advance of each character, which costs a few nanoseconds a character where a full
// layout costs microseconds an item. Lines break after a run of blanks (the blanks
// stay at the end of the line and take no room) and after a hyphen or a slash
// inside a word; a word wider than the whole line is broken between characters.
// Every text, even an empty one, has at least one line.

#include <cstddef>
#include <string_view>
#include <vector>

namespace px {

// The advance width of one character (a UTF-16 code unit), in the unit of the
// width the text wraps to.
class CharAdvance {
 public:
  virtual ~CharAdvance() = default;
  virtual double advance(char16_t c) const = 0;
};

// One line of a wrapped text: `length` code units from `start`, its trailing
// blanks left out.
struct WrappedLine {
  std::size_t start = 0;
  std::size_t length = 0;
  bool operator==(const WrappedLine&) const = default;
};

// The lines of `text` wrapped to `width`.
std::vector<WrappedLine> wrapItemText(std::u16string_view text, double width, const CharAdvance& advance);
// How many lines that is, without keeping them.
std::size_t wrappedLineCount(std::u16string_view text, double width, const CharAdvance& advance);

}  // namespace px
