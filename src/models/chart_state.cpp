/*
 * Stores what is assigned to a chart or panel through numbered properties and gives it back for
 * drawing. Chart data arrives as a stream: each assignment goes to the place a cursor points at
 * and moves that cursor on, so the order of assignments matters. Points, colors, labels and
 * legends have cursors of their own, which a data reset returns to the start. Properties without a
 * field go into a small list, and panel values are limited on the way in.
 */
#include "models/chart_state.h"

#include <algorithm>
#include <array>
#include <utility>

namespace px {

namespace {

// The names, in the order of the enumerations.
constexpr std::array<std::string_view, 16> kPropertyNames = {
    "DataReset",  "NumSets",   "NumPoints", "ThisSet",    "ThisPoint",  "GraphData", "ColorData", "GraphType",
    "GraphStyle", "GridStyle", "DrawMode",  "PrintStyle", "YAxisStyle", "Labels",    "FontUse",   "FontSize"};
constexpr std::array<std::string_view, 3> kTextNames = {"LabelText", "LegendText", "GraphTitle"};
// The tables are indexed by enumerator, so a name missing at the end would be read out of bounds.
// These checks catch a wrong length, not a wrong order.
static_assert(kPropertyNames.size() == static_cast<std::size_t>(ChartProperty::kFontSize) + 1);
static_assert(kTextNames.size() == static_cast<std::size_t>(ChartText::kGraphTitle) + 1);
constexpr std::array<std::string_view, 8> kPanelNames = {"ForeColor",    "FloodPercent", "FloodColor",  "FloodType",
                                                         "FloodShowPct", "BevelWidth",   "BorderWidth", "Outline"};
static_assert(kPanelNames.size() == std::size(kPanelProperties));

// Most sets or points a chart keeps: a tracker user's whole history of 16-bit count.
constexpr int kMaxCount = 65535;
// Limits the value while it is still a double, because converting one too large for an int is
// undefined.
int clampCount(double v) {
  if (v < 0) return 0;
  if (v > kMaxCount) return kMaxCount;
  return static_cast<int>(v);
}
}  // namespace

void ChartState::resetData() {
  // Colors, labels, legends and the title are kept. Only their cursors go back, so the next ones
  // assigned overwrite the old from the first on, and any beyond them remain.
  data_.clear();
  colorCursor_ = -1;
  labelCursor_ = 0;
  legendCursor_ = 0;
  thisSet_ = 1;
  thisPoint_ = 1;
}

void ChartState::store(float v) {
  // ThisSet and ThisPoint count from 1 but may be assigned 0. Such a value is dropped here, before
  // the subtraction below could wrap to a huge index.
  if (thisSet_ < 1 || thisPoint_ < 1) return;
  auto s = static_cast<std::size_t>(thisSet_ - 1), p = static_cast<std::size_t>(thisPoint_ - 1);
  if (s >= kMaxCount || p >= kMaxCount) return;
  if (data_.size() <= s) data_.resize(s + 1);
  // Rows grow as needed and skipped points become 0: a first value at point 5 puts four zeros
  // before it.
  if (data_[s].size() <= p) data_[s].resize(p + 1, 0.0f);
  data_[s][p] = v;
  ++thisPoint_;
  // With NumPoints 3, the fourth value after a reset lands in set 2, point 1. While NumPoints is 0
  // the set never advances by itself.
  if (numPoints_ > 0 && thisPoint_ > numPoints_) {
    ++thisSet_;
    thisPoint_ = 1;
  }
}

std::string_view chartPropertyName(ChartProperty property) {
  return kPropertyNames[static_cast<std::size_t>(property)];
}

std::string_view chartTextName(ChartText property) { return kTextNames[static_cast<std::size_t>(property)]; }

void ChartState::set(ChartProperty property, double value) {
  switch (property) {
    case ChartProperty::kDataReset:
      if (value != 0) resetData();
      return;
    case ChartProperty::kNumSets:
      numSets_ = clampCount(value);
      return;
    case ChartProperty::kNumPoints:
      numPoints_ = clampCount(value);
      return;
    case ChartProperty::kThisSet:
      thisSet_ = clampCount(value);
      // Choosing a set also aims the next color at it: ThisSet 3 makes the next ColorData fill
      // index 2. The advance inside store() does not move this cursor.
      colorCursor_ = thisSet_ - 1;
      return;
    case ChartProperty::kThisPoint:
      thisPoint_ = clampCount(value);
      return;
    case ChartProperty::kGraphData:
      store(static_cast<float>(value));
      return;
    case ChartProperty::kColorData: {
      // The cursor is -1 after a reset or ThisSet 0, and both mean the first set. Sets skipped
      // over get -1 for no color, and the mask keeps a color within 0..15, so 17 becomes 1.
      const int at = colorCursor_ < 0 ? 0 : colorCursor_;
      if (at < kMaxCount) {
        if (colors_.size() <= static_cast<std::size_t>(at)) colors_.resize(static_cast<std::size_t>(at) + 1, -1);
        colors_[static_cast<std::size_t>(at)] = static_cast<int>(value) & 15;
        colorCursor_ = at + 1;
      }
      return;
    }
    case ChartProperty::kGraphType:
      setGraphType(static_cast<GraphType>(static_cast<int>(value)));
      return;
    case ChartProperty::kGraphStyle:
      graphStyle_ = static_cast<int>(value);
      return;
    case ChartProperty::kGridStyle:
      gridStyle_ = static_cast<int>(value);
      return;
    case ChartProperty::kDrawMode:
      setDrawMode(static_cast<DrawMode>(static_cast<int>(value)));
      return;
    case ChartProperty::kPrintStyle:
    case ChartProperty::kYAxisStyle:
    case ChartProperty::kLabels:
    case ChartProperty::kFontUse:
    case ChartProperty::kFontSize:
      break;
  }
  // An existing entry is updated in place, so a property assigned repeatedly here adds just one
  // entry.
  for (auto& e : extra_) {
    if (e.property == property) {
      e.value = value;
      return;
    }
  }
  extra_.push_back({property, value});
}

void ChartState::setText(ChartText property, std::string_view text) {
  auto put = [&](std::vector<std::string>& texts, std::size_t& cursor) {
    // Replaces while old texts remain and appends after that. With three labels kept from before a
    // reset, the first three new ones overwrite them and the fourth is added.
    if (cursor < texts.size())
      texts[cursor] = std::string(text);
    else
      texts.emplace_back(text);
    ++cursor;
  };
  switch (property) {
    case ChartText::kLabelText:
      put(labels_, labelCursor_);
      return;
    case ChartText::kLegendText:
      put(legends_, legendCursor_);
      return;
    case ChartText::kGraphTitle:
      title_ = std::string(text);
      return;
  }
}

void ChartState::setDrawMode(DrawMode mode) {
  drawMode_ = static_cast<int>(mode);
  // Counts every assignment, even of the mode already set, so a repeated draw request can still be
  // noticed.
  ++drawCount_;
}

void ChartState::setGraphType(GraphType type) { graphType_ = static_cast<int>(type); }

double ChartState::get(ChartProperty property) const {
  switch (property) {
    case ChartProperty::kGraphType:
      return graphType_;
    case ChartProperty::kGraphStyle:
      return graphStyle_;
    case ChartProperty::kGridStyle:
      return gridStyle_;
    case ChartProperty::kNumSets:
      return numSets_;
    case ChartProperty::kNumPoints:
      return numPoints_;
    case ChartProperty::kDrawMode:
      return drawMode_;
    default:
      break;
  }
  // Finds the properties that set() filed in the list. Those that act at once, such as GraphData
  // or ThisSet, are never filed there and read as 0, like one not yet assigned.
  for (const auto& e : extra_)
    if (e.property == property) return e.value;
  return 0;
}

std::string_view panelPropertyName(PanelProperty property) { return kPanelNames[static_cast<std::size_t>(property)]; }

void PanelState::set(PanelProperty property, long value) {
  // Limited before narrowing, so a large long cannot change its sign or value as an int. The
  // colors and the flag use the full value instead, since a color may well exceed 1000.
  const int small = static_cast<int>(std::clamp(value, -1000L, 1000L));
  switch (property) {
    case PanelProperty::kForeColor:
      foreColor = static_cast<std::uint32_t>(value);
      break;
    case PanelProperty::kFloodPercent:
      setFloodPercent(small);
      break;
    case PanelProperty::kFloodColor:
      floodColor = static_cast<std::uint32_t>(value);
      break;
    case PanelProperty::kFloodType:
      floodType = small;
      break;
    case PanelProperty::kFloodShowPct:
      floodShowPct = value != 0;
      break;
    case PanelProperty::kBevelWidth:
      // A width of 50 is kept as 30, and a negative one as 0.
      bevelWidth = std::clamp(small, 0, 30);
      break;
    case PanelProperty::kBorderWidth:
      borderWidth = std::clamp(small, 0, 30);
      break;
    case PanelProperty::kOutline:
      outline = small;
      break;
  }
}

long PanelState::get(PanelProperty property) const {
  // Gives back the kept values, not those assigned: a bevel width set to 50 reads 30, and a
  // FloodShowPct of 5 reads 1.
  switch (property) {
    case PanelProperty::kForeColor:
      return static_cast<long>(foreColor);
    case PanelProperty::kFloodPercent:
      return floodPercent;
    case PanelProperty::kFloodColor:
      return static_cast<long>(floodColor);
    case PanelProperty::kFloodType:
      return floodType;
    case PanelProperty::kFloodShowPct:
      return floodShowPct ? 1 : 0;
    case PanelProperty::kBevelWidth:
      return bevelWidth;
    case PanelProperty::kBorderWidth:
      return borderWidth;
    case PanelProperty::kOutline:
      return outline;
  }
  return 0;
}

float ChartState::value(int set, int point) const {
  // Indexes count from 0 here, so value(0, 0) is what was stored at ThisSet 1, ThisPoint 1. Rows
  // may differ in length, hence the second check, and a missing point looks the same as a stored
  // 0.
  if (set < 0 || point < 0 || static_cast<std::size_t>(set) >= data_.size()) return 0.0f;
  const auto& row = data_[static_cast<std::size_t>(set)];
  return static_cast<std::size_t>(point) < row.size() ? row[static_cast<std::size_t>(point)] : 0.0f;
}

int ChartState::color(int set) const {
  // Returns -1 for a set beyond the colors assigned, the same mark that fills skipped sets, so
  // callers have one case to test.
  if (set < 0 || static_cast<std::size_t>(set) >= colors_.size()) return -1;
  return colors_[static_cast<std::size_t>(set)];
}

}  // namespace px
