#include "domain/trackers/tracker_names.h"

namespace px {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// Bytes of the character starting at `i`: a whole UTF-8 sequence, or 1 for a byte
// that does not start one.
std::size_t characterBytes(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
  if (length == 1 || lead > 0xF4 || i + length > s.size()) return 1;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return length;
}

}  // namespace

std::string shownName(std::string_view name) {
  std::size_t i = 0;
  for (int characters = 0; i < name.size(); ++characters) {
    if (characters == kMaxShownNameLength) return std::string(name.substr(0, i)) + std::string(kEllipsis);
    i += characterBytes(name, i);
  }
  return std::string(name);
}

}  // namespace px
