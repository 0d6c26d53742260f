// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the board in the middle of a hand to a PNG, so that people can see what the user
// sees: a game is played by clicking, and the window is grabbed at the user's turn in the
// third hand, another card than the suggestion raised as if about to be played.
//
//   trickmere_board_screenshot OUTPUT.png      (scripts/screenshot.sh runs it)

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>

#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

bool RenderBoard(const QString& path) {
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
    if (!QTest::qWaitForWindowExposed(&board)) {
        std::fprintf(stderr, "the board's window was never shown\n");
        return false;
    }

    TableDriver driver(board);
    driver.OnOptions = [](OptionsDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("txtHumanPlayerName");
        name->setText("Ada");
        dialog.findChild<QCheckBox*>("chkSuggestMove")->setChecked(true);
        dialog.findChild<QCheckBox*>("chkFirstHandBidsItself")->setChecked(false);
        dialog.findChild<QCheckBox*>("chk10For2FirstHand")->setChecked(false);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    };
    bool taken = false;
    bool saved = false;
    driver.Watch = [&](GameBoard& b) {
        const Game& game = b.GameState();
        // A turn in a bid hand, following a lead, with some cards veiled and more than one that
        // may be played.
        const std::vector<int> enabled = EnabledCards(b);
        if (taken || !b.WaitingForCard() || game.Sheet.Rows() < 5 || game.State.TrickNumber < 5 ||
            !game.State.LedSuit || VeiledCards(b).empty() || enabled.size() < 2)
            return false;
        // A card raised with the keys, as if the user were about to play it.
        QTest::keyClick(&b, Qt::Key_Right);
        if (!WaitFor([&] { return b.RaisedCard() != 0; }, 1000))
            return false;
        taken = true;
        saved = b.grab().save(path);
        QTimer::singleShot(0, &b, &QWidget::close);
        return true;
    };
    driver.Start();
    QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
    WaitFor([&] { return board.Closing() || driver.GamesFinished > 0; }, 60000);
    if (!taken)
        std::fprintf(stderr, "the game ended before the moment of the picture\n");
    else if (!saved)
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return saved;
}

}  // namespace
}  // namespace trickmere::tests

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    return trickmere::tests::RenderBoard(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
