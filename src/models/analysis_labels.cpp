/*
 * Decides what text fits where in the analysis window, and works out the places of its bars and
 * legend, the target of a mouse position and the words of the tips. Nothing is drawn here: widths
 * come from the caller's measuring function, and results go back as strings and rectangles. The
 * column needs are found by running the same bar placement that serves a single cell, so the two
 * agree. Most fitting steps give up the least useful part first, such as padding, a long title or
 * a caption, before letters are cut.
 */
#include "models/analysis_labels.h"

#include <algorithm>

#include "domain/analysis/requirements.h"
#include "domain/analysis/day_analysis.h"
#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "models/readable_strings.h"
#include "models/view_strings.h"
#include "resources/string_table.h"

namespace px {

namespace {

// Length of the longest beginning of `text` of at most `bytes` bytes that does not
// end inside a UTF-8 sequence.
std::size_t characterBoundary(std::string_view text, std::size_t bytes) {
  while (bytes > 0 && bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  // For a two-byte character cut after its first byte, 1 becomes 0. A cut at the very end of the
  // text is left as it is, since no byte follows it to be looked at.
  return bytes;
}

// "Nutrient", "Food", "Meal", "Day" and "% of requirement".
constexpr int kColumnTitles = 770;

}  // namespace

// Shortens by one character at a time from the end and returns the first candidate that fits,
// which is therefore the longest. The flag tells whether anything was cut.
FittedText fitText(std::string_view text, int width, const TextMeasure& measure) {
  if (measure(text) <= width) return {std::string(text), false};
  // Drop trailing blanks with the cut, so that "Total " never becomes "Total …".
  std::size_t keep = text.size();
  while (keep > 0) {
    // Asking for one byte less guarantees progress, so the loop ends even on malformed UTF-8.
    keep = characterBoundary(text, keep - 1);
    std::string_view head = text.substr(0, keep);
    while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
    std::string candidate = std::string(head) + std::string(kEllipsis);
    if (!head.empty() && measure(candidate) <= width) return {std::move(candidate), true};
  }
  // Last resort when not even one character fits; the ellipsis is returned even if it is itself
  // wider than the width.
  return {std::string(kEllipsis), true};
}

FittedText fitColumnTitle(std::string_view title, int width, const TextMeasure& measure) {
  // The two leading blanks are given up before any letter: a title 50 wide with blanks of 6 in a
  // column of 52 is shown whole but without them, and does not count as elided.
  const std::string padded = "  " + std::string(title);
  if (measure(padded) <= width) return {padded, false};
  return fitText(title, width, measure);
}

FittedText fitColumnTitle(std::string_view title, std::string_view shortTitle, int width, const TextMeasure& measure) {
  const FittedText whole = fitColumnTitle(title, width, measure);
  // The short title is taken only if the full one would be cut and the short one fits without its
  // blanks, so a short title is never itself cut.
  if (!whole.elided || shortTitle.empty() || measure(shortTitle) > width) return whole;
  return fitColumnTitle(shortTitle, width, measure);
}

FittedText fitNutrientName(int nutrient, int width, const TextMeasure& measure) {
  const auto measureReal = [&measure](std::string_view t) { return static_cast<double>(measure(t)); };
  const std::string_view label = nutrientLabelFor(nutrient, width, measureReal);
  // The catalog picks a label for the width; the cut here covers the case where even that label is
  // too wide.
  return fitText(label, width, measure);
}

// Takes the widest text over all nutrients for each need, so a column given that width holds every
// row without a cut.
AnalysisColumnNeeds analysisColumnNeeds(const TextMeasure& measure) {
  AnalysisColumnNeeds needs;
  const int unitGap = measure("  ");
  for (int i = 0; i < kNutrientCount; ++i) {
    const int longName = measure(nutrientLongName(i));
    needs.nameWithUnit = std::max(needs.nameWithUnit, longName + unitGap + measure(nutrientUnit(i)));
    needs.longName = std::max(needs.longName, longName);
    needs.mediumName = std::max(needs.mediumName, measure(nutrientMediumName(i)));
  }
  needs.value = measure("88888");
  needs.nameTitle = measure(str(kColumnTitles));
  // The three value columns share one need, the widest of their titles.
  for (int k = 1; k <= 3; ++k) needs.valueTitle = std::max(needs.valueTitle, measure(str(kColumnTitles + k)));
  needs.barTitle = measure(str(vsid::kPercentTitleShort));
  // The narrowest bar cell whose 200 % bar is long enough, drawn as the painter
  // draws it: the sign only where it fits, the text right of the bar.
  const int withSign = measure("888%");
  const int withoutSign = measure("888");
  // The bar cell is found by trial, because the sign's presence depends on the cell width and in
  // turn changes the room left for the bar. If no width below 4096 will do, the need keeps its
  // initial value.
  for (int width = 1; width < 4096; ++width) {
    const int text = percentSignFits(width, withSign) ? withSign : withoutSign;
    if (placeRequirementBar(Rect{0, 0, width, 1}, 200, text).bar.width() >= kMinFullBar) {
      needs.barCell = width;
      break;
    }
  }
  return needs;
}

// All or nothing: one nutrient whose name, gap and unit exceed the room makes the answer false for
// the whole column.
bool unitsFit(int room, const TextMeasure& measure) {
  const int gap = measure("  ");
  for (int i = 0; i < kNutrientCount; ++i)
    if (measure(nutrientLongName(i)) + gap + measure(nutrientUnit(i)) > room) return false;
  return true;
}

std::vector<LegendPiece> analysisLegend(const Rect& band, const TextMeasure& measure, bool partlyMeasured) {
  if (band.height() <= 0) return {};
  // Swatches are square and leave two pixels of the band's height free, up to 10: a band 8 high
  // gets 6, one 14 high gets 10.
  const int side = std::clamp(band.height() - 2, 0, 10);
  const int textGap = 3;      // swatch to its words
  const int pieceGap = side;  // between pieces
  std::array<int, 4> words{};
  int classes = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    words[k] = measure(str(readable_sid::kLegendBelow + static_cast<int>(k)));
    // With swatches of 10 and words of 30 the four classes take 4 * (10 + 3 + 30) + 3 * 10 = 202.
    classes += side + textGap + words[k] + (k > 0 ? pieceGap : 0);
  }
  const std::string caption(str(readable_sid::kLegendCaption));
  const int captionWidth = measure(caption);
  const bool withCaption = captionWidth + pieceGap + classes <= band.width();
  // The caption is dropped first; if the classes alone do not fit either, there is no legend at
  // all rather than a partial one.
  if (!withCaption && classes > band.width()) return {};

