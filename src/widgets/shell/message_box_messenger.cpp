#include "widgets/shell/message_box_messenger.h"

#include <QApplication>
#include <QMessageBox>

#include "resources/string_table.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kWarning: return QMessageBox::Warning;
    case MessageIcon::kStop: return QMessageBox::Critical;
    case MessageIcon::kQuestion: return QMessageBox::Question;
    case MessageIcon::kInformation: break;
  }
  return QMessageBox::Information;
}

QMessageBox::StandardButtons boxButtons(AnswerSet answers) {
  switch (answers) {
    case AnswerSet::kYesNo: return QMessageBox::Yes | QMessageBox::No;
    case AnswerSet::kYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case AnswerSet::kOkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case AnswerSet::kOk: break;
  }
  return QMessageBox::Ok;
}

}  // namespace

Answer MessageBoxMessenger::show(std::string_view text, MessageIcon icon, AnswerSet answers) {
  QMessageBox box(boxIcon(icon), qstr(sid::kAppTitle), toQString(text), boxButtons(answers),
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::kYes;
    case QMessageBox::No: return Answer::kNo;
    case QMessageBox::Cancel: return Answer::kCancel;
    case QMessageBox::Ok: return Answer::kOk;
    default: break;
  }
  // Closed with Escape or the close box: the mildest answer the box offers.
  if (answers == AnswerSet::kYesNoCancel || answers == AnswerSet::kOkCancel) return Answer::kCancel;
  return answers == AnswerSet::kYesNo ? Answer::kNo : Answer::kOk;
}

}  // namespace px
