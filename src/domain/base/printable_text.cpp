/*
 * Copies a text one UTF-8 sequence at a time: utf8Sequence() says how many bytes belong together,
 * and printableText() copies them or writes each as a hex escape.
 */
#include "domain/base/printable_text.h"

#include <cstdint>

namespace px {

namespace {

// The length of the valid UTF-8 sequence at `i` and its code point; 0 when none starts there.
std::size_t utf8Sequence(std::string_view s, std::size_t i, std::uint32_t* code) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  std::uint32_t c = 0, min = 0;
  if (b0 < 0x80) {
    *code = b0;
    return 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    // `min` is the smallest code point that needs this many bytes.
    n = 2, c = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3, c = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4, c = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // Refuses a sequence cut off by the end of the text before its bytes are read.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  // Refuses overlong forms (E0 80 8A would decode to a line feed) and surrogates.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  *code = c;
  return n;
}

void appendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

std::string printableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t code = 0;
    const std::size_t n = utf8Sequence(text, i, &code);
    if (n == 0) {
      appendEscaped(out, static_cast<unsigned char>(text[i]));
      // Moves on by one byte only, so the bytes E2 41 give "\xe2A" and the letter survives.
      ++i;
      continue;
    }
    const bool control = code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F);
    if (control) {
      // A C1 control takes two bytes: U+0085 becomes "\xc2\x85".
      for (std::size_t k = 0; k < n; ++k) appendEscaped(out, static_cast<unsigned char>(text[i + k]));
    } else {
      out.append(text, i, n);
    }
    i += n;
  }
  return out;
}

}  // namespace px
