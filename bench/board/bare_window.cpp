// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the game's start: a Qt window of the board's size with nothing on it, started
// the same way. `scripts/bench.sh startup` times both to their first frame.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    // The board's table with a one-menu bar above it, so that both windows are the same size.
    window.menuBar()->addMenu(QStringLiteral("&Game"));
    auto* table = new QWidget(&window);
    table->setFixedSize(681, 553);
    window.setCentralWidget(table);
    window.show();
    return app.exec();
}
