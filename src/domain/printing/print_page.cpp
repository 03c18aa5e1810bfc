#include "domain/printing/print_page.h"

#include <algorithm>
#include <utility>

namespace px {

int printedFontHeight(int fontHeight, const PageMetrics& page) {
  return std::clamp(fontHeight, 1, std::max(1, page.standardHeight));
}

PrintFont fittedFont(PrintMeasure& measure, PrintFont font, std::string_view text, int room) {
  constexpr int kNarrowest = 80;
  room = std::max(1, room);
  int width = measure.textWidth(font, text);
  if (width <= room || width <= 0) return font;
  font.stretch = std::max(kNarrowest, static_cast<int>(font.stretch * static_cast<double>(room) / width));
  width = measure.textWidth(font, text);
  if (width > room && width > 0) {
    const double scale = std::max(0.5, static_cast<double>(room) / width);
    font.height = std::max(1, static_cast<int>(font.height * scale));
  }
  return font;
}

void PrintedPage::text(const PrintFont& font, int x, int y, std::string s, DrawOp::Align align, int x2) {
  ops.push_back({DrawOp::Kind::kText, align, font, x, y, x2, 0, std::move(s)});
}

void PrintedPage::wrapped(const PrintFont& font, int x, int x2, int y, std::string s) {
  ops.push_back({DrawOp::Kind::kWrappedText, DrawOp::Align::kLeft, font, x, y, x2, 0, std::move(s)});
}

void PrintedPage::fill(int x, int y, int x2, int y2) {
  ops.push_back({DrawOp::Kind::kFillRect, DrawOp::Align::kLeft, {}, x, y, x2, y2, {}});
}

void PrintedPage::line(int x, int x2, int y) {
  ops.push_back({DrawOp::Kind::kLine, DrawOp::Align::kLeft, {}, x, y, x2, y, {}});
}

void PrintedPage::segment(int x, int y, int x2, int y2) {
  ops.push_back({DrawOp::Kind::kSegment, DrawOp::Align::kLeft, {}, x, y, x2, y2, {}});
}

}  // namespace px
