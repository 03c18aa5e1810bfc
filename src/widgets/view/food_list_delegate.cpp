#include "widgets/view/food_list_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "models/food_browser.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

constexpr int kTextInset = 2;
constexpr int kSelectedShift = 2;
constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The width the text wraps to: the list's viewport, less the insets.
int wrapWidth(const QStyleOptionViewItem& option) {
  int width = option.rect.width();
  if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
    width = view->viewport()->width();
  return qMax(1, width - kTextInset - kSelectedShift);
}

}  // namespace

QString FoodListDelegate::displayText(const QModelIndex& index) {
  return toQString(itemDisplayText(index.data(Qt::DisplayRole).toString().toStdString()));
}

QSize FoodListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int width = wrapWidth(option);
  const QRect bounds =
      option.fontMetrics.boundingRect(QRect(0, 0, width, 100000), kWrapFlags, displayText(index));
  return QSize(width, qMax(bounds.height(), option.fontMetrics.height()));
}

void FoodListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  painter->save();
  const QString text = displayText(index);
  // The text wraps to the same width its item's height was measured at, so that an
  // item never holds an empty line below its text.
  QRect r(option.rect.left() + kTextInset, option.rect.top(), wrapWidth(option), option.rect.height());
  painter->setFont(option.font);
  painter->setPen(QColor(0, 0, 255));
  painter->drawText(r, kWrapFlags, text);
  if (option.state & QStyle::State_Selected) {
    painter->setPen(QColor(255, 0, 0));
    painter->drawText(r.adjusted(kSelectedShift, 0, kSelectedShift, 0), kWrapFlags, text);
  }
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = option.rect;
    focus.state |= QStyle::State_KeyboardFocusChange;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
}

}  // namespace px
