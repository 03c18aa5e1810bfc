#pragma once
// Panel3D: the three-dimensional panel, a caption on a bevelled face with a flood
// bar that fills a share of it, drawn from a PanelState.
//
// Properties (PanelProperty): the caption (text), ForeColor (caption colour,
// 0x00BBGGRR), FloodPercent (kept within 0..100), FloodColor, FloodType (0 or 1 fills
// from the left, 2 from the right, 3 from the top, 4 from the bottom, 5 a circle
// widening from the centre), FloodShowPct (non-zero shows "NN%" in place of the
// caption), BevelWidth (raised edge), BorderWidth (face-coloured gap inside the edge,
// then a sunken edge around the flood area) and Outline (non-zero draws a black line
// around the panel). Every property set is kept: state() gives the panel's state and
// get() any number as last set.

#include <string_view>

#include <QWidget>

#include "models/chart_state.h"

namespace px {

class Panel3D : public QWidget {
  Q_OBJECT

 public:
  explicit Panel3D(QWidget* parent = nullptr);

  void set(PanelProperty property, long value);
  void setCaption(std::string_view text);
  long get(PanelProperty property) const { return state_.get(property); }
  const PanelState& state() const { return state_; }

  QSize sizeHint() const override { return QSize(120, 24); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PanelState state_;
};

// Panel `panel` shows a model's `state`: flood, colours, edges, and the caption
// unless `withCaption` is false.
void showPanel(Panel3D& panel, const PanelState& state, bool withCaption = true);

}  // namespace px
