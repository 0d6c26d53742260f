// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hand_costs.h"

#include <bit>

#include "core/trick.h"

namespace trickmere {

namespace {

// Team 1's tricks in the whole hand from state on: those taken and those to come.
int TeamOneTotal(DoubleDummy& solver, const TableState& state) {
    return state.Players[1].Tricks + state.Players[3].Tricks + solver.Tricks(state, 1);
}

}  // namespace

HandCosts CostsOfHand(DoubleDummy& solver, const TableState& start, std::span<const PlayedCard> plays,
                      bool better) {
    HandCosts costs;
    TableState state = start;
    costs.Par = TeamOneTotal(solver, state);
    int before = costs.Par;
    for (const PlayedCard& played : plays) {
        if (CardsInTrick(state) == kSeats) {
            FinishTrick(state);
            StartTrick(state);
        }
        const TableState previous = state;
        PlayCard(state, played.Seat, played.Played);
        const int after = TeamOneTotal(solver, state);
        const int team = TeamOf(played.Seat);
        CardCost cost{played.Seat, state.TrickNumber, played.Played, team == 1 ? before - after : after - before,
                      Card()};
        if (better && cost.Cost > 0) {
            const auto tricks = solver.CardTricks(previous);
            int best = -1;
            for (int id = 0; id < kDeckSize; ++id)
                if (tricks[std::size_t(id)] >= 0 && (best < 0 || tricks[std::size_t(id)] > tricks[std::size_t(best)]))
                    best = id;
            cost.Better = Card::FromId(best);
        }
        costs.Cards.push_back(cost);
        before = after;
    }
    return costs;
}

}  // namespace trickmere
