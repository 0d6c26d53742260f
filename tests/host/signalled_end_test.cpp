// SPDX-License-Identifier: GPL-3.0-or-later
// A program asked to end by a signal ends with nobody's box in the way; the user who closed it
// reads the loss until dismissing it.
#include "host/signalled_end.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "host/shutdown_signals.h"

namespace trickmere {
namespace {

struct Ending {
    std::string Log;
    SignalledEnd End{[this] { Log += "close;"; }, [this](int status) { Log += "exit " + std::to_string(status) + ";"; }};

    // The close handler with a loss to tell, a signal arriving while its box waits when asked.
    void Lose(bool signalWhileWaiting) {
        End.TellLoss([this] { Log += "tell;"; },
                     [&] {
                         Log += "wait;";
                         if (signalWhileWaiting)
                             End.Signal(SIGTERM);
                     });
    }
};

TEST(SignalledEnd, ASignalClosesOnceAndNoBoxWaitsForIt) {
    struct Case {
        const char* Name;
        void (*Run)(Ending&);
        const char* Log;
    } cases[] = {
        {"a signal closes as the user would", [](Ending& e) { e.End.Signal(SIGTERM); }, "close;"},
        {"a second signal while closing does not close again",
         [](Ending& e) {
             e.End.Signal(SIGTERM);
             e.End.Signal(SIGINT);
         },
         "close;"},
        {"closed by a signal, the loss is told and nothing waits",
         [](Ending& e) {
             e.End.Signal(SIGHUP);
             e.Lose(false);
         },
         "close;tell;"},
        {"closed by the user, the loss waits for the user", [](Ending& e) { e.Lose(false); }, "tell;wait;"},
        {"a signal while the loss waits ends the program with status 1", [](Ending& e) { e.Lose(true); },
         "tell;wait;exit 1;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Ending e;
        c.Run(e);
        EXPECT_EQ(e.Log, c.Log);
    }
}

#if defined(SIGXFSZ)
// A write past the file-size limit is a failed write the program reports, not its silent death.
TEST(SignalledEnd, TheFileSizeSignalIsIgnoredWhileTheSignalsAreHandled) {
    struct sigaction before {};
    sigaction(SIGXFSZ, nullptr, &before);
    {
        const ShutdownFlag flag;
        struct sigaction now {};
        sigaction(SIGXFSZ, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_IGN);
        std::raise(SIGXFSZ);  // would end the test program
    }
    struct sigaction after {};
    sigaction(SIGXFSZ, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}
#endif

}  // namespace
}  // namespace trickmere
