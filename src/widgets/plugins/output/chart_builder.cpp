#include "widgets/plugins/output/chart_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "models/chart_state.h"
#include "models/chart_text.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

constexpr int kPie = static_cast<int>(GraphType::kPie);
constexpr int kLine = static_cast<int>(GraphType::kLine);
constexpr int kArea = static_cast<int>(GraphType::kArea);
constexpr int kPercentStyle = 2;
constexpr int kMaxDrawnPoints = 2000;
// Half the width of the band an area chart of one point is drawn as, in points.
constexpr double kLonePointHalfWidth = 0.4;
// The room the axis keeps on either side of a point label, in pixels.
constexpr double kAxisLabelPadding = 5;

// Colour indices for sets and points that were given none.
constexpr int kDefaultColors[] = {9, 12, 10, 14, 13, 11, 1, 4, 2, 6, 5, 3, 8, 7};

QColor indexed(const ChartLook& look, int index) {
  return look.colors[static_cast<std::size_t>(((index % 16) + 16) % 16)];
}

QColor defaultColor(const ChartLook& look, int k) {
  return indexed(look, kDefaultColors[static_cast<std::size_t>(k) % std::size(kDefaultColors)]);
}

// What the chart shows, read once from the state.
struct Plot {
  int sets = 1;
  int points = 0;                           // points drawn
  int total = 0;                            // points in the data
  std::vector<int> at;                      // the data point each drawn point shows
  std::vector<std::vector<double>> values;  // [set][point]
  QStringList labels;                       // one per point
  QStringList legends;                      // as given
  bool pointColors = false;                 // one set coloured point by point
};

Plot readPlot(const ChartState& s) {
  Plot p;
  p.sets = std::max(1, s.numSets());
  // A long history is drawn from evenly spread points, the first and last among them.
  p.total = s.numPoints();
  p.points = std::min(p.total, kMaxDrawnPoints);
  p.at.resize(static_cast<std::size_t>(p.points));
  for (int pt = 0; pt < p.points; ++pt)
    p.at[static_cast<std::size_t>(pt)] =
        p.total <= kMaxDrawnPoints ? pt
                                   : static_cast<int>(static_cast<std::int64_t>(pt) * (p.total - 1) / (p.points - 1));
  p.values.assign(static_cast<std::size_t>(p.sets), std::vector<double>(static_cast<std::size_t>(p.points)));
  for (int set = 0; set < p.sets; ++set)
    for (int pt = 0; pt < p.points; ++pt)
      p.values[static_cast<std::size_t>(set)][static_cast<std::size_t>(pt)] =
          s.value(set, p.at[static_cast<std::size_t>(pt)]);
  for (int pt = 0; pt < p.points; ++pt) {
    const auto& given = s.labels();
    const auto k = static_cast<std::size_t>(p.at[static_cast<std::size_t>(pt)]);
    p.labels << (k < given.size() ? toQString(given[k]) : QString::number(k + 1));
  }
  for (const auto& l : s.legends()) p.legends << toQString(l);
  p.pointColors = p.sets == 1 && s.color(1) >= 0;
  return p;
}

QColor setColor(const ChartState& s, const ChartLook& look, int set) {
  int c = s.color(set);
  return c >= 0 ? indexed(look, c) : defaultColor(look, set);
}

QColor pointColor(const ChartState& s, const ChartLook& look, int point) {
  int c = s.color(point);
  return c >= 0 ? indexed(look, c) : defaultColor(look, point);
}

QString setName(const Plot& p, int set) { return set < p.legends.size() ? p.legends[set] : QString(); }

// The point names of a one-set chart: its legend texts where given, else its labels.
QString pointName(const Plot& p, int point) { return point < p.legends.size() ? p.legends[point] : p.labels[point]; }

void scaleFont(QFont& f, double scale) {
  if (scale != 1.0 && f.pointSizeF() > 0) f.setPointSizeF(std::max(1.0, f.pointSizeF() * scale));
}

double fontScale(const ChartLook& look, int use) { return look.fontPercent[static_cast<std::size_t>(use)] / 100.0; }

// A point label of several lines ('\n' between them) as the axis draws it: the
// axis takes its labels as rich text, so the lines are escaped, broken there and
// centred under the point.
QString axisLabel(const QString& label) {
  if (!label.contains(QLatin1Char('\n'))) return label;
  QStringList lines = label.split(QLatin1Char('\n'));
  for (QString& line : lines) line = line.toHtmlEscaped();
  return QStringLiteral("<div align=\"center\">%1</div>").arg(lines.join(QStringLiteral("<br>")));
}

