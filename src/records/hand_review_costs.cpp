// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/hand_review_costs.h"

#include "core/trick.h"
#include "solver/hand_costs.h"

namespace trickmere {

// Rebuilds the deal as a table before its first card, flattens the recorded tricks into one list
// in playing order, and has the double-dummy solver cost each play. The results are then turned to
// the seat's own team, keeping only that seat's cards with a cost above zero.
HandReviewCosts ReviewCostsOf(const HandRecord& record, int seat) {
    HandReviewCosts review;
    if (record.TricksPlayed == 0)
        return review;
    TableState start(Random(1));
    start.Suits = record.Suits;
    for (int s = 1; s <= kSeats; ++s) {
        CardSet hand = 0;
        for (int k = 1; k <= kHandSize; ++k)
            hand |= SetOf(record.Hands[s][k]);
        start.Players[s].Hand = start.Players[s].Dealt = hand;
    }
    start.TrickNumber = 1;
    start.Options.LowestClubFirst = record.LowestClubFirst;
    start.Leader = start.FirstLeader = start.TurnSeat = std::uint8_t(record.Leader);
    StartTrick(start);
    std::vector<PlayedCard> plays;
    for (int t = 1; t <= record.TricksPlayed; ++t) {
        const TrickRecord& trick = record.Tricks[t];
        for (int k = 0; k < kSeats; ++k) {
            // Seats count from 1 and wrap after 4: a trick led by seat 3 gives 3, 4, 1, 2.
            const int s = (trick.Leader - 1 + k) % kSeats + 1;
            plays.push_back({s, trick.Cards[s]});
        }
    }
    DoubleDummy solver(18);
    const HandCosts costs = CostsOfHand(solver, start, plays, true, seat);
    const int team = TeamOf(seat);
    int teamOne = 0;
    for (int t = 1; t <= record.TricksPlayed; ++t)
        teamOne += TeamOf(record.Tricks[t].Winner) == 1;
    // The solver's par is team 1's, so a par of 8 leaves the other team 5 of the thirteen.
    review.Par = team == 1 ? costs.Par : kHandSize - costs.Par;
    // Subtracted from the tricks played, since a record can hold fewer than thirteen.
    review.Took = team == 1 ? teamOne : record.TricksPlayed - teamOne;
    for (const CardCost& card : costs.Cards)
        if (card.Seat == seat && card.Cost > 0)
            review.Cards.push_back({card.Trick, card.Played, card.Cost, card.TakenBy});
    return review;
}

}  // namespace trickmere
