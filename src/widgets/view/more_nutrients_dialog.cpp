/*
 * Draws the further nutrients as a hand-painted table and opens the top sources of the row chosen
 * in it. The dialog computes the rows once, when it is built, and the table reads them by
 * reference, keeping just the column widths and the chosen row itself. Keys, mouse and context
 * menu change that choice; Enter, the menu entry and the dialog's button all end in
 * showSourcesOfChosen(), which asks the table for the row and passes its nutrient on to
 * showTopSources().
 */
#include "widgets/view/more_nutrients_dialog.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "domain/nutrients/nutrient_catalog.h"
#include "models/analysis_layout.h"
#include "resources/string_table.h"
#include "widgets/controls/qt_strings.h"
#include "widgets/controls/top_sources_window.h"

namespace px {

namespace {

QColor qcolor(Rgb c) { return QColor(c.red, c.green, c.blue); }

// Column titles: Nutrient, Unit, Food, Meal, Day, Measured, Required, % RDA.
constexpr int kTitles = 89020;
constexpr int kColumns = 8;
// The last column holds the bar; the seven before it are plain text, which is why paintRow() loops
// to 7.
constexpr int kBarColumn = 7;

}  // namespace

// The rows drawn as the analysis draws its tables; arrow keys choose a row, the
// context menu or Enter opens its top sources.
class MoreNutrientsTable : public QWidget {
 public:
  // `rows` is the dialog's own vector and is kept by reference, so it has to be filled before the
  // table is made and must not change afterwards without measuring the columns again.
  MoreNutrientsTable(MoreNutrientsDialog& dialog, const std::vector<MoreNutrientsRow>& rows)
      : QWidget(&dialog), dialog_(dialog), rows_(rows) {
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Button);
    setObjectName(QStringLiteral("nutrients"));
    // Has to run before sizeHint() is asked, which adds up the widths found here.
    measureColumns();
    // Never smaller than its texts: nothing is cut.
    setMinimumSize(sizeHint());
  }

  int chosen() const { return chosen_; }

