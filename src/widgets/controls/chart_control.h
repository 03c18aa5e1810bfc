#pragma once
// ChartControl: the chart that dialogs draw their graphs with.
//
// A dialog sets the chart's properties (ChartProperty, ChartText) one at a time,
// exactly as it would on the chart of any dialog template: numbers (NumPoints,
// GraphType, DrawMode, ...), reals (GraphData) and texts (LabelText, LegendText,
// GraphTitle). Everything set is kept in a ChartState, so a test can read back what
// a dialog asked for.
//
// Drawing: nothing is drawn before the first "DrawMode", which also loads the
// charts library (output_plugin.h); "DrawMode" 2 or 3 redraws
// from the current data and settings, 5 prints the chart as shown, one page (on the
// printer given with setPrinter(), otherwise through print_output: the print dialog,
// or without a default printer the offer of a PDF file or the print preview). Once drawn, later
// changes are shown too, on the next turn of the event loop, so a property set
// after "DrawMode" is not lost. A click on the chart emits clicked() ("CLICK").
//
// Graph types: 2 pie, 3 bar, 6 line, 8 area; other values draw bars. Several sets
// are grouped bars, several lines, or stacked areas; on an area chart "GraphStyle" 2
// shows each point's sets as percentages of their sum, any other style the values.
// "GridStyle" 1 draws grid lines, 0 none. On a chart of one set, "ColorData" given
// for more than one item colours the points (bars, slices); otherwise it colours
// the sets. Colours are the 16 indices of chartColor(). "FontSize" scales, in
// percent, the texts chosen by the last "FontUse": 0 title, 1 axis titles, 2 point
// labels, 3 legend, 4 all.

#include <array>
#include <string_view>

#include <QWidget>

#include "models/analysis_graphs.h"
#include "models/chart_state.h"
#include "widgets/controls/output_plugin.h"
#include "widgets/controls/print_output.h"

class QChart;
class QGraphicsView;
class QPainter;
class QPrinter;

namespace px {

class ChartControl : public QWidget {
  Q_OBJECT

 public:
  explicit ChartControl(QWidget* parent = nullptr);
  ~ChartControl() override;

  void set(ChartProperty property, double value);
  void setText(ChartText property, std::string_view text);
  // What the axes stand for (see ChartAxes).
  void setAxes(ChartAxes axes);
  double get(ChartProperty property) const { return state_.get(property); }
  const ChartState& state() const { return state_; }
  // Takes over a whole state that a model has set property by property, then acts
  // on its last "DrawMode" as set() does (redraw, or print for 5). Font sizes given
  // with "FontUse"/"FontSize" stay as they were.
  void adopt(const ChartState& state);

  // The printer that "DrawMode" 5 prints on (not owned); null asks with a print dialog.
  void setPrinter(QPrinter* printer) { printer_ = printer; }
  // Draws the chart, as the current state describes it, into `target`.
  void render(QPainter& painter, const QRectF& target) const;
  // Prints the chart on one page of `printer`; false when the printer cannot be used.
  bool print(QPrinter& printer) const;
  // The chart's printout (one page), for the printer, the preview or a PDF file.
  PagePainter printout() const;

  // The chart shown now (null before the first "DrawMode").
  QChart* shownChart() const;
  // Times the shown chart was rebuilt.
  int redrawCount() const { return redraws_; }

 signals:
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A chart drawn is laid out anew for its new size (its point labels and title
  // are fitted to the room they have).
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The fonts and colours the chart is drawn with.
  ChartLook look() const;
  void redraw();
  void scheduleRedraw();
  void printRequested();

  ChartState state_;
  QGraphicsView* view_ = nullptr;  // made at the first drawing
  QPrinter* printer_ = nullptr;
  bool drawn_ = false;
  bool redrawPending_ = false;
  int redraws_ = 0;
  int fontUse_ = 4;
  std::array<double, 5> fontPercent_{100, 100, 100, 100, 100};
};

// Plays `script` into `chart`, in order, as into a chart state.
void playChartScript(const ChartScript& script, ChartControl& chart);

}  // namespace px
