// The printed analysis and the printed plan, laid out against fixed metrics.

#include "domain/printing/report_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "domain/day/day.h"
#include "domain/analysis/day_analysis.h"
#include "domain/foods/food.h"
#include "domain/printing/plan_layout.h"
#include "print_measure_fixture.h"

namespace px {
namespace {

using testing::FixedMeasure;

constexpr FoodId kMilk = 0;         // "Milk [1 cup]", 244 g
constexpr FoodId kGoneFood = 9000;  // beyond every table and no personal food file

// A letter page at 600 dots per inch: 5100 x 6600, standard font 100 high and 50 wide.
PageMetrics letterPage() { return PageMetrics{5100, 6600, 600, 600, 100, 50}; }

PrintFlags firstNutrients(int k) {
  PrintFlags f{};
  for (int i = 0; i < k; ++i) f[static_cast<std::size_t>(i)] = true;
  return f;
}

AnalysisPrintout printoutOf(const CDay& day, int k = 28, std::uint16_t level = 30) {
  AnalysisPrintout p;
  p.day = &day;
  p.path = "/home/me/day.vx4";
  p.flags = firstNutrients(k);
  p.fatWarningLevel = level;
  p.fontHeight = 60;
  return p;
}

std::vector<const DrawOp*> textsOf(const PrintedPage& page) {
  std::vector<const DrawOp*> out;
  for (const auto& op : page.ops)
    if (op.kind == DrawOp::Kind::kText || op.kind == DrawOp::Kind::kWrappedText) out.push_back(&op);
  return out;
}

// An entry's text as its lines read on one: their breaks as blanks.
std::string onOneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

const DrawOp* findText(const PrintedPage& page, const std::string& text) {
  for (const auto& op : page.ops)
    if (onOneLine(op.text) == text) return &op;
  return nullptr;
}

bool hasTextStarting(const std::vector<PrintedPage>& pages, const std::string& start) {
  for (const auto& p : pages)
    for (const auto& op : p.ops)
      if (op.text.rfind(start, 0) == 0) return true;
  return false;
}

// A food whose share of calories from fat is above (or at most) `level`.
FoodId foodWithFat(bool above, std::uint16_t level) {
  for (FoodId id = 0; id < 643; ++id) {
    const std::uint16_t pct = fatPercent(foodAmounts(builtInFoodsOnly(), id, 0));
    if (above ? pct > level + 20 : pct < level / 2) return id;
  }
  return 0;
}

TEST(AnalysisLayout, ColumnsFollowTheNumberOfNutrients) {
  // R = 5100 − 300 = 4800; N = R / d.
  struct Case {
    int k, nameRight, width;
  } cases[] = {{0, 4800, 1}, {9, 2400, 266}, {12, 1600, 266}, {15, 1200, 240}, {28, 960, 137}};
  FixedMeasure measure;
  CDay day;
  day.meal(0).add(kMilk, 244);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const AnalysisColumns cols = analysisColumns(5100, 600, c.k);
    EXPECT_EQ(cols.left, 300);
    EXPECT_EQ(cols.right, 4800);
    EXPECT_EQ(cols.nameRight, c.nameRight);
    EXPECT_EQ(cols.width, c.width);
    EXPECT_LE(cols.edge(c.k - 1), cols.right);

    // Every unit of the heading and every number of the entry line ends at its
    // column's right edge, in nutrient order.
    const auto pages = layoutAnalysis(printoutOf(day, c.k), letterPage(), measure);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<int> unitEdges, entryEdges;
    const DrawOp* foodName = findText(pages[0], "Food Name");
    ASSERT_NE(foodName, nullptr);
    const DrawOp* entry = findText(pages[0], "Milk [1 cup] x 1.0");
    ASSERT_NE(entry, nullptr);
    for (const auto* op : textsOf(pages[0])) {
      if (op->align != DrawOp::Align::kRight) continue;
      if (op->y == foodName->y) unitEdges.push_back(op->x);
      if (op->y == entry->y) entryEdges.push_back(op->x);
    }
    std::vector<int> expected;
    for (int j = 0; j < c.k; ++j) expected.push_back(cols.edge(j));
    EXPECT_EQ(unitEdges, expected);
    EXPECT_EQ(entryEdges, expected);
    // No nutrient: no total numbers, but the day's fat line and the notice.
    EXPECT_EQ(findText(pages[0], "Total") != nullptr, c.k > 0);
    EXPECT_EQ(findText(pages[0], "TOTAL FOR DAY") != nullptr, c.k > 0);
    EXPECT_TRUE(hasTextStarting(pages, "Percentage of calories from fat:   "));
    EXPECT_TRUE(hasTextStarting(pages, "IMPORTANT:"));
  }
}

// The built-in food with the longest printed text.
FoodId longestNamedFood() {
  FoodId best = 0;
  for (FoodId id = 0; id < 643; ++id)
    if (printedEntryText(builtInFoodsOnly(), CFood(id, 0)).size() >
        printedEntryText(builtInFoodsOnly(), CFood(best, 0)).size())
      best = id;
  return best;
}

TEST(AnalysisLayout, LongNameWrapsAndItsNumbersSitOnTheLastLine) {
  FixedMeasure measure;
  CDay day;
  const FoodId food = longestNamedFood();
  const std::uint16_t grams = static_cast<std::uint16_t>(2 * servingWeight(builtInFoodsOnly(), food));
  day.meal(2).add(food, grams);
  const auto pages = layoutAnalysis(printoutOf(day, 28), letterPage(), measure);
  const DrawOp* entry = findText(pages[0], printedEntryText(builtInFoodsOnly(), day.meal(2).entry(0)));
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->kind, DrawOp::Kind::kWrappedText);
  // The name column: from L + 3w × 0.6 = 390 to N = 960, 57 characters of 10.
  EXPECT_EQ(entry->x, 390);
  EXPECT_EQ(entry->x2, 960);
  const int lines = measure.lines(entry->font, entry->text, entry->x2 - entry->x);
  ASSERT_GT(lines, 1);
  const ExactNutrients v = foodAmounts(builtInFoodsOnly(), food, grams);
  // The entry's 28 numbers follow its name, each on the name's last line.
  const auto texts = textsOf(pages[0]);
  const auto at = std::find(texts.begin(), texts.end(), entry) - texts.begin();
  ASSERT_LT(at + 28, static_cast<long>(texts.size()));
  for (int j = 0; j < 28; ++j) {
    const DrawOp& number = *texts[static_cast<std::size_t>(at + 1 + j)];
    EXPECT_EQ(number.text, nutrientAmountText(j, v[j]));
    EXPECT_EQ(number.x, analysisColumns(5100, 600, 28).edge(j));
    EXPECT_EQ(number.y, entry->y + (lines - 1) * entry->font.height);
  }
  // The marker goes at x0 − w beside the first line.
  bool marker = false;
  for (const auto* op : textsOf(pages[0]))
    if ((op->text == "-" || op->text == "*") && op->x == 340 && op->y == entry->y) marker = true;
  EXPECT_TRUE(marker);
}

