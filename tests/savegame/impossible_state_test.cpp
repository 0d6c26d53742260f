// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game that passes its CRC but holds a table no play leads to is refused, never played:
// played on, it tripped the engine's assertions, waited for a card nobody could play, or wrote
// records the simulator rejects, and kept itself at every start. Real saves are spoiled one
// field at a time; each spoiled game is either refused or plays on to a game's end with every
// step the board would take sound.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "core/observer_list.h"
#include "core/step.h"
#include "core/trick.h"
#include "learning/table_learner.h"
#include "play/computer_player.h"
#include "records/hand_record.h"
#include "records/hand_recorder.h"
#include "kept_game.h"
#include "savegame/reachable_state.h"
#include "savegame/save_format.h"
#include "sim/replay_player.h"

namespace trickmere::tests {
namespace {

// A game played on from a decoded point with the computer in every seat, seat 1 taking the
// part of the user, that checks at every step what the board relies on (each event names a
// seat, a card played is one the seat held, a card is asked only of a seat holding one), and
// gives up a game that plays on past any real length.
struct CheckedGame {
    explicit CheckedGame(const SavePoint& point) : game(point.GameAt), table(point.Table), learner(table) {
        observers.Add(&recorder);
        recorder.SetHandKept([this] { Records.push_back(ReplayText(*recorder.LastHand())); });
        recorder.SetInPlay(point.Records.Record);
    }

    void Play() {
        Input input = Input::Ask();
        for (int steps = 0; Problem.empty(); ++steps) {
            const Awaiting a = Advance(game, input, context);
            Check(events);
            events.Clear();
            if (!Problem.empty() || a.What == Awaiting::Kind::GameOver)
                return;
            switch (a.What) {
                case Awaiting::Kind::Bid:
                    input = Input::BidOf(a.RatedBid);
                    break;
                case Awaiting::Kind::Card:
                    Expect(game.State.Players[a.Seat].Hand != 0, "a card asked of an empty hand");
                    Expect(!a.Human || a.Legal != 0, "the user may play no card");
                    input = Input::CardOf(a.Human ? a.Suggestion : computer.ChooseCard(game, a.Seat, a.Position));
                    break;
                case Awaiting::Kind::Pause:
                    input = Input::PauseElapsed();
                    break;
                case Awaiting::Kind::HandOver:
                    // Far beyond what a game to 250 takes: a game that cannot end.
                    Expect(++hands < 60, "the game never ends");
                    input = Input::Continue();
                    break;
                case Awaiting::Kind::BlindNil:
                    input = Input::BlindNilOf(false);
                    break;
                case Awaiting::Kind::GameOver:
                    break;
            }
            // An answer refused asks the same again: a wait nothing can answer.
            Expect(steps < 10000, "the game waits for an answer it cannot take");
        }
    }

    void Check(const EventList& list) {
        for (const GameEvent& e : list.Events) {
            switch (e.Kind) {
                case EventKind::TurnShown:
                case EventKind::FlowShown:
                case EventKind::LastTrickShown:
                    Expect(IsSeat(e.Seat), "an event for no seat");
                    break;
                case EventKind::CardShown:
                    Expect(IsSeat(e.Seat) && !e.Card.IsBlank() && Contains(game.State.Players[e.Seat].Dealt, e.Card),
                           "a card played that the seat does not hold");
                    break;
                case EventKind::TrickCollected:
                    Expect(IsSeat(e.Seat) && e.Index >= 1 && e.Index <= kHandSize, "a trick collected to no seat");
                    break;
                default:
                    break;
            }
        }
    }
    void Expect(bool good, const char* problem) {
        if (!good && Problem.empty())
            Problem = problem;
    }

    Game game;
    WinRateTable table;
    TableLearner learner;
    ComputerPlayer computer;
    RuleListSuggestions rules;
    HandRecorder recorder{table, std::nullopt, [] { return std::int64_t(1767000000); }, nullptr};
    ObserverList observers;
    EventList events;
    StepContext context{learner, &rules, &observers, &events};
    std::vector<std::string> Records;
    std::string Problem;
    int hands = 0;
};

// Plays a decoded game on and says what went wrong, if anything.
std::string PlayOn(const SavePoint& point) {
    CheckedGame resumed(point);
    resumed.Play();
    if (!resumed.Problem.empty())
        return resumed.Problem;
    if (resumed.game.Running())
        return "the game did not end";
    for (const std::string& record : resumed.Records) {
        std::istringstream in(record);
        std::ostringstream out, err;
        if (sim::ReplayStream(in, "record", out, err) != 0)
            return "a record the simulator rejects: " + err.str();
    }
    return {};
}

struct RealPoints {
    std::vector<std::pair<std::string, SavePoint>> Points;

