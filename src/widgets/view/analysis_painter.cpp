/*
 * Draws the analysis tables in layers: panel, boxes and titles first, then the value columns,
 * names, requirement bars and legend on top. Positions come from the geometry and texts,
 * percentages and flags from the content; both are held by reference and must outlive the painter
 * object. Every text is measured before it is drawn, so that it can be shortened to its cell. The
 * parts share one QPainter and set their own pen and brush before drawing, while the legend puts
 * the font back when it is done.
 */
#include "widgets/view/analysis_painter.h"

#include <algorithm>
#include <utility>

#include <QFontMetrics>
#include <QPainter>

#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "models/analysis_labels.h"
#include "models/view_strings.h"
#include "resources/string_table.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

QColor qcolor(Rgb c) { return QColor(c.red, c.green, c.blue); }

constexpr int kColumnTitleBase = 770;

}  // namespace

// The ten boxes form two sets of five with the same titles, so box 7 takes string 770 + 2 = 772,
// as box 2 does.
std::string analysisColumnTitle(int box) { return str(kColumnTitleBase + box % 5).data(); }

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

AnalysisPainter::AnalysisPainter(QPainter& painter, const AnalysisGeometry& geometry, const AnalysisContent& content,
                                 TextMeasure measure)
    : p_(painter), g_(geometry), c_(content), measure_(std::move(measure)) {}

// Box 0 holds the names, so value column 0 is box 1. A column is made of several rectangles, and
// the result is the smallest one around them all; uniting with the empty start rectangle gives the
// other one unchanged.
QRect AnalysisPainter::columnArea(const AnalysisGeometry& g, int column) {
  QRect area;
  for (const Rect& r : g.columnFill(column + 1)) area = area.united(toQRect(r));
  return area;
}

QRect AnalysisPainter::barsArea(const AnalysisGeometry& g) {
  QRect area;
  for (const Rect& r : g.columnFill(kPercentColumn)) area = area.united(toQRect(r));
  return area;
}

// Panel, boxes and names are painted whole whenever the clip touches the panel; only the columns,
// bars and legend are tested one by one. The panel has to come first, since its fill would cover
// everything else.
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
  if (clip.intersects(toQRect(g_.legendBand()))) paintLegend();
}

void AnalysisPainter::paintPanel() {
  p_.setPen(qcolor(kDarkGrey));
  p_.setBrush(qcolor(kLightGrey));
  const QRect r = toQRect(g_.panel());
  // With a one pixel pen drawRect() covers one pixel more than the rectangle's width and height,
  // hence the -1 here and in the other outlines.
  p_.drawRect(r.adjusted(0, 0, -1, -1));
}

void AnalysisPainter::paintBoxes() {
  for (int box = 0; box < kAnalysisBoxes; ++box) {
    // The body: a dark grey outline with a white one a pixel right and down.
    const QRect body = toQRect(g_.bodyFrame(box));
    p_.setBrush(Qt::NoBrush);
    p_.setPen(Qt::white);
    // The white outline goes first, so that the dark grey one wins where the two cross.
    p_.drawRect(body.adjusted(1, 1, 0, 0));
    p_.setPen(qcolor(kDarkGrey));
    p_.drawRect(body.adjusted(0, 0, -1, -1));

    // The title band: raised, white on the left and top, dark grey right and bottom.
    const QRect title = toQRect(g_.titleBand(box));
    p_.fillRect(title, qcolor(kLightGrey));
    p_.setPen(Qt::white);
    p_.drawLine(title.topLeft(), title.topRight());
    p_.drawLine(title.topLeft(), title.bottomLeft());
    p_.setPen(qcolor(kDarkGrey));
    p_.drawLine(title.bottomLeft(), title.bottomRight());
    p_.drawLine(title.topRight(), title.bottomRight());
    const Rect room = labelRoom(g_.titleBand(box));
    // The percentages' title has a short form for a narrow column.
    const std::string_view shortTitle = box % 5 == 4 ? str(vsid::kPercentTitleShort) : std::string_view();
    const FittedText text = fitColumnTitle(analysisColumnTitle(box), shortTitle, room.width(), measure());
    drawText(room, text.text, Qt::AlignLeft | Qt::AlignVCenter, kTitleText);
  }
}

