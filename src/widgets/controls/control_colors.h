#pragma once
// Colours as the dialogs give them to the controls: a 32-bit value with red in
// the lowest byte (0x00BBGGRR), and the 16 colour indices of the chart.

#include <cstdint>

#include <QColor>

namespace px {

// The colour of a 0x00BBGGRR value; the top byte is ignored.
QColor colorFromBgr(std::uint32_t bgr);

// Chart colour index 0..15: black, blue, green, cyan, red, magenta, brown, light
// grey, dark grey, light blue, light green, light cyan, light red, light magenta,
// yellow, white (the classic text-mode palette). Other indices are taken modulo 16.
QColor chartColor(int index);

}  // namespace px
