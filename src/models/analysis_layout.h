#pragma once
// The main view's geometry and colours, as plain numbers: where each child
// control sits, where the analysis tables, their cells and bars are, how long
// the requirement and calorie-split bars are and in which colour each piece is
// drawn. Everything is computed from the client area's size and the font's
// metrics, with truncating integer division, so the same input always gives the
// same pixels. The window only paints what these functions say.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "domain/analysis/day_analysis.h"
#include "domain/files/file_status.h"
#include "domain/files/setting.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

// A rectangle of pixels: left and top inside, right and bottom just outside.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// What the layout is computed from.
struct ViewMetrics {
  int width = 0;  // client area
  int height = 0;
  int lineHeight = 0;  // font height plus external leading
  int averageCharWidth = 0;
  int picture = 0;         // side of the square picture buttons
  int screenHeight = 768;  // screens under 480 pixels get the tighter spacing
};

// Places of the child controls.
struct ViewLayout {
  Rect mealSelector;  // control 2 (closed height; drops down mealDropHeight)
  int mealDropHeight = 0;
  Rect groupSelector;  // control 3
  int groupDropHeight = 0;
  Rect searchField;           // control 60, where the group selector is
  Rect mealList;              // control 4
  Rect foodList;              // control 5
  Rect deleteButton;          // control 57
  Rect fatIndicator;          // control 112
  Rect chartButton;           // control 113
  Rect amountField;           // control 110
  Rect amountOkButton;        // control 58
  Rect normalOrderButton;     // 116
  Rect reverseOrderButton;    // 117
  Rect globalSearchButton;    // 118
  Rect localSearchButton;     // 119
  Rect eatButton;             // 56
  Rect sortAscendingButton;   // 114
  Rect sortDescendingButton;  // 115
};

ViewLayout computeViewLayout(const ViewMetrics& m);

// The analysis tables: two tables of five columns and 14 rows, nutrients 0..13 on
// the left and 14..27 on the right.
inline constexpr int kAnalysisRows = 14;
inline constexpr int kAnalysisBoxes = 10;
// Columns of one table.
enum AnalysisColumn : int { kNameColumn = 0, kFoodColumn, kMealColumn, kDayColumn, kPercentColumn };

// The room a label gets inside its cell ends this many pixels before the cell's
// right edge: the frame's line and a pixel of air are not the label's.
inline constexpr int kLabelRightMargin = 3;
// The narrowest gap between two boxes, and inset of a cell in its box, that a
// window too narrow for the usual half-line spacing is tightened to.
inline constexpr int kTightGap = 3;

// What the columns of the analysis tables hold, in pixels of the window's font:
// the widest long name with its unit after it, the widest long and medium names,
// the widest value a value column shows, and the narrowest bar cell that still
// gives a 200 % bar its least length beside the percentage; and the widest title
// of the name, value and bar boxes (the bar box's in its short form).
struct AnalysisColumnNeeds {
  int nameWithUnit = 0;
  int longName = 0;
  int mediumName = 0;
  int value = 0;
  int barCell = 0;
  int nameTitle = 0;
  int valueTitle = 0;
  int barTitle = 0;
};

// How one table's five boxes share the width: the gap between boxes (also the
// cells' inset in their boxes) and each box's width.
struct AnalysisColumns {
  int gap = 0;
  std::array<int, 5> widths{};
};

// The boxes of window `m` sized by what they hold. Each box first gets its need:
// the name box its widest name (with the units while they fit at the usual gap,
// else the long names, else the medium ones), the value boxes their widest value
// and the bar box its least bar cell, each with its insets, and every box at least
// its title. What is left is shared
// so that every box is at least L wide and the bar box at least 2 L, L as large as
// fits; the bar box takes the last pixels. The gap is half a line and narrows, a
// pixel at a time down to kTightGap, before the names fall back to a shorter form.
// When not even the medium names fit at the tightest gap, the value boxes still
// get their widest value at that gap, the bar box then its need (at least half of
// what is left) and the name box the rest; only a window too narrow for the
// values gets the same width for all boxes at the usual gap.
AnalysisColumns analysisColumns(const ViewMetrics& m, const AnalysisColumnNeeds& needs);

class AnalysisGeometry {
 public:
  // Equal boxes, half a line apart.
  explicit AnalysisGeometry(const ViewMetrics& m);
  // Boxes sized by what they hold (analysisColumns), their body frames ending just
  // below the last row to leave a line for the legend of the bar colours.
  AnalysisGeometry(const ViewMetrics& m, const AnalysisColumnNeeds& needs);

  // The grey panel behind the whole analysis area.
  Rect panel() const { return panel_; }
  // Box 0..9 (0..4 the left table, 5..9 the right one).
  Rect titleBand(int box) const;
  Rect bodyFrame(int box) const;
  // The box holding a column for nutrient `nutrient` (its table follows from the row).
  int boxOf(int column, int nutrient) const { return column + (nutrient < kAnalysisRows ? 0 : 5); }
  // The cell of nutrient 0..27 in a column; the name cell is inset only on the left.
  Rect cell(int column, int nutrient) const;
  // The requirement bar cell of nutrient 1..27: one row less 2 pixels high.
  Rect barCell(int nutrient) const;
  // The area a column redraw fills: every value cell of that column in both
  // tables (2 pixels wider on the right in the left table).
  std::vector<Rect> columnFill(int column) const;
  int lineHeight() const { return lh_; }
  // The gap between boxes, which is also the inset of the cells.
  int gap() const { return columns_.gap; }
  // The line under the boxes for the legend, from below the body frames' etched
  // edge to the bottom of the client area, as wide as the two tables; empty when
  // the boxes reach down to the usual margin.
  Rect legendBand() const;

