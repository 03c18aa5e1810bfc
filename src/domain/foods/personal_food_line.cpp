/*
 * Builds the text line of a food and checks or shortens names against it; the length check and the
 * cutting both measure the text the writer itself builds, so all three agree on what fits.
 */
#include "domain/foods/personal_food_line.h"

namespace px {

std::string personalFoodLineText(const PersonalFood& food) {
  std::string line = "\"" + food.name + "\"";
  // The weight goes first and the order is fixed, since the parser tells the numbers apart by
  // position alone.
  for (ExactAmount n : food.numbers) (line += ',') += exactAmountText(n);
  if (food.pyramidGroup >= 1 && food.pyramidGroup <= kPyramidGroupCount)
    (line += ',') += std::to_string(food.pyramidGroup);
  return line;
}

PersonalFoodFault personalFoodLineFault(const PersonalFood& food) {
  if (food.name.find('"') != std::string::npos) return PersonalFoodFault::kNameHasQuote;
  if (food.name.find_first_of("\r\n") != std::string::npos) return PersonalFoodFault::kNameHasLineBreak;
  if (personalFoodLineText(food).size() > kPersonalFoodLineLimit) return PersonalFoodFault::kLineTooLong;
  return PersonalFoodFault::kNone;
}

std::string nameFittingLine(std::string_view name, std::string_view tail, PersonalFood food) {
  food.name.clear();
  // With the name emptied, this counts the quotes, commas, numbers and tail; the rest of the limit
  // is the name's room.
  const std::size_t fixed = personalFoodLineText(food).size() + tail.size();
  if (fixed > kPersonalFoodLineLimit) return {};
  const std::size_t room = kPersonalFoodLineLimit - fixed;
  if (name.size() <= room) return std::string(name) + std::string(tail);
  // Cut before the last blank that leaves the name within its room, then drop the
  // commas and blanks the cut leaves at the end.
  std::size_t cut = name.substr(0, room + 1).rfind(' ');
  if (cut == std::string_view::npos) cut = room;
  // With room 8, "Carrots, raw" has its blank at index 8, so "Carrots," is kept and then loses its
  // comma.
  std::string_view kept = name.substr(0, cut);
  while (!kept.empty() && (kept.back() == ' ' || kept.back() == ',')) kept.remove_suffix(1);
  return std::string(kept) + std::string(tail);
}

std::string nameTextWithoutQuotes(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '"')
      out += "''";
    else if (c == '\n' || c == '\r' || c == '\t')
      out += ' ';
    else
      out += c;
  }
  return out;
}

}  // namespace px
