/*
 * Fills two charts from a copy of the model by playing its scripts into them, then waits for any
 * of several inputs to close. Each way out handled here ends in accept(), so the dialog's result
 * carries no choice.
 */
#include "widgets/controls/caloric_analysis_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/controls/chart_control.h"

namespace px {

CaloricAnalysisDialog::CaloricAnalysisDialog(const CaloricAnalysisModel& model, QWidget* parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), model_(model) {
  setObjectName(QString::number(CaloricAnalysisModel::kDialog));
  auto* layout = new QHBoxLayout(this);
  left_ = new ChartControl(this);
  left_->setObjectName(QString::number(CaloricAnalysisModel::kLeftChart));
  right_ = new ChartControl(this);
  right_->setObjectName(QString::number(CaloricAnalysisModel::kRightChart));
  for (ChartControl* chart : {left_, right_}) {
    chart->setMinimumSize(320, 280);
    layout->addWidget(chart);
    connect(chart, &ChartControl::clicked, this, &QDialog::accept);
  }
  playChartScript(model_.rightChart(), *right_);
  // The axes go in before the script, so that a DrawMode within the script already draws with
  // them.
  left_->setAxes(CaloricAnalysisModel::leftChartAxes());
  playChartScript(model_.leftChart(), *left_);
}

void CaloricAnalysisDialog::keyPressEvent(QKeyEvent* event) {
  // Keys that produce no text, such as the arrows or Shift alone, go on to QDialog.
  if (!event->text().isEmpty()) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CaloricAnalysisDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    accept();
    return;
  }
  QDialog::mousePressEvent(event);
}

}  // namespace px
