// Any bytes given as the dates file of a small tracker: either they match it and
// give every value a date or none, and writing those dates reads back the same;
// or they do not match and leave every value undated.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "domain/trackers/tracker_dates.h"

namespace {

void fill(px::CTracker& t) {
  t.addUser("Ann");
  for (std::uint16_t v : {120, 80, 125, 82}) t.record(0).append(v);
  t.addUser("Bob");
  t.addUser("Fasting");
  t.record(2).append(95);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  px::CTracker t;
  fill(t);
  const px::DatesState state = px::applyTrackerDates(content, t);
  if (state == px::DatesState::kMismatched) {
    for (int r = 0; r < t.count(); ++r)
      for (int i = 0; i < t.record(r).count(); ++i)
        if (t.record(r).addedAt(i)) __builtin_trap();
    return 0;
  }
  if (state != px::DatesState::kMatched) __builtin_trap();
  const std::string again = px::encodeTrackerDates(t);
  px::CTracker back;
  fill(back);
  if (px::applyTrackerDates(again, back) != px::DatesState::kMatched) __builtin_trap();
  for (int r = 0; r < t.count(); ++r)
    for (int i = 0; i < t.record(r).count(); ++i)
      if (t.record(r).addedAt(i) != back.record(r).addedAt(i)) __builtin_trap();
  return 0;
}
