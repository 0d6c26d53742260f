// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a hand is worth to one team, as the simulating player weighs the hands it plays out:
// first its own score for the hand (the bid made or set, and the overtricks when they count),
// then the opponents' score held down, and the game won or lost when the hand ends it.

namespace trickmere {

// The scoring rules in force for one hand.
struct HandRules {
    bool Sandbags = true;    // "Play Spades With Sandbags": an overtrick is worth a point
    bool Unbid = false;      // the first hand of a game played without bids: ten a trick
    bool TenForTwo = true;   // a first hand worth 100 or more wins the game at once
    bool FirstHand = false;  // the hand is the game's first
    int EndingScore = 500;
};

// The scores going into the hand, from one team's side.
struct GameTotals {
    int Own = 0;
    int Theirs = 0;
};

struct TableState;

// The totals the table holds, from the side of seat's team.
GameTotals TotalsOf(const TableState& state, int seat);

// One team's points for a hand: 10 a trick bid when the bid is made (and a point an
// overtrick with sandbags), minus 10 a trick bid when it is not; ten a trick in an unbid hand.
int HandScore(int bid, int tricks, const HandRules& rules);

// How much an opponent's point counts against one of ours: less than one, so that making
// our own bid comes before setting theirs.
inline constexpr double kOpponentWeight = 0.5;
// What ending the game is worth, beside the points that end it.
inline constexpr double kGameWeight = 200;

// The worth of a hand that scored own points for one team and theirs for the other.
double WorthOfScores(int own, int theirs, const HandRules& rules, const GameTotals& totals);

// The worth of a hand's result to the team that bid ownBid and took ownTricks.
double HandWorth(int ownBid, int ownTricks, int theirBid, int theirTricks, const HandRules& rules,
                 const GameTotals& totals);

}  // namespace trickmere