    RealPoints() {
        // Two games: one bid from its first hand, one whose first hand bids itself.
        for (const bool bidsItself : {false, true}) {
            RuleOptions options = KeptGame::DefaultOptions();
            options.FirstHandBidsItself = bidsItself;
            KeptGame played(bidsItself ? 41 : 40, options);
            played.Play();
            std::map<std::string, int> seen;
            for (const KeptPoint& kept : played.Points) {
                const TableState& s = kept.Point.GameAt.State;
                std::string name = WaitName(kept.Kind);
                if (kept.Kind == Wait::Card)
                    name += " with " + std::to_string(CardsInTrick(s)) + " on the table";
                if (kept.Kind == Wait::Bid)
                    name += kept.Point.GameAt.Step.Due == SetUp::NewGame ? " of a new game" : " of a new hand";
                if (kept.Kind == Wait::Pause && s.TrickNumber > kHandSize)
                    name += " after the last trick";
                name += s.TrickNumber == 1 ? " at the first trick" : "";
                if (seen[name]++ == 0)
                    Points.emplace_back(name + (bidsItself ? " (first hand unbid)" : ""), kept.Point);
            }
        }
    }
};

const RealPoints& Real() {
    static const RealPoints points;
    return points;
}

// Every other card of the deck: one taken from another place, for a field that holds cards.
std::vector<Card> SomeCards() {
    std::vector<Card> cards;
    for (int id = 0; id < kDeckSize; id += 5)
        cards.push_back(Card::FromId(id));
    cards.push_back(Card());
    return cards;
}

using Spoil = std::function<void(SavePoint&)>;

// One field changed, for every field of the table and of the hand's record.
std::vector<std::pair<std::string, Spoil>> OneFieldChanges() {
    std::vector<std::pair<std::string, Spoil>> changes;
    auto add = [&](std::string name, Spoil spoil) { changes.emplace_back(std::move(name), std::move(spoil)); };
    const int bytes[] = {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 26, 27, 255};
    using Byte = std::uint8_t TableState::*;
    const std::pair<const char*, Byte> seatsAndCounts[] = {{"leader", &TableState::Leader},
                                                           {"first leader", &TableState::FirstLeader},
                                                           {"trick number", &TableState::TrickNumber},
                                                           {"winning seat", &TableState::WinningSeat},
                                                           {"turn", &TableState::TurnSeat}};
    for (const auto& [name, field] : seatsAndCounts)
        for (const int v : bytes)
            add(std::string(name) + " " + std::to_string(v),
                [field, v](SavePoint& p) { p.GameAt.State.*field = std::uint8_t(v); });
    add("no suit led", [](SavePoint& p) { p.GameAt.State.LedSuit.reset(); });
    for (int suit = 0; suit < kSuitCount; ++suit)
        add("led suit " + std::to_string(suit), [suit](SavePoint& p) { p.GameAt.State.LedSuit = Suit(suit); });
    using Flag = bool TableState::*;
    const std::pair<const char*, Flag> flags[] = {{"first hand", &TableState::FirstHand},
                                                  {"interactive", &TableState::Interactive},
                                                  {"spades broken", &TableState::SpadesBroken}};
    for (const auto& [name, field] : flags)
        add(std::string(name) + " flipped", [field](SavePoint& p) {
            p.GameAt.State.*field = !(p.GameAt.State.*field);
        });
    // Where the step function stands.
    for (const int v : {0, 1, 2, 3, 4, 5, 6, 255}) {
        add("stage " + std::to_string(v), [v](SavePoint& p) { p.GameAt.Step.At = Stage(v); });
        add("set-up due " + std::to_string(v), [v](SavePoint& p) { p.GameAt.Step.Due = SetUp(v); });
        add("step seat " + std::to_string(v), [v](SavePoint& p) { p.GameAt.Step.Seat = std::uint8_t(v); });
        add("step position " + std::to_string(v), [v](SavePoint& p) { p.GameAt.Step.Position = std::uint8_t(v); });
    }
    add("the options' human not playing", [](SavePoint& p) { p.GameAt.State.Options.HumanPlays = false; });
    add("the first hand bids itself flipped", [](SavePoint& p) {
        p.GameAt.State.Options.FirstHandBidsItself = !p.GameAt.State.Options.FirstHandBidsItself;
    });
    for (int seat = 1; seat <= kSeats; ++seat) {
        const std::string of = "seat " + std::to_string(seat) + "'s ";
        for (const int v : bytes) {
            add(of + "bid " + std::to_string(v), [seat, v](SavePoint& p) {
                p.GameAt.State.Players[seat].Bid = std::uint8_t(v);
            });
            add(of + "tricks " + std::to_string(v), [seat, v](SavePoint& p) {
                p.GameAt.State.Players[seat].Tricks = std::uint8_t(v);
            });
        }
        add(of + "hand emptied", [seat](SavePoint& p) { p.GameAt.State.Players[seat].Hand = 0; });
        add(of + "hand as dealt", [seat](SavePoint& p) {
            p.GameAt.State.Players[seat].Hand = p.GameAt.State.Players[seat].Dealt;
        });
        add(of + "deal emptied", [seat](SavePoint& p) { p.GameAt.State.Players[seat].Dealt = 0; });
        for (const Card card : SomeCards()) {
            const CardSet bit = SetOf(card);
            add(of + "hand with card " + std::to_string(card.Id()) + " toggled", [seat, bit](SavePoint& p) {
                p.GameAt.State.Players[seat].Hand ^= bit;
            });
            add(of + "deal with card " + std::to_string(card.Id()) + " toggled", [seat, bit](SavePoint& p) {
                p.GameAt.State.Players[seat].Dealt ^= bit;
            });
            add(of + "card in the trick " + std::to_string(card.Id()),
                [seat, card](SavePoint& p) { p.GameAt.State.Trick[seat] = card; });
        }
        for (int suit = 0; suit < kSuitCount; ++suit)
            add(of + "shown out of suit " + std::to_string(suit), [seat, suit](SavePoint& p) {
                p.GameAt.State.Players[seat].ShownOut.Add(Suit(suit));
            });
    }
    for (const Card card : SomeCards()) {
        const CardSet bit = SetOf(card);
        add("gone with card " + std::to_string(card.Id()) + " toggled",
            [bit](SavePoint& p) { p.GameAt.State.Gone ^= bit; });
    }
    add("every card gone", [](SavePoint& p) { p.GameAt.State.Gone = kWholeDeck; });
    add("every hand empty", [](SavePoint& p) {
        for (Player& player : p.GameAt.State.Players)
            player.Hand = 0;
    });
    for (int team = 1; team <= 2; ++team)
        for (const int v : bytes) {
            const std::string of = "team " + std::to_string(team) + "'s ";
            add(of + "bid " + std::to_string(v), [team, v](SavePoint& p) {
                p.GameAt.State.TeamScores[team].Bid = std::uint8_t(v);
            });
            add(of + "tricks " + std::to_string(v), [team, v](SavePoint& p) {
                p.GameAt.State.TeamScores[team].Tricks = std::uint8_t(v);
            });
        }
    // The hand's record.
    auto record = [&](std::string name, std::function<void(HandRecord&)> spoil) {
        add("record: " + name, [spoil](SavePoint& p) {
            if (p.Records.Record)
                spoil(*p.Records.Record);
        });
    };
    for (const int v : {0, 1, 2, 3, 4, 5, 12, 13})
        record("tricks played " + std::to_string(v), [v](HandRecord& r) { r.TricksPlayed = v; });
    for (const int v : {0, 1, 2, 3, 4})
        record("leader " + std::to_string(v), [v](HandRecord& r) { r.Leader = v; });
    record("bid flipped", [](HandRecord& r) { r.Bid = !r.Bid; });
    for (int t = 1; t <= kHandSize; ++t) {
        record("trick " + std::to_string(t) + "'s winner moved on",
               [t](HandRecord& r) { r.Tricks[t].Winner = NextSeatOf(r.Tricks[t].Winner); });
        record("trick " + std::to_string(t) + "'s first two cards swapped",
               [t](HandRecord& r) { std::swap(r.Tricks[t].Cards[1], r.Tricks[t].Cards[2]); });
    }
    for (int seat = 1; seat <= kSeats; ++seat)
        record("seat " + std::to_string(seat) + "'s bid 1 more",
               [seat](HandRecord& r) { r.Bids[seat] += 1; });
    add("the user's bid 1 more", [](SavePoint& p) {
        if (p.Records.Bid)
            p.Records.Bid->Chosen = (p.Records.Bid->Chosen + 1) % (kHandSize + 1);
    });
    return changes;
}

TEST(ImpossibleState, EverySingleChangeIsRefusedOrPlaysOnSoundly) {
    const auto changes = OneFieldChanges();
    int refused = 0, played = 0;
    for (const auto& [pointName, real] : Real().Points) {
        SCOPED_TRACE(pointName);
        ASSERT_FALSE(UnreachableWait(real)) << *UnreachableWait(real);
        for (const auto& [changeName, spoil] : changes) {
            SavePoint point = real;
            spoil(point);
            if (point == real)
                continue;
            const DecodedGame decoded = DecodeSavedGame(EncodeSavedGame(SavedGame(point)));
            if (!decoded.Game) {
                ++refused;
                continue;
            }
            ++played;
            const std::string problem = PlayOn(decoded.Game->Now);
            EXPECT_EQ(problem, "") << changeName;
        }
    }
    // Most single changes make a table no play leads to; some (a flag play never reads at
    // that moment, a bid changed with its team's) do not, and those play on.
    EXPECT_GT(refused, 10 * played);
    EXPECT_GT(played, 0);
}

// The saves that were played on before, one of each kind found, each on the wait it was found
// at: every one refused with its reason.
struct Impossible {
    const char* Name;
    Wait At;
    void (*Spoil)(Game&, HandInPlay&);
};

const Impossible kImpossible[] = {
    {"a leader of 0", Wait::Card, [](Game& g, HandInPlay&) { TableState& s = g.State; s.Leader = 0; }},
    {"a trick number of 0", Wait::Card, [](Game& g, HandInPlay&) { TableState& s = g.State; s.TrickNumber = 0; }},
    {"a trick number of 14 at a card", Wait::Card, [](Game& g, HandInPlay&) { TableState& s = g.State; s.TrickNumber = 14; }},
    {"a new game due at a card", Wait::Card, [](Game& g, HandInPlay&) { g.Step.Due = SetUp::NewGame; }},
    {"a new hand due at a card", Wait::Card, [](Game& g, HandInPlay&) { g.Step.Due = SetUp::NewHand; }},
    {"a new hand due at a pause", Wait::Pause, [](Game& g, HandInPlay&) { g.Step.Due = SetUp::NewHand; }},
    {"a card waited for from seat 3", Wait::Card, [](Game& g, HandInPlay&) { g.Step.Seat = 3; }},
    {"a record a trick behind", Wait::Card, [](Game&, HandInPlay& r) { r.Record->TricksPlayed -= 1; }},
    {"a record with another winner", Wait::Pause,
     [](Game&, HandInPlay& r) {
         auto& last = r.Record->Tricks[r.Record->TricksPlayed];
         last.Winner = NextSeatOf(last.Winner);
     }},
    {"a seat with 12 cards at the first trick", Wait::Bid,
     [](Game& g, HandInPlay&) { TableState& s = g.State; s.Players[2].Hand &= s.Players[2].Hand - 1; }},
    {"seat 1 with none", Wait::Card, [](Game& g, HandInPlay&) { TableState& s = g.State; s.Players[1].Hand = 0; }},
    {"every hand empty", Wait::Card,
     [](Game& g, HandInPlay&) { TableState& s = g.State;
         for (Player& p : s.Players)
             p.Hand = 0;
     }},
    {"the whole deck gone", Wait::Pause, [](Game& g, HandInPlay&) { TableState& s = g.State; s.Gone = kWholeDeck; }},
    {"a card of the trick also in another seat's hand", Wait::Card,
     [](Game& g, HandInPlay&) { TableState& s = g.State;
         for (int seat = 1; seat <= kSeats; ++seat)
             if (!s.Trick[seat].IsBlank())
                 s.Players[NextSeatOf(seat)].Hand |= SetOf(s.Trick[seat]);
     }},
    {"a team bid of 255", Wait::Card, [](Game& g, HandInPlay&) { TableState& s = g.State; s.TeamScores[2].Bid = 255; }},
    {"a winning seat of 0 at a pause", Wait::Pause, [](Game& g, HandInPlay&) { TableState& s = g.State; s.WinningSeat = 0; }},
    {"a turn of 0 with cards on the table", Wait::Card, [](Game& g, HandInPlay&) { TableState& s = g.State; s.TurnSeat = 0; }},
    {"a blank card played at a pause", Wait::Pause, [](Game& g, HandInPlay&) { TableState& s = g.State; s.Trick[3] = Card(); }},
    {"tricks taken beyond those played", Wait::Card, [](Game& g, HandInPlay&) { TableState& s = g.State; s.Players[4].Tricks += 1; }},
    {"a bid of 14", Wait::Card, [](Game& g, HandInPlay&) { TableState& s = g.State; s.Players[3].Bid = 14; }},
};

TEST(ImpossibleState, EachFoundBeforeIsRefusedWithItsReason) {
    KeptGame played(44);
    played.Play();
    for (const Impossible& c : kImpossible) {
        SCOPED_TRACE(c.Name);
        // A point of that kind in the game's second hand, with cards on the table at a card.
        const KeptPoint* found = nullptr;
        for (const KeptPoint& kept : played.Points)
            if (kept.Kind == c.At && !kept.Point.GameAt.State.FirstHand &&
                (c.At != Wait::Card || CardsInTrick(kept.Point.GameAt.State) > 0)) {
                found = &kept;
                break;
            }
        ASSERT_NE(found, nullptr);
        SavePoint point = found->Point;
        c.Spoil(point.GameAt, point.Records);
        const DecodedGame decoded = DecodeSavedGame(EncodeSavedGame(SavedGame(point)));
        EXPECT_FALSE(decoded.Game);
        EXPECT_TRUE((decoded.Problem == ContentProblem::Unreachable && !decoded.Detail.empty()) ||
                    decoded.Problem == ContentProblem::Damaged)
            << int(decoded.Problem);
    }
}

TEST(ImpossibleState, ATakeBackPointOfAnotherHandIsRefused) {
    KeptGame played(45);
    played.Play();
    std::vector<SavePoint> cards;
    for (const KeptPoint& kept : played.Points)
        if (kept.Kind == Wait::Card)
            cards.push_back(kept.Point);
    SavedGame saved(cards[20]);
    saved.TakeBack = {cards[0], cards[20]};  // the first is of the first hand
    const DecodedGame decoded = DecodeSavedGame(EncodeSavedGame(saved));
    EXPECT_FALSE(decoded.Game);
    EXPECT_EQ(decoded.Problem, ContentProblem::Unreachable);
    EXPECT_EQ(decoded.Detail, "a card to take back is of another hand");
}

// A count in a small file that promises more than the file holds is refused before anything
// is made for it.
TEST(ImpossibleState, AScoreCardOfMillionsOfRowsInASmallFileIsRefused) {
    KeptGame played(46);
    played.Play();
    SavedGame saved(played.Points[5].Point);
    auto bytes = EncodeSavedGame(saved);
    // The score card's row count follows the state, the names and the human's name; find it as
    // the only place the card's own count of rows is written.
    const std::uint32_t rows = std::uint32_t(saved.Now.GameAt.Sheet.Rows());
    SavedGame more = saved;
    more.Now.GameAt.Sheet.AddRow();
    const auto longer = EncodeSavedGame(more);
    std::size_t at = kSaveHeaderBytes;
    while (at + 4 <= bytes.size() && !(bytes[at] == rows && bytes[at + 1] == 0 && longer[at] == rows + 1))
        ++at;
    ASSERT_LT(at + 4, bytes.size());
    const std::uint32_t huge = 6'700'000;
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = static_cast<unsigned char>(huge >> (8 * i));
    const std::uint32_t crc = Crc32(std::span(bytes).subspan(kSaveHeaderBytes));
    for (int i = 0; i < 4; ++i)
        bytes[14 + std::size_t(i)] = static_cast<unsigned char>(crc >> (8 * i));
    const DecodedGame decoded = DecodeSavedGame(bytes);
    EXPECT_FALSE(decoded.Game);
    EXPECT_EQ(decoded.Problem, ContentProblem::Damaged);
}

}  // namespace
}  // namespace trickmere::tests
