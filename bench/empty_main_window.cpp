// The yardstick of the window's start: an empty Qt main window with a status
// bar, which is the least a Qt Widgets program shows.
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.statusBar();
    window.show();
    return app.exec();
}
