// SPDX-License-Identifier: GPL-3.0-or-later
// What the table says besides the cards: each seat's bid and tricks, the user's name, the
// victory box; and that a new game starts on a clean table.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "board/widgets/shape_widget.h"
#include "board/widgets/twips.h"
#include "core/game_observer.h"
#include "core/scoring.h"
#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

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
    void PlayGame() {
        driver.Start();
        QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
        driver.Stop();
    }
    void EndGameSoon() {
        QTimer::singleShot(0, &board, [this] {
            QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
        });
    }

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
    struct AfterHands final : GameObserver {
        std::function<void()> Done;
        bool HandCompleted(const Game&) override {
            Done();
            return true;
        }
    } afterHands;
    int hands = 0;
    afterHands.Done = [&] {
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(Figures(s), "");
        if (++hands == 2)
            EndGameSoon();
    };
    board.SetGameObserver(&afterHands);
    PlayGame();
    board.SetGameObserver(nullptr);
    EXPECT_GE(hands, 2);
}

TEST_F(TableTexts, ANewGameStartsOnACleanTable) {
    // The first game is ended in its third trick, with a last trick, its frame, a suggestion
    // and arrows on the table.
    driver.Watch = [&](GameBoard& b) {
        if (b.WaitingForCard() && b.GameState().State.TrickNumber >= 3) {
            EndGameSoon();
            return true;
        }
        return false;
    };
    PlayGame();
    ASSERT_TRUE(board.findChild<ShapeWidget*>("shpLastHandWon")->isVisible());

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

// The box that ends a game: its words, as the engine's game-end test gives them, and the final
// totals, which the score card no longer shows once the box is closed.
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
    for (const Case& c : cases) {
        Game& game = board.GameState();
        game.State.Options.EndingScore = 500;
        game.HumanName = "<b>x</b>";
        game.State.FirstHand = false;
        game.State.TeamScores[1].Total = std::int16_t(c.one);
        game.State.TeamScores[2].Total = std::int16_t(c.two);
        bool seen = false;
        QTimer::singleShot(0, &board, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), c.title);
            EXPECT_EQ(box->text(), c.text);
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->informativeText(),
                      QStringLiteral("Final score: Team One %1, Team Two %2.").arg(c.one).arg(c.two));
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_TRUE(CheckGameOver(game, board));
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace trickmere::tests
