// palatix: the desktop program.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  // Must be constructed before the window, because Qt widgets need an existing application object.
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Palatix The Menuvia");
  window.resize(1024, 720);
  window.show();
  return app.exec();
}
