#pragma once
// The printed weight control plan, laid out page by page.
//
// A heading (title, bar, the nutrient names and units), one line per plan entry
// with its day totals, and the footer with the current status and the
// projection. A plan too long for one page goes on over further pages, each with
// the heading again; no entry line is cut off and the footer is never split.

#include <cstdint>
#include <string>
#include <vector>

#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/printing/print_page.h"
#include "domain/files/settings_store.h"

namespace px {

// The columns of the printed plan for k selected nutrients.
struct PlanColumns {
  int margin = 0;     // m = 4/5 inch, half of that when k > 20
  int width = 0;      // W = page width − 2m
  int firstEdge = 0;  // X0 = m + W / e, e = 8 when k > 20, 4 when k < 13, else 5
  int column = 1;     // c = ((e − 1) × W / e) / k, 1 when k = 0
  int divisor = 4;    // e
  int edge(int j) const { return firstEdge + (j + 1) * column; }
};
PlanColumns planColumns(int pageWidth, int dpiX, int selected);

struct PlanPrintout {
  struct Entry {
    std::string name;
    ExactNutrients totals;
  };
  std::vector<Entry> entries;
  PrintFlags flags{};
  int fontHeight = 0;  // the printer font's height on this page (see printedFontHeight)
  std::uint16_t weight = 0;
  std::uint16_t activity = 0;
  std::int16_t maintenance = 0;
  std::int32_t averageEnergy = 0;
  std::uint16_t averageFat = 0;
  bool gaining = false;
  // The rates and the projected weight as the window shows them: in pounds, or in
  // kilograms where `kilograms` (the Units setting is metric), the current weight
  // then printed as the window shows its kilograms, `weightKilograms` ("81.6").
  double perWeek = 0, perMonth = 0, perQuarter = 0;
  double projectedWeight = 0;
  bool kilograms = false;
  std::string weightKilograms;
  std::uint16_t days = 0;
};

std::vector<PrintedPage> layoutPlan(const PlanPrintout& plan, const PageMetrics& page, PrintMeasure& measure);

}  // namespace px
