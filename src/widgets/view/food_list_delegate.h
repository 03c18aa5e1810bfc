#pragma once
// FoodListDelegate: draws the items of the food list and the meal entries list.
// An item shows its food name text from the character before the semicolon, that
// character as "-" and the semicolon as a blank, wrapped to the list's width; the
// item is as high as its wrapped text. The text is blue, 2 pixels in from the
// left, on the list's background; a selected item is drawn a second time in red
// 2 pixels further right; the item with the focus gets the focus rectangle.

#include <QStyledItemDelegate>

namespace px {

class FoodListDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The text an item shows.
  static QString displayText(const QModelIndex& index);
};

}  // namespace px
