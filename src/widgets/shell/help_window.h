#pragma once
// HelpWindow: the program's manual (an HTML page among the program's resources)
// in a browser window with Back, Forward and Contents buttons and a search field.
// The window opens at most as large as the screen it shows on allows, title bar
// included.

#include <QWidget>

class QLineEdit;
class QTextBrowser;

namespace px {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Shows the manual at `anchor` (a section name; empty for the contents).
  void showTopic(const QString& anchor);
  QTextBrowser* browser() const { return browser_; }
  QLineEdit* searchField() const { return search_; }
  // Selects the next place in the manual where `text` occurs, from the top again
  // after the last; false (and the field says so) when it occurs nowhere.
  bool findNext(const QString& text);

 private:
  void fitScreen();

  QTextBrowser* browser_ = nullptr;
  QLineEdit* search_ = nullptr;
  bool fitted_ = false;
};

}  // namespace px