// The fallback copies the metrics into the function it returns, so that function keeps measuring
// in the font that was set at this moment. After a font change it has to be fetched again.
TextMeasure AnalysisPainter::measure() const {
  if (measure_) return measure_;
  const QFontMetrics metrics = p_.fontMetrics();
  return [metrics](std::string_view text) { return metrics.horizontalAdvance(toQString(text)); };
}

void AnalysisPainter::drawText(const Rect& cell, const std::string& text, int flags, Rgb color) {
  if (text.empty()) return;
  p_.setPen(qcolor(color));
  p_.drawText(toQRect(cell), flags | Qt::TextSingleLine, toQString(text));
}

// The fill wipes the old contents, the split bars follow, and the values are drawn last so that
// they stay readable over bars and grid lines.
void AnalysisPainter::paintColumn(int column) {
  const int box = column + 1;
  for (const Rect& r : g_.columnFill(box)) p_.fillRect(toQRect(r), qcolor(kLightGrey));
  if (c_.hasSplit[static_cast<std::size_t>(column)]) paintSplitBars(column);
  const auto& values = c_.values[static_cast<std::size_t>(column)];
  for (int i = 0; i < kNutrientCount; ++i) {
    // The first row of the food column is black; all other cells take the colour of their
    // nutrient's row.
    const Rgb color = column == 0 && i == 0 ? kBlack : valueTextColor(i);
    const Rect cell = g_.cell(box, i);
    std::string value = values[static_cast<std::size_t>(i)];
    // A value without data in a cell too narrow for its words: the short form.
    if (value == noDataText() && measure()(value) > cell.width()) value = noDataShortText();
    const FittedText text = fitText(value, cell.width(), measure());
    drawText(cell, text.text, Qt::AlignRight | Qt::AlignVCenter, color);
  }
}

// Draws the shares of protein, carbohydrate and fat behind their three values. It relies on these
// nutrients standing in consecutive rows from kProtein on, in the same order as percents.
void AnalysisPainter::paintSplitBars(int column) {
  const int box = column + 1;
  const CalorieSplit& s = c_.split[static_cast<std::size_t>(column)];
  const int percents[] = {s.protein, s.carbohydrate, s.fat};
  // One scale for the three cells, clear of the widest of their values.
  const TextMeasure m = measure();
  int textWidth = 0;
  for (int k = 0; k < 3; ++k)
    textWidth =
        std::max(textWidth, m(c_.values[static_cast<std::size_t>(column)][static_cast<std::size_t>(kProtein + k)]));
  // The width comes from the protein cell and serves all three rows, so that equal percentages
  // give equally long bars.
  const int scale = calorieSplitScaleWidth(g_.cell(box, kProtein).width(), textWidth);
  for (int k = 0; k < 3; ++k) {
    const Rect cell = g_.cell(box, kProtein + k);
    const int length = calorieSplitBarLength(scale, percents[k]);
    const bool white = k == 2 && s.fatWhite;
    if (length > 0) {
      // Two pixels stay free above and below the bar.
      p_.fillRect(QRect(cell.left, cell.top + 2, length, cell.height() - 4),
                  white ? QColor(Qt::white) : qcolor(kSplitBarGrey));
    }
    p_.setPen(qcolor(kLightGrey));
    // The grid is drawn after the bar, so its lines cut through the bar as well, and it appears
    // even when the bar has no length.
    for (int x : calorieSplitGridLines(scale)) {
      p_.drawLine(cell.left + x, cell.top, cell.left + x, cell.bottom - 1);
    }
  }
}

void AnalysisPainter::paintNames() {
  const TextMeasure m = measure();
  // Decided once, from the first row's room, so that either all rows show their unit or none does.
  const bool units = unitsFit(labelRoom(g_.cell(kNameColumn, 0)).width(), m);
  for (int i = 0; i < kNutrientCount; ++i) {
    const Rect room = labelRoom(g_.cell(kNameColumn, i));
    if (units) {
      drawText(room, std::string(nutrientLongName(i)), Qt::AlignLeft | Qt::AlignVCenter, rowTextColor(i));
      drawText(room, std::string(nutrientUnit(i)), Qt::AlignRight | Qt::AlignVCenter, rowTextColor(i));
      continue;
    }
    drawText(room, fitNutrientName(i, room.width(), m).text, Qt::AlignLeft | Qt::AlignVCenter, rowTextColor(i));
  }
}

