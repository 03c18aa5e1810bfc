/*
 * Paints the analysis panel from a geometry, which says where things go, and a content, which
 * holds the prepared texts, percentages and splits. paint() works from back to front: panel,
 * boxes, three value columns, names, requirement bars. The columns and bars are skipped when the
 * clip misses them; the other parts are drawn whenever the clip touches the panel. columnArea()
 * and barsArea() give the bounds for those tests.
 */
#include "ui/view/analysis_painter.h"

#include <QFontMetrics>
#include <QPainter>

#include "core/nutrient_catalog.h"
#include "resources/string_table.h"
#include "ui/shell/qt_strings.h"

namespace px {

namespace {

QColor qcolor(Rgb c) { return QColor(c.red, c.green, c.blue); }

constexpr int kColumnTitleBase = 770;

}  // namespace

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

AnalysisPainter::AnalysisPainter(QPainter& painter, const AnalysisGeometry& geometry,
                                 const AnalysisContent& content)
    : p_(painter), g_(geometry), c_(content) {}

QRect AnalysisPainter::columnArea(const AnalysisGeometry& g, int column) {
  QRect area;
  // Value columns count from 0, but their boxes start at 1, so column 0 is box 1. Uniting with the
  // empty start rectangle simply gives the first fill rectangle.
  for (const Rect& r : g.columnFill(column + 1)) area = area.united(toQRect(r));
  return area;
}

QRect AnalysisPainter::barsArea(const AnalysisGeometry& g) {
  QRect area;
  for (const Rect& r : g.columnFill(kPercentColumn)) area = area.united(toQRect(r));
  return area;
}

void AnalysisPainter::paint(const QRect& clip) {
  const QRect panel = toQRect(g_.panel());
  if (!clip.intersects(panel)) return;
  paintPanel();
  paintBoxes();
  for (int column = 0; column < 3; ++column) {
    if (clip.intersects(columnArea(g_, column))) paintColumn(column);
  }
  paintNames();
  if (clip.intersects(barsArea(g_))) paintRequirementBars();
}

void AnalysisPainter::paintPanel() {
  p_.setPen(qcolor(kDarkGrey));
  p_.setBrush(qcolor(kLightGrey));
  const QRect r = toQRect(g_.panel());
  // With a one-pixel pen drawRect() covers one pixel more than the given width and height. Taking
  // one off each keeps the outline inside the panel: a width of 100 is passed as 99 and paints 100
  // pixels.
  p_.drawRect(r.adjusted(0, 0, -1, -1));
}

void AnalysisPainter::paintBoxes() {
  for (int box = 0; box < kAnalysisBoxes; ++box) {
    // The body: a dark grey outline with a white one a pixel right and down.
    const QRect body = toQRect(g_.bodyFrame(box));
    // White comes first, so the dark outline stays unbroken where the two cross. No brush is set,
    // because a filled second rectangle would cover the first.
    p_.setBrush(Qt::NoBrush);
    p_.setPen(Qt::white);
    p_.drawRect(body.adjusted(1, 1, 0, 0));
    p_.setPen(qcolor(kDarkGrey));
    p_.drawRect(body.adjusted(0, 0, -1, -1));

    // The title band: raised, white on the left and top, dark grey right and bottom.
    const QRect title = toQRect(g_.titleBand(box));
    p_.fillRect(title, qcolor(kLightGrey));
    p_.setPen(Qt::white);
    p_.drawLine(title.topLeft(), title.topRight());
    p_.drawLine(title.topLeft(), title.bottomLeft());
    // The dark lines follow the white ones and so take the two corners they share, top right and
    // bottom left.
    p_.setPen(qcolor(kDarkGrey));
    p_.drawLine(title.bottomLeft(), title.bottomRight());
    p_.drawLine(title.topRight(), title.bottomRight());
    p_.setPen(qcolor(kTitleText));
    // Titles repeat every five boxes: box 0 takes text 770 and box 4 takes 774, after which the
    // count starts again.
    const QString text = QStringLiteral("  ") + qstr(kColumnTitleBase + box % 5);
    p_.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  }
}

void AnalysisPainter::drawText(const Rect& cell, const std::string& text, int flags, Rgb color) {
  if (text.empty()) return;
  p_.setPen(qcolor(color));
  p_.drawText(toQRect(cell), flags | Qt::TextSingleLine, toQString(text));
}

void AnalysisPainter::paintColumn(int column) {
  const int box = column + 1;
  // The order matters here: the fill wipes the old contents, the split bars go on top of it, and
  // the values come last so that the bars do not hide them.
  for (const Rect& r : g_.columnFill(box)) p_.fillRect(toQRect(r), qcolor(kLightGrey));
  if (c_.hasSplit[static_cast<std::size_t>(column)]) paintSplitBars(column);
  const auto& values = c_.values[static_cast<std::size_t>(column)];
  for (int i = 0; i < kNutrientCount; ++i) {
    // The first value of the first column is black whatever valueTextColor() gives for that row.
    const Rgb color = column == 0 && i == 0 ? kBlack : valueTextColor(i);
    drawText(g_.cell(box, i), values[static_cast<std::size_t>(i)], Qt::AlignRight | Qt::AlignVCenter, color);
  }
}

void AnalysisPainter::paintSplitBars(int column) {
  const int box = column + 1;
  const CalorieSplit& s = c_.split[static_cast<std::size_t>(column)];
  const int percents[] = {s.protein, s.carbohydrate, s.fat};
  for (int k = 0; k < 3; ++k) {
    // This relies on protein, carbohydrate and fat being neighbouring rows in the same order as
    // percents.
    const Rect cell = g_.cell(box, kProtein + k);
    const int length = calorieSplitBarLength(cell.width(), percents[k]);
    const bool white = k == 2 && s.fatWhite;
    if (length > 0) {
      // The bar keeps two pixels clear above and below, so a cell 16 pixels high gets a bar of 12.
      p_.fillRect(QRect(cell.left, cell.top + 2, length, cell.height() - 4),
                  white ? QColor(Qt::white) : qcolor(kSplitBarGrey));
    }
    // The grid lines have the colour of the column fill, so they show as cuts through the bar and
    // vanish beside it.
    p_.setPen(qcolor(kLightGrey));
    for (int x : calorieSplitGridLines(cell.width())) {
      p_.drawLine(cell.left + x, cell.top, cell.left + x, cell.bottom - 1);
    }
  }
}

void AnalysisPainter::paintNames() {
  // Labels are chosen by their width in the painter's current font, so the font must be set before
  // paint() is called.
  const QFontMetrics metrics = p_.fontMetrics();
  const auto measure = [&metrics](std::string_view text) {
    return static_cast<double>(metrics.horizontalAdvance(toQString(text)));
  };
  for (int i = 0; i < kNutrientCount; ++i) {
    const Rect cell = g_.cell(kNameColumn, i);
    const std::string_view label = nutrientLabelFor(i, cell.width(), measure);
    drawText(cell, std::string(label), Qt::AlignLeft | Qt::AlignVCenter, rowTextColor(i));
  }
}

void AnalysisPainter::paintRequirementBars() {
  // Row 0 has no requirement bar, so the loop starts at 1.
  for (int i = 1; i < kNutrientCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Rect b = g_.barCell(i);
    const QRect cell = toQRect(b);
    p_.setPen(qcolor(kLightGrey));
    p_.setBrush(qcolor(kLightGrey));
    // The empty track is painted even when the bar has no width; it wipes a longer bar left from
    // an earlier paint.
    p_.drawRect(cell.adjusted(0, 0, -1, -1));
    const std::int32_t w = requirementBarWidth(b.width(), c_.percent[k]);
    if (w > 0) {
      const QRect bar(b.left, b.top, w, b.height());
      p_.setPen(qcolor(kDarkGrey));
      p_.setBrush(qcolor(intakeColor(c_.intake[k])));
      p_.drawRect(bar.adjusted(0, 0, -1, -1));
      // A white edge one pixel inside the bottom and the right.
      p_.setPen(Qt::white);
      // bottom() and right() name the last pixel inside the rectangle. For a bar at left 10 with
      // width 20, right() is 29, where the outline runs, so the white edge lies at 28.
      const int bottom = bar.bottom() - 1, right = bar.right() - 1;
      p_.drawLine(bar.left() + 1, bottom, right, bottom);
      p_.drawLine(right, bottom, right, bar.top() + 1);
    }
    // The text is drawn last, over the bar, in a copy of the cell moved up one pixel and ended two
    // pixels short of the right edge.
    Rect text = b;
    text.top -= 1;
    text.bottom -= 1;
    text.right -= 2;
    drawText(text, c_.percentText[k], Qt::AlignRight | Qt::AlignVCenter, rowTextColor(i));
  }
}

}  // namespace px
