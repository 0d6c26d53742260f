// SPDX-License-Identifier: GPL-3.0-or-later
// The game: the board window is the start-up window. The learned table is read before the board
// opens, saved now and then between hands, and saved again whenever the program ends: by the
// window's close box at any moment, or by a termination signal.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "board/board_window.h"
#include "core/random.h"
#include "learning/shutdown_signals.h"
#include "learning/table_file.h"
#include "learning/table_path.h"
#include "learning/win_rate_table.h"

namespace {

// A problem with the table's file is told without stopping the game: the box does not wait.
void ReportInBox(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Trickmere"), message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trickmere"));
    // Wayland desktops find the window's menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trickmere.Trickmere"));

    trickmere::WinRateTable table;
    trickmere::TableFile file(trickmere::DefaultTablePath(), ReportInBox);
    file.LoadWinRates(table);

    trickmere::GameBoard board(table, trickmere::Random::FromEntropy());
    board.SetClearTableHandler([&] { file.ClearWinRates(table); });
    board.SetTableLocation(file.DisplayPath());
    board.AI().SetHandCompletedHook([&](trickmere::Game&) { file.SaveIfDue(table); });
    board.SetCloseHandler([&] {
        file.SaveWinRates(table);
        // Ends every nested wait of the game loop as well as the application's own loop.
        QCoreApplication::exit(0);
    });

    trickmere::ShutdownSignals shutdownSignals;
    QObject::connect(&shutdownSignals, &trickmere::ShutdownSignals::shutdownRequested, &board,
                     [&board] { board.close(); });

    if (const QScreen* screen = board.screen())
        board.move(screen->availableGeometry().center() - board.rect().center());
    board.show();
    return app.exec();
}
