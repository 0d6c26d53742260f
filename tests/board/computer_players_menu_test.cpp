// SPDX-License-Identifier: GPL-3.0-or-later
// Game > Computer Players: the level of the partner and the opponents, remembered between runs,
// told on the About page, chosen between games only, and never the one that trains.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>

#include "board/menus/board_menu.h"
#include "board/dialogs/help_pages.h"
#include "board/dialogs/help_window.h"
#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

class ComputerPlayersMenu : public testing::Test {
  protected:
    ComputerPlayersMenu() : board(table, Random(21)), driver(board) { ShowForAGame(board); }
    ~ComputerPlayersMenu() override { board.Menu().learnerPlayers->trigger(); }

    // Starts a game and gives who sat at seats 1 to 4 at the user's first turn.
    SeatArray<SeatKind> SeatsOfAGame(bool training) {
        SeatArray<SeatKind> seats{};
        if (training)
            driver.OnOptions = [](OptionsDialog& dialog) {
                dialog.findChild<QCheckBox*>("chkBuildAI")->setChecked(true);
                QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
            };
        driver.Watch = [&](GameBoard& b) {
            if (!training && !b.WaitingForCard())
                return false;
            if (!b.GameState().Running())
                return false;
            for (int s = 1; s <= kSeats; ++s)
                seats[s] = b.Controller().KindAt(s);
            levelsEnabled = b.Menu().learnerPlayers->isEnabled() || b.Menu().expertPlayers->isEnabled();
            QTimer::singleShot(0, &b, &QWidget::close);
            return true;
        };
        driver.Start();
        board.Menu().startGame->trigger();
        QCoreApplication::sendPostedEvents(&board, QEvent::MetaCall);
        EXPECT_TRUE(WaitFor([&] { return board.Closing(); }));
        driver.Stop();
        return seats;
    }

    WinRateTable table;
    GameBoard board;
    TableDriver driver;
    bool levelsEnabled = true;  // in the game SeatsOfAGame played
};

TEST_F(ComputerPlayersMenu, TheLevelIsRememberedAndToldOnTheAboutPage) {
    BoardMenu& menu = board.Menu();
    ASSERT_TRUE(menu.learnerPlayers->isChecked());  // the learner by default
    EXPECT_EQ(menu.ComputerPlayers(), ComputerLevel::Learner);
    menu.expertPlayers->trigger();
    EXPECT_FALSE(menu.learnerPlayers->isChecked());
    menu.about->trigger();
    ASSERT_NE(menu.Help(), nullptr);
    GameBoard next(table, Random(22));
    EXPECT_TRUE(next.Menu().expertPlayers->isChecked());
    EXPECT_EQ(next.Menu().ComputerPlayers(), ComputerLevel::Expert);
    EXPECT_TRUE(AboutPage({}, 0, QStringLiteral("Expert")).contains(QStringLiteral("Expert")));
}

TEST_F(ComputerPlayersMenu, TheExpertSitsAtTheOtherSeatsOfAnInteractiveGameOnly) {
    board.Menu().expertPlayers->trigger();
    const SeatArray<SeatKind> seats = SeatsOfAGame(false);
    EXPECT_EQ(seats[1], SeatKind::User);
    for (int s = 2; s <= 4; ++s)
        EXPECT_EQ(seats[s], SeatKind::Expert) << s;
    // The game says so, to be resumed with the same seats.
    EXPECT_TRUE(board.GameState().ExpertSeats);
    // While the game runs the level cannot change.
    EXPECT_FALSE(levelsEnabled);
}

TEST_F(ComputerPlayersMenu, TrainingPlaysTheLearnerWhateverTheMenuSays) {
    board.Menu().expertPlayers->trigger();
    const SeatArray<SeatKind> seats = SeatsOfAGame(true);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(seats[s], SeatKind::Learner) << s;
}

}  // namespace
}  // namespace trickmere::tests
