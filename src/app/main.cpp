// The game: the board window is the start-up window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Trickmere");
    window.show();
    return app.exec();
}
