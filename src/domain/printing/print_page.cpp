/*
 * Fits text to a given width and records the draw operations of a page. The fitting functions take
 * widths from the caller's PrintMeasure and squeeze a font, wrap words or shorten a line;
 * fittingPrefix does the cutting for both wrapping and shortening. PrintedPage's methods measure
 * nothing and append one DrawOp each, so the order of calls is the drawing order.
 */
#include "domain/printing/print_page.h"

#include <algorithm>
#include <utility>

namespace px {

int printedFontHeight(int fontHeight, const PageMetrics& page) {
  // The inner max keeps the upper bound at 1 or more, as std::clamp needs its bounds in order.
  return std::clamp(fontHeight, 1, std::max(1, page.standardHeight));
}

PrintFont fittedFont(PrintMeasure& measure, PrintFont font, std::string_view text, int room) {
  constexpr int kNarrowest = 80;
  room = std::max(1, room);
  int width = measure.textWidth(font, text);
  if (width <= room || width <= 0) return font;
  // Room 60 for a text 100 wide asks for stretch 60 and gets 80; if the text then measures 80, the
  // height shrinks by 60 / 80, from 40 to 30. At the floor of one half a text may still be wider
  // than room.
  font.stretch = std::max(kNarrowest, static_cast<int>(font.stretch * static_cast<double>(room) / width));
  width = measure.textWidth(font, text);
  if (width > room && width > 0) {
    const double scale = std::max(0.5, static_cast<double>(room) / width);
    font.height = std::max(1, static_cast<int>(font.height * scale));
  }
  return font;
}

namespace {

// UTF-8 continuation bytes have the top bits 10.
bool continuesSequence(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// How much of `word` goes on one line: all of it when it fits, else the longest
// prefix that fits and ends between UTF-8 sequences, at least the first sequence.
std::size_t fittingPrefix(PrintMeasure& measure, const PrintFont& font, std::string_view word, int width) {
  auto fits = [&](std::size_t n) { return measure.textWidth(font, word.substr(0, n)) <= width; };
  // Doubling finds a prefix that does not fit, halving the longest that does.
  std::size_t good = 0, bad = std::min<std::size_t>(1, word.size());
  // If 5 of 11 bytes fit, lengths 1, 2 and 4 pass and 8 fails; halving between 4 and 8 then tries
  // 6 and 5 and stops with good at 5.
  while (fits(bad)) {
    good = bad;
    if (bad == word.size()) return bad;
    bad = std::min(word.size(), bad * 2);
  }
  while (bad - good > 1) {
    const std::size_t mid = good + (bad - good) / 2;
    (fits(mid) ? good : bad) = mid;
  }
  while (good > 0 && continuesSequence(word[good])) --good;
  // Takes the whole first sequence even when it is too wide; with 0 the cutting loop in
  // appendWrappedLines would never end.
  if (good == 0) {
    good = 1;
    while (good < word.size() && continuesSequence(word[good])) ++good;
  }
  return good;
}

}  // namespace

void appendWrappedLines(PrintMeasure& measure, const PrintFont& font, std::string_view text, int width,
                        std::vector<std::string>& lines) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(i, end - i);
    i = end;
    if (!lines.empty() && !lines.back().empty()) {
      std::string joined = lines.back() + " ";
      joined += word;
      if (measure.textWidth(font, joined) <= width) {
        lines.back() = std::move(joined);
        continue;
      }
    }
    if (lines.empty() || !lines.back().empty()) lines.emplace_back();
    // With room for three letters "abcdefgh" becomes "abc", "def", "gh"; the last piece stays open
    // for the next word to join.
    for (std::size_t cut; (cut = fittingPrefix(measure, font, word, width)) < word.size();) {
      lines.back() = std::string(word.substr(0, cut));
      lines.emplace_back();
      word.remove_prefix(cut);
    }
    lines.back() = std::string(word);
  }
}

std::string elidedLine(PrintMeasure& measure, const PrintFont& font, std::string_view text, int width) {
  if (measure.textWidth(font, text) <= width) return std::string(text);
  static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  const int room = width - measure.textWidth(font, kEllipsis);
  std::size_t keep = room > 0 ? fittingPrefix(measure, font, text, room) : 0;
  // fittingPrefix gives back at least one sequence however narrow the room, hence the second
  // measure.
  if (keep > 0 && measure.textWidth(font, text.substr(0, keep)) > room) keep = 0;  // not even one letter fits
  return std::string(text.substr(0, keep)) + std::string(kEllipsis);
}

// The DrawOp is initialised by position, so the values must follow the order of its fields.
void PrintedPage::text(const PrintFont& font, int x, int y, std::string s, DrawOp::Align align, int x2) {
  ops.push_back({DrawOp::Kind::kText, align, font, x, y, x2, 0, std::move(s)});
}

void PrintedPage::wrapped(const PrintFont& font, int x, int x2, int y, std::string s) {
  ops.push_back({DrawOp::Kind::kWrappedText, DrawOp::Align::kLeft, font, x, y, x2, 0, std::move(s)});
}

void PrintedPage::fill(int x, int y, int x2, int y2, std::uint32_t color) {
  ops.push_back({DrawOp::Kind::kFillRect, DrawOp::Align::kLeft, {}, x, y, x2, y2, {}, color});
}

void PrintedPage::line(int x, int x2, int y) {
  ops.push_back({DrawOp::Kind::kLine, DrawOp::Align::kLeft, {}, x, y, x2, y, {}});
}

void PrintedPage::segment(int x, int y, int x2, int y2, std::uint32_t color, int width) {
  ops.push_back({DrawOp::Kind::kSegment, DrawOp::Align::kLeft, {}, x, y, x2, y2, {}, color, width});
}

}  // namespace px
