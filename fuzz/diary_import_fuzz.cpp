// Any bytes given to the diary import reader: it either refuses the file with a
// reason and reads no entry, or reads entries each of whose line lies in the file,
// meal is one of the six and values stand within what a personal food holds; each
// fault names a line of the file and why.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "domain/day/diary_import.h"
#include "domain/foods/personal_food_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const px::DiaryImportRead r = px::readDiaryImport(bytes);
  if (r.layout == px::DiaryLayout::kUnknown) {
    if (r.error.empty() || !r.entries.empty() || !r.faults.empty()) __builtin_trap();
    return 0;
  }
  const int lines = 1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
  for (const px::ImportedEntry& e : r.entries) {
    if (e.line < 2 || e.line > lines || e.meal < 0 || e.meal >= 6 || e.foodName.empty()) __builtin_trap();
    for (int i = 1; i < px::kNutrientCount; ++i)
      if (e.values[i] && (*e.values[i] < px::ExactAmount() ||
                          *e.values[i] > px::ExactAmount::fromWhole(px::kPersonalFoodLargestNumber)))
        __builtin_trap();
  }
  for (const px::RowFault& f : r.faults)
    if (f.line < 2 || f.line > lines || f.why.empty()) __builtin_trap();
  return 0;
}
