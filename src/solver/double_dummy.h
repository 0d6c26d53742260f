// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The double-dummy solver: with every hand known and every seat playing its best for its team,
// how many of the tricks still to be taken each team takes.
//
// The rules are the game's own: the legal cards come from play/legal_cards.h, and in the first
// trick under lowest-club-first the card the chooser holds a seat to comes from the chooser
// itself, so there is one definition of what may be played.
//
// The search asks yes-or-no questions ("can team 1 take n more tricks?") with alpha-beta and
// settles the number by bisection. Positions at the start of a trick are kept in a table keyed
// on the cards' relative ranks (which cards are gone does not matter, only who holds the
// higher of those left), so the same table serves every hand solved with it; cards of one seat
// with nothing of anyone else's between them are tried once; and the tricks the leader can
// cash at once, or cannot lose, cut the search short.

#include <array>
#include <cstdint>
#include <vector>

#include "core/cards.h"
#include "core/table_state.h"

namespace trickmere {

class DoubleDummy {
  public:
    // tableBits: the transposition table holds 2^tableBits positions (24 bytes each).
    explicit DoubleDummy(int tableBits = 20);

    // The tricks team (1 or 2) takes of those not yet taken, the trick in progress included,
    // from the state's position with every seat playing its best. Only the unplayed cards of
    // the state's hands, the trick in progress and the flags of the hand are read.
    int Tricks(const TableState& state, int team);

    // For each card the seat to play may play (LegalCards, with the chooser's club rule), the
    // tricks its team takes of those not yet taken after it plays that card; -1 for the rest.
    std::array<std::int8_t, kDeckSize> CardTricks(const TableState& state);

    // Forgets every position solved (the results never go stale; this only frees the table).
    void Clear();
    // Nodes visited since the solver was made: what the benchmarks and the tuning read.
    std::uint64_t Nodes() const { return nodes_; }

  private:
    struct Entry {
        std::uint64_t Key0 = 0, Key1 = 0;
        std::int8_t Low = 0, High = 0;  // bounds on team 1's tricks from the position
        std::uint8_t BestSuit = 0xFF;   // the lead that settled it, as suit and relative rank
        std::uint8_t BestRank = 0;
        std::uint8_t Left = 0;  // the tricks left in the position: what replacement weighs
    };

    // The search state of one position: the unplayed cards by seat index 0..3 (seat 1..4),
    // the trick in progress and whether spades are broken.
    void Load(const TableState& state);
    bool Test(int need);
    bool TrickStart(int leader, int need);
    bool Ply(int leader, int pos, int winSeat, int winCard, int led, int need);
    int QuickTricks(int leader) const;
    int QuickTricksWithPartner(int leader) const;
    int SureTrumps(int team) const;
    Entry& Slot(std::uint64_t k0, std::uint64_t k1, int left);
    void MakeKey(int leader, std::uint64_t& k0, std::uint64_t& k1) const;
    int Moves(int seat, CardSet legal, int pos, int winSeat, int winCard, int led, int hint,
              std::array<std::int8_t, kHandSize>& out) const;
    int FirstTrickValue(const TableState& state);
    int Solve(const TableState& state);
    bool FirstTrickTest(const TableState& state, int need);

    std::vector<Entry> table_;
    std::uint64_t mask_ = 0;
    std::uint64_t nodes_ = 0;

    std::array<CardSet, kSeats> hand_{};
    std::array<std::int8_t, kDeckSize> owner_{};
    CardSet trick_ = 0;  // the cards of the trick in progress
    bool broken_ = false;
    // The trick in progress as loaded: its leader, cards played, winner and led suit.
    int leader_ = 0, played_ = 0, winSeat_ = 0, winCard_ = 0, led_ = 0;
};

}  // namespace trickmere
