// SPDX-License-Identifier: GPL-3.0-or-later
// The user's turn: which cards respond, how a card rises and is played, the suggestion marker.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <algorithm>

#include "board/menus/board_menu.h"
#include "board/table/announcer.h"
#include "board/table/refusal_note.h"
#include "board/widgets/shape_widget.h"
#include "board/widgets/twips.h"
#include "core/tables.h"
#include "core/trick.h"
#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

// Seat 1's hand in this order: two spades, three hearts, two clubs, six diamonds.
constexpr const char* kHand[13] = {"AS", "9S", "KH", "7H", "2H", "QC", "4C",
                                   "JD", "8D", "6D", "5D", "3D", "2D"};

int Position(const char* code) {
    for (int k = 0; k < 13; ++k)
        if (std::string_view(kHand[k]) == code)
            return k + 1;
    return 0;
}

// The turn is staged as a kept game at seat 1's card: seat 1 holds kHand, the rest of the pack
// is dealt round seats 2 to 4, and the board resumes it, drawing the table from the game and
// beginning the user's turn. The computers play the rest of the trick at once; the pause after
// it outlasts every test, so that the board stands still between turns.
class HumanCard : public testing::Test {
  protected:
    HumanCard() : board(table, Random(3)), staged(Random(3)) {
        board.SetDelayFactor(1.0);
        board.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&board));
        InitTables(staged);
        TableState& s = staged.State;
        s.Interactive = true;
        s.Options.HumanPlays = true;
        Player& p = s.Players[1];
        for (const char* code : kHand)
            p.Dealt |= SetOf(CardOfCode(code));
        p.SuitOrder = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
        int next = 2;
        for (int id = 0; id < kDeckSize; ++id) {
            const Card card = Card::FromId(id);
            if (Contains(p.Dealt, card))
                continue;
            s.Players[next].Dealt |= SetOf(card);
            next = next == kSeats ? 2 : next + 1;
        }
        for (int seat = 1; seat <= kSeats; ++seat)
            s.Players[seat].Hand = s.Players[seat].Dealt;
        s.Leader = s.FirstLeader = 1;
        s.TrickNumber = 1;
    }

    // The game as the next turn is staged from.
    Game& game() { return staged; }
    static Card Hand(const char* code) { return CardOfCode(code); }
    void Key(Qt::Key key) { QTest::keyClick(&board, key); }

    // The cards in the hand (not yet played) that are not in enabled.
    std::vector<int> Complement(const std::vector<int>& enabled) {
        std::vector<int> rest;
        for (int k = 1; k <= 13; ++k)
            if (HandImage(board, k)->isVisible() &&
                std::find(enabled.begin(), enabled.end(), k) == enabled.end())
                rest.push_back(k);
        return rest;
    }
    // The suit led to seat 1's turn; none when seat 1 leads.
    void Led(const char* letter) {
        if (*letter)
            led = SuitOfLetter(*letter);
        else
            led.reset();
    }

    // Earlier tricks took these cards of seat 1, each with a card of each other seat (of the
    // same suit where it has one), and seat 1 won them.
    void Played(const std::vector<const char*>& codes) {
        TableState& s = staged.State;
        for (const char* code : codes) {
            const Card card = CardOfCode(code);
            for (int seat = 1; seat <= kSeats; ++seat) {
                CardSet& hand = s.Players[seat].Hand;
                const CardSet follow = hand & CardsOfSuit(card.Suit());
                const Card gone = seat == 1 ? card
                                  : follow  ? HighestInSuit(follow)
                                            : Card::FromId(std::countr_zero(hand));
                hand &= ~SetOf(gone);
                s.Gone |= SetOf(gone);
            }
            ++s.Players[1].Tricks;
            ++s.TrickNumber;
        }
    }

    // The end of a game in play, as the user asks for it: "End Game", and Yes.
    void EndTheGame() {
        QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
        QMessageBox* box = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            box = qobject_cast<QMessageBox*>(board.OpenDialog());
            return box != nullptr;
        }));
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return !board.Controller().Running() && board.Settled(); }));
        // The keys go to the board again once the window system has handed it back.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&board));
    }

    // The board resumes game, after ending the game it is in.
    void Resume(const Game& at) {
        if (board.Controller().Running())
            EndTheGame();
        board.ResumeGame(SavedGame(SavePoint(at, table)));
    }

    // Seat 1's turn at the first (isLead) or second place of the trick, the led suit led by
    // seat 4 with its highest card of it, with the rule lists' suggestion.
    void StartTurn(const char* suggestion, bool isLead, bool forced) {
        Game at = staged;
        TableState& s = at.State;
        StartTrick(s);
        s.Leader = isLead ? 1 : 4;
        s.TurnSeat = s.Leader;
        if (!isLead) {
            const Card lead = HighestInSuit(s.Players[4].Hand & CardsOfSuit(led.value_or(Suit::Spades)));
            ASSERT_FALSE(lead.IsBlank()) << "seat 4 holds the led suit";
            PlayCard(s, 4, lead);
        }
        at.Suggestion = Choice{Hand(suggestion), forced, false};
        at.Step = StepPosition{Stage::Card, SetUp::None, 1, std::uint8_t(isLead ? 1 : 2)};
        Resume(at);
    }

    // The board at the pause after a trick seat 1 led with its last card: the hand is on the
    // table, and no turn runs.
    void StartPause() {
        Game at = staged;
        TableState& s = at.State;
        StartTrick(s);
        s.Leader = 1;
        const Card lead = CardOfCode(kHand[12]);
        PlayCard(s, 1, lead);
        for (int seat = 2; seat <= kSeats; ++seat) {
            const CardSet hand = s.Players[seat].Hand;
            const CardSet follow = hand & CardsOfSuit(lead.Suit());
            PlayCard(s, seat, follow ? HighestInSuit(follow) : Card::FromId(std::countr_zero(hand)));
        }
        at.LastTrickWinner = std::uint8_t(FinishTrick(s));
        at.LastTrick = s.Trick;
        at.Step = StepPosition{Stage::Pause, SetUp::None};
        Resume(at);
    }

    // Runs seat 1's turn: look() sees the board, then the user plays with play(). The card the
    // board played, or none when the turn did not end.
    std::optional<Card> Turn(const char* suggestion, bool isLead, bool forced,
                             const std::function<void()>& look, const std::function<void()>& play) {
        StartTurn(suggestion, isLead, forced);
        if (!board.WaitingForCard()) {
            ADD_FAILURE() << "the turn did not begin";
            return std::nullopt;
        }
        look();
        play();
        if (board.WaitingForCard())
            return std::nullopt;
        // The game took the card into the trick.
        EXPECT_EQ(board.GameState().State.Trick[1], board.HumanCard());
        return board.HumanCard();
    }
    std::optional<Card> Turn(const char* suggestion, bool isLead, bool forced,
                             const std::function<void()>& look) {
        return Turn(suggestion, isLead, forced, look, [&] {
            const int k = Position(suggestion);
            ClickCard(board, k);
            ClickCard(board, k);
        });
    }

    WinRateTable table;
    GameBoard board;
    Game staged;
    std::optional<Suit> led;
};

