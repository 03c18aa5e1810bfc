// The chart, spin button and three-dimensional panel and button, driven the way
// the dialogs drive them.

#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLineSeries>
#include <QPieSeries>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QValueAxis>

#include <cmath>
#include <QtTest>

#include "widgets/controls/button_3d.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/control_colors.h"
#include "widgets/controls/panel_3d.h"
#include "widgets/controls/spin_button.h"
#include "widgets/controls/svg_picture.h"
#include "widgets/shell/shell_resources.h"

using namespace px;

namespace {

// A chart that has drawn nothing has a null shownChart(), so this answers with an empty list.
// Callers can then take value(0), get a null pointer and fail a check instead of crashing.
QList<QAbstractSeries*> seriesOf(const ChartControl& chart) {
  return chart.shownChart() ? chart.shownChart()->series() : QList<QAbstractSeries*>{};
}

// The upper line of an area series as plain values.
QList<double> upperValues(QAbstractSeries* s) {
  // The cast is unchecked, so pass nothing but an area series. In a stacked chart the upper line
  // holds the running sum of the sets up to this one, not the set's own values.
  QList<double> out;
  for (const QPointF& p : static_cast<QAreaSeries*>(s)->upperSeries()->points()) out << p.y();
  return out;
}

}  // namespace

// Each test builds its own control and sets its properties in the order a dialog would. It then
// reads back either the stored state or the Qt objects the control made. For the chart that means
// values first, then a draw mode, then a look at shownChart(). A slot ending in _data supplies the
// rows for the slot of the same name without the ending.
class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void chartKeepsWhatWasSetAndDrawsOnlyOnDrawMode();
  void chartDrawsEachGraphType_data();
  void chartDrawsEachGraphType();
  void chartStackedAreaInValuesAndPercentages();
  void chartColoursTheBarsOfOneSet();
  void chartFillsTheAreaOfOnePoint();
  void chartLabelsOnlyEveryKthPointWhereAllCannotStandWhole();
  void chartShowsPropertiesSetAfterDrawMode();
  void chartEmitsClickAndPrints();
  void chartLeavesRoomForTheLastPointAndTitlesItsAxes();
  void spinRepeatsWhileHeldAndStepsOnceOnAClick();
  void spinKeysAndSideBySideArrows();
  void panelClampsFloodPercentAndKeepsProperties_data();
  void panelClampsFloodPercentAndKeepsProperties();
  void panelFillsFromTheChosenSide();
  void buttonEmitsClick();
  void svgPictureDrawnAsTheIconEngineDrawsIt();
};

// Setting properties and drawing are separate steps: a chart that is already visible must still
// have no drawing until the draw mode is set.
void ControlsTest::chartKeepsWhatWasSetAndDrawsOnlyOnDrawMode() {
  ChartControl chart;
  chart.resize(400, 300);
  chart.show();
  // The weight tracker's opening and refresh.
  chart.set(ChartProperty::kGraphType, 6);
  chart.set(ChartProperty::kLabels, 3);
  chart.set(ChartProperty::kYAxisStyle, 1);
  chart.set(ChartProperty::kDataReset, 1);
  chart.set(ChartProperty::kNumPoints, 3);
  // The value carries no index: each one goes to the next point, so 182, 180 and 177 land on
  // points 0, 1 and 2.
  for (double w : {182.0, 180.0, 177.0}) chart.set(ChartProperty::kGraphData, w);
  chart.setText(ChartText::kGraphTitle, "Ann's weight trend over 3 weeks");
  chart.set(ChartProperty::kGridStyle, 1);
  QVERIFY(chart.shownChart() == nullptr);
  QCOMPARE(chart.get(ChartProperty::kGraphType), 6.0);
  QCOMPARE(chart.get(ChartProperty::kLabels), 3.0);
  QCOMPARE(chart.get(ChartProperty::kYAxisStyle), 1.0);

  chart.set(ChartProperty::kDrawMode, 2);
  QVERIFY(chart.shownChart() != nullptr);
  // state() counts sets and points from zero, so this is the third point of the first set, while
  // kThisSet and kThisPoint count from one. The stored value is a float, hence the suffix:
  // QCOMPARE wants the same type on both sides.
  QCOMPARE(chart.state().value(0, 2), 177.0f);
  QCOMPARE(chart.shownChart()->title(), QStringLiteral("Ann's weight trend over 3 weeks"));
  auto series = seriesOf(chart);
  QCOMPARE(series.size(), 1);
  auto* line = qobject_cast<QLineSeries*>(series[0]);
  // A failed QVERIFY leaves the test function, so the pointer is not used below when the cast gave
  // null.
  QVERIFY(line);
  QCOMPARE(line->count(), 3);
  QCOMPARE(line->at(0).y(), 182.0);
  QCOMPARE(line->at(2).y(), 177.0);
  const auto axes = chart.shownChart()->axes(Qt::Vertical);
  QCOMPARE(axes.size(), 1);
  QVERIFY(axes[0]->isGridLineVisible());

  // The values are not entered again: the second drawing works from what the chart kept. The axes
  // are asked for anew because the earlier pointers need not survive a redraw.
  chart.set(ChartProperty::kGridStyle, 0);
  chart.set(ChartProperty::kDrawMode, 2);
  QVERIFY(!chart.shownChart()->axes(Qt::Vertical)[0]->isGridLineVisible());
}

