#pragma once
// FoodListDelegate: draws the items of the food list and the meal entries list.
// An item shows its food name text from the character before the semicolon, that
// character as "-" and the semicolon as a blank, wrapped at word breaks to the
// list's width; the item is as high as its wrapped text. The text is blue, 2 pixels
// in from the left, on the list's background; a selected item is drawn once, in
// red; the item with the focus gets the focus rectangle.
//
// An item of the meal entries list also carries its amount (kAmountRole): it
// stands right-aligned on the item's first line and the name wraps in the width
// left beside it. Where that width is too small for a name, or the name would take
// more lines beside the amount than with the amount on a line of its own, the name
// wraps over the whole width and the amount stands right-aligned on a line below it,
// keeping only its grams if even the whole amount is too wide; neither is cut.
//
// Measuring and drawing share one wrap (models/item_wrap.h) over the advance width
// of each character, kept per font, so that a list of tens of thousands of foods
// learns its items' heights without laying out their texts.

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <array>
#include <vector>

#include "models/item_wrap.h"

namespace px {

class FoodListDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The item's amount text ("122 g · 0.5 cups"); none for the food list.
  static constexpr int kAmountRole = Qt::UserRole + 1;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The text an item shows.
  static QString displayText(const QModelIndex& index);

  // How an item with an amount is laid out in `width`: the amount as drawn, the
  // width the name wraps in, and whether the amount stands on a line below the name.
  struct AmountLayout {
    QString amount;
    int nameWidth = 0;
    bool amountBelow = false;
  };
  static AmountLayout amountLayout(const QFontMetrics& fm, const QString& amount, int width);

 private:
  // The advance of each character in one font, measured once per character.
  class Advances : public CharAdvance {
   public:
    void use(const QFont& font);
    double advance(char16_t c) const override;

   private:
    QFont font_;
    bool set_ = false;
    mutable std::array<float, 256> latin_{};
    mutable std::array<bool, 256> known_{};
    mutable QHash<char16_t, float> other_;
  };

  // The text an item shows, into `shown`.
  static void shownText(const QModelIndex& index, QString& shown);
  // amountLayout() for the item showing `text`, with the amount also moved below the
  // name where the name would take more lines beside it than the two take that way.
  // `lines` is set to the name's line count.
  AmountLayout layoutWithName(const QFontMetrics& fm, const QString& text, const QString& amount, int width,
                              std::size_t& lines) const;

  mutable Advances advances_;
  mutable QString scratch_;
};

}  // namespace px