  // The title line counts as one more row. With a font height of 16, the margin is 8 and a row 20,
  // so ten rows need 11 * 20 + 16 = 236 pixels of height.
  QSize sizeHint() const override {
    int width = 2 * margin();
    for (int w : widths_) width += w + gap();
    return {width, rowHeight() * static_cast<int>(rows_.size() + 1) + 2 * margin()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), qcolor(kLightGrey));
    p.setPen(qcolor(kDarkGrey));
    // A one-pixel outline is drawn one pixel beyond the rectangle's right and bottom edges, so it
    // is shrunk to stay inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int c = 0; c < kColumns; ++c) {
      const QRect title = cell(-1, c);
      p.setPen(qcolor(kTitleText));
      // The name and unit columns are aligned left and the others right, as in paintRow().
      p.drawText(title, (c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine,
                 toQString(str(kTitles + c)));
    }
    p.setPen(qcolor(kDarkGrey));
    p.drawLine(margin(), margin() + rowHeight() - 1, width() - margin(), margin() + rowHeight() - 1);
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) paintRow(p, r);
  }

  void keyPressEvent(QKeyEvent* e) override {
    // The choice stops at the first and last row and does not wrap round.
    const int last = static_cast<int>(rows_.size()) - 1;
    if (e->key() == Qt::Key_Down) {
      chosen_ = std::min(chosen_ + 1, last);
    } else if (e->key() == Qt::Key_Up) {
      chosen_ = std::max(chosen_ - 1, 0);
    } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      dialog_.showSourcesOfChosen();
      return;
    } else {
      // The base class ignores keys it does not use, which lets them travel on to the dialog, for
      // example Escape to close it.
      QWidget::keyPressEvent(e);
      return;
    }
    update();
  }

  void mousePressEvent(QMouseEvent* e) override {
    const int r = rowAt(e->position().toPoint().y());
    // A click on the titles or the margins leaves the choice as it was.
    if (r >= 0) {
      chosen_ = r;
      update();
    }
    setFocus();
  }

  void contextMenuEvent(QContextMenuEvent* e) override {
    // A right click first chooses the row under the mouse, and opens no menu outside the rows.
    // Opened from the keyboard, the menu is for the row already chosen and appears at the lower
    // left of its name.
    if (e->reason() == QContextMenuEvent::Mouse) {
      const int r = rowAt(e->pos().y());
      if (r < 0) return;
      chosen_ = r;
      update();
    }
    QMenu menu(this);
    const int nutrient = rows_[static_cast<std::size_t>(chosen_)].nutrient;
    QAction* sources = menu.addAction(toQString(formatText(str(89012), {nutrientLongName(nutrient)})));
    const QPoint at =
        e->reason() == QContextMenuEvent::Mouse ? e->globalPos() : mapToGlobal(cell(chosen_, 0).bottomLeft());
    // exec() gives null when the menu is dismissed, which matches no action.
    if (menu.exec(at) == sources) dialog_.showSourcesOfChosen();
  }

 private:
  int margin() const { return fontMetrics().height() / 2; }
  int gap() const { return fontMetrics().height() / 2; }
  int rowHeight() const { return fontMetrics().height() + 4; }
  int rowAt(int y) const {
    // The title line comes out as -1. With a margin of 8 and rows of 20, y = 50 gives 42 / 20 - 1
    // = 1, the second row, while y = 20 gives 0 - 1 = -1.
    const int r = (y - margin()) / rowHeight() - 1;
    return y >= margin() && r >= 0 && r < static_cast<int>(rows_.size()) ? r : -1;
  }

  // Each column as wide as its widest text, the bar column room for a 300 % scale.
  void measureColumns() {
    const QFontMetrics m = fontMetrics();
    for (int c = 0; c < kColumns; ++c) widths_[c] = m.horizontalAdvance(toQString(str(kTitles + c)));
    auto fit = [&](int c, const std::string& text) {
      widths_[c] = std::max(widths_[c], m.horizontalAdvance(toQString(text)));
    };
    for (const MoreNutrientsRow& r : rows_) {
      fit(0, r.name);
      fit(1, r.unit);
      // A row without a food value still reserves the width of five digits.
      fit(2, r.food.empty() ? std::string("88888") : r.food);
      fit(3, r.meal);
      fit(4, r.day);
      fit(5, r.measured);
      fit(6, r.requirement);
    }
    // The no-data text must fit in the food, meal and day columns even if no row shows it now.
    for (int c = 2; c <= 4; ++c) fit(c, std::string(noDataText()));
    // The bar column is at least twelve digits wide, however short its title.
    widths_[kBarColumn] = std::max(widths_[kBarColumn], 12 * m.horizontalAdvance(QStringLiteral("8")));
  }

  // Row -1 is the title line, so row 0 starts one row height below the margin. Painting, the focus
  // frame and the keyboard menu all take their positions from here.
  QRect cell(int row, int column) const {
    int x = margin();
    for (int c = 0; c < column; ++c) x += widths_[c] + gap();
    return QRect(x, margin() + (row + 1) * rowHeight(), widths_[column], rowHeight());
  }

  void paintRow(QPainter& p, int r) {
    const MoreNutrientsRow& row = rows_[static_cast<std::size_t>(r)];
    // The colour is looked up by a row number that starts at 1.
    const QColor text = qcolor(rowTextColor(r + 1));
    // The dotted frame marks the chosen row while the table has the keyboard focus.
    if (r == chosen_ && hasFocus()) {
      QRect whole = cell(r, 0);
      whole.setRight(cell(r, kColumns - 1).right());
      p.setPen(QPen(qcolor(kDarkGrey), 1, Qt::DotLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(whole.adjusted(-2, 0, 1, -1));
    }
    const std::string texts[] = {row.name, row.unit, row.food, row.meal, row.day, row.measured, row.requirement};
    p.setPen(text);
    for (int c = 0; c < 7; ++c)
      p.drawText(cell(r, c), (c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine,
                 toQString(texts[c]));
    // Without a requirement there is no percentage to show, so the bar column stays blank.
    if (!row.hasRequirement) return;
    const QRect b = cell(r, kBarColumn).adjusted(0, 1, 0, -1);
    // A width of 0 draws no bar, but the percentage is still written below.
    const int w = requirementBarWidth(b.width(), row.percent);
    if (w > 0) {
      const QRect bar(b.left(), b.top(), w, b.height());
      p.setPen(qcolor(kDarkGrey));
      p.setBrush(qcolor(intakeColor(row.reached ? IntakeClass::Preferred : IntakeClass::Below)));
      p.drawRect(bar.adjusted(0, 0, -1, -1));
      // The hatching goes inside the bar's outline, without a pen, so the outline and the fill
      // colour stay visible.
      if (row.partial) {
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(qcolor(kDarkGrey), Qt::BDiagPattern));
        p.drawRect(bar.adjusted(1, 1, -2, -2));
      }
    }
    // The bar may have left a grey pen or none at all; without this the percentage would be drawn
    // in the wrong colour or not appear.
    p.setPen(text);
    p.drawText(b.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
               toQString(row.percentText));
  }

  MoreNutrientsDialog& dialog_;
  const std::vector<MoreNutrientsRow>& rows_;
  std::array<int, kColumns> widths_{};
  int chosen_ = 0;
};

// The rows are computed here, but `day` and `foods` are kept by reference and read again each time
// the top sources open, so both must outlive the dialog.
MoreNutrientsDialog::MoreNutrientsDialog(const MoreNutrientsInputs& inputs, const CDay& day, const FoodSource& foods,
                                         QWidget* parent)
    : QDialog(parent), rows_(moreNutrientsRows(inputs)), day_(day), foods_(foods) {
  setWindowTitle(toQString(moreNutrientsTitle()));
  auto* layout = new QVBoxLayout(this);
  table_ = new MoreNutrientsTable(*this, rows_);
  layout->addWidget(table_);
  auto* note = new QLabel(toQString(str(89013)), this);
  note->setWordWrap(true);
  // A wrapped text asks a layout for no height of its own: the note keeps the
  // lines it takes at the table's width, and the window is never made smaller
  // than its parts need (on a small screen the note was drawn over the table).
  note->setMinimumHeight(note->heightForWidth(table_->minimumWidth()));
  layout->addWidget(note);
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* sources = buttons->addButton(toQString(str(89014)), QDialogButtonBox::ActionRole);
  connect(sources, &QPushButton::clicked, this, &MoreNutrientsDialog::showSourcesOfChosen);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The arrow keys work at once, and the frame shows which row they start from.
  table_->setFocus();
}

void MoreNutrientsDialog::showSourcesOfChosen() {
  showTopSources(this, foods_, day_, rows_[static_cast<std::size_t>(table_->chosen())].nutrient);
}

void showTopSources(QWidget* parent, const FoodSource& foods, const CDay& day, int nutrient) {
  // The source list takes several days; here it is given the one day.
  showTopSourcesWindow(parent, topSourcesTitle(nutrient), topSourceLines(foods, {&day}, nutrient));
}

}  // namespace px
