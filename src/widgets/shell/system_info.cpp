/*
 * Reads machine facts from the kernel's memory text, the CPUID instruction and the file system. A
 * number that cannot be found comes back as an empty optional, so callers can tell "unknown" from
 * zero. Parsing is kept apart from reading the file, so it can be run on any text.
 */
#include "widgets/shell/system_info.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace px {

std::optional<std::uint64_t> parseMemAvailableKb(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemAvailable:";
  std::size_t at = 0;
  while (at < meminfo.size()) {
    std::size_t end = meminfo.find('\n', at);
    std::string_view line = meminfo.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    // The key has to open the line. From "MemAvailable:   812345 kB" the blanks are skipped and
    // from_chars stops at the next blank, giving 812345.
    if (line.substr(0, kKey.size()) == kKey) {
      line.remove_prefix(kKey.size());
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
      std::uint64_t value = 0;
      auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
      // A line with the key but no readable number ends the search; later lines are not tried.
      if (ec != std::errc() || ptr == line.data()) return std::nullopt;
      return value;  // the kernel gives kB
    }
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> availableMemoryKb() {
  std::ifstream in("/proc/meminfo");
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return parseMemAvailableKb(text.str());
}

bool hasMathCoprocessor() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned a = 0, b = 0, c = 0, d = 0;
  // Leaf 1 returns the feature bits in d; a processor without that leaf counts as having no FPU.
  if (__get_cpuid(1, &a, &b, &c, &d) == 0) return false;
  return (d & 1u) != 0;  // the FPU flag
#elif defined(__SOFTFP__) || defined(__riscv_float_abi_soft)
  return false;
#else
  return true;
#endif
}

std::optional<std::uint64_t> freeDiskKb(const std::string& folder) {
  std::error_code ec;
  auto space = std::filesystem::space(folder, ec);
  // The library reports a figure it cannot determine as -1, which would otherwise pass for a huge
  // disk.
  if (ec || space.available == static_cast<std::uintmax_t>(-1)) return std::nullopt;
  return static_cast<std::uint64_t>(space.available / 1024);
}

std::string formatUnsigned(std::string_view format, std::uint64_t value) {
  std::string out(format);
  auto at = out.find("%lu");
  // Only the first "%lu" is replaced; a format without one comes back unchanged.
  if (at != std::string::npos) out.replace(at, 3, std::to_string(value));
  return out;
}

}  // namespace px
