#pragma once
// CaloricAnalysisDialog: dialog 120, a frameless pop-up without a caption holding
// two charts side by side: the grams of protein, carbohydrate and fat (183, left)
// and the split of the calories between them (184, right), over
// CaloricAnalysisModel. It closes on any character key, on a left click on the
// dialog and on a click on either chart.

#include <QDialog>

#include "models/analysis_graphs.h"

namespace px {

class ChartControl;

class CaloricAnalysisDialog : public QDialog {
  Q_OBJECT

 public:
  CaloricAnalysisDialog(const CaloricAnalysisModel& model, QWidget* parent = nullptr);

  const CaloricAnalysisModel& model() const { return model_; }
  ChartControl& leftChart() const { return *left_; }
  ChartControl& rightChart() const { return *right_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  CaloricAnalysisModel model_;
  ChartControl* left_ = nullptr;
  ChartControl* right_ = nullptr;
};

}  // namespace px
