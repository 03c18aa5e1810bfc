/*
 * Paints numbered marks on a grabbed picture of the view and finds the manual anchor for a click
 * on the view or its controls. The marks and the clicks on controls both read the table in
 * manualParts(), while the aliases serve clicks only. Parts with an empty control name get their
 * place from areaRect(), and clicks on the view's own surface are sorted by the analysis geometry
 * instead of the table. Part numbers also steer areaRect() and the placement of the marks, so
 * renumbering the table means changing both.
 */
#include "widgets/shell/manual_picture.h"

#include <algorithm>
#include <cstring>

#include <QPainter>
#include <QWidget>

#include "domain/nutrients/nutrient_catalog.h"
#include "models/analysis_labels.h"
#include "widgets/view/analysis_painter.h"
#include "widgets/view/zan_view.h"

namespace px {

namespace {

// Controls that share a part with a marked one.
struct Alias {
  const char* control;
  const char* anchor;
};
constexpr Alias kAliases[] = {{"117", "main-order"},  {"115", "main-sort"},   {"60", "main-groups"},
                              {"118", "main-groups"}, {"119", "main-groups"}, {"58", "main-amount"}};

const char* anchorOfControl(const QString& name) {
  // Parts with an empty control name are skipped; otherwise a widget without an objectName would
  // match part 13 and get "main-analysis".
  for (const ManualPart& part : manualParts())
    if (*part.control && name == QLatin1String(part.control)) return part.anchor;
  for (const Alias& alias : kAliases)
    if (name == QLatin1String(alias.control)) return alias.anchor;
  return nullptr;
}

// Where an area of the view drawn by the view itself lies.
QRect areaRect(const CZanView& view, int number) {
  const AnalysisGeometry* g = view.analysisGeometry();
  if (!g) return {};
  switch (number) {
    case 13:
      return toQRect(g->titleBand(2));
    case 14:
      return toQRect(g->cell(kDayColumn, kProtein));
    case 15:
      return toQRect(g->barCell(8));
    case 16:
      return toQRect(g->cell(kFoodColumn, 0));
    case 17: {
      const ViewLayout& l = view.layoutNow();
      // One pixel high, so its centre lies in the middle of the gap: a button ending at 40 and a
      // field starting at 60 give y = 50.
      return QRect(l.deleteButton.left, (l.deleteButton.bottom + l.amountField.top) / 2, l.deleteButton.width(), 1);
    }
    default:
      return {};
  }
}

void drawMark(QPainter& p, QPoint at, int number, const QRect& bounds) {
  constexpr int r = 11;
  // Keeps the whole circle in the picture: a mark asked for at (-6, -6) moves to (11, 11).
  // std::clamp needs low <= high, so the picture must measure at least 23 pixels each way.
  at.setX(std::clamp(at.x(), bounds.left() + r, bounds.right() - r));
  at.setY(std::clamp(at.y(), bounds.top() + r, bounds.bottom() - r));
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(QColor(200, 0, 0));
  p.drawEllipse(at, r, r);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(number >= 10 ? 11 : 13);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(number));
}

}  // namespace

const std::vector<ManualPart>& manualParts() {
  static const std::vector<ManualPart> parts = {
      {1, "2", "main-meals"},     {2, "4", "main-meal-list"}, {3, "57", "main-delete"}, {4, "112", "main-fat"},
      {5, "113", "main-chart"},   {6, "110", "main-amount"},  {7, "3", "main-groups"},  {8, "116", "main-order"},
      {9, "5", "main-food-list"}, {10, "56", "main-eat"},     {11, "114", "main-sort"}, {12, "58", "main-amount"},
      {13, "", "main-analysis"},  {14, "", "main-split"},     {15, "", "main-bars"},    {16, "", "main-amount"},
      {17, "", "main-quick"},
  };
  return parts;
}

QImage labelledMainView(CZanView& view) {
  QImage image = view.grab().toImage();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (const ManualPart& part : manualParts()) {
    QRect r;
    if (*part.control) {
      const QWidget* w = view.findChild<QWidget*>(QString::fromLatin1(part.control));
      if (!w || !w->isVisible()) continue;
      // geometry() is relative to the parent widget, so it fits the picture only for a direct
      // child of the view.
      r = w->geometry();
    } else {
      r = areaRect(view, part.number);
    }
    if (r.isNull()) continue;
    // Marks stand where they hide nothing: lists at their lower right, drop-down
    // lists before their arrow, areas in their middle, buttons at their corner.
    QPoint at;
    // For areas the width is multiplied before the division by 20, as 4 / 20 alone is 0 in
    // integers: part 16 at width 200 lands 40 pixels in.
    if (part.number == 2 || part.number == 9)
      at = r.bottomRight() - QPoint(34, 18);
    else if (part.number == 1 || part.number == 7)
      at = QPoint(r.right() - 36, r.center().y());
    else if (part.number >= 13)
      at = QPoint(r.left() + r.width() *
                                 (part.number == 16   ? 4
                                  : part.number == 15 ? 8
                                  : part.number == 13 ? 17
                                                      : 11) /
                                 20,
                  r.center().y());
    else
      at = r.topLeft() + QPoint(-6, -6);
    drawMark(p, at, part.number, image.rect());
  }
  return image;
}

QString mainViewHelpAnchor(QObject* clicked, const QPoint& pos) {
  auto* widget = qobject_cast<QWidget*>(clicked);
  QPoint at = pos;
  for (; widget; widget = widget->parentWidget()) {
    auto* view = qobject_cast<CZanView*>(widget->parentWidget());
    if (view) {
      // The climb has reached a direct child of the view, so a click deeper inside a control
      // counts for that control.
      if (const char* anchor = anchorOfControl(widget->objectName())) return QString::fromLatin1(anchor);
      return QStringLiteral("main-window");
    }
    if (auto* self = qobject_cast<CZanView*>(widget)) {
      const AnalysisGeometry* g = self->analysisGeometry();
      if (!g || at.y() < g->panel().top) return QStringLiteral("main-quick");
      const AnalysisHit hit = analysisHitAt(*g, at.x(), at.y());
      if (hit.kind == AnalysisHit::Kind::kBar) return QStringLiteral("main-bars");
      // Only rows from kProtein to kTotalFat count, and only from the left edge of the food column
      // on; further left the same row gives "main-analysis".
      const bool split = hit.kind == AnalysisHit::Kind::kRow && hit.nutrient >= kProtein && hit.nutrient <= kTotalFat &&
                         at.x() >= g->cell(kFoodColumn, hit.nutrient).left;
      return split ? QStringLiteral("main-split") : QStringLiteral("main-analysis");
    }
    at = widget->mapToParent(at);
  }
  return {};
}

}  // namespace px
