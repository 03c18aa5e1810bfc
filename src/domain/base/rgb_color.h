#pragma once
// A colour as the program keeps it in its tables and hands it to the controls:
// 0x00BBGGRR, red in the lowest byte.

#include <cstdint>

namespace px {

constexpr std::uint32_t RgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
         (static_cast<std::uint32_t>(blue) << 16);
}

inline constexpr std::uint32_t kMagenta = RgbColor(255, 0, 255);

}  // namespace px
