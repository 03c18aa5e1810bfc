#pragma once
// SpinButton: a pair of arrows that raise ("SPINUP", spinUp()) or lower
// ("SPINDOWN", spinDown()) the value shown beside it.
//
// A press on an arrow emits one step at once; held down, it repeats after 300 ms
// every Delay milliseconds until released. With the keyboard focus, the Up and
// Right keys step up, Down and Left step down. SpinOrientation 0 stacks the
// arrows (up above down), 1 sets them side by side (down on the left, up on the
// right). ForeColor (0x00BBGGRR) colours the arrows, BorderThickness is the
// black frame and TdThickness the raised edge of each arrow. Every property set
// is kept and can be read back with get(). With the keyboard focus the control
// wears a solid frame in the highlight colour, plain to see on any background.

#include <array>
#include <cstdint>
#include <optional>

#include <QTimer>
#include <QWidget>

namespace px {

enum class SpinProperty { kDelay, kSpinOrientation, kForeColor, kBorderThickness, kTdThickness };

class SpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit SpinButton(QWidget* parent = nullptr);

  void set(SpinProperty property, long value);
  // A property as last set, or its default.
  long get(SpinProperty property) const;

  int delay() const { return delay_; }
  bool horizontal() const { return horizontal_; }

  QSize sizeHint() const override;

  // One step, as a press on the up or down arrow (the field beside it uses these).
  void stepUp() { emit spinUp(); }
  void stepDown() { emit spinDown(); }

  // The first repeat comes this long after the press.
  static constexpr int kFirstRepeatMs = 300;

 signals:
  void spinUp();
  void spinDown();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  enum class Arrow { kNone, kUp, kDown };
  Arrow arrowAt(const QPoint& pos) const;
  QRect arrowRect(Arrow arrow) const;
  void step(Arrow arrow);
  void repeat();
  void stop();

  std::array<std::optional<long>, 5> given_;  // by SpinProperty
  int delay_ = 100;
  bool horizontal_ = false;
  std::uint32_t foreColor_ = 0;
  int borderThickness_ = 1;
  int tdThickness_ = 2;
  Arrow pressed_ = Arrow::kNone;
  QTimer timer_;
};

}  // namespace px
