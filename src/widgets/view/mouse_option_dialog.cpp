/*
 * Lets the user pick an action for each mouse button from two lists with the same choices. The
 * lists start at the model's current options, and each change goes into the model at once. Nothing
 * is confirmed until OK runs accept(), so closing the dialog another way leaves the model's
 * choices unconfirmed.
 */
#include "widgets/view/mouse_option_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/view_strings.h"
#include "widgets/controls/model_dialog.h"
#include "widgets/controls/qt_strings.h"

namespace px {

MouseOptionDialog::MouseOptionDialog(SettingsStore& settings, MouseOptions& inUse, Messenger& messenger,
                                     QWidget* parent)
    : QDialog(parent), settings_(settings), messenger_(messenger), model_(settings, inUse) {
  setObjectName(QStringLiteral("145"));
  setWindowTitle(qstr(vsid::kMouseOptionCaption));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(qstr(vsid::kMouseOptionLine1), this));
  layout->addWidget(new QLabel(qstr(vsid::kMouseOptionLine2), this));
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  // A list's index is the option's number in the model, so the entries must stay in the order of
  // choices().
  const auto makeList = [this](const char* name, int current) {
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(name));
    for (const std::string& choice : MouseOptionModel::choices()) list->addItem(toQString(choice));
    list->setCurrentIndex(current);
    return list;
  };
  left_ = makeList("1012", model_.left());
  right_ = makeList("1013", model_.right());
  auto* leftLabel = new QLabel(qstr(vsid::kLeftButtonLabel), this);
  leftLabel->setBuddy(left_);
  auto* rightLabel = new QLabel(qstr(vsid::kRightButtonLabel), this);
  rightLabel->setBuddy(right_);
  grid->addWidget(leftLabel, 0, 0);
  grid->addWidget(left_, 0, 1);
  grid->addWidget(rightLabel, 1, 0);
  grid->addWidget(right_, 1, 1);
  auto* ok = new QPushButton(qstr(vsid::kOk), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // Connected after the lists are filled: adding the first entry already moves the index to 0,
  // which would otherwise reach the model as a choice.
  connect(left_, &QComboBox::currentIndexChanged, this, [this](int i) { model_.chooseLeft(i); });
  connect(right_, &QComboBox::currentIndexChanged, this, [this](int i) { model_.chooseRight(i); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void MouseOptionDialog::accept() {
  // The result of the write is passed on for reporting, and the dialog closes whatever it was.
  reportSettingsWrite(model_.confirm(), settings_, messenger_);
  QDialog::accept();
}

}  // namespace px
