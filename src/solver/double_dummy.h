// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The double-dummy solver: with every hand known and every seat playing its best for its team,
// how many of the tricks still to be taken each team takes.
//
// The rules are the game's own: the legal cards come from play/legal_cards.h, and in the first
// trick under lowest-club-first the card the chooser holds a seat to comes from the chooser
// itself, so there is one definition of what may be played.
//
// The search asks yes-or-no questions ("can team 1 take n more tricks?") with alpha-beta,
// starting from a guess and stepping a trick at a time towards the answer, each question
// cheaper for the table the ones before filled. Positions at the start of a trick are kept in a
// table keyed on how many cards of each suit each seat holds, and under that on who holds the
// top cards of each suit by relative rank (which cards are gone does not matter), only as deep
// into each suit as the search found ranks that decided a trick: a position solved once
// answers for every position that differs only in cards too low to matter, so the same table
// serves every hand solved with it. Cards of one seat with nothing of anyone else's between
// them are tried once, and so are a seat's cards of a suit below every rank that decided the
// answer of one of them that failed; the tricks the leader can cash at once, or the top trumps
// a side cannot lose, cut the search short.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/cards.h"
#include "core/table_state.h"

namespace trickmere {

class DoubleDummy {
  public:
    // tableBits: the transposition table holds 2^tableBits positions (32 bytes each).
    explicit DoubleDummy(int tableBits = 20);

    // The tricks team (1 or 2) takes of those not yet taken, the trick in progress included,
    // from the state's position with every seat playing its best. Only the unplayed cards of
    // the state's hands, the trick in progress and the flags of the hand are read.
    int Tricks(const TableState& state, int team);

    // For each card the seat to play may play (LegalCards, with the chooser's club rule), the
    // tricks its team takes of those not yet taken after it plays that card; -1 for the rest.
    std::array<std::int8_t, kDeckSize> CardTricks(const TableState& state);

    // CardTricks with the search held to nodes positions, from an empty table: none when it
    // needs more. Whether it answers, like the answer, then depends on the position alone,
    // not on what the solver solved before.
    std::optional<std::array<std::int8_t, kDeckSize>> CardTricksWithin(const TableState& state, std::uint64_t nodes);

    // Forgets every position solved, at no cost: the solver then searches as a new one would
    // (the results never go stale; this only empties the table).
    void Clear();
    // Nodes visited since the solver was made: what the benchmarks and the tuning read.
    std::uint64_t Nodes() const { return nodes_; }

  private:
    struct Entry {
        std::uint64_t Key0 = 0;  // the suits' lengths by seat
        // Per suit: how deep its ranks mattered (bits 26..29) and the holders of that many of
        // its top cards, two bits each from the highest.
        std::array<std::uint32_t, 4> Ranks{};
        std::uint8_t Key1 = 0;          // the leader, and whether spades are broken
        std::int8_t Low = 0, High = 0;  // bounds on team 1's tricks from the position
        std::uint8_t BestSuit = 0xFF;   // the lead that settled it, as suit and relative rank
        std::uint8_t BestRank = 0;
        std::uint8_t Left = 0;  // the tricks left in the position; 0: an empty slot
    };

    // The search state of one position: the unplayed cards by seat index 0..3 (seat 1..4),
    // the trick in progress and whether spades are broken.
    void Load(const TableState& state);
    bool Test(int need);
    // Each search returns, in ranks, the cards whose rank among those left decided the answer.
    bool TrickStart(int leader, int need, CardSet& ranks);
    bool Ply(int leader, int pos, int winSeat, int winCard, int led, int need, CardSet& ranks);
    // Stop counting at enough: the question asked needs no more.
    int QuickTricks(int leader, int enough, CardSet& ranks) const;
    int QuickTricksWithPartner(int leader, int enough, CardSet& ranks) const;
    int SureTrumps(int team, CardSet& ranks) const;
    // The side (0: team 1, 1: team 2) sure to take the trick in progress, or -1.
    int SureTaker(int leader, int pos, int winSeat, int winCard, int led, CardSet& ranks) const;
    void MakeKey(int leader, std::uint64_t& k0, std::uint64_t& k1) const;
    void Holders(std::array<std::uint32_t, 4>& codes) const;
    // The first slot of the key's bucket, and the tag its slots carry in tags_.
    std::size_t Bucket(std::uint64_t k0, std::uint64_t k1, std::uint16_t& tag) const;
    void Store(std::uint64_t k0, std::uint64_t k1, const std::array<std::uint32_t, 4>& codes, CardSet ranks,
               int left, bool result, int need, int best);
    int Moves(int seat, CardSet legal, int pos, int winSeat, int winCard, int led, int hint,
              std::array<std::int8_t, kHandSize>& out, std::array<CardSet, kHandSize>& groups) const;
    int PlayOut();
    // guess: team 1's tricks to step from, -1 for the play-out's.
    int FirstTrickValue(const TableState& state, int guess);
    int Solve(const TableState& state, int guess);
    // Team 1's tricks of those not yet taken, the trick in progress included.
    int TeamOneTricks(const TableState& state, int guess);
    bool FirstTrickTest(const TableState& state, int need);

