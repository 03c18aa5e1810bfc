#pragma once
// Reading the USDA data files and the generated sources in tests, as plain text.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "domain/core/scratch_folder.h"

namespace px::testing {

// The lines of `text`, without their line breaks (a carriage return before the line
// feed goes with it).
inline std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

// The fields of a USDA line (split at '^'), without the '~' around text fields.
inline std::vector<std::string> usdaFields(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '^')
      out.emplace_back();
    else if (c != '~')
      out.back() += c;
  }
  return out;
}

// "12.345" times 10^places, rounded half up: the digits are moved, not multiplied,
// so no floating point is involved.
inline long shiftedRounded(const std::string& text, int places) {
  if (text.empty()) return 0;
  std::string whole = text, frac;
  if (auto dot = text.find('.'); dot != std::string::npos) {
    whole = text.substr(0, dot);
    frac = text.substr(dot + 1);
  }
  while (static_cast<int>(frac.size()) < places + 1) frac += '0';
  const std::string digits = whole + frac.substr(0, static_cast<std::size_t>(places));
  const long v = digits.empty() ? 0 : std::stol(digits);
  return frac[static_cast<std::size_t>(places)] >= '5' ? v + 1 : v;
}

}  // namespace px::testing
