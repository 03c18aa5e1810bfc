// The chart's texts stand whole: pie slices carry their names and shares, a pie's
// legend stands beside it, bars carry their values, and enlarged point labels shrink
// back to fit while the value scale keeps the chart's own font.

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QRegularExpression>
#include <QValueAxis>
#include <QTemporaryDir>
#include <QtTest>

#include "models/analysis_graphs.h"
#include "models/calc/cholesterol_profile_model.h"
#include "domain/foods/food.h"
#include "domain/files/settings_store.h"
#include "widgets/controls/chart_control.h"

using namespace px;

class ChartLabelsTest : public QObject {
  Q_OBJECT

 private slots:
  void caloricSplitSlicesCarryTheirNames() {
    ChartControl chart;
    chart.resize(320, 280);
    playChartScript(CaloricAnalysisModel(foodAmounts(builtInFoodsOnly(), 0, 244), "food item").rightChart(), chart);
    QApplication::processEvents();
    QChart* shown = chart.shownChart();
    QVERIFY(shown);
    auto* pie = qobject_cast<QPieSeries*>(shown->series().value(0));
    QVERIFY(pie);
    QStringList labels;
    for (QPieSlice* slice : pie->slices()) labels << slice->label();
    QCOMPARE(labels, (QStringList{"Protein 20%", "Carbohydrate 30%", "Fat 50%"}));
  }

