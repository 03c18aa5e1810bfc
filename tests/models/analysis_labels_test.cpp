// Labels, bars and tooltips of the analysis tables at any window size.

#include "models/analysis_labels.h"

#include <gtest/gtest.h>

#include "domain/nutrients/nutrient_catalog.h"

namespace px {
namespace {

// Every character 7 pixels wide, the ellipsis as well.
int sevenEach(std::string_view text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return 7 * n;
}

bool endsWithEllipsis(const std::string& s) {
  return s.size() >= kEllipsis.size() && s.compare(s.size() - kEllipsis.size(), kEllipsis.size(), kEllipsis) == 0;
}

TEST(AnalysisLabels, PercentTextAndBarNeverOverlapFromZeroTo999Percent) {
  const int widest = sevenEach("999%");
  for (int width = 8; width <= 320; ++width) {
    const Rect cell{100, 50, 100 + width, 64};
    for (int percent = 0; percent <= 999; ++percent) {
      const RequirementBarPlace p = placeRequirementBar(cell, percent, widest);
      SCOPED_TRACE(::testing::Message() << "width " << width << ", " << percent << "%");
      ASSERT_GE(p.bar.width(), 0);
      ASSERT_GE(p.text.left, cell.left);
      ASSERT_LE(p.text.right, cell.right);
      if (p.bar.width() > 0) {
        ASSERT_LE(p.bar.right + 2, p.text.left);
      }
      // While the text fits into the cell's right third, the bar keeps its length
      // (300 % the cell, 200 % the cap); in any cell it grows with the percentage
      // up to the cap.
      if (widest + 4 <= width - requirementBarWidth(width, 200)) {
        ASSERT_EQ(p.bar.width(), requirementBarWidth(width, percent));
      }
      if (percent > 0 && percent <= 200) {
        ASSERT_GE(p.bar.width(), placeRequirementBar(cell, percent - 1, widest).bar.width());
      }
      if (percent > 200) {
        ASSERT_EQ(p.bar.width(), placeRequirementBar(cell, 200, widest).bar.width());
      }
    }
  }
}

TEST(AnalysisLabels, CalorieSplitBarsAndGridStopShortOfTheValue) {
  for (int width = 10; width <= 200; ++width) {
    for (int textWidth : {7, 21, 28, 35}) {
      const int scale = calorieSplitScaleWidth(width, textWidth);
      SCOPED_TRACE(::testing::Message() << "width " << width << ", text " << textWidth);
      ASSERT_LE(scale, width);
      const int textLeft = width - textWidth;
      ASSERT_LE(calorieSplitBarLength(scale, 100), std::max(0, textLeft - 2));
      for (int x : calorieSplitGridLines(scale)) ASSERT_LT(x, textLeft - 1);
      // Where the value fits into the right third, the bars keep their usual proportions.
      if (calorieSplitBarLength(width, 100) + 2 <= textLeft) {
        ASSERT_EQ(scale, width);
      }
    }
  }
}

TEST(AnalysisLabels, PercentSignGoesOnlyWhenTheBarsWouldGetLessThanHalfTheCell) {
  EXPECT_TRUE(percentSignFits(100, sevenEach("999%")));
  EXPECT_FALSE(percentSignFits(50, sevenEach("999%")));
  EXPECT_EQ(percentLabel("150%", true), "150%");
  EXPECT_EQ(percentLabel("150%", false), "150");
  EXPECT_EQ(percentLabel("", false), "");
}

TEST(AnalysisLabels, TextIsWholeOrVisiblyCut) {
  EXPECT_EQ(fitText("Energy", 42, sevenEach).text, "Energy");
  EXPECT_FALSE(fitText("Energy", 42, sevenEach).elided);
  const FittedText cut = fitText("Energy", 41, sevenEach);
  EXPECT_TRUE(cut.elided);
  EXPECT_EQ(cut.text, "Ener\xE2\x80\xA6");
  EXPECT_EQ(fitText("Total Fat", 7 * 7, sevenEach).text, "Total\xE2\x80\xA6");  // no blank before the mark
  EXPECT_EQ(fitText("Energy", 3, sevenEach).text, kEllipsis);
  EXPECT_EQ(fitColumnTitle("Nutrient", 70, sevenEach).text, "  Nutrient");
  EXPECT_EQ(fitColumnTitle("Nutrient", 56, sevenEach).text, "Nutrient");
  EXPECT_EQ(fitColumnTitle("Nutrient", 55, sevenEach).text, "Nutrie\xE2\x80\xA6");
  // A short form stands in whole before the title is cut.
  EXPECT_EQ(fitColumnTitle("% of requirement", "% of req.", 16 * 7, sevenEach).text, "% of requirement");
  EXPECT_EQ(fitColumnTitle("% of requirement", "% of req.", 15 * 7, sevenEach).text, "  % of req.");
  EXPECT_EQ(fitColumnTitle("% of requirement", "% of req.", 9 * 7, sevenEach).text, "% of req.");
  EXPECT_EQ(fitColumnTitle("% of requirement", "% of req.", 8 * 7, sevenEach).text, "% of re\xE2\x80\xA6");
}

// The narrowest window worth drawing: one of two windows tiled side by side on an
// 800 x 600 screen. Every title and name is whole (a name in one of its catalogue
// forms) or cut with the ellipsis, and none is wider than its room.
TEST(AnalysisLabels, LabelsAreWholeOrElidedAtTheNarrowestWindow) {
  const std::string titles[] = {"Nutrient", "Food", "Meal", "Day", "% of requirement"};
  for (int width : {400, 300}) {
    const AnalysisGeometry g(ViewMetrics{width, 520, 16, 7, 24, 600});
    for (int box = 0; box < kAnalysisBoxes; ++box) {
      const Rect room = labelRoom(g.titleBand(box));
      const std::string& title = titles[box % 5];
      const FittedText t = fitColumnTitle(title, room.width(), sevenEach);
      EXPECT_LE(sevenEach(t.text), room.width()) << title;
      if (t.elided)
        EXPECT_TRUE(endsWithEllipsis(t.text)) << t.text;
      else
        EXPECT_NE(t.text.find(title), std::string::npos) << t.text;
    }
    for (int i = 0; i < kNutrientCount; ++i) {
      const Rect room = labelRoom(g.cell(kNameColumn, i));
      EXPECT_LE(room.right, g.bodyFrame(g.boxOf(kNameColumn, i)).right - 1);
      const FittedText name = fitNutrientName(i, room.width(), sevenEach);
      EXPECT_LE(sevenEach(name.text), room.width()) << i;
      if (name.elided) {
        EXPECT_TRUE(endsWithEllipsis(name.text)) << name.text;
        EXPECT_EQ(std::string(nutrientShortName(i)).rfind(name.text.substr(0, name.text.size() - 3), 0), 0u);
      } else {
        EXPECT_TRUE(name.text == nutrientLongName(i) || name.text == nutrientMediumName(i) ||
                    name.text == nutrientShortName(i))
            << name.text;
      }
    }
  }
}

// Boxes sized by what they hold, at every window width: inside the window, apart
// from each other, each cell inside its box, and a click on any cell finds it.
TEST(AnalysisColumns, BoxesStayApartInsideTheWindowAndClicksFindTheirCells) {
  const AnalysisColumnNeeds needs = analysisColumnNeeds(sevenEach);
  for (int lineHeight : {14, 16, 20}) {
    for (int width = 300; width <= 2000; width += 7) {
      const AnalysisGeometry g(ViewMetrics{width, 600, lineHeight, 7, 24, 768}, needs);
      SCOPED_TRACE(::testing::Message() << "width " << width << ", line " << lineHeight);
      ASSERT_GE(g.titleBand(0).left, 1);
      ASSERT_LE(g.titleBand(kAnalysisBoxes - 1).right, width - 1);
      for (int box = 0; box < kAnalysisBoxes; ++box) {
        ASSERT_GT(g.titleBand(box).width(), 0);
        if (box > 0) {
          ASSERT_LT(g.titleBand(box - 1).right, g.titleBand(box).left);
        }
      }
      for (int i = 0; i < kNutrientCount; ++i) {
        for (int column = kNameColumn; column <= kPercentColumn; ++column) {
          const Rect box = g.bodyFrame(g.boxOf(column, i));
          const Rect cell = column == kPercentColumn ? g.barCell(i) : g.cell(column, i);
          ASSERT_GE(cell.left, box.left);
          ASSERT_LE(cell.right, box.right);
          if (cell.width() <= 0) continue;  // a window too narrow to show this cell
          const AnalysisHit hit = analysisHitAt(g, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
          ASSERT_EQ(hit.nutrient, i) << "column " << column;
          ASSERT_EQ(hit.kind, column == kPercentColumn && i > 0 ? AnalysisHit::Kind::kBar : AnalysisHit::Kind::kRow);
        }
      }
    }
  }
}

// A window too narrow for the names (two tiled on an 800-pixel screen, or less)
// still gives each value box the room of a five-digit value: a number is never
// cut, the names give way first. The boxes stay apart and inside the window.
TEST(AnalysisColumns, ValuesKeepTheirRoomInWindowsTooNarrowForTheNames) {
  const AnalysisColumnNeeds needs = analysisColumnNeeds(sevenEach);
  for (int width : {320, 360, 390, 400, 450, 500, 540}) {
    const ViewMetrics m{width, 600, 16, 7, 24, 768};
    const AnalysisGeometry g(m, needs);
    SCOPED_TRACE(::testing::Message() << "width " << width);
    for (int i = 0; i < kNutrientCount; ++i)
      for (int column : {kFoodColumn, kMealColumn, kDayColumn}) {
        const Rect cell = g.cell(column, i);
        EXPECT_FALSE(fitText("88888", cell.width(), sevenEach).elided) << i << " " << cell.width();
      }
    for (int box = 1; box < kAnalysisBoxes; ++box) EXPECT_LT(g.titleBand(box - 1).right, g.titleBand(box).left);
    EXPECT_LE(g.titleBand(kAnalysisBoxes - 1).right, width);
    EXPECT_GT(g.barCell(1).width(), 0);
  }
}

// From one of two windows tiled on an 1100-pixel screen up: every name reads at
// least in its medium form, five-digit values fit, the titles are whole and a 200 %
// bar is at least 30 pixels long beside its percentage. From 800 pixels up the
// names are long; where equal boxes would show them long too, the bars get no
// shorter than in equal boxes.
TEST(AnalysisColumns, NarrowWindowsKeepNamesAndBarsReadable) {
  const AnalysisColumnNeeds needs = analysisColumnNeeds(sevenEach);
  const std::string titles[] = {"Nutrient", "Food", "Meal", "Day", "% of requirement"};
  for (int width : {550, 600, 640, 700, 800, 1024, 1100, 1280, 1920}) {
    const ViewMetrics m{width, 600, 16, 7, 24, 768};
    const AnalysisGeometry g(m, needs);
    const AnalysisGeometry equal(m);
    SCOPED_TRACE(::testing::Message() << "width " << width);
    bool equalShowsLongNames = true;
    for (int i = 0; i < kNutrientCount; ++i)
      equalShowsLongNames &= sevenEach(nutrientLongName(i)) <= labelRoom(equal.cell(kNameColumn, i)).width();
    for (int i = 0; i < kNutrientCount; ++i) {
      const int room = labelRoom(g.cell(kNameColumn, i)).width();
      const FittedText name = fitNutrientName(i, room, sevenEach);
      EXPECT_FALSE(name.elided) << name.text;
      EXPECT_TRUE(name.text == nutrientLongName(i) || name.text == nutrientMediumName(i)) << name.text;
      if (equalShowsLongNames) {
        EXPECT_EQ(name.text, nutrientLongName(i));
      }
      if (width >= 800) {
        EXPECT_EQ(name.text, nutrientLongName(i));
      }
      for (int column : {kFoodColumn, kMealColumn, kDayColumn})
        EXPECT_LE(sevenEach("88888"), g.cell(column, i).width()) << i;
      if (i == 0) continue;
      const int cell = g.barCell(i).width();
      const int text = sevenEach(percentSignFits(cell, sevenEach("888%")) ? "888%" : "888");
      EXPECT_GE(placeRequirementBar(g.barCell(i), 200, text).bar.width(), kMinFullBar) << i;
      if (equalShowsLongNames) {
        EXPECT_GE(cell, equal.barCell(i).width()) << i;
      }
    }
    for (int box = 0; box < kAnalysisBoxes; ++box) {
      const FittedText t = fitColumnTitle(titles[box % 5], "% of req.", labelRoom(g.titleBand(box)).width(), sevenEach);
      EXPECT_FALSE(t.elided) << t.text;
    }
  }
}

// Under the tables, clear of every frame and row: the caption and the four bar
// colours, each with its words, in the colours the bars are drawn in. The units
// stand in the name cells where every row has room for them.
TEST(AnalysisLegend, SaysWhatTheBarColoursMeanWithoutCoveringData) {
  const AnalysisColumnNeeds needs = analysisColumnNeeds(sevenEach);
  const std::string words[] = {"below", "in range", "above", "far above"};
  for (const auto& [width, units] : {std::pair{550, false}, std::pair{800, true}, std::pair{1100, true}}) {
    const AnalysisGeometry g(ViewMetrics{width, 600, 16, 7, 24, 768}, needs);
    SCOPED_TRACE(::testing::Message() << "width " << width);
    EXPECT_EQ(unitsFit(labelRoom(g.cell(kNameColumn, 0)).width(), sevenEach), units);
    const Rect band = g.legendBand();
    EXPECT_GE(band.height(), 16 - 2);
    EXPECT_LE(band.bottom, g.panel().bottom);
    for (int box = 0; box < kAnalysisBoxes; ++box) EXPECT_GE(band.top, g.bodyFrame(box).bottom + 1);
    const std::vector<LegendPiece> legend = analysisLegend(band, sevenEach);
    ASSERT_EQ(legend.size(), 5u);
    EXPECT_EQ(legend[0].words, "Preferred range:");
    EXPECT_EQ(legend[0].swatch.width(), 0);
    int x = band.left;
    for (std::size_t k = 0; k < legend.size(); ++k) {
      const LegendPiece& piece = legend[k];
      if (k > 0) {
        EXPECT_EQ(piece.words, words[k - 1]);
        EXPECT_EQ(piece.color, intakeColor(static_cast<IntakeClass>(k - 1)));
        EXPECT_GE(piece.swatch.width(), 4);
        EXPECT_GE(piece.swatch.left, x);
        EXPECT_GE(piece.swatch.top, band.top);
        EXPECT_LE(piece.swatch.bottom, band.bottom);
        x = piece.swatch.right;
      }
      EXPECT_GT(piece.text.left, x - (k == 0 ? 1 : 0));
      EXPECT_EQ(piece.text.width(), sevenEach(piece.words));
      x = piece.text.right;
    }
    EXPECT_LE(x, band.right);
  }
  // A narrow line keeps the colours and drops the caption; a narrower one shows nothing.
  EXPECT_EQ(analysisLegend(Rect{0, 0, 290, 14}, sevenEach).size(), 4u);
  EXPECT_TRUE(analysisLegend(Rect{0, 0, 260, 14}, sevenEach).empty());
  EXPECT_TRUE(analysisLegend(AnalysisGeometry(ViewMetrics{800, 600, 16, 7, 24, 768}).legendBand(), sevenEach).empty());
}

// A day with a partly measured total says what its hatched bars mean, before the
// caption, where the line has room; a day measured in full shows nothing more.
TEST(AnalysisLegend, ExplainsHatchedBarsOnlyWhenADayHasThem) {
  const Rect wide{0, 0, 600, 14};
  EXPECT_EQ(analysisLegend(wide, sevenEach).size(), 5u);
  const std::vector<LegendPiece> legend = analysisLegend(wide, sevenEach, true);
  ASSERT_EQ(legend.size(), 6u);
  EXPECT_TRUE(legend[0].hatched);
  EXPECT_EQ(legend[0].words, "partly measured");
  EXPECT_GE(legend[0].swatch.left, wide.left);
  EXPECT_LT(legend[0].text.right, legend[1].text.left);
  EXPECT_EQ(legend[1].words, "Preferred range:");
  for (std::size_t k = 1; k < legend.size(); ++k) EXPECT_FALSE(legend[k].hatched) << k;
  // Where only the caption and the classes fit, the hatch is left off.
  const int classesWithCaption = wide.right - legend[1].text.left;
  EXPECT_EQ(analysisLegend(Rect{0, 0, classesWithCaption + 5, 14}, sevenEach, true).size(), 5u);
}

TEST(AnalysisLabels, TooltipsSayWhatTheNumbersAndColoursMean) {
  AnalysisInputs in;
  in.day[0] = ExactAmount::fromWhole(2266);       // weight
  in.day[21] = ExactAmount::fromSteps(27740000);  // magnesium, 277.4 mg
  in.requirements[21] = 350;
  in.preferredFrom[21] = 280;
  in.preferredTo[21] = 420;
  EXPECT_EQ(nutrientRowTip(21, in),
            "Magnesium (mg)\nToday: 277 mg\nRequirement: 350 mg, reached 79%\nPreferred range: 280 to 420 mg");
  EXPECT_EQ(requirementBarTip(21, in), "79%: below the preferred range");
  EXPECT_EQ(nutrientRowTip(0, in), "Weight (g)\nToday: 2266 g");
  // Alcohol's requirement element is 1 only to keep its percentage defined: the tip
  // shows the 0 g of the caloric need dialog, and no percentage.
  EXPECT_EQ(nutrientRowTip(27, in), "Alcohol (g)\nToday: 0 g\nRequirement: 0 g");
  in.requirements[27] = 1;
  EXPECT_EQ(nutrientRowTip(27, in), "Alcohol (g)\nToday: 0 g\nRequirement: 0 g");
  EXPECT_EQ(requirementBarTip(27, in), "0%: in the preferred range");

  const std::pair<int, const char*> classes[] = {
      {300, "in the preferred range"}, {500, "above the preferred range"}, {700, "far above the preferred range"}};
  for (const auto& [amount, words] : classes) {
    in.day[21] = ExactAmount::fromWhole(amount);
    EXPECT_NE(requirementBarTip(21, in).find(words), std::string::npos) << amount;
  }
}

TEST(AnalysisLabels, HitTestFindsTitlesRowsAndBars) {
  const AnalysisGeometry g(ViewMetrics{1000, 700, 16, 7, 24, 768});
  const Rect title = g.titleBand(7);
  AnalysisHit hit = analysisHitAt(g, title.left + 2, title.top + 2);
  EXPECT_EQ(hit.kind, AnalysisHit::Kind::kTitle);
  EXPECT_EQ(hit.box, 7);
  const Rect name = g.cell(kNameColumn, 3);
  hit = analysisHitAt(g, name.left + 1, name.top + 1);
  EXPECT_EQ(hit.kind, AnalysisHit::Kind::kRow);
  EXPECT_EQ(hit.nutrient, 3);
  const Rect bar = g.barCell(20);
  hit = analysisHitAt(g, bar.left + 1, bar.top + 1);
  EXPECT_EQ(hit.kind, AnalysisHit::Kind::kBar);
  EXPECT_EQ(hit.nutrient, 20);
  EXPECT_EQ(analysisHitAt(g, 5, 5).kind, AnalysisHit::Kind::kNone);
}

}  // namespace
}  // namespace px
