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
  // A tall upright scroll bar is drawn in bands of at most kScrollBarBand device rows,
  // each into a picture of its own that is then copied into place: the raster engine
  // hands every fill of 96 rows or more to its thread pool, and waking its threads
  // costs far more than a scroll bar's gradients (thousands of thread wake-ups at the
  // first drawing of the main window). The pixels are those the platform's style draws.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  static constexpr int kScrollBarBand = 64;

  // Puts the style in place for the whole program, over the style it has now.
  static void install();
};

}  // namespace px