void AnalysisPainter::paintLegend() {
  const Rect band = g_.legendBand();
  if (band.height() <= 0) return;
  const QFont saved = p_.font();
  QFont font = saved;
  // The line is a little lower than a row: step the font down until it fits.
  while (QFontMetrics(font).height() > band.height()) {
    // Qt reports -1 for the size a font was not given in, so a font set in pixels skips the first
    // branch and one set in points skips the second. At 6 points or 8 pixels the loop gives up and
    // accepts a font taller than the band; a 7 point font can step to 6.5 and then 6.
    if (font.pointSizeF() > 6) {
      font.setPointSizeF(font.pointSizeF() - 0.5);
    } else if (font.pixelSize() > 8) {
      font.setPixelSize(font.pixelSize() - 1);
    } else {
      break;
    }
  }
  p_.setFont(font);
  const QFontMetrics metrics(font);
  // The legend measures with its own reduced font; measure() could hand back widths a caller took
  // in the normal one.
  const TextMeasure m = [metrics](std::string_view text) { return metrics.horizontalAdvance(toQString(text)); };
  const bool partlyMeasured = std::find(c_.partial.begin(), c_.partial.end(), true) != c_.partial.end();
  for (const LegendPiece& piece : analysisLegend(band, m, partlyMeasured)) {
    if (piece.swatch.width() > 0) {
      p_.setPen(qcolor(kDarkGrey));
      p_.setBrush(qcolor(piece.color));
      p_.drawRect(toQRect(piece.swatch).adjusted(0, 0, -1, -1));
      if (piece.hatched) paintPartialHatch(toQRect(piece.swatch).adjusted(0, 0, -1, -1));
    }
    drawText(piece.text, piece.words, Qt::AlignLeft | Qt::AlignVCenter, kBlack);
  }
  p_.setFont(saved);
}

int AnalysisPainter::percentTextWidth(const AnalysisContent& content, const TextMeasure& measure, bool withSign) {
  int widest = 0;
  // The same label function is used for drawing, so the width fits what is shown.
  for (const std::string& text : content.percentText) widest = std::max(widest, measure(percentLabel(text, withSign)));
  return widest;
}

void AnalysisPainter::paintPartialHatch(const QRect& bar) {
  // Diagonal lines over the bar: only part of the day's food was measured.
  p_.setPen(Qt::NoPen);
  p_.setBrush(QBrush(qcolor(kDarkGrey), Qt::BDiagPattern));
  // Without a pen the fill covers exactly this rectangle. For a bar from x 10 to 29 it runs from
  // 11 to 27, clear of the outline at 29 and the white edge at 28.
  p_.drawRect(bar.adjusted(1, 1, -2, -2));
}

void AnalysisPainter::paintRequirementBars() {
  const TextMeasure m = measure();
  // The sign is kept only if the widest label with it fits. The width is then measured again for
  // the form chosen, and all rows use that one width, so their bars follow the same scale.
  const bool withSign = percentSignFits(g_.barCell(1).width(), percentTextWidth(c_, m, true));
  const int textWidth = percentTextWidth(c_, m, withSign);
  // Row 0 has no requirement bar, so the loop starts at 1.
  for (int i = 1; i < kNutrientCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Rect b = g_.barCell(i);
    const QRect cell = toQRect(b);
    p_.setPen(qcolor(kLightGrey));
    p_.setBrush(qcolor(kLightGrey));
    // The cell is cleared first, since a shorter bar would otherwise leave the end of a longer one
    // standing.
    p_.drawRect(cell.adjusted(0, 0, -1, -1));
    const RequirementBarPlace place = placeRequirementBar(b, c_.percent[k], textWidth);
    if (place.bar.width() > 0) {
      const QRect bar = toQRect(place.bar);
      p_.setPen(qcolor(kDarkGrey));
      p_.setBrush(qcolor(intakeColor(c_.intake[k])));
      p_.drawRect(bar.adjusted(0, 0, -1, -1));
      // A white edge one pixel inside the bottom and the right.
      p_.setPen(Qt::white);
      const int bottom = bar.bottom() - 1, right = bar.right() - 1;
      p_.drawLine(bar.left() + 1, bottom, right, bottom);
      p_.drawLine(right, bottom, right, bar.top() + 1);
      if (c_.partial[k]) paintPartialHatch(bar);
    }
    const FittedText text = fitText(percentLabel(c_.percentText[k], withSign), place.text.width(), m);
    drawText(place.text, text.text, Qt::AlignRight | Qt::AlignVCenter, rowTextColor(i));
  }
}

}  // namespace px
