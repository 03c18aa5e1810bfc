#pragma once
// A measurer with fixed metrics for page layout tests: every character of a font
// 60 pixels high is `charWidth` pixels wide (bold ones one more), in proportion
// for other heights and stretches; a line is the font's height, and wrapping breaks at blanks
// and line breaks like a word processor does.

#include <string>
#include <string_view>
#include <vector>

#include "domain/printing/print_page.h"

namespace px::testing {

class FixedMeasure : public PrintMeasure {
 public:
  explicit FixedMeasure(int charWidth = 10, int leading = 0) : charWidth_(charWidth), leading_(leading) {}
  int textWidth(const PrintFont& font, std::string_view text) override {
    return static_cast<int>(text.size()) * (charWidth_ + (font.weight >= 700 ? 1 : 0)) * font.height / 60 *
           font.stretch / 100;
  }
  int wrappedHeight(const PrintFont& font, std::string_view text, int width) override {
    return lines(font, text, width) * font.height;
  }
  int lineHeight(const PrintFont& font) override { return font.height; }
  int externalLeading(const PrintFont&) override { return leading_; }

  // Number of lines `text` takes wrapped into `width`; a line break starts a new line.
  int lines(const PrintFont& font, std::string_view text, int width) {
    if (const std::size_t brk = text.find('\n'); brk != std::string_view::npos)
      return lines(font, text.substr(0, brk), width) + lines(font, text.substr(brk + 1), width);
    int count = 1, used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t end = text.find(' ', i);
      if (end == std::string_view::npos) end = text.size();
      const int word = textWidth(font, text.substr(i, end - i));
      const int blank = used > 0 ? textWidth(font, " ") : 0;
      if (used > 0 && used + blank + word > width) {
        ++count;
        used = word;
      } else {
        used += blank + word;
      }
      i = end + 1;
    }
    return count;
  }

 private:
  int charWidth_;
  int leading_;
};

}  // namespace px::testing
