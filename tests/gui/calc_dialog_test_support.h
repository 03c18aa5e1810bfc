#pragma once
// What the calculator window tests share beyond dialog_test_support.h: whether a
// window shows a static text, and the closing paths that must store nothing.

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QStringList>

#include "dialog_test_support.h"

namespace px::testing {

// The texts of the window's labels, mnemonics removed.
inline QStringList labelTexts(QWidget& window) {
  QStringList texts;
  for (QLabel* label : window.findChildren<QLabel*>()) texts << label->text().remove(QLatin1Char('&'));
  return texts;
}

// The texts of `expected` that no label of the window shows.
inline QStringList missingTexts(QWidget& window, const QStringList& expected) {
  const QStringList shown = labelTexts(window);
  QStringList missing;
  for (const QString& t : expected)
    if (!shown.contains(t)) missing << t;
  return missing;
}

// How a dialog is closed without confirming it.
enum class Dismissal { kEscape, kCloseBox };

// The rows of a data function over both ways, in the column "how".
inline void addDismissalRows() {
  QTest::addColumn<int>("how");
  QTest::newRow("Escape") << int(Dismissal::kEscape);
  QTest::newRow("close box") << int(Dismissal::kCloseBox);
}

inline void dismiss(QDialog& dialog, Dismissal how) {
  if (how == Dismissal::kEscape) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
  } else {
    QCloseEvent close;
    QApplication::sendEvent(&dialog, &close);
  }
}

}  // namespace px::testing
