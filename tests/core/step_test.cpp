// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>
#include <utility>
#include <string>
#include <tuple>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_observer.h"
#include "core/observer_list.h"
#include "core/trick.h"
#include "scripted_game.h"

namespace trickmere {
namespace {

using tests::ScriptedGame;

int TricksTaken(const Game& game) {
    int n = 0;
    for (int s = 1; s <= kSeats; ++s)
        n += game.State.Players[s].Tricks;
    return n;
}

// A card of seat's hand (blank when it holds none).
Card HeldBy(const Game& game, int seat) {
    const CardSet hand = game.State.Players[seat].Hand;
    return hand ? Card::FromId(std::countr_zero(hand)) : Card();
}

TEST(Step, AWholeInteractiveGameEndsAndResetsTheScoreCard) {
    ScriptedGame s;
    s.game.State.Options.FirstHandBidsItself = false;
    s.game.State.Options.TenForTwo = false;
    s.BidToAnswer = 3;
    s.Start();
    ASSERT_FALSE(s.Victories().empty());
    EXPECT_EQ(s.Count(EventKind::GameFinished), 1);
    EXPECT_GT(s.Pauses, 13);
    EXPECT_EQ(s.Pauses, s.Count(EventKind::TrickCollected));
    EXPECT_EQ(s.Pauses % 13, 0);
    const int hands = s.Pauses / 13;
    EXPECT_EQ(s.Biddings, hands);
    EXPECT_EQ(s.HumanTurns, 13 * hands);
    EXPECT_EQ(s.game.HumanBid, 3);
    // The card after every bidding and every hand, and once more as the game ends.
    EXPECT_EQ(s.Count(EventKind::ScoreCardChanged), 2 * hands + 1);
    EXPECT_EQ(s.game.Sheet.Rows(), 2);
    EXPECT_EQ(s.game.Sheet.Cell(1, 0).Text, "");
    EXPECT_EQ(s.game.State.TeamScores[1].Total, 0);
    EXPECT_EQ(s.game.State.TeamScores[2].Total, 0);
    EXPECT_EQ(s.game.Step, StepPosition{}) << "the next trick starts a new game";
    EXPECT_FALSE(s.game.Running());

    // A new game after the game-end test: "Start Game" plays a whole game again, from its own
    // first hand.
    s.Shown.clear();
    s.Pauses = s.Biddings = 0;
    s.Play(Input::Begin());
    EXPECT_FALSE(s.Victories().empty());
    EXPECT_EQ(s.Count(EventKind::GameFinished), 1);
    EXPECT_EQ(s.Biddings, s.Pauses / 13);
    EXPECT_FALSE(s.game.Running());
}

TEST(Step, TrainingNeverEndsByItselfAndKeepsScoresAtZero) {
    ScriptedGame s;
    s.game.State.Options.HumanPlays = false;
    s.OnWait = [&](const Awaiting& a) -> std::optional<Input> {
        EXPECT_FALSE(a.Human);
        if (a.What == Awaiting::Kind::HandOver && s.Count(EventKind::TrainingHandDone) == 300)
            return Input::EndGame();
        return std::nullopt;
    };
    s.Start();
    EXPECT_EQ(s.Count(EventKind::TrainingHandDone), 300);
    EXPECT_EQ(s.Count(EventKind::TrainingStarted), 1);
    EXPECT_TRUE(s.Victories().empty());
    EXPECT_EQ(s.Pauses, 0);
    EXPECT_EQ(s.HumanTurns, 0);
    EXPECT_EQ(s.Count(EventKind::CardShown), 0) << "training shows no card";
    EXPECT_EQ(s.game.State.TeamScores[1].Total, 0);
    EXPECT_EQ(s.game.State.TeamScores[2].Total, 0);
}

// An observer that says stop ends the game after that hand, and sees every card once.
TEST(Step, AnObserverSeesEveryCardAndMayEndTheGameAfterAHand) {
    struct Counting : GameObserver {
        int Cards = 0;
        int Tricks = 0;
        int Hands = 0;
        void CardPlayed(const Game&, int, Card) override { ++Cards; }
        void TrickWon(const Game&, int) override { ++Tricks; }
        bool HandCompleted(const Game&) override { return ++Hands < 5; }
    } counting;
    ScriptedGame s;
    s.game.State.Options.HumanPlays = false;
    s.context.Observer = &counting;
    s.Start();
    EXPECT_EQ(counting.Hands, 5);
    EXPECT_EQ(counting.Cards, 5 * kDeckSize);
    EXPECT_EQ(counting.Tricks, 5 * kHandSize);
    EXPECT_FALSE(s.game.Running());
}

// A list tells each observer what it follows, in the order the observers were added, and a
// hand's end from any of them ends the game, whether or not the others follow cards.
TEST(Step, AnObserverListTellsEachObserverWhatItFollows) {
    struct Tally : GameObserver {
        unsigned followed;
        std::string* order;
        char name;
        int stopAfter;
        int calls[7] = {};
        Tally(unsigned f, std::string* o, char n, int stop) : followed(f), order(o), name(n), stopAfter(stop) {}
        unsigned Followed() const override { return followed; }
        void HandDealt(const Game&) override { ++calls[0]; }
        void BidMade(const Game&, int, int, int) override { ++calls[1]; }
        void TrickStarting(const Game&) override { ++calls[2]; }
        void CardPlayed(const Game&, int, Card) override { ++calls[3]; }
        void TrickWon(const Game&, int) override { ++calls[4]; }
        bool HandCompleted(const Game&) override {
            *order += name;
            return ++calls[5] < stopAfter;
        }
        void HandScored(const Game&, bool) override { ++calls[6]; }
    };
    std::string order;
    Tally everything(GameObserver::kEverything, &order, 'a', 100);
    Tally hands(GameObserver::kHandCompleted, &order, 'b', 3);
    Tally cards(GameObserver::kCardPlayed | GameObserver::kTrickWon, &order, 'c', 100);
    Tally tableCards(GameObserver::kCardPlayedAtTable, &order, 'd', 100);
    ObserverList list;
    for (GameObserver* o : {static_cast<GameObserver*>(&everything), static_cast<GameObserver*>(&hands),
                            static_cast<GameObserver*>(&cards), static_cast<GameObserver*>(&tableCards)})
        list.Add(o);

    ScriptedGame s;
    s.game.State.Options.HumanPlays = false;
    s.context.Observer = &list;
    s.Start();

    EXPECT_EQ(order, "ababab");  // the card-only observer never hears of a hand's end
    EXPECT_EQ(everything.calls[5], 3);
    EXPECT_EQ(everything.calls[3], 3 * kDeckSize);
    EXPECT_EQ(everything.calls[2], 3 * kHandSize);
    for (int event : {0, 1, 2, 3, 4, 6})
        EXPECT_EQ(hands.calls[event], 0) << event;
    EXPECT_EQ(cards.calls[3], 3 * kDeckSize);
    EXPECT_EQ(cards.calls[4], 3 * kHandSize);
    for (int event : {0, 1, 2, 5, 6})
        EXPECT_EQ(cards.calls[event], 0) << event;
    // Training: no card is played at the table.
    EXPECT_EQ(tableCards.calls[3], 0);
    EXPECT_FALSE(s.game.Running());

    // A game played at the table: its cards are told to both.
    ScriptedGame atTable;
    atTable.game.State.Options.FirstHandBidsItself = false;
    atTable.BidToAnswer = 3;
    atTable.context.Observer = &list;
    cards.calls[3] = 0;
    atTable.Start();
    EXPECT_GT(tableCards.calls[3], 0);
    EXPECT_EQ(tableCards.calls[3], cards.calls[3]);
}

// "End Game" at a wait: the hand in play stops there, the fresh deal is untouched, and the next
// game starts with one bidding.
TEST(Step, EndGameAtAWaitDropsTheHandCleanly) {
    enum class At { HumanTurn, Pause, Collection };
    for (At at : {At::HumanTurn, At::Pause, At::Collection}) {
        SCOPED_TRACE(int(at));
        ScriptedGame s;
        s.game.State.Options.FirstHandBidsItself = false;
        int waits = 0;
        bool ended = false;
        s.OnWait = [&](const Awaiting& a) -> std::optional<Input> {
            switch (at) {
                case At::HumanTurn:
                    waits += a.What == Awaiting::Kind::Card && a.Human;
                    break;
                case At::Pause:
                    waits += a.What == Awaiting::Kind::Pause;
                    break;
                case At::Collection:
                    // The board shows the collection after the step, at whatever wait follows.
                    for (const GameEvent& e : s.events.Events)
                        waits += e.Kind == EventKind::TrickCollected;
                    break;
            }
            if (waits < 3 || ended)
                return std::nullopt;
            ended = true;
            return Input::EndGame();
        };
        s.Start();

        EXPECT_EQ(s.Count(EventKind::GameFinished), 1);
        EXPECT_EQ(s.Count(EventKind::BoardCleared), 1);
        EXPECT_EQ(s.Biddings, 1);
        // Ended at the third wait: no trick is collected, and none played, after that.
        const int pauses = at == At::HumanTurn ? s.Pauses : 3;
        EXPECT_EQ(s.Pauses, pauses) << "no trick played after the end";
        EXPECT_EQ(s.Count(EventKind::TrickCollected), at == At::Pause ? 2 : pauses)
            << "no trick collected after the end";
        EXPECT_EQ(TricksTaken(s.game), 0) << "nothing of the old hand counts in the fresh deal";
        for (int seat = 1; seat <= kSeats; ++seat)
            EXPECT_EQ(s.game.State.Players[seat].Hand, s.game.State.Players[seat].Dealt) << "a fresh deal";
        EXPECT_EQ(s.game.State.Gone, 0u);
        EXPECT_EQ(s.game.Step, StepPosition{});
        EXPECT_FALSE(s.game.Running());

        // The next game: one bidding for its first hand, not two.
        const int before = s.Biddings;
        s.Pauses = 0;
        s.OnWait = [&](const Awaiting& a) -> std::optional<Input> {
            if (a.What == Awaiting::Kind::Pause && s.Pauses == 13)
                return Input::EndGame();
            return std::nullopt;
        };
        s.Play(Input::Begin());
        EXPECT_EQ(s.Biddings - before, 1);
        EXPECT_EQ(s.Count(EventKind::GameFinished), 2);
    }
}

TEST(Step, FirstLeaderIsRandomThenMovesOneSeatEachHand) {
    std::set<int> firstLeaders;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        ScriptedGame s;
        s.game.State = TableState(Random(seed));
        s.game.State.Options = GameOptions::DialogDefaults();
        s.game.State.Options.HumanPlays = false;
        std::vector<int> leaders;
        s.OnWait = [&](const Awaiting& a) -> std::optional<Input> {
            const TableState& state = s.game.State;
            if (a.What == Awaiting::Kind::Card && state.TrickNumber == 1 && a.Position == 1) {
                EXPECT_EQ(a.Seat, state.FirstLeader) << "the first leader leads the hand";
                leaders.push_back(state.FirstLeader);
            }
            if (a.What == Awaiting::Kind::HandOver && leaders.size() == 5)
                return Input::EndGame();
            return std::nullopt;
        };
        s.Start();
        ASSERT_EQ(leaders.size(), 5u);
        firstLeaders.insert(leaders[0]);
        for (std::size_t i = 1; i < leaders.size(); ++i)
            EXPECT_EQ(leaders[i], NextSeatOf(leaders[i - 1]));
    }
    EXPECT_EQ(firstLeaders.size(), 4u);
}

TEST(Step, EveryTrickIsWonByOneSeatAndEveryCardIsPlayedOnce) {
    ScriptedGame s;
    NewDeal(s.game, s.context);
    // Stopped at the pause after the hand's last trick, before the next deal.
    const Awaiting a = s.Play(Input::Begin(), [&](const Awaiting& w) {
        return w.What == Awaiting::Kind::Pause && s.game.State.TrickNumber > kHandSize;
    });
    ASSERT_EQ(a.What, Awaiting::Kind::Pause);
    int winners = 0;
    for (const GameEvent& e : s.Shown) {
        if (e.Kind != EventKind::LastTrickShown)
            continue;
        EXPECT_GE(e.Seat, 1);
        EXPECT_LE(e.Seat, 4);
        ++winners;
    }
    EXPECT_EQ(winners, kHandSize);
    EXPECT_EQ(TricksTaken(s.game), kHandSize);
    for (int seat = 1; seat <= kSeats; ++seat)
        EXPECT_EQ(s.game.State.Players[seat].Hand, 0u);
    EXPECT_EQ(s.game.State.Gone, kWholeDeck);
}

TEST(Step, FirstHandBidsItselfSkipsOnlyTheFirstBidding) {
    for (bool itself : {true, false}) {
        SCOPED_TRACE(itself);
        ScriptedGame s;
        s.game.State.Options.HumanPlays = false;
        s.game.State.Options.FirstHandBidsItself = itself;
        int hands = 0;
        s.OnWait = [&](const Awaiting& a) -> std::optional<Input> {
            if (a.What != Awaiting::Kind::HandOver)
                return std::nullopt;
            if (++hands == 1) {
                EXPECT_EQ(s.Biddings, itself ? 0 : 1);
            }
            return hands == 3 ? std::optional(Input::EndGame()) : std::nullopt;
        };
        s.Start();
        EXPECT_EQ(s.Biddings, itself ? 2 : 3);
    }
}

// An answer that does not fit the wait returns the same wait and changes nothing, events
// included; asking again is how a loaded game finds its wait.
TEST(Step, AnAnswerThatDoesNotFitIsRefused) {
    struct Case {
        const char* what;
        std::function<bool(const Awaiting&, const Game&)> at;  // the wait to try them at
        std::vector<Input> (*inputs)(const Game&);
    };
    const Case cases[] = {
        {"the user's card",
         // Holding the led suit and another.
         [](const Awaiting& a, const Game& g) {
             const CardSet hand = g.State.Players[1].Hand;
             const CardSet led = a.Position > 1 ? hand & CardsOfSuit(*g.State.LedSuit) : 0;
             return a.What == Awaiting::Kind::Card && a.Human && led != 0 && led != hand;
         },
         [](const Game& g) {
             const CardSet offSuit = g.State.Players[1].Hand & ~CardsOfSuit(*g.State.LedSuit);
             return std::vector<Input>{Input::CardOf(Card::FromId(std::countr_zero(offSuit))),  // not following
                                       Input::CardOf(HeldBy(g, 2)), Input::CardOf(Card()), Input::BidOf(3),
                                       Input::PauseElapsed(), Input::Continue(), Input::Begin(), Input::Ask()};
         }},
        {"a computer's card",
         [](const Awaiting& a, const Game&) { return a.What == Awaiting::Kind::Card && a.Seat == 3; },
         [](const Game& g) {
             return std::vector<Input>{Input::CardOf(HeldBy(g, 1)), Input::BidOf(2), Input::Continue()};
         }},
        {"the user's bid",
         [](const Awaiting& a, const Game&) { return a.What == Awaiting::Kind::Bid && a.Human; },
         [](const Game& g) {
             return std::vector<Input>{Input::BidOf(14), Input::BidOf(-1), Input::BidOf(255),
                                       Input::CardOf(HeldBy(g, 1)), Input::PauseElapsed(), Input::Continue(),
                                       Input::Begin(), Input::Ask()};
         }},
        {"a computer's bid",
         [](const Awaiting& a, const Game&) { return a.What == Awaiting::Kind::Bid && a.Seat == 4; },
         [](const Game&) { return std::vector<Input>{Input::BidOf(14), Input::PauseElapsed()}; }},
        {"the pause",
         [](const Awaiting& a, const Game&) { return a.What == Awaiting::Kind::Pause; },
         [](const Game& g) {
             return std::vector<Input>{Input::CardOf(HeldBy(g, 1)), Input::BidOf(3), Input::Continue(),
                                       Input::Begin(), Input::Ask()};
         }},
        {"the hand's end",
         [](const Awaiting& a, const Game&) { return a.What == Awaiting::Kind::HandOver; },
         [](const Game& g) {
             return std::vector<Input>{Input::CardOf(HeldBy(g, 1)), Input::BidOf(3), Input::PauseElapsed(),
                                       Input::Begin(), Input::Ask()};
         }},
    };
    // The game as it goes when nothing is tried.
    ScriptedGame untried;
    untried.game.State.Options.FirstHandBidsItself = false;
    untried.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedGame s;
        s.game.State.Options.FirstHandBidsItself = false;
        NewDeal(s.game, s.context);
        const Awaiting wait = s.Play(Input::Begin(), [&](const Awaiting& a) { return c.at(a, s.game); });
        ASSERT_TRUE(c.at(wait, s.game));
        const Game before = s.game;
        for (const Input& input : c.inputs(s.game)) {
            SCOPED_TRACE(int(input.What));
            EXPECT_EQ(s.Step(input), wait);
            EXPECT_TRUE(s.game == before);
            EXPECT_TRUE(s.events.Empty());
        }
        // The game goes on as if nothing had been tried.
        s.Play(s.Answer(wait));
        EXPECT_FALSE(s.Victories().empty());
        EXPECT_TRUE(s.game == untried.game);
        EXPECT_EQ(s.Shown, untried.Shown);
    }

