#pragma once
// HelpWindow: the program's manual (an HTML page among the program's resources)
// in a browser window with Back, Forward and Contents buttons.

#include <QWidget>

class QTextBrowser;

namespace px {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Shows the manual at `anchor` (a section name; empty for the contents).
  void showTopic(const QString& anchor);
  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_ = nullptr;
};

}  // namespace px