QStringList axisLabels(const QStringList& labels) {
  QStringList out;
  for (const QString& label : labels) out << axisLabel(label);
  return out;
}

// The width of a label's widest line.
double labelWidth(const QFontMetricsF& metrics, const QString& label) {
  double widest = 0;
  for (const QString& line : label.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Where `text` breaks best into two lines: the blank that leaves the wider of
// the two the narrowest; -1 for a text without one.
qsizetype balancedBreak(const QString& text, const QFontMetricsF& metrics) {
  qsizetype best = -1;
  double bestWidest = 0;
  for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
    const double widest =
        std::max(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at + 1)));
    if (best < 0 || widest < bestWidest) {
      best = at;
      bestWidest = widest;
    }
  }
  return best;
}

// A title wider than `width` as two lines rather than cut; a title that fits, or
// has no blank, as it is.
QString fittedTitle(const QString& title, const QFont& font, double width) {
  const QFontMetricsF metrics(font);
  if (width <= 0 || metrics.horizontalAdvance(title) <= width) return title;
  const qsizetype at = balancedBreak(title, metrics);
  if (at < 0) return title;
  return QStringLiteral("<div align=\"center\">%1<br>%2</div>")
      .arg(title.left(at).toHtmlEscaped(), title.mid(at + 1).toHtmlEscaped());
}

// A point label whose lines wider than `width` are each broken in two.
QString brokenLabel(const QString& label, const QFontMetricsF& metrics, double width) {
  QStringList lines = label.split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (metrics.horizontalAdvance(line) > width)
      if (const qsizetype at = balancedBreak(line, metrics); at >= 0) line[at] = QLatin1Char('\n');
  return lines.join(QLatin1Char('\n'));
}

// The largest pie, up to `largest` of the plot's shorter side, beside which the
// slices' outside labels stand whole within the plot area: a label stands at the
// end of an arm that reaches past the edge by a share of the radius, beside it.
// Where not even a small pie leaves room, the labels' font steps down.
void fitPieToLabels(QChart& chart, QPieSeries& series, QSizeF size, double largest) {
  constexpr double kLeast = 0.25;
  if (size.width() <= 0 || size.height() <= 0 || series.count() == 0) return;
  chart.resize(size);
  if (chart.layout()) chart.layout()->activate();
  const QRectF plot = chart.plotArea();
  if (plot.width() <= 0 || plot.height() <= 0) return;
  const double arm = 1 + series.slices().front()->labelArmLengthFactor();
  const double side = std::min(plot.width(), plot.height());
  double share = largest;
  for (int step = 0; step < 8; ++step) {
    double widest = 0, tallest = 0;
    for (const QPieSlice* slice : series.slices()) {
      if (!slice->isLabelVisible()) continue;
      const QFontMetricsF metrics(slice->labelFont());
      // A pixel of air each side, as the label's text item keeps.
      widest = std::max(widest, metrics.horizontalAdvance(slice->label()) + 8);
      tallest = std::max(tallest, metrics.height() + 4);
    }
    const double radius = std::min((plot.width() / 2 - widest) / arm, (plot.height() / 2 - tallest) / arm);
    share = std::clamp(2 * radius / side, kLeast, largest);
    if (2 * radius / side >= kLeast) break;
    for (QPieSlice* slice : series.slices()) {
      QFont font = slice->labelFont();
      if (font.pointSizeF() <= 6) return series.setPieSize(share);
      font.setPointSizeF(font.pointSizeF() - 0.5);
      slice->setLabelFont(font);
    }
  }
  series.setPieSize(share);
}

}  // namespace