TEST(AnalysisLayout, NameBreaksBetweenItsWordsAndKeepsItsPortionWhole) {
  FixedMeasure measure;  // 10 pixels a character
  const PrintFont font{60, 400, false};
  const PrintedEntryParts soup{"Soup, tomato, prepared", " [6 fl oz] x 1.6"};
  struct Case {
    PrintedEntryParts parts;
    int chars;  // the column's width in characters
    std::string lines;
  } cases[] = {
      {soup, 40, "Soup, tomato, prepared [6 fl oz] x 1.6"},
      {soup, 25, "Soup, tomato, prepared\n[6 fl oz] x 1.6"},
      {soup, 15, "Soup, tomato,\nprepared\n[6 fl oz] x 1.6"},
      // Only a portion wider than the column breaks, between its words.
      {soup, 10, "Soup,\ntomato,\nprepared\n[6 fl oz]\nx 1.6"},
      {{"My stew", " [ x 1.0]"}, 8, "My stew\n[ x 1.0]"},
      // A word wider than the column is cut between its letters.
      {{"Supercalifragilistic", " x 1.0"}, 8, "Supercal\nifragili\nstic\nx 1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(wrappedEntryText(measure, font, c.parts, c.chars * 10), c.lines);
  }
  // A built-in food's portion in brackets goes with its servings.
  const PrintedEntryParts milk = printedEntryParts(builtInFoodsOnly(), CFood(kMilk, 488));
  EXPECT_EQ(milk.name + milk.portion, printedEntryText(builtInFoodsOnly(), CFood(kMilk, 488)));
  EXPECT_EQ(milk.portion, " [1 cup] x 2.0");
}

TEST(AnalysisLayout, NumbersNeverRunIntoTheNextColumn) {
  // Large amounts in 28 narrow columns: each number is set smaller where needed,
  // so that it ends at its edge and starts after the column to its left.
  FixedMeasure measure(30);
  CDay day;
  for (int k = 0; k < 6; ++k) day.meal(1).add(kMilk, 2440);
  const AnalysisColumns cols = analysisColumns(5100, 600, 28);
  const auto pages = layoutAnalysis(printoutOf(day, 28), letterPage(), measure);
  int numbers = 0, smaller = 0;
  std::optional<PrintFont> numberFont;
  for (const auto& page : pages)
    for (const auto* op : textsOf(page)) {
      if (op->align != DrawOp::Align::kRight || op->x <= cols.nameRight || op->text.rfind("File name", 0) == 0)
        continue;
      const int j = (op->x - cols.nameRight) / cols.width - 1;
      ASSERT_EQ(op->x, cols.edge(j)) << op->text;
      EXPECT_GT(op->x - measure.textWidth(op->font, op->text), cols.edge(j - 1)) << op->text;
      ++numbers;
      if (op->font.height < 60) ++smaller;
      // Every number in one size and width, whatever the weight of its row
      // (entries, the bold meal total, the black day total).
      if (op->text.find_first_not_of("0123456789.") != std::string::npos) continue;
      if (!numberFont) numberFont = op->font;
      EXPECT_EQ(op->font.height, numberFont->height) << op->text;
      EXPECT_EQ(op->font.stretch, numberFont->stretch) << op->text;
      // A digit's room, of the entries' font, to the column on the left.
      EXPECT_GE(op->x - measure.textWidth(op->font, op->text) - cols.edge(j - 1),
                measure.textWidth(PrintFont{60, 400, false}, "0"))
          << op->text;
    }
  EXPECT_GT(numbers, 28 * 8);
  EXPECT_GT(smaller, 0);
}

TEST(AnalysisLayout, DeletedPersonalFoodPrintsTheDeletedText) {
  FixedMeasure measure;
  CDay day;
  day.meal(0).add(kGoneFood, 100);
  EXPECT_EQ(printedEntryText(builtInFoodsOnly(), day.meal(0).entry(0)),
            "Food has been deleted from personal database! [ x 1.0]");
  const auto pages = layoutAnalysis(printoutOf(day, 9), letterPage(), measure);
  EXPECT_NE(findText(pages[0], "Food has been deleted from personal database! [ x 1.0]"), nullptr);
}

TEST(AnalysisLayout, AValueWithoutDataPrintsNoDataNotZero) {
  // Food 6 has no measured vitamin E (catalogue nutrient 11); milk has.
  FixedMeasure measure;
  CDay day;
  day.meal(0).add(6, 0);
  const auto pages = layoutAnalysis(printoutOf(day, 12), letterPage(), measure);
  int noData = 0;
  for (const auto& page : pages)
    for (const auto& op : page.ops) noData += op.text == "n/d";
  EXPECT_GT(noData, 0);  // the entry, its meal and the day
  day.meal(0).add(kMilk, 244);
  const auto withMilk = layoutAnalysis(printoutOf(day, 12), letterPage(), measure);
  int after = 0;
  for (const auto& page : withMilk)
    for (const auto& op : page.ops) after += op.text == "n/d";
  EXPECT_EQ(after, 1);  // the entry alone: its meal and the day have the milk's
}

TEST(AnalysisLayout, FootnoteOnlyWhenAnEntryIsMarked) {
  FixedMeasure measure;
  const FoodId fatty = foodWithFat(true, 30), lean = foodWithFat(false, 30);
  ASSERT_GT(fatPercent(foodAmounts(builtInFoodsOnly(), fatty, 0)), 30);
  struct Case {
    FoodId food;
    bool marked;
  } cases[] = {{fatty, true}, {lean, false}};
  for (const Case& c : cases) {
    CDay day;
    day.meal(4).add(c.food, 0);
    day.meal(4).add(lean, 0);
    const auto pages = layoutAnalysis(printoutOf(day, 12, 30), letterPage(), measure);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(findText(pages[0], "* Food item has more than 30% of its calories from fat.") != nullptr, c.marked);
    EXPECT_EQ(findText(pages[0], "*") != nullptr, c.marked);
    const DrawOp* fat = nullptr;
    for (const auto& op : pages[0].ops)
      if (op.text.rfind("Fat calories: ", 0) == 0) fat = &op;
    ASSERT_NE(fat, nullptr);
    EXPECT_EQ(fat->text,
              "Fat calories: " + std::to_string(fatPercent(mealTotals(builtInFoodsOnly(), day.meal(4)))) + "%");
    EXPECT_EQ(fat->align, DrawOp::Align::kCenter);
  }
}

void checkPaging(const CDay& day, const PageMetrics& page, int fontHeight, FixedMeasure& measure) {
  const int bottom = page.height - page.dpiY / 2;
  AnalysisPrintout printout = printoutOf(day, 28);
  printout.fontHeight = fontHeight;
  const auto pages = layoutAnalysis(printout, page, measure);
  ASSERT_GE(pages.size(), 3u);

  std::vector<std::string> printed;
  int dayTotalPage = -1, noticePage = -1;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p);
    ASSERT_NE(findText(pages[p], "Food Name"), nullptr);  // every page has the heading
    const auto texts = textsOf(pages[p]);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const DrawOp& op = *texts[i];
      if (op.kind == DrawOp::Kind::kWrappedText) {
        printed.push_back(onOneLine(op.text));
        EXPECT_LT(op.y + measure.wrappedHeight(op.font, op.text, op.x2 - op.x), bottom);
      }
      for (int meal = 0; meal < kMealCount; ++meal) {
        if (op.text != mealName(meal)) continue;
        // A meal heading is followed on its page by an entry of the meal.
        ASSERT_LT(i + 1, texts.size());
        EXPECT_EQ(texts[i + 1]->kind, DrawOp::Kind::kWrappedText);
      }
      if (op.text == "TOTAL FOR DAY") dayTotalPage = static_cast<int>(p);
      if (op.text.rfind("IMPORTANT:", 0) == 0) noticePage = static_cast<int>(p);
      EXPECT_LT(op.y, bottom);
    }
  }
  // Every entry once, in day order; the day total block together on the last page.
  std::vector<std::string> expected;
  for (int meal = 0; meal < kMealCount; ++meal)
    for (int k = 0; k < day.meal(meal).count(); ++k)
      expected.push_back(printedEntryText(builtInFoodsOnly(), day.meal(meal).entry(k)));
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(dayTotalPage, static_cast<int>(pages.size()) - 1);
  EXPECT_EQ(noticePage, dayTotalPage);
}

