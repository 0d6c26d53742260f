// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a deal replay file: one directive a line, each deal a block ended by "go". The
// reader hands out one fully validated deal at a time and stops at the first fault, so the
// deals before a bad one can be played and nothing after it is read.

#include <array>
#include <cstdint>
#include <istream>
#include <string>

#include "core/cards.h"
#include "core/player.h"
#include "expert/computer_level.h"

namespace trickmere::sim {

// ---------------------------------------------------------------------------------------
// A deal as the file gives it
// ---------------------------------------------------------------------------------------

struct ReplayDeal {
    std::array<char, 4 + 1> Suits{};  // [1] is 'S', then the order of the other three
    int Leader = 0;
    bool LowestClubFirst = false;
    bool HasRates = false;
    std::array<float, 52 + 1> Rates{};                    // by StatIndex
    std::array<std::array<Card, 13 + 1>, 4 + 1> Hands{};  // seat, hand position
    std::array<ComputerLevel, 4 + 1> Levels{};            // by seat; the learner unless given
    std::uint64_t ExpertSeed = 1;                         // seeds every expert seat's sampling
    int GoLine = 0;                                       // the line of its "go"
    // "plays": the cards a seat is given, one a trick, and the line that gave them (0: the
    // seat's chooser plays).
    std::array<std::array<Card, 13 + 1>, 4 + 1> Plays{};  // seat, trick
    std::array<int, 4 + 1> PlaysLine{};
    // "rules": the house rules, and the scores they print; without it the options are as in
    // training and nothing new is printed.
    bool HasRules = false;
    bool Sandbags = false, Nil = false, BlindNil = false, BagPenalty = false;
    bool BidFromLeader = false;  // the bids go round from the leader, not from seat 1
    // "totals": the teams' totals and carried bags before the deal, by team.
    std::array<int, 2 + 1> Totals{};
    std::array<int, 2 + 1> Bags{};
    // "bid": a seat's given bid (its nil kind with a bid of 0) and the line that gave it (0:
    // the seat's bidder decides).
    std::array<int, 4 + 1> Bids{};
    std::array<NilBid, 4 + 1> Nils{};
    std::array<int, 4 + 1> BidLine{};
    // "unbid": the hand was played without bidding, as a game's first hand may be; no seat
    // bids, and under "rules" it scores as such a hand.
    bool Unbid = false;
    int UnbidLine = 0;
};

// ---------------------------------------------------------------------------------------
// The reader
// ---------------------------------------------------------------------------------------

class ReplayReader {
  public:
    explicit ReplayReader(std::istream& in) : in_(in) {}

    enum class Result { Deal, End, Error };

    // The next deal into deal; End after the last one; Error with Line() and Message() set.
    Result Next(ReplayDeal& deal);

    int Line() const { return errorLine_; }
    const std::string& Message() const { return message_; }

  private:
    Result Fail(int line, std::string message);

    std::istream& in_;
    int line_ = 0;
    int deals_ = 0;
    int errorLine_ = 0;
    std::string message_;
};

}  // namespace trickmere::sim