void ControlsTest::chartLeavesRoomForTheLastPointAndTitlesItsAxes() {
  // One point has no span at all, and the larger counts are too many to lean on one fixed tick
  // spacing.
  for (int n : {1, 12, 16, 37}) {
    ChartControl chart;
    chart.resize(400, 300);
    chart.set(ChartProperty::kGraphType, 6);
    chart.set(ChartProperty::kDataReset, 1);
    chart.set(ChartProperty::kNumPoints, n);
    // The values run 170 to 174 and start over, so the vertical range stays small and the
    // horizontal axis is what differs between the counts.
    for (int k = 0; k < n; ++k) chart.set(ChartProperty::kGraphData, 170 + k % 5);
    chart.setAxes({"lbs/kg", "Entry"});
    chart.set(ChartProperty::kDrawMode, 2);
    auto* x = qobject_cast<QValueAxis*>(chart.shownChart()->axes(Qt::Horizontal).value(0));
    QVERIFY2(x, qPrintable(QString::number(n)));
    // Room beyond the first and the last point, and a tick (with its number) at the last.
    QVERIFY(x->min() < 1);
    QVERIFY(x->max() > n);
    // Ticks stand at the anchor plus whole multiples of the interval. A fraction here would put
    // the last point between two ticks, without a number of its own.
    const double steps = (n - x->tickAnchor()) / x->tickInterval();
    QCOMPARE(steps, std::round(steps));
    // The last point may lie no further than just under one interval after the anchor. Together
    // with the whole number of steps above, that leaves zero steps: the anchor is the last point
    // itself, and the other ticks are counted back from it.
    QVERIFY(n - x->tickAnchor() >= 0 && n - x->tickAnchor() < x->tickInterval());
    QCOMPARE(x->titleText(), QStringLiteral("Entry"));
    QCOMPARE(chart.shownChart()->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("lbs/kg"));
  }
}

// The second column picks the branch that reads the values back, since each kind of series keeps
// them in a different class. The last row covers a type number without a drawing of its own, which
// falls back to bars.
void ControlsTest::chartDrawsEachGraphType_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("kind");
  QTest::newRow("pie") << 2 << "pie";
  QTest::newRow("bar") << 3 << "bar";
  QTest::newRow("line") << 6 << "line";
  QTest::newRow("area") << 8 << "area";
  QTest::newRow("other types draw bars") << 1 << "bar";
}