  std::vector<LegendPiece> pieces;
  // The legend is aligned to the right edge: starting here, the steps below add up so that the
  // last word ends at band.right.
  int x = band.right - classes - (withCaption ? captionWidth + pieceGap : 0);
  const int swatchTop = band.top + (band.height() - side) / 2;
  if (partlyMeasured && withCaption) {
    const std::string words(str(readable_sid::kLegendPartlyMeasured));
    const int wordsWidth = measure(words);
    const int width = side + textGap + wordsWidth + 2 * pieceGap;
    // The hatched entry uses only space left over to the left of the caption, and is omitted when
    // that is too small.
    if (x - width >= band.left) {
      LegendPiece piece;
      int at = x - width;
      piece.swatch = {at, swatchTop, at + side, swatchTop + side};
      piece.color = kWhite;
      piece.hatched = true;
      at += side + textGap;
      piece.text = {at, band.top, at + wordsWidth, band.bottom};
      piece.words = words;
      pieces.push_back(std::move(piece));
    }
  }
  if (withCaption) {
    pieces.push_back({Rect{}, kBlack, Rect{x, band.top, x + captionWidth, band.bottom}, caption});
    x += captionWidth + pieceGap;
  }
  for (std::size_t k = 0; k < 4; ++k) {
    if (k > 0) x += pieceGap;
    LegendPiece piece;
    piece.swatch = {x, swatchTop, x + side, swatchTop + side};
    piece.color = intakeColor(static_cast<IntakeClass>(k));
    x += side + textGap;
    piece.text = {x, band.top, x + words[k], band.bottom};
    piece.words = std::string(str(readable_sid::kLegendBelow + static_cast<int>(k)));
    x += words[k];
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

Rect labelRoom(const Rect& cell) {
  Rect r = cell;
  // A cell narrower than the margin gives an empty rectangle, not one with its right edge before
  // its left.
  r.right = std::max(r.left, r.right - kLabelRightMargin);
  return r;
}

// Places the percent text at the right end of the cell first, then fits the bar into what remains,
// so the two never overlap.
RequirementBarPlace placeRequirementBar(const Rect& cell, std::int64_t percent, int textWidth) {
  RequirementBarPlace place;
  Rect text = cell;
  text.top -= 1;
  text.bottom -= 1;
  text.right -= 2;
  text.left = std::max(cell.left, text.right - std::max(0, textWidth));
  place.text = text;

  const int room = text.left - 2 - cell.left;  // what the bar may cover
  std::int32_t width = requirementBarWidth(cell.width(), percent);
  // The test uses 200 and not this row's percent, so rows with equal cell and text widths share
  // one scale. In a cell 100 wide with text of 30 the room is 98 - 30 - 2 = 66; if the usual 200 %
  // bar is longer, 200 % becomes 66, 100 % becomes 33 and 300 % stops at 66.
  if (requirementBarWidth(cell.width(), 200) > room) {
    const std::int64_t capped = std::min<std::int64_t>(percent, 200);
    width = room > 0 ? static_cast<std::int32_t>(room * capped / 200) : 0;
  }
  place.bar = {cell.left, cell.top, cell.left + std::max<std::int32_t>(0, width), cell.bottom};
  return place;
}

namespace {
// Right and bottom edges are outside, so a point on the border of two adjoining rectangles belongs
// to just one.
bool inside(const Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
}  // namespace

AnalysisHit analysisHitAt(const AnalysisGeometry& g, int x, int y) {
  AnalysisHit hit;
  for (int box = 0; box < kAnalysisBoxes; ++box) {
    if (inside(g.titleBand(box), x, y)) {
      hit.kind = AnalysisHit::Kind::kTitle;
      hit.box = box;
      return hit;
    }
    const Rect body = g.bodyFrame(box);
    if (!inside(body, x, y)) continue;
    // Boxes come in rows of five: 0 to 4 hold the first kAnalysisRows nutrients and later ones the
    // rest, so box 7 is column 2 of the second group.
    const int column = box % 5;
    for (int nutrient = box < 5 ? 0 : kAnalysisRows; nutrient < (box < 5 ? kAnalysisRows : kNutrientCount);
         ++nutrient) {
      Rect row = g.cell(column, nutrient);
      // The row is widened to the frame, so the margins beside a cell count as part of its row.
      row.left = body.left;
      row.right = body.right;
      if (!inside(row, x, y)) continue;
      hit.nutrient = nutrient;
      // Nutrient 0 has no bar hit even in the percent column; it is reported as a plain row.
      hit.kind = column == kPercentColumn && nutrient > 0 ? AnalysisHit::Kind::kBar : AnalysisHit::Kind::kRow;
      return hit;
    }
  }
  return hit;
}

// Gives the width to scale the calorie bars by, so that a 100 % bar ends before the text; 0 means
// there is no room for a bar. A cell of 100 with text of 48 leaves 50, and the search starts at 50
// / 0.66, cut to 75, and steps down until the bar fits.
int calorieSplitScaleWidth(int cellWidth, int textWidth) {
  const int room = cellWidth - textWidth - 2;
  if (calorieSplitBarLength(cellWidth, 100) <= room) return cellWidth;
  if (room <= 0) return 0;
  // The widest scale whose 100 % bar still fits the room.
  int width = static_cast<int>(room / 0.66);
  while (width > 0 && calorieSplitBarLength(width, 100) > room) --width;
  return width;
}

// The sign is kept only if the text and its 4 pixels leave at least half the cell: in a cell of 60
// the text may be up to 26 wide.
bool percentSignFits(int cellWidth, int widestWithSign) { return cellWidth - (widestWithSign + 4) >= cellWidth / 2; }

std::string percentLabel(const std::string& text, bool withSign) {
  if (withSign || text.empty() || text.back() != '%') return text;
  return text.substr(0, text.size() - 1);
}

std::string_view intakeClassWords(IntakeClass intake) {
  // The class value is the offset from the first string id, so the strings must stand in the order
  // of the enum.
  return str(readable_sid::kIntakeBelow + static_cast<int>(intake));
}

std::string nutrientRowTip(int nutrient, const AnalysisInputs& in) {
  const std::string unit(nutrientUnit(nutrient));
  std::string tip = formatText(str(readable_sid::kRowTipTitle), {nutrientLongName(nutrient), unit});
  tip += "\n" + formatText(str(readable_sid::kRowTipToday), {measuredAmountText(nutrient, in.day), unit});
  if (nutrient == 0) return tip;
  // How much of the day's food the figure covers, when not all of it.
  const NutrientCoverage coverage = coverageOf(in.day, nutrient);
  if (!coverage.complete() && !coverage.noData())
    tip += "\n" + formatText(str(89007), {std::to_string(coverage.percent())});
  // Tested before the requirement, since alcohol with a requirement above 0 would otherwise get
  // the line with a percentage.
  if (nutrient == kAlcohol) {
    // Alcohol shows its requirement as the caloric need dialog does, and no percentage.
    tip += "\n" + formatText(str(readable_sid::kRowTipRequirementOnly),
                             {wholeNumberText(shownRequirement(in.requirements, nutrient)), unit});
  } else if (in.requirements[nutrient] > 0) {
    tip += "\n" + formatText(str(readable_sid::kRowTipRequirement),
                             {wholeNumberText(in.requirements[nutrient]), unit,
                              std::to_string(percentOfRequirement(in.day, in.requirements, nutrient))});
  } else {
    tip += "\n" + std::string(str(readable_sid::kRowTipNoRequirement));
  }
  // One bound above 0 is enough to show the range; the other is then printed as it stands, even
  // when it is 0.
  if (in.preferredTo[nutrient] > 0 || in.preferredFrom[nutrient] > 0) {
    tip += "\n" + formatText(str(readable_sid::kRowTipRange), {wholeNumberText(in.preferredFrom[nutrient]),
                                                               wholeNumberText(in.preferredTo[nutrient]), unit});
  }
  return tip;
}

std::string requirementBarTip(int nutrient, const AnalysisInputs& in) {
  // The class comes from the preferred range while the percentage comes from the requirement, so
  // the two parts of the tip are judged against different figures.
  const IntakeClass intake = intakeClass(in.day, in.preferredFrom, in.preferredTo, nutrient);
  return formatText(
      str(readable_sid::kBarTip),
      {std::to_string(percentOfRequirement(in.day, in.requirements, nutrient)), intakeClassWords(intake)});
}

}  // namespace px
