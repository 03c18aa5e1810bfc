#pragma once
// The system facts the About box shows: free memory, the maths co-processor and
// the free space of the current drive.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace px {

// MemAvailable of a /proc/meminfo text, in kilobytes; nothing when it is missing.
std::optional<std::uint64_t> parseMemAvailableKb(std::string_view meminfo);
// The memory available to programs now, in kilobytes (from /proc/meminfo).
std::optional<std::uint64_t> availableMemoryKb();
// Whether the processor does floating-point arithmetic in hardware.
bool hasMathCoprocessor();
// Free space for the user on the drive holding `folder`, in kilobytes.
std::optional<std::uint64_t> freeDiskKb(const std::string& folder);

// `format` with its "%lu" replaced by `value` in decimal ("%lu KB Free").
std::string formatUnsigned(std::string_view format, std::uint64_t value);

}  // namespace px