// Whatever the series class, the values are gathered into one list, so a single comparison at the
// end serves every row.
void ControlsTest::chartDrawsEachGraphType() {
  QFETCH(int, type);
  QFETCH(QString, kind);
  ChartControl chart;
  chart.set(ChartProperty::kGraphType, type);
  chart.set(ChartProperty::kNumPoints, 3);
  for (const char* label : {"Protein", "Carbo.", "Fat"}) chart.setText(ChartText::kLabelText, label);
  for (double v : {8.0, 11.0, 8.0}) chart.set(ChartProperty::kGraphData, v);
  chart.set(ChartProperty::kDrawMode, 3);
  auto series = seriesOf(chart);
  QCOMPARE(series.size(), 1);
  QList<double> shown;
  if (kind == "pie") {
    auto* pie = qobject_cast<QPieSeries*>(series[0]);
    QVERIFY(pie);
    for (auto* slice : pie->slices()) shown << slice->value();
  } else if (kind == "bar") {
    auto* bars = qobject_cast<QAbstractBarSeries*>(series[0]);
    QVERIFY(bars);
    // Without colours per point, all three bars belong to one set. chartColoursTheBarsOfOneSet
    // shows the other case, where each bar gets its own set.
    QCOMPARE(bars->barSets().size(), 1);
    for (int i = 0; i < bars->barSets()[0]->count(); ++i) shown << bars->barSets()[0]->at(i);
  } else if (kind == "line") {
    auto* line = qobject_cast<QLineSeries*>(series[0]);
    QVERIFY(line);
    for (const QPointF& p : line->points()) shown << p.y();
  } else {
    // The class is checked before upperValues, which casts without looking.
    QVERIFY(qobject_cast<QAreaSeries*>(series[0]));
    shown = upperValues(series[0]);
  }
  QCOMPARE(shown, (QList<double>{8, 11, 8}));
}

// Covers the same figures drawn first as shares of each day's total and then as plain sums, with
// the style changed between two drawings and the data left alone.
void ControlsTest::chartStackedAreaInValuesAndPercentages() {
  // The diet tracker: three series (protein, carbohydrate, fat Calories) over two days.
  ChartControl chart;
  for (int s = 1; s <= 3; ++s) {
    chart.set(ChartProperty::kThisSet, s);
    // These colours and the legends below are set before the data reset and are still expected on
    // the drawn series, so the reset must not clear them.
    chart.set(ChartProperty::kColorData, s == 1 ? 2 : s == 2 ? 0 : 12);
  }
  for (const char* legend : {"Pro", "Car", "Fat"}) chart.setText(ChartText::kLegendText, legend);
  chart.set(ChartProperty::kGraphType, 8);
  chart.set(ChartProperty::kGraphStyle, 2);
  chart.set(ChartProperty::kDataReset, 1);
  chart.set(ChartProperty::kNumPoints, 2);
  chart.set(ChartProperty::kNumSets, 3);
  // Rows are days and columns are sets. The day totals, 300 + 900 + 800 = 2000 and 100 + 100 + 200
  // = 400, are what the percentages are taken from.
  const double days[2][3] = {{300, 900, 800}, {100, 100, 200}};
  for (int q = 1; q <= 2; ++q)
    for (int s = 1; s <= 3; ++s) {
      // The set and the point are named before each value, both counted from one, so the data can
      // arrive day by day although the chart draws it set by set.
      chart.set(ChartProperty::kThisSet, s);
      chart.set(ChartProperty::kThisPoint, q);
      chart.set(ChartProperty::kGraphData, days[q - 1][s - 1]);
    }
  chart.set(ChartProperty::kDrawMode, 2);
  auto series = seriesOf(chart);
  QCOMPARE(series.size(), 3);
  QCOMPARE(series[0]->name(), QStringLiteral("Pro"));
  QCOMPARE(static_cast<QAreaSeries*>(series[0])->color(), chartColor(2));
  QCOMPARE(upperValues(series[0]), (QList<double>{15, 25}));  // shares of 2000 and 400
  // Day one is (300 + 900) / 2000 = 60 percent, day two (100 + 100) / 400 = 50 percent.
  QCOMPARE(upperValues(series[1]), (QList<double>{60, 50}));  // stacked on the first
  // The top set closes the stack, so its upper line is 100 on every day whatever the totals are.
  QCOMPARE(upperValues(series[2]), (QList<double>{100, 100}));

  // Style 0 stacks the values themselves: the first set shows its own 300 and 100, and the top
  // line shows the day totals.
  chart.set(ChartProperty::kGraphStyle, 0);
  chart.set(ChartProperty::kDrawMode, 2);
  series = seriesOf(chart);
  QCOMPARE(upperValues(series[0]), (QList<double>{300, 100}));
  QCOMPARE(upperValues(series[2]), (QList<double>{2000, 400}));
}

