#pragma once
// The chart a ChartControl shows, built with Qt Charts from the state its dialog set
// (graph type, sets, points, labels, legends, colours, grid, fonts; see
// widgets/controls/chart_control.h for what each property does).

#include <QSizeF>

#include "widgets/controls/output_plugin.h"

class QChart;

namespace px {

class ChartState;

// A new chart for `size` pixels (its texts fit that size); the caller owns it.
QChart* buildChart(const ChartState& state, const ChartLook& look, QSizeF size);

}  // namespace px
