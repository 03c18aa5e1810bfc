/*
 * Turns the controls' two colour notations, packed values and palette indices, into QColor.
 */
#include "widgets/controls/control_colors.h"

#include <array>

namespace px {

namespace {

struct Rgb {
  int r, g, b;
};

// The sixteen colours of the classic text-mode palette, in index order.
constexpr std::array<Rgb, 16> kChartPalette = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

}  // namespace

QColor colorFromBgr(std::uint32_t bgr) {
  // For example, 0x00FF8000 gives red 0, green 128 and blue 255.
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

QColor chartColor(int index) {
  // The mask keeps the index inside the table, even for negative values: 17 becomes 1 and -1
  // becomes 15.
  const Rgb& c = kChartPalette[static_cast<std::size_t>(index & 15)];
  return QColor(c.r, c.g, c.b);
}

}  // namespace px