void ControlsTest::chartFillsTheAreaOfOnePoint() {
  // The diet tracker with one recorded day: a band, not an area of no width.
  for (bool labelled : {false, true}) {
    // Run with and without a point label, because a label may lead to a different kind of
    // horizontal axis.
    ChartControl chart;
    chart.set(ChartProperty::kGraphType, 8);
    chart.set(ChartProperty::kDataReset, 1);
    chart.set(ChartProperty::kNumPoints, 1);
    chart.set(ChartProperty::kNumSets, 2);
    for (int s = 1; s <= 2; ++s) {
      chart.set(ChartProperty::kThisSet, s);
      chart.set(ChartProperty::kThisPoint, 1);
      // The sets get 100 and 200, so the upper line of the second one lies at 100 + 200 = 300.
      chart.set(ChartProperty::kGraphData, 100.0 * s);
    }
    if (labelled) chart.setText(ChartText::kLabelText, "12-25");
    chart.set(ChartProperty::kDrawMode, 2);
    const auto series = seriesOf(chart);
    QCOMPARE(series.size(), 2);
    const QLineSeries* upper = static_cast<QAreaSeries*>(series[1])->upperSeries();
    // One value must become two points at the same height, since an outline through a single point
    // encloses nothing. Neighbouring points are one unit apart on the axis, so a width above 0.5
    // fills more than half of a point's room.
    QCOMPARE(upper->count(), 2);
    QVERIFY(upper->at(1).x() - upper->at(0).x() > 0.5);
    QCOMPARE(upper->at(0).y(), 300.0);
    // The band lies inside the axis.
    const auto* x = qobject_cast<QValueAxis*>(chart.shownChart()->axes(Qt::Horizontal)[0]);
    if (x) QVERIFY(x->min() <= upper->at(0).x() && upper->at(1).x() <= x->max());
  }
}