 private:
  AnalysisGeometry(const ViewMetrics& m, const AnalysisColumns& columns, bool legend);

  int h_ = 0;
  int lh_ = 0;
  AnalysisColumns columns_;
  int height_ = 0;
  bool legend_ = false;
  Rect panel_;
};

// ---- Bars ----------------------------------------------------------------
// Width of a requirement bar in a cell of `cellWidth`: the full cell stands for
// 300 %, and the bar stops at 200 %. 32-bit, truncating; negative stays negative.
std::int32_t requirementBarWidth(int cellWidth, std::int64_t percent);
// "150%": the percentage in decimal followed by "%".
std::string requirementPercentText(std::int64_t percent);

// One calorie split bar inside a protein, carbohydrate or fat cell: 100 % reaches
// two thirds of the cell.
int calorieSplitBarLength(int cellWidth, int percent);
// x offsets (from the cell's left edge) of the grey grid lines over the split
// bars: one pixel left of every tenth of the 100 % length, then every pixel from
// the tenth line to the exact 100 % point.
std::vector<int> calorieSplitGridLines(int cellWidth);

// ---- Colours -------------------------------------------------------------
inline constexpr Rgb kLightGrey{192, 192, 192};
inline constexpr Rgb kDarkGrey{128, 128, 128};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kTitleText{216, 35, 112};
inline constexpr Rgb kSplitBarGrey = kDarkGrey;

// Names, values and percentages: blue on odd rows, black on even ones.
Rgb rowTextColor(int nutrient);
// A value: as rowTextColor, but the Energy value is red.
Rgb valueTextColor(int nutrient);

// Bar colours by intake class, in the order Below, Preferred, Above, FarAbove.
inline constexpr std::array<Rgb, 4> kIntakeClassColors{Rgb{255, 255, 0}, Rgb{0, 255, 0}, Rgb{255, 0, 255},
                                                       Rgb{255, 0, 0}};

// ---- What the tables show -------------------------------------------------
// The texts, bars and classes of the analysis tables for one state of the window.
struct AnalysisInputs {
  bool foodShown = false;  // a meal entry is current
  ExactNutrients food;     // its nutrients
  std::string unitText;    // the food column's weight cell
  ExactNutrients meal;     // the current meal's totals
  ExactNutrients day;      // the day's totals
  NutrientVector requirements;
  NutrientVector preferredFrom;
  NutrientVector preferredTo;
  std::uint16_t fatWarningLevel = 30;
};

// The calorie split of one column: protein, carbohydrate and fat percent, and
// whether the fat bar is white (fat percent at least the warning level).
struct CalorieSplit {
  int protein = 0;
  int carbohydrate = 0;
  int fat = 0;
  bool fatWhite = false;
};

struct AnalysisContent {
  // values[column][nutrient]: column 0 food, 1 meal, 2 day; an empty text is not
  // drawn. The food column's weight row holds the unit cell text.
  std::array<std::array<std::string, kNutrientCount>, 3> values;
  // Split bars of each column; the food column has none while no entry is current.
  std::array<bool, 3> hasSplit{};
  std::array<CalorieSplit, 3> split{};
  // Nutrients 1..27: percentage of the requirement, its text ("" for alcohol)
  // and the intake class that colours the bar.
  std::array<std::int64_t, kNutrientCount> percent{};
  std::array<std::string, kNutrientCount> percentText;
  std::array<IntakeClass, kNutrientCount> intake{};
  // Nutrients 1..27: part of the day's food has no measured value, so the bar
  // stands for the measured part only and is drawn hatched.
  std::array<bool, kNutrientCount> partial{};
};

AnalysisContent analysisContent(const AnalysisInputs& in);
CalorieSplit calorieSplit(const ExactNutrients& v, std::uint16_t fatWarningLevel);
Rgb intakeColor(IntakeClass intake);

// ---- The view's background colour ---------------------------------------
// Settings "View LW" (low 16 bits) and "View HW" (high 16 bits) of section
// "Color", the colour stored as 0x00BBGGRR.
inline constexpr int kDefaultViewLow = 49344;
inline constexpr int kDefaultViewHigh = 192;
inline constexpr WholeSetting kViewColorLowSetting{{"Color", "View LW"}, kDefaultViewLow};
inline constexpr WholeSetting kViewColorHighSetting{{"Color", "View HW"}, kDefaultViewHigh};
Rgb screenColorFromWords(int low, int high);
struct ColorWords {
  int low = 0;
  int high = 0;
};
ColorWords wordsFromScreenColor(Rgb color);

class SettingsStore;
Rgb readScreenColor(const SettingsStore& settings);
FileStatus storeScreenColor(SettingsStore& settings, Rgb color);

}  // namespace px
