// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game options, asked for at the start of every game and never stored.

#include <cstdint>
#include <string>

namespace trickmere {

// The options as the game reads them: part of the table's state.
struct RuleOptions {
    std::int16_t EndingScore = 0;
    bool SuggestBid = false;
    bool SuggestMove = false;
    bool PlayWithSandbags = false;
    bool HumanPlays = false;
    bool LowestClubFirst = false;
    bool FirstHandBidsItself = false;
    bool TenForTwo = false;
    bool ShowStatistics = false;
    // House rules, each off unless chosen: with all of them off the game scores and plays
    // exactly as without them.
    bool Nil = false;         // a bid of 0 is Nil: +100 taking no trick, -100 taking any
    bool BlindNil = false;    // a seat whose team trails by 100 may bid Blind Nil unseen: +-200
    bool BagPenalty = false;  // every 10 overtricks carried cost the team 100 points
    // The bids go round from the hand's first leader instead of from seat 1, so a seat may bid
    // knowing the bids made before its own.
    bool BidFromLeader = false;

    bool operator==(const RuleOptions&) const = default;
};

// What the options dialog gives: the options and the human's name.
struct GameOptions : RuleOptions {
    std::string HumanName;

    // What the options dialog shows every time it opens.
    static GameOptions DialogDefaults();
};

inline constexpr int kMaxHumanNameLength = 25;
inline constexpr int kEndingScores[] = {250, 500, 750, 1000};

}  // namespace trickmere
