#pragma once
// What a printout is made of, apart from any window system: the measures of the
// page and of its fonts, asked through PrintMeasure, and the draw operations a
// page layout emits, page by page, for a painter to replay.
//
// Every length is in device pixels of the page; y grows downwards and a text's y
// is the top of its first line. Fonts are variants of the printer font: a
// height, a weight (400 normal, 700 bold, 900 black) and italics.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace px {

// One variant of the printer font.
struct PrintFont {
  int height = 0;  // full height of a line in pixels (ascent + descent)
  int weight = 400;
  bool italic = false;
  int stretch = 100;  // width of the letters in percent of their usual width
  bool operator==(const PrintFont&) const = default;
};

// The page and its standard font, taken from the device when a job begins.
struct PageMetrics {
  int width = 0;   // printable width in pixels
  int height = 0;  // printable height in pixels
  int dpiX = 0;    // pixels per inch, horizontally and vertically
  int dpiY = 0;
  int standardHeight = 0;     // h: the full height of the device's standard font
  int standardCharWidth = 0;  // w: its average character width
};

// Text measures of the printer font's variants on the page's device.
class PrintMeasure {
 public:
  virtual ~PrintMeasure() = default;
  virtual int textWidth(const PrintFont& font, std::string_view text) = 0;
  // Height of `text` wrapped at word boundaries into `width` pixels.
  virtual int wrappedHeight(const PrintFont& font, std::string_view text, int width) = 0;
  // Height of one line of the font (its full height).
  virtual int lineHeight(const PrintFont& font) = 0;
  // The font's external leading, the gap it wants between lines.
  virtual int externalLeading(const PrintFont& font) = 0;
};

// One draw operation.
struct DrawOp {
  enum class Kind {
    kText,         // `text` on one line, placed by `align` against x (and x2)
    kWrappedText,  // `text` wrapped at word boundaries between x and x2
    kFillRect,     // a rectangle from (x, y) to (x2, y2), of `color`
    kLine,         // a thin horizontal line from (x, y) to (x2, y)
    kSegment,      // a thin straight line from (x, y) to (x2, y2), in any direction, of `color`
  };
  enum class Align {
    kLeft,    // starts at x
    kRight,   // ends at x
    kCenter,  // centred between x and x2
  };
  Kind kind = Kind::kText;
  Align align = Align::kLeft;
  PrintFont font;
  int x = 0, y = 0, x2 = 0, y2 = 0;
  std::string text;
  std::uint32_t color = kBlack;  // 0xRRGGBB, of a rectangle or a segment
  // A segment as thick as `width` thin lines.
  int width = 1;

  static constexpr std::uint32_t kBlack = 0x000000;
};

// The printer font's height as a printout sets it: at least one pixel and at most
// h, the full height of the page's standard font (a 10-point line), which is the
// step between the lines of the printed analysis. A taller printer font would run
// into the next line, and one of thousands of pixels would spread a day over many
// pages, so it is printed at that height.
int printedFontHeight(int fontHeight, const PageMetrics& page);

// `font`, made narrower (down to 80% of its width) and then smaller (down to half
// its height) where `text` is wider than `room`.
PrintFont fittedFont(PrintMeasure& measure, PrintFont font, std::string_view text, int room);

// Greedy filling of lines with words: `lines` grows by the words of `text`, each
// after a blank on the last line while it fits in `width` pixels of `font`, else
// on a new line; a word wider than `width` is cut between its letters (never
// inside a UTF-8 sequence). Each cut measures a few prefixes of about a line's
// length, so a word of any length is broken in time in proportion to it.
void appendWrappedLines(PrintMeasure& measure, const PrintFont& font, std::string_view text, int width,
                        std::vector<std::string>& lines);

// `text` as one line of at most `width` pixels of `font`: whole when it fits, else
// cut between UTF-8 sequences and ended with "...".
std::string elidedLine(PrintMeasure& measure, const PrintFont& font, std::string_view text, int width);

// The draw operations of one printed page, in drawing (and reading) order.
struct PrintedPage {
  std::vector<DrawOp> ops;

  void text(const PrintFont& font, int x, int y, std::string s, DrawOp::Align align = DrawOp::Align::kLeft, int x2 = 0);
  void wrapped(const PrintFont& font, int x, int x2, int y, std::string s);
  void fill(int x, int y, int x2, int y2, std::uint32_t color = DrawOp::kBlack);
  void line(int x, int x2, int y);
  void segment(int x, int y, int x2, int y2, std::uint32_t color = DrawOp::kBlack, int width = 1);
};

}  // namespace px