TEST(AnalysisLayout, PagingNeverSplitsAnEntryOrStrandsAHeading) {
  // Six meals of ten entries, some of them two lines long: three pages or more.
  FixedMeasure measure;
  CDay day;
  for (int meal = 0; meal < kMealCount; ++meal)
    for (int k = 0; k < 10; ++k) day.meal(meal).add(static_cast<FoodId>(meal * 40 + k * 3), 0);
  // Short pages of many heights and fonts of several sizes, so that breaks fall
  // at every kind of place.
  for (int height = 4000; height <= 4800; height += 23) {
    for (int font = 50; font <= 90; font += 10) {
      SCOPED_TRACE(::testing::Message() << "page " << height << ", font " << font);
      PageMetrics page = letterPage();
      page.height = height;
      checkPaging(day, page, font, measure);
    }
  }
}

TEST(AnalysisLayout, EmptyDayAndAnEntryTallerThanThePageStillEnd) {
  FixedMeasure measure;
  CDay empty;
  const auto pages = layoutAnalysis(printoutOf(empty, 28), letterPage(), measure);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(findText(pages[0], "TOTAL FOR DAY"), nullptr);
  EXPECT_EQ(findText(pages[0], "BREAKFAST"), nullptr);

  // A page so short that one entry and the heading fill more than it.
  CDay day;
  day.meal(0).add(kMilk, 244);
  day.meal(0).add(kMilk, 488);
  PageMetrics tiny = letterPage();
  tiny.height = 900;
  const auto cramped = layoutAnalysis(printoutOf(day, 28), tiny, measure);
  EXPECT_GE(cramped.size(), 2u);
  EXPECT_LE(cramped.size(), 6u);
}

