#pragma once
// AboutDialog (dialog 100): the program icon, four lines about the product and
// three lines about the system: the free memory, the maths co-processor and the
// free space of the current drive.

#include <QDialog>
#include <QString>

namespace px {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  // The three system lines as shown: "Available Memory:" and its value, and so on.
  static QString memoryText();
  static QString coprocessorText();
  static QString diskText();
};

}  // namespace px
