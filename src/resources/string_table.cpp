/*
 * Gathers the text fragments into one constant array and answers lookups by id from a sorted copy
 * of it. The copy is built on the first lookup and then shared by str, hasStr and
 * duplicateStringIds. formatText works apart from the table, filling placeholders in whatever text
 * it is given.
 */
#include "resources/string_table.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace px {

namespace {

struct Entry {
  int id;
  std::string_view text;
};

// Each fragment is a list of `{id, "text"},` lines.
constexpr Entry kEntries[] = {
#include "resources/strings_core.inc"
#include "resources/strings_nutrients.inc"
#include "resources/strings_food.inc"
#include "resources/strings_document.inc"
#include "resources/strings_analysis.inc"
#include "resources/strings_calc.inc"
#include "resources/strings_expenditure.inc"
#include "resources/strings_menu.inc"
#include "resources/strings_trackers.inc"
#include "resources/strings_shell.inc"
#include "resources/strings_view.inc"
#include "resources/strings_dialogs.inc"
#include "resources/strings_readable.inc"
#include "resources/strings_print.inc"
#include "resources/strings_edit_history.inc"
#include "resources/strings_suggest.inc"
#include "resources/strings_diary.inc"
#include "resources/strings_library.inc"
#include "resources/strings_amount.inc"
#include "resources/strings_units.inc"
#include "resources/strings_logging.inc"
};

const std::vector<Entry>& sortedEntries() {
  static const std::vector<Entry> sorted = [] {
    std::vector<Entry> v(std::begin(kEntries), std::end(kEntries));
    // Stable, so entries with equal ids keep the order of the includes, and find, which stops at
    // the first of them, returns the text of the earliest fragment.
    std::stable_sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    return v;
  }();
  return sorted;
}

const Entry* find(int id) {
  const auto& v = sortedEntries();
  auto it = std::lower_bound(v.begin(), v.end(), id, [](const Entry& e, int k) { return e.id < k; });
  return (it != v.end() && it->id == id) ? &*it : nullptr;
}

}  // namespace

std::string_view str(int id) {
  const Entry* e = find(id);
  return e ? e->text : std::string_view{};
}

std::vector<int> duplicateStringIds() {
  std::vector<int> dups;
  const auto& v = sortedEntries();
  // Equal ids are neighbours after sorting; the check of dups.back() lists each once: 5, 5, 5, 7
  // gives just 5.
  for (std::size_t i = 1; i < v.size(); ++i)
    if (v[i].id == v[i - 1].id && (dups.empty() || dups.back() != v[i].id)) dups.push_back(v[i].id);
  return dups;
}

bool hasStr(int id) { return find(id) != nullptr; }

std::string formatText(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size() + 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // One digit is read, so "%12" is argument 1 followed by "2". A number beyond the arguments
    // stays as written: "%3" with two arguments remains "%3". Inserted text is not scanned again.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
      if (n < args.size()) {
        out.append(*(args.begin() + n));
        ++i;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace px