    // With no game in play only "Start Game" begins one; "End Game" has nothing to end.
    ScriptedGame idle;
    NewDeal(idle.game, idle.context);
    const Game before = idle.game;
    for (const Input& input : {Input::Ask(), Input::BidOf(3), Input::CardOf(Card::FromId(0)),
                               Input::PauseElapsed(), Input::Continue(), Input::EndGame()}) {
        EXPECT_EQ(idle.Step(input), Awaiting{});
        EXPECT_TRUE(idle.game == before);
        EXPECT_TRUE(idle.events.Empty());
    }
}

// The step function reads only the game and its inputs: a copy given the same inputs plays
// the same game and shows the same events.
TEST(Step, ACopyAdvancedWithTheSameInputsEndsIdentical) {
    for (const bool human : {true, false}) {
        SCOPED_TRACE(human);
        ScriptedGame first;
        first.game.State.Options.HumanPlays = human;
        first.game.State.Options.FirstHandBidsItself = false;
        NewDeal(first.game, first.context);
        // Copied at the start and in the middle of a trick of the second hand.
        const Game atStart = first.game;
        std::optional<Game> midway;
        std::size_t inputsBefore = 0, eventsBefore = 0;
        int handsOver = 0;
        first.OnWait = [&](const Awaiting& a) -> std::optional<Input> {
            handsOver += a.What == Awaiting::Kind::HandOver;
            if (!midway && a.What == Awaiting::Kind::Card && a.Position == 3 && handsOver == 1) {
                midway = first.game;
                inputsBefore = first.Given.size();
                eventsBefore = first.Shown.size();
            }
            if (!human && a.What == Awaiting::Kind::HandOver && first.Count(EventKind::TrainingHandDone) == 4)
                return Input::EndGame();
            return std::nullopt;
        };
        first.Play(Input::Begin());
        ASSERT_TRUE(midway.has_value());

        // The copy's game as it ends, with the events it showed.
        const auto replay = [&](const Game& from, std::size_t skip) {
            ScriptedGame again;
            again.game = from;
            for (std::size_t i = skip; i < first.Given.size(); ++i)
                again.Step(first.Given[i]);
            return std::pair(again.game, again.Shown);
        };
        const auto whole = replay(atStart, 0);
        EXPECT_TRUE(whole.first == first.game);
        EXPECT_EQ(whole.second, first.Shown);
        const auto rest = replay(*midway, inputsBefore);
        EXPECT_TRUE(rest.first == first.game);
        EXPECT_EQ(rest.second,
                  std::vector<GameEvent>(first.Shown.begin() + std::ptrdiff_t(eventsBefore), first.Shown.end()));
    }
}

