// SPDX-License-Identifier: GPL-3.0-or-later
// Game > Hint on the real window: the Expert's card raised and named at the user's turn, its bid
// in the bid box, nothing for a turn that has moved on, nothing outside the user's waits; and
// with the Expert at the table, the card the user should have played is the Expert's.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QAbstractButton>

#include "board/menus/board_menu.h"
#include "board/table/announcer.h"
#include "board/table/refusal_note.h"
#include "board/table/table_descriptions.h"
#include "board/widgets/twips.h"
#include "expert/computer_players.h"
#include "expert/hint.h"
#include "savegame/save_point.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

class HintTable : public testing::Test {
  protected:
    HintTable() : board(table, Random(33)), driver(board) { ShowForAGame(board); }
    ~HintTable() override { board.Menu().learnerPlayers->trigger(); }

    // Starts a game with these players and plays it to the user's first card where there is
    // a choice (and where, if asked, the Expert and the rule lists disagree).
    bool StartToUsersCard(ComputerLevel level, bool disagreeing = false) {
        (level == ComputerLevel::Expert ? board.Menu().expertPlayers : board.Menu().learnerPlayers)->trigger();
        bool reached = false;
        driver.Watch = [&](GameBoard& b) {
            reached = b.WaitingForCard() && EnabledCards(b).size() > 1 &&
                      (!disagreeing || ExpertsCard() != b.Controller().Waiting().Suggestion.Card);
            return reached;
        };
        driver.Start();
        board.Menu().startGame->trigger();
        const bool ok = WaitFor([&] { return reached; });
        driver.Stop();
        driver.Watch = {};
        return ok;
    }
    Card RaisedCard() const { return CardAt(board.GameState().State.Players[1], board.RaisedCard()); }
    // The Expert's own answer for the user's seat, as the board stands.
    Card ExpertsCard() const {
        return HintCard(board.GameState().State, 1, table, ExpertSeatSeed(kTableExpertSeed, 1));
    }
    QAction& HintAction() const { return *board.Menu().hint; }

    WinRateTable table;
    GameBoard board;
    TableDriver driver;
};

TEST_F(HintTable, HRaisesTheExpertsCardNamesItAndEnterPlaysIt) {
    for (const ComputerLevel level : {ComputerLevel::Learner, ComputerLevel::Expert}) {
        SCOPED_TRACE(level == ComputerLevel::Expert ? "expert" : "learner");
        ASSERT_TRUE(StartToUsersCard(level));
        ASSERT_TRUE(HintAction().isEnabled());
        const Card expected = ExpertsCard();
        QTest::keyClick(&board, Qt::Key_H);
        ASSERT_TRUE(WaitFor([&] { return !board.Refusals().Shown().isEmpty(); }));
        EXPECT_EQ(RaisedCard(), expected);
        const QString note = DescribeCardHint(expected);
        EXPECT_EQ(board.Refusals().Shown(), note);
        EXPECT_TRUE(AnnouncementLabel(&board)->text().contains(note));
        QTest::keyClick(&board, Qt::Key_Return);
        EXPECT_EQ(board.HumanCard(), expected);
        EXPECT_TRUE(board.Refusals().Shown().isEmpty());
        board.Controller().EndGame();
        board.Render(board.Controller().TakeEvents());
        ASSERT_TRUE(WaitFor([&] { return board.Settled(); }));
    }
}

TEST_F(HintTable, AHintForATurnThatHasMovedOnIsDropped) {
    ASSERT_TRUE(StartToUsersCard(ComputerLevel::Learner));
    HintAction().trigger();
    QCoreApplication::sendPostedEvents(&board, QEvent::MetaCall);
    // The Expert's answer comes through the event loop, so that it cannot come before the card.
    ASSERT_FALSE(board.Settled());
    const int played = EnabledCards(board).back();
    const Card card = CardAt(board.GameState().State.Players[1], played);
    ClickCard(board, played);
    ClickCard(board, played);
    EXPECT_EQ(board.HumanCard(), card);
    driver.Start();
    driver.Watch = [](GameBoard& b) { return b.WaitingForCard(); };
    ASSERT_TRUE(WaitFor([&] { return board.Settled() && board.WaitingForCard(); }));
    driver.Stop();
    EXPECT_TRUE(board.Refusals().Shown().isEmpty());
    EXPECT_EQ(board.RaisedCard(), 0);
}

// The window closes at once while the Expert thinks of a hint; its answer is dropped unread.
TEST_F(HintTable, TheWindowClosesWhileTheExpertThinksOfAHint) {
    ASSERT_TRUE(StartToUsersCard(ComputerLevel::Learner));
    HintAction().trigger();
    QCoreApplication::sendPostedEvents(&board, QEvent::MetaCall);
    ASSERT_FALSE(board.Settled());
    board.close();
    EXPECT_TRUE(board.Closing());
    EXPECT_FALSE(HintAction().isEnabled());
    ASSERT_TRUE(WaitFor([&] { return board.Settled(); }));
    EXPECT_TRUE(board.Refusals().Shown().isEmpty());
}

