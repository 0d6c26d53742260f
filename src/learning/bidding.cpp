#include "learning/bidding.h"

#include <cmath>

#include "core/game.h"
#include "core/game_view.h"
#include "learning/win_rate_table.h"

namespace trickmere {

std::uint8_t RateHand(const Game& game, const WinRateTable& table, int seat) {
    float sum = 0.0f;
    for (int k = 1; k <= kHandSize; ++k) sum += table(game.Players[std::size_t(seat)].Hand[std::size_t(k)].StatIndex).Rate;
    return std::uint8_t(std::nearbyint(sum));  // the default rounding mode: half to even
}

bool CheckSpadeHeavy(const Game& game, const WinRateTable& table, int seat) {
    const Player& p = game.Players[std::size_t(seat)];
    float spades = 0.0f, others = 0.0f;
    for (int k = 1; k <= kHandSize; ++k) {
        const Card& c = p.Hand[std::size_t(k)];
        (c.Suit.Letter == game.Trump() ? spades : others) += table(c.StatIndex).Rate;
    }
    return p.FirstNonSpade >= 13.0 / 2 && spades >= others && spades != 0.0f;
}

void CollectBids(Game& game, const WinRateTable& table) {
    for (int seat = 1; seat <= kSeats; ++seat) {
        const std::uint8_t b = RateHand(game, table, seat);
        game.Players[std::size_t(seat)].Bid = b;
        if (game.Interactive && seat == 1) {
            game.SuggestedBid = b;
            if (auto chosen = game.View.AskHumanBid(game)) game.HumanBid = std::uint8_t(*chosen);
            game.View.PumpEvents();
            game.Players[1].Bid = game.HumanBid;
        }
    }
}

}  // namespace trickmere