GameEvent Event(EventKind kind, int seat, Card card = Card(), int index = 0) {
    GameEvent e;
    e.Kind = kind;
    e.Seat = std::uint8_t(seat);
    e.Card = card;
    e.Index = std::uint8_t(index);
    return e;
}

// A trick of an interactive game, from the pause before it to the pause after it: each card
// waits with its turn shown, then shows the card and the flow into the next seat; the last
// one shows the trick in "Last Hand:", hides the flow and waits the pause.
TEST(Step, TheEventsOfAnInteractiveTrickComeInOrder) {
    for (const int trick : {2, 5, 9}) {
        SCOPED_TRACE(trick);
        ScriptedGame s;
        s.game.State.Options.FirstHandBidsItself = false;
        NewDeal(s.game, s.context);
        Awaiting a = s.Play(Input::Begin(), [&](const Awaiting& w) {
            return w.What == Awaiting::Kind::Pause && s.game.State.TrickNumber == trick;
        });
        ASSERT_EQ(a.What, Awaiting::Kind::Pause);
        const int collector = s.game.State.WinningSeat;
        const int square = s.game.State.Players[collector].Tricks;

        std::vector<GameEvent> expected{Event(EventKind::TrickCollected, collector, Card(), square),
                                        Event(EventKind::PlayedCardsCleared, 0)};
        s.Shown.clear();
        a = s.Step(Input::PauseElapsed());
        const int leader = s.game.State.Leader;
        for (int k = 0; k < kSeats; ++k) {
            const int seat = (leader - 1 + k) % kSeats + 1;
            ASSERT_EQ(a.What, Awaiting::Kind::Card);
            ASSERT_EQ(a.Seat, seat);
            ASSERT_EQ(a.Position, k + 1);
            EXPECT_EQ(a.Human, seat == 1);
            expected.push_back(Event(EventKind::TurnShown, seat));
            // The step's last event is the turn it waits at.
            EXPECT_EQ(s.events.Events.back(), expected.back());
            const Card card = s.Answer(a).Chosen.Card;
            if (seat == 1) {
                EXPECT_EQ(a.Suggestion.Card, card);
                EXPECT_EQ(a.Legal, s.rules.Legal(s.game.State, 1, a.Position, a.Suggestion));
                expected.push_back(Event(EventKind::ShouldHavePlayed, 1, card));
            }
            const int index = seat == 1 ? HandPos(s.game.State.Players[1], card) : trick;
            expected.push_back(Event(EventKind::CardShown, seat, card, index));
            expected.push_back(Event(EventKind::FlowShown, NextSeatOf(seat)));
            a = s.Step(Input::CardOf(card));
        }
        const int winner = s.game.State.WinningSeat;
        expected.push_back(Event(EventKind::LastTrickShown, winner));
        expected.push_back(Event(EventKind::FlowHidden, 0));
        EXPECT_EQ(s.Shown, expected);
        EXPECT_EQ(a.What, Awaiting::Kind::Pause);
        EXPECT_EQ(a.Seconds, kTrickPauseSeconds);
        EXPECT_EQ(s.game.LastTrickWinner, winner);
        EXPECT_EQ(s.game.LastTrick, s.game.State.Trick);
    }
}

}  // namespace
}  // namespace trickmere

