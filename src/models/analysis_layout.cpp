/*
 * Turns window metrics, column needs and a day's nutrients into rectangles, widths, texts and
 * colours, without drawing anything. The upper half of the window is laid out by
 * computeViewLayout; the analysis tables below hang from the bottom edge, so both depend on the
 * same count of 16 lines. Column widths come first: analysisColumns tries ever tighter
 * arrangements through shareTable, and AnalysisGeometry then keeps the result and derives title
 * bands, frames, cells and legend from it on demand. The bar functions and analysisContent supply
 * what goes into those cells, and the last functions pack the background colour into two settings
 * and back.
 */
#include "models/analysis_layout.h"

#include <algorithm>
#include <optional>

#include "domain/files/settings_store.h"

namespace px {

namespace {

Rect rectOf(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

}  // namespace

// ---- Controls -----------------------------------------------------------

ViewLayout computeViewLayout(const ViewMetrics& m) {
  const int W = m.width;
  const int lh = m.lineHeight;
  const int h = lh / 2;
  const int bw = 9 * m.averageCharWidth;
  const int p = m.picture;
  const int fieldHeight = lh * 3 / 2;
  ViewLayout l;

  // Half the window less a button column and three gaps. With W 800, h 8 and bw 63 this is 313:
  // the meal list spans 8..321, the middle buttons 329..392, the food list 408..721 and the right
  // buttons 729..792, which leaves the margin h at the right edge.
  const int selectorWidth = W / 2 - 2 * h - bw - h;
  l.mealSelector = rectOf(h, h, selectorWidth, fieldHeight);
  l.mealDropHeight = 9 * lh;
  l.groupSelector = rectOf(W / 2 + h, h, selectorWidth, fieldHeight);
  l.groupDropHeight = 32 * lh;
  l.searchField = l.groupSelector;

  const int listTop = 2 * h + fieldHeight;
  // The analysis panel begins 16 lines and one and a half h above the bottom, so the lists end
  // about h above it. A change to the table height must be made here too.
  const int listBottom = m.height - 16 * lh - h * 5 / 2;
  l.mealList = {l.mealSelector.left, listTop, l.mealSelector.right, listBottom};
  l.foodList = {l.groupSelector.left, listTop, l.groupSelector.right, listBottom};

  // The column between the lists.
  const int middle = l.mealList.right + h;
  l.deleteButton = rectOf(middle, listTop, bw, 2 * lh);
  l.amountOkButton = {middle, listBottom - 2 * lh, middle + bw, listBottom};
  const int gap = m.screenHeight < 480 ? h / 2 : h;
  l.amountField = {middle, l.amountOkButton.top - gap - fieldHeight, middle + bw, l.amountOkButton.top - gap};
  int indicatorTop = l.deleteButton.bottom + h;
  // In a low window the pictures give up their distance from the delete button rather than cover
  // the amount field.
  if (indicatorTop + p > l.amountField.top) indicatorTop = l.amountField.top - p;
  l.fatIndicator = rectOf(middle, indicatorTop, p, p);
  l.chartButton = rectOf(middle + p, indicatorTop, p, p);

  // The column right of the food list.
  const int right = l.foodList.right + h;
  l.normalOrderButton = rectOf(right, h, p, p);
  l.reverseOrderButton = rectOf(right + p, h, p, p);
  // The search buttons reuse the places of the order buttons, as the search field does that of the
  // group selector, so the two sets can't be visible together.
  l.globalSearchButton = l.normalOrderButton;
  l.localSearchButton = l.reverseOrderButton;
  l.eatButton = rectOf(right, listTop, bw, 2 * lh);
  l.sortAscendingButton = {right, listBottom - p, right + p, listBottom};
  l.sortDescendingButton = {right + p, listBottom - p, right + 2 * p, listBottom};
  return l;
}

// ---- Analysis tables ----------------------------------------------------

namespace {

// The widths of one table's boxes for `needs` (name, three values, bar) in a table
// `table` pixels wide: every box at least L and the bar box at least 2 L, with L
// the largest that fits; the bar box takes the pixels left over. Empty when not
// even the needs fit.
std::optional<std::array<int, 5>> shareTable(const std::array<int, 5>& needs, int table) {
  // The width needed if L were l. It never shrinks as l grows, which is what makes the bisection
  // below valid. With needs 100, 40, 40, 40, 60 and a table of 400, L becomes 60: 100 + 3 * 60 +
  // 120 is exactly 400, while 61 would need 405.
  const auto total = [&needs](int l) {
    int sum = std::max(needs[4], 2 * l);
    for (int k = 0; k < 4; ++k) sum += std::max(needs[static_cast<std::size_t>(k)], l);
    return sum;
  };
  if (total(0) > table) return std::nullopt;
  int low = 0, high = table;  // total(low) fits; find the largest such L
  while (low < high) {
    // Rounded up, so that low = mid makes progress when high is low + 1; rounded down, the loop
    // would not end.
    const int mid = low + (high - low + 1) / 2;
    if (total(mid) <= table)
      low = mid;
    else
      high = mid - 1;
  }
  std::array<int, 5> widths{};
  int used = 0;
  // Since total(low) fits, what remains for the bar box is at least its need and at least 2 L.
  for (std::size_t k = 0; k < 4; ++k) used += widths[k] = std::max(needs[k], low);
  widths[4] = table - used;
  return widths;
}

}  // namespace

AnalysisColumns analysisColumns(const ViewMetrics& m, const AnalysisColumnNeeds& needs) {
  const int h = m.lineHeight / 2;
  const auto tryNames = [&](int name, int gap) -> std::optional<AnalysisColumns> {
    // Ten boxes have eleven gaps, counting both window margins; the result is the sum of one
    // table's box widths without its gaps.
    const int table = (m.width - 11 * gap) / 2;
    const int value = std::max(needs.value + 2 * gap, needs.valueTitle + kLabelRightMargin);
    // Value and bar cells are inset by the gap on both sides, the name cell on the left alone, so
    // the name adds one gap and the label margin instead of two gaps.
    const std::array<int, 5> boxNeeds{std::max(gap + name, needs.nameTitle) + kLabelRightMargin, value, value, value,
                                      std::max(needs.barCell + 2 * gap, needs.barTitle + kLabelRightMargin)};
    const auto widths = shareTable(boxNeeds, table);
    if (!widths) return std::nullopt;
    return AnalysisColumns{gap, *widths};
  };
  if (auto c = tryNames(needs.nameWithUnit, h)) return *c;
  // Long names are tried at each gap before medium ones are considered: with h 8, gaps 8 down to
  // 3. The min keeps one attempt per name form when h is already below kTightGap.
  for (int name : {needs.longName, needs.mediumName}) {
    for (int gap = h; gap >= std::min(h, kTightGap); --gap)
      if (auto c = tryNames(name, gap)) return *c;
  }
  // Not even the medium names fit: the value boxes keep the room of their widest
  // number (a number is never cut short), the bars then as much of their need as
  // is left, at least half of it, and the names the rest.
  const int gap = std::min(h, kTightGap);
  const int table = (m.width - 11 * gap) / 2;
  const int value = needs.value + 2 * gap;
  const int rest = table - 3 * value;
  const int least = 2 * gap + 1;  // a box with room for its insets and a pixel
  if (rest >= 2 * least) {
    // The check above guarantees least <= rest - least, which std::clamp requires. With gap 3,
    // rest 100 and a bar cell need of 60, the bar box gets max(50, 66) = 66 and the names 34.
    const int bar = std::clamp(std::max(rest - rest / 2, needs.barCell + 2 * gap), least, rest - least);
    return AnalysisColumns{gap, {rest - bar, value, value, value, bar}};
  }
  const int c = (m.width - 11 * h) / 10;
  return AnalysisColumns{h, {c, c, c, c, c}};
}

AnalysisGeometry::AnalysisGeometry(const ViewMetrics& m, const AnalysisColumns& columns, bool legend)
    : h_(m.lineHeight / 2), lh_(m.lineHeight), columns_(columns), height_(m.height), legend_(legend) {
  // The top of the title bands; titleBand computes the same value and the two must stay equal.
  const int T = height_ - 16 * lh_ - h_;
  panel_ = {0, T - h_ / 2, m.width, m.height};
}

AnalysisGeometry::AnalysisGeometry(const ViewMetrics& m)
    : AnalysisGeometry(
          m,
          [&m] {
            const int h = m.lineHeight / 2;
            const int c = (m.width - 11 * h) / 10;
            return AnalysisColumns{h, {c, c, c, c, c}};
          }(),
          false) {}

AnalysisGeometry::AnalysisGeometry(const ViewMetrics& m, const AnalysisColumnNeeds& needs)
    : AnalysisGeometry(m, analysisColumns(m, needs), true) {}

Rect AnalysisGeometry::legendBand() const {
  if (!legend_) return {};
  // The frames end with their dark line right under the last row and the white
  // one below it.
  const int top = bodyFrame(0).bottom + 1;
  // With a line height of 16 the frames end at height - 15, so the band starts at height - 14 and
  // is 14 pixels high.
  return {titleBand(0).left, top, titleBand(kAnalysisBoxes - 1).right, height_};
}

Rect AnalysisGeometry::titleBand(int box) const {
  const int g = columns_.gap;
  int left = g;
  // Both tables share the five widths, hence the modulo; box 5 starts one gap after box 4 like any
  // other neighbour.
  for (int b = 0; b < box; ++b) left += columns_.widths[static_cast<std::size_t>(b % 5)] + g;
  const int T = height_ - 16 * lh_ - h_;
  return {left, T, left + columns_.widths[static_cast<std::size_t>(box % 5)], T + lh_};
}

Rect AnalysisGeometry::bodyFrame(int box) const {
  const Rect title = titleBand(box);
  // The last row ends at height_ - lh_, so with a legend the frame closes one pixel below it.
  const int bottom = legend_ ? height_ - lh_ + 1 : height_ - h_;
  return {title.left, title.bottom + h_ / 2, title.right, bottom};
}

Rect AnalysisGeometry::cell(int column, int nutrient) const {
  const Rect box = titleBand(boxOf(column, nutrient));
  const int r = nutrient % kAnalysisRows;
  // Rows are placed from the bottom of the window, which puts the first one h below the title
  // band. Nutrients 0 and 14 share the top row, 13 and 27 the bottom one.
  const int top = height_ - 15 * lh_ + r * lh_;
  const int right = column == kNameColumn ? box.right : box.right - columns_.gap;
  return {box.left + columns_.gap, top, right, top + lh_};
}

Rect AnalysisGeometry::barCell(int nutrient) const {
  Rect c = cell(kPercentColumn, nutrient);
  c.top += 1;
  c.bottom -= 1;
  return c;
}

std::vector<Rect> AnalysisGeometry::columnFill(int column) const {
  Rect left = cell(column, 0);
  left.bottom = cell(column, kAnalysisRows - 1).bottom;
  left.right += 2;
  Rect right = cell(column, kAnalysisRows);
  right.bottom = cell(column, 2 * kAnalysisRows - 1).bottom;
  return {left, right};
}

// ---- Bars ---------------------------------------------------------------

std::int32_t requirementBarWidth(int cellWidth, std::int64_t percent) {
  // Capped while still 64 bits wide, so a huge percentage cannot wrap when narrowed. In a cell of
  // 90 pixels, 150 % gives 45 and anything from 200 % up gives 60.
  const auto capped = static_cast<std::int32_t>(std::min<std::int64_t>(percent, 200));
  // The product stays within 32 bits for any cell narrower than 10 million pixels.
  return static_cast<std::int32_t>(cellWidth) * capped / 300;
}

std::string requirementPercentText(std::int64_t percent) { return std::to_string(percent) + "%"; }

// Not capped at 100 %: a cell of 90 pixels gives 59 for 100 %, and a larger percentage gives a
// longer bar.
int calorieSplitBarLength(int cellWidth, int percent) { return static_cast<int>(percent * 0.01 * 0.66 * cellWidth); }

std::vector<int> calorieSplitGridLines(int cellWidth) {
  const int full = static_cast<int>(cellWidth * 0.66);
  const int spacing = static_cast<int>(cellWidth * 0.66 / 10);
  std::vector<int> lines;
  // Cells under 16 pixels have tenths of less than a pixel and get no grid. A cell of 90 has full
  // 59 and spacing 5: lines at 4, 9, ... 49, then a solid run from 50 to 58 that absorbs the
  // rounding of the spacing.
  if (spacing <= 0) return lines;
  for (int k = 1; k <= 10; ++k) lines.push_back(k * spacing - 1);
  for (int x = 10 * spacing; x < full; ++x) lines.push_back(x);
  return lines;
}

// ---- What the tables show -----------------------------------------------

CalorieSplit calorieSplit(const ExactNutrients& v, std::uint16_t fatWarningLevel) {
  return {proteinPercent(v), carbohydratePercent(v), fatPercent(v), fatWarning(v, fatWarningLevel)};
}

AnalysisContent analysisContent(const AnalysisInputs& in) {
  AnalysisContent c;
  if (in.foodShown) {
    for (int i = 1; i < kNutrientCount; ++i) c.values[0][static_cast<std::size_t>(i)] = measuredAmountText(i, in.food);
    c.hasSplit[0] = true;
    c.split[0] = calorieSplit(in.food, in.fatWarningLevel);
  }
  // Row 0 of the food column is filled even when no food is shown; its other texts then stay
  // empty.
  c.values[0][0] = in.unitText;
  for (int i = 0; i < kNutrientCount; ++i) {
    c.values[1][static_cast<std::size_t>(i)] = measuredAmountText(i, in.meal);
    c.values[2][static_cast<std::size_t>(i)] = measuredAmountText(i, in.day);
  }
  c.hasSplit[1] = c.hasSplit[2] = true;
  c.split[1] = calorieSplit(in.meal, in.fatWarningLevel);
  c.split[2] = calorieSplit(in.day, in.fatWarningLevel);
  for (int i = 1; i < kNutrientCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    c.percent[k] = percentOfRequirement(in.day, in.requirements, i);
    // The last nutrient gets no text, but its percentage, class and partial flag are still set.
    c.percentText[k] = i == kNutrientCount - 1 ? std::string() : requirementPercentText(c.percent[k]);
    c.intake[k] = intakeClass(in.day, in.preferredFrom, in.preferredTo, i);
    c.partial[k] = !coverageOf(in.day, i).complete();
  }
  return c;
}

// The enumerators of IntakeClass must keep the order of the colour table, as the value is used
// directly as index.
Rgb intakeColor(IntakeClass intake) { return kIntakeClassColors[static_cast<std::size_t>(intake)]; }

// ---- Colours ------------------------------------------------------------

Rgb rowTextColor(int nutrient) { return nutrient % 2 == 1 ? kBlue : kBlack; }

Rgb valueTextColor(int nutrient) { return nutrient == 1 ? kRed : rowTextColor(nutrient); }

Rgb screenColorFromWords(int low, int high) {
  const std::uint32_t value =
      (static_cast<std::uint32_t>(high & 0xFFFF) << 16) | static_cast<std::uint32_t>(low & 0xFFFF);
  return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
          static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}

// The inverse of screenColorFromWords: red and green share the low word, and blue alone makes the
// high word, at most 255.
ColorWords wordsFromScreenColor(Rgb color) {
  const std::uint32_t value = static_cast<std::uint32_t>(color.red) | (static_cast<std::uint32_t>(color.green) << 8) |
                              (static_cast<std::uint32_t>(color.blue) << 16);
  return {static_cast<int>(value & 0xFFFF), static_cast<int>(value >> 16)};
}

Rgb readScreenColor(const SettingsStore& settings) {
  return screenColorFromWords(readWhole(settings, kViewColorLowSetting), readWhole(settings, kViewColorHighSetting));
}

FileStatus storeScreenColor(SettingsStore& settings, Rgb color) {
  const ColorWords words = wordsFromScreenColor(color);
  // The two halves mean a colour only together, so they go into one batch, and the caller gets the
  // status of its commit.
  SettingsStore::Batch batch(settings);
  batch.write(kViewColorHighSetting, words.high);
  batch.write(kViewColorLowSetting, words.low);
  return batch.commit();
}

}  // namespace px