// Where two texts of a page meet: the first pair whose boxes (the measured text,
// one line of its font, or its wrapped lines) intersect; empty when none do.
std::string firstOverlap(const PrintedPage& page, FixedMeasure& measure) {
  struct Box {
    int left, top, right, bottom;
    const std::string* text;
  };
  std::vector<Box> boxes;
  for (const DrawOp* op : textsOf(page)) {
    const int width = measure.textWidth(op->font, op->text);
    Box b{op->x, op->y, op->x + width, op->y + op->font.height, &op->text};
    if (op->kind == DrawOp::Kind::kWrappedText) {
      b.right = op->x2;
      b.bottom = op->y + measure.wrappedHeight(op->font, op->text, op->x2 - op->x);
    } else if (op->align == DrawOp::Align::kRight) {
      b.left = op->x - width;
      b.right = op->x;
    } else if (op->align == DrawOp::Align::kCenter) {
      b.left = (op->x + op->x2 - width) / 2;
      b.right = b.left + width;
    }
    boxes.push_back(b);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box &a = boxes[i], &b = boxes[j];
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
        return *a.text + " / " + *b.text;
    }
  return {};
}

// A stored printer font of absurd height ("Height" of 400, 5000 or the largest the
// settings give) prints like one as tall as the page's standard line: no text runs
// into another, and the day keeps its one page.
TEST(AnalysisLayout, AnAbsurdPrinterFontIsPrintedAtTheLineHeight) {
  FixedMeasure measure;
  CDay day;
  for (int k = 0; k < 11; ++k) day.meal(k % kMealCount).add(static_cast<FoodId>(k * 7), 0);
  const PageMetrics page = letterPage();
  AnalysisPrintout p = printoutOf(day, 12);
  p.fontHeight = page.standardHeight;
  const auto atLimit = layoutAnalysis(p, page, measure);
  ASSERT_EQ(atLimit.size(), 1u);
  EXPECT_EQ(firstOverlap(atLimit[0], measure), "");
  for (int height : {400, 5000, 65535}) {
    SCOPED_TRACE(height);
    p.fontHeight = height;
    const auto pages = layoutAnalysis(p, page, measure);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(firstOverlap(pages[0], measure), "");
    for (const DrawOp* op : textsOf(pages[0])) EXPECT_LE(op->font.height, page.standardHeight * 5 / 4) << op->text;
  }

  PlanPrintout plan;
  plan.flags = firstNutrients(12);
  for (int i = 0; i < 10; ++i) plan.entries.push_back({"day" + std::to_string(i) + ".vx4", ExactNutrients{}});
  plan.fontHeight = 65535;
  EXPECT_EQ(layoutPlan(plan, page, measure).size(), 1u);
}

