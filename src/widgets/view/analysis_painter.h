#pragma once
// AnalysisPainter: paints the analysis tables of the main view with QPainter,
// exactly where AnalysisGeometry puts each piece and as AnalysisContent says:
// the grey panel, the ten etched column boxes with their raised title bands, the
// value columns with the calorie split bars and their grid, the nutrient names
// that fit their cells, and the requirement bars coloured by intake class.
// Pieces outside the clip rectangle are skipped.

#include <QFont>
#include <QRect>

#include <string>

#include "models/analysis_labels.h"
#include "models/analysis_layout.h"

class QPainter;

namespace px {

class AnalysisPainter {
 public:
  // `measure` gives a text's width in the painter's font (the painter's own font
  // metrics when empty), so that a caller keeping the widths it measured once can
  // hand them in.
  AnalysisPainter(QPainter& painter, const AnalysisGeometry& geometry, const AnalysisContent& content,
                  TextMeasure measure = {});

  // Everything that intersects `clip`.
  void paint(const QRect& clip);

  void paintPanel();
  void paintBoxes();
  // Column 0 food, 1 meal, 2 day.
  void paintColumn(int column);
  void paintNames();
  void paintRequirementBars();
  // The legend of the bar colours under the tables, in a font small enough for its line.
  void paintLegend();

  // The area a column, the food column with its unit cell, or the bars cover.
  static QRect columnArea(const AnalysisGeometry& g, int column);
  static QRect barsArea(const AnalysisGeometry& g);
  // The room the percentages of the bars need: the widest of them.
  static int percentTextWidth(const AnalysisContent& content, const TextMeasure& measure, bool withSign);

 private:
  void paintSplitBars(int column);
  void paintPartialHatch(const QRect& bar);
  TextMeasure measure() const;
  void drawText(const Rect& cell, const std::string& text, int flags, Rgb color);

  QPainter& p_;
  const AnalysisGeometry& g_;
  const AnalysisContent& c_;
  TextMeasure measure_;
};

QRect toQRect(const Rect& r);
// The title of column box 0..9 ("Nutrient", "Food", "Meal", "Day", "% of requirement").
std::string analysisColumnTitle(int box);

}  // namespace px
