/*
 * Turns a sequence of named property assignments into chart contents that can be read back by
 * position. Successive data, colour, label and legend assignments each land at a cursor that then
 * moves on, so the order of calls matters. "ThisSet" and "ThisPoint" place the data cursor, and
 * "DataReset" rewinds all cursors. Names the state does not know go to a replaceable hook shared
 * by every chart.
 */
#include "models/chart_state.h"

#include <algorithm>
#include <array>
#include <utility>

namespace px {

namespace {

// The number properties the chart draws with but the state does not read itself.
constexpr std::array<std::string_view, 5> kChartOnlyProperties = {"PrintStyle", "YAxisStyle", "Labels", "FontUse",
                                                                  "FontSize"};

// A function-local static is built on first use, so the hook exists even for callers that run
// during static initialisation.
UnknownChartPropertyHook& unknownHook() {
  static UnknownChartPropertyHook hook;
  return hook;
}

void unknownProperty(std::string_view property) {
  // With no hook installed, the property is silently dropped.
  if (const UnknownChartPropertyHook& hook = unknownHook()) hook(property);
}

// Most sets or points a chart keeps: a tracker user's whole history of 16-bit count.
constexpr int kMaxCount = 65535;
// Limits the number before the cast, since converting a double outside int's range is undefined.
// Thus -3 gives 0, 70000 gives 65535 and 2.9 gives 2.
int clampCount(double v) {
  if (v < 0) return 0;
  if (v > kMaxCount) return kMaxCount;
  return static_cast<int>(v);
}
}  // namespace

// Clears the data but just rewinds the label, legend and colour cursors: old entries stay until
// overwritten, and the set and point counts are kept.
void ChartState::resetData() {
  data_.clear();
  colorCursor_ = -1;
  labelCursor_ = 0;
  legendCursor_ = 0;
  thisSet_ = 1;
  thisPoint_ = 1;
}

void ChartState::store(float v) {
  // The cursor counts from 1; a 0 from "ThisSet" or "ThisPoint" makes the value be ignored.
  if (thisSet_ < 1 || thisPoint_ < 1) return;
  auto s = static_cast<std::size_t>(thisSet_ - 1), p = static_cast<std::size_t>(thisPoint_ - 1);
  if (s >= kMaxCount || p >= kMaxCount) return;
  if (data_.size() <= s) data_.resize(s + 1);
  // Points skipped over read as 0. Rows grow separately and may differ in length.
  if (data_[s].size() <= p) data_[s].resize(p + 1, 0.0f);
  data_[s][p] = v;
  ++thisPoint_;
  // With 3 points per set, the value after set 1, point 3 goes to set 2, point 1. While the count
  // is 0, the cursor never moves to another set by itself.
  if (numPoints_ > 0 && thisPoint_ > numPoints_) {
    ++thisSet_;
    thisPoint_ = 1;
  }
}

void ChartState::set(std::string_view property, double value) {
  if (property == "DataReset") {
    if (value != 0) resetData();
  } else if (property == "NumSets") {
    numSets_ = clampCount(value);
  } else if (property == "NumPoints") {
    numPoints_ = clampCount(value);
  } else if (property == "ThisSet") {
    thisSet_ = clampCount(value);
    // Lets a following "ColorData" colour the chosen set. The point cursor is not moved.
    colorCursor_ = thisSet_ - 1;
  } else if (property == "ThisPoint") {
    thisPoint_ = clampCount(value);
  } else if (property == "GraphData") {
    store(static_cast<float>(value));
  } else if (property == "ColorData") {
    int at = colorCursor_ < 0 ? 0 : colorCursor_;
    if (at < kMaxCount) {
      // Sets skipped over get -1, which color() reports as no colour given.
      if (colors_.size() <= static_cast<std::size_t>(at)) colors_.resize(static_cast<std::size_t>(at) + 1, -1);
      // Keeps the low four bits, so 17 becomes 1.
      colors_[static_cast<std::size_t>(at)] = static_cast<int>(value) & 15;
      colorCursor_ = at + 1;
    }
  } else if (property == "GraphType") {
    setGraphType(static_cast<GraphType>(static_cast<int>(value)));
  } else if (property == "GraphStyle") {
    graphStyle_ = static_cast<int>(value);
  } else if (property == "GridStyle") {
    gridStyle_ = static_cast<int>(value);
  } else if (property == "DrawMode") {
    setDrawMode(static_cast<DrawMode>(static_cast<int>(value)));
  } else if (std::find(kChartOnlyProperties.begin(), kChartOnlyProperties.end(), property) ==
             kChartOnlyProperties.end()) {
    unknownProperty(property);
  } else {
    // Replaces an earlier value, so each name has one entry.
    for (auto& e : extra_) {
      if (e.name == property) {
        e.value = value;
        return;
      }
    }
    extra_.push_back({std::string(property), value});
  }
}

void ChartState::setText(std::string_view property, std::string_view text) {
  // Overwrites at the cursor or appends at the end. After a reset, two new labels over three old
  // ones leave the third in place.
  auto put = [&](std::vector<std::string>& texts, std::size_t& cursor) {
    if (cursor < texts.size()) texts[cursor] = std::string(text);
    else texts.emplace_back(text);
    ++cursor;
  };
  if (property == "LabelText") {
    put(labels_, labelCursor_);
  } else if (property == "LegendText") {
    put(legends_, legendCursor_);
  } else if (property == "GraphTitle") {
    title_ = std::string(text);
  } else {
    unknownProperty(property);
  }
}

void ChartState::setDrawMode(DrawMode mode) {
  drawMode_ = static_cast<int>(mode);
  // Counts a repeated mode too, so each request can be noticed.
  ++drawCount_;
}

void ChartState::setGraphType(GraphType type) { graphType_ = static_cast<int>(type); }

UnknownChartPropertyHook setUnknownChartPropertyHook(UnknownChartPropertyHook hook) {
  // Hands back the former hook so that a caller can restore it.
  return std::exchange(unknownHook(), std::move(hook));
}

double ChartState::get(std::string_view property) const {
  if (property == "GraphType") return graphType_;
  if (property == "GraphStyle") return graphStyle_;
  if (property == "GridStyle") return gridStyle_;
  if (property == "NumSets") return numSets_;
  if (property == "NumPoints") return numPoints_;
  if (property == "DrawMode") return drawMode_;
  for (const auto& e : extra_)
    if (e.name == property) return e.value;
  // Also the answer for names that can be set but are not read back here, such as "ThisSet".
  return 0;
}

float ChartState::value(int set, int point) const {
  if (set < 0 || point < 0 || static_cast<std::size_t>(set) >= data_.size()) return 0.0f;
  const auto& row = data_[static_cast<std::size_t>(set)];
  return static_cast<std::size_t>(point) < row.size() ? row[static_cast<std::size_t>(point)] : 0.0f;
}

int ChartState::color(int set) const {
  if (set < 0 || static_cast<std::size_t>(set) >= colors_.size()) return -1;
  return colors_[static_cast<std::size_t>(set)];
}

}  // namespace px
