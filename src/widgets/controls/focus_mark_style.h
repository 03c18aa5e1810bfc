#pragma once
// FocusMarkStyle: the program's style over the platform's, with a focus mark that is
// plain to see: where the platform draws its thin, often dotted focus frame (check
// boxes, radio buttons, picture buttons, list items), this draws a solid frame two
// pixels wide in the highlight colour.

#include <QProxyStyle>

namespace px {

class FocusMarkStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

  // Puts the style in place for the whole program, over the style it has now.
  static void install();
};

}  // namespace px
