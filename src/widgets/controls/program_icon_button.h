#pragma once
// ProgramIconButton: the program icon as the About box and the splash show it,
// scaled to the button, framed by a black rectangle with a dark grey shadow 4
// pixels wide on the right and bottom. Its size is twice the system icon size
// plus 8 pixels each way.

#include <QAbstractButton>

namespace px {

class ProgramIconButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ProgramIconButton(QWidget* parent = nullptr);
  QSize sizeHint() const override;

  static constexpr int kShadow = 4;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace px
