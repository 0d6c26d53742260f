// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/shutdown_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>

namespace trickmere {
namespace {

TEST(ShutdownFlag, RecordsTheSignalInsteadOfDying) {
    for (const int sig : {SIGINT, SIGTERM
#ifdef SIGHUP
                          ,
                          SIGHUP
#endif
         }) {
        // Built anew in each pass, so it must read 0 again although the pass before recorded a
        // signal.
        const ShutdownFlag flag;
        EXPECT_EQ(flag.Requested(), 0);
        // raise() returns only after the handler has run, so the result can be checked at once.
        std::raise(sig);
        EXPECT_EQ(flag.Requested(), sig);
    }
}

#if defined(Q_OS_UNIX)
TEST(ShutdownSignals, ArriveThroughTheEventLoop) {
    int argc = 1;
    char name[] = "learning_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ShutdownSignals notifier;
    int received = 0;
    QEventLoop loop;
    QObject::connect(&notifier, &ShutdownSignals::shutdownRequested, &loop, [&](int sig) {
        received = sig;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a guard against hanging, not a timing
    // Raised before the loop runs: a quit() called from here would be lost, as exec() starts
    // afresh.
    std::raise(SIGHUP);
    loop.exec();
    // If the timer ended the loop, received is still 0 and this fails.
    EXPECT_EQ(received, SIGHUP);
}
#endif

}  // namespace
}  // namespace trickmere
