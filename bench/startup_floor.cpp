// The floor for start-up, measured beside the program by the start-up benchmark: a
// bare Qt main window of the same kind (a menu bar of seven menus, a toolbar of 30
// buttons, a status bar, one maximized document window in a multi-document area)
// that prints "painted" at the first paint of its document and ends. Nothing the
// program does at start-up can take less than this on the same machine.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <cstdio>

namespace {

class Document : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (reported_) return;
    reported_ = true;
    std::printf("painted\n");
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }

 private:
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* title : {"&File", "&Edit", "&View", "&Tools", "&Options", "&Window", "&Help"})
    window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
  QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
  for (int k = 1; k <= 30; ++k) tools->addAction(QString::number(k));
  auto* area = new QMdiArea;
  window.setCentralWidget(area);
  area->addSubWindow(new Document)->showMaximized();
  window.statusBar()->showMessage(QStringLiteral("Ready"));
  window.showMaximized();
  return app.exec();
}
