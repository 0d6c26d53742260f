// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One hand as it was played: the deal as the table held it, the learned rates it was dealt
// with, the bids and every trick. Written out, it is a deal of the replay file format whose
// "plays 1" line gives the user's cards, so the simulator plays exactly this hand again.

#include <array>
#include <cstdint>
#include <string>

#include "core/cards.h"
#include "core/player.h"
#include "core/seats.h"

namespace trickmere {

struct Game;
struct WinRateTable;

struct TrickRecord {
    int Leader = 0;
    SeatArray<Card> Cards;  // by seat
    int Winner = 0;

    bool operator==(const TrickRecord&) const = default;
};

struct HandRecord {
    // --- The deal, as the table held it when it was dealt -----------------------------
    OneBased<Suit, kSuitCount> Suits;
    std::array<float, 52 + 1> Rates{};           // by StatIndex, at deal time
    SeatArray<OneBased<Card, kHandSize>> Hands;  // each seat's cards in its sorted order
    // --- What was played --------------------------------------------------------------
    // The first leader and the club option are the game's once its first trick starts (the
    // first hand of a game is dealt before its options are chosen).
    int Leader = 0;
    bool LowestClubFirst = false;
    bool Bid = false;  // false for a first hand played without bidding
    SeatArray<int> Bids;
    OneBased<TrickRecord, kHandSize> Tricks;
    int TricksPlayed = 0;
    // --- Where it belongs -------------------------------------------------------------
    int HandNumber = 0;         // 1 for the first hand of its game
    std::int64_t Finished = 0;  // seconds since 1970 (UTC)
    // Seats 2 to 4 were played by the Expert, each sampling from ExpertSeatSeed(ExpertSeed, seat);
    // then every seat's cards are written out as given plays.
    bool ExpertPlayers = false;
    std::uint64_t ExpertSeed = 0;
    // Its file's number in the hands folder, taken when it was dealt (0: taken when written).
    // Kept with the game, so that a hand played again after a kill is not written twice.
    std::uint64_t FileNumber = 0;
    // --- The house rules, as the first trick found them --------------------------------
    SeatArray<NilBid> Nils{};  // each seat's nil or blind nil (with its bid of 0)
    // Some house rule was on: the record then names the rules and the totals and bags the
    // hand started from, and prints the hand's scores when replayed.
    bool HouseRules = false;
    bool Sandbags = false, Nil = false, BlindNil = false, BagPenalty = false;
    bool BidFromLeader = false;
    TeamArray<int> Totals{};
    TeamArray<int> Bags{};

    bool operator==(const HandRecord&) const = default;
};

// The deal as the table holds it now, before its first card: suits, the rates of table and
// every seat's sorted hand.
HandRecord RecordDeal(const Game& game, const WinRateTable& table);

// After the trick's fourth card: the trick in TableState::Trick, led by TableState::Leader,
// won by TableState::WinningSeat, as the next trick of record; the first also gives the
// record its leader and club option.
void RecordTrick(HandRecord& record, const Game& game);

// Seat's tricks after trick t.
int TricksAfter(const HandRecord& record, int seat, int t);

// The record as a deal of the replay format: comments, then suits, leader, lowest-club-first,
// rates (each rate printed so that it reads back to the very same single-precision number),
// "rules" and "totals" under the house rules, the four hands, every seat's "bid" when the hand
// was bid, "plays 1" with the user's cards in the order played (and "plays 2" to "plays 4"
// when the Expert played those seats), and "go".
std::string ReplayText(const HandRecord& record);

}  // namespace trickmere
