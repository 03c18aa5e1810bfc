#pragma once
// SplashWindow (dialog 129): a modeless window over the main window with the
// program icon (button 130) and the product texts. It closes by itself once
// 2,500 ms have passed since start-up, or at once when the user presses a key or
// a mouse button anywhere in the program.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

namespace px {

class SplashWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kShowMs = 2500;

  // `sinceStart` runs from the program's start; the splash closes kShowMs after it.
  SplashWindow(const QElapsedTimer& sinceStart, QWidget* parent = nullptr);
  ~SplashWindow() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
};

}  // namespace px
