#pragma once
// ChartState: what a chart shows, set property by property as the dialogs set
// them (DataReset, NumSets, ThisSet, GraphData, LegendText, ...). The properties are
// the enumerations ChartProperty and ChartText, so a property no chart has does not
// compile; their names ("NumPoints") are what the command line prints. The chart
// widget draws from a ChartState; tests read one back to check what a dialog asked
// for. PanelState does the same for the three-dimensional panel.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace px {

// What the axes of a bar, line or area chart stand for, where the chart's owner
// knows it: the unit of the values ("lbs/kg", "g") and what the points along
// the other axis are ("Entry", "Date"). Either may be empty; the chart titles
// its axes with them.
struct ChartAxes {
  std::string valueUnit;
  std::string pointCaption;
  bool operator==(const ChartAxes&) const = default;
};

// What a "DrawMode" asks of a chart: kRedraw and kDraw both draw it from the current
// data and settings, kPrint prints it as shown.
enum class DrawMode { kRedraw = 2, kDraw = 3, kPrint = 5 };
// "GraphType": the kind of graph. A chart draws bars for a number it does not know.
enum class GraphType { kPie = 2, kBar = 3, kLine = 6, kArea = 8 };

// The number-valued properties of a chart. DataReset (non-zero) forgets the data,
// the colours' and texts' places; NumSets, NumPoints; ThisSet and ThisPoint (1-based)
// place the next GraphData value, which then moves on; ColorData colours the next set
// (or point); GraphType, GraphStyle, GridStyle, DrawMode (a request to draw or print,
// see DrawMode); and those only the chart's drawing reads: PrintStyle, YAxisStyle,
// Labels, FontUse, FontSize.
enum class ChartProperty {
  kDataReset,
  kNumSets,
  kNumPoints,
  kThisSet,
  kThisPoint,
  kGraphData,
  kColorData,
  kGraphType,
  kGraphStyle,
  kGridStyle,
  kDrawMode,
  kPrintStyle,
  kYAxisStyle,
  kLabels,
  kFontUse,
  kFontSize,
};
// The text-valued ones: the next point's label, the next set's legend, the title.
enum class ChartText { kLabelText, kLegendText, kGraphTitle };

// The chart's own names of the properties ("NumPoints", "LabelText"), as the command
// line prints them.
std::string_view chartPropertyName(ChartProperty property);
std::string_view chartTextName(ChartText property);

class ChartState {
 public:
  // Sets a number property; those the state does not read itself (PrintStyle,
  // YAxisStyle, Labels, FontUse, FontSize) are kept in `extra` for the chart.
  void set(ChartProperty property, double value);
  void setText(ChartText property, std::string_view text);
  // DrawMode and GraphType with their types.
  void setDrawMode(DrawMode mode);
  void setGraphType(GraphType type);
  // Reads back GraphType, GraphStyle, GridStyle, NumSets, NumPoints, DrawMode or one
  // kept in `extra`; 0 when never set (and for the others, which are not kept as set).
  double get(ChartProperty property) const;

  int numSets() const { return numSets_; }
  int numPoints() const { return numPoints_; }
  // Value of set s (0-based) at point p (0-based); 0 when never filled.
  float value(int set, int point) const;
  const std::vector<std::string>& labels() const { return labels_; }
  // Forgets the point labels given so far: the points are then named by number.
  void clearLabels() {
    labels_.clear();
    labelCursor_ = 0;
  }
  const std::vector<std::string>& legends() const { return legends_; }
  // Colour index 0..15 of set s (0-based), or -1 when none was given.
  int color(int set) const;
  const std::string& title() const { return title_; }
  // The axes' meaning; kept until set again (a data reset keeps it).
  void setAxes(ChartAxes axes) { axes_ = std::move(axes); }
  const ChartAxes& axes() const { return axes_; }
  int graphType() const { return graphType_; }
  int graphStyle() const { return graphStyle_; }
  int gridStyle() const { return gridStyle_; }
  // The last "DrawMode" set: 0 before the first, 2 or 3 redraw, 5 print.
  int drawMode() const { return drawMode_; }
  // How many times "DrawMode" was set (each one a redraw or print request).
  int drawCount() const { return drawCount_; }

  struct Extra {
    ChartProperty property;
    double value;
  };
  const std::vector<Extra>& extra() const { return extra_; }

 private:
  void resetData();
  void store(float v);

  int numSets_ = 1;
  int numPoints_ = 0;
  int thisSet_ = 1;                       // 1-based
  int thisPoint_ = 1;                     // 1-based
  std::vector<std::vector<float>> data_;  // [set][point]
  std::vector<std::string> labels_;
  std::vector<std::string> legends_;
  std::vector<int> colors_;
  int colorCursor_ = -1;          // successive "ColorData" assignments colour successive sets
  std::size_t labelCursor_ = 0;   // next "LabelText" position
  std::size_t legendCursor_ = 0;  // next "LegendText" position
  std::string title_;
  ChartAxes axes_;
  int graphType_ = 0;
  int graphStyle_ = 0;
  int gridStyle_ = 0;
  int drawMode_ = 0;
  int drawCount_ = 0;
  std::vector<Extra> extra_;
};

// The number-valued properties of the three-dimensional panel (see Panel3D); its
// caption is its one text.
enum class PanelProperty {
  kForeColor,
  kFloodPercent,
  kFloodColor,
  kFloodType,
  kFloodShowPct,
  kBevelWidth,
  kBorderWidth,
  kOutline,
};
inline constexpr PanelProperty kPanelProperties[] = {
    PanelProperty::kForeColor,    PanelProperty::kFloodPercent, PanelProperty::kFloodColor,  PanelProperty::kFloodType,
    PanelProperty::kFloodShowPct, PanelProperty::kBevelWidth,   PanelProperty::kBorderWidth, PanelProperty::kOutline};
// The panel's own name of a property ("FloodPercent"), as the command line prints it.
std::string_view panelPropertyName(PanelProperty property);

// The three-dimensional panel: a caption with a flood bar.
struct PanelState {
  std::string caption;
  std::uint32_t foreColor = 0;  // 0x00BBGGRR
  int floodPercent = 0;         // 0..100
  std::uint32_t floodColor = 0x00FF0000;
  int floodType = 0;
  bool floodShowPct = false;
  int bevelWidth = 0;
  int borderWidth = 0;
  int outline = 0;

  void setFloodPercent(int percent) { floodPercent = percent < 0 ? 0 : (percent > 100 ? 100 : percent); }
  // A property as the panel takes it: the flood within 0..100, the edges within 0..30.
  void set(PanelProperty property, long value);
  // A property as last set (colours as 0x00BBGGRR, FloodShowPct 0 or 1).
  long get(PanelProperty property) const;
};

}  // namespace px