TEST(PlanLayout, ColumnsFollowTheNumberOfNutrients) {
  struct Case {
    int k, margin, divisor;
  } cases[] = {{0, 480, 4}, {12, 480, 4}, {13, 480, 5}, {20, 480, 5}, {21, 240, 8}, {28, 240, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const PlanColumns cols = planColumns(5100, 600, c.k);
    EXPECT_EQ(cols.margin, c.margin);
    EXPECT_EQ(cols.divisor, c.divisor);
    const int W = 5100 - 2 * c.margin;
    EXPECT_EQ(cols.width, W);
    EXPECT_EQ(cols.firstEdge, c.margin + W / c.divisor);
    EXPECT_EQ(cols.column, c.k ? ((c.divisor - 1) * W / c.divisor) / c.k : 1);
    if (c.k) {
      EXPECT_LE(cols.edge(c.k - 1), c.margin + W);
    }
  }
}

TEST(PlanLayout, LongPlanGoesOnOverPagesWithoutCuttingADay) {
  FixedMeasure measure(10, 4);
  PlanPrintout plan;
  plan.flags = firstNutrients(28);
  plan.fontHeight = 60;
  plan.weight = 180;
  plan.activity = 5;
  plan.maintenance = 2520;
  plan.averageEnergy = 2000;
  plan.gaining = false;
  plan.perWeek = 1.1375;
  plan.perMonth = 4.875;
  plan.perQuarter = 14.625;
  plan.projectedWeight = 171;
  plan.days = 60;
  for (int i = 0; i < 120; ++i) {
    ExactNutrients v;
    v[1] = ExactAmount::fromWhole(1500 + i);
    plan.entries.push_back({"day" + std::to_string(i) + ".vx4", v});
  }
  const PageMetrics page = letterPage();
  const auto pages = layoutPlan(plan, page, measure);
  ASSERT_GE(pages.size(), 2u);
  std::vector<std::string> names;
  for (const auto& p : pages) {
    EXPECT_NE(findText(p, "Palatix - Weight Control Planner"), nullptr);
    for (const auto& op : p.ops) {
      if (op.text.rfind("day", 0) == 0) names.push_back(op.text);
      EXPECT_LE(op.y + 64, page.height - page.dpiY * 3 / 5) << op.text;
    }
  }
  ASSERT_EQ(names.size(), plan.entries.size());
  EXPECT_EQ(names.front(), "day0.vx4");
  EXPECT_EQ(names.back(), "day119.vx4");
  // The footer, whole, on the last page.
  const PrintedPage& last = pages.back();
  EXPECT_NE(findText(last, "Your current weight: "), nullptr);
  EXPECT_NE(findText(last, "LOSE"), nullptr);
  EXPECT_NE(findText(last, "1.1 lbs. per week."), nullptr);
  EXPECT_NE(findText(last, "4.9 lbs. per month."), nullptr);
  EXPECT_NE(findText(last, "14 lbs. per quarter."), nullptr);
  EXPECT_NE(findText(last, "In other words, you should weigh 171 lbs. in 60 days."), nullptr);
  const DrawOp* weightValue = findText(last, "180 lbs.");
  ASSERT_NE(weightValue, nullptr);
  // Values stand at m + the width of the activity text + 3l.
  EXPECT_EQ(weightValue->x, 240 + 55 * 10 + 3 * 64);

  // Under metric units the window's kilograms are printed with their unit.
  PlanPrintout metric = plan;
  metric.kilograms = true;
  metric.weightKilograms = "81.6";
  metric.perWeek = 0.516;
  metric.perMonth = 2.211;
  metric.perQuarter = 6.634;
  metric.projectedWeight = 77.56;
  const std::vector<PrintedPage> metricPages = layoutPlan(metric, page, measure);
  ASSERT_FALSE(metricPages.empty());
  const PrintedPage& metricLast = metricPages.back();
  for (const char* text : {"81.6 kg.", "0.5 kg per week.", "2.2 kg per month.", "6.6 kg per quarter.",
                           "In other words, you should weigh 77 kg in 60 days."})
    EXPECT_NE(findText(metricLast, text), nullptr) << text;
  EXPECT_EQ(findText(metricLast, "180 lbs."), nullptr);

  // A short plan is one page; its numbers, however large, stay in their columns.
  plan.entries.resize(3);
  for (auto& e : plan.entries)
    for (int n = 0; n < kNutrientCount; ++n) e.totals[n] = ExactAmount::fromWhole(123456);
  FixedMeasure wide(30, 4);  // six digits of 30 are wider than a column of 144
  const auto shortPlan = layoutPlan(plan, page, wide);
  ASSERT_EQ(shortPlan.size(), 1u);
  const PlanColumns cols = planColumns(page.width, page.dpiX, 28);
  int numbers = 0;
  for (const auto& op : shortPlan[0].ops) {
    if (op.text != "123456") continue;
    const int j = (op.x - cols.firstEdge) / cols.column - 1;
    ASSERT_EQ(op.x, cols.edge(j));
    EXPECT_GT(op.x - wide.textWidth(op.font, op.text), cols.edge(j - 1));
    ++numbers;
  }
  EXPECT_EQ(numbers, 3 * 28);
}

}  // namespace
}  // namespace px
