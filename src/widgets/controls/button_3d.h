#pragma once
// Button3D: the three-dimensional button, a bevelled face with a caption that
// emits clicked() ("CLICK") when pressed and released over it, with the mouse or
// with the space bar. Properties: "Caption" (text), "ForeColor" (0x00BBGGRR) and
// "BevelWidth" (edge width, 2 by default); every number set is kept for get().

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <QAbstractButton>

namespace px {

class Button3D : public QAbstractButton {
  Q_OBJECT

 public:
  explicit Button3D(QWidget* parent = nullptr);

  void set(std::string_view property, long value);
  void setText(std::string_view property, std::string_view text);
  long get(std::string_view property) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::map<std::string, long, std::less<>> props_;
  int bevelWidth_ = 2;
  std::uint32_t foreColor_ = 0;
};

}  // namespace px
