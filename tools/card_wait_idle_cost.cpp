// SPDX-License-Identifier: GPL-3.0-or-later
// Measures what waiting for the user's card costs the processor: a game is started by
// clicking, and at the user's first turn the board is left alone for the given span while the
// process's CPU time is counted. A timed figure depends on the machine, so it is reported, not
// judged; the goal is well under 1% of one core, since the wait sleeps in the event loop.
//
//   trickmere_card_wait_idle_cost [SECONDS [WIDTHxHEIGHT]]
//                                   (default 10 s at the table's own size; scripts/bench.sh idle)
// A size draws the window that large, the table scaled to fit it.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The share of one core used while the board waits alone for the user's card, or -1 when
// the game never came to that wait.
double IdleShare(double seconds, QSize size) {
    WinRateTable table;
    GameBoard board(table, Random(5));
    board.SetDelayFactor(0.0);
    if (size.isValid())
        board.resize(size);
    board.show();
    if (!QTest::qWaitForWindowExposed(&board))
        return -1;
    TableDriver driver(board);
    double share = -1;
    driver.Watch = [&](GameBoard& b) {
        if (!b.WaitingForCard())
            return false;
        // The driver stops looking; the board waits alone for the measured span.
        driver.Stop();
        QTimer::singleShot(0, &b, [&] {
            QElapsedTimer wall;
            const double cpu = ProcessCpuSeconds();
            wall.start();
            // The clocks by value: this lambda is gone by the time the span ends.
            QTimer::singleShot(int(seconds * 1000), &b, [&share, &b, wall, cpu] {
                share = (ProcessCpuSeconds() - cpu) / (double(wall.nsecsElapsed()) / 1e9);
                b.close();
            });
        });
        return true;
    };
    // The program's own event loop, not a wait that looks now and then: the board must idle
    // as the game's does.
    QEventLoop loop;
    board.SetCloseHandler([&loop] { loop.quit(); });
    QObject::connect(&board, &GameBoard::gameFinished, &loop, &QEventLoop::quit);
    driver.Start();
    QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
    loop.exec();
    return share;
}

}  // namespace
}  // namespace trickmere::tests

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    QSize size;
    if (argc > 2) {
        const QStringList sides = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
        if (sides.size() == 2)
            size = QSize(sides[0].toInt(), sides[1].toInt());
    }
    if (argc > 3 || seconds <= 0 || (argc > 2 && size.isEmpty())) {
        std::fprintf(stderr, "usage: %s [SECONDS [WIDTHxHEIGHT]]\n", argv[0]);
        return 2;
    }
    const double share = trickmere::tests::IdleShare(seconds, size);
    if (share < 0) {
        std::fprintf(stderr, "the game never waited for the user's card\n");
        return 1;
    }
    std::printf("waiting for the user's card: %.3f%% of one core over %.1f s%s\n", share * 100, seconds,
                size.isValid() ? qPrintable(QStringLiteral(", the window %1x%2").arg(size.width()).arg(size.height()))
                               : "");
    return 0;
}
