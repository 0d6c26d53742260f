// SPDX-License-Identifier: GPL-3.0-or-later
// The board's tests need a QApplication before the first widget. Without a display (CI, and
// gtest_discover_tests running this binary at build time without the tests' environment) they
// fall back to the offscreen platform.

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