QChart* buildChart(const ChartState& state, const ChartLook& look, QSizeF size) {
  const Plot p = readPlot(state);
  auto* chart = new QChart;
  QFont titleFont = chart->titleFont();
  titleFont.setBold(true);
  scaleFont(titleFont, fontScale(look, 0));
  chart->setTitleFont(titleFont);
  // The chart's margins and the title's own padding take about 24 pixels.
  chart->setTitle(fittedTitle(toQString(state.title()), titleFont, size.width() - 24));
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->setBackgroundRoundness(0);
  const int type = state.graphType();
  const bool grid = state.gridStyle() != 0;
  QFont labelFont = chart->font();
  scaleFont(labelFont, fontScale(look, 2));

  QPieSeries* pie = nullptr;
  if (type == kPie) {
    auto* series = new QPieSeries;
    double total = 0;
    for (int pt = 0; pt < p.points; ++pt) total += std::max(0.0, p.values[0][static_cast<std::size_t>(pt)]);
    for (int pt = 0; pt < p.points; ++pt) {
      double v = std::max(0.0, p.values[0][static_cast<std::size_t>(pt)]);
      auto* slice = series->append(pointName(p, pt), v);
      slice->setColor(pointColor(state, look, pt));
      slice->setBorderColor(Qt::black);
      if (v > 0 && total > 0) {
        slice->setLabel(QStringLiteral("%1 %2%").arg(pointName(p, pt)).arg(std::lround(100.0 * v / total)));
        slice->setLabelVisible(true);
        slice->setLabelFont(labelFont);
      }
    }
    // Long slice names need more room around the pie to stand whole.
    int longest = 0;
    for (int pt = 0; pt < p.points; ++pt) longest = std::max(longest, static_cast<int>(pointName(p, pt).size()));
    series->setPieSize(longest > 10 ? 0.45 : 0.6);
    chart->addSeries(series);
    chart->legend()->setVisible(!p.legends.isEmpty());
    // Beside the pie, one name a line, the legend has room for whole names.
    chart->legend()->setAlignment(Qt::AlignRight);
    // The legend names the slices, not the percentages of the labels.
    const auto markers = chart->legend()->markers(series);
    for (int pt = 0; pt < markers.size() && pt < p.points; ++pt) markers[pt]->setLabel(pointName(p, pt));
    pie = series;
  } else {
    double low = 0, high = 0;
    auto* axisY = new QValueAxis;
    QAbstractAxis* axisX = nullptr;
    std::vector<QAbstractSeries*> added;

    if (type == kLine || type == kArea) {
      const bool percent = type == kArea && state.graphStyle() == kPercentStyle && p.sets > 1;
      std::vector<double> base(static_cast<std::size_t>(p.points), 0.0);
      std::vector<double> sums(static_cast<std::size_t>(p.points), 0.0);
      for (int set = 0; set < p.sets; ++set)
        for (int pt = 0; pt < p.points; ++pt)
          sums[static_cast<std::size_t>(pt)] +=
              std::max(0.0, p.values[static_cast<std::size_t>(set)][static_cast<std::size_t>(pt)]);
      const bool categories = !state.labels().empty();
      auto x = [&](int pt) {
        return categories ? static_cast<double>(pt) : static_cast<double>(p.at[static_cast<std::size_t>(pt)] + 1);
      };
      for (int set = 0; set < p.sets; ++set) {
        auto* upper = new QLineSeries;
        QLineSeries* lower = nullptr;
        if (type == kArea) lower = new QLineSeries;
        for (int pt = 0; pt < p.points; ++pt) {
          auto idx = static_cast<std::size_t>(pt);
          double v = p.values[static_cast<std::size_t>(set)][idx];
          if (type == kArea) {
            v = std::max(0.0, v);
            if (percent) v = sums[idx] > 0 ? 100.0 * v / sums[idx] : 0.0;
            // A single point has no width to fill: it is drawn as a band around it.
            if (p.points == 1) lower->append(x(pt) - kLonePointHalfWidth, base[idx]);
            lower->append(x(pt) + (p.points == 1 ? kLonePointHalfWidth : 0), base[idx]);
            base[idx] += v;
            v = base[idx];
            if (p.points == 1) upper->append(x(pt) - kLonePointHalfWidth, v);
          }
          upper->append(x(pt) + (type == kArea && p.points == 1 ? kLonePointHalfWidth : 0), v);
          low = std::min(low, v);
          high = std::max(high, v);
        }
        QColor color = setColor(state, look, set);
        QAbstractSeries* series = upper;
        if (type == kArea) {
          auto* area = new QAreaSeries(upper, lower);
          // An area series does not own the lines it spans: it deletes them with itself.
          upper->setParent(area);
          lower->setParent(area);
          area->setColor(color);
          area->setBorderColor(color.darker(150));
          series = area;
        } else {
          QPen pen(color);
          pen.setWidth(2);
          upper->setPen(pen);
          upper->setPointsVisible(p.points < 60);
        }
        series->setName(setName(p, set));
        chart->addSeries(series);
        added.push_back(series);
      }
      if (percent) high = 100;
      if (categories) {
        auto* cat = new QBarCategoryAxis;
        cat->append(axisLabels(p.labels));
        axisX = cat;
      } else {
        auto* val = new QValueAxis;
        // Half a point's room beyond the first and the last point of a line, so
        // that a point drawn there stands whole inside the plot; a lone point of
        // an area gets a band of its own.
        const double pad = type == kLine ? 0.5 : 0.0;
        if (type == kArea && p.points == 1)
          val->setRange(1 - 2 * kLonePointHalfWidth, 1 + 2 * kLonePointHalfWidth);
        else
          val->setRange(1 - pad, std::max(type == kLine ? 1 : 2, p.total) + pad);
        val->setLabelFormat("%d");
        // Ticks on whole point numbers only, every step of 1, 2 or 5 times a power
        // of ten counted back from the last point, which always has its tick.
        const double span = std::max(1, p.total - 1);
        double step = 1;
        for (double scale = 1; span / step > 10; scale *= 10)
          for (double base : {1.0, 2.0, 5.0})
            if (span / (step = base * scale) <= 10) break;
        val->setTickType(QValueAxis::TicksDynamic);
        val->setTickAnchor(std::max(1, p.total));
        val->setTickInterval(step);
        axisX = val;
      }
    } else {
      QAbstractBarSeries* series = nullptr;
      if (p.pointColors) {
        // One set coloured bar by bar: a stack of one set per point, each non-zero
        // only at its own point.
        auto* stacked = new QStackedBarSeries;
        for (int pt = 0; pt < p.points; ++pt) {
          auto* bar = new QBarSet(p.labels[pt]);
          for (int k = 0; k < p.points; ++k) *bar << (k == pt ? p.values[0][static_cast<std::size_t>(pt)] : 0.0);
          bar->setColor(pointColor(state, look, pt));
          bar->setBorderColor(Qt::black);
          stacked->append(bar);
        }
        series = stacked;
      } else {
        auto* bars = new QBarSeries;
        for (int set = 0; set < p.sets; ++set) {
          auto* bar = new QBarSet(setName(p, set));
          for (int pt = 0; pt < p.points; ++pt)
            *bar << p.values[static_cast<std::size_t>(set)][static_cast<std::size_t>(pt)];
          bar->setColor(setColor(state, look, set));
          bar->setBorderColor(Qt::black);
          bars->append(bar);
        }
        series = bars;
      }
      for (const auto& row : p.values)
        for (double v : row) {
          low = std::min(low, v);
          high = std::max(high, v);
        }
      // A single set of a few bars carries its values on the bars.
      if (!p.pointColors && p.sets == 1 && p.points <= 12) {
        for (QBarSet* set : series->barSets()) set->setLabelColor(Qt::black);
        series->setLabelsVisible(true);
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        series->setLabelsPrecision(4);
      }
      chart->addSeries(series);
      added.push_back(series);
      auto* cat = new QBarCategoryAxis;
      cat->append(axisLabels(p.labels));
      axisX = cat;
    }

    // "YAxisStyle" 1 on a line chart: the value axis fits the data rather than starting at 0.
    if (type == kLine && static_cast<int>(state.get(ChartProperty::kYAxisStyle)) == 1 && p.points > 0) {
      low = high = p.values[0][0];
      for (const auto& row : p.values)
        for (double v : row) {
          low = std::min(low, v);
          high = std::max(high, v);
        }
      const double margin = std::max(1.0, (high - low) * 0.1);
      low = std::max(0.0, low - margin);
      high += margin;
    }
    if (high <= low) high = low + 1;
    // Room above the tallest bar for its value.
    if (high > 0 && type != kLine && type != kArea && !p.pointColors && p.sets == 1) high *= 1.12;
    axisY->setRange(low, high);
    if (!(type == kArea && state.graphStyle() == kPercentStyle && p.sets > 1)) {
      axisY->applyNiceNumbers();
      // A small chart gets no more value labels than stand whole beside its plot
      // (the plot takes its height less about three and a half lines; each label a
      // line and its padding): fewer, wider steps instead of labels cut to "...".
      if (size.height() > 0) {
        const double line = QFontMetricsF(chart->font()).height();
        const int fit = std::max(2, static_cast<int>((size.height() - 3.5 * line) / (line + 6)));
        for (int ticks = fit; axisY->tickCount() > fit && ticks >= 2; --ticks) {
          axisY->setRange(low, high);
          axisY->setTickCount(ticks);
          axisY->applyNiceNumbers();
        }
      }
    }
    // Whole numbers where the scale's steps are whole.
    const double step = (axisY->max() - axisY->min()) / std::max(1, axisY->tickCount() - 1);
    if (std::abs(step - std::round(step)) < 1e-9 && step >= 1) axisY->setLabelFormat("%d");
    // The point labels take the enlarged font while they still stand whole under
    // their points; the value scale keeps the chart's own size.
    QFont pointFont = labelFont;
    if (auto* cat = qobject_cast<QBarCategoryAxis*>(axisX); cat && p.points > 0 && pointFont.pointSizeF() > 0) {
      double widest = 0;
      const QFontMetricsF metrics(pointFont);
      for (const QString& label : p.labels) widest = std::max(widest, labelWidth(metrics, label) + 8);
      // The plot takes about two thirds of the chart's width, the value scale and
      // the margins the rest.
      const double room = 0.4 * (size.width() > 0 ? size.width() : 640.0) / p.points;
      pointFont.setPointSizeF(fittedLabelSize(pointFont.pointSizeF(), chart->font().pointSizeF(), widest, room));
      // Where even the smallest size leaves no room for every label under its
      // point (a long history), every k-th point keeps its label, whole, rather
      // than each showing a cut "...". The axis gives each of its n labels the
      // n + 1-th part of the plot's width, less a padding on either side, and cuts
      // a label that is wider; the value scale, its title and the margins take
      // about 100 pixels of the chart's width.
      QStringList labels = p.labels;
      const QFontMetricsF fitted(pointFont);
      auto widestOf = [&fitted](const QStringList& all) {
        double widest = 0;
        for (const QString& label : all) widest = std::max(widest, labelWidth(fitted, label));
        return widest;
      };
      widest = widestOf(labels);
      const double plotWidth = std::max(0.0, (size.width() > 0 ? size.width() : 640.0) - 100);
      auto standWhole = [&](int shown) { return widest + 2 * kAxisLabelPadding <= plotWidth / (shown + 1); };
      // A chart too narrow for even two labels side by side breaks their long
      // lines (a pressure's class) in two.
      if (!standWhole(std::min(2, p.points))) {
        for (QString& label : labels) label = brokenLabel(label, fitted, plotWidth / 3 - 2 * kAxisLabelPadding);
        widest = widestOf(labels);
        cat->setCategories(axisLabels(labels));
      }
      if (!standWhole(p.points)) {
        int every = 2;
        while (every < p.points && !standWhole((p.points + every - 1) / every)) ++every;
        auto* thinned = new QCategoryAxis;
        thinned->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        thinned->setStartValue(-0.5);
        thinned->setRange(-0.5, p.points - 0.5);
        for (int pt = 0; pt < p.points; pt += every) thinned->append(axisLabel(labels[pt]), pt);
        delete axisX;
        axisX = thinned;
      }
    }
    for (QAbstractAxis* axis : {axisX, static_cast<QAbstractAxis*>(axisY)}) {
      axis->setGridLineVisible(grid);
      axis->setLabelsFont(axis == axisX ? pointFont : chart->font());
      QFont t = axis->titleFont();
      scaleFont(t, fontScale(look, 1));
      axis->setTitleFont(t);
    }
    // The axes' titles: what the points are, and the unit of the values.
    axisX->setTitleText(toQString(state.axes().pointCaption));
    axisY->setTitleText(toQString(state.axes().valueUnit));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QAbstractSeries* s : added) {
      s->attachAxis(axisX);
      s->attachAxis(axisY);
    }
    chart->legend()->setVisible(!p.pointColors && !p.legends.isEmpty());
  }
  QFont legendFont = chart->legend()->font();
  scaleFont(legendFont, fontScale(look, 3));
  chart->legend()->setFont(legendFont);
  if (type != kPie) chart->legend()->setAlignment(Qt::AlignBottom);
  if (pie) fitPieToLabels(*chart, *pie, size, pie->pieSize());
  return chart;
}

}  // namespace px
