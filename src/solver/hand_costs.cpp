// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hand_costs.h"

#include <bit>
#include <utility>
#include <vector>

#include "core/trick.h"

namespace trickmere {

namespace {

// Team 1's tricks in the whole hand from state on: those taken and those to come.
int TeamOneTotal(DoubleDummy& solver, const TableState& state) {
    // Seats 1 and 3 are team 1. Tricks counts the trick in progress among those to come, so a full
    // trick not yet finished is counted once, there.
    return state.Players[1].Tricks + state.Players[3].Tricks + solver.Tricks(state, 1);
}

// The tricks of the rest of the hand from state, the trick in progress first, with every seat
// playing the lowest of its best cards: per trick, whether the team took it and the card that won.
std::vector<std::pair<bool, Card>> BestLine(DoubleDummy& solver, TableState state, int team) {
    std::vector<std::pair<bool, Card>> line;
    for (;;) {
        if (CardsInTrick(state) == kSeats) {
            const Card winner = state.Trick[state.WinningSeat];
            line.emplace_back(TeamOf(FinishTrick(state)) == team, winner);
            // Seat 1 can stand for all four here: just after a full trick every seat has played
            // equally often, so their hands run out together.
            if (state.Players[1].Hand == 0)
                return line;
            StartTrick(state);
        }
        const int seat = SeatToPlay(state);
        const auto tricks = solver.CardTricks(state);
        int best = -1;
        for (int id = 0; id < kDeckSize; ++id) {
            if (tricks[std::size_t(id)] < 0)
                continue;
            const bool higher = best < 0 || tricks[std::size_t(id)] > tricks[std::size_t(best)];
            // Within a suit, ids run from the highest card down, so a larger remainder is a lower
            // card. With 13 ranks, ids 3 and 7 at 5 tricks each give 7. Equal ranks in two suits
            // keep the earlier id.
            const bool lower = best >= 0 && tricks[std::size_t(id)] == tricks[std::size_t(best)] &&
                               id % kRankCount > best % kRankCount;
            if (higher || lower)
                best = id;
        }
        PlayCard(state, seat, Card::FromId(best));
    }
}

Card TakerOfLostTrick(DoubleDummy& solver, const TableState& before, const PlayedCard& played, Card better) {
    const int team = TeamOf(played.Seat);
    // Both lines start in the same trick from copies of one table, so index t means the same trick
    // in each.
    TableState worse = before, kept = before;
    PlayCard(worse, played.Seat, played.Played);
    PlayCard(kept, played.Seat, better);
    const auto lost = BestLine(solver, worse, team);
    const auto held = BestLine(solver, kept, team);
    int lostCount = 0, heldCount = 0;
    for (std::size_t t = 0; t < lost.size() && t < held.size(); ++t) {
        lostCount += !lost[t].first;
        heldCount += !held[t].first;
        // Running counts are compared, not single tricks, since a trick lost in one line may be
        // matched by an earlier loss in the other. If the played line goes won, lost, lost and the
        // better one lost, won, won, the counts run 0-1, 1-1, 2-1 and the third trick's winner is
        // returned.
        if (lostCount > heldCount)
            return lost[t].second;
    }
    return Card();
}

}  // namespace

HandCosts CostsOfHand(DoubleDummy& solver, const TableState& start, std::span<const PlayedCard> plays,
                      bool better, int betterFor) {
    HandCosts costs;
    TableState state = start;
    costs.Par = TeamOneTotal(solver, state);
    int before = costs.Par;
    for (const PlayedCard& played : plays) {
        // A full trick is closed only when another card follows, so the play's trick number below
        // is that of the trick it belongs to.
        if (CardsInTrick(state) == kSeats) {
            FinishTrick(state);
            StartTrick(state);
        }
        const TableState previous = state;
        PlayCard(state, played.Seat, played.Played);
        const int after = TeamOneTotal(solver, state);
        const int team = TeamOf(played.Seat);
        // Totals are team 1's, so a team 2 card costs what it adds to them: 7 to 8 costs team 2
        // one trick, 7 to 6 costs team 1 one.
        CardCost cost{played.Seat, state.TrickNumber, played.Played, team == 1 ? before - after : after - before,
                      Card(), Card()};
        if (better && cost.Cost > 0 && (betterFor == 0 || betterFor == played.Seat)) {
            const auto tricks = solver.CardTricks(previous);
            int best = -1;
            // The strict comparison keeps the first of equal cards, unlike BestLine, which takes
            // the lowest.
            for (int id = 0; id < kDeckSize; ++id)
                if (tricks[std::size_t(id)] >= 0 && (best < 0 || tricks[std::size_t(id)] > tricks[std::size_t(best)]))
                    best = id;
            cost.Better = Card::FromId(best);
            cost.TakenBy = TakerOfLostTrick(solver, previous, played, cost.Better);
        }
        costs.Cards.push_back(cost);
        // Each total is both the end of one card's cost and the start of the next, so the costs
        // add up without gaps and each position is totalled once.
        before = after;
    }
    return costs;
}

}  // namespace trickmere