// Asked whether to bid Blind Nil (the house rule, the user's team 100 behind), H gives the
// Expert's answer the focus and says it in a line, and Enter gives that answer.
TEST_F(HintTable, InTheBlindNilQuestionHGivesTheExpertsAnswer) {
    Game at(Random(9));
    InitTables(at);
    TableState& s = at.State;
    s.Interactive = true;
    s.Options.HumanPlays = true;
    s.Options.Nil = s.Options.BlindNil = true;
    for (int id = 0; id < kDeckSize; ++id)
        s.Players[id % kSeats + 1].Dealt |= SetOf(Card::FromId(id));
    for (int seat = 1; seat <= kSeats; ++seat)
        s.Players[seat].Hand = s.Players[seat].Dealt;
    s.Leader = s.FirstLeader = 1;
    s.TrickNumber = 1;
    s.FirstHand = false;
    s.TeamScores[2].Total = 100;
    at.Step = StepPosition{Stage::BlindNil, SetUp::None, 1};
    board.ResumeGame(SavedGame(SavePoint(at, table)));

    QMessageBox* box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        box = qobject_cast<QMessageBox*>(board.OpenDialog());
        return box && box->objectName() == QLatin1String("msgBlindNil");
    }));
    ASSERT_TRUE(HintAction().isEnabled());
    // The keys reach the box's shortcuts once the window system has made it the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    const bool expected = HintBlindNil(s, 1, table, ExpertSeatSeed(kTableExpertSeed, 1));
    QTest::keyClick(box, Qt::Key_H);
    ASSERT_TRUE(WaitFor([&] { return !box->informativeText().isEmpty(); }));
    EXPECT_EQ(box->informativeText(), DescribeBlindNilHint(expected));
    QAbstractButton* answer = box->button(expected ? QMessageBox::Yes : QMessageBox::No);
    EXPECT_TRUE(answer->hasFocus());
    QTest::keyClick(answer, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return board.Controller().Waiting().What != Awaiting::Kind::BlindNil; }));
    EXPECT_EQ(board.GameState().State.Players[1].Nil == NilBid::Blind, expected);
    board.close();
    ASSERT_TRUE(WaitFor([&] { return board.Settled(); }));
}

// At every wait of a game the item answers exactly at the user's card and in the bid box, where
// H gives the focus to the Expert's bid and a line says so; under a message and before and
// after the game it does not.
TEST_F(HintTable, ItAnswersAtTheUsersCardAndBidOnly) {
    EXPECT_FALSE(HintAction().isEnabled());
    int cardWaits = 0;
    int otherWaits = 0;
    bool bidHinted = false;
    driver.Watch = [&](GameBoard& b) {
        EXPECT_EQ(HintAction().isEnabled(), b.WaitingForCard());
        ++(b.WaitingForCard() ? cardWaits : otherWaits);
        return false;
    };
    driver.OnBid = [&](HumanBidDialog& dialog) {
        EXPECT_TRUE(HintAction().isEnabled());
        if (!bidHinted) {
            const int expected = HintBid(board.GameState().State, 1, table, ExpertSeatSeed(kTableExpertSeed, 1));
            const QSize unhinted = dialog.size();
            QTest::keyClick(&dialog, Qt::Key_H);
            ASSERT_TRUE(WaitFor([&] { return dialog.Hint() != nullptr; }));
            EXPECT_TRUE(dialog.Button(expected)->hasFocus());
            EXPECT_EQ(dialog.Hint()->text(), DescribeBidHint(dialog.Button(expected)->text()));
            // The box grows by the line; its buttons stay where they were.
            EXPECT_GT(dialog.height(), unhinted.height());
            EXPECT_EQ(dialog.Button(0)->geometry(), (TwipsRect{120, 120, 375, 375}.ToPixels()));
            bidHinted = true;
        }
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    };
    int messages = 0;
    driver.OnMessage = [&](QMessageBox& box) {
        ++messages;
        EXPECT_FALSE(HintAction().isEnabled());
        // Nor does Undo under a message, the End Game question among them.
        EXPECT_FALSE(board.UndoAction()->isEnabled());
        QTest::mouseClick(box.button(QMessageBox::Yes) ? box.button(QMessageBox::Yes) : box.button(QMessageBox::Ok),
                          Qt::LeftButton);
    };
    bool endAsked = false;
    board.Menu().startGame->trigger();
    ASSERT_TRUE(driver.PlayUntil(
        [&] {
            if (!endAsked && bidHinted && cardWaits > 3 && board.WaitingForCard() && !board.OpenDialog() &&
                board.UndoAction()->isEnabled()) {
                endAsked = true;
                board.Menu().endGame->trigger();
            }
            return endAsked && !board.GameState().Running();
        },
        60000));
    EXPECT_GT(otherWaits, 0);
    EXPECT_GT(messages, 0);
    EXPECT_FALSE(HintAction().isEnabled());
}

TEST_F(HintTable, ShouldHavePlayedIsTheExpertsCardOnlyWithTheExpertSeated) {
    for (const ComputerLevel level : {ComputerLevel::Learner, ComputerLevel::Expert}) {
        const bool expert = level == ComputerLevel::Expert;
        SCOPED_TRACE(expert ? "expert" : "learner");
        ASSERT_TRUE(StartToUsersCard(level, true));
        const Card expected = expert ? ExpertsCard() : board.Controller().Waiting().Suggestion.Card;
        const int played = EnabledCards(board).back();
        ClickCard(board, played);
        ClickCard(board, played);
        ASSERT_TRUE(WaitFor([&] { return board.Settled(); }));
        EXPECT_EQ(board.GameState().ShouldHavePlayed, expected);
        auto* shown = board.findChild<ImageWidget*>("imgShouldHavePlayed");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name),
                  DescribeShouldHavePlayed(expected));
        board.Controller().EndGame();
        board.Render(board.Controller().TakeEvents());
        ASSERT_TRUE(WaitFor([&] { return board.Settled(); }));
    }
}

}  // namespace
}  // namespace trickmere::tests