// Bars and lines are both tried with 40 long labels in a narrow chart, then three points are drawn
// to show that thinning does not happen without need.
void ControlsTest::chartLabelsOnlyEveryKthPointWhereAllCannotStandWhole() {
  for (int type : {3, 6}) {
    ChartControl chart;
    chart.resize(520, 260);
    chart.set(ChartProperty::kGraphType, type);
    chart.set(ChartProperty::kDataReset, 1);
    chart.set(ChartProperty::kNumPoints, 40);
    for (int i = 0; i < 40; ++i) {
      chart.set(ChartProperty::kGraphData, 150 + i % 5);
      // The days run 01 to 28 and then start over: i = 27 gives 2026-12-28 and i = 28 gives
      // 2026-12-01 (2). The suffix keeps all 40 texts different, which matters because a Qt
      // category axis needs unique labels.
      chart.setText(ChartText::kLabelText,
                    QStringLiteral("2026-12-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).toStdString() +
                        (i >= 28 ? " (2)" : ""));
    }
    chart.set(ChartProperty::kDrawMode, 2);
    auto* x = qobject_cast<QCategoryAxis*>(chart.shownChart()->axes(Qt::Horizontal)[0]);
    // QBarCategoryAxis does not derive from QCategoryAxis, so this cast succeeds for the thinned
    // axis and fails for the plain bar axis expected further down.
    QVERIFY2(x, "a thinned axis");
    const QStringList shown = x->categoriesLabels();
    // At least two labels are needed below, where the distance between the first two is measured.
    QVERIFY(shown.size() > 1 && shown.size() < 40);
    QCOMPARE(shown.first(), QStringLiteral("2026-12-01"));
    // Each label stands whole in the room of the points it speaks for.
    const QFontMetricsF metrics(x->labelsFont());
    // Counts 80 percent of the chart's width as plot area: 0.8 * 520 / 40 = 10.4 pixels for each
    // point.
    const double perPoint = 0.8 * 520 / 40;
    // A point is one unit wide on the axis, so the distance between the ends of two neighbouring
    // categories is the number of points one label speaks for. Seven points, for example, would
    // give a label 7 * 10.4 = 72.8 pixels.
    const int every = static_cast<int>(std::lround(x->endValue(shown[1]) - x->endValue(shown[0])));
    for (const QString& label : shown) QVERIFY(metrics.horizontalAdvance(label) <= every * perPoint);
  }
  // A few points keep every label.
  ChartControl few;
  few.resize(520, 260);
  few.set(ChartProperty::kGraphType, 3);
  few.set(ChartProperty::kDataReset, 1);
  few.set(ChartProperty::kNumPoints, 3);
  for (int i = 0; i < 3; ++i) few.set(ChartProperty::kGraphData, 150);
  few.set(ChartProperty::kDrawMode, 2);
  auto* cat = qobject_cast<QBarCategoryAxis*>(few.shownChart()->axes(Qt::Horizontal)[0]);
  QVERIFY(cat);
  // No label texts were set, so the points are named by their numbers, counted from one.
  QCOMPARE(cat->categories(), (QStringList{"1", "2", "3"}));
}

// In Qt Charts a colour belongs to a bar set, not to a single bar. To colour bars one by one, the
// chart has to split its one data set into as many bar sets as there are points.
void ControlsTest::chartColoursTheBarsOfOneSet() {
  // The body mass index chart: three bars coloured 1, 8 and 4.
  ChartControl chart;
  chart.set(ChartProperty::kGraphType, 3);
  chart.set(ChartProperty::kNumPoints, 3);
  for (const char* label : {"Avg.", "Obese", "You"}) chart.setText(ChartText::kLabelText, label);
  // With a single set, successive colours go to successive points. In the stacked area chart a
  // colour is given once for each set instead.
  for (int c : {1, 8, 4}) chart.set(ChartProperty::kColorData, c);
  for (double v : {25.0, 30.0, 36.5}) chart.set(ChartProperty::kGraphData, v);
  chart.set(ChartProperty::kDrawMode, 3);
  auto* bars = qobject_cast<QAbstractBarSeries*>(seriesOf(chart).value(0));
  QVERIFY(bars);
  QCOMPARE(bars->barSets().size(), 3);
  const int colours[] = {1, 8, 4};
  const double values[] = {25.0, 30.0, 36.5};
  for (int i = 0; i < 3; ++i) {
    QBarSet* set = bars->barSets()[i];
    QCOMPARE(set->color(), chartColor(colours[i]));
    QCOMPARE(set->at(i), values[i]);
    // Every bar set spans all the points and is zero except at its own. The second one is 0, 30,
    // 0, which keeps its bar above the second label.
    for (int k = 0; k < 3; ++k)
      if (k != i) QCOMPARE(set->at(k), 0.0);
  }
}

// Once a draw mode has been set, later changes must reach the screen without another one. The
// values here also come before the number of points and must survive it.
void ControlsTest::chartShowsPropertiesSetAfterDrawMode() {
  // The caloric analysis sets the pie type after asking for the drawing.
  ChartControl chart;
  chart.setText(ChartText::kGraphTitle, "149 calories");
  for (double v : {21.0, 30.0, 49.0}) chart.set(ChartProperty::kGraphData, v);
  chart.set(ChartProperty::kDrawMode, 3);
  chart.set(ChartProperty::kGraphType, 2);
  chart.set(ChartProperty::kGraphStyle, 4);
  chart.set(ChartProperty::kNumPoints, 3);
  // The redraw need not happen inside the set call, so this keeps the event loop running until the
  // pie appears or the time runs out.
  QTRY_VERIFY(qobject_cast<QPieSeries*>(seriesOf(chart).value(0)) != nullptr);
  auto* pie = qobject_cast<QPieSeries*>(seriesOf(chart)[0]);
  QCOMPARE(pie->count(), 3);
  QCOMPARE(pie->slices()[2]->value(), 49.0);
  QCOMPARE(chart.shownChart()->title(), QStringLiteral("149 calories"));
}

void ControlsTest::chartEmitsClickAndPrints() {
  ChartControl chart;
  chart.resize(400, 300);
  chart.show();
  QVERIFY(QTest::qWaitForWindowExposed(&chart));
  QSignalSpy clicks(&chart, &ChartControl::clicked);
  // With no chart drawn yet, the click lands on the control itself.
  QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(50, 50));  // before any drawing
  QCOMPARE(clicks.count(), 1);
  chart.set(ChartProperty::kGraphType, 3);
  chart.set(ChartProperty::kNumPoints, 2);
  chart.set(ChartProperty::kGraphData, 3);
  chart.set(ChartProperty::kGraphData, 4);
  chart.set(ChartProperty::kDrawMode, 3);
  auto* view = chart.findChild<QChartView*>();
  QVERIFY(view && view->isVisible());
  // The drawn chart is a child view that receives the mouse in the control's place, so its clicks
  // have to be passed on. The count must rise by exactly one, not by two from both widgets.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(60, 60));
  QCOMPARE(clicks.count(), 2);

  QTemporaryDir dir;
  const QString pdf = dir.filePath("chart.pdf");
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  // The chart is handed a pointer, so the printer has to stay alive until the printing below is
  // done.
  chart.setPrinter(&printer);
  chart.set(ChartProperty::kPrintStyle, 1);
  // Draw mode 5 prints. The file is read straight afterwards, so the document must be finished by
  // the time this call returns.
  chart.set(ChartProperty::kDrawMode, 5);
  QFile file(pdf);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  QVERIFY(bytes.startsWith("%PDF"));
  // A file of a few bytes could carry the signature alone; the size shows that there is some
  // content behind it.
  QVERIFY(bytes.size() > 1000);
  QCOMPARE(chart.get(ChartProperty::kPrintStyle), 1.0);
}