    // Slots come in buckets of this many, one bucket for the positions of one key.
    static constexpr int kBucket = 128;
    // A bit per slot of a bucket, slot i at bit i % 64 of word i / 64.
    using SlotMask = std::array<std::uint64_t, kBucket / 64>;
    // What a bucket's scan reads before any slot: compact and side by side, so that a lookup
    // touches a few lines of memory in a row and reads a slot only when it may serve.
    struct Brief {
        // A slot's key in 16 bits of its hash, 0 for an empty slot.
        alignas(64) std::array<std::uint16_t, kBucket> Tags{};
        // Its ranks in brief (see Signature): most slots of the key that cannot match the
        // position are passed over on these alone.
        std::array<std::uint32_t, kBucket> Sigs{};
        // The slots that hold a lead to try first (BestSuit set).
        SlotMask Hinted{};
        // The search whose positions the bucket holds: to any other it is empty, so that a
        // new search starts from an empty table without the table being wiped.
        std::uint32_t Search = 0;
    };
    Brief& BriefOf(std::size_t at) { return briefs_[at / kBucket]; }
    std::vector<Entry> table_;
    std::vector<Brief> briefs_;  // one a bucket
    std::uint32_t search_ = 0;
    // Where a held search stops (Nodes() past it), and whether it did: its answers are then
    // none, and nothing it found after is stored.
    std::uint64_t limit_ = ~std::uint64_t(0);
    bool stopped_ = false;
    // A bucket of an earlier search, emptied for this one.
    void ClaimBucket(Brief& brief);
    // Counts a node, and tells whether a held search is to stop there.
    bool Stopped() {
        if (++nodes_ > limit_)
            stopped_ = true;
        return stopped_;
    }
    std::uint64_t mask_ = 0;
    std::uint64_t nodes_ = 0;
    std::uint64_t stores_ = 0;
    // By place in the trick, seat and card: how often and how near the root the card refuted
    // the other side, weighed by the cards left, so that the lines of one deal teach the
    // order of the moves in the next. Only the order depends on it, never the answer.
    static std::size_t HistoryAt(int pos, int seat, int card) {
        return std::size_t((pos * kSeats + seat) * kDeckSize + card);
    }
    std::array<std::uint64_t, kSeats * kSeats * kDeckSize> history_{};

    std::array<CardSet, kSeats> hand_{};
    // How many cards of each suit each seat holds, four bits each (see LengthShift): the
    // table's key, and the lengths the bounds and the move order ask, kept as cards are played
    // rather than counted each time.
    std::uint64_t lengths_ = 0;
    static constexpr int LengthShift(int seat, int suit) { return 60 - 16 * seat - 4 * suit; }
    int Length(int seat, int suit) const { return int(lengths_ >> LengthShift(seat, suit) & 0xF); }
    int CardsHeld(int seat) const;
    // A card of seat's leaves its hand, or comes back to it.
    void Take(int seat, int card);
    void PutBack(int seat, int card);
    std::array<std::int8_t, kDeckSize> owner_{};
    CardSet trick_ = 0;  // the cards of the trick in progress
    bool broken_ = false;
    // The trick in progress as loaded: its leader, cards played, winner and led suit.
    int leader_ = 0, played_ = 0, winSeat_ = 0, winCard_ = 0, led_ = 0;
};

}  // namespace trickmere
