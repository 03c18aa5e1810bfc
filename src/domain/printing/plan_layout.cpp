/*
 * Lays a plan out as draw operations, with the pen's y running down the page in multiples of one
 * line step, l. planColumns fixes the horizontal grid from the number of selected nutrients;
 * layoutPlan then writes the heading, one line per entry and the footer. Its startPage lambda
 * opens a page and resets y, and both the entry loop and the footer call it when the room left is
 * too small.
 */
#include "domain/printing/plan_layout.h"

#include <algorithm>

#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "resources/string_table.h"

namespace px {

namespace {

// Texts of the printed plan.
constexpr int kHeading = 94150;
constexpr int kFileName = 94151;
constexpr int kCurrentWeight = 94152;
constexpr int kLbs = 94153;
constexpr int kActivityLevel = 94154;
constexpr int kMaintenance = 94155;
constexpr int kCaloriesADay = 94156;
constexpr int kAverageIntake = 94157;
constexpr int kAverageFat = 94158;
constexpr int kPercent = 94159;
constexpr int kYouWill = 94160;
constexpr int kPerWeek = 94161;
constexpr int kPerMonth = 94162;
constexpr int kPerQuarter = 94163;
constexpr int kShouldWeigh = 94164;
constexpr int kLbsIn = 94165;
constexpr int kDays = 94166;
constexpr int kKg = 94167;
constexpr int kKgPerWeek = 94168;
constexpr int kKgPerMonth = 94169;
constexpr int kKgPerQuarter = 94170;
constexpr int kKgIn = 94171;
constexpr int kGain = 94130;
constexpr int kLose = 94131;

std::string text(int id) { return std::string(str(id)); }

}  // namespace

// With 2400 pixels at 300 dpi and 10 nutrients: margin 240, width 1920, divisor 4, first edge 720,
// column 144, so the last right edge is 720 + 10 × 144 = 2160, exactly at the right margin.
// Truncation can leave it a little short of that.
PlanColumns planColumns(int pageWidth, int dpiX, int selected) {
  PlanColumns c;
  c.margin = dpiX * 4 / 5;
  if (selected > 20) c.margin /= 2;
  c.width = pageWidth - 2 * c.margin;
  c.divisor = selected > 20 ? 8 : selected < 13 ? 4 : 5;
  c.firstEdge = c.margin + c.width / c.divisor;
  c.column = selected > 0 ? ((c.divisor - 1) * c.width / c.divisor) / selected : 1;
  return c;
}

std::vector<PrintedPage> layoutPlan(const PlanPrintout& plan, const PageMetrics& page, PrintMeasure& measure) {
  // Nutrient indices in catalogue order; below, j counts columns and selected[j] is the nutrient.
  std::vector<int> selected;
  for (int i = 0; i < kNutrientCount; ++i)
    if (plan.flags[static_cast<std::size_t>(i)]) selected.push_back(i);
  const int k = static_cast<int>(selected.size());
  const PlanColumns cols = planColumns(page.width, page.dpiX, k);
  const PrintFont font{printedFontHeight(plan.fontHeight, page), 400, false};
  const int l = std::max(1, measure.lineHeight(font) + measure.externalLeading(font));
  const int m = cols.margin, W = cols.width;
  const int top = page.dpiY * 3 / 5;
  const int fontLine = measure.lineHeight(font);
  // Keeps half a digit's width free between neighbouring numbers: a column of 144 with a digit 20
  // wide gives 134.
  const int room = std::max(1, cols.column - std::max(1, measure.textWidth(font, "0") / 2));
  const int bottom = page.height - top;

  std::vector<PrintedPage> pages;
  int y = 0;
  // Leaves y five steps below top; an entry steps down before it prints, so the first stands at
  // top + 6l.
  auto startPage = [&] {
    pages.emplace_back();
    PrintedPage& pg = pages.back();
    y = top;
    pg.text(font, m, y, text(kHeading));
    y += l;
    pg.fill(m, y, m + W, y + l / 4);
    y += l;
    pg.text(font, m, y, text(kFileName));
    for (int j = 0; j < k; ++j) {
      std::string name(nutrientLongName(selected[static_cast<std::size_t>(j)]));
      if (measure.textWidth(font, name) > cols.column)
        name = std::string(nutrientShortName(selected[static_cast<std::size_t>(j)]));
      pg.text(font, cols.edge(j), y, std::move(name), DrawOp::Align::kRight);
    }
    y += l;
    for (int j = 0; j < k; ++j)
      pg.text(font, cols.edge(j), y, std::string(nutrientShortUnit(selected[static_cast<std::size_t>(j)])),
              DrawOp::Align::kRight);
    y += l;
    pg.line(m, m + W, y);
    y += l;
  };

  startPage();
  bool entryOnPage = false;
  for (const auto& e : plan.entries) {
    // y is still the top of the line printed last, so the new line would end at y + 2l. The flag
    // keeps a very short page from being left with a heading alone.
    if (entryOnPage && y + l + l > bottom) {
      startPage();
      entryOnPage = false;
    }
    // Fetched after any startPage, because growing the vector can move the pages and invalidate an
    // earlier reference.
    PrintedPage& pg = pages.back();
    y += l;
    pg.text(font, m, y, e.name);
    for (int j = 0; j < k; ++j) {
      // A number too wide for its column is set smaller, keeping to the line's foot.
      const int nutrient = selected[static_cast<std::size_t>(j)];
      std::string s = nutrientAmountText(nutrient, e.totals[nutrient]);
      const PrintFont f = fittedFont(measure, font, s, room);
      pg.text(f, cols.edge(j), y + fontLine - measure.lineHeight(f), std::move(s), DrawOp::Align::kRight);
    }
    entryOnPage = true;
  }

  // The footer, from the line under the entries to the projected weight, stays
  // on one page.
  const int footerHeight = 2 * l + 2 * l + l + 2 * l + l + l + 2 * l + 3 * l / 2 + l + l + 3 * l / 2 + l;
  // footerHeight repeats the y steps below plus one line for the last text, 17l in all (850 for l
  // = 50), so change both together. Without entries the page is already fresh and a new one would
  // give no more room.
  if (entryOnPage && y + footerHeight > bottom) startPage();
  PrintedPage& pg = pages.back();
  y += 2 * l;
  pg.line(m, m + W, y);
  y += 2 * l;
  const int x1 = m + measure.textWidth(font, text(kActivityLevel)) + 3 * l;
  pg.text(font, m, y, text(kCurrentWeight));
  // Switches the unit texts only; the rates and the projected weight must arrive in that unit.
  const bool kg = plan.kilograms;
  pg.text(font, x1, y, kg ? plan.weightKilograms + text(kKg) : wholeNumberText(plan.weight) + text(kLbs));
  y += l;
  pg.text(font, m, y, text(kActivityLevel));
  pg.text(font, x1, y, wholeNumberText(plan.activity));
  y += 2 * l;
  pg.text(font, m, y, text(kMaintenance));
  // A negative maintenance prints as "NA " before the unit.
  pg.text(font, x1, y, wholeNumberText(plan.maintenance) + text(kCaloriesADay));
  y += l;
  pg.text(font, m, y, text(kAverageIntake));
  pg.text(font, x1, y, wholeNumberText(plan.averageEnergy) + text(kCaloriesADay));
  y += l;
  pg.text(font, m, y, text(kAverageFat));
  pg.text(font, x1, y, wholeNumberText(plan.averageFat) + text(kPercent));
  y += 2 * l;
  pg.text(font, m, y, text(kYouWill));
  y += 3 * l / 2;
  pg.text(font, cols.firstEdge, y, quantityText(plan.perWeek) + text(kg ? kKgPerWeek : kPerWeek));
  y += l;
  // The verb stands once, on the middle of the three rate rows.
  pg.text(font, m, y, text(plan.gaining ? kGain : kLose));
  pg.text(font, cols.firstEdge, y, quantityText(plan.perMonth) + text(kg ? kKgPerMonth : kPerMonth));
  y += l;
  pg.text(font, cols.firstEdge, y, quantityText(plan.perQuarter) + text(kg ? kKgPerQuarter : kPerQuarter));
  y += 3 * l / 2;
  pg.text(font, m, y,
          text(kShouldWeigh) + quantityText(plan.projectedWeight) + text(kg ? kKgIn : kLbsIn) +
              wholeNumberText(plan.days) + text(kDays));
  return pages;
}

}  // namespace px
