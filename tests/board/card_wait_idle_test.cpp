// SPDX-License-Identifier: GPL-3.0-or-later
// Not a check: measures what waiting for the user's card costs the processor, when
// TRICKMERE_IDLE_SECONDS names how long to wait (scripts/bench-card-wait.sh runs it). A timed
// figure depends on the machine, so it is reported rather than asserted.

#include <gtest/gtest.h>

#include <QElapsedTimer>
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

TEST(CardWait, IdleCost) {
    const double seconds = qEnvironmentVariable("TRICKMERE_IDLE_SECONDS").toDouble();
    if (seconds <= 0)
        GTEST_SKIP() << "set TRICKMERE_IDLE_SECONDS to measure";

    WinRateTable table;
    GameBoard board(table, Random(5));
    board.SetDelayFactor(0.0);
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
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
            QTimer::singleShot(int(seconds * 1000), &b, [&] {
                share = (ProcessCpuSeconds() - cpu) / (double(wall.nsecsElapsed()) / 1e9);
                b.close();
            });
        });
        return true;
    };
    driver.Start();
    QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
    ASSERT_GE(share, 0);
    std::printf("waiting for the user's card: %.3f%% of one core over %.1f s\n", share * 100, seconds);
    RecordProperty("cpu_percent", std::to_string(share * 100));
}

}  // namespace
}  // namespace trickmere::tests
