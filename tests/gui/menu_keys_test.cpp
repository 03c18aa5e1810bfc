// Every menu item of the main window is reached from the keyboard: its letter
// chooses it, or, where two items of a menu share a letter, moves between them
// until Enter chooses; an item without a letter is reached with the arrow keys.
// Only the items the program's first design gave one letter may share it.

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "models/workbench.h"
#include "shell_fakes.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/main_frame.h"

using namespace px;

class MenuKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void everyItemIsReachedByItsKeys();
};

namespace {

QChar letterOf(const QAction* a) {
  const QString text = a->text().section(QLatin1Char('\t'), 0, 0);
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) != QLatin1Char('&')) continue;
    if (text.at(i + 1) == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text.at(i + 1).toLower();
  }
  return QChar();
}

// The items that share their letter by the program's first design.
bool sharesByDesign(const QAction* a) {
  static const QSet<QString> items = {QStringLiteral("&Weight Control Planner ..."),
                                      QStringLiteral("&Weight Tracker ..."), QStringLiteral("&Body Mass Index ..."),
                                      QStringLiteral("&Blood Pressure Log ...")};
  return items.contains(a->text().section(QLatin1Char('\t'), 0, 0));
}

}  // namespace

void MenuKeysTest::everyItemIsReachedByItsKeys() {
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  Workbench workbench(dir.filePath("palatix.ini").toStdString(), "");
  storeReturningUser(workbench.settings());
  RecordingMessenger messenger;
  ScriptedPaths paths;
  DialogRegistry dialogs;
  CMainFrame frame(ShellServices{&workbench, &messenger, &dialogs, &paths});
  frame.resize(1100, 760);
  frame.show();
  QVERIFY(frame.newDocument());
  QVERIFY(QTest::qWaitFor([&] { return frame.activeView() && frame.activeView()->isStarted(); }));

  int reached = 0;
  QAction* chosen = nullptr;
  for (int m = 0; frame.menu(m); ++m) {
    QMenu* menu = frame.menu(m);
    QList<QAction*> items;
    for (QAction* a : menu->actions())
      if (!a->isSeparator() && a->isVisible()) items << a;
    // The commands do not run here: the test sees only which item the keys choose.
    for (QAction* a : items) {
      QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
      connect(a, &QAction::triggered, this, [&chosen, a] { chosen = a; });
    }
    for (QAction* item : items) {
      const QChar letter = letterOf(item);
      QList<QAction*> sharing;
      for (QAction* a : items)
        if (!letter.isNull() && letterOf(a) == letter) sharing << a;
      if (sharing.size() > 1) {
        for (QAction* a : sharing) QVERIFY2(sharesByDesign(a), qPrintable(a->text() + " shares its letter"));
      }
      if (!item->isEnabled()) continue;  // a greyed item is not chosen by any key
      menu->popup(frame.mapToGlobal(QPoint(20, 20)));
      QVERIFY(QTest::qWaitForWindowExposed(menu));
      chosen = nullptr;
      if (letter.isNull()) {
        for (int k = 0; k < items.size() && menu->activeAction() != item; ++k) QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), item);
        QTest::keyClick(menu, Qt::Key_Return);
      } else if (sharing.size() > 1) {
        for (int k = 0; k < sharing.size() && menu->activeAction() != item; ++k)
          QTest::keyClick(menu, letter.unicode());
        QCOMPARE(menu->activeAction(), item);
        QTest::keyClick(menu, Qt::Key_Return);
      } else {
        QTest::keyClick(menu, letter.unicode());
      }
      QVERIFY2(chosen == item, qPrintable(menu->title() + " " + item->text() + " is not reached by its keys"));
      menu->hide();
      ++reached;
    }
  }
  QVERIFY(reached > 0);
  frame.activeView()->document().setModified(false);
}

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_test.moc"
