#include "domain/printing/report_layout.h"

#include <algorithm>
#include <string_view>

#include "domain/day/day.h"
#include "domain/analysis/day_analysis.h"
#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/nutrients/nutrient_vector.h"
#include "resources/string_table.h"

namespace px {

namespace {

// An amount as printed: as shown on screen, "n/d" where none of the food has data.
std::string printedAmount(int nutrient, const ExactNutrients& v) {
  if (coverageOf(v, nutrient).noData()) return std::string(noDataShortText());
  return nutrientAmountText(nutrient, v[nutrient]);
}

constexpr int kTitle = 20093;
constexpr int kFatCalories = 20110;
constexpr int kMealNames = 700;
constexpr int kFileName = 99400;
constexpr int kFoodName = 99401;
constexpr int kTotal = 99402;
constexpr int kDayFat = 99403;
constexpr int kImportant = 99404;
constexpr int kFootnoteStart = 99405;
constexpr int kFootnoteEnd = 99406;
constexpr int kDayTotal = 92310;  // "TOTAL FOR DAY"

using Align = DrawOp::Align;

std::string text(int id) { return std::string(str(id)); }

// One page being laid out: its draw operations, the pen's y, and whether its
// body has anything yet.
struct PageCursor {
  PrintedPage page;
  int y = 0;
  bool bodyEmpty = true;
};

class AnalysisLayout {
 public:
  AnalysisLayout(const AnalysisPrintout& p, const PageMetrics& m, PrintMeasure& measure)
      : p_(p), foods_(p.foods ? *p.foods : builtInFoodsOnly()), measure_(measure) {
    h_ = std::max(1, m.standardHeight);
    w_ = m.standardCharWidth;
    g_ = h_ / 6;
    for (int i = 0; i < kNutrientCount; ++i)
      if (p.flags[static_cast<std::size_t>(i)]) selected_.push_back(i);
    cols_ = analysisColumns(m.width, m.dpiX, static_cast<int>(selected_.size()));
    bottom_ = m.height - m.dpiY / 2;
    x0_ = cols_.left + static_cast<int>(3 * w_ * 0.6);
    const int f = printedFontHeight(p.fontHeight, m);
    normal_ = {f, 400, false};
    bold_ = {f, 700, false};
    title_ = {f * 5 / 4, 900, false};
    black_ = {f, 900, false};
    fitHeading();
    fitNumbers();
  }

  // The nutrient columns' texts are set in the printer font, made smaller where
  // needed so that they leave a gap to their neighbour (with many nutrients the
  // columns are narrow), down to half the height: the names and units of the
  // heading all alike, half a character apart; the numbers all alike, a digit
  // apart, so that two long numbers side by side read as two.
  int columnRoom() const { return std::max(1, cols_.width - std::max(1, w_ / 2)); }
  int numberRoom() { return std::max(1, cols_.width - std::max(1, measure_.textWidth(normal_, "0"))); }

  PrintFont fitted(const PrintFont& font, const std::string& s) { return fittedFont(measure_, font, s, columnRoom()); }

  // The heading's names and units share one font: as narrow and as small as the
  // widest of them needs.
  void fitHeading() {
    headBold_ = bold_;
    headNormal_ = normal_;
    double scale = 1.0;
    int stretch = 100;
    auto need = [&](const PrintFont& font, const std::string& s) {
      const PrintFont f = fitted(font, s);
      scale = std::min(scale, static_cast<double>(f.height) / font.height);
      stretch = std::min(stretch, f.stretch);
    };
    for (int n : selected_) {
      need(bold_, std::string(nutrientShortName(n)));
      need(normal_, std::string(nutrientShortUnit(n)));
    }
    headBold_.stretch = headNormal_.stretch = stretch;
    if (scale < 1.0) headBold_.height = headNormal_.height = std::max(1, static_cast<int>(normal_.height * scale));
  }

