// SPDX-License-Identifier: GPL-3.0-or-later
// The save for ends that do not come back through main: exit() from inside a library, a fatal
// message, and the X server going away under a running window.

#include "host/last_chance_save.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <QGuiApplication>
#include <QWindow>

#include "support/virtual_display.h"

namespace trickmere::tests {
namespace {

// The death tests' children write here; the parent reads it after they have ended.
class LastChanceSaveTest : public testing::Test {
  protected:
    void SetUp() override {
        marker_ = testing::TempDir() + "last-chance-" + std::to_string(getpid());
        std::remove(marker_.c_str());
    }
    void TearDown() override { std::remove(marker_.c_str()); }

    std::function<void()> Saver() const {
        return [path = marker_] { std::ofstream(path, std::ios::app) << "saved\n"; };
    }
    std::string Saved() const {
        std::ifstream in(marker_);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string marker_;
};

TEST_F(LastChanceSaveTest, AnExitFromInsideALibrarySavesOnce) {
    EXPECT_EXIT(
        {
            const LastChanceSave guard(Saver());
            std::exit(1);
        },
        testing::ExitedWithCode(1), "");
    EXPECT_EQ(Saved(), "saved\n");
}

TEST_F(LastChanceSaveTest, AFatalMessageSavesBeforeTheAbort) {
    EXPECT_DEATH(
        {
            const LastChanceSave guard(Saver());
            qFatal("the end of the world");
        },
        "the end of the world");
    EXPECT_EQ(Saved(), "saved\n");
}

// main's own end saves by itself; the exit after it must not save again over that.
TEST_F(LastChanceSaveTest, NoSaveOnceMainHasEndedItsWay) {
    EXPECT_EXIT(
        {
            { const LastChanceSave guard(Saver()); }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(Saved(), "");
}

// A window on display, the save armed, then the server killed under it; only the lost
// connection ends the process.
[[noreturn]] void ShowAWindowAndKillTheDisplay(const VirtualDisplay& display, std::function<void()> save) {
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int argc = 1;
    char name[] = "host_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QWindow window;
    window.resize(200, 100);
    window.show();
    const LastChanceSave guard(std::move(save));
    kill(display.Pid(), SIGKILL);
    app.exec();
    std::exit(0);
}

// Qt's X11 platform ends the process with exit(1) from inside its event processing.
TEST_F(LastChanceSaveTest, TheDisplayGoingAwaySavesFirst) {
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty());
    EXPECT_EXIT(ShowAWindowAndKillTheDisplay(display, Saver()), testing::ExitedWithCode(1),
                "X11 connection broke");
    EXPECT_EQ(Saved(), "saved\n");
}

}  // namespace
}  // namespace trickmere::tests
