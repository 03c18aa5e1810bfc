#pragma once
// Sizes of a chart's texts: a label font enlarged on request ("FontSize" 200 on the
// point labels) shrinks back as far as its labels need to stand whole side by side,
// but never below the chart's own font.

namespace px {

// The font size (points) for labels asked at `requested` points, whose widest label
// measures `widestAtRequested` at that size, when each label has `room` pixels:
// `requested` while the label fits, else the size at which it just fits, never less
// than `base`.
double fittedLabelSize(double requested, double base, double widestAtRequested, double room);

}  // namespace px