  // Every number of the printout is set in one size and width, the largest in
  // which each of them, in the weight of its row (entries, bold meal totals, the
  // black day total), fits its column: the numbers of a row look alike and a
  // total's long number stands like its neighbours.
  void fitNumbers() {
    double scale = 1.0;
    int stretch = 100;
    auto need = [&](const PrintFont& font, const ExactNutrients& v) {
      for (int n : selected_) {
        const PrintFont f = fittedFont(measure_, font, printedAmount(n, v), numberRoom());
        scale = std::min(scale, static_cast<double>(f.height) / font.height);
        stretch = std::min(stretch, f.stretch);
      }
    };
    for (int meal = 0; meal < kMealCount; ++meal) {
      const CMeal& m = p_.day->meal(meal);
      if (m.count() == 0) continue;
      for (int k = 0; k < m.count(); ++k) need(normal_, foodAmounts(foods_, m.entry(k).food(), m.entry(k).amount()));
      need(bold_, mealTotals(foods_, m));
    }
    need(black_, dayTotals(foods_, *p_.day));
    numberScale_ = scale;
    numberStretch_ = stretch;
  }

  // `font` as the numbers are set in it.
  PrintFont numberFont(const PrintFont& font) const {
    PrintFont f = font;
    f.stretch = numberStretch_;
    if (numberScale_ < 1.0) f.height = std::max(1, static_cast<int>(font.height * numberScale_));
    return f;
  }

  std::vector<PrintedPage> run() {
    std::vector<PrintedPage> pages;
    bool finished = false;
    while (!finished) {
      PageCursor c;
      heading(c);
      finished = body(c);
      pages.push_back(std::move(c.page));
    }
    return pages;
  }

 private:
  int count() const { return static_cast<int>(selected_.size()); }
  // Whether a part of `height` below the pen must wait for the next page: it
  // does not fit (`fits` false) and the page body already has something.
  bool breakBefore(const PageCursor& c, bool fits) const { return !fits && !c.bodyEmpty; }

  void heading(PageCursor& c) {
    PrintedPage& pg = c.page;
    const int L = cols_.left, R = cols_.right;
    c.y = 2 * h_;
    pg.text(title_, L, c.y, text(kTitle));
    pg.text(normal_, R, c.y, text(kFileName) + p_.path, Align::kRight);
    c.y += 3 * h_ / 2;
    pg.fill(L - w_, c.y, R + w_, c.y + h_ / 4);
    c.y += h_ / 3;
    for (int j = 0; j < count(); ++j) {
      const int n = selected_[static_cast<std::size_t>(j)];
      std::string name(nutrientLongName(n));
      if (measure_.textWidth(headBold_, name) > columnRoom()) name = std::string(nutrientShortName(n));
      pg.text(headBold_, cols_.edge(j), c.y, std::move(name), Align::kRight);
    }
    c.y += h_;
    pg.text(normal_, L + 3 * w_, c.y, text(kFoodName));
    for (int j = 0; j < count(); ++j)
      pg.text(headNormal_, cols_.edge(j), c.y, std::string(nutrientShortUnit(selected_[static_cast<std::size_t>(j)])),
              Align::kRight);
    c.y += 4 * h_ / 3;
    pg.line(L - w_, R + w_, c.y);
    c.y += h_;
  }

  // The numbers of `v` in their columns, on the line of `font` at `y` (numbers
  // set smaller keep to the foot of that line).
  void numbers(PrintedPage& pg, const PrintFont& font, int y, const ExactNutrients& v) {
    const int line = measure_.lineHeight(font);
    const PrintFont f = numberFont(font);
    const int top = y + line - measure_.lineHeight(f);
    for (int j = 0; j < count(); ++j) {
      const int nutrient = selected_[static_cast<std::size_t>(j)];
      pg.text(f, cols_.edge(j), top, printedAmount(nutrient, v), Align::kRight);
    }
  }

  // The entry's text as printed: broken into the lines of the name column.
  std::string entryText(const CFood& e) {
    return wrappedEntryText(measure_, normal_, printedEntryParts(foods_, e), cols_.nameRight - x0_);
  }

  int entryHeight(const std::string& s) {
    return std::max(measure_.lineHeight(normal_), measure_.wrappedHeight(normal_, s, cols_.nameRight - x0_));
  }

