// SPDX-License-Identifier: GPL-3.0-or-later
// What the table says besides the cards: each seat's bid and tricks, the user's name, the
// victory box; and that a new game starts on a clean table.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "board/table/score_grid.h"
#include "board/widgets/shape_widget.h"
#include "board/widgets/twips.h"
#include "core/game_observer.h"
#include "core/tables.h"
#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {


// A bid hand at the pause after its last trick, still on the table: team one bid 6 and took 6,
// team two bid 7 and took 7, so that the hand adds 60 and 70 to the totals it had before it.
SavedGame AtTheLastPause(int totalOneBefore, int totalTwoBefore, const std::string& name) {
    Game game(Random(5));
    InitTables(game);
    TableState& s = game.State;
    s.Interactive = true;
    s.Options.HumanPlays = true;
    s.Options.EndingScore = 500;
    game.HumanName = game.Names[1] = name;
    // The pack dealt round the table and played out; the last trick is the four lowest
    // diamonds, seat 1's the highest of them.
    for (int id = 0; id < kDeckSize; ++id)
        s.Players[id % kSeats + 1].Dealt |= SetOf(Card::FromId(id));
    CardSet lastTrick = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
        s.Trick[seat] = Card::FromId(kDeckSize - kSeats + seat - 1);
        lastTrick |= SetOf(s.Trick[seat]);
    }
    s.Gone = kWholeDeck & ~lastTrick;
    s.Leader = s.WinningSeat = s.TurnSeat = 1;
    s.LedSuit = Suit::Diamonds;
    s.TrickNumber = kHandSize + 1;
    const int bids[] = {0, 3, 4, 3, 3}, tricks[] = {0, 4, 4, 2, 3};
    for (int seat = 1; seat <= kSeats; ++seat) {
        s.Players[seat].Bid = std::uint8_t(bids[seat]);
        s.Players[seat].Tricks = std::uint8_t(tricks[seat]);
    }
    s.TeamScores[1] = {6, 0, 0, std::int16_t(totalOneBefore)};
    s.TeamScores[2] = {7, 0, 0, std::int16_t(totalTwoBefore)};
    game.LastTrick = s.Trick;
    game.LastTrickWinner = 1;
    game.Step = StepPosition{Stage::Pause, SetUp::None};
    return SavedGame(SavePoint(game));
}

class TableTexts : public testing::Test {
  protected:
    TableTexts() : table(SomewhatLearnedTable()), board(table, Random(21)), driver(board) {
        board.SetDelayFactor(0.0);
        board.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&board));
        driver.OnOptions = [this](OptionsDialog& dialog) {
            if (Options)
                Options(dialog);
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
        };
    }
    QLabel* Label(const char* name, int seat) {
        return board.findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(seat));
    }
    QString Figures(int seat) { return Label("lblSeatFigures", seat)->text(); }
    void PlayGame() { EXPECT_TRUE(driver.PlayAGame()); }
    void EndGameSoon() {
        QTimer::singleShot(0, &board, [this] {
            QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
        });
    }

    AfterHands afterHands;
    WinRateTable table;
    GameBoard board;
    TableDriver driver;
    std::function<void(OptionsDialog&)> Options;
};

TEST_F(TableTexts, EachSeatShowsItsBidAndTheTricksTakenAsTricksAreCollected) {
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(Figures(s), "");
    int checked = 0, handsSeen = 0;
    int lastTrick = 0;
    driver.Watch = [&](GameBoard& b) {
        const Game& game = b.GameState();
        if (!b.WaitingForCard() || game.State.TrickNumber == lastTrick)
            return false;
        lastTrick = game.State.TrickNumber;
        if (game.State.TrickNumber == 1)
            ++handsSeen;
        // By the user's turn every earlier trick of the hand has been collected.
        for (int s = 1; s <= 4; ++s) {
            const Player& p = game.State.Players[s];
            const QString want = game.State.FirstHand
                                     ? QStringLiteral("Tricks %1").arg(p.Tricks)
                                     : QStringLiteral("Bid %1 \u00b7 %2").arg(p.Bid).arg(p.Tricks);
            EXPECT_EQ(Figures(s), want) << "seat " << s << ", trick " << int(game.State.TrickNumber);
            // Beside the name, never under another control of the seat.
            EXPECT_FALSE(
                Label("lblSeatFigures", s)->geometry().intersects(Label("lblPlayerInfo", s)->geometry()));
        }
        ++checked;
        if (handsSeen == 2 && game.State.TrickNumber == 13) {
            EndGameSoon();
            return true;
        }
        return false;
    };
    PlayGame();
    EXPECT_EQ(checked, 26);  // the unbid first hand and the bid second one, every trick
    // Between games nothing is shown.
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(Figures(s), "");
}