  void mealLegendStandsBesideThePie() {
    ChartControl chart;
    chart.resize(600, 380);
    std::array<ExactNutrients, 6> meals{};
    meals[0][1] = ExactAmount::fromWhole(500);
    meals[3][1] = ExactAmount::fromWhole(100);
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath("palatix.ini").toStdString());
    NutrientGraphModel model(settings, meals);
    playChartScript(model.opening(), chart);
    QChart* shown = chart.shownChart();
    QVERIFY(shown);
    QCOMPARE(shown->legend()->alignment(), Qt::AlignRight);
    auto* pie = qobject_cast<QPieSeries*>(shown->series().value(0));
    QCOMPARE(pie->slices().value(3)->label(), QStringLiteral("SNACK - Afternoon 17%"));
  }

  // Six meals of the day, each with its share, in the window's least room: every
  // slice's label stands whole on the chart, name and percentage, none cut to "...".
  void everyMealsLabelStandsWholeBesideThePie() {
    ChartControl chart;
    chart.resize(600, 380);
    chart.show();
    std::array<ExactNutrients, 6> meals{};
    const int energy[6] = {520, 130, 610, 140, 700, 95};
    for (std::size_t k = 0; k < meals.size(); ++k) meals[k][1] = ExactAmount::fromWhole(energy[k]);
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath("palatix.ini").toStdString());
    NutrientGraphModel model(settings, meals);
    playChartScript(model.opening(), chart);
    QApplication::processEvents();
    QChart* shown = chart.shownChart();
    QVERIFY(shown && shown->scene());
    auto* pie = qobject_cast<QPieSeries*>(shown->series().value(0));
    QVERIFY(pie);
    QStringList drawn;
    for (QGraphicsItem* item : shown->scene()->items())
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) drawn << text->toPlainText();
    QCOMPARE(pie->count(), 6);
    for (QPieSlice* slice : pie->slices()) {
      QVERIFY2(QRegularExpression(QStringLiteral(" \\d+%$")).match(slice->label()).hasMatch(),
               qPrintable(slice->label()));
      QVERIFY2(drawn.contains(slice->label()), qPrintable(slice->label() + " | " + drawn.join(QStringLiteral(" | "))));
    }
  }

  void barsCarryValuesAndLabelsFit() {
    ChartControl chart;
    chart.resize(320, 280);
    playChartScript(CaloricAnalysisModel(foodAmounts(builtInFoodsOnly(), 0, 244), "food item").leftChart(), chart);
    QChart* shown = chart.shownChart();
    QVERIFY(shown);
    auto* bars = qobject_cast<QBarSeries*>(shown->series().value(0));
    QVERIFY(bars);
    QVERIFY(bars->isLabelsVisible());
    const auto horizontal = shown->axes(Qt::Horizontal);
    const auto vertical = shown->axes(Qt::Vertical);
    auto* categories = qobject_cast<QBarCategoryAxis*>(horizontal.value(0));
    auto* values = qobject_cast<QValueAxis*>(vertical.value(0));
    QVERIFY(categories && values);
    QCOMPARE(values->labelsFont().pointSizeF(), shown->font().pointSizeF());
    // Asked at 200 %, the labels would not stand whole under three bars of a chart
    // this narrow: they shrink, to the chart's own size at the least.
    const double base = shown->font().pointSizeF();
    const double size = categories->labelsFont().pointSizeF();
    QVERIFY2(size < 2 * base, qPrintable(QString::number(size)));
    QVERIFY(size >= base);
    const QFontMetricsF metrics(categories->labelsFont());
    for (const QString& label : categories->categories())
      QVERIFY2(size == base || metrics.horizontalAdvance(label) + 8 <= 0.4 * 320 / 3 + 0.5, qPrintable(label));
    QCOMPARE(values->labelFormat(), QStringLiteral("%d"));
  }

  // A small chart of small values (LDL cholesterol in mmol/L, 3.05 to 4.14) gives
  // each value label a line of room beside the plot, rather than six cut to "...".
  void aSmallChartsValueLabelsStandWhole() {
    SettingsStore settings = SettingsStore::inMemory();
    QVERIFY(settings.writeText("Options", "Units", "metric").ok());
    const CholesterolProfileModel model(settings);
    for (Lipid m : kLipids) {
      ChartControl chart;
      chart.setFixedSize(180, 150);
      // As the cholesterol profile sets its charts: the point labels smaller.
      chart.set(ChartProperty::kFontUse, 4);
      chart.set(ChartProperty::kFontSize, 70);
      chart.show();
      chart.adopt(model.chart(m));
      QApplication::processEvents();
      QChart* shown = chart.shownChart();
      QVERIFY(shown);
      auto* values = qobject_cast<QValueAxis*>(shown->axes(Qt::Vertical).value(0));
      QVERIFY(values);
      const double room = shown->plotArea().height() / values->tickCount();
      QVERIFY2(room >= QFontMetricsF(values->labelsFont()).height() + 4,
               qPrintable(QString("%1 ticks, %2 px each").arg(values->tickCount()).arg(room)));
      QVERIFY(values->max() >= model.chart(m).value(0, 2));
    }
  }

  // Labels of several lines (a pressure's date, reading and class) stand as lines
  // under their points; where a long history leaves no room for every one, every
  // k-th point keeps its label, each line of it whole.
  void labelsOfSeveralLinesStandWholeOrThin() {
    for (const int points : {3, 60}) {
      ChartControl chart;
      chart.resize(560, 360);
      chart.set(ChartProperty::kGraphType, 6);
      chart.set(ChartProperty::kDataReset, 1);
      chart.set(ChartProperty::kNumPoints, points);
      for (int pt = 0; pt < points; ++pt) {
        chart.setText(ChartText::kLabelText, QStringLiteral("%1\n140/82\nStage 1 & up").arg(pt + 1).toStdString());
        chart.set(ChartProperty::kGraphData, 140);
      }
      chart.set(ChartProperty::kDrawMode, 3);
      chart.show();
      QVERIFY(QTest::qWaitForWindowExposed(&chart));
      QApplication::processEvents();
      QChart* shown = chart.shownChart();
      QVERIFY(shown);
      QAbstractAxis* axis = shown->axes(Qt::Horizontal).value(0);
      QStringList labels;
      if (auto* all = qobject_cast<QBarCategoryAxis*>(axis)) labels = all->categories();
      if (auto* thinned = qobject_cast<QCategoryAxis*>(axis)) labels = thinned->categoriesLabels();
      QVERIFY2(!labels.isEmpty(), qPrintable(QString::number(points)));
      QCOMPARE(labels.first(), QStringLiteral("<div align=\"center\">1<br>140/82<br>Stage 1 &amp; up</div>"));
      if (points == 3)
        QCOMPARE(labels.size(), 3);
      else
        QVERIFY2(labels.size() < points / 2, qPrintable(QString::number(labels.size())));
      // The axis gives each of its n labels the n + 1-th part of the plot's width,
      // less a padding of 5 on either side, and cuts a wider one.
      const double room = shown->plotArea().width() / (labels.size() + 1) - 10;
      const double widest = QFontMetricsF(axis->labelsFont()).horizontalAdvance(QStringLiteral("Stage 1 & up"));
      QVERIFY2(widest <= room, qPrintable(QStringLiteral("%1 > %2").arg(widest).arg(room)));
    }
  }

  // A chart made smaller or larger is laid out for its new room: its title stands
  // on two lines rather than cut where it is too narrow for one, and a wider chart
  // keeps more of its point labels.
  void titleAndLabelsFollowTheChartsSize() {
    const QString title = QStringLiteral("Ann's blood pressure trend over 9 measurements");
    ChartControl chart;
    chart.resize(280, 260);
    chart.set(ChartProperty::kGraphType, 6);
    chart.set(ChartProperty::kDataReset, 1);
    chart.set(ChartProperty::kNumPoints, 30);
    for (int pt = 0; pt < 30; ++pt) {
      chart.setText(ChartText::kLabelText, QStringLiteral("12-%1\n140/82").arg(pt + 1).toStdString());
      chart.set(ChartProperty::kGraphData, 140);
    }
    chart.setText(ChartText::kGraphTitle, title.toStdString());
    chart.set(ChartProperty::kDrawMode, 3);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QApplication::processEvents();
    auto labelsShown = [&chart] {
      auto* axis = qobject_cast<QCategoryAxis*>(chart.shownChart()->axes(Qt::Horizontal).value(0));
      return axis ? axis->categoriesLabels().size() : 30;
    };
    const QString narrow = chart.shownChart()->title();
    QVERIFY2(narrow.contains(QStringLiteral("<br>")), qPrintable(narrow));
    const QFontMetricsF metrics(chart.shownChart()->titleFont());
    for (const QString& line : QString(narrow).remove(QRegularExpression("<[^>]*>$|^<[^>]*>")).split("<br>"))
      QVERIFY2(metrics.horizontalAdvance(line) <= 280 - 24, qPrintable(line));
    const qsizetype fewer = labelsShown();

    chart.resize(1000, 260);
    QTRY_COMPARE(chart.shownChart()->title(), title);
    QVERIFY2(labelsShown() > fewer, qPrintable(QStringLiteral("%1 then %2").arg(fewer).arg(labelsShown())));
  }

  // On a chart too narrow for a label's long line, the line is broken at a blank:
  // the label stands whole, every word of it in order.
  void aLongLineOfALabelIsBrokenWhereTheChartIsNarrow() {
    ChartControl chart;
    chart.resize(300, 300);
    chart.set(ChartProperty::kGraphType, 6);
    chart.set(ChartProperty::kDataReset, 1);
    chart.set(ChartProperty::kNumPoints, 10);
    for (int pt = 0; pt < 10; ++pt) {
      chart.setText(ChartText::kLabelText, QStringLiteral("%1 142/92\nStage 1 hypertension").arg(pt + 1).toStdString());
      chart.set(ChartProperty::kGraphData, 142);
    }
    chart.set(ChartProperty::kDrawMode, 3);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QApplication::processEvents();
    QChart* shown = chart.shownChart();
    QAbstractAxis* axis = shown->axes(Qt::Horizontal).value(0);
    QStringList labels;
    if (auto* all = qobject_cast<QBarCategoryAxis*>(axis)) labels = all->categories();
    if (auto* thinned = qobject_cast<QCategoryAxis*>(axis)) labels = thinned->categoriesLabels();
    QVERIFY(!labels.isEmpty());
    const QStringList lines = QString(labels.first()).remove(QRegularExpression("<div[^>]*>|</div>")).split("<br>");
    QCOMPARE(lines.join(' '), QStringLiteral("1 142/92 Stage 1 hypertension"));
    const double room = shown->plotArea().width() / (labels.size() + 1) - 10;
    const QFontMetricsF metrics(axis->labelsFont());
    for (const QString& line : lines)
      QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(QStringLiteral("%1 in %2").arg(line).arg(room)));
  }
};

QTEST_MAIN(ChartLabelsTest)
#include "chart_labels_test.moc"
