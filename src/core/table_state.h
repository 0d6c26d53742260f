// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything play needs, as one small value: the suit order, the seats' cards, the trick in
// progress and the cards gone, bids and tricks, the flags of the game loop, the options and
// the random generator. It holds no reference to anything, so a copy is a table of its own:
// playing on from a copy does exactly what the original would have done.
//
// Each card of the hand in play is in one place: in a seat's Hand, in the Trick or in Gone.

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "core/cards.h"
#include "core/options.h"
#include "core/player.h"
#include "core/random.h"
#include "core/seats.h"

namespace trickmere {

struct TeamScore {
    std::uint8_t Bid = 0;
    std::uint8_t Tricks = 0;
    std::int16_t HandScore = 0;  // everything the last scored hand changed Total by
    std::int16_t Total = 0;
    // --- House rules; all stay 0 while they are off --------------------------------------
    std::uint8_t NilTricks = 0;     // of Tricks, those its nil bidders took
    std::uint8_t Bags = 0;          // overtricks carried toward the next penalty (0..9)
    std::uint8_t BagPenalties = 0;  // penalties the last scored hand took, 100 points each
    std::int16_t NilScore = 0;      // the last scored hand's nil points, inside HandScore
    // The last scored hand's nils by the team's seats, the lower seat first (1 and 3, 2 and 4).
    std::array<NilResult, 2> Nils{};

    bool operator==(const TeamScore&) const = default;
};

struct TableState {
    explicit TableState(Random rng) : Rng(rng) {}

    Random Rng;

    // --- The cards ---------------------------------------------------------------------
    // Suits(n) is the suit numbered n: spades are 1, the side suits 2..4 in an order drawn
    // afresh for every deal. Ties between suits go to the suit numbered later.
    OneBased<Suit, kSuitCount> Suits;
    SeatArray<Player> Players;
    SeatArray<Card> Trick;  // the card each seat played to the trick, blank until it plays
    CardSet Gone = 0;       // played in an earlier trick of this hand
    // The hand's cards in the order they were played, blank after the last. Every seat saw
    // them fall in this order, and a seat that reasons from how the others played needs more
    // than which cards are gone: who ducked, who led what, and what lay on the trick then.
    std::array<Card, kDeckSize> PlayOrder{};

    // --- The trick and the hand --------------------------------------------------------
    std::uint8_t Leader = 0;
    std::uint8_t FirstLeader = 0;
    std::uint8_t TrickNumber = 0;  // 1..13 within the hand, 14 after the last trick
    std::optional<Suit> LedSuit;   // none until the lead is played
    std::uint8_t WinningSeat = 0;  // the seat winning the trick; after it, the winner
    std::uint8_t TurnSeat = 0;     // the seat due to play next
    bool SpadesBroken = false;     // a spade was played on a side-suit lead this hand

    // --- The game ----------------------------------------------------------------------
    bool FirstHand = false;    // from the new-game set-up until the first hand's end test
    bool Interactive = false;  // the user plays seat 1 and the board shows every card

    // --- Scores and options ------------------------------------------------------------
    TeamArray<TeamScore> TeamScores;
    RuleOptions Options;

    bool operator==(const TableState&) const = default;

    // The number of the suit in Suits.
    int NumberOf(Suit suit) const {
        for (int n = 1; n <= kSuitCount; ++n)
            if (Suits[n] == suit)
                return n;
        return 0;
    }
};

static_assert(std::is_trivially_copyable_v<TableState>, "a table's state copies as plain bytes");

// The suits of the seat's partner, next seat and previous seat has failed to follow.
inline SuitList PartnerVoids(const TableState& state, int seat) {
    return state.Players[PartnerOf(seat)].ShownOut;
}
inline SuitList NextVoids(const TableState& state, int seat) {
    return state.Players[NextSeatOf(seat)].ShownOut;
}
inline SuitList PrevVoids(const TableState& state, int seat) {
    return state.Players[PrevSeatOf(seat)].ShownOut;
}

}  // namespace trickmere
