// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/seated_computers.h"

#include <algorithm>

#include "core/game.h"
#include "learning/bidding.h"
#include "learning/win_rate_table.h"
#include "play/choosers.h"
#include "play/play_card.h"

namespace trickmere {

// Levels are indexed by seat number 1 to 4, leaving slot 0 unused. The win-rate table is held by
// reference and must outlive this object.
SeatedComputers::SeatedComputers(WinRateTable& table, const std::array<ComputerLevel, 5>& levels,
                                 std::uint64_t seed, ExpertStrength strength)
    : table_(table), levels_(levels) {
    for (int s = 1; s <= kSeats; ++s) {
        if (levels_[std::size_t(s)] == ComputerLevel::Expert) {
            // Multiplying by 8 leaves room for four seats, so neighbouring seeds share no
            // generator: seed 5 gives 41 to 44, seed 6 gives 49 to 52. Seats that are not experts
            // keep a null pointer, which ChooseCard and CollectBids test to pick the rule lists or
            // the learned bid.
            experts_[std::size_t(s)] =
                std::make_unique<ExpertPlayer>(table_, seed * 8 + std::uint64_t(s), strength);
            anyExpert_ = true;
        }
    }
}

bool SeatedComputers::Timed(int seat) const {
    return !anyExpert_ || levels_[std::size_t(seat)] == ComputerLevel::Expert;
}

void SeatedComputers::Count(std::chrono::steady_clock::time_point start) {
    // The steady clock can't jump when the system time is changed, so a duration is never
    // negative.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++times_.Count;
    times_.TotalMs += ms;
    times_.SlowestMs = std::max(times_.SlowestMs, ms);
}

Card SeatedComputers::ChooseCard(Game& game, int seat, int position, bool& forced) {
    const auto start = std::chrono::steady_clock::now();
    ExpertPlayer* expert = experts_[std::size_t(seat)].get();
    const Card card = expert ? expert->ChooseCard(game, seat, position, forced)
                             : ChooseForPosition(game, seat, position, forced);
    // Timing covers the choice alone; recording the card happens in PlayCard, outside the measured
    // span.
    if (Timed(seat))
        Count(start);
    return card;
}

void SeatedComputers::PlayCard(Game& game, int seat, const Card& card) {
    // The qualified name is needed: a bare PlayCard would find this member first and not the free
    // function.
    trickmere::PlayCard(game, seat, card, game.LedSuit, game.TrickNumber);
}

bool SeatedComputers::CheckSpadeHeavy(const Game& game, int seat) {
    return trickmere::CheckSpadeHeavy(game, table_, seat);
}

// Bids are gathered in a local array and written only after the last seat has chosen, so no seat
// is handed a game holding bids made in this round.
void SeatedComputers::CollectBids(Game& game) {
    // Each bid is made from the seat's own cards alone, so the order does not matter.
    std::array<std::uint8_t, 5> bids{};
    for (int s = 1; s <= kSeats; ++s) {
        const auto start = std::chrono::steady_clock::now();
        ExpertPlayer* expert = experts_[std::size_t(s)].get();
        bids[std::size_t(s)] = std::uint8_t(expert ? expert->ChooseBid(game, s) : RateHand(game, table_, s));
        if (Timed(s))
            Count(start);
    }
    for (int s = 1; s <= kSeats; ++s)
        game.Players[std::size_t(s)].Bid = bids[std::size_t(s)];
}

void SeatedComputers::UpdateWinRates(Game& game) {
    // Updates the same table RateHand reads in CollectBids, so what is learned here can change
    // later bids.
    trickmere::UpdateWinRates(game, table_);
}

}  // namespace trickmere

namespace trickmere {

void SeatedComputers::HandCompleted(Game&) {
    ++hands_;
}

}  // namespace trickmere