namespace trickmere {
namespace {

// Blind nil is asked of the seats that may bid it, before the bidding and in seat order, and a
// seat that takes it is not asked its bid; a 0 is a nil only under the nil rule, and no nil of
// an earlier hand stands.
TEST(Step, TheBiddingUnderTheNilRules) {
    struct Case {
        const char* what;
        bool nil, blindNil;
        int own, theirs;
        bool blind;
        std::vector<int> asked;  // the seats asked whether they bid Blind Nil
        NilBid seat1, seat2;
    } cases[] = {
        {"no house rules: a 0 is a 0", false, false, 0, 300, true, {}, NilBid::None, NilBid::None},
        {"nil on: a 0 is a nil", true, false, 0, 300, true, {}, NilBid::Nil, NilBid::None},
        {"blind nil open to team one only", true, true, 0, 100, true, {1, 3}, NilBid::Blind, NilBid::None},
        {"blind nil declined", true, true, 0, 100, false, {1, 3}, NilBid::Nil, NilBid::None},
        {"99 behind: nobody is asked", true, true, 1, 100, true, {}, NilBid::Nil, NilBid::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tests::ScriptedGame s;
        s.game.State.Options.HumanPlays = false;
        s.game.State.Options.FirstHandBidsItself = false;
        s.game.State.Options.Nil = c.nil;
        s.game.State.Options.BlindNil = c.blindNil;
        s.BlindNilToAnswer = c.blind;
        std::vector<int> asked;
        SeatArray<int> bidsAsked{};
        bool looked = false;
        s.OnWait = [&](const Awaiting& a) -> std::optional<Input> {
            if (a.What == Awaiting::Kind::BlindNil) {
                asked.push_back(a.Seat);
                return std::nullopt;
            }
            if (a.What == Awaiting::Kind::Bid) {
                ++bidsAsked[a.Seat];
                // Team one bids 0, team two 4.
                return Input::BidOf(a.Seat % 2 == 1 ? 0 : 4);
            }
            if (!looked && a.What == Awaiting::Kind::Card) {
                looked = true;
                const TableState& state = s.game.State;
                EXPECT_EQ(state.Players[1].Nil, c.seat1);
                EXPECT_EQ(state.Players[3].Nil, c.seat1);
                EXPECT_EQ(state.Players[2].Nil, c.seat2);
                EXPECT_EQ(state.Players[2].Bid, 4);
                // A blind nil bidder is never asked for its bid.
                EXPECT_EQ(bidsAsked[1], c.seat1 == NilBid::Blind ? 0 : 1);
                return Input::EndGame();
            }
            return std::nullopt;
        };
        s.game.State.TeamScores[1].Total = std::int16_t(c.own);
        s.game.State.TeamScores[2].Total = std::int16_t(c.theirs);
        s.game.State.Players[1].Nil = NilBid::Nil;  // left from an earlier hand: cleared
        s.Start();
        EXPECT_TRUE(looked);
        EXPECT_EQ(asked, c.asked);
    }
}


// What PlayToEnd gives an observer, each call with where the step function stood at it.
struct Call {
    char what;  // d(ealt), b(id), s(tarting), c(ard), w(on), h(and completed), r (scored)
    int seat = 0, value = 0;
    Card card;
    StepPosition at;

    bool operator==(const Call&) const = default;
};

class CallTrace final : public GameObserver {
  public:
    explicit CallTrace(int hands) : hands_(hands) {}

    void HandDealt(const Game& g) override { Note(g, 'd'); }
    void BidMade(const Game& g, int seat, int rated, int bid) override { Note(g, 'b', seat, rated * 100 + bid); }
    void TrickStarting(const Game& g) override { Note(g, 's'); }
    void CardPlayed(const Game& g, int seat, Card card) override { Note(g, 'c', seat, 0, card); }
    void TrickWon(const Game& g, int winner) override { Note(g, 'w', winner); }
    bool HandCompleted(const Game& g) override {
        Note(g, 'h');
        return ++played_ < hands_;
    }
    void HandScored(const Game& g, bool over) override { Note(g, 'r', over); }

    std::vector<Call> Calls;

  private:
    void Note(const Game& g, char what, int seat = 0, int value = 0, Card card = Card()) {
        Calls.push_back({what, seat, value, card, g.Step});
    }
    int hands_;
    int played_ = 0;
};

// FirstCardPlayer that answers awkwardly: every fifth card it is asked for is one it does not
// hold, which must be refused and asked again; its bids run 0, 3, 3 in turn and it bids Blind
// Nil every other time it is asked.
class WaywardPlayer final : public tests::FirstCardPlayer {
  public:
    Choice ChooseCard(const Game& game, int seat, int position) override {
        if (++cards_ % 5 == 0)
            return Choice{HeldBy(game, NextSeatOf(seat))};
        return FirstCardPlayer::ChooseCard(game, seat, position);
    }
    int ChooseBid(const Game&, int, int) override { return ++bids_ % 3 == 1 ? 0 : 3; }
    bool ChooseBlindNil(const Game&, int) override { return ++blind_ % 2 == 0; }

  private:
    int cards_ = 0, bids_ = 0, blind_ = 0;
};

// With no event list PlayToEnd takes a shorter way through the waits; it must play the same
// game, ask the seats the same questions and show the observer the same calls, each with the
// game standing where the step function leaves it.
TEST(Step, PlayToEndWithoutEventsPlaysTheSameGame) {
    struct Case {
        const char* what;
        bool human, nil, blindNil;
        int hands;
    } cases[] = {
        {"training", false, false, false, 6},
        {"training under the nil rules, team one behind", false, true, true, 6},
        {"an interactive game of computers, to its end", true, false, false, 1000},
        {"an interactive game under the nil rules", true, true, true, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto play = [&](bool withEvents) {
            NoLearning learning;
            WaywardPlayer player;
            CallTrace trace(c.hands);
            EventList events;
            StepContext context{learning, nullptr, &trace, withEvents ? &events : nullptr};
            Game game{Random(777)};
            const GameOptions options = GameOptions::DialogDefaults();
            game.State.Options = options;
            game.State.Options.HumanPlays = c.human;
            game.State.Options.Nil = c.nil;
            game.State.Options.BlindNil = c.blindNil;
            // Team one behind, but not by what "Ten For Two" ends the first hand at.
            game.State.Options.TenForTwo = false;
            game.State.TeamScores[2].Total = 150;
            NewDeal(game, context);
            PlayToEnd(game, context, {{&player, &player, &player, &player}}, Input::Begin(),
                      [](const EventList&) {});
            return std::pair(game, trace.Calls);
        };
        const auto stepped = play(true);
        const auto unseen = play(false);
        EXPECT_GT(stepped.second.size(), std::size_t(6 * kDeckSize));
        EXPECT_TRUE(unseen.first == stepped.first);
        EXPECT_TRUE(unseen.second == stepped.second);
    }
}

// WaywardPlayer that tells of every spade it leads, as the rule lists tell of a top spade led,
// so the events of a training hand have something to show.
class SpadeTellingPlayer final : public SeatPlayer {
  public:
    Choice ChooseCard(const Game& game, int seat, int position) override {
        Choice choice = wayward_.ChooseCard(game, seat, position);
        choice.TopSpadeLed = position == 1 && choice.Card.IsSpade();
        return choice;
    }
    int ChooseBid(const Game& game, int seat, int rated) override { return wayward_.ChooseBid(game, seat, rated); }
    bool ChooseBlindNil(const Game& game, int seat) override { return wayward_.ChooseBlindNil(game, seat); }

  private:
    WaywardPlayer wayward_;
};

// Training on the board plays each hand's tricks in one call; with the events it shows (the
// top spades led, each hand done) and the observer's calls, it must be the game Advance plays
// card by card.
TEST(Step, PlayTricksOutPlaysTheHandAsAdvanceDoes) {
    for (const bool nil : {false, true}) {
        SCOPED_TRACE(nil ? "under the nil rules" : "plain");
        const auto play = [&](bool inOneCall) {
            NoLearning learning;
            SpadeTellingPlayer player;
            CallTrace trace(8);
            EventList events;
            StepContext context{learning, nullptr, &trace, &events};
            Game game{Random(31)};
            game.State.Options = GameOptions::DialogDefaults();
            game.State.Options.HumanPlays = false;
            game.State.Options.Nil = game.State.Options.BlindNil = nil;
            NewDeal(game, context);
            const SeatArray<SeatPlayer*> seats{{&player, &player, &player, &player}};
            Input input = Input::Begin();
            for (;;) {
                Awaiting a = Advance(game, input, context);
                if (inOneCall && a.What == Awaiting::Kind::Card)
                    a = PlayTricksOut(game, context, seats);
                if (a.What == Awaiting::Kind::GameOver)
                    break;
                input = a.What == Awaiting::Kind::Bid        ? Input::BidOf(player.ChooseBid(game, a.Seat, a.RatedBid))
                        : a.What == Awaiting::Kind::BlindNil ? Input::BlindNilOf(player.ChooseBlindNil(game, a.Seat))
                        : a.What == Awaiting::Kind::Card     ? Input::CardOf(player.ChooseCard(game, a.Seat, a.Position))
                                                             : Input::Continue();
            }
            return std::tuple(game, events.Events, trace.Calls);
        };
        const auto stepped = play(false);
        const auto inOne = play(true);
        EXPECT_GT(std::get<2>(stepped).size(), std::size_t(8 * kDeckSize));
        EXPECT_TRUE(std::get<0>(inOne) == std::get<0>(stepped));
        EXPECT_TRUE(std::get<1>(inOne) == std::get<1>(stepped));
        EXPECT_TRUE(std::get<2>(inOne) == std::get<2>(stepped));
        const auto& shown = std::get<1>(stepped);
        EXPECT_GT(std::count_if(shown.begin(), shown.end(),
                                [](const GameEvent& e) { return e.Kind == EventKind::TopSpadeLed; }),
                  0)
            << "the case must show the events the one call has to give";
    }
}

}  // namespace
}  // namespace trickmere

namespace trickmere {
namespace {

// One hand bid with first leader leader (set up as the hand after one led by the seat before),
// under the house rule or not; every seat bids its seat number plus 2, so a bid made shows.
struct HandBidding {
    std::vector<int> BidOrder;        // the seats asked their bid, in order
    std::vector<int> BlindNilOrder;   // the seats asked whether they bid Blind Nil
    std::vector<int> BidsShown;       // the seats whose BidShown came, in order
    std::vector<std::vector<int>> Seen;  // at each bid wait, the seats whose bid stands
};

HandBidding BidHand(bool fromLeader, int leader, bool blindNilOpen = false) {
    tests::ScriptedGame s;
    TableState& state = s.game.State;
    state.Options.FirstHandBidsItself = false;
    state.Options.HumanPlays = false;
    state.Options.BidFromLeader = fromLeader;
    state.Interactive = true;  // shown, with the computer at seat 1 too
    if (blindNilOpen) {
        state.Options.Nil = state.Options.BlindNil = true;
        state.TeamScores[2].Total = 200;  // team one far enough behind
    }
    NewDeal(s.game, s.context);
    state.FirstLeader = std::uint8_t(PrevSeatOf(leader));
    state.TrickNumber = kHandSize + 1;
    s.game.Step = StepPosition{Stage::TrickStart, SetUp::NewHand};
    HandBidding out;
    s.OnWait = [&](const Awaiting& a) -> std::optional<Input> {
        if (a.What == Awaiting::Kind::BlindNil)
            out.BlindNilOrder.push_back(a.Seat);
        if (a.What != Awaiting::Kind::Bid)
            return std::nullopt;
        out.BidOrder.push_back(a.Seat);
        std::vector<int> standing;
        for (int seat = 1; seat <= kSeats; ++seat)
            if (state.Players[seat].Bid != 0)
                standing.push_back(seat);
        out.Seen.push_back(standing);
        return Input::BidOf(a.Seat + 2);
    };
    s.Play(Input::Ask(), [](const Awaiting& a) { return a.What == Awaiting::Kind::Card; });
    EXPECT_EQ(state.FirstLeader, leader);
    for (const GameEvent& e : s.Shown)
        if (e.Kind == EventKind::BidShown)
            out.BidsShown.push_back(e.Seat);
    return out;
}

// Seat 1 bids first whoever leads; under the house rule the leader does, and the bids go round
// as play does. Each seat bids knowing the bids made before its own and none made after.
TEST(Step, TheBidsGoRoundFromSeatOneOrUnderTheHouseRuleFromTheLeader) {
    struct Case {
        bool fromLeader;
        int leader;
        std::vector<int> order;
    } cases[] = {
        {false, 1, {1, 2, 3, 4}}, {false, 2, {1, 2, 3, 4}}, {false, 3, {1, 2, 3, 4}}, {false, 4, {1, 2, 3, 4}},
        {true, 1, {1, 2, 3, 4}},  {true, 2, {2, 3, 4, 1}},  {true, 3, {3, 4, 1, 2}},  {true, 4, {4, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from leader " << c.fromLeader << ", leader " << c.leader);
        const HandBidding b = BidHand(c.fromLeader, c.leader);
        EXPECT_EQ(b.BidOrder, c.order);
        // Bidding in turn shows each bid as it is made; otherwise nothing changes.
        EXPECT_EQ(b.BidsShown, c.fromLeader ? c.order : std::vector<int>{});
        ASSERT_EQ(b.Seen.size(), 4u);
        for (std::size_t turn = 0; turn < 4; ++turn) {
            std::vector<int> before(c.order.begin(), c.order.begin() + std::ptrdiff_t(turn));
            std::sort(before.begin(), before.end());
            EXPECT_EQ(b.Seen[turn], before) << "at seat " << c.order[turn] << "'s bid";
        }
    }
}

// The blind-nil question goes round in the order of the bidding too, before any bid.
TEST(Step, BlindNilIsAskedInTheOrderOfTheBidding) {
    EXPECT_EQ(BidHand(false, 3, true).BlindNilOrder, (std::vector<int>{1, 3}));
    EXPECT_EQ(BidHand(true, 2, true).BlindNilOrder, (std::vector<int>{3, 1}));
    EXPECT_EQ(BidHand(true, 4, true).BlindNilOrder, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace trickmere
