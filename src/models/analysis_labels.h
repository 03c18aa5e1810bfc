#pragma once
// What keeps the analysis tables readable at any window size: each label is drawn
// whole, in the catalogue's shorter form, or visibly cut with an ellipsis (its whole
// text then goes to the tooltip), never silently clipped; a requirement bar and its
// percentage each get their own room in the bar cell; and the tooltips that say
// what a row's numbers and a bar's colour mean.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "models/analysis_layout.h"

namespace px {

// Width of a text in pixels, as the window's font measures it.
using TextMeasure = std::function<int(std::string_view)>;

// The ellipsis that marks a cut text.
inline constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// A label as it is drawn: its text, and whether it had to be cut to fit.
struct FittedText {
  std::string text;
  bool elided = false;
};

// `text` whole when it fits `width`; otherwise its longest beginning that fits with
// the ellipsis after it (the ellipsis alone when nothing more fits).
FittedText fitText(std::string_view text, int width, const TextMeasure& measure);

// A column title: preceded by two blanks when that fits, else the bare title, else
// the title cut as fitText does.
FittedText fitColumnTitle(std::string_view title, int width, const TextMeasure& measure);
// The same with a shorter form ("% of req." for "% of requirement") tried whole
// before the title is cut.
FittedText fitColumnTitle(std::string_view title, std::string_view shortTitle, int width, const TextMeasure& measure);

// The name of nutrient `nutrient`: the longest of its long, medium and short names
// that fits; when not even the short one fits, the short one cut.
FittedText fitNutrientName(int nutrient, int width, const TextMeasure& measure);

// The room a label gets inside its cell: kLabelRightMargin pixels on the right
// are not the label's.
Rect labelRoom(const Rect& cell);

// Where a requirement bar and its percentage go in bar cell `cell`. The percentage
// stands right-aligned in the cell narrowed by 2 pixels at the right, `textWidth`
// wide (the widest percentage of the column, so that every row shares one scale).
// While that text fits into the cell's right third, the bar is exactly
// requirementBarWidth long (the cell standing for 300 %, the bar stopping at 200 %);
// otherwise the room left of the text, less a 2-pixel gap, stands for 200 %. The
// bar never reaches into the text.
struct RequirementBarPlace {
  Rect bar;   // empty (right == left) for no bar
  Rect text;  // where the percentage is drawn
};
RequirementBarPlace placeRequirementBar(const Rect& cell, std::int64_t percent, int textWidth);

// The calorie split bars share their cells with the values, right-aligned: the
// width the bars and their grid are measured against (100 % reaching two thirds of
// it), so that they end 2 pixels before a value `textWidth` wide. The cell's own
// width while the value fits into its right third.
int calorieSplitScaleWidth(int cellWidth, int textWidth);

// The percentages of the bar column are drawn with their "%" while the widest of
// them (`widestWithSign` pixels) leaves the bars at least half of their cell;
// otherwise as bare numbers (the column's title, "% of requirement", says what they count).
bool percentSignFits(int cellWidth, int widestWithSign);
// "150%" as drawn: itself, or "150" without the sign.
std::string percentLabel(const std::string& text, bool withSign);

// The least length of a 200 % bar in a window laid out by what the columns hold.
inline constexpr int kMinFullBar = 30;
// What the columns need in the window's font (AnalysisColumnNeeds): the catalogue's
// names and units, values up to five digits (a wider unit cell text is cut), and a bar
// cell whose 200 % bar is at least kMinFullBar long beside a percentage up to "888%"
// (or "888" where the sign is left off).
AnalysisColumnNeeds analysisColumnNeeds(const TextMeasure& measure);

// Whether name cells whose label room is `room` pixels wide hold every long name
// with its unit right-aligned after it, at least two blanks apart. The units go
// into every row or none.
bool unitsFit(int room, const TextMeasure& measure);

// ---- Legend ------------------------------------------------------------------
// One piece of the legend of the bar colours: a swatch of a bar colour with its
// words, or the caption (without swatch).
struct LegendPiece {
  Rect swatch;  // empty for the caption
  Rgb color;
  Rect text;
  std::string words;
  bool hatched = false;  // the swatch is hatched as a partly measured total's bar is
};
// The legend in `band`, right-aligned: "Preferred range:" and, for each intake
// class in order, a swatch of its bar colour outlined as a bar is and its words
// ("below", "in range", "above", "far above"). The caption is left off where the
// whole does not fit; nothing is shown where not even the four classes fit. With
// `partlyMeasured` (a bar of the day is hatched), a hatched swatch and "partly
// measured" stand before the caption where they fit too.
std::vector<LegendPiece> analysisLegend(const Rect& band, const TextMeasure& measure, bool partlyMeasured = false);

// ---- Hit test ----------------------------------------------------------------
// What lies under a point of the analysis area: a column title, a nutrient row
// (its name or a value cell) or a requirement bar.
struct AnalysisHit {
  enum class Kind { kNone, kTitle, kRow, kBar };
  Kind kind = Kind::kNone;
  int box = -1;       // kTitle: the box 0..9
  int nutrient = -1;  // kRow, kBar: 0..27
};
AnalysisHit analysisHitAt(const AnalysisGeometry& g, int x, int y);

// ---- Tooltips ----------------------------------------------------------------
// A nutrient row: its long name and unit, the day's amount, the requirement with the
// percentage reached, and the preferred range.
std::string nutrientRowTip(int nutrient, const AnalysisInputs& in);
// A requirement bar: the percentage and the intake class in words.
std::string requirementBarTip(int nutrient, const AnalysisInputs& in);
// The intake class in words ("below the preferred range", ...).
std::string_view intakeClassWords(IntakeClass intake);

}  // namespace px