// --- The enabled set ---------------------------------------------------------------------

struct EnabledCase {
    const char* name;
    std::vector<const char*> played;  // cards gone in earlier tricks
    const char* led;                  // empty when seat 1 leads
    bool spadesBroken;
    bool forced;
    const char* suggestion;
    std::vector<const char*> enabled;
};

void PrintTo(const EnabledCase& c, std::ostream* os) {
    *os << c.name;
}

class EnabledSet : public HumanCard, public testing::WithParamInterface<EnabledCase> {};

TEST_P(EnabledSet, OnlyTheCardsThatMayBePlayedRespond) {
    const EnabledCase& c = GetParam();
    Played(c.played);
    Led(c.led);
    game().State.SpadesBroken = c.spadesBroken;
    std::vector<int> expected;
    for (const char* code : c.enabled)
        expected.push_back(Position(code));
    std::sort(expected.begin(), expected.end());

    const auto card = Turn(c.suggestion, std::string_view(c.led).empty(), c.forced, [&] {
        EXPECT_EQ(EnabledCards(board), expected);
        // The veiled cards are exactly the ones in the hand that do not respond.
        EXPECT_EQ(VeiledCards(board), Complement(expected));
        // The keys step through the same cards, in hand order, and stop at the ends.
        std::vector<int> rightward, leftward;
        for (std::size_t i = 0; i <= expected.size(); ++i) {
            Key(Qt::Key_Right);
            rightward.push_back(board.RaisedCard());
        }
        for (std::size_t i = 0; i <= expected.size(); ++i) {
            Key(Qt::Key_Left);
            leftward.push_back(board.RaisedCard());
        }
        std::vector<int> wantRight = expected, wantLeft(expected.rbegin(), expected.rend());
        wantRight.push_back(expected.back());
        wantLeft.erase(wantLeft.begin());
        wantLeft.push_back(expected.front());
        wantLeft.push_back(expected.front());
        EXPECT_EQ(rightward, wantRight);
        EXPECT_EQ(leftward, wantLeft);
        Key(Qt::Key_End);
        EXPECT_EQ(board.RaisedCard(), expected.back());
        Key(Qt::Key_Home);
        EXPECT_EQ(board.RaisedCard(), expected.front());
    });
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->Code().View(), c.suggestion);
    // Between turns no card responds, and none is veiled.
    for (int k = 1; k <= 13; ++k)
        EXPECT_FALSE(HandImage(board, k)->isEnabled());
    EXPECT_TRUE(VeiledCards(board).empty());
}