// A short click must give one step, a held button a run of steps, and releasing it must end the
// run.
void ControlsTest::spinRepeatsWhileHeldAndStepsOnceOnAClick() {
  SpinButton spin;
  spin.resize(17, 30);
  spin.show();
  QVERIFY(QTest::qWaitForWindowExposed(&spin));
  spin.set(SpinProperty::kDelay, 20);
  QSignalSpy ups(&spin, &SpinButton::spinUp);
  QSignalSpy downs(&spin, &SpinButton::spinDown);

  // In the default layout the arrows stand one above the other: y = 5 of 30 hits the upper one, y
  // = 25 the lower one.
  QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(8, 5));
  QCOMPARE(ups.count(), 1);

  ups.clear();
  QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(8, 25));
  // Waits out the pause before the first repeat and then 200 ms more. At 20 ms a step that has
  // room for about ten steps; asking for four allows for slow timers.
  QTest::qWait(SpinButton::kFirstRepeatMs + 200);
  QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(8, 25));
  const int held = static_cast<int>(downs.count());
  QVERIFY2(held >= 4, qPrintable(QStringLiteral("%1 steps").arg(held)));
  QCOMPARE(ups.count(), 0);
  // 100 ms would be enough for about five more steps if the timer were still running.
  QTest::qWait(100);
  QCOMPARE(downs.count(), held);  // released: no more steps
}

// These are the property values the desirable weight dialog gives its own spin button. Orientation
// 1 puts the arrows side by side.
void ControlsTest::spinKeysAndSideBySideArrows() {
  SpinButton spin;
  for (auto [property, value] : {std::pair{SpinProperty::kDelay, 150L},
                                 {SpinProperty::kSpinOrientation, 1L},
                                 {SpinProperty::kForeColor, 0xFF00FFL},
                                 {SpinProperty::kBorderThickness, 1L},
                                 {SpinProperty::kTdThickness, 2L}})
    spin.set(property, value);
  QCOMPARE(spin.get(SpinProperty::kDelay), 150L);
  QCOMPARE(spin.get(SpinProperty::kSpinOrientation), 1L);
  QCOMPARE(spin.get(SpinProperty::kForeColor), 0xFF00FFL);
  QCOMPARE(spin.get(SpinProperty::kTdThickness), 2L);
  spin.resize(40, 18);
  spin.show();
  QVERIFY(QTest::qWaitForWindowExposed(&spin));
  QSignalSpy ups(&spin, &SpinButton::spinUp);
  QSignalSpy downs(&spin, &SpinButton::spinDown);
  // Side by side, the left arrow steps down and the right one up.
  QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(5, 9));   // left arrow
  QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(35, 9));  // right arrow
  QCOMPARE(downs.count(), 1);
  QCOMPARE(ups.count(), 1);
  QTest::keyClick(&spin, Qt::Key_Up);
  QTest::keyClick(&spin, Qt::Key_Down);
  QTest::keyClick(&spin, Qt::Key_Down);
  // The counts include the clicks above: 1 + 1 steps up and 1 + 2 down. The Up and Down keys keep
  // their meaning although the arrows now point sideways.
  QCOMPARE(ups.count(), 2);
  QCOMPARE(downs.count(), 3);
}