  // Lays out the body from the printing state; true when the day total is printed.
  bool body(PageCursor& c) {
    PrintedPage& pg = c.page;
    for (; meal_ < kMealCount; nextMeal()) {
      const CMeal& m = p_.day->meal(meal_);
      if (m.count() == 0) continue;
      if (!headingDone_) {
        // The heading goes with the first entry still to print, so it never
        // stands alone at the bottom of a page.
        const int headingHeight = 2 * h_ / 3 + h_ / 3 + h_;
        const int firstEntry = entry_ < m.count() ? entryHeight(entryText(m.entry(entry_))) : 0;
        if (breakBefore(c, c.y + 2 * h_ <= bottom_ && c.y + headingHeight + firstEntry < bottom_)) return false;
        c.y += 2 * h_ / 3;
        pg.text(bold_, cols_.left, c.y, text(kMealNames + meal_));
        c.y += h_ / 3 + h_;
        headingDone_ = true;
        c.bodyEmpty = false;
        placeEntries(c, m, /*forceFirst=*/true);
      } else {
        placeEntries(c, m, /*forceFirst=*/false);
      }
      if (entry_ < m.count()) return false;
      if (!totalDone_) {
        if (breakBefore(c, c.y + 3 * h_ <= bottom_)) return false;
        mealTotal(c, m);
        totalDone_ = true;
        c.bodyEmpty = false;
      }
      c.y += h_ / 2;
      if (c.y >= bottom_) {
        nextMeal();
        return false;
      }
    }
    if (breakBefore(c, c.y + (marked_ ? 8 : 6) * h_ <= bottom_)) return false;
    dayTotal(c);
    return true;
  }

  void nextMeal() {
    ++meal_;
    entry_ = 0;
    headingDone_ = false;
    totalDone_ = false;
  }

  // Entries of meal `m` from the state on, while they fit; the first one is
  // placed even when it does not fit when `forceFirst` (it has its heading just
  // above) or the page body is empty.
  void placeEntries(PageCursor& c, const CMeal& m, bool forceFirst) {
    PrintedPage& pg = c.page;
    for (; entry_ < m.count(); ++entry_) {
      const CFood& e = m.entry(entry_);
      const std::string s = entryText(e);
      const int height = entryHeight(s);
      const bool fits = c.y + height < bottom_;
      if (!fits && !forceFirst && !c.bodyEmpty) return;
      forceFirst = false;
      const ExactNutrients v = foodAmounts(foods_, e.food(), e.amount());
      pg.wrapped(normal_, x0_, cols_.nameRight, c.y, s);
      numbers(pg, normal_, c.y + height - measure_.lineHeight(normal_), v);
      const bool fatty = fatPercent(v) > p_.fatWarningLevel;
      if (fatty) marked_ = true;
      pg.text(normal_, x0_ - w_, c.y, fatty ? "*" : "-");
      c.y += height + g_;
      c.bodyEmpty = false;
    }
  }

  void mealTotal(PageCursor& c, const CMeal& m) {
    PrintedPage& pg = c.page;
    const ExactNutrients total = mealTotals(foods_, m);
    c.y += h_ / 2;
    if (count() > 0) {
      pg.text(bold_, cols_.left, c.y, text(kTotal));
      numbers(pg, bold_, c.y, total);
    }
    c.y += h_;
    pg.text({normal_.height, 400, true}, x0_, c.y, text(kFatCalories) + std::to_string(fatPercent(total)) + "%",
            Align::kCenter, cols_.nameRight);
    c.y += 5 * h_ / 4;
    pg.line(cols_.left - w_, cols_.right + w_, c.y);
  }

