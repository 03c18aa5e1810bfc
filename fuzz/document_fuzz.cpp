// Any bytes given to the day file reader: it accepts a day or rejects the file,
// and a day it accepts is written and read back to the same day.
#include <cstddef>
#include <cstdint>

#include "domain/day/document_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const px::Bytes bytes(data, data + size);
  px::CDay day;
  day.meal(0).add(1, 2);
  const px::CDay untouched = day;
  px::FileStatus st = px::decodeDay(bytes, day);
  if (!st.ok()) {
    if (st.error != px::FileError::kBadFormat || !(day == untouched)) __builtin_trap();
    return 0;
  }
  px::Bytes again;
  if (px::encodeDay(day, again).ok()) {
    px::CDay back;
    if (!px::decodeDay(again, back).ok() || !(back == day)) __builtin_trap();
  }
  (void)px::dayTotals(px::builtInFoodsOnly(), day);
  return 0;
}
