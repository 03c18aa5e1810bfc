// Any bytes given to the settings reader: lookups never fail, reading what was
// rendered gives the same text, and a value written reads back (trimmed) while
// the rest of the file stays as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "domain/files/ini_text.h"

namespace {

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Splits off the text up to the next 0x01 byte (or the end).
std::string_view takePart(std::string_view& in) {
  auto cut = in.find('\x01');
  std::string_view part = in.substr(0, cut);
  in = cut == std::string_view::npos ? std::string_view{} : in.substr(cut + 1);
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  // Section, key and value to write come first, then the file's text.
  const std::string_view section = takePart(in);
  const std::string_view key = takePart(in);
  const std::string_view value = takePart(in);
  const std::string_view text = in;

  px::IniText ini = px::IniText::parse(text);
  const std::string rendered = ini.render();
  if (px::IniText::parse(rendered).render() != rendered) __builtin_trap();

  auto before = ini.value(section, key);
  if (before) (void)px::iniIntegerValue(*before);
  const std::string otherBefore(ini.value("Options", "Print nutrients").value_or("<none>"));

  if (ini.set(section, key, value)) {
    const px::IniText back = px::IniText::parse(ini.render());
    auto now = back.value(section, key);
    if (!now || *now != trimBlanks(value)) __builtin_trap();
    // Another key changes only when it is the same key.
    const std::string otherAfter(back.value("Options", "Print nutrients").value_or("<none>"));
    const bool sameKey = px::IniText::parse("[" + std::string(section) + "]\n" + std::string(key) + "=1\n")
                             .value("Options", "Print nutrients")
                             .has_value();
    if (!sameKey && otherAfter != otherBefore) __builtin_trap();
  }
  return 0;
}
