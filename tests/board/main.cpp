// SPDX-License-Identifier: GPL-3.0-or-later
// The board's tests need a QApplication before the first widget. Without a display (CI, and
// gtest_discover_tests running this binary at build time without the tests' environment) they
// fall back to the offscreen platform. Settings go to a scratch folder. The texts are English,
// loaded as the game loads them: its file words the singular of the counted texts.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include "host/ui_language.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The board remembers view choices in the user's settings. Each test process keeps its own
    // in a scratch folder (Qt's shared test folder would let processes running side by side
    // see each other's choices).
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    trickmere::InstallTranslations(app, QLocale(QLocale::English), {QStringLiteral(TRICKMERE_QM_DIR)});
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
