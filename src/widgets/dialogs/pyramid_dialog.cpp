/*
 * Draws the day's food groups as a pyramid of flood panels and, beside it, the figures of one
 * chosen group, all read from the window's own copy of the model. The constructor creates the
 * widgets, files each panel in panels_ under its control number, and then registers a redraw for
 * each entry. Choosing a group goes to the model, whose answer is passed to refresh() to bring the
 * affected controls up to date. A panel therefore has to be in panels_ before the registering loop
 * runs.
 */
#include "widgets/dialogs/pyramid_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/calc/calc_strings.h"
#include "widgets/controls/panel_3d.h"
#include "widgets/dialogs/calc_dialog_parts.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

using Model = PyramidDialogModel;

// One row of the pyramid: its two panels, half the row's width, and the group
// names written beside its outer ends (0 for none).
struct PyramidRow {
  int left;
  int right;
  int halfWidth;
  int leftName;
  int rightName;
};
constexpr int kName = calc_sid::kPyramidRowFirst;
// Listed from top to bottom with the widest row last: buildPyramid takes the last half width as
// that of the whole pyramid, so a wider row placed earlier would run into the margins kept for
// names.
constexpr PyramidRow kRows[] = {
    {Model::kFatsLeft, Model::kFatsRight, 40, kName + 0, 0},
    {Model::kMilkPanel, Model::kMeatPanel, 75, kName + 1, kName + 2},
    {Model::kVegetablePanel, Model::kFruitPanel, 110, kName + 3, kName + 4},
    {Model::kBreadLeft, Model::kBreadRight, 145, kName + 5, 0},
};
constexpr int kRowHeight = 34;

// The face behind the flood: mid grey, so that every group colour, white and black
// included, stands out against it and against the white dialog.
const QColor kPanelFace(176, 176, 176);

}  // namespace

CPyramidDlg::CPyramidDlg(const PyramidDialogModel& model, SettingsStore& settings, Messenger& messenger,
                         QWidget* parent)
    : ModelDialog(Model::kDialog, Model::kCaptionString, settings, messenger, parent), model_(model) {
  // Reads model_ and not the constructor's argument, which may be gone when the text is asked for
  // later.
  setTextSource([this](int control) { return model_.controlText(control); });

  auto* box = new QGroupBox(qstr(Model::kGroupBoxString), this);
  groups_ = new QComboBox(box);
  groups_->setObjectName(QString::number(Model::kGroupCombo));
  for (const std::string& name : model_.comboItems()) groups_->addItem(toQString(name));
  // Done before the signal is connected below, so showing the model's initial group does not count
  // as a choice by the user.
  groups_->setCurrentIndex(model_.selectedGroup());
  auto* swatch = new Panel3D(box);
  swatch->setObjectName(QString::number(Model::kSwatch));
  swatch->setFixedSize(44, 26);
  panels_[Model::kSwatch] = swatch;
  auto* details = new QGridLayout(box);
  details->addWidget(groups_, 0, 0, 1, 2);
  details->addWidget(staticText(Model::kColorLabelString), 1, 0);
  details->addWidget(swatch, 1, 1, Qt::AlignLeft);
  details->addWidget(staticText(Model::kSuggestionLabelString), 2, 0);
  QLabel* suggestion = addValueText(Model::kSuggestionText, QStringLiteral("6 - 11 servings"));
  suggestion->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  details->addWidget(suggestion, 2, 1);
  details->addWidget(staticText(Model::kYouEatLabelString), 3, 0);
  QLabel* eaten = addValueText(Model::kYouEatText, QStringLiteral("00.25 servings"));
  eaten->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  details->addWidget(eaten, 3, 1);
  // The empty row 4 takes the spare height and keeps the details together at the top of the box.
  details->setRowStretch(4, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(buildPyramid());
  top->addSpacing(12);
  top->addWidget(box);

  auto* ok = new QPushButton(qstr(Model::kOkString), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(staticText(Model::kSentenceString));
  bottom->addStretch(1);
  bottom->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(8);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  for (const auto& [number, panel] : panels_) {
    showPanel(*panel, model_.panel(number), number == Model::kSwatch);
    // The captures are written out as number = number and panel = panel because C++17 does not let
    // a lambda capture structured bindings directly. The panel is captured as a pointer, and its
    // Qt parent owns it.
    showOnRefresh(number, [this, number = number, panel = panel] {
      showPanel(*panel, model_.panel(number), number == Model::kSwatch);
    });
  }
  connect(groups_, &QComboBox::currentIndexChanged, this, [this](int group) { refresh(model_.selectGroup(group)); });
  refreshAll();
}

QWidget* CPyramidDlg::buildPyramid() {
  // Every row is centred on one line; the left panel fills towards the left, the
  // right one towards the right. A row's names stand beside its outer ends.
  auto* pyramid = new QWidget(this);
  const int widest = kRows[std::size(kRows) - 1].halfWidth;
  const int nameWidth = fontMetrics().horizontalAdvance(qstr(kName + 0)) + 8;
  // With a nameWidth of 100, the width is 2 * (145 + 100) = 490 and the centre 245. The top row's
  // panels then start at x 205 and 245, and the bottom row spans 100 to 390.
  const int width = 2 * (widest + nameWidth);
  const int centre = width / 2;
  int y = 0;
  for (const PyramidRow& row : kRows) {
    for (int number : {row.left, row.right}) {
      auto* panel = new Panel3D(pyramid);
      panel->setObjectName(QString::number(number));
      QPalette face = panel->palette();
      face.setColor(QPalette::Button, kPanelFace);
      panel->setPalette(face);
      const int x = number == row.left ? centre - row.halfWidth : centre;
      panel->setGeometry(x, y, row.halfWidth, kRowHeight);
      panels_[number] = panel;
    }
    if (row.leftName) {
      QLabel* name = staticText(row.leftName);
      // Moved into the pyramid widget so that the geometry below counts from its corner, like that
      // of the panels.
      name->setParent(pyramid);
      name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The name ends 6 pixels short of the panel. For the widest row it starts at x 0, which is
      // why the margin is a full nameWidth.
      name->setGeometry(centre - row.halfWidth - nameWidth, y, nameWidth - 6, kRowHeight);
    }
    if (row.rightName) {
      QLabel* name = staticText(row.rightName);
      name->setParent(pyramid);
      name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      name->setGeometry(centre + row.halfWidth + 6, y, nameWidth - 6, kRowHeight);
    }
    y += kRowHeight + 4;
  }
  // Each row added its height and a gap of 4, so the last gap is taken off: 4 * 38 - 4 = 148.
  pyramid->setFixedSize(width, y - 4);
  return pyramid;
}

}  // namespace px