  void dayTotal(PageCursor& c) {
    PrintedPage& pg = c.page;
    const ExactNutrients total = dayTotals(foods_, *p_.day);
    const int L = cols_.left;
    c.y += h_;
    if (count() > 0) {
      pg.text(black_, L, c.y, text(kDayTotal));
      numbers(pg, black_, c.y, total);
    }
    c.y += h_;
    pg.text(normal_, L, c.y, text(kDayFat) + std::to_string(fatPercent(total)) + "%");
    c.y += 3 * h_ / 2;
    pg.fill(L - w_, c.y, cols_.right + w_, c.y + h_ / 8);
    c.y += 3 * h_ / 2;
    pg.text({normal_.height, 600, false}, L, c.y, text(kImportant));
    if (marked_) {
      c.y += 3 * h_ / 2;
      pg.text({normal_.height * 4 / 5, 400, true}, L, c.y,
              text(kFootnoteStart) + std::to_string(p_.fatWarningLevel) + text(kFootnoteEnd));
    }
  }

  const AnalysisPrintout& p_;
  const FoodSource& foods_;
  PrintMeasure& measure_;
  std::vector<int> selected_;
  AnalysisColumns cols_;
  int h_ = 1, w_ = 0, g_ = 0, bottom_ = 0, x0_ = 0;
  PrintFont normal_, bold_, black_, title_;
  double numberScale_ = 1.0;  // the numbers' height and width (see fitNumbers)
  int numberStretch_ = 100;
  PrintFont headBold_, headNormal_;  // the nutrient columns' names and units
  // The printing state, carried from page to page.
  int meal_ = 0;
  int entry_ = 0;
  bool headingDone_ = false;
  bool totalDone_ = false;
  bool marked_ = false;
};

}  // namespace

AnalysisColumns analysisColumns(int pageWidth, int dpiX, int selected) {
  AnalysisColumns c;
  const int a = dpiX / 2;
  c.left = a;
  c.right = pageWidth - a;
  const int d = selected > 15 ? 5 : selected >= 13 ? 4 : selected >= 10 ? 3 : selected >= 1 ? 2 : 1;
  c.nameRight = c.right / d;
  c.width = selected > 0 ? (c.right - c.nameRight) / selected : 1;
  return c;
}

PrintedEntryParts printedEntryParts(const FoodSource& foods, const CFood& entry) {
  const std::string text = foodNameText(foods, entry.food());
  const std::size_t semicolon = text.find(';');
  PrintedEntryParts parts;
  parts.name = semicolon == std::string::npos ? text : text.substr(semicolon + 1);
  const std::string servings = quantityText(foodPortions(foods, entry.food(), entry.amount()));
  if (isBuiltInFood(entry.food())) {
    // A built-in name ends in its portion in brackets, which goes with the servings.
    const std::size_t bracket = parts.name.rfind(" [");
    if (bracket != std::string::npos && parts.name.back() == ']') {
      parts.portion = parts.name.substr(bracket);
      parts.name.erase(bracket);
    }
    parts.portion += " x " + servings;
  } else {
    parts.portion = " [ x " + servings + "]";
  }
  return parts;
}

std::string printedEntryText(const FoodSource& foods, const CFood& entry) {
  const PrintedEntryParts parts = printedEntryParts(foods, entry);
  return parts.name + parts.portion;
}

std::string wrappedEntryText(PrintMeasure& measure, const PrintFont& font, const PrintedEntryParts& parts, int width) {
  width = std::max(1, width);
  std::vector<std::string> lines;
  appendWrappedLines(measure, font, parts.name, width, lines);
  std::string portion = parts.portion;
  portion.erase(0, portion.find_first_not_of(' '));
  if (!portion.empty()) {
    if (!lines.empty() && measure.textWidth(font, lines.back() + " " + portion) <= width)
      lines.back() += " " + portion;
    else if (measure.textWidth(font, portion) <= width)
      lines.push_back(portion);
    else
      appendWrappedLines(measure, font, portion, width, lines);
  }
  std::string out;
  for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
  return out;
}

std::vector<PrintedPage> layoutAnalysis(const AnalysisPrintout& printout, const PageMetrics& page,
                                        PrintMeasure& measure) {
  CDay empty;
  AnalysisPrintout p = printout;
  if (!p.day) p.day = &empty;
  return AnalysisLayout(p, page, measure).run();
}

}  // namespace px
