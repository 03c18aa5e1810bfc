#pragma once
// The program's string table: every user-visible text, keyed by its string id.
// The texts themselves live in the strings_*.inc fragments beside string_table.cpp,
// one fragment per subsystem, all gathered into this one table.

#include <string>
#include <string_view>
#include <vector>

namespace px {

// The text of string `id`, or an empty view when the table has no such id.
std::string_view str(int id);
// Whether the table holds string `id`.
bool hasStr(int id);

// Ids that more than one fragment defines (the table must have none).
std::vector<int> duplicateStringIds();

// `text` with every "%1", "%2", ... replaced by the matching argument.
std::string formatText(std::string_view text, std::initializer_list<std::string_view> args);

// Ids of texts the table gives its own number to, for texts without a fixed id.
// They sit at 90000 and up, away from every fixed id.
namespace sid {
inline constexpr int kAppTitle = 57344;  // "Palatix Nutrition Series"
}  // namespace sid

}  // namespace px
