// SPDX-License-Identifier: GPL-3.0-or-later
// Not a check: renders the board in the middle of a hand to the PNG named by
// TRICKMERE_SCREENSHOT (scripts/screenshot.sh runs it), so that people can see what the user sees.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

TEST(Screenshot, BoardInTheMiddleOfAHand) {
    const QString path = qEnvironmentVariable("TRICKMERE_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set TRICKMERE_SCREENSHOT to a PNG path";

    WinRateTable table;
    // A table that has learned a little, so that the computer's bids are not all zero.
    for (int i = 1; i <= 52; ++i) {
        const int rank = (i - 1) % 13;
        table(i).Plays = 100;
        table(i).Wins = i <= 13 ? 100 - rank * 5 : std::max(0, 90 - rank * 12);
        table(i).Rate = float(table(i).Wins) / float(table(i).Plays);
    }
    GameBoard board(table, Random(20261222));
    board.SetDelayFactor(0.0);
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));

    TableDriver driver(board);
    driver.OnOptions = [](OptionsDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("txtHumanPlayerName");
        name->setText("Ada");
        dialog.findChild<QCheckBox*>("chkSuggestMove")->setChecked(true);
        dialog.findChild<QCheckBox*>("chkFirstHandBidsItself")->setChecked(false);
        dialog.findChild<QCheckBox*>("chk10For2FirstHand")->setChecked(false);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    };
    bool saved = false;
    driver.Watch = [&](GameBoard& b) {
        const Game& game = b.GameState();
        // A turn in a bid hand, following a lead, with some cards veiled and more than one that
        // may be played.
        const std::vector<int> enabled = EnabledCards(b);
        if (saved || !b.WaitingForCard() || game.Sheet.Rows() < 5 || game.TrickNumber < 5 || game.LedSuit.empty() ||
            VeiledCards(b).empty() || enabled.size() < 2)
            return false;
        // A card raised with the keys, as if the user were about to play it.
        QTest::keyClick(&b, Qt::Key_Right);
        QTest::qWait(50);
        saved = b.grab().save(path);
        QTimer::singleShot(0, &b, &QWidget::close);
        return true;
    };
    driver.Start();
    QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
    EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace trickmere::tests
