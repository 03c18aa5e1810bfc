#pragma once
// The printed nutritional analysis of a day, laid out page by page.
//
// One line per food entry, grouped by meal, one column per selected nutrient,
// each meal's total with its share of calories from fat, the day total and the
// warnings. Every page starts with the heading (title, file name, nutrient names
// and units). Paging never splits an entry, never leaves a meal heading at the
// bottom of a page without its first entry, and never splits the day total block.
// An entry, heading or block taller than a whole page is still printed, at the
// top of a page of its own, so every layout ends.
//
// Lengths follow the standard font of the page (h its height, w its average
// character width, g = h / 6 the gap between entries); the texts are set in the
// printer font.

#include <cstdint>
#include <string>
#include <vector>

#include "domain/printing/print_page.h"
#include "domain/files/settings_store.h"
#include "domain/foods/food.h"

namespace px {

class CDay;
class CFood;

// The column edges of a page of the analysis for k selected nutrients.
struct AnalysisColumns {
  int left = 0;       // L = a, half an inch
  int right = 0;      // R = page width − a
  int nameRight = 0;  // N = R / d, d = 5, 4, 3, 2 or 1 for k > 15, 13..15, 10..12, 1..9, 0
  int width = 1;      // c = (R − N) / k, 1 when k = 0
  // Right edge of nutrient column j (0-based among the selected ones).
  int edge(int j) const { return nameRight + (j + 1) * width; }
};
AnalysisColumns analysisColumns(int pageWidth, int dpiX, int selected);

// The text an entry prints in the name column: the food name text after its
// first ";", then " x " and the servings for a built-in food, or " [ x " ...
// "]" for any other.
std::string printedEntryText(const FoodSource& foods, const CFood& entry);

// printedEntryText in its two parts: the name, and what follows it (the portion
// in brackets with its multiplier, " [portion] x 1.6", or " [ x 1.0]").
struct PrintedEntryParts {
  std::string name;
  std::string portion;
};
PrintedEntryParts printedEntryParts(const FoodSource& foods, const CFood& entry);

// The lines `parts` takes in `width` pixels of `font`, joined by line breaks: the
// name breaks between its words, and the portion goes whole on the name's last
// line or, where that is too full, on a line of its own. Only a portion wider
// than the whole width is broken, between its words, and a word wider than that
// between its letters.
std::string wrappedEntryText(PrintMeasure& measure, const PrintFont& font, const PrintedEntryParts& parts, int width);

struct AnalysisPrintout {
  const CDay* day = nullptr;
  const FoodSource* foods = nullptr;  // the day's foods; null: the built-in foods alone
  std::string path;                   // the document's full path, empty when it has none
  PrintFlags flags{};                 // the nutrients printed
  std::uint16_t fatWarningLevel = 30;
  int fontHeight = 0;  // the printer font's height on this page (see printedFontHeight)
};

// Pages of the printed analysis of `printout`.
std::vector<PrintedPage> layoutAnalysis(const AnalysisPrintout& printout, const PageMetrics& page,
                                        PrintMeasure& measure);

}  // namespace px
