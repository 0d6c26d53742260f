#include "learning/win_rate_table.h"

#include "core/game.h"

namespace trickmere {

void UpdateWinRates(Game& game, WinRateTable& table) {
    for (int seat = 1; seat <= kSeats; ++seat) {
        const Card& card = game.Trick[std::size_t(seat)];
        CardStat& stat = table(card.StatIndex);
        stat.Plays += 1;
        if (seat == game.WinningSeat) stat.Wins += 1;
        stat.Rate = float(double(stat.Wins) / double(stat.Plays));
        game.Deck[card.DeckIndex].InTrick = false;
    }
}

}  // namespace trickmere