const std::vector<const char*> kNonSpades = {"KH", "7H", "2H", "QC", "4C", "JD",
                                             "8D", "6D", "5D", "3D", "2D"};

INSTANTIATE_TEST_SUITE_P(
    Cases, EnabledSet,
    testing::Values(
        EnabledCase{"FollowsTheLedSuit", {}, "H", false, false, "7H", {"KH", "7H", "2H"}},
        EnabledCase{"VoidInTheLedSuitPlaysAnythingSpadesToo",
                    {"QC", "4C"},
                    "C",
                    false,
                    false,
                    "9S",
                    {"AS", "9S", "KH", "7H", "2H", "JD", "8D", "6D", "5D", "3D", "2D"}},
        EnabledCase{"LeadBeforeSpadesAreBrokenHoldsBackTheSpades",
                    {"KH"},
                    "",
                    false,
                    false,
                    "QC",
                    {"7H", "2H", "QC", "4C", "JD", "8D", "6D", "5D", "3D", "2D"}},
        EnabledCase{"LeadWithOnlySpadesLeftMayLeadThem", kNonSpades, "", false, false, "9S", {"AS", "9S"}},
        EnabledCase{"LeadAfterSpadesAreBrokenPlaysAnything",
                    {"AS", "2H"},
                    "",
                    true,
                    false,
                    "JD",
                    {"9S", "KH", "7H", "QC", "4C", "JD", "8D", "6D", "5D", "3D", "2D"}},
        EnabledCase{"ForcedCardAlone", {}, "D", false, true, "4C", {"4C"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Why a card may not be played ---------------------------------------------------------

struct RefusalCase {
    const char* name;
    std::vector<const char*> played;  // cards gone in earlier tricks
    const char* led;                  // empty when seat 1 leads
    bool forced;
    const char* suggestion;
    const char* clicked;  // a card that may not be played
    const char* text;
    const char* suit;  // the symbol beside it
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusals : public HumanCard, public testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, ACardThatMayNotBePlayedSaysWhyThenTheNoteGoes) {
    const RefusalCase& c = GetParam();
    Played(c.played);
    Led(c.led);
    RefusalNote& note = board.Refusals();
    QImage atRest;
    const auto card = Turn(
        c.suggestion, std::string_view(c.led).empty(), c.forced,
        [&] {
            atRest = board.Table()->grab().toImage();
            // Left alone, the note goes by itself.
            note.SetHoldMs(1);
            ClickCard(board, Position(c.clicked));
            EXPECT_EQ(note.Shown(), c.text);
            EXPECT_EQ(note.findChild<QLabel*>("lblRefusalSuit")->text(), QString::fromUtf8(c.suit));
            EXPECT_EQ(note.accessibleName(), c.text);
            EXPECT_EQ(AnnouncementLabel(&board)->text(), c.text);
            // The click changed nothing else: no card rose, the turn goes on.
            EXPECT_EQ(board.RaisedCard(), 0);
            EXPECT_TRUE(board.WaitingForCard());
            // On the table, clear of the hand.
            EXPECT_TRUE(board.Table()->rect().contains(note.geometry()));
            for (int k = 1; k <= 13; ++k)
                EXPECT_FALSE(HandImage(board, k)->isVisible() &&
                             HandImage(board, k)->geometry().intersects(note.geometry()))
                    << k;
            EXPECT_TRUE(WaitFor([&] { return !note.isVisible(); }));
            EXPECT_EQ(board.Table()->grab().toImage(), atRest);
            note.SetHoldMs(RefusalNote::kHoldMs);
            ClickCard(board, Position(c.clicked));
            EXPECT_TRUE(note.isVisible());
        },
        [&] {
            // The card played takes the note along.
            ClickCard(board, Position(c.suggestion));
            ClickCard(board, Position(c.suggestion));
        });
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->Code().View(), c.suggestion);
    EXPECT_FALSE(note.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    testing::Values(
        RefusalCase{"FollowSpades", {}, "S", false, "9S", "KH", "You must follow spades", "\u2660"},
        RefusalCase{"FollowHearts", {}, "H", false, "7H", "JD", "You must follow hearts", "\u2665"},
        RefusalCase{"FollowDiamonds", {}, "D", false, "8D", "AS", "You must follow diamonds", "\u2666"},
        RefusalCase{"FollowClubs", {}, "C", false, "4C", "2H", "You must follow clubs", "\u2663"},
        RefusalCase{"SpadesNotBroken",
                    {"KH"},
                    "",
                    false,
                    "QC",
                    "AS",
                    "Spades are not broken yet: lead another suit",
                    "\u2660"},
        RefusalCase{"LowestClubFirst",
                    {},
                    "D",
                    true,
                    "4C",
                    "JD",
                    "The first trick takes your lowest club",
                    "\u2663"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HumanCard, AClickOutsideATurnSaysNothing) {
    StartPause();
    ASSERT_TRUE(board.InPause());
    ClickCard(board, 1);
    EXPECT_FALSE(board.Refusals().isVisible());
}

// --- Raising, lowering, playing ------------------------------------------------------------

TEST_F(HumanCard, ClickingAnotherCardMovesTheSelectionAndTheSecondClickPlays) {
    const int a = Position("JD"), b = Position("8D");
    const int base = TwipsToPixels(5160), raised = TwipsToPixels(5160 - 100);
    Led("D");
    const auto card = Turn(
        "8D", false, false, [] {},
        [&] {
            ClickCard(board, a);
            EXPECT_EQ(HandImage(board, a)->y(), raised);
            EXPECT_EQ(board.RaisedCard(), a);
            ClickCard(board, b);
            EXPECT_EQ(HandImage(board, a)->y(), base);
            EXPECT_EQ(HandImage(board, b)->y(), raised);
            EXPECT_EQ(board.RaisedCard(), b);
            ClickCard(board, b);
            EXPECT_EQ(board.RaisedCard(), 0);
            EXPECT_FALSE(HandImage(board, b)->isVisible());
            EXPECT_EQ(HandImage(board, b)->y(), base);
            // Played at once into seat 1's slot.
            auto* slot = board.findChild<ImageWidget*>("imgPlayedCards_1");
            EXPECT_EQ(slot->Picture().toImage(), HandImage(board, b)->Picture().toImage());
        });
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->Code().View(), "8D");
    EXPECT_EQ(board.HumanCard(), CardOfCode("8D"));
}

TEST_F(HumanCard, DoubleClickPlaysACardThatIsNotRaised) {
    Led("H");
    const int k = Position("2H");
    // As the platform reports a double click: a press, then the second press as a double click.
    const auto card = Turn(
        "KH", false, false, [] {},
        [&] {
            const QPoint at(4, 20);
            QTest::mousePress(HandImage(board, k), Qt::LeftButton, {}, at);
            QTest::mouseRelease(HandImage(board, k), Qt::LeftButton, {}, at);
            QTest::mouseDClick(HandImage(board, k), Qt::LeftButton, {}, at);
        });
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->Code().View(), "2H");
    EXPECT_EQ(board.RaisedCard(), 0);
    EXPECT_EQ(HandImage(board, k)->y(), TwipsToPixels(5160));
}

TEST_F(HumanCard, ACardThatMayNotBePlayedDoesNotRise) {
    Led("H");
    const auto card = Turn("KH", false, false, [&] {
        ClickCard(board, Position("JD"));
        EXPECT_EQ(board.RaisedCard(), 0);
        EXPECT_EQ(HandImage(board, Position("JD"))->y(), TwipsToPixels(5160));
    });
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->Code().View(), "KH");
}

TEST_F(HumanCard, TheMarkerStandsOverTheSuggestionOnlyWhenAsked) {
    auto* marker = board.findChild<ShapeWidget*>("shpSuggestedCard");
    game().State.Options.SuggestMove = true;
    Led("D");
    Turn("5D", false, false, [&] {
        EXPECT_TRUE(marker->isVisible());
        EXPECT_EQ(marker->x(), HandImage(board, Position("5D"))->x());
        EXPECT_EQ(marker->y(), TwipsToPixels(4920));
        EXPECT_EQ(marker->size(), TwipsSize(255, 135));
    });
    // It marks a card of the turn only: once the card is played it goes, and it stays hidden at
    // a turn without the option.
    EXPECT_FALSE(marker->isVisible());
    game().State.Options.SuggestMove = false;
    Turn("3D", false, false, [&] { EXPECT_FALSE(marker->isVisible()); });
}

TEST_F(HumanCard, ClicksOutsideATurnDoNothing) {
    StartPause();
    ASSERT_TRUE(board.InPause());
    HandImage(board, 1)->setEnabled(true);  // as at the start of a game, when everything is on
    ClickCard(board, 1);
    EXPECT_EQ(board.RaisedCard(), 0);
    EXPECT_TRUE(board.HumanCard().IsBlank());
}

// --- The keys ----------------------------------------------------------------------------

TEST_F(HumanCard, KeysRaiseAndPlayAndMixWithTheMouse) {
    Led("H");  // KH, 7H and 2H may be played
    const int kh = Position("KH"), h7 = Position("7H"), h2 = Position("2H");
    const int base = TwipsToPixels(5160), raised = TwipsToPixels(5160 - 100);
    const auto card = Turn(
        "KH", false, false, [] {},
        [&] {
            // With none raised, Left starts from the right.
            Key(Qt::Key_Left);
            EXPECT_EQ(board.RaisedCard(), h2);
            EXPECT_EQ(HandImage(board, h2)->y(), raised);
            // The mouse raises another; the keys go on from there.
            ClickCard(board, kh);
            EXPECT_EQ(HandImage(board, h2)->y(), base);
            Key(Qt::Key_Right);
            EXPECT_EQ(board.RaisedCard(), h7);
            EXPECT_EQ(HandImage(board, kh)->y(), base);
            EXPECT_EQ(HandImage(board, h7)->y(), raised);
            Key(Qt::Key_Space);
        });
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->Code().View(), "7H");
    EXPECT_EQ(board.RaisedCard(), 0);
    EXPECT_EQ(HandImage(board, h7)->y(), base);
    EXPECT_FALSE(HandImage(board, h7)->isVisible());

    // A card raised by a key is played by the mouse, and Enter with nothing raised plays nothing.
    Played({"7H"});
    const auto next = Turn(
        "2H", false, false, [] {},
        [&] {
            Key(Qt::Key_Return);
            EXPECT_TRUE(board.WaitingForCard());
            Key(Qt::Key_End);
            EXPECT_EQ(board.RaisedCard(), h2);
            ClickCard(board, h2);
        });
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->Code().View(), "2H");
}

TEST_F(HumanCard, AForcedCardIsTheOnlyOneThatRises) {
    Led("D");
    const int forced = Position("4C");
    const auto card = Turn(
        "4C", false, true, [] {},
        [&] {
            for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Right}) {
                Key(key);
                EXPECT_EQ(board.RaisedCard(), forced);
            }
            Key(Qt::Key_Enter);
        });
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->Code().View(), "4C");
}

