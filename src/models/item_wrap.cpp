#include "models/item_wrap.h"

namespace px {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool breaksAfter(char16_t c) { return c == u'-' || c == u'/'; }

// Calls line(start, length) for each line of `text` wrapped to `width`, in order.
template <typename Line>
void wrapLines(std::u16string_view text, double width, const CharAdvance& advance, Line&& line) {
  const std::size_t n = text.size();
  std::size_t lineStart = 0;   // where the current line begins
  std::size_t contentEnd = 0;  // the end of its last word (its trailing blanks left out)
  double lineWidth = 0;        // the width up to contentEnd
  double blanks = 0;           // the width of the blanks after contentEnd
  bool hasWord = false;
  std::size_t pos = 0;
  while (pos < n) {
    // One word: up to a blank, or up to and including a hyphen or slash that a
    // character other than a blank follows.
    const std::size_t wordStart = pos;
    double wordWidth = 0;
    while (pos < n && !isBlank(text[pos])) {
      wordWidth += advance.advance(text[pos]);
      ++pos;
      if (breaksAfter(text[pos - 1]) && pos < n && !isBlank(text[pos])) break;
    }
    const std::size_t wordEnd = pos;
    double blanksAfter = 0;
    while (pos < n && isBlank(text[pos])) blanksAfter += advance.advance(text[pos++]);

    if (hasWord && lineWidth + blanks + wordWidth > width) {
      line(lineStart, contentEnd - lineStart);
      lineStart = wordStart;
      lineWidth = 0;
      blanks = 0;
      hasWord = false;
    }
    if (!hasWord && wordWidth > width) {
      // Wider than a line: as many characters on each line as fit, at least one.
      std::size_t pieceStart = wordStart;
      double pieceWidth = 0;
      for (std::size_t i = wordStart; i < wordEnd; ++i) {
        const double a = advance.advance(text[i]);
        if (i > pieceStart && pieceWidth + a > width) {
          line(pieceStart, i - pieceStart);
          pieceStart = i;
          pieceWidth = 0;
        }
        pieceWidth += a;
      }
      lineStart = pieceStart;
      lineWidth = pieceWidth;
    } else {
      lineWidth += blanks + wordWidth;
    }
    contentEnd = wordEnd;
    blanks = blanksAfter;
    hasWord = true;
  }
  line(lineStart, contentEnd - lineStart);
}

}  // namespace

std::vector<WrappedLine> wrapItemText(std::u16string_view text, double width, const CharAdvance& advance) {
  std::vector<WrappedLine> lines;
  wrapLines(text, width, advance, [&lines](std::size_t start, std::size_t length) {
    lines.push_back({start, length});
  });
  return lines;
}

std::size_t wrappedLineCount(std::u16string_view text, double width, const CharAdvance& advance) {
  std::size_t count = 0;
  wrapLines(text, width, advance, [&count](std::size_t, std::size_t) { ++count; });
  return count;
}

}  // namespace px
