#include "widgets/shell/message_box_messenger.h"

#include <cstdio>
#include <string>

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPointer>

#include "resources/string_table.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kWarning:
      return QMessageBox::Warning;
    case MessageIcon::kStop:
      return QMessageBox::Critical;
    case MessageIcon::kQuestion:
      return QMessageBox::Question;
    case MessageIcon::kInformation:
      break;
  }
  return QMessageBox::Information;
}

QMessageBox::StandardButtons boxButtons(AnswerSet answers) {
  switch (answers) {
    case AnswerSet::kYesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case AnswerSet::kYesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case AnswerSet::kOkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case AnswerSet::kOk:
      break;
  }
  return QMessageBox::Ok;
}

// The window a box stands over: the open modal dialog, else the active window;
// a splash screen lends its own owner instead, because it goes away by itself.
QWidget* boxOwner() {
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  while (owner && owner->windowType() == Qt::SplashScreen) {
    QWidget* parent = owner->parentWidget();
    owner = parent ? parent->window() : nullptr;
  }
  return owner;
}

// A short message ("No entry found!") makes a box narrower than its title; the
// window manager then cuts the title. A spacer as wide as the title, plus room for
// the title bar's buttons, keeps it whole.
void keepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont titleFont = box.font();
  titleFont.setBold(true);
  constexpr int kTitleBarButtons = 140;
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

Answer mildestAnswer(AnswerSet answers) {
  if (answers == AnswerSet::kYesNoCancel || answers == AnswerSet::kOkCancel) return Answer::kCancel;
  return answers == AnswerSet::kYesNo ? Answer::kNo : Answer::kOk;
}

Answer MessageBoxMessenger::show(std::string_view text, MessageIcon icon, AnswerSet answers) {
  // On the heap and watched: should its owner still go away while the box is open,
  // the box goes with it and counts as closed.
  QPointer<QMessageBox> box =
      new QMessageBox(boxIcon(icon), qstr(sid::kAppTitle), toQString(text), boxButtons(answers), boxOwner());
  box->setTextFormat(Qt::PlainText);
  keepTitleWhole(*box);
  const int result = box->exec();
  delete box.data();
  switch (result) {
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    case QMessageBox::Cancel:
      return Answer::kCancel;
    case QMessageBox::Ok:
      return Answer::kOk;
    default:
      break;
  }
  return mildestAnswer(answers);
}

Answer StandardErrorMessenger::show(std::string_view text, MessageIcon, AnswerSet answers) {
  std::string line(text);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  const std::string title(str(sid::kAppTitle));
  std::fprintf(stderr, "%s: %s\n", title.c_str(), line.c_str());
  std::fflush(stderr);
  return mildestAnswer(answers);
}

}  // namespace px
