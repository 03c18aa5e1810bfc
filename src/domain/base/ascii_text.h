#pragma once
// Small ASCII text rules shared by the program's readers: letters compared and
// lowered without regard to the locale, and the leading decimal digits of a text.

#include <cstdint>
#include <string>
#include <string_view>

namespace px {

inline char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string asciiLowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = asciiLower(c);
  return out;
}

inline bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

// The number made by the decimal digits at the start of `text`, taken as an
// unsigned 16-bit value (it wraps past 65535); 0 when the text starts otherwise.
inline std::uint16_t leadingDigits16(std::string_view text) {
  std::uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = (value * 10 + static_cast<std::uint32_t>(c - '0')) & 0xFFFFu;
  }
  return static_cast<std::uint16_t>(value);
}

}  // namespace px