TEST_F(HumanCard, KeysOutsideATurnDoNothing) {
    StartPause();
    ASSERT_TRUE(board.InPause());
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Home, Qt::Key_Return, Qt::Key_Space})
        Key(key);
    EXPECT_EQ(board.RaisedCard(), 0);
    EXPECT_TRUE(board.HumanCard().IsBlank());
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(HandImage(board, k)->y(), TwipsToPixels(5160));
}

TEST_F(HumanCard, TheVeilFollowsTheViewMenu) {
    QAction* show = board.Menu().showLegalCards;
    ASSERT_TRUE(show->isChecked());  // on by default
    Led("C");                        // QC and 4C may be played
    Turn("QC", false, false, [&] {
        const std::vector<int> others = Complement({Position("QC"), Position("4C")});
        EXPECT_EQ(VeiledCards(board), others);
        show->trigger();
        EXPECT_TRUE(VeiledCards(board).empty());
        // Off, a card that may not be played still does not respond.
        EXPECT_EQ(EnabledCards(board), (std::vector<int>{Position("QC"), Position("4C")}));
        show->trigger();
        EXPECT_EQ(VeiledCards(board), others);
        show->trigger();
    });
    // Remembered for the next run: a new board starts with the veil off, until it is turned on.
    {
        GameBoard next(table, Random(4));
        EXPECT_FALSE(next.Menu().showLegalCards->isChecked());
        next.Menu().showLegalCards->trigger();
    }
    GameBoard again(table, Random(5));
    EXPECT_TRUE(again.Menu().showLegalCards->isChecked());
}

}  // namespace
}  // namespace trickmere::tests
