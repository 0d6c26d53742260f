// SPDX-License-Identifier: GPL-3.0-or-later
// A window destroyed by another client is noticed, and only that window.

#include "host/window_destroyed_watch.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "support/virtual_display.h"

namespace trickmere::tests {
namespace {

// Two windows; the other one is destroyed first, then the watched one. Ends the process with 0
// when the watched one's signal came after its own destruction, 2 when it came before.
[[noreturn]] void DestroyTwoWindows(const VirtualDisplay& display) {
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int argc = 1;
    char name[] = "host_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QWindow watched;
    QWindow other;
    for (QWindow* w : {&watched, &other}) {
        w->resize(200, 100);
        w->show();
    }
    // Once shown on the server: before that, another client would destroy nothing.
    QTimer::singleShot(20000, [] { std::exit(3); });  // a guard against hanging, not a timing
    while (!watched.isExposed() || !other.isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The other window's own watch tells when its destruction has arrived, without a timing;
    // the watched one is destroyed only after every event that destruction posted has run.
    WindowDestroyedWatch watch(watched.winId());
    WindowDestroyedWatch otherWatch(other.winId());
    bool requested = false;
    QObject::connect(&watch, &WindowDestroyedWatch::destroyedFromOutside,
                     [&] { std::exit(requested ? 0 : 2); });
    QObject::connect(&otherWatch, &WindowDestroyedWatch::destroyedFromOutside, [&] {
        QMetaObject::invokeMethod(
            &app,
            [&] {
                requested = true;
                DestroyWindowFromOutside(display.Name(), std::uint32_t(watched.winId()));
            },
            Qt::QueuedConnection);
    });
    QTimer::singleShot(0, [&] { DestroyWindowFromOutside(display.Name(), std::uint32_t(other.winId())); });
    app.exec();
    std::exit(4);
}

// In a child of its own: the test program's other tests run without a window system.
TEST(WindowDestroyedWatch, SignalsWhenItsWindowIsDestroyedFromOutside) {
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty());
    EXPECT_EXIT(DestroyTwoWindows(display), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace trickmere::tests
