// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scoring and the game-end test. Every rule that turns a hand into points is here, the house
// rules (nil, blind nil, the bag penalty) with them, so that the game, the simulator and the
// simulating player all count alike.

#include <array>

#include "core/options.h"
#include "core/player.h"
#include "core/table_state.h"

namespace trickmere {

struct Game;
struct EventList;

// One team's hand as scoring sees it: each of its two seats' bid and tricks, and what the
// team carried into the hand.
struct TeamHand {
    std::array<int, 2> Bids{};
    std::array<NilBid, 2> Nils{};
    std::array<int, 2> Tricks{};
    int Total = 0;  // before the hand
    int Bags = 0;   // carried into the hand

    bool operator==(const TeamHand&) const = default;
};

struct TeamHandScore {
    int Contract = 0;        // the seats' bids other than nils
    int ContractTricks = 0;  // the tricks that count toward it: none of a nil bidder's
    int Bags = 0;            // this hand's overtricks, a nil bidder's tricks among them
    int NilScore = 0;
    int BagPenalties = 0;  // each 100 points
    int HandScore = 0;     // the change of the total, nils and penalties included
    int Total = 0;
    int BagsCarried = 0;  // after any penalty; always 0 without the bag penalty
    std::array<NilResult, 2> Nils{};

    bool operator==(const TeamHandScore&) const = default;
};

// Scores one team's hand. unbid: the first hand of a game played without bidding, worth ten
// a trick and nothing else. With the house rules off this is the plain count: ten a trick bid
// when made (a point an overtrick with sandbags), minus ten a trick bid when set.
TeamHandScore ScoreTeamHand(const RuleOptions& options, bool unbid, const TeamHand& hand);

// What a nil of a scored hand changed its team's total by: +-100, a blind nil +-200.
int NilPoints(const NilResult& nil);
inline constexpr int kBagsPerPenalty = 10;
inline constexpr int kBagPenaltyPoints = 100;

// Team t's hand as the table holds it at the end of the hand.
TeamHand TeamHandOf(const TableState& state, int team);

// The hand in play was played without bidding.
bool HandUnbid(const TableState& state);

// --- What the board and the computer players ask about the house rules --------------------
// Nil is a bid the seat may make this hand.
bool NilAllowed(const TableState& state);
// The seat may bid Blind Nil now: the rule is on, the hand is bid, and its team trails the
// other by at least 100.
bool BlindNilAllowed(const TableState& state, int seat);
inline constexpr int kBlindNilDeficit = 100;
// Some seat bid nil or blind nil this hand. Asked before every computer card, so it is seen
// by the caller's optimiser.
inline bool AnyNil(const TableState& state) {
    for (const Player& p : state.Players)
        if (p.Nil != NilBid::None)
            return true;
    return false;
}
// The seat bid nil or blind nil and has taken no trick yet.
bool NilStanding(const TableState& state, int seat);

// 0 after the bidding, 1 after each hand, 2 at the end of a game; other modes do nothing.
// The card as it then stands goes into events, when there are any.
void UpdateScoreCard(Game& game, int scoreMode, EventList* events);
// True when the game is over; each victory goes into events.
bool CheckGameOver(const Game& game, EventList* events);

}  // namespace trickmere