TEST_F(TableTexts, TrainingDrawsNoFigures) {
    Options = [](OptionsDialog& dialog) { dialog.findChild<QCheckBox*>("chkBuildAI")->setChecked(true); };
    int hands = 0;
    afterHands.Done = [&] {
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(Figures(s), "");
        if (++hands == 2)
            EndGameSoon();
    };
    board.SetGameObserver(&afterHands);
    PlayGame();
    afterHands.Done = {};
    EXPECT_GE(hands, 2);
}

TEST_F(TableTexts, ANewGameStartsOnACleanTable) {
    // The first game is ended in its third trick, with a last trick, its frame, a suggestion
    // and arrows on the table, which End Game clears.
    driver.Watch = [&](GameBoard& b) {
        if (b.WaitingForCard() && b.GameState().State.TrickNumber >= 3) {
            EndGameSoon();
            return true;
        }
        return false;
    };
    PlayGame();
    ASSERT_FALSE(board.findChild<ShapeWidget*>("shpLastHandWon")->isVisible());

    // The next game is looked at when it asks for its first bid, before any card is played.
    Options = [](OptionsDialog& dialog) {
        dialog.findChild<QCheckBox*>("chkFirstHandBidsItself")->setChecked(false);
    };
    bool looked = false;
    driver.OnBid = [&](HumanBidDialog& dialog) {
        if (!looked) {
            looked = true;
            for (int s = 1; s <= 4; ++s) {
                EXPECT_FALSE(
                    board.findChild<ImageWidget*>(QStringLiteral("imgLastHand_%1").arg(s))->HasPicture());
                EXPECT_FALSE(
                    board.findChild<ImageWidget*>(QStringLiteral("imgPlayedCards_%1").arg(s))->HasPicture());
                EXPECT_FALSE(
                    board.findChild<ImageWidget*>(QStringLiteral("imgFlowArrow_%1").arg(s))->isVisible());
                EXPECT_EQ(Figures(s), "");
            }
            EXPECT_FALSE(board.findChild<ImageWidget*>("imgShouldHavePlayed")->HasPicture());
            EXPECT_FALSE(board.findChild<ShapeWidget*>("shpLastHandWon")->isVisible());
            EXPECT_FALSE(board.findChild<ShapeWidget*>("shpTurnIndicator")->isVisible());
            EXPECT_FALSE(board.findChild<ShapeWidget*>("shpSuggestedCard")->isVisible());
            EndGameSoon();
        }
        QTest::mouseClick(dialog.Button(0), Qt::LeftButton);
    };
    driver.Watch = {};
    PlayGame();
    EXPECT_TRUE(looked);
}

TEST_F(TableTexts, TheNameIsPlainTextAndALongNameStopsShortOfTheSlot) {
    const QString markup = QStringLiteral("<b>x</b>");
    const QString longName = QStringLiteral("Wilhelmina Bartholomewsen");  // 25 characters
    ASSERT_EQ(longName.size(), 25);
    QString name = markup;
    Options = [&](OptionsDialog& dialog) {
        dialog.findChild<QLineEdit*>("txtHumanPlayerName")->setText(name);
    };
    driver.Watch = [&](GameBoard& b) {
        if (b.WaitingForCard())
            EndGameSoon();
        return b.WaitingForCard();
    };
    QLabel* label = Label("lblPlayerInfo", 1);

    PlayGame();
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), markup);
    // Drawn as its eight characters, tags and all.
    EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(markup));

    name = longName;
    PlayGame();
    const int frameLeft = TwipsToPixels(3360) - 3;  // the turn frame around seat 1's slot
    EXPECT_LT(label->geometry().right(), frameLeft);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_EQ(label->toolTip(), longName);
}

// The box that ends a game: its words, as the game-end test decides who won, and the final
// totals, which the score card no longer shows once the box is closed. The game is resumed at
// the pause after its last trick, so that the board scores the hand and ends the game itself.
TEST_F(TableTexts, TheVictoryBoxSaysWhoWonAndTheFinalScore) {
    struct Case {
        int one, two;
        const char* title;
        QString text;
    };
    const Case cases[] = {
        {200, 510, "CONGRATULATIONS TEAM TWO!", QStringLiteral("Team Two won the game.")},
        {530, 480, "CONGRATULATIONS TEAM ONE!", QStringLiteral("<b>x</b> \n\nYOU WON!")},
    };
    auto* grid = board.findChild<ScoreGrid*>("flexScoreCard");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const int finished = driver.GamesFinished;
        board.ResumeGame(AtTheLastPause(c.one - 60, c.two - 70, "<b>x</b>"));
        QMessageBox* box = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            box = qobject_cast<QMessageBox*>(board.OpenDialog());
            return box != nullptr;
        }));
        EXPECT_EQ(box->windowTitle(), c.title);
        EXPECT_EQ(box->text(), c.text);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->informativeText(),
                  QStringLiteral("Final score: Team One %1, Team Two %2.").arg(c.one).arg(c.two));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return driver.GamesFinished > finished; }));
        EXPECT_EQ(board.OpenDialog(), nullptr);
        EXPECT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->CellText(1, 0), "");
    }
}

}  // namespace
}  // namespace trickmere::tests
