// Any bytes given to the lab results readers, as "lab.dat" and as a CSV: each
// accepts results or refuses the text with a line, leaving nothing; what it
// accepts is written and read back to the same results, and every result holds
// a name, a unit and a range whose low end is not above its high end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "domain/trackers/lab_results.h"

namespace {

void check(const std::vector<px::LabResult>& results) {
  for (const px::LabResult& r : results) {
    if (r.test.empty() || r.unit.empty()) __builtin_trap();
    if (r.low && r.high && px::compareDecimals(*r.low, *r.high) > 0) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<px::LabResult> results;
  px::LabReadResult read = px::decodeLabResults(text, results);
  if (!read.ok) {
    if (!results.empty() || read.line < 1 || read.message.empty()) __builtin_trap();
  } else {
    check(results);
    std::vector<px::LabResult> back;
    if (!px::decodeLabResults(px::encodeLabResults(results), back).ok || back != results) __builtin_trap();
  }
  read = px::readLabResultsCsv(text, results);
  if (!read.ok) {
    if (!results.empty() || read.line < 1 || read.message.empty()) __builtin_trap();
    return 0;
  }
  check(results);
  std::vector<px::LabResult> back;
  if (!px::readLabResultsCsv(px::labResultsCsv(results), back).ok || back != results) __builtin_trap();
  return 0;
}