// The input is a long and the kept value an int between 0 and 100. The last row does not fit in 16
// bits: cut to a signed 16-bit number, 100000 would be -31072 and end up as 0 instead of 100.
void ControlsTest::panelClampsFloodPercentAndKeepsProperties_data() {
  QTest::addColumn<long>("given");
  QTest::addColumn<int>("kept");
  QTest::newRow("below") << -5L << 0;
  QTest::newRow("zero") << 0L << 0;
  QTest::newRow("inside") << 57L << 57;
  QTest::newRow("full") << 100L << 100;
  QTest::newRow("above") << 150L << 100;
  QTest::newRow("far above") << 100000L << 100;
}

void ControlsTest::panelClampsFloodPercentAndKeepsProperties() {
  QFETCH(long, given);
  QFETCH(int, kept);
  Panel3D panel;
  panel.set(PanelProperty::kFloodPercent, given);
  QCOMPARE(panel.state().floodPercent, kept);
  // get() returns a long, so the expected int is cast to give QCOMPARE equal types.
  QCOMPARE(panel.get(PanelProperty::kFloodPercent), static_cast<long>(kept));
  panel.setCaption("Stage 1 Hypertension");
  panel.set(PanelProperty::kForeColor, 0xFF0000);
  panel.set(PanelProperty::kFloodType, 5);
  panel.set(PanelProperty::kBevelWidth, 2);
  panel.set(PanelProperty::kOutline, 1);
  QCOMPARE(panel.state().caption, std::string("Stage 1 Hypertension"));
  QCOMPARE(panel.state().foreColor, 0xFF0000u);
  QCOMPARE(panel.state().floodType, 5);
  QCOMPARE(panel.get(PanelProperty::kBevelWidth), 2L);
  QCOMPARE(panel.get(PanelProperty::kOutline), 1L);
}

void ControlsTest::panelFillsFromTheChosenSide() {
  for (int type : {1, 2}) {
    Panel3D panel;
    panel.resize(100, 20);
    panel.set(PanelProperty::kFloodColor, 0x0000FF);  // red as 0x00BBGGRR
    panel.set(PanelProperty::kFloodPercent, 50);
    panel.set(PanelProperty::kFloodType, type);
    // grab() renders the panel into a pixmap without its ever being shown.
    const QImage image = panel.grab().toImage();
    // Half of 100 pixels is flooded, so the edge lies near x = 50. The samples at 10 and 90 keep
    // well away from both that edge and the border.
    const QColor left = image.pixelColor(10, 10), right = image.pixelColor(90, 10);
    const QColor red(255, 0, 0);
    // Both sides are checked for each type, so a panel flooded all over fails as well: type 1 must
    // be red on the left and not on the right, type 2 the reverse.
    QCOMPARE(left == red, type == 1);
    QCOMPARE(right == red, type == 2);
  }
}

void ControlsTest::buttonEmitsClick() {
  Button3D button;
  button.setCaption(">>");
  button.setBevelWidth(3);
  QCOMPARE(button.text(), QStringLiteral(">>"));
  QCOMPARE(button.bevelWidth(), 3);
  button.resize(40, 24);
  button.show();
  QVERIFY(QTest::qWaitForWindowExposed(&button));
  QSignalSpy clicks(&button, &Button3D::clicked);
  // Without a position, the click goes to the middle of the button.
  QTest::mouseClick(&button, Qt::LeftButton);
  QCOMPARE(clicks.count(), 1);
}

// A picture drawn once at its size looks as the icon engine draws it, enabled and greyed.
void ControlsTest::svgPictureDrawnAsTheIconEngineDrawsIt() {
  // The pictures are read from resource paths, so the resources must be registered before the
  // first icon is loaded.
  initShellResources();
  for (const char* name : {"open", "print", "palatix", "weight_tracker", "find_highest"}) {
    const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
    const QIcon drawn = svgPictureIcon(path, QSize(16, 15));
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      // Images in different formats do not compare equal even when they look the same, so both are
      // brought to one format first.
      const QImage mine = drawn.pixmap(QSize(16, 15), mode).toImage().convertToFormat(QImage::Format_ARGB32);
      const QImage engine = QIcon(path).pixmap(QSize(16, 15), mode).toImage().convertToFormat(QImage::Format_ARGB32);
      // Two null images would compare equal, so a picture that failed to load has to be caught
      // before the comparison.
      QVERIFY2(!mine.isNull() && mine.size() == engine.size(), name);
      QVERIFY2(mine == engine, name);
    }
  }
}

// Supplies a main() with a QApplication, which widgets need before they can be built. The moc file
// is included after it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
