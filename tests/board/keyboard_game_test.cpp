// SPDX-License-Identifier: GPL-3.0-or-later
// Games on the real board played with the keys alone: the menu's shortcuts, the options dialog,
// the bid dialog and the user's cards; and the menu's items following the board's buttons.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <set>

#include "board/menus/board_menu.h"
#include "board/dialogs/help_window.h"
#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

// A key as the user types it: to the widget that has the focus in window, or to the window.
void Type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = window.focusWidget();
    QTest::keyClick(focus && focus->window() == window.window() ? focus : &window, key, modifiers);
}

// The menu's items run once the key has been dealt with, from the event loop.
void RunChosenItems(QWidget& board) {
    QCoreApplication::sendPostedEvents(&board, QEvent::MetaCall);
}

class KeyboardGame : public testing::Test {
  protected:
    KeyboardGame() : board(table, Random(11)), driver(board) {
        ShowForAGame(board);
        driver.OnOptions = [](OptionsDialog& dialog) { Type(dialog, Qt::Key_Return); };
        driver.OnBid = [this](HumanBidDialog& dialog) {
            Type(dialog, Qt::Key(Qt::Key_0 + BidKey));
            Type(dialog, Qt::Key_Return);
        };
        driver.OnCard = [](GameBoard& b) {
            Type(b, Qt::Key_Right);
            Type(b, Qt::Key_Return);
        };
        driver.OnMessage = [this](QMessageBox& box) {
            Questions.push_back(box.windowTitle());
            QTest::mouseClick(box.button(AnswerYes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        };
    }
    QPushButton* Button(const char* name) { return board.findChild<QPushButton*>(name); }
    const Game& game() const { return board.GameState(); }
    // Starts a game with key, then lets the driver play until the game ends or the window closes.
    void PlayFrom(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        driver.Start();
        Type(board, key, modifiers);
        RunChosenItems(board);
        EXPECT_TRUE(WaitFor([&] { return driver.GamesFinished > 0 || board.Closing(); }));
        driver.Stop();
    }

    WinRateTable table;
    GameBoard board;
    TableDriver driver;
    int BidKey = 3;
    bool AnswerYes = true;
    std::vector<QString> Questions;
};

TEST_F(KeyboardGame, AWholeHandIsPlayedWithTheKeysAlone) {
    std::set<int> firstHandTricks;  // the tricks at which the user's turn came
    bool sawSecondHand = false;
    driver.Watch = [&](GameBoard& b) {
        if (!b.WaitingForCard())
            return false;
        if (game().State.FirstHand) {
            firstHandTricks.insert(game().State.TrickNumber);
            return false;
        }
        // The first hand is over and the second was bid with a digit key: enough.
        sawSecondHand = true;
        EXPECT_EQ(game().State.Players[1].Bid, 3);
        QTimer::singleShot(0, &b, &QWidget::close);
        return true;
    };
    PlayFrom(Qt::Key_F2);

    EXPECT_EQ(firstHandTricks.size(), 13u);
    EXPECT_TRUE(sawSecondHand);
    EXPECT_EQ(driver.Bids, 1);  // the first hand bids itself by default
    // Nothing but the cards and the bid was asked for.
    EXPECT_TRUE(Questions.empty());
}

TEST_F(KeyboardGame, TheGameKeysFollowTheButtons) {
    BoardMenu& menu = board.Menu();
    EXPECT_TRUE(menu.startGame->isEnabled());
    EXPECT_FALSE(menu.endGame->isEnabled());
    EXPECT_TRUE(menu.viewAI->isEnabled());
    EXPECT_EQ(menu.startGame->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)}));

    // A key typed while the platform is still handing the window back after a dialog can go
    // astray, so each step types its key again until the step is seen done.
    bool looked = false;
    driver.Watch = [&](GameBoard& b) {
        if (!b.WaitingForCard())
            return false;
        if (!looked) {
            looked = true;
            EXPECT_FALSE(menu.startGame->isEnabled());
            EXPECT_TRUE(menu.endGame->isEnabled());
            // Neither a second "Start Game" nor Enter and Space with no card raised do
            // anything: no dialog opens and the turn goes on.
            for (auto [key, modifiers] : {std::pair{Qt::Key_F2, Qt::NoModifier},
                                          {Qt::Key_N, Qt::ControlModifier},
                                          {Qt::Key_Return, Qt::NoModifier},
                                          {Qt::Key_Space, Qt::NoModifier}})
                Type(b, key, modifiers);
            RunChosenItems(b);
            EXPECT_TRUE(Questions.empty());
            EXPECT_EQ(b.RaisedCard(), 0);
        }
        // Ctrl+E asks first; No plays on, and then Yes ends the game.
        AnswerYes = !Questions.empty();
        Type(b, Qt::Key_E, Qt::ControlModifier);
        return true;
    };
    PlayFrom(Qt::Key_F2);

    ASSERT_GE(Questions.size(), 2u);
    EXPECT_EQ(Questions.front(), "End Game?");
    EXPECT_FALSE(game().Running());
    EXPECT_EQ(Button("cmdStartGame")->text(), "Start Game");
    EXPECT_TRUE(menu.startGame->isEnabled());
    EXPECT_FALSE(menu.endGame->isEnabled());
    // The buttons never take the keyboard focus, so Enter and Space cannot press them.
    EXPECT_EQ(Button("cmdStartGame")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Button("cmdViewAI")->focusPolicy(), Qt::NoFocus);
}

TEST_F(KeyboardGame, WhileADialogIsOpenTheGameItemsAreOff) {
    bool looked = false;
    driver.OnOptions = [&](OptionsDialog& dialog) {
        if (!looked) {
            looked = true;
            EXPECT_FALSE(board.Menu().startGame->isEnabled());
            EXPECT_FALSE(board.Menu().viewAI->isEnabled());
        }
        Type(dialog, Qt::Key_Return);
    };
    driver.Watch = [&](GameBoard& b) {
        if (b.WaitingForCard())
            QTimer::singleShot(0, &b, &QWidget::close);
        return b.WaitingForCard();
    };
    driver.Start();
    board.Menu().startGame->trigger();
    RunChosenItems(board);
    EXPECT_TRUE(WaitFor([&] { return board.Closing(); }));
    driver.Stop();
    EXPECT_TRUE(looked);
}

TEST_F(KeyboardGame, CtrlQClosesTheWindowAsItsCloseBoxDoes) {
    int closes = 0;
    board.SetCloseHandler([&] { ++closes; });
    driver.Watch = [&](GameBoard& b) {
        if (b.WaitingForCard()) {
            Type(b, Qt::Key_Q, Qt::ControlModifier);
        }
        return b.WaitingForCard();
    };
    PlayFrom(Qt::Key_F2);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(board.Closing());
    // Closed at the user's turn, the game is kept for the next run.
    EXPECT_TRUE(board.Keeper().Kept());
}

TEST_F(KeyboardGame, F1OpensTheRulesAndTheHelpMenuItsPages) {
    Type(board, Qt::Key_F1);
    HelpWindow* help = board.Menu().Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentPage(), 0);
    EXPECT_TRUE(help->PageText(0).contains("How to play"));
    board.Menu().keys->trigger();
    EXPECT_EQ(help->CurrentPage(), 1);
    board.Menu().about->trigger();
    EXPECT_EQ(help->CurrentPage(), 2);
    help->close();
}

}  // namespace
}  // namespace trickmere::tests
