// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/reachable_state.h"

#include "core/bid_order.h"
#include "core/trick.h"
#include "savegame/undo_history.h"

namespace trickmere {

namespace {

// The first thing found wrong; every later check is skipped.
class Findings {
  public:
    bool Ok() const { return !problem_; }
    void Need(bool good, const std::string& problem) {
        if (!good && !problem_)
            problem_ = problem;
    }
    std::optional<std::string> Take() { return std::move(problem_); }

  private:
    std::optional<std::string> problem_;
};

std::string SeatText(int seat) {
    return "seat " + std::to_string(seat);
}

// The seat winning a trick led by leader after its first count cards, as play decides it.
int WinnerOf(const SeatArray<Card>& trick, int leader, int count) {
    const Suit led = trick[leader].Suit();
    int winner = leader;
    for (int seat = NextSeatOf(leader), k = 1; k < count; seat = NextSeatOf(seat), ++k)
        if (BeatsWinning(led, trick[seat], trick[winner]))
            winner = seat;
    return winner;
}

// What holds at every wait, whatever its kind.
void CheckLoop(Findings& f, const Game& game) {
    const TableState& s = game.State;
    f.Need(s.Interactive && s.Options.HumanPlays, "it is not a game the user plays");
    f.Need(game.Running(), "its game is not one that plays on");
    for (int team = 1; team <= 2; ++team) {
        const TeamScore& score = s.TeamScores[team];
        f.Need(score.Bid <= 2 * kHandSize, "team " + std::to_string(team) + " bid " + std::to_string(score.Bid));
        f.Need(score.Tricks <= kHandSize,
               "team " + std::to_string(team) + " took " + std::to_string(score.Tricks) + " tricks");
    }
    // The last hand scored took thirteen tricks between the teams, or no hand was scored yet.
    const int lastTricks = s.TeamScores[1].Tricks + s.TeamScores[2].Tricks;
    f.Need(lastTricks == 0 || lastTricks == kHandSize, "the teams took " + std::to_string(lastTricks) + " tricks");
    // The four deals are the whole deck, thirteen cards each; none is in two.
    for (int seat = 1; seat <= kSeats; ++seat)
        f.Need(CountCards(s.Players[seat].Dealt) == kHandSize,
               SeatText(seat) + " was dealt " + std::to_string(CountCards(s.Players[seat].Dealt)) + " cards");
    CardSet dealt = 0;
    for (const Player& p : s.Players) {
        f.Need((dealt & p.Dealt) == 0, "a card was dealt twice");
        f.Need((p.Hand & ~p.Dealt) == 0, "a seat holds a card not dealt to it");
        dealt |= p.Dealt;
    }
    f.Need(dealt == kWholeDeck, "the deal is not the whole deck");
}

void CheckBidWait(Findings& f, const Game& game) {
    const TableState& s = game.State;
    const StepPosition& at = game.Step;
    // Bidding in turn, the seats before the user's turn have bid when it is asked.
    auto hasBid = [&](int seat) { return at.At == Stage::Bid && IsSeat(at.Seat) && BidsBefore(s, seat, at.Seat); };
    for (int seat = 1; seat <= kSeats; ++seat) {
        const Player& p = s.Players[seat];
        f.Need(p.Hand == p.Dealt, SeatText(seat) + " played before the bidding");
        f.Need((p.Bid == 0 || hasBid(seat)) && p.Tricks == 0 && p.ShownOut.Size() == 0,
               SeatText(seat) + " bid or took tricks before the bidding");
        f.Need(p.Nil != NilBid::Nil || hasBid(seat), SeatText(seat) + " bid nil before its turn");
    }
    f.Need(s.Gone == 0, "cards are gone before the bidding");
    f.Need(at.Due == SetUp::NewGame || at.Due == SetUp::NewHand, "a hand is dealt with no set-up due");
    const bool newGame = at.Due == SetUp::NewGame;
    // The first hand of a game played without bidding never waits for a bid.
    f.Need(!(newGame && s.Options.FirstHandBidsItself && at.At != Stage::HandOver),
           "a bid is waited for in a hand played without bidding");
    if (at.At == Stage::HandOver)
        f.Need(!newGame, "a new game is due between hands");
    if (at.At == Stage::Bid || at.At == Stage::BlindNil) {
        // The set-up has run: the first lead is drawn, and the user is asked (first, unless
        // the bidding starts at the leader).
        f.Need(at.Seat == 1, "a bid is waited for from " + SeatText(at.Seat));
        f.Need(IsSeat(s.Leader) && s.Leader == s.FirstLeader, "the hand's first leader is no seat");
        f.Need(s.TrickNumber == 1, "a hand is bid at trick " + std::to_string(s.TrickNumber));
    } else if (!newGame) {
        // A new hand follows a hand played out, whose first leader the next one moves on from.
        f.Need(IsSeat(s.FirstLeader), "the last hand's first leader is no seat");
        f.Need(s.TrickNumber == kHandSize + 1, "a new hand is due at trick " + std::to_string(s.TrickNumber));
    }
}

// Card and pause waits: the hand is under way.
void CheckHandInPlay(Findings& f, const TableState& s, WaitKind kind) {
    const int trick = s.TrickNumber;
    const bool pause = kind == WaitKind::Pause;
    f.Need(pause ? trick >= 2 && trick <= kHandSize + 1 : trick >= 1 && trick <= kHandSize,
           "the hand is at trick " + std::to_string(trick));
    f.Need(IsSeat(s.Leader), "the leader is no seat");
    f.Need(IsSeat(s.FirstLeader), "the hand's first leader is no seat");
    if (!f.Ok())
        return;
    const int taken = trick - 1;  // tricks finished this hand

    // Who has played to the trick on the table, and the cards it holds.
    SeatArray<bool> played{};
    int onTable = 0;
    if (pause) {
        played.Fill(true);
        onTable = kSeats;
    } else {
        int seat = s.Leader;
        for (; onTable < kSeats && !s.Trick[seat].IsBlank(); seat = NextSeatOf(seat)) {
            played[seat] = true;
            ++onTable;
        }
        f.Need(onTable < kSeats && seat == 1, "seat 1 is not the seat due to play");
        for (int other = 1; other <= kSeats; ++other)
            f.Need(played[other] || s.Trick[other].IsBlank(), "the trick holds a card out of turn");
    }
    if (!f.Ok())
        return;

    CardSet trickCards = 0;
    CardSet playedBefore = 0;  // the cards of the tricks finished
    for (int seat = 1; seat <= kSeats; ++seat) {
        const Player& p = s.Players[seat];
        const int held = CountCards(p.Hand);
        const int due = kHandSize - taken - (played[seat] && !pause ? 1 : 0);
        f.Need(held == due, SeatText(seat) + " holds " + std::to_string(held) + " cards at trick " +
                                std::to_string(trick));
        CardSet out = p.Dealt & ~p.Hand;
        if (played[seat]) {
            const Card card = s.Trick[seat];
            f.Need(Contains(out, card), SeatText(seat) + "'s card in the trick is not one it played");
            trickCards |= SetOf(card);
            if (!pause)
                out &= ~SetOf(card);
        }
        playedBefore |= out;
        // A seat seen to fail a suit holds none of it.
        f.Need((p.Hand & CardsOfSuits(p.ShownOut.Set())) == 0, SeatText(seat) + " holds a suit it failed to follow");
    }
    f.Need(s.Gone == playedBefore, "the cards gone are not the cards played");
    f.Need(CountCards(s.Gone) == kSeats * taken, "the cards gone are not " + std::to_string(taken) + " tricks");
    if (!f.Ok())
        return;

    int tricks = 0;
    for (const Player& p : s.Players)
        tricks += p.Tricks;
    f.Need(tricks == taken, "the seats took " + std::to_string(tricks) + " of " + std::to_string(taken) + " tricks");

    if (onTable == 0) {
        f.Need(!s.LedSuit, "a suit is led to an empty trick");
        if (taken == 0)
            f.Need(s.Leader == s.FirstLeader, "the first trick is not led by the first leader");
        else
            f.Need(s.Players[s.Leader].Tricks > 0, "the leader did not win the last trick");
        return;
    }
    f.Need(s.LedSuit.has_value(), "no suit is led to the trick");
    f.Need(IsSeat(s.WinningSeat) && played[s.WinningSeat], "the trick's winner did not play to it");
    f.Need(IsSeat(s.TurnSeat), "the turn is no seat's");
    if (!f.Ok())
        return;
    // The seat after the fourth card is the one that led the trick.
    const int trickLeader = pause ? s.TurnSeat : s.Leader;
    f.Need(s.Trick[trickLeader].Suit() == *s.LedSuit, "the trick's leader did not lead its suit");
    f.Need(WinnerOf(s.Trick, trickLeader, onTable) == s.WinningSeat, "the trick's winner is not the best card");
    if (pause) {
        f.Need(s.Leader == s.WinningSeat, "the trick's winner does not lead next");
        f.Need(s.Players[s.WinningSeat].Tricks > 0, "the trick's winner did not take it");
    } else {
        f.Need(s.TurnSeat == 1, "the turn is not seat 1's");
    }
}

// The step's own position agrees with the table it stands at.
void CheckStep(Findings& f, const Game& game, WaitKind kind) {
    const StepPosition& at = game.Step;
    if (kind == WaitKind::Card) {
        f.Need(at.Seat == 1, "a card is waited for from " + SeatText(at.Seat));
        f.Need(at.Position == CardsInTrick(game.State) + 1, "the card is waited for at another place in the trick");
        f.Need(at.Due == SetUp::None, "a card is waited for before its hand's set-up");
    }
    if (kind == WaitKind::Pause)
        f.Need(at.Due == SetUp::None, "a pause comes before its hand's set-up");
}

// The bids, as the scores show them, once the bidding is over.
void CheckBids(Findings& f, const TableState& s) {
    // The first hand of a game played without bidding leaves the team bids as they were.
    if (s.FirstHand && s.Options.FirstHandBidsItself) {
        for (const Player& p : s.Players)
            f.Need(p.Bid == 0, "a seat bid in a hand played without bidding");
        return;
    }
    for (int team = 1; team <= 2; ++team)
        f.Need(s.TeamScores[team].Bid == s.Players[team].Bid + s.Players[PartnerOf(team)].Bid,
               "team " + std::to_string(team) + "'s bid is not its seats' bids");
}

// The record of the hand in play says what the table says.
void CheckRecord(Findings& f, const Game& game, WaitKind kind, const HandInPlay& records) {
    const TableState& s = game.State;
    if (!records.Record)
        return;
    const HandRecord& r = *records.Record;
    f.Need(r.Suits == s.Suits, "the hand's record has another suit order");
    if (kind == WaitKind::Bid) {
        // It holds the bids made before the one waited for, and no other.
        const StepPosition& at = game.Step;
        bool anyBid = false;
        for (int seat = 1; seat <= kSeats; ++seat) {
            const bool made = at.At == Stage::Bid && IsSeat(at.Seat) && BidsBefore(s, seat, at.Seat);
            anyBid = anyBid || made;
            f.Need(r.Bids[seat] == (made ? s.Players[seat].Bid : 0), "the hand's record has other bids");
        }
        f.Need(r.TricksPlayed == 0 && r.Bid == anyBid, "the hand's record is ahead of its bidding");
        return;
    }
    const bool bid = !(s.FirstHand && s.Options.FirstHandBidsItself);
    f.Need(r.Bid == bid, "the hand's record disagrees on whether it was bid");
    for (int seat = 1; seat <= kSeats; ++seat)
        f.Need(r.Bids[seat] == (bid ? s.Players[seat].Bid : 0), "the hand's record has other bids");
    if (records.Bid && bid)
        f.Need(records.Bid->Chosen == s.Players[1].Bid, "the user's bid is not seat 1's");
    const int taken = s.TrickNumber - 1;
    f.Need(r.TricksPlayed == taken, "the hand's record holds " + std::to_string(r.TricksPlayed) + " of " +
                                        std::to_string(taken) + " tricks");
    if (!f.Ok())
        return;
    if (taken > 0)
        f.Need(r.Leader == s.FirstLeader && r.LowestClubFirst == s.Options.LowestClubFirst,
               "the hand's record has another first lead");
    CardSet cards = 0;
    SeatArray<int> won{};
    int leader = s.FirstLeader;
    for (int t = 1; f.Ok() && t <= taken; ++t) {
        const TrickRecord& trick = r.Tricks[t];
        f.Need(trick.Leader == leader, "trick " + std::to_string(t) + " of the record is led out of turn");
        for (int seat = 1; seat <= kSeats; ++seat) {
            const Card card = trick.Cards[seat];
            f.Need(Contains(s.Players[seat].Dealt, card) && !Contains(cards, card) && Contains(s.Gone, card),
                   "trick " + std::to_string(t) + " of the record holds a card not played there");
            cards |= SetOf(card);
        }
        if (!f.Ok())
            return;
        f.Need(trick.Winner == WinnerOf(trick.Cards, leader, kSeats), "trick " + std::to_string(t) + " of the record has another winner");
        if (IsSeat(trick.Winner)) {
            ++won[trick.Winner];
            leader = trick.Winner;
        }
    }
    if (!f.Ok())
        return;
    f.Need(cards == s.Gone, "the hand's record holds other cards than those gone");
    // What the seats were seen to fail, and whether spades were broken, follow from the cards
    // played: the computer players read them, and a wrong one can make them play a card the
    // rules forbid.
    SeatArray<SuitList> shownOut;
    bool broken = false;
    auto follow = [&](const SeatArray<Card>& trickCards, int first, int count) {
        const Suit led = trickCards[first].Suit();
        for (int seat = NextSeatOf(first), k = 1; k < count; seat = NextSeatOf(seat), ++k) {
            const Card card = trickCards[seat];
            if (card.Suit() == led)
                continue;
            broken = broken || card.IsSpade();
            shownOut[seat].Add(led);
        }
    };
    for (int t = 1; t <= taken; ++t)
        follow(r.Tricks[t].Cards, r.Tricks[t].Leader, kSeats);
    if (kind == WaitKind::Card && !s.Trick[s.Leader].IsBlank())
        follow(s.Trick, s.Leader, CardsInTrick(s));
    for (int seat = 1; seat <= kSeats; ++seat)
        f.Need(shownOut[seat] == s.Players[seat].ShownOut,
               SeatText(seat) + " is shown out of other suits than it failed to follow");
    f.Need(broken == s.SpadesBroken, "spades are broken otherwise than the cards played say");
    for (int seat = 1; seat <= kSeats; ++seat)
        f.Need(won[seat] == s.Players[seat].Tricks, "the hand's record gives " + SeatText(seat) + " other tricks");
    if (kind == WaitKind::Pause && taken > 0)
        f.Need(r.Tricks[taken].Cards == s.Trick, "the hand's record holds another last trick");
}

}  // namespace

WaitKind WaitKindOf(const Game& game) {
    switch (game.Step.At) {
        case Stage::Card:
            return WaitKind::Card;
        case Stage::Pause:
            return WaitKind::Pause;
        default:
            // A bid (before or after its set-up) and the end of a hand both stand at a hand
            // freshly dealt.
            return WaitKind::Bid;
    }
}

std::optional<std::string> UnreachableWait(const SavePoint& point) {
    const Game& game = point.GameAt;
    const TableState& s = game.State;
    const WaitKind kind = WaitKindOf(game);
    Findings f;
    CheckLoop(f, game);
    if (f.Ok()) {
        if (kind == WaitKind::Bid) {
            CheckBidWait(f, game);
        } else {
            CheckHandInPlay(f, s, kind);
            if (f.Ok())
                CheckBids(f, s);
            if (f.Ok())
                CheckStep(f, game, kind);
        }
    }
    if (f.Ok())
        CheckRecord(f, game, kind, point.Records);
    return f.Take();
}

std::optional<std::string> UnreachableGame(const SavedGame& saved) {
    if (auto problem = UnreachableWait(saved.Now))
        return problem;
    // One point a card of seat 1's in the hand at most.
    if (saved.TakeBack.size() > std::size_t(kHandSize))
        return "it can take back more cards than a hand holds";
    for (const SavePoint& point : saved.TakeBack) {
        if (WaitKindOf(point.GameAt) != WaitKind::Card)
            return "a card to take back is not a card choice";
        if (!SameHand(point.GameAt.State, saved.Now.GameAt.State))
            return "a card to take back is of another hand";
        if (auto problem = UnreachableWait(point))
            return "a card to take back: " + *problem;
    }
    return std::nullopt;
}

}  // namespace trickmere
