/*
 * Holds a chart's state and draws it through the output plugin, which supplies the actual chart
 * view. Setters store into state_ and ask for a redraw; nothing appears until a draw mode is set
 * for the first time, which creates the view. From then on changes and resizes are gathered into
 * one delayed redraw. Printing lays out the same state afresh through render(), so it does not
 * need the view. Clicks are taken from the view once it is visible, and from the control itself
 * before that.
 */
#include "widgets/controls/chart_control.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QGraphicsView>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "resources/string_table.h"
#include "widgets/controls/control_colors.h"
#include "widgets/controls/output_plugin.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

constexpr int kCouldNotStartPrintJob = 61702;

}  // namespace

ChartControl::ChartControl(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  setMinimumSize(120, 90);
}

ChartControl::~ChartControl() = default;

void ChartControl::set(ChartProperty property, double value) {
  // Font sizes go to the use selected last, so kFontUse has to be set before kFontSize. Use 1 and
  // then size 150 changes entry 1 alone; use 4 changes every entry. A size of zero or less leaves
  // the entries as they were.
  if (property == ChartProperty::kFontUse) {
    fontUse_ = std::clamp(static_cast<int>(value), 0, 4);
  } else if (property == ChartProperty::kFontSize && value > 0) {
    if (fontUse_ == 4)
      fontPercent_.fill(value);
    else
      fontPercent_[static_cast<std::size_t>(fontUse_)] = value;
  }
  state_.set(property, value);
  // The draw mode acts at once instead of being scheduled; a mode that is not one of those below
  // is merely stored.
  if (property != ChartProperty::kDrawMode) {
    scheduleRedraw();
    return;
  }
  const auto mode = static_cast<DrawMode>(static_cast<int>(value));
  if (mode == DrawMode::kRedraw || mode == DrawMode::kDraw) {
    redraw();
  } else if (mode == DrawMode::kPrint) {
    printRequested();
  }
}

void ChartControl::adopt(const ChartState& state) {
  state_ = state;
  // Goes through set() so that a mode carried in the state draws or prints now. With mode 0 the
  // new state waits for a later redraw.
  if (const int mode = state.drawMode()) set(ChartProperty::kDrawMode, mode);
}

void ChartControl::setText(ChartText property, std::string_view text) {
  state_.setText(property, text);
  scheduleRedraw();
}

void ChartControl::setAxes(ChartAxes axes) {
  state_.setAxes(std::move(axes));
  scheduleRedraw();
}

QChart* ChartControl::shownChart() const { return drawn_ && view_ ? outputPlugin().chartOf(view_) : nullptr; }

ChartLook ChartControl::look() const {
  ChartLook look;
  look.fontPercent = fontPercent_;
  for (int c = 0; c < 16; ++c) look.colors[static_cast<std::size_t>(c)] = chartColor(c);
  return look;
}

void ChartControl::scheduleRedraw() {
  // Before the first drawing, changes are just stored. Later, several changes made in one go share
  // a single redraw when control returns to the event loop.
  if (!drawn_ || redrawPending_) return;
  redrawPending_ = true;
  QTimer::singleShot(0, this, [this] {
    // A direct redraw() in the meantime has cleared the flag, and the timer then has nothing left
    // to do.
    if (redrawPending_) redraw();
  });
}

void ChartControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (event->size() != event->oldSize()) scheduleRedraw();
}

void ChartControl::redraw() {
  redrawPending_ = false;
  if (!view_) {
    // The chart view comes with the first drawing, and with it the charts library;
    // without the library the chart stays empty.
    OutputPlugin* plugin = availableOutputPlugin();
    // drawn_ stays false here, so changes schedule nothing, but the next draw mode tries the
    // library again.
    if (!plugin) return;
    view_ = plugin->newChartView(this);
    // Mouse events arrive at the view's viewport, not at this control; eventFilter() needs this to
    // see clicks on the chart.
    view_->viewport()->installEventFilter(this);
    layout()->addWidget(view_);
  }
  // A view that is not visible yet may have no laid-out size, so the control's own size stands in,
  // raised to the minimum size.
  const QSize shown = view_->isVisible() ? view_->size() : size();
  outputPlugin().showChart(view_, state_, look(),
                           QSizeF(std::max(shown.width(), minimumWidth()), std::max(shown.height(), minimumHeight())));
  view_->setVisible(true);
  drawn_ = true;
  ++redraws_;
}

void ChartControl::render(QPainter& painter, const QRectF& target) const {
  // Lay the chart out at the size it has on screen (or a usual one), then scale
  // it into the target keeping its proportions.
  const bool shown = view_ && view_->isVisible() && view_->width() >= 200 && view_->height() >= 150;
  const QSizeF size = shown ? QSizeF(view_->size()) : QSizeF(640, 480);
  if (OutputPlugin* plugin = availableOutputPlugin()) plugin->renderChart(painter, target, size, state_, look());
}

// The returned function captures this control, so it must run while the control exists, and it
// prints the state as it is at that moment.
PagePainter ChartControl::printout() const {
  // One page: the chart as shown, as large as the page allows, an inch from the
  // page's edges where the page has room for that.
  return [this](QPainter& painter, QPagedPaintDevice& device) {
    QRectF page(0, 0, device.width(), device.height());
    const double inchX = device.logicalDpiX(), inchY = device.logicalDpiY();
    // At 300 dots per inch a 2550 by 3300 page shrinks to 1950 by 2700. A page of four inches or
    // less either way is used whole.
    if (page.width() > 4 * inchX && page.height() > 4 * inchY) page.adjust(inchX, inchY, -inchX, -inchY);
    render(painter, page);
  };
}

bool ChartControl::print(QPrinter& printer) const {
  return paintPages(outputPlugin().pagedDevice(printer), printout());
}

void ChartControl::printRequested() {
  // A printer already set is used directly, with a message if printing fails; otherwise the same
  // pages go through printWithDialog.
  if (printer_) {
    if (!print(*printer_)) printPrompts().error(this, toQString(str(kCouldNotStartPrintJob)));
    return;
  }
  printWithDialog(this, printout(), QStringLiteral("chart.pdf"));
}

bool ChartControl::eventFilter(QObject* watched, QEvent* event) {
  // The release is observed and not consumed, so the view still handles it. Releasing outside the
  // viewport, after dragging away, does not count as a click.
  if (view_ && watched == view_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && view_->viewport()->rect().contains(mouse->position().toPoint()))
      emit clicked();
  }
  return QWidget::eventFilter(watched, event);
}

void ChartControl::mouseReleaseEvent(QMouseEvent* event) {
  // Before the first drawing the chart view is hidden and the control takes the click.
  if (event->button() == Qt::LeftButton && (!view_ || !view_->isVisible()) &&
      rect().contains(event->position().toPoint()))
    emit clicked();
  // The visibility test above also keeps a release that the view passes up to its parent from
  // emitting clicked() twice.
  QWidget::mouseReleaseEvent(event);
}

void playChartScript(const ChartScript& script, ChartControl& chart) {
  // Order matters: a font size depends on the font use set before it, and a draw mode shows what
  // has been set so far.
  for (const ChartCall& call : script) {
    if (call.textProperty)
      chart.setText(*call.textProperty, call.text);
    else
      chart.set(call.property, call.number);
  }
}

}  // namespace px
