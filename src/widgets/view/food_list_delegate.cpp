#include "widgets/view/food_list_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <string_view>

namespace px {

namespace {

constexpr int kTextInset = 2;
// Room kept between a name and its amount, and the narrowest a wrapped name may be,
// in average character widths.
constexpr int kAmountGapChars = 2;
constexpr int kMinNameChars = 10;
// Between the grams and the portions of an amount text.
const QString kAmountSeparator = QStringLiteral(" \u00B7 ");

// The width the text wraps to: the list's viewport, less the inset on either side.
int wrapWidth(const QStyleOptionViewItem& option) {
  int width = option.rect.width();
  if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) width = view->viewport()->width();
  return qMax(1, width - 2 * kTextInset);
}

std::u16string_view view(const QString& s) {
  return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

// The height of `lines` lines of text: the last one without the leading below it.
int textHeight(const QFontMetrics& fm, std::size_t lines) {
  return qMax(fm.height(), static_cast<int>(lines) * fm.lineSpacing() - fm.leading());
}

}  // namespace

void FoodListDelegate::Advances::use(const QFont& font) {
  if (set_ && font == font_) return;
  font_ = font;
  set_ = true;
  known_.fill(false);
  other_.clear();
}

double FoodListDelegate::Advances::advance(char16_t c) const {
  // Measured when first met: a list of a few short names meets few characters.
  if (c < latin_.size()) {
    if (!known_[c]) {
      latin_[c] = static_cast<float>(QFontMetricsF(font_).horizontalAdvance(QChar(c)));
      known_[c] = true;
    }
    return latin_[c];
  }
  auto it = other_.constFind(c);
  if (it == other_.cend()) it = other_.insert(c, static_cast<float>(QFontMetricsF(font_).horizontalAdvance(QChar(c))));
  return *it;
}

void FoodListDelegate::shownText(const QModelIndex& index, QString& shown) {
  // As itemDisplayText() of the food browser, without leaving Qt's strings: from the
  // character before the semicolon, that character as "-" and the semicolon as a blank.
  const QString item = index.data(Qt::DisplayRole).toString();
  const qsizetype semicolon = item.indexOf(QLatin1Char(';'));
  if (semicolon < 0) {
    shown = item;
    return;
  }
  shown.resize(0);
  shown.append(QLatin1String("- ")).append(QStringView(item).mid(semicolon + 1));
}

QString FoodListDelegate::displayText(const QModelIndex& index) {
  QString shown;
  shownText(index, shown);
  return shown;
}

FoodListDelegate::AmountLayout FoodListDelegate::amountLayout(const QFontMetrics& fm, const QString& amount,
                                                              int width) {
  AmountLayout l;
  const int gap = kAmountGapChars * fm.averageCharWidth();
  const int minName = kMinNameChars * fm.averageCharWidth();
  l.amount = amount;
  int amountWidth = fm.horizontalAdvance(l.amount) + gap;
  if (width - amountWidth < minName) {
    // Too narrow for the whole amount beside a name: the grams alone, if that helps.
    const qsizetype separator = amount.indexOf(kAmountSeparator);
    if (separator > 0 && width - amountWidth < gap) {
      l.amount = amount.left(separator);
      amountWidth = fm.horizontalAdvance(l.amount) + gap;
    }
    l.amountBelow = true;
    l.nameWidth = qMax(0, width);
    return l;
  }
  l.nameWidth = qMax(0, width - amountWidth);
  return l;
}

FoodListDelegate::AmountLayout FoodListDelegate::layoutWithName(const QFontMetrics& fm, const QString& text,
                                                                const QString& amount, int width,
                                                                std::size_t& lines) const {
  AmountLayout l = amountLayout(fm, amount, width);
  lines = wrappedLineCount(view(text), qMax(1, l.nameWidth), advances_);
  if (!l.amountBelow && lines > 1) {
    const std::size_t whole = wrappedLineCount(view(text), qMax(1, width), advances_);
    if (whole + 1 < lines) {
      l.amountBelow = true;
      l.nameWidth = width;
      lines = whole;
    }
  }
  return l;
}

QSize FoodListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // Called for every item of the list at each layout: the text goes into one buffer
  // kept for the purpose, and only its lines are counted.
  shownText(index, scratch_);
  advances_.use(option.font);
  int width = wrapWidth(option);
  const QString amount = index.data(kAmountRole).toString();
  if (!amount.isEmpty()) {
    std::size_t nameLines = 0;
    const AmountLayout l = layoutWithName(option.fontMetrics, scratch_, amount, width, nameLines);
    return QSize(width, textHeight(option.fontMetrics, nameLines + (l.amountBelow ? 1 : 0)));
  }
  return QSize(width, textHeight(option.fontMetrics, wrappedLineCount(view(scratch_), width, advances_)));
}

void FoodListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  painter->save();
  const QString text = displayText(index);
  painter->setFont(option.font);
  // A selected item is drawn once, in red, where it always stands.
  painter->setPen(option.state & QStyle::State_Selected ? QColor(255, 0, 0) : QColor(0, 0, 255));
  const QFontMetrics& fm = option.fontMetrics;
  int baseline = option.rect.top() + fm.ascent();
  const int left = option.rect.left() + kTextInset;
  advances_.use(option.font);
  const int width = wrapWidth(option);
  const QString amount = index.data(kAmountRole).toString();
  std::vector<WrappedLine> lines;
  if (!amount.isEmpty()) {
    std::size_t nameLines = 0;
    const AmountLayout l = layoutWithName(fm, text, amount, width, nameLines);
    lines = wrapItemText(view(text), qMax(1, l.nameWidth), advances_);
    const int amountBaseline = l.amountBelow ? baseline + static_cast<int>(lines.size()) * fm.lineSpacing() : baseline;
    painter->drawText(QPoint(left + width - fm.horizontalAdvance(l.amount), amountBaseline), l.amount);
  } else {
    lines = wrapItemText(view(text), width, advances_);
  }
  for (const WrappedLine& line : lines) {
    painter->drawText(QPoint(left, baseline),
                      text.mid(static_cast<qsizetype>(line.start), static_cast<qsizetype>(line.length)));
    baseline += fm.lineSpacing();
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
