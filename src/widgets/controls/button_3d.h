#pragma once
// Button3D: the three-dimensional button, a bevelled face with a caption that
// emits clicked() ("CLICK") when pressed and released over it, with the mouse or
// with the space bar. Its caption, the caption's colour (0x00BBGGRR) and the edge's
// width (2 by default, kept within 0..20).

#include <cstdint>
#include <string_view>

#include <QAbstractButton>

namespace px {

class Button3D : public QAbstractButton {
  Q_OBJECT

 public:
  explicit Button3D(QWidget* parent = nullptr);

  void setCaption(std::string_view text);
  void setForeColor(std::uint32_t bgr);
  void setBevelWidth(int width);
  int bevelWidth() const { return bevelWidth_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int bevelWidth_ = 2;
  std::uint32_t foreColor_ = 0;
};

}  // namespace px
