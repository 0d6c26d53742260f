// SPDX-License-Identifier: GPL-3.0-or-later
// The message of a program that ends having lost something: told on standard error first, then
// in a box that blocks the whole program until it is answered, and the end comes after it.

#include "board/dialogs/exit_message.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace trickmere {
namespace {

TEST(ExitMessage, WaitsForTheUserInAModalBoxAfterStandardError) {
    QWidget board;
    board.show();
    const QString message =
        QStringLiteral("The learned table could not be saved to \"/x/Bidding.hst\" (File too large).");
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box->text(), message);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    testing::internal::CaptureStderr();
    bool dismissed = false;
    ShowLossAtExit(&board, message, [&] { dismissed = true; });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dismissed; }));
    EXPECT_TRUE(seen);
    // The first line; the offscreen platform may add its own notes after it.
    EXPECT_EQ(said.substr(0, said.find('\n') + 1), "trickmere: " + message.toStdString() + "\n");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace trickmere
